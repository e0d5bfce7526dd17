// The levels on positions laid out by hand and met in play: each one plays
// fair (only what its view shows reaches it), legally, and the same way
// again given the same view and seed.
#include <gtest/gtest.h>

#include <stop_token>

#include "experto.h"
#include "intermedio.h"
#include "jugada.h"
#include "nivel.h"
#include "posiciones.h"
#include "referencia.h"

namespace quelva::prueba {
namespace {

using namespace reglas;
using niveles::CreaNivel;
using niveles::Nombre;

// Few samples keep the expert quick enough to ask about thousands of
// positions; the rules it must keep do not depend on how many it takes.
std::unique_ptr<niveles::Nivel> Nivel(Nombre n, std::uint64_t semilla) {
  if (n == Nombre::Experto) {
    niveles::ParametrosExperto p;
    p.muestras = 12;
    return std::make_unique<niveles::Experto>(semilla, p);
  }
  return CreaNivel(n, semilla);
}

constexpr Nombre kNiveles[] = {Nombre::Clasico, Nombre::Intermedio, Nombre::Experto};

TEST(Niveles, HiddenCardsDoNotChangeTheMove) {
  const auto momentos = Recorre(7, 12, false);
  for (Nombre n : kNiveles) {
    auto a = Nivel(n, 99);
    auto b = Nivel(n, 99);
    int distintas = 0;  // positions where the other hand really differs
    for (std::size_t k = 0; k < momentos.size(); k += 3) {
      const Momento& m = momentos[k];
      const Estado otra = OtrasOcultas(m.estado, m.lado, k);
      ASSERT_TRUE(Coherente(otra));
      distintas += CartasEnMano(otra, Otro(m.lado)) != CartasEnMano(m.estado, Otro(m.lado));
      const Jugada j1 = a->Decide(m.Vista()).jugada;
      const Jugada j2 = b->Decide(VistaDe(otra, m.lado, m.historia)).jugada;
      EXPECT_EQ(j1, j2) << "level " << static_cast<int>(n) << " position " << k;
    }
    EXPECT_GT(distintas, 50);
  }
}

TEST(Niveles, SameViewAndSeedSameMove) {
  const auto momentos = Recorre(11, 6, false);
  for (Nombre n : kNiveles) {
    auto a = Nivel(n, 5);
    for (std::size_t k = 0; k < momentos.size(); k += 2) {
      auto b = Nivel(n, 5);
      const Vista v = momentos[k].Vista();
      EXPECT_EQ(a->Decide(v).jugada, b->Decide(v).jugada);
      // Asked again, the same level gives the same move.
      EXPECT_EQ(a->Decide(v).jugada, b->Decide(v).jugada);
    }
  }
}

// Crowded tables (players who drop whenever they may) and the last moves of
// a hand.
TEST(Niveles, MovesAreLegalOnCrowdedTablesAndAtTheEndOfAHand) {
  auto momentos = Recorre(3, 40, true);
  int mas = 0;
  int finales = 0;
  for (const Momento& m : momentos) {
    mas += m.estado.cantMesa > kMesaBase;
    finales += m.estado.repartidas == kCartas && CartasEnMano(m.estado, Lado::Cpu) == 0;
  }
  ASSERT_GT(mas, 100);
  ASSERT_GT(finales, 20);
  const auto normales = Recorre(4, 20, false);
  momentos.insert(momentos.end(), normales.begin(), normales.end());
  for (Nombre n : kNiveles) {
    auto nivel = Nivel(n, 1);
    for (const Momento& m : momentos) {
      const Jugada j = nivel->Decide(m.Vista()).jugada;
      EXPECT_TRUE(EsLegal(m.estado, m.lado, j)) << "level " << static_cast<int>(n);
    }
  }
  for (const Momento& m : momentos)
    EXPECT_TRUE(EsLegal(m.estado, m.lado, niveles::DecisionMejorToma(m.Vista()).jugada));
}

TEST(Experto, AStopAlreadyAskedForStillGivesALegalMoveAtOnce) {
  niveles::Experto e(1);
  std::stop_source parar;
  parar.request_stop();
  for (const Momento& m : Recorre(21, 2, false))
    EXPECT_TRUE(EsLegal(m.estado, m.lado, e.Decide(m.Vista(), parar.get_token()).jugada));
}

// Cards by suit and number.
constexpr Carta E(int n) { return CartaDe(Palo::Espada, n); }
constexpr Carta B(int n) { return CartaDe(Palo::Basto, n); }
constexpr Carta O(int n) { return CartaDe(Palo::Oro, n); }
constexpr Carta C(int n) { return CartaDe(Palo::Copa, n); }

// Cards the computer has already taken this hand.
void AlMonton(Estado& e, std::initializer_list<Carta> cartas, Lado l = Lado::Cpu) {
  for (Carta c : cartas) {
    e.duenio[c] = DuenioDe(l);
    ++e.repartidas;
  }
}

struct CasoToma {
  const char* que;
  Estado e;
  Jugada esperada;
};

// The order of takes: a sweep, then the seven of oros, oros, sevens, cards.
TEST(MejorToma, TakesByTheOrderOfWhatTheyBring) {
  const CasoToma casos[] = {
      // The 7 takes the 8 and keeps the seven of oros; the 5 sweeps.
      {"a sweep before the seven of oros", Posicion({O(7), C(5)}, {}, {B(8), E(2)}), Toma(1, Pos({0, 1}))},
      // The 8 makes 15 with the seven of oros alone or with three plain cards.
      {"the seven of oros before more cards", Posicion({E(8), C(10)}, {}, {O(7), B(1), B(2), B(3), E(4)}),
       Toma(0, Pos({0}))},
      {"oros before sevens", Posicion({E(8), C(5)}, {}, {B(7), O(10), E(4)}), Toma(1, Pos({1}))},
      {"sevens before cards", Posicion({C(8), C(10)}, {}, {B(7), E(3), E(5), B(2)}), Toma(0, Pos({0}))},
      {"more cards", Posicion({C(8), C(3)}, {}, {B(6), E(1), E(4), E(2), B(1)}), Toma(1, Pos({0, 1, 2, 4}))},
  };
  for (const CasoToma& c : casos) {
    SCOPED_TRACE(c.que);
    const Vista v = VistaDe(c.e, Lado::Cpu, {});
    EXPECT_EQ(niveles::DecisionMejorToma(v).jugada, c.esperada);
    EXPECT_EQ(niveles::DecisionIntermedia(v).jugada, c.esperada);
  }
}

TEST(MejorToma, DropsItsLeastValuableCard) {
  // The seven of oros and an oro are kept; the plain 9 goes.
  const Estado e = Posicion({O(7), O(2), B(9)}, {}, {E(10)});
  EXPECT_EQ(niveles::DecisionMejorToma(VistaDe(e, Lado::Cpu, {})).jugada, Tira(2));
}

// The middle level remembers which cards have gone: with every other 6 and
// 9 taken, a 6 dropped beside a 3 cannot be taken, while a 2 would leave 5
// on the table for any 10 to sweep; with the tens gone instead, the 2 is
// the safe drop.
TEST(Intermedio, DropsWhatTheCardsStillUnseenCannotTake) {
  Estado seisFuera = Posicion({B(2), B(6)}, {}, {E(3)});
  AlMonton(seisFuera, {E(6), O(6), C(6), E(9), B(9), O(9), C(9)});
  EXPECT_EQ(niveles::DecisionIntermedia(VistaDe(seisFuera, Lado::Cpu, {})).jugada, Tira(1));

  Estado diezFuera = Posicion({B(2), B(6)}, {}, {E(3)});
  AlMonton(diezFuera, {E(10), B(10), O(10), C(10)}, Lado::Humano);
  EXPECT_EQ(niveles::DecisionIntermedia(VistaDe(diezFuera, Lado::Cpu, {})).jugada, Tira(0));
}

TEST(Intermedio, DangerCountsOnlyUnseenCardsThatTake) {
  // A table of 2 and 3 is taken, and swept, only by a 10.
  const Cartas mesa = Bit(E(2)) | Bit(E(3));
  const Cartas dieces = Bit(E(10)) | Bit(B(10)) | Bit(O(10)) | Bit(C(10));
  const Cartas sinDieces = kMazo & ~(dieces | mesa);
  EXPECT_EQ(niveles::Peligro(mesa, sinDieces, 3), 0.0);
  // Two tens unseen and two cards in the other hand: both sweeps are
  // certain, each worth a sweep and three cards.
  EXPECT_NEAR(niveles::Peligro(mesa, Bit(E(10)) | Bit(B(10)), 2), 2 * (1.0 + 3.0 / 20), 1e-9);
  // The more unseen cards besides, the less likely the other side holds a ten.
  EXPECT_LT(niveles::Peligro(mesa, dieces | sinDieces, 3), niveles::Peligro(mesa, dieces, 3));
  EXPECT_EQ(niveles::Peligro(mesa, dieces, 0), 0.0);
}

TEST(Experto, SweepsWithTheSevenOfOrosWhenItCan) {
  // 8 + 7 de oros sweeps; the 4 would take the 7 de oros with the 4.
  Estado e = Posicion({B(8), C(4)}, {E(1), E(2), E(3)}, {O(7)});
  niveles::Experto x(3);
  EXPECT_EQ(x.Decide(VistaDe(e, Lado::Cpu, {})).jugada, Toma(0, Pos({0})));
}

}  // namespace
}  // namespace quelva::prueba
