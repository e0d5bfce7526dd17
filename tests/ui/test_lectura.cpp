// The reading of moves between two states of a match, the words that tell
// them, and what a side's pile and a hand's points come to.
#include <gtest/gtest.h>

#include "lecturajugada.h"
#include "panelmano.h"
#include "puntosmano.h"
#include "textosjugada.h"

namespace quelva::prueba {
namespace {

using reglas::Carta;
using reglas::Estado;
using reglas::Lado;
using vista::Describe;
using vista::LeeSucesos;
using vista::Sitio;
using vista::TipoSuceso;

constexpr Carta Espada(int v) { return static_cast<Carta>(v); }
constexpr Carta Basto(int v) { return static_cast<Carta>(10 + v); }
constexpr Carta Oro(int v) { return static_cast<Carta>(20 + v); }
constexpr Carta Copa(int v) { return static_cast<Carta>(30 + v); }

void Quita(Estado& e, Carta c) {
  for (auto& mano : e.manos)
    for (auto& l : mano)
      if (l.ocupado && l.carta == c) l.ocupado = false;
  for (auto& l : e.mesa)
    if (l.ocupado && l.carta == c) l.ocupado = false;
}
void EnMano(Estado& e, Lado l, int i, Carta c) {
  Quita(e, c);
  e.manos[static_cast<std::size_t>(reglas::Indice(l))][static_cast<std::size_t>(i)] = {c, true};
  e.duenio[c] = reglas::DuenioDe(l);
}
void EnMesa(Estado& e, int j, Carta c) {
  Quita(e, c);
  e.mesa[static_cast<std::size_t>(j)] = {c, true};
  e.duenio[c] = reglas::Duenio::Mesa;
}
void APila(Estado& e, reglas::Duenio d, Carta c) {
  Quita(e, c);
  e.duenio[c] = d;
}

TEST(Lectura, CardsAreNamedAsPlayersSayThem) {
  const struct { Carta c; const char* nombre; const char* conArticulo; } kCasos[] = {
      {Basto(1), "as de bastos", "el as de bastos"},     {Oro(2), "2 de oros", "el 2 de oros"},
      {Copa(8), "sota de copas", "la sota de copas"},    {Espada(9), "caballo de espadas", "el caballo de espadas"},
      {Oro(10), "rey de oros", "el rey de oros"},        {Oro(7), "7 de oros", "el 7 de oros"},
      {0, "", ""},
  };
  for (const auto& c : kCasos) {
    EXPECT_EQ(vista::texto::Carta(c.c), c.nombre) << int(c.c);
    EXPECT_EQ(vista::texto::ConArticulo(c.c), c.conArticulo) << int(c.c);
  }
  EXPECT_EQ(vista::texto::Lista({Oro(1), Copa(8), Espada(3)}),
            "el as de oros, la sota de copas y el 3 de espadas");
}

TEST(Lectura, TheComputerDropsACard) {
  Estado a = reglas::EstadoInicial();
  EnMano(a, Lado::Cpu, 0, Espada(4));
  EnMano(a, Lado::Cpu, 2, Basto(5));
  EnMesa(a, 0, Oro(7));
  Estado b = a;
  EnMesa(b, 1, Basto(5));
  const auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].tipo, TipoSuceso::Jugada);
  EXPECT_EQ(s[0].lado, Lado::Cpu);
  EXPECT_EQ(s[0].carta, Basto(5));
  ASSERT_EQ(s[0].movimientos.size(), 1u);
  EXPECT_EQ(s[0].movimientos[0].desde, (Sitio{Sitio::Zona::Mano, Lado::Cpu, 2}));
  EXPECT_EQ(s[0].movimientos[0].hasta, (Sitio{Sitio::Zona::Mesa, Lado::Cpu, 1}));
  EXPECT_EQ(Describe(s[0], "Ana"), std::vector<std::string>{"CPU jugó el 5 de bastos"});
}

