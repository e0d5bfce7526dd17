#include "cartel.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

// The computer's move starts as DecideTurno starts it: turn flag 0, the
// human holding a card so the hand goes on afterwards.
class Cpu_ : public JuegoPrueba {
 protected:
  void Prepara() {
    Vacia();
    Pon(Humano(0), Oro(1));
    juego->quelva().aTurno(0);
  }
  struct Foto {
    std::string cartel;
    std::vector<bool> reversos;
    std::vector<int> alzadas;  // table positions standing raised
    std::vector<int> marcadas;
  };
  Foto AlPausar() {
    Foto f;
    f.cartel = TextoCartel(T());
    for (int i = 0; i < 3; ++i) f.reversos.push_back(T().ReversoVisible(i));
    for (int j = 0; j < T().CantMesa(); ++j) {
      if (T().Visible(Mesa(j)) && T().Top(Mesa(j)) == 0) f.alzadas.push_back(j);
      if (T().Marca(Mesa(j)) == 1) f.marcadas.push_back(j);
    }
    return f;
  }
  Foto Juega() {
    Foto f;
    io.alPausar = [&] { f = AlPausar(); };
    juego->TurnoPc();
    return f;
  }
};

TEST_F(Cpu_, EmptyTableDropsTheHighestOccupiedSlot) {
  Prepara();
  Pon(Cpu(0), Espada(3));
  Pon(Cpu(2), Espada(9));
  const Foto f = Juega();
  EXPECT_EQ(f.cartel, "He Jugado una carta");
  EXPECT_EQ(io.pausas, std::vector<int>{1500});
  EXPECT_EQ(T().Tag(Mesa(0)), std::to_string(Espada(9)));
  EXPECT_TRUE(T().Visible(Mesa(0)));
  EXPECT_FALSE(T().Visible(Cpu(2)));
  EXPECT_TRUE(T().Visible(Cpu(0)));
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Cpu_, GreedySearchMissesSomeTakes) {
  Prepara();
  Pon(Cpu(0), Oro(5));
  Pon(Mesa(0), Copa(4));
  Pon(Mesa(1), Copa(3));
  Pon(Mesa(2), Copa(6));
  const Foto f = Juega();
  // 5+4+3, 5+3+6 and 5+6 never reach 15, though 5+4+6 would.
  EXPECT_EQ(f.cartel, "He Jugado una carta");
  EXPECT_EQ(T().Tag(Mesa(3)), std::to_string(Oro(5)));
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Oro(5)), "lamesa");
}

TEST_F(Cpu_, KeepsCardsGreedilyAndLeavesTheRefusedOneDown) {
  Prepara();
  Pon(Cpu(0), Oro(7));
  Pon(Mesa(0), Copa(5));
  Pon(Mesa(1), Copa(6));
  Pon(Mesa(2), Copa(2));
  Pon(Mesa(3), Copa(1));
  const Foto f = Juega();
  EXPECT_EQ(f.cartel, "Me llevo estas cartas");
  EXPECT_EQ(f.reversos, (std::vector<bool>{false, false, false}));
  EXPECT_EQ(f.alzadas, (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(f.marcadas, (std::vector<int>{0, 2, 3}));
  for (int k : {Oro(7), Copa(5), Copa(2), Copa(1)}) EXPECT_EQ(juego->naipe().Mazo_Duenio(k), "player1");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(6)), "lamesa");
  EXPECT_TRUE(T().Visible(Mesa(1)));
  EXPECT_EQ(T().Top(Mesa(1)), 360);
  EXPECT_EQ(juego->quelva().UltimoqLevanta(), "player1");
}

TEST_F(Cpu_, TheLowerHandSlotTakesFirst) {
  Prepara();
  Pon(Cpu(0), Oro(8));   // 8 + 7
  Pon(Cpu(1), Oro(4));   // 4 + 7 + 4 would sweep
  Pon(Mesa(0), Copa(7));
  Pon(Mesa(1), Copa(4));
  Juega();
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Oro(8)), "player1");
  EXPECT_FALSE(T().Visible(Cpu(0)));
  EXPECT_TRUE(T().Visible(Cpu(1)));
  EXPECT_TRUE(T().Visible(Mesa(1)));
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Cpu_, StartingPointsAreTriedInOrder) {
  Prepara();
  Pon(Cpu(0), Oro(5));
  Pon(Mesa(0), Copa(1));
  Pon(Mesa(1), Copa(10));
  Pon(Mesa(4), Basto(10));
  const Foto f = Juega();
  EXPECT_EQ(f.marcadas, std::vector<int>{1});
  EXPECT_FALSE(T().Visible(Mesa(1)));
  EXPECT_TRUE(T().Visible(Mesa(4)));
  EXPECT_TRUE(T().Visible(Mesa(0)));
}

TEST_F(Cpu_, TheFirstAttemptWinsOverASingleCard) {
  Prepara();
  Pon(Cpu(0), Oro(5));
  Pon(Mesa(0), Copa(3));
  Pon(Mesa(1), Copa(7));
  Pon(Mesa(2), Copa(10));
  Juega();
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(3)), "player1");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(7)), "player1");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Copa(10)), "lamesa");
}

TEST_F(Cpu_, SweepByTheComputer) {
  Prepara();
  Pon(Cpu(1), Espada(6));
  Pon(Mesa(5), Copa(9));
  Juega();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "¡¡¡QUELVA!!!");
  EXPECT_EQ(juego->quelva().QuelvaP1(), 1);
}

}  // namespace
}  // namespace quelva::prueba
