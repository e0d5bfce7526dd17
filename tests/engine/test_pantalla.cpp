#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

class Pantalla : public JuegoPrueba {};

TEST_F(Pantalla, UpdateImagenDesktopLoadsWithoutShowing) {
  Vacia();
  juego->UpdateImagenDesktop(11, dir.Archivo("c23.png"), 23);
  EXPECT_EQ(T().Picture(Mesa(4)), dir.Archivo("c23.png"));
  EXPECT_EQ(T().Tag(Mesa(4)), "23");
  EXPECT_FALSE(T().Visible(Mesa(4)));
}

TEST_F(Pantalla, UpdateImagenDesktopIgnoresBadSlotsAndEmptyPaths) {
  Vacia();
  const Tablero antes = T();
  juego->UpdateImagenDesktop(0, dir.Archivo("c05.png"), 5);
  juego->UpdateImagenDesktop(15, dir.Archivo("c05.png"), 5);
  juego->UpdateImagenDesktop(3, "", 5);
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(T().Tag(Mesa(j)), antes.Tag(Mesa(j)));
    EXPECT_EQ(T().Picture(Mesa(j)), antes.Picture(Mesa(j)));
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(T().Tag(Cpu(i)), antes.Tag(Cpu(i)));
    EXPECT_EQ(T().Tag(Humano(i)), antes.Tag(Humano(i)));
  }
}

TEST_F(Pantalla, EmprolijaClearsTheSelection) {
  Vacia();
  Pon(Humano(0), Oro(7));
  Pon(Mesa(0), Copa(5));
  Pon(Mesa(5), Copa(3));
  Pon(Cpu(1), Basto(2));
  juego->Verifica(Humano(0), "p");
  juego->Verifica(Mesa(0), "m");
  juego->Verifica(Mesa(5), "m");
  T().PonerMarca(Cpu(1), 1);
  T().Mostrar(Cpu(1), false);  // the computer played it
  juego->EmprolijaDesktop();
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(T().Marca(Mesa(j)), 0);
    EXPECT_EQ(T().Top(Mesa(j)), 360);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(T().Marca(Humano(i)), 0);
    EXPECT_EQ(T().Marca(Cpu(i)), 0);
    EXPECT_EQ(T().Top(Humano(i)), 6360);
  }
  EXPECT_FALSE(T().ReversoVisible(1));
  EXPECT_EQ(T().SumandoLbl().Caption, "");
  EXPECT_EQ(T().SumandoLbl().TextoTotal(), "0");
  EXPECT_TRUE(T().SumandoLbl().Visible);  // its shown state is not touched
}

TEST_F(Pantalla, SetPantallaAtAFirstDealHidesTablePositionsFourToSeven) {
  Vacia();
  for (int j = 0; j < 8; ++j) Pon(Mesa(j), j + 1);
  Pon(Mesa(9), 12);
  juego->naipe().aPrimermano(true);
  juego->SetPantalla();
  for (int j = 0; j < 8; ++j) EXPECT_EQ(T().Visible(Mesa(j)), j < 4) << j;
  EXPECT_EQ(T().CantMesa(), 8);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(T().Visible(Cpu(i)));
    EXPECT_TRUE(T().Visible(Humano(i)));
    EXPECT_TRUE(T().ReversoVisible(i));
  }
}

TEST_F(Pantalla, CargaReversoCases) {
  struct Caso {
    const char* nombre;
    std::string tag;          // relative to the folder; "" = empty tag
    bool dibujoLegible;
    std::string tagDespues;   // "" = stays empty
    std::string picture;      // what the backs show afterwards; "antes" = unchanged
  };
  const Caso casos[] = {
      {"empty tag, readable default", "", true, "", "dibujo.jpg"},
      {"own picture", "c10.png", true, "c10.png", "c10.png"},
      {"missing picture", "no-hay.jpg", true, "dibujo.jpg", "dibujo.jpg"},
      {"a directory", ".", true, "dibujo.jpg", "dibujo.jpg"},
      {"nothing loads", "no-hay.jpg", false, "dibujo.jpg", "antes"},
  };
  for (const auto& c : casos) {
    CarpetaPrueba d;
    Guion g;
    AzarGuion a;
    Playing j(d.ruta(), g, a);
    a.numeros.push_back(0.1);
    j.Load();
    for (int i = 0; i < 3; ++i) j.tablero().PonerReversoPicture(i, "antes");
    if (!c.dibujoLegible) d.Escribe("dibujo.jpg", "no");
    j.tablero().PonerReversoTag(c.tag.empty() ? "" : d.Archivo(c.tag));
    j.CargaReverso();
    EXPECT_EQ(j.tablero().ReversoTag(), c.tagDespues.empty() ? "" : d.Archivo(c.tagDespues)) << c.nombre;
    const std::string esperado = c.picture == "antes" ? "antes" : d.Archivo(c.picture);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(j.tablero().ReversoPicture(i), esperado) << c.nombre;
    EXPECT_TRUE(g.cajas.empty()) << c.nombre;
  }
}

}  // namespace
}  // namespace quelva::prueba
