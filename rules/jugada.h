// A move and what the rules say of it: the legal takes of a player (the one
// search for them), where a drop lands, and applying either.
#pragma once

#include <cstdint>
#include <vector>

#include "estado.h"

namespace quelva::reglas {

// A take: one hand card and a set of table positions adding up to 15 with
// it. A drop: one hand card put on the table.
struct Jugada {
  enum class Tipo : std::uint8_t { Toma, Tira };
  Tipo tipo = Tipo::Tira;
  std::int8_t mano = 0;     // hand position 0..2
  std::uint64_t mesa = 0;   // table positions taken, bit j for position j
  friend bool operator==(const Jugada&, const Jugada&) = default;
};

inline Jugada Toma(int mano, std::uint64_t mesa) {
  return {Jugada::Tipo::Toma, static_cast<std::int8_t>(mano), mesa};
}
inline Jugada Tira(int mano) { return {Jugada::Tipo::Tira, static_cast<std::int8_t>(mano), 0}; }

// Whether the player holds a hand card that some set of table cards takes
// to exactly 15.
bool PuedeTomar(const Estado& e, Lado l);

// Every take of the player: for each occupied hand position in order, every
// set of occupied table positions adding up to 15 with it, in increasing
// order of the mask.
std::vector<Jugada> TomasLegales(const Estado& e, Lado l);

// Where a drop by the player would land: the lowest free of the eight
// places; when the eight are full, -1 if the player can take (a player who
// can take must take), else the first free further position (which may be a
// new one, cantMesa). -1 too when the table can grow no more.
int PosicionDeTirada(const Estado& e, Lado l);

// Every legal move: the takes, then a drop of each occupied hand position
// when a drop is allowed.
std::vector<Jugada> JugadasLegales(const Estado& e, Lado l);
bool EsLegal(const Estado& e, Lado l, const Jugada& j);

struct Efecto {
  bool quelva = false;   // a take that left the table empty
  int posicion = -1;     // where a drop landed
  Cartas tomadas = 0;    // the cards a take took, the hand card included
  Carta carta = 0;       // the hand card played
};

// Applies a legal move of the player: a take gives the cards to the player,
// frees their positions, counts a sweep when the table is left empty and
// makes the player the last taker; a drop puts the card on the table. The
// turn flag and the deal are the match flow's, not touched here.
Efecto Aplica(Estado& e, Lado l, const Jugada& j);

// Bit s set when some set of table cards adds up to s (0 <= s <= 15).
std::uint16_t SumasAlcanzables(const Estado& e);

}  // namespace quelva::reglas
