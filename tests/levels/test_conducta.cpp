// What the expert reads from the other side's moves: whether each is that
// of a player who takes what it can, and how likely a hand makes the moves
// of the deal under way for such a player.
#include <gtest/gtest.h>

#include <vector>

#include "experto.h"
#include "jugada.h"

namespace quelva::prueba {
namespace {

using namespace reglas;
using niveles::ParametrosExperto;

constexpr Carta E(int n) { return CartaDe(Palo::Espada, n); }
constexpr Carta B(int n) { return CartaDe(Palo::Basto, n); }
constexpr Carta O(int n) { return CartaDe(Palo::Oro, n); }
constexpr Carta C(int n) { return CartaDe(Palo::Copa, n); }

Cartas De(std::initializer_list<Carta> cs) {
  Cartas s = 0;
  for (Carta c : cs) s |= Bit(c);
  return s;
}

// A move of the human side: card c onto the table `mesa`, taking `tomadas`
// (a drop when none).
JugadaVista Movida(Carta c, Cartas mesa, Cartas tomadas = 0) {
  JugadaVista j;
  j.lado = Lado::Humano;
  j.jugada = tomadas != 0 ? Toma(0, 1) : Tira(0);
  j.carta = c;
  j.tomadas = tomadas;
  j.mesaAntes = mesa;
  j.quelva = tomadas != 0 && tomadas == mesa;
  return j;
}

// The table of the cases: the seven of oros with a 4 and a 3.
const Cartas kMesa = De({O(7), E(4), E(3)});

TEST(Conducta, EachChoiceAGreedyPlayerWouldNotMakeWeighsTheHand) {
  const ParametrosExperto p;
  struct Caso {
    const char* que;
    std::vector<JugadaVista> suyas;  // the latest first
    Cartas mano;
    double peso;
  };
  const Caso casos[] = {
      {"the 8 took the seven of oros, nothing better in hand", {Movida(B(8), kMesa, Bit(O(7)))}, De({C(2), E(9)}), 1},
      {"the 8 took the seven of oros while the 1 swept", {Movida(B(8), kMesa, Bit(O(7)))}, De({C(1), E(9)}),
       p.codiciaTomaMenor},
      {"the 4 and 3 taken by an 8 while another 8 took the seven of oros", {Movida(B(8), kMesa, De({E(4), E(3)}))},
       De({C(8)}), p.codiciaTomaMenor},
      {"a drop while nothing takes", {Movida(B(2), Bit(E(1)))}, De({C(3), E(9)}), 1},
      {"a drop while the 10 takes the 5", {Movida(B(2), Bit(E(5)))}, De({C(10)}), p.codiciaTiraConToma},
      {"an oro dropped while holding a plain card", {Movida(O(2), Bit(E(1)))}, De({B(3)}), p.codiciaTiraMayor},
      {"a plain card dropped while holding an oro", {Movida(B(3), Bit(E(1)))}, De({O(2)}), 1},
      {"a seven dropped while holding a plain card", {Movida(B(7), Bit(E(1)))}, De({C(4)}), p.codiciaTiraMayor},
      {"both moves of the deal count",
       {Movida(O(2), Bit(E(1))), Movida(B(8), kMesa, Bit(O(7)))},
       De({C(1), B(3)}),
       p.codiciaTiraMayor * p.codiciaTomaMenor},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    std::vector<const JugadaVista*> suyas;
    for (const JugadaVista& j : c.suyas) suyas.push_back(&j);
    EXPECT_DOUBLE_EQ(niveles::VerosimilitudCodiciosa(suyas, c.mano, p), c.peso);
  }
}

// The computer's view with the human side's moves as given, each after a
// drop of the computer's, and `enMano` cards left in the human's hand.
Vista ConHistoria(const std::vector<JugadaVista>& suyas, int enMano) {
  Vista v;
  v.yo = Lado::Cpu;
  for (const JugadaVista& j : suyas) {
    JugadaVista mia = Movida(E(1), 0);
    mia.lado = Lado::Cpu;
    v.historia.push_back(mia);
    v.historia.push_back(j);
  }
  for (int i = 0; i < enMano; ++i) v.otraMano[i] = true;
  return v;
}

TEST(Conducta, ReadsTheMovesWhoseHandIsKnown) {
  // A deal played out: the 8 took the seven of oros though the 1 it played
  // last swept, and the 2 was dropped on a 9 and a 5 that the 1 swept next;
  // and a sound deal: the 1 swept, the 10 took the 5, the 2 went.
  const Cartas nueveYCinco = De({E(9), E(5)});
  const std::vector<JugadaVista> malo = {Movida(B(8), kMesa, Bit(O(7))), Movida(C(2), nueveYCinco),
                                         Movida(C(1), nueveYCinco, nueveYCinco)};
  const std::vector<JugadaVista> bueno = {Movida(C(1), kMesa, kMesa), Movida(C(10), Bit(E(5)), Bit(E(5))),
                                          Movida(B(2), Bit(E(1)))};
  // A side that takes whenever it can, but any take, and drops any card:
  // the 8 took the seven of oros though the 1 swept, then with nothing to
  // take the two of oros went while the 1 was held.
  const std::vector<JugadaVista> cualquiera = {Movida(B(8), kMesa, Bit(O(7))), Movida(O(2), Bit(E(1))),
                                               Movida(C(1), De({E(1), O(2)}))};
  struct Caso {
    const char* que;
    std::vector<JugadaVista> suyas;
    int enMano;
    bool conMano;
    Cartas mano;
    niveles::Conducta esperada;
  };
  std::vector<JugadaVista> dosDeMalo(malo.begin(), malo.begin() + 2);
  std::vector<JugadaVista> buenoYDos = bueno;
  buenoYDos.insert(buenoYDos.end(), malo.begin(), malo.begin() + 2);
  const Caso casos[] = {
      {"a deal played out greedily", bueno, 0, false, 0, {3, 0, 0, 0}},
      {"a deal played out otherwise", malo, 0, false, 0, {3, 1, 1, 0}},
      {"a deal of any take and any card", cualquiera, 0, false, 0, {3, 1, 0, 1}},
      {"the deal under way is not read without the hand", dosDeMalo, 1, false, 0, {0, 0, 0, 0}},
      {"nor after a deal played out", buenoYDos, 1, false, 0, {3, 0, 0, 0}},
      {"with the hand it is", buenoYDos, 1, true, Bit(C(1)), {5, 1, 1, 0}},
      {"the hand held makes its moves sound", buenoYDos, 1, true, Bit(E(2)), {5, 0, 0, 0}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const niveles::Conducta x = niveles::ConductaDelOtro(ConHistoria(c.suyas, c.enMano), c.conMano, c.mano);
    EXPECT_EQ(x.leidas, c.esperada.leidas);
    EXPECT_EQ(x.tomaMenor, c.esperada.tomaMenor);
    EXPECT_EQ(x.tiraConToma, c.esperada.tiraConToma);
    EXPECT_EQ(x.tiraMayor, c.esperada.tiraMayor);
  }
  EXPECT_TRUE(niveles::ConductaDelOtro(ConHistoria(bueno, 0)).Codiciosa(3));
  EXPECT_FALSE(niveles::ConductaDelOtro(ConHistoria(bueno, 0)).Codiciosa(4));
  EXPECT_FALSE(niveles::ConductaDelOtro(ConHistoria(malo, 0)).Codiciosa(0));
  EXPECT_FALSE(niveles::ConductaDelOtro(ConHistoria(cualquiera, 0)).Codiciosa(0));
  // Only a side that has taken whenever it could takes any take.
  EXPECT_TRUE(niveles::ConductaDelOtro(ConHistoria(cualquiera, 0)).TomaCualquiera());
  EXPECT_FALSE(niveles::ConductaDelOtro(ConHistoria(malo, 0)).TomaCualquiera());
  EXPECT_FALSE(niveles::ConductaDelOtro(ConHistoria(bueno, 0)).TomaCualquiera());
}

// The same move from hand position r.
JugadaVista Desde(int r, JugadaVista j) {
  j.jugada.mano = r;
  return j;
}

TEST(Conducta, ReadsWhetherTheOtherSidePlaysTheClassicSearch) {
  const Cartas nueve = Bit(E(9));
  struct Caso {
    const char* que;
    std::vector<JugadaVista> suyas;
    int enMano;
    niveles::ConductaClasica esperada;
    bool clasica;
  };
  const Caso casos[] = {
      {"drops of the highest position held, each time",
       {Desde(2, Movida(B(2), nueve)), Desde(1, Movida(C(3), nueve)), Desde(0, Movida(B(4), nueve))},
       0, {3, 0, 0}, true},
      {"a drop of the first position while the last held a card",
       {Desde(0, Movida(B(2), nueve)), Desde(2, Movida(C(3), nueve)), Desde(1, Movida(B(4), nueve))},
       0, {3, 1, 0}, false},
      {"the highest held once the last has gone",
       {Desde(2, Movida(B(5), Bit(E(10)), Bit(E(10)))), Desde(1, Movida(C(3), nueve))}, 1, {1, 0, 0}, true},
      {"no drop seen yet", {Desde(0, Movida(B(5), Bit(E(10)), Bit(E(10))))}, 2, {0, 0, 0}, false},
      {"a take of the last position while the first, played next, took too",
       {Desde(2, Movida(B(5), Bit(E(10)), Bit(E(10)))), Desde(1, Movida(C(3), nueve)),
        Desde(0, Movida(C(5), Bit(E(2)), 0))},
       0, {2, 0, 1}, false},
      {"a take of the last position while the first could not",
       {Desde(2, Movida(B(5), Bit(E(10)), Bit(E(10)))), Desde(1, Movida(C(3), nueve)),
        Desde(0, Movida(C(6), Bit(E(2)), 0))},
       0, {2, 0, 0}, true},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    const niveles::ConductaClasica x = niveles::ConductaClasicaDelOtro(ConHistoria(c.suyas, c.enMano));
    EXPECT_EQ(x.tiradas, c.esperada.tiradas);
    EXPECT_EQ(x.tiraFuera, c.esperada.tiraFuera);
    EXPECT_EQ(x.tomaTardia, c.esperada.tomaTardia);
    EXPECT_EQ(x.Clasica(1), c.clasica);
  }
}

}  // namespace
}  // namespace quelva::prueba
