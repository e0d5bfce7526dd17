#include <gtest/gtest.h>

#include <vector>

#include "carpeta.h"
#include "imagen_archivo.h"
#include "tablero.h"

namespace quelva {
namespace {

TEST(Tablero, InitialState) {
  Tablero t;
  EXPECT_EQ(t.CantMesa(), 8);
  for (int j = 0; j < 8; ++j) {
    EXPECT_FALSE(t.Visible(Mesa(j)));
    EXPECT_FALSE(t.Enabled(Mesa(j)));
    EXPECT_EQ(t.Tag(Mesa(j)), "1");
    EXPECT_EQ(t.Top(Mesa(j)), 360);
    EXPECT_EQ(t.Picture(Mesa(j)), "");
    EXPECT_EQ(t.Marca(Mesa(j)), 0);
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(t.Tag(Cpu(i)), "3");
    EXPECT_EQ(t.Tag(Humano(i)), "3");
    EXPECT_EQ(t.Top(Humano(i)), 6360);
    EXPECT_FALSE(t.Visible(Humano(i)));
    EXPECT_TRUE(t.ReversoVisible(i));
    EXPECT_EQ(t.ReversoPicture(i), "");
  }
  EXPECT_EQ(t.BackColor(), 32768);
  EXPECT_EQ(t.Frame1BackColor(), static_cast<Color>(0x8000000F));
  EXPECT_EQ(t.Toolbar1Tag(), "Click Here");
  EXPECT_EQ(t.ReversoTag(), "");
  EXPECT_TRUE(t.LevantarBtnEnabled());
  EXPECT_FALSE(t.StatusBarVisible());
  EXPECT_EQ(t.SumandoLbl().Caption, "");
}

TEST(Tablero, SlotNumbers) {
  struct { int numero; bool valido; Ranura r; } casos[] = {
      {0, false, {}},       {1, true, Mesa(0)},   {4, true, Mesa(3)},   {5, true, Cpu(0)},
      {7, true, Cpu(2)},    {8, true, Humano(0)}, {10, true, Humano(2)}, {11, true, Mesa(4)},
      {14, true, Mesa(7)},  {15, false, {}},      {-1, false, {}},
  };
  for (const auto& c : casos) {
    Ranura r{Fila::Cpu, -1};
    EXPECT_EQ(RanuraDeNumero(c.numero, r), c.valido) << c.numero;
    if (c.valido) {
      EXPECT_EQ(r, c.r) << c.numero;
    }
  }
}

struct Registro : ObservadorTablero {
  std::vector<std::pair<Elemento, Ranura>> cambios;
  void Cambio(Elemento e, Ranura r) override { cambios.emplace_back(e, r); }
};

TEST(Tablero, TellsTheViewOnlyWhatChanged) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.Mostrar(Mesa(2), true);
  t.Mostrar(Mesa(2), true);  // no change, no news
  t.PonerMarca(Humano(1), 1);
  t.PonerCartel("Juega Cpu");
  ASSERT_EQ(obs.cambios.size(), 3u);
  EXPECT_EQ(obs.cambios[0].first, Elemento::Carta);
  EXPECT_EQ(obs.cambios[0].second, Mesa(2));
  EXPECT_EQ(obs.cambios[1].first, Elemento::Marca);
  EXPECT_EQ(obs.cambios[1].second, Humano(1));
  EXPECT_EQ(obs.cambios[2].first, Elemento::Cartel);
}

TEST(Tablero, FurtherTablePositionsComeAndGo) {
  Tablero t;
  t.AseguraMesa(9);
  EXPECT_EQ(t.CantMesa(), 10);
  EXPECT_EQ(t.Tag(Mesa(9)), "1");
  t.Mostrar(Mesa(8), true);
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 9);
  t.Mostrar(Mesa(8), false);
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 8);
  EXPECT_THROW(t.AseguraMesa(Tablero::kMesaMax), std::out_of_range);
}

TEST(Tablero, ReiniciaKeepsTheObserver) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerBackColor(255);
  t.AseguraMesa(10);
  t.Reinicia();
  EXPECT_EQ(t.BackColor(), 32768);
  EXPECT_EQ(t.CantMesa(), 8);
  ASSERT_FALSE(obs.cambios.empty());
  EXPECT_EQ(obs.cambios.back().first, Elemento::Todo);
}

