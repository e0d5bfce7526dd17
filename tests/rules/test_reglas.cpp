// The rules on positions laid out by hand.
#include <gtest/gtest.h>

#include <initializer_list>

#include "cuenta.h"
#include "posiciones.h"
#include "jugada.h"
#include "reparto.h"
#include "vista.h"

namespace quelva::reglas {
namespace {

using prueba::Pos;
using prueba::Posicion;

TEST(Cartas, DeckOrder) {
  EXPECT_EQ(Numero(7), 7);
  EXPECT_EQ(PaloDe(7), Palo::Espada);
  EXPECT_EQ(Numero(27), 7);
  EXPECT_EQ(PaloDe(27), Palo::Oro);
  EXPECT_EQ(Numero(38), 8);
  EXPECT_EQ(PaloDe(38), Palo::Copa);
  EXPECT_EQ(CartaDe(Palo::Basto, 10), 20);
  EXPECT_EQ(Cuantas(kMazo), 40);
  EXPECT_EQ(Cuantas(kOros), 10);
  EXPECT_TRUE(Tiene(kOros, kSieteDeOros));
  EXPECT_TRUE(Tiene(kSietes, kSieteDeOros));
}

// Every take with each hand card, positions in increasing mask order.
TEST(Tomas, EverySetThatMakesFifteen) {
  // Hand: espada 5; table espada 4, basto 3, basto 6, copa 10 (value 10).
  const Estado e = Posicion({}, {5}, {4, 13, 16, 40});
  const auto t = TomasLegales(e, Lado::Humano);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0], Toma(0, Pos({0, 2})));  // 5 + 4 + 6
  EXPECT_EQ(t[1], Toma(0, Pos({3})));     // 5 + 10
  EXPECT_TRUE(PuedeTomar(e, Lado::Humano));
  EXPECT_FALSE(PuedeTomar(e, Lado::Cpu));
}

TEST(Tomas, LegalityOfMoves) {
  const Estado e = Posicion({1}, {5, 9}, {4, 13, 16, 40});
  struct Caso {
    Jugada j;
    bool legal;
  } casos[] = {
      {Toma(0, Pos({0, 2})), true},
      {Toma(0, Pos({0, 1})), false},   // 12
      {Toma(2, Pos({3})), false},      // an empty hand position
      {Toma(1, Pos({0, 1})), false},   // 9 + 4 + 3 = 16
      {Toma(0, Pos({5})), false},      // an empty table position
      {Toma(0, 0), false},
      {Tira(1), true},
      {Tira(2), false},
  };
  for (const Caso& c : casos) EXPECT_EQ(EsLegal(e, Lado::Humano, c.j), c.legal) << int(c.j.mano) << " " << c.j.mesa;
}

TEST(Tomas, ATakeAndASweep) {
  Estado e = Posicion({1, 2}, {5}, {4, 16});
  Efecto ef = Aplica(e, Lado::Humano, Toma(0, Pos({0, 1})));
  EXPECT_TRUE(ef.quelva);
  EXPECT_EQ(ef.tomadas, Bit(4) | Bit(16) | Bit(5));
  EXPECT_EQ(e.quelvas[Indice(Lado::Humano)], 1);
  EXPECT_EQ(e.ultimo, Duenio::Humano);
  EXPECT_TRUE(MesaVacia(e));
  EXPECT_EQ(Pila(e, Lado::Humano), ef.tomadas);
  EXPECT_TRUE(Coherente(e));

  // A take that leaves a card is no sweep.
  Estado f = Posicion({}, {5}, {4, 16, 1});
  ef = Aplica(f, Lado::Humano, Toma(0, Pos({0, 1})));
  EXPECT_FALSE(ef.quelva);
  EXPECT_EQ(f.quelvas[1], 0);
}

