// Dealing. The game draws each card at random as it deals (a draw that hits
// a card already dealt is drawn again); a search that has fixed the order of
// the cards it cannot see deals them in that order instead. Both lay the
// cards in the same places: at the first deal of a hand four to the table
// (positions 0 to 3, the further positions given up), then three to the
// computer and three to the human.
#pragma once

#include <span>

#include "estado.h"

namespace quelva::reglas {

// Prepares the positions for a deal: both hands' positions shown, and at the
// first deal of a hand table positions 0..3 shown, 4..7 hidden, the further
// ones given up.
void PreparaReparto(Estado& e);

// One deal with the game's draws: rnd() gives a number in [0, 1), the card
// drawn is floor(u * 40) + 1. Stops early when no card is left to draw.
template <class Rnd>
void Reparte(Estado& e, Rnd&& rnd);

// One deal taking the cards in the order given (as many as the deal needs;
// fewer stop it). Returns how many were used.
int ReparteEnOrden(Estado& e, std::span<const Carta> orden);

// Puts card c into the next place of a deal under way: table place t while
// the first deal lays the table (t < 4), else hand place k (0..5: computer
// 0..2, human 3..5). Used by both deals.
void ColocaEnReparto(Estado& e, Carta c, int& t, int& k);

template <class Rnd>
void Reparte(Estado& e, Rnd&& rnd) {
  PreparaReparto(e);
  int t = 0;
  int k = 0;
  Cartas libres = Resto(e);
  while (e.repartidas <= kCartas && k < 6) {
    if (libres == 0) break;
    const int r = static_cast<int>(rnd() * kCartas) + 1;
    if (!EsCarta(r) || !Tiene(libres, static_cast<Carta>(r))) continue;
    libres &= ~Bit(static_cast<Carta>(r));
    ColocaEnReparto(e, static_cast<Carta>(r), t, k);
  }
}

}  // namespace quelva::reglas