TEST(ImagenArchivo, OnlyRegularPictureFilesOfSaneSize) {
  prueba::CarpetaPrueba dir;
  dir.Escribe("texto.png", "not a picture at all");
  dir.Escribe("vacio.jpg", "");
  EXPECT_TRUE(ImagenCargable(dir.Archivo("c01.png")));
  EXPECT_TRUE(ImagenCargable(dir.Archivo("dibujo.jpg")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("texto.png")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("vacio.jpg")));
  EXPECT_FALSE(ImagenCargable(dir.Archivo("no-existe.png")));
  EXPECT_FALSE(ImagenCargable(dir.ruta()));
  EXPECT_FALSE(ImagenCargable("/dev/zero"));
  EXPECT_FALSE(ImagenCargable(""));
  EXPECT_EQ(FormatoImagen(dir.Archivo("c01.png")), "png");
  EXPECT_EQ(FormatoImagen(dir.Archivo("dibujo.jpg")), "jpeg");
  EXPECT_EQ(FormatoImagen(dir.Archivo("texto.png")), "");
  EXPECT_EQ(FormatoImagen("/dev/zero"), "");
}

TEST(Tablero, TheCardNumberFollowsTheTag) {
  Tablero t;
  EXPECT_EQ(t.Img(Mesa(0)).Indice, 1);
  EXPECT_EQ(t.Img(Cpu(2)).Indice, 3);
  const struct { const char* tag; int indice; } casos[] = {
      {"12", 12}, {"7", 7}, {"07", 7}, {" 25", 25}, {"3.5", 4}, {"x", 0}, {"", 0}, {"-4", -4}};
  for (const auto& c : casos) {
    t.PonerTag(Humano(1), c.tag);
    EXPECT_EQ(t.Tag(Humano(1)), c.tag);
    EXPECT_EQ(t.Img(Humano(1)).Indice, c.indice) << c.tag;
  }
  t.PonerIndice(Mesa(3), 40);
  EXPECT_EQ(t.Tag(Mesa(3)), "40");
  EXPECT_EQ(t.Img(Mesa(3)).Indice, 40);
  t.PonerIndice(Mesa(3), -12);
  EXPECT_EQ(t.Tag(Mesa(3)), "-12");
  t.PonerIndice(Mesa(3), 123456);
  EXPECT_EQ(t.Tag(Mesa(3)), "123456");
  EXPECT_EQ(t.Img(Mesa(3)).Indice, 123456);
  t.CopiarTag(Cpu(0), Humano(1));
  EXPECT_EQ(t.Tag(Cpu(0)), "-4");
  EXPECT_EQ(t.Img(Cpu(0)).Indice, -4);
  t.PonerTag(Humano(1), "un tag largo que no cabe en el texto corto");
  t.CopiarTag(Mesa(0), Humano(1));
  EXPECT_EQ(t.Tag(Mesa(0)), "un tag largo que no cabe en el texto corto");
  EXPECT_EQ(t.Img(Mesa(0)).Indice, 0);
  EXPECT_THROW(t.PonerIndice(Mesa(8), 1), std::out_of_range);
  EXPECT_THROW(t.CopiarTag(Humano(3), Mesa(0)), std::out_of_range);
}

TEST(Tablero, TagWritersTellOnlyARealChange) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerIndice(Mesa(1), 1);   // already "1"
  t.PonerTag(Mesa(2), "1");
  t.CopiarTag(Mesa(3), Mesa(4));
  t.CopiarTag(Mesa(3), Mesa(3));
  EXPECT_TRUE(obs.cambios.empty());
  t.PonerTag(Mesa(1), "07");
  t.PonerIndice(Mesa(1), 7);   // same number, other text: "07" becomes "7"
  t.CopiarTag(Mesa(2), Mesa(1));
  ASSERT_EQ(obs.cambios.size(), 3u);
  EXPECT_EQ(obs.cambios[1].first, Elemento::Carta);
  EXPECT_EQ(obs.cambios[1].second, Mesa(1));
  EXPECT_EQ(obs.cambios[2].second, Mesa(2));
  EXPECT_EQ(t.Tag(Mesa(1)), "7");
  EXPECT_EQ(t.Tag(Mesa(2)), "7");
}

