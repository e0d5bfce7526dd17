// One way the unseen cards could lie, played out fast: hands, table and
// piles as sets of cards, the deck in a fixed order. Positions on the table
// do not matter to what a hand is worth, so they are left out; a table of
// eight or more cards takes a drop only from a player who cannot take.
#pragma once

#include <array>
#include <cstdint>

#include "azar_nivel.h"
#include "carta.h"

namespace quelva::niveles {

struct Mundo {
  std::array<reglas::Cartas, 2> mano{};  // by side: 0 the computer, 1 the human
  reglas::Cartas mesa = 0;
  std::array<reglas::Cartas, 2> pila{};
  std::array<int, 2> quelvas{};
  int ultimo = -1;  // the last taker's side, -1 before any take
  std::array<reglas::Carta, reglas::kCartas> mazo{};
  int cantMazo = 0;
  int siguiente = 0;  // next card of the deck to deal
  int turno = 0;      // the side to move
  // Where the cards lie, as the game places them: the card of each table
  // position (0 for an empty one) and of each hand position. A drop fills
  // the first empty position; a deal fills a hand in position order.
  std::array<reglas::Carta, reglas::kCartas> enMesa{};
  int cantMesa = 8;
  std::array<std::array<reglas::Carta, 3>, 2> ranura{};
};

// A move in a world: the hand card and the table cards it takes (none for a
// drop).
struct Paso {
  reglas::Carta carta = 0;
  reglas::Cartas tomadas = 0;
  bool toma = false;
};

// Applies a move of side l and passes the turn.
void Aplica(Mundo& m, int l, const Paso& p);

// The fast player both sides use in a play-out: the take worth most in
// points, less what it leaves the other side; without a take, the drop
// that gives the least. `abierto`: inside one way the cards could lie, what
// is left is judged against the other hand as it lies there; otherwise by
// whether the table could be swept at all. `voraz`: the player who takes
// what it can, the take worth most by the order of Botin (a sweep, the
// seven of oros, oros, sevens, cards) whatever it leaves, and otherwise
// drops its least valuable card by that order; points break the ties.
Paso Politica(const Mundo& m, int l, bool abierto, bool voraz = false);

// The game's classic search as side l would make it in m: hand positions in
// order, for each the table positions from every start left to right, each
// card kept while the total stays at most 15, the first 15 taken; on a full
// table the search of every set; otherwise the drop of the card in its
// highest hand position. Where m does not place the cards, the player who
// takes what it can.
Paso Clasica(const Mundo& m, int l);

// Plays the hand out from m (the deals included) and returns the points
// each side makes in it. Side `voraz` (none when -1) plays as the player
// who takes what it can, side `clasico` (none when -1) by the classic search.
std::array<int, 2> JuegaHastaElFin(Mundo& m, bool abierto, int voraz = -1, int clasico = -1);

// The points of a hand played out to m (hands empty, nothing left to
// deal): the rest of the table goes to the last taker, then the count.
std::array<int, 2> PuntosDeMano(Mundo& m);

// A hand about to be dealt, the deck shuffled; side `empieza` moves first.
Mundo ManoNueva(Azar& azar, int empieza);

}  // namespace quelva::niveles
