// The end of a hand: the rest of the table to the last taker, the count of
// the hand, its points and the end of the match.
#pragma once

#include <array>

#include "estado.h"

namespace quelva::reglas {

// Rows: cards, oros, sevens, the seven of oros, sweeps. Columns: computer,
// human (every card not the computer's counts for the human).
using Conteo = std::array<std::array<std::int16_t, 2>, 5>;

// Both hands and the deck are spent.
bool FinDeMano(const Estado& e);

// Gives the cards left on the table to the last taker (to nobody before any
// take) and frees their positions.
void RestoAlUltimo(Estado& e);

// The count of the hand as the owners stand.
Conteo Cuenta(const Estado& e);

// The points each side wins with a count: one for more cards, more oros,
// more sevens and the seven of oros (none for a tie), and one per sweep.
std::array<int, 2> Puntos(const Conteo& c);

// Adds the points to the match score, saturating at the 16-bit limits.
void SumaPuntos(Estado& e, const std::array<int, 2>& puntos);

// The match is over once either score reaches 15 at the end of a hand.
inline constexpr int kMeta = 15;
bool FinDePartida(const Estado& e);

// Prepares the next hand: first deal pending, nothing dealt, no sweeps, every
// card back in the deck, mano flipped is the flow's (it flips before the count).
void NuevaMano(Estado& e);

}  // namespace quelva::reglas
