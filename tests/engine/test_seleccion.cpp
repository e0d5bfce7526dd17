#include "cartel.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

class Seleccion : public JuegoPrueba {};

TEST_F(Seleccion, AHandCardClickedTwiceIsSelectedThenDeselected) {
  Vacia();
  Pon(Humano(1), Basto(6));
  juego->Verifica(Humano(1), "p");
  EXPECT_EQ(T().Marca(Humano(1)), 1);
  EXPECT_EQ(T().Top(Humano(1)), 6000);
  EXPECT_EQ(Suma(), 6);
  EXPECT_EQ(T().SumandoLbl().Caption, "6");
  EXPECT_TRUE(T().SumandoLbl().Visible);
  juego->Verifica(Humano(1), "p");
  EXPECT_EQ(T().Marca(Humano(1)), 0);
  EXPECT_EQ(T().Top(Humano(1)), 6360);
  EXPECT_EQ(Suma(), 0);
  EXPECT_EQ(T().SumandoLbl().Caption, "0");
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Seleccion, OnlyOneOwnCard) {
  Vacia();
  Pon(Humano(0), Espada(2));
  Pon(Humano(1), Espada(3));
  juego->Verifica(Humano(0), "p");
  juego->Verifica(Humano(1), "p");
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "SELECCIONE SOLO UNA DE SUS CARTAS");
  EXPECT_EQ(io.cajas[0].icono, Icono::Exclamacion);
  EXPECT_EQ(io.cajas[0].botones, Botones::Aceptar);
  EXPECT_EQ(io.cajas[0].titulo, "");
  EXPECT_EQ(T().Marca(Humano(1)), 0);
  EXPECT_EQ(T().Top(Humano(1)), 6360);
  EXPECT_EQ(Suma(), 2);
  EXPECT_EQ(T().SumandoLbl().Caption, "2");
}

TEST_F(Seleccion, OverFifteenIsRefusedWithAMessageOnTheHumansTurn) {
  Vacia();
  Pon(Humano(0), Oro(7));
  Pon(Mesa(0), Copa(5));
  Pon(Mesa(1), Copa(3));
  Pon(Mesa(2), Basto(2));
  T().HabilitarLevantar(false);
  juego->Verifica(Humano(0), "p");
  juego->Verifica(Mesa(0), "m");
  juego->Verifica(Mesa(1), "m");
  EXPECT_EQ(Suma(), 15);
  EXPECT_TRUE(T().LevantarBtnEnabled());
  std::string captionDurante;
  int topDurante = -1;
  io.alMensaje = [&](const Caja&) {
    captionDurante = T().SumandoLbl().Caption;
    topDurante = T().Top(Mesa(2));
  };
  juego->Verifica(Mesa(2), "m");
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "La suma es mayor que 15");
  EXPECT_EQ(io.cajas[0].icono, Icono::Informacion);
  EXPECT_EQ(captionDurante, "15");
  EXPECT_EQ(topDurante, 0);  // raised while the box is open, lowered after
  EXPECT_EQ(T().Top(Mesa(2)), 360);
  EXPECT_EQ(T().Marca(Mesa(2)), 0);
  EXPECT_EQ(Suma(), 15);
  EXPECT_EQ(T().SumandoLbl().Caption, "15");
}

TEST_F(Seleccion, FifteenIsIncludedAndOrderDoesNotMatter) {
  Vacia();
  Pon(Mesa(3), Copa(10));
  Pon(Humano(2), Oro(5));
  T().HabilitarLevantar(false);
  juego->Verifica(Mesa(3), "m");
  EXPECT_EQ(T().Top(Mesa(3)), 0);
  juego->Verifica(Humano(2), "p");
  EXPECT_EQ(Suma(), 15);
  EXPECT_EQ(T().Marca(Humano(2)), 1);
  EXPECT_TRUE(T().LevantarBtnEnabled());
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Seleccion, TableCardsAloneMayReachFifteen) {
  Vacia();
  Pon(Mesa(0), Copa(10));
  Pon(Mesa(1), Oro(5));
  juego->Verifica(Mesa(0), "m");
  juego->Verifica(Mesa(1), "m");
  EXPECT_EQ(Suma(), 15);
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Seleccion, DeselectingKeepsTheTakeButtonEnabled) {
  Vacia();
  Pon(Mesa(0), Copa(4));
  T().HabilitarLevantar(false);
  juego->Verifica(Mesa(0), "m");
  juego->Verifica(Mesa(0), "m");
  EXPECT_TRUE(T().LevantarBtnEnabled());
}

TEST_F(Seleccion, OverFifteenDuringTheComputersMoveIsSilentAndStaysRaised) {
  Vacia();
  juego->quelva().aTurno(0);
  Pon(Cpu(0), Oro(9));
  Pon(Mesa(0), Copa(7));
  juego->Verifica(Cpu(0), "c");
  juego->Verifica(Mesa(0), "m");
  EXPECT_TRUE(io.cajas.empty());
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
  EXPECT_EQ(T().Top(Mesa(0)), 0);
  EXPECT_EQ(Suma(), 9);
  EXPECT_EQ(T().Top(Cpu(0)), 360);
}

TEST_F(Seleccion, DropGoesToTheLowestFreeTablePosition) {
  Vacia();
  for (int j : {0, 1, 2, 4, 5}) Pon(Mesa(j), Copa(j + 1));
  Pon(Humano(1), Basto(10));
  Pon(Humano(0), Basto(9));
  Pon(Cpu(0), Espada(1));
  Pon(Cpu(1), Espada(2));
  bool visible = false, oculta = false;
  std::string tag, picture, duenio;
  io.alPausar = [&] {  // the drop is done when the computer's reply starts
    visible = T().Visible(Mesa(3));
    tag = T().Tag(Mesa(3));
    picture = T().Picture(Mesa(3));
    oculta = !T().Visible(Humano(1));
    duenio = juego->naipe().Mazo_Duenio(Basto(10));
  };
  juego->Juega(Humano(1));
  EXPECT_TRUE(visible);
  EXPECT_EQ(tag, std::to_string(Basto(10)));
  EXPECT_EQ(picture, juego->naipe().Mazo_Imagen(Basto(10)));
  EXPECT_TRUE(oculta);
  EXPECT_EQ(duenio, "lamesa");
  // The computer answered and handed the turn back.
  EXPECT_EQ(io.pausas.size(), 1u);
  EXPECT_EQ(TextoCartel(T()), "Juega ");
}

}  // namespace
}  // namespace quelva::prueba
