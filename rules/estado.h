// The state of a match as plain values: who owns each card, what each hand
// and table position holds, the sweeps, the last taker, whose move it is, who
// is mano, how much of the deck has been dealt and the match score. It is
// cheap to copy, so that a search can copy it millions of times.
//
// A position remembers the card it shows or last showed even while empty,
// as the game's saved files do; it holds a card only while `ocupado`.
#pragma once

#include <array>
#include <cstdint>

#include "carta.h"

namespace quelva::reglas {

// The two players: the computer (player 1, the top hand) and the human
// (player 2, the bottom hand).
enum class Lado : std::uint8_t { Cpu = 0, Humano = 1 };
constexpr Lado Otro(Lado l) { return l == Lado::Cpu ? Lado::Humano : Lado::Cpu; }
constexpr int Indice(Lado l) { return static_cast<int>(l); }

// Where a card is: still in the deck, on the table, with a player (in the
// hand or among the cards taken), or with nobody: the rest of the table when
// it goes to the last taker before anybody has taken since the game started
// (counted on the human's side).
enum class Duenio : std::uint8_t { Ninguno, Mesa, Cpu, Humano, Vacio };
constexpr Duenio DuenioDe(Lado l) { return l == Lado::Cpu ? Duenio::Cpu : Duenio::Humano; }

struct Lugar {
  Carta carta = 0;  // shown or last shown
  bool ocupado = false;
  friend bool operator==(const Lugar&, const Lugar&) = default;
};

inline constexpr int kMano = 3;
inline constexpr int kMesaBase = 8;   // the table's eight places
inline constexpr int kMesaMax = kCartas;  // a crowded table never holds more

// Cards a position shows before it has held one.
inline constexpr Carta kCartaInicialMesa = 1;
inline constexpr Carta kCartaInicialMano = 3;

struct Estado {
  std::array<Duenio, kCartas + 1> duenio{};  // [0] unused
  std::array<std::array<Lugar, kMano>, 2> manos{};  // by Indice(Lado)
  std::array<Lugar, kMesaMax> mesa{};
  std::uint8_t cantMesa = kMesaBase;  // positions in use: the eight, and further ones while crowded
  std::array<std::int16_t, 2> quelvas{};  // sweeps of the hand, by Indice(Lado)
  Duenio ultimo = Duenio::Vacio;  // the last taker: Cpu, Humano, or Vacio before any take
  // The match flow's turn flag: 1 while the human is to move, 0 while the
  // computer moves (the flow flips it as it starts a move).
  std::int16_t turno = 0;
  std::int16_t laMano = 0;  // 0: the computer deals and the human leads
  bool primermano = true;   // the hand waits for its first deal
  std::int16_t repartidas = 0;  // cards dealt this hand
  std::array<std::int16_t, 2> puntaje{};  // the match score, by Indice(Lado)

  friend bool operator==(const Estado&, const Estado&) = default;
};

namespace detalle {
constexpr Estado Inicial() {
  Estado e;
  for (auto& d : e.duenio) d = Duenio::Ninguno;
  for (auto& mano : e.manos)
    for (auto& l : mano) l = {kCartaInicialMano, false};
  for (auto& l : e.mesa) l = {kCartaInicialMesa, false};
  return e;
}
// Built once, by the compiler: every reading of the game's match starts
// from it.
inline constexpr Estado kInicial = Inicial();
}  // namespace detalle

// A match as a freshly made record holds it: every card in the deck, empty
// positions with their initial cards, nothing dealt.
inline Estado EstadoInicial() { return detalle::kInicial; }

// Which cards a player holds in the hand, and which lie on the table.
Cartas CartasEnMano(const Estado& e, Lado l);
Cartas CartasEnMesa(const Estado& e);
// The cards a player has taken this hand (owned and no longer in the hand).
Cartas Pila(const Estado& e, Lado l);
// The cards still in the deck.
Cartas Resto(const Estado& e);
bool ManoVacia(const Estado& e, Lado l);
bool MesaVacia(const Estado& e);
// Occupied table positions, bit j for position j.
std::uint64_t PosicionesOcupadas(const Estado& e);

// Whether every card has exactly one place and the positions agree with the
// owners: what a match that play can continue must be.
bool Coherente(const Estado& e);

}  // namespace quelva::reglas
