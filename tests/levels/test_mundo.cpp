// The expert's fast play-outs and its judgement of the match score, checked
// against the rules' own count.
#include <gtest/gtest.h>

#include "clasico.h"
#include "cuenta.h"
#include "jugada.h"
#include "marcador.h"
#include "mundo.h"
#include "posiciones.h"

namespace quelva::prueba {
namespace {

using namespace reglas;
using niveles::Mundo;

TEST(Mundo, APlayedOutHandIsCountedAsTheRulesCountIt) {
  niveles::Azar azar(17);
  int quelvas = 0;
  for (int k = 0; k < 400; ++k) {
    for (bool abierto : {false, true}) {
      Mundo m = niveles::ManoNueva(azar, k % 2);
      // Either side, or neither, may play as the player who takes what it can.
      const auto puntos = niveles::JuegaHastaElFin(m, abierto, k % 3 - 1);
      // Every card taken by exactly one side, nothing left anywhere.
      ASSERT_EQ(m.pila[0] & m.pila[1], 0u);
      ASSERT_EQ(m.pila[0] | m.pila[1], kMazo);
      ASSERT_EQ(m.mano[0] | m.mano[1] | m.mesa, 0u);
      Estado e = EstadoInicial();
      for (int c = 1; c <= kCartas; ++c)
        e.duenio[c] = Tiene(m.pila[0], static_cast<Carta>(c)) ? Duenio::Cpu : Duenio::Humano;
      e.quelvas = {static_cast<std::int16_t>(m.quelvas[0]), static_cast<std::int16_t>(m.quelvas[1])};
      EXPECT_EQ(puntos, Puntos(Cuenta(e)));
      quelvas += m.quelvas[0] + m.quelvas[1];
    }
  }
  EXPECT_GT(quelvas, 0);
}

TEST(Mundo, ADropLeavesASweepOnlyToCardsStillUnseen) {
  // A five on the table, a two and a three in hand: the two leaves 7 (an
  // eight sweeps), the three leaves 8 (a seven sweeps). The number whose
  // four cards have all been taken cannot sweep, so that drop is the safe one.
  constexpr Carta kDos = CartaDe(Palo::Espada, 2), kTres = CartaDe(Palo::Espada, 3);
  struct Caso {
    int vistos;  // the number all of whose cards are in the piles
    Carta tirada;
  };
  for (const Caso& c : {Caso{8, kDos}, Caso{7, kTres}}) {
    Mundo m;
    m.mano[0] = Bit(kDos) | Bit(kTres);
    m.mano[1] = Bit(CartaDe(Palo::Basto, 1)) | Bit(CartaDe(Palo::Copa, 1)) | Bit(CartaDe(Palo::Espada, 1));
    m.mesa = Bit(CartaDe(Palo::Espada, 5));
    for (Palo p : {Palo::Espada, Palo::Basto, Palo::Oro, Palo::Copa})
      m.pila[p == Palo::Oro || p == Palo::Basto] |= Bit(CartaDe(p, c.vistos));
    m.turno = 0;
    const niveles::Paso p = niveles::Politica(m, 0, false);
    EXPECT_FALSE(p.toma) << c.vistos;
    EXPECT_EQ(p.carta, c.tirada) << c.vistos;
  }
}

TEST(Mundo, ThePlayerWhoTakesWhatItCanDropsItsLeastValuableCardWhateverItLeaves) {
  // A four on the table, the other hand an eight and a nine. The three
  // leaves 7 for the eight to sweep; the ten of oros leaves 14, which only
  // an ace could sweep.
  constexpr Carta kTres = CartaDe(Palo::Espada, 3), kDiezDeOros = CartaDe(Palo::Oro, 10);
  Mundo m;
  m.mano[0] = Bit(kTres) | Bit(kDiezDeOros);
  m.mano[1] = Bit(CartaDe(Palo::Basto, 8)) | Bit(CartaDe(Palo::Copa, 9));
  m.mesa = Bit(CartaDe(Palo::Basto, 4));
  struct Caso {
    bool abierto, voraz;
    Carta tirada;
  };
  for (const Caso& c : {Caso{true, false, kDiezDeOros}, Caso{true, true, kTres}, Caso{false, true, kTres}}) {
    const niveles::Paso p = niveles::Politica(m, 0, c.abierto, c.voraz);
    EXPECT_FALSE(p.toma) << c.abierto << c.voraz;
    EXPECT_EQ(p.carta, c.tirada) << c.abierto << c.voraz;
  }
}

TEST(Mundo, ThePlayerWhoTakesWhatItCanTakesByTheOrderOfWhatTakesBring) {
  // The 5 takes the ten of oros alone or the 4, 3, 2 and 1. With six oros
  // already taken the oros' point is won, so the points favour the four
  // cards; by the order of takes, an oro comes before more cards.
  auto carta = [](Palo p, int n) { return CartaDe(p, n); };
  Mundo m;
  m.mano[0] = Bit(carta(Palo::Espada, 5));
  for (int n : {1, 3, 4, 6, 8, 9}) m.pila[0] |= Bit(carta(Palo::Oro, n));
  const Cartas cuatro = Bit(carta(Palo::Espada, 4)) | Bit(carta(Palo::Basto, 3)) | Bit(carta(Palo::Copa, 2)) |
                        Bit(carta(Palo::Espada, 1));
  m.mesa = Bit(carta(Palo::Oro, 10)) | cuatro;
  struct Caso {
    bool voraz;
    Cartas tomadas;
  };
  for (const Caso& c : {Caso{true, Bit(carta(Palo::Oro, 10))}, Caso{false, cuatro}}) {
    const niveles::Paso p = niveles::Politica(m, 0, false, c.voraz);
    EXPECT_TRUE(p.toma) << c.voraz;
    EXPECT_EQ(p.tomadas, c.tomadas) << c.voraz;
  }
}

// A state as a world that places its cards: the table and hand positions
// as the state holds them.
Mundo ConLugares(const Estado& e, Lado turno) {
  Mundo m;
  for (Lado l : {Lado::Cpu, Lado::Humano}) {
    m.mano[Indice(l)] = CartasEnMano(e, l);
    m.pila[Indice(l)] = Pila(e, l);
    for (int r = 0; r < kMano; ++r)
      m.ranura[Indice(l)][r] = e.manos[Indice(l)][r].ocupado ? e.manos[Indice(l)][r].carta : 0;
  }
  m.mesa = CartasEnMesa(e);
  m.cantMesa = e.cantMesa;
  for (int j = 0; j < e.cantMesa; ++j) m.enMesa[j] = e.mesa[j].ocupado ? e.mesa[j].carta : 0;
  m.turno = Indice(turno);
  return m;
}

// The card of each table position (0 for none) past the last one in use.
std::array<Carta, kCartas> Lugares(const Mundo& m) {
  std::array<Carta, kCartas> out{};
  for (int j = 0; j < m.cantMesa; ++j) out[j] = m.enMesa[j];
  return out;
}

TEST(Mundo, TheClassicSearchInAWorldIsTheGamesOwnAndItsCardsLieWhereTheRulesPutThem) {
  int vistos = 0, otraQueVoraz = 0, tiradas = 0, amontonadas = 0;
  for (bool amontona : {false, true}) {
    for (const Momento& mo : Recorre(23, 40, amontona)) {
      const Vista v = mo.Vista();
      if (Cuantas(v.MiMano()) == 0) continue;
      const niveles::Decision d = niveles::DecisionClasica(v);
      const Mundo m = ConLugares(mo.estado, mo.lado);
      const int l = Indice(mo.lado);
      const niveles::Paso p = niveles::Clasica(m, l);
      // The same card, the same cards taken.
      const Carta carta = mo.estado.manos[l][d.jugada.mano].carta;
      Cartas tomadas = 0;
      for (int j = 0; j < mo.estado.cantMesa; ++j)
        if ((d.jugada.mesa >> j) & 1) tomadas |= Bit(mo.estado.mesa[j].carta);
      ASSERT_EQ(p.carta, carta) << vistos;
      ASSERT_EQ(p.toma, d.jugada.tipo == Jugada::Tipo::Toma) << vistos;
      ASSERT_EQ(p.tomadas, tomadas) << vistos;
      const niveles::Paso voraz = niveles::Politica(m, l, false, true);
      otraQueVoraz += voraz.carta != p.carta || voraz.tomadas != p.tomadas;
      // The move made both ways leaves every card where the rules put it.
      Estado e = mo.estado;
      Aplica(e, mo.lado, d.jugada);
      Mundo w = m;
      niveles::Aplica(w, l, p);
      const Mundo esperado = ConLugares(e, Otro(mo.lado));
      ASSERT_EQ(Lugares(w), Lugares(esperado)) << vistos;
      ASSERT_EQ(w.ranura, esperado.ranura) << vistos;
      tiradas += !p.toma;
      amontonadas += !p.toma && e.cantMesa > kMesaBase;
      ++vistos;
    }
  }
  // The cases reach what tells the search apart.
  EXPECT_GT(vistos, 1000);
  EXPECT_GT(otraQueVoraz, 100);
  EXPECT_GT(tiradas, 200);
  EXPECT_GT(amontonadas, 20);
}

TEST(Marcador, TheChanceOfWinningFollowsTheScore) {
  const auto& m = niveles::Marcador::Comun();
  // A match decided at 15 is won, drawn or lost outright.
  EXPECT_EQ(m.Ganar(15, 12), 1.0);
  EXPECT_EQ(m.Ganar(16, 16), 0.5);
  EXPECT_EQ(m.Ganar(14, 15), 0.0);
  for (int a = 0; a < 15; ++a)
    for (int b = 0; b < 15; ++b) {
      // Neither side is favoured, and a point more never hurts.
      EXPECT_NEAR(m.Ganar(a, b) + m.Ganar(b, a), 1.0, 1e-9) << a << " " << b;
      if (a < 14) {
        EXPECT_GE(m.Ganar(a + 1, b), m.Ganar(a, b) - 1e-12) << a << " " << b;
      }
    }
  EXPECT_NEAR(m.Ganar(7, 7), 0.5, 1e-9);
  EXPECT_GT(m.Ganar(14, 0), 0.95);
  EXPECT_LT(m.Ganar(10, 14), m.Ganar(10, 12));
}

}  // namespace
}  // namespace quelva::prueba