TEST(Lectura, ATakeNamesTheCardsTakenAndTheCardTheyWereTakenWith) {
  Estado a = reglas::EstadoInicial();
  EnMano(a, Lado::Cpu, 1, Basto(10));
  EnMesa(a, 0, Espada(2));
  EnMesa(a, 2, Copa(8));
  EnMesa(a, 3, Oro(7));
  EnMano(a, Lado::Humano, 0, Oro(1));
  Estado b = a;
  for (Carta c : {Basto(10), Copa(8), Oro(7)}) APila(b, reglas::Duenio::Cpu, c);
  const auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].tipo, TipoSuceso::Toma);
  EXPECT_EQ(s[0].carta, Basto(10));
  EXPECT_EQ(s[0].tomadas, (std::vector<Carta>{Copa(8), Oro(7)}));  // by table position
  EXPECT_FALSE(s[0].quelva);
  EXPECT_EQ(s[0].movimientos.size(), 3u);
  EXPECT_EQ(s[0].movimientos.back().hasta, (Sitio{Sitio::Zona::Pila, Lado::Cpu, 0}));
  EXPECT_EQ(Describe(s[0], "Ana"),
            std::vector<std::string>{"CPU se llevó la sota de copas y el 7 de oros con el rey de bastos"});
}

TEST(Lectura, ATakeThatEmptiesTheTableIsASweepOfItsTaker) {
  Estado a = reglas::EstadoInicial();
  a.turno = 1;
  EnMano(a, Lado::Humano, 2, Espada(3));
  EnMesa(a, 4, Oro(5));
  EnMesa(a, 6, Copa(7));
  Estado b = a;
  for (Carta c : {Espada(3), Oro(5), Copa(7)}) APila(b, reglas::Duenio::Humano, c);
  const auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].lado, Lado::Humano);
  EXPECT_TRUE(s[0].quelva);
  EXPECT_EQ(Describe(s[0], "Humano"),
            (std::vector<std::string>{"Humano se llevó el 5 de oros y el 7 de copas con el 3 de espadas",
                                      "Humano hizo ¡¡¡QUELVA!!!"}));
}

TEST(Lectura, BothSidesMovesInTheOrderTheyWereMade) {
  // The human was to move; then the computer answered before the next look.
  Estado a = reglas::EstadoInicial();
  a.turno = 1;
  EnMano(a, Lado::Humano, 0, Espada(1));
  EnMano(a, Lado::Cpu, 0, Copa(2));
  Estado b = a;
  EnMesa(b, 0, Espada(1));
  EnMesa(b, 1, Copa(2));
  const auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].lado, Lado::Humano);
  EXPECT_EQ(s[1].lado, Lado::Cpu);
  a.turno = 0;
  const auto t = LeeSucesos(a, b);
  ASSERT_EQ(t.size(), 2u);
  EXPECT_EQ(t[0].lado, Lado::Cpu);
}

TEST(Lectura, TheRestOfTheTableAtTheEndOfAHand) {
  Estado a = reglas::EstadoInicial();
  EnMesa(a, 0, Oro(3));
  EnMesa(a, 5, Copa(10));
  struct Caso { reglas::Duenio a; Lado lado; bool nadie; const char* frase; };
  const Caso kCasos[] = {
      {reglas::Duenio::Cpu, Lado::Cpu, false, "CPU se llevó lo que quedaba en la mesa: el 3 de oros y el rey de copas"},
      {reglas::Duenio::Humano, Lado::Humano, false, "Eva se llevó lo que quedaba en la mesa: el 3 de oros y el rey de copas"},
      {reglas::Duenio::Vacio, Lado::Humano, true,
       "Nadie se había llevado cartas: lo que quedaba en la mesa cuenta para Eva: el 3 de oros y el rey de copas"},
  };
  for (const Caso& c : kCasos) {
    Estado b = a;
    APila(b, c.a, Oro(3));
    APila(b, c.a, Copa(10));
    const auto s = LeeSucesos(a, b);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0].tipo, TipoSuceso::Recogida);
    EXPECT_EQ(s[0].lado, c.lado);
    EXPECT_EQ(s[0].nadie, c.nadie);
    EXPECT_EQ(Describe(s[0], "Eva"), std::vector<std::string>{c.frase});
  }
}