TEST(Tiradas, LowestFreePlaceThenTheCrowdedTable) {
  Estado e = Posicion({}, {1, 2}, {11, 12, 13, 14, 15});
  e.mesa[3].ocupado = false;  // positions 0, 1, 2, 4 hold cards
  e.duenio[14] = Duenio::Humano;
  e.repartidas = 7;
  EXPECT_EQ(PosicionDeTirada(e, Lado::Humano), 3);
  const Efecto ef = Aplica(e, Lado::Humano, Tira(1));
  EXPECT_EQ(ef.posicion, 3);
  EXPECT_EQ(e.mesa[3], (Lugar{2, true}));
  EXPECT_EQ(e.duenio[2], Duenio::Mesa);

  // Eight full places: who can take must take; who cannot puts the card
  // beside the others, in a new position.
  Estado lleno = Posicion({}, {5, 1}, {31, 32, 33, 34, 36, 37, 38, 39});  // copas 1..4, 6..9
  EXPECT_TRUE(PuedeTomar(lleno, Lado::Humano));
  EXPECT_EQ(PosicionDeTirada(lleno, Lado::Humano), -1);
  EXPECT_FALSE(EsLegal(lleno, Lado::Humano, Tira(0)));
  Estado sinToma = Posicion({}, {20}, {31, 32, 33, 34, 36, 37, 38, 39});  // a 10; every sum of 5 is there
  sinToma.manos[1][0] = {17, true};  // basto 7: needs 8, copa 8 is there
  sinToma.duenio[20] = Duenio::Ninguno;
  sinToma.duenio[17] = Duenio::Humano;
  EXPECT_TRUE(PuedeTomar(sinToma, Lado::Humano));
  Estado nada = Posicion({}, {10}, {11, 12, 13, 14, 21, 22, 23, 24});  // 10 needs 5: 1+4, 2+3
  EXPECT_TRUE(PuedeTomar(nada, Lado::Humano));
  Estado ninguna = Posicion({}, {10}, {20, 30, 40, 19, 29, 39, 18, 28});  // 10 needs 5: only 8s, 9s and 10s
  EXPECT_FALSE(PuedeTomar(ninguna, Lado::Humano));
  EXPECT_EQ(PosicionDeTirada(ninguna, Lado::Humano), 8);
  Aplica(ninguna, Lado::Humano, Tira(0));
  EXPECT_EQ(ninguna.cantMesa, 9);
  EXPECT_EQ(ninguna.mesa[8], (Lugar{10, true}));
  EXPECT_TRUE(Coherente(ninguna));
}

TEST(Reparto, TheFirstDealOfAHandAndALaterOne) {
  Estado e = EstadoInicial();
  int llamadas = 0;
  // The first draw hits card 1, the second card 1 again (drawn again), then
  // cards 2..10.
  const double u[] = {0.0, 0.0, 0.025, 0.05, 0.075, 0.1, 0.125, 0.15, 0.175, 0.2, 0.225};
  Reparte(e, [&] { return u[llamadas++]; });
  EXPECT_EQ(llamadas, 11);
  EXPECT_EQ(e.repartidas, 10);
  for (int j = 0; j < 4; ++j) EXPECT_EQ(e.mesa[j], (Lugar{static_cast<Carta>(j + 1), true}));
  for (int j = 4; j < 8; ++j) EXPECT_FALSE(e.mesa[j].ocupado);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(e.manos[0][i], (Lugar{static_cast<Carta>(5 + i), true}));
    EXPECT_EQ(e.manos[1][i], (Lugar{static_cast<Carta>(8 + i), true}));
  }
  EXPECT_TRUE(Coherente(e));

  e.primermano = false;
  for (auto& mano : e.manos)
    for (Lugar& h : mano) h.ocupado = false, e.duenio[h.carta] = Duenio::Cpu;
  const Carta orden[] = {40, 39, 38, 37, 36, 35, 34};
  EXPECT_EQ(ReparteEnOrden(e, orden), 6);
  EXPECT_EQ(e.manos[0][0].carta, 40);
  EXPECT_EQ(e.manos[1][2].carta, 35);
  EXPECT_EQ(e.repartidas, 16);
  EXPECT_EQ(e.mesa[0].carta, 1);  // the table is not dealt to again
}

TEST(Cuenta, PointsOfAHand) {
  // Cards 22 to 18, oros 4 to 6, sevens 2 to 2, the seven of oros with the
  // human, sweeps 1 to 0: two points each.
  Conteo c{};
  c[0] = {22, 18};
  c[1] = {4, 6};
  c[2] = {2, 2};
  c[3] = {0, 1};
  c[4] = {1, 0};
  EXPECT_EQ(Puntos(c), (std::array<int, 2>{2, 2}));
  c[0] = {20, 20};
  c[1] = {5, 5};
  EXPECT_EQ(Puntos(c), (std::array<int, 2>{1, 1}));
}