TEST(Tablero, KnowsWhichSlotsAreOutOfRest) {
  Tablero t;
  EXPECT_EQ(t.FueraMesa(), 0u);
  EXPECT_EQ(t.FueraManos(), 0u);
  t.PonerTop(Mesa(2), top::kMesaAlzada);
  t.PonerMarca(Mesa(5), 1);
  t.PonerTop(Humano(1), top::kHumanoAlzada);
  t.PonerMarca(Cpu(2), 1);
  EXPECT_EQ(t.FueraMesa(), (1u << 2) | (1u << 5));
  EXPECT_EQ(t.FueraManos(), (1u << 1) | (1u << (Tablero::kMano + 2)));
  t.PonerMarca(Mesa(2), 1);
  t.PonerTop(Mesa(2), top::kMesaReposo);  // still marked
  EXPECT_EQ(t.FueraMesa(), (1u << 2) | (1u << 5));
  t.PonerMarca(Mesa(2), 0);
  t.PonerTop(Humano(1), top::kHumanoReposo);
  t.PonerMarca(Cpu(2), 0);
  EXPECT_EQ(t.FueraMesa(), 1u << 5);
  EXPECT_EQ(t.FueraManos(), 0u);
  t.PonerTop(Cpu(0), 999);  // the computer's rest is its own top
  EXPECT_EQ(t.FueraManos(), 1u << Tablero::kMano);
  t.PonerTop(Cpu(0), top::kCpu);
  // Further positions: a raised one dropped with the hidden tail leaves no bit.
  t.AseguraMesa(11);
  t.Mostrar(Mesa(9), true);
  t.PonerTop(Mesa(9), top::kMesaAlzada);
  t.PonerMarca(Mesa(11), 1);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9) | (1ull << 11));
  t.RecortaMesa();
  EXPECT_EQ(t.CantMesa(), 10);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9));
  t.AseguraMesa(11);
  EXPECT_EQ(t.Marca(Mesa(11)), 0);
  EXPECT_EQ(t.FueraMesa(), (1ull << 5) | (1ull << 9));
  t.Reinicia();
  EXPECT_EQ(t.FueraMesa(), 0u);
  EXPECT_EQ(t.FueraManos(), 0u);
}

TEST(Tablero, KnowsWhichBacksShowOverNoCard) {
  Tablero t;
  EXPECT_EQ(t.ReversosSinCarta(), 7u);  // hidden hands under shown backs
  t.Mostrar(Cpu(0), true);
  t.Mostrar(Cpu(1), true);
  t.MostrarReverso(2, false);
  EXPECT_EQ(t.ReversosSinCarta(), 0u);
  t.Mostrar(Cpu(1), false);
  EXPECT_EQ(t.ReversosSinCarta(), 2u);
  t.MostrarReverso(1, false);
  t.MostrarReverso(2, true);
  EXPECT_EQ(t.ReversosSinCarta(), 4u);
  t.Reinicia();
  EXPECT_EQ(t.ReversosSinCarta(), 7u);
}

TEST(Tablero, TheTotalAndTheCaptionAsTheirTextWritersLeaveThem) {
  Tablero t, u;
  Registro obs;
  t.Observar(&obs);
  u.Observar(&obs);
  for (int total : {0, 7, 15, 9, 21, -3, 100}) {
    const std::size_t antes = obs.cambios.size();
    t.PonerSumando(total);
    const std::size_t uno = obs.cambios.size() - antes;
    u.PonerSumando(std::to_string(total), std::to_string(total));
    EXPECT_EQ(obs.cambios.size() - antes - uno, uno) << total;
    EXPECT_EQ(t.SumandoLbl().Caption, u.SumandoLbl().Caption);
    EXPECT_EQ(t.SumandoLbl().Tag, u.SumandoLbl().Tag);
  }
  t.PonerSumando(4);
  obs.cambios.clear();
  t.VaciaSumando();
  t.VaciaSumando();
  EXPECT_EQ(t.SumandoLbl().Caption, "");
  EXPECT_EQ(t.SumandoLbl().Tag, "0");
  ASSERT_EQ(obs.cambios.size(), 1u);
  EXPECT_EQ(obs.cambios[0].first, Elemento::Sumando);
}

TEST(Tablero, TheCaptionJoinedFromParts) {
  Tablero t;
  Registro obs;
  t.Observar(&obs);
  t.PonerCartel("Reparte ", "Ana", " - Juega Cpu");
  EXPECT_EQ(t.cartellbl(), "Reparte Ana - Juega Cpu");
  t.PonerCartel("Reparte Ana", " - Juega", " Cpu");  // the same text
  EXPECT_EQ(obs.cambios.size(), 1u);
  t.PonerCartel("Juega ", "");
  EXPECT_EQ(t.cartellbl(), "Juega ");
  // Parts taken from the caption itself.
  const std::string& c = t.cartellbl();
  t.PonerCartel(std::string_view(c).substr(0, 5), "!", c);
  EXPECT_EQ(t.cartellbl(), "Juega!Juega ");
  t.PonerCartel(std::string_view(c).substr(5), "");
  EXPECT_EQ(t.cartellbl(), "!Juega ");
  EXPECT_EQ(obs.cambios.size(), 4u);
}

}  // namespace
}  // namespace quelva