TEST(Lectura, ADealAndANewHandAndANewMatch) {
  Estado a = reglas::EstadoInicial();
  EnMano(a, Lado::Cpu, 0, Oro(1));
  APila(a, reglas::Duenio::Humano, Oro(2));
  a.puntaje = {3, 2};
  // A later deal: three cards to each hand.
  Estado b = a;
  for (int i = 0; i < 3; ++i) EnMano(b, Lado::Humano, i, Espada(1 + i));
  auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].tipo, TipoSuceso::Reparto);
  EXPECT_EQ(s[0].movimientos.size(), 3u);
  EXPECT_EQ(s[0].movimientos[0].desde.zona, Sitio::Zona::Mazo);

  // The taken cards back in the deck with the score up: the next hand.
  Estado c = reglas::EstadoInicial();
  c.puntaje = {5, 3};
  EnMesa(c, 0, Oro(2));
  EnMano(c, Lado::Cpu, 0, Oro(1));
  s = LeeSucesos(a, c);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(s[0].tipo, TipoSuceso::NuevaMano);
  EXPECT_EQ(s[1].tipo, TipoSuceso::Reparto);
  EXPECT_EQ(s[1].movimientos.size(), 2u);  // every card in sight was dealt anew

  // The score back to nothing: a new match.
  c.puntaje = {0, 0};
  s = LeeSucesos(a, c);
  ASSERT_FALSE(s.empty());
  EXPECT_EQ(s[0].tipo, TipoSuceso::NuevaPartida);
  EXPECT_TRUE(LeeSucesos(a, a).empty());
}

// A new match started before anybody took a card: nothing comes back from a
// pile and the score stays at nothing, but cards go back into the deck, or
// from the table into a hand. That is a new match, not moves.
TEST(Lectura, ANewMatchBeforeAnyTakeIsNoMove) {
  Estado a = reglas::EstadoInicial();
  EnMano(a, Lado::Humano, 0, Oro(1));
  EnMano(a, Lado::Humano, 1, Basto(7));
  EnMesa(a, 0, Copa(3));
  a.turno = 1;
  struct Caso {
    const char* que;
    void (*deal)(Estado&);
  };
  const Caso kCasos[] = {
      // The hand's 7 lies on the new table, the rest went back to the deck.
      {"back into the deck", [](Estado& e) {
         e = reglas::EstadoInicial();
         EnMesa(e, 1, Basto(7));
         EnMano(e, Lado::Humano, 0, Espada(4));
       }},
      // The same cards dealt again, the table's 3 now in the hand.
      {"from the table into a hand", [](Estado& e) {
         EnMano(e, Lado::Humano, 2, Copa(3));
       }},
  };
  for (const Caso& c : kCasos) {
    Estado b = a;
    c.deal(b);
    const auto s = LeeSucesos(a, b);
    ASSERT_FALSE(s.empty()) << c.que;
    EXPECT_EQ(s[0].tipo, TipoSuceso::NuevaPartida) << c.que;
    for (const auto& x : s) EXPECT_NE(x.tipo, TipoSuceso::Jugada) << c.que;
  }
  // A drop is still a drop.
  Estado b = a;
  EnMesa(b, 1, Basto(7));
  const auto s = LeeSucesos(a, b);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].tipo, TipoSuceso::Jugada);
}

TEST(Lectura, WhatAPileHolds) {
  Estado e = reglas::EstadoInicial();
  for (Carta c : {Oro(7), Oro(1), Espada(7), Copa(9)}) APila(e, reglas::Duenio::Cpu, c);
  EnMano(e, Lado::Cpu, 0, Copa(7));  // in the hand, not taken
  APila(e, reglas::Duenio::Humano, Basto(7));
  APila(e, reglas::Duenio::Vacio, Oro(4));  // the rest before any take counts for the human
  e.quelvas = {2, 0};
  EXPECT_EQ(vista::Resumen(e, Lado::Cpu), (vista::ResumenPila{4, 2, 2, true, 2}));
  EXPECT_EQ(vista::Resumen(e, Lado::Humano), (vista::ResumenPila{2, 1, 1, false, 0}));
}

TEST(Lectura, PointsOfAHandAndTheScoreAfterIt) {
  // Cards 22 to 18, oros 4 to 6, sevens 2 to 2, the seven of oros with the
  // human, sweeps 1 to 0: two points each.
  const Matriz m{{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {1, 0}}};
  EXPECT_EQ(vista::CalculaPuntos(m, {14, 13}), (vista::PuntosMano{{2, 2}, {16, 15}}));
  const Matriz n{{{25, 15}, {7, 3}, {3, 1}, {1, 0}, {3, 1}}};
  EXPECT_EQ(vista::CalculaPuntos(n, {0, 4}), (vista::PuntosMano{{7, 1}, {7, 5}}));
}

}  // namespace
}  // namespace quelva::prueba