TEST(Cuenta, TheRestOfTheTableAndTheCount) {
  Estado e = Posicion({}, {}, {27, 1});
  for (int c = 1; c <= kCartas; ++c)
    if (e.duenio[c] == Duenio::Ninguno) e.duenio[c] = c <= 20 ? Duenio::Cpu : Duenio::Humano;
  e.repartidas = 40;
  e.quelvas = {0, 2};
  EXPECT_TRUE(FinDeMano(e));
  e.ultimo = Duenio::Cpu;
  RestoAlUltimo(e);
  EXPECT_TRUE(MesaVacia(e));
  const Conteo c = Cuenta(e);
  EXPECT_EQ(c[0][0], 21);  // the espadas and bastos, and the oro 7 from the table
  EXPECT_EQ(c[0][1], 19);
  EXPECT_EQ(c[3][0], 1);
  EXPECT_EQ(c[4][1], 2);

  // Before anybody has taken, the rest goes to nobody and counts for the human.
  Estado f = Posicion({}, {}, {27});
  f.ultimo = Duenio::Vacio;
  RestoAlUltimo(f);
  EXPECT_EQ(f.duenio[27], Duenio::Vacio);
  EXPECT_EQ(Cuenta(f)[3][1], 1);
}

TEST(Cuenta, TheMatchEndsAtFifteen) {
  Estado e = EstadoInicial();
  e.puntaje = {14, 13};
  SumaPuntos(e, {1, 3});
  EXPECT_EQ(e.puntaje, (std::array<std::int16_t, 2>{15, 16}));
  EXPECT_TRUE(FinDePartida(e));
  e.puntaje = {32767, 0};
  SumaPuntos(e, {5, 0});
  EXPECT_EQ(e.puntaje[0], 32767);
  e.puntaje = {14, 14};
  EXPECT_FALSE(FinDePartida(e));
}

TEST(Coherencia, WhatAMatchCannotHold) {
  const Estado bien = Posicion({1, 2}, {3}, {4, 5});
  EXPECT_TRUE(Coherente(bien));
  Estado dos = bien;
  dos.manos[1][1] = {3, true};  // one card twice
  EXPECT_FALSE(Coherente(dos));
  Estado duenio = bien;
  duenio.duenio[4] = Duenio::Cpu;  // a table card owned by the computer
  EXPECT_FALSE(Coherente(duenio));
  Estado perdida = bien;
  perdida.duenio[30] = Duenio::Mesa;  // on the table but in no position
  EXPECT_FALSE(Coherente(perdida));
  Estado cuenta = bien;
  cuenta.repartidas = 9;
  EXPECT_FALSE(Coherente(cuenta));
}

TEST(Vistas, WhatOnePlayerSees) {
  Estado e = Posicion({1, 2, 3}, {11, 12}, {21});
  e.duenio[30] = Duenio::Cpu;  // taken earlier
  e.duenio[40] = Duenio::Humano;
  e.repartidas += 2;
  const Vista v = VistaDe(e, Lado::Humano, {});
  EXPECT_EQ(v.MiMano(), Bit(11) | Bit(12));
  EXPECT_EQ(v.pilas[0], Bit(30));
  EXPECT_EQ(v.pilas[1], Bit(40));
  EXPECT_EQ(v.otraMano, (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(v.NoVistas(), kMazo & ~(Bit(11) | Bit(12) | Bit(21) | Bit(30) | Bit(40)));
  EXPECT_TRUE(Tiene(v.NoVistas(), 1));

  // A state rebuilt from the view and the true hidden hand is the state.
  const Estado s = EstadoSupuesto(v, Bit(1) | Bit(2) | Bit(3));
  EXPECT_TRUE(Coherente(s));
  EXPECT_EQ(s.manos, e.manos);
  EXPECT_EQ(s.duenio, e.duenio);
}

}  // namespace
}  // namespace quelva::reglas
