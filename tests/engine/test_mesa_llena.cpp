#include "cartel.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

// The table has no limit: with its eight places taken, a player who can
// take must take, and one who cannot adds a card beside the others.
class MesaLlena : public JuegoPrueba {
 protected:
  void OchoEnMesa(const std::array<int, 8>& cartas) {
    for (int j = 0; j < 8; ++j) Pon(Mesa(j), cartas[j]);
  }
};

TEST_F(MesaLlena, AHumanWhoCanTakeCannotDrop) {
  Vacia();
  OchoEnMesa({Espada(1), Espada(2), Espada(3), Espada(4), Basto(1), Basto(2), Basto(3), Basto(4)});
  Pon(Humano(0), Copa(10));  // 10 + 1 + 4 = 15
  Pon(Cpu(0), Oro(1));
  juego->Juega(Humano(0));
  EXPECT_TRUE(T().Visible(Humano(0)));
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(10)), "player2");
  EXPECT_EQ(T().CantMesa(), 8);
  EXPECT_TRUE(io.pausas.empty());
  EXPECT_TRUE(io.cajas.empty());
  EXPECT_EQ(juego->quelva().Turno(), 1);
}

TEST_F(MesaLlena, AHumanWhoCannotTakeAddsANinthCard) {
  Vacia();
  OchoEnMesa({Espada(10), Basto(10), Oro(10), Copa(10), Espada(9), Basto(9), Oro(9), Copa(9)});
  Pon(Humano(1), Copa(1));
  Pon(Humano(0), Copa(2));
  Pon(Cpu(0), Oro(1));
  Pon(Cpu(1), Oro(2));
  juego->Juega(Humano(1));
  ASSERT_GE(T().CantMesa(), 9);
  EXPECT_TRUE(T().Visible(Mesa(8)));
  EXPECT_TRUE(T().Enabled(Mesa(8)));
  EXPECT_EQ(T().Tag(Mesa(8)), std::to_string(Copa(1)));
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(1)), "lamesa");
  // The computer could not take either and added a tenth.
  EXPECT_EQ(io.pausas.size(), 1u);
  EXPECT_TRUE(T().Visible(Mesa(9)));
  EXPECT_EQ(T().Tag(Mesa(9)), std::to_string(Oro(2)));
  // The further places answer to the bottom letter row.
  Tecla('Z', 0);
  EXPECT_EQ(T().Marca(Mesa(8)), 1);
  Tecla('X', 0);
  EXPECT_EQ(T().Marca(Mesa(9)), 1);
  EXPECT_EQ(Suma(), 3);
}

TEST_F(MesaLlena, TheComputerLooksAtEveryTakeBeforeDropping) {
  Vacia();
  // Greedy attempts stop at 12, 14, 11, 14 ...; 5 + 4 + 6 is the take with
  // the smallest mask (positions 0 and 2).
  OchoEnMesa({Copa(4), Copa(3), Copa(6), Espada(9), Basto(9), Oro(9), Copa(9), Oro(8)});
  Pon(Cpu(0), Oro(5));
  Pon(Humano(0), Espada(1));
  juego->quelva().aTurno(0);
  std::vector<int> marcadas;
  io.alPausar = [&] {
    for (int j = 0; j < T().CantMesa(); ++j)
      if (T().Marca(Mesa(j))) marcadas.push_back(j);
  };
  juego->TurnoPc();
  EXPECT_EQ(marcadas, (std::vector<int>{0, 2}));
  for (int k : {Oro(5), Copa(4), Copa(6)}) EXPECT_EQ(juego->naipe().Mazo_Duenio(k), "player1");
  EXPECT_EQ(T().CantMesa(), 8);
  EXPECT_EQ(juego->quelva().UltimoqLevanta(), "player1");
}

// The search of every take looks at the first twenty table cards only.
TEST_F(MesaLlena, TheComputerMissesATakeThatNeedsTheTwentyFirstCard) {
  Vacia();
  // Nothing of 6 or more goes with the computer's 10; the 3 and the 1 stop
  // every greedy attempt short of 15, and 10 + 3 + 2 needs position 20.
  std::vector<int> mesa;
  for (int v : {6, 7, 8, 9})
    for (int c : {Espada(v), Basto(v), Oro(v), Copa(v)}) mesa.push_back(c);
  mesa.insert(mesa.end(), {Espada(10), Basto(10), Espada(3), Espada(1), Espada(2)});
  for (int j = 0; j < static_cast<int>(mesa.size()); ++j) Pon(Mesa(j), mesa[static_cast<std::size_t>(j)]);
  ASSERT_EQ(T().CantMesa(), 21);
  Pon(Cpu(0), Oro(10));
  Pon(Humano(0), Copa(5));
  ASSERT_TRUE(juego->PuedeLevantar(Fila::Cpu));
  juego->quelva().aTurno(0);
  juego->TurnoPc();
  EXPECT_EQ(TextoCartel(T()), "He Jugado una carta");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Espada(2)), "lamesa");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Espada(3)), "lamesa");
  EXPECT_NE(juego->quelva().UltimoqLevanta(), "player1");

  // One card fewer before them, and the same take is found.
  Vacia();
  mesa.erase(mesa.begin());
  for (int j = 0; j < static_cast<int>(mesa.size()); ++j) Pon(Mesa(j), mesa[static_cast<std::size_t>(j)]);
  Pon(Cpu(0), Oro(10));
  Pon(Humano(0), Copa(5));
  juego->quelva().aTurno(0);
  juego->TurnoPc();
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Espada(2)), "player1");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Espada(3)), "player1");
}

TEST_F(MesaLlena, TakesAndSweepsCoverFurtherPositions) {
  Vacia();
  OchoEnMesa({Espada(10), Basto(10), Oro(10), Copa(10), Espada(9), Basto(9), Oro(9), Copa(9)});
  Pon(Mesa(8), Copa(1));
  Pon(Mesa(9), Copa(4));
  Pon(Humano(0), Copa(5));
  Pon(Humano(1), Copa(6));
  Pon(Cpu(0), Oro(1));
  // 5 + copa 1 + espada 9 = 15.
  juego->Verifica(Humano(0), "p");
  juego->Verifica(Mesa(8), "m");
  juego->Verifica(Mesa(4), "m");
  juego->Levanta("player2");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(1)), "player2");
  EXPECT_FALSE(T().Visible(Mesa(8)));
  EXPECT_TRUE(io.cajas.empty());  // position 9 still holds a card: no sweep
}

TEST_F(MesaLlena, TheEndOfAHandCollectsFurtherPositions) {
  Vacia();
  for (int k = 1; k <= 40; ++k) juego->naipe().aMazo_Duenio(k, "player2");
  Pon(Mesa(11), Oro(7));
  juego->quelva().aUltimoqLevanta("player1");
  juego->DecideTurno();
  ASSERT_EQ(io.resultados.size(), 1u);
  EXPECT_EQ(io.resultados[0][3][0], 1);  // the seven of oros went to the computer
  EXPECT_EQ(io.resultados[0][0][0] + io.resultados[0][0][1], 40);
  EXPECT_EQ(T().CantMesa(), 8);  // the new hand starts on eight places
}

}  // namespace
}  // namespace quelva::prueba
