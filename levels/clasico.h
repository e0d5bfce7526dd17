// The classic computer's choice as a function of one player's view: the
// first take its greedy search finds (hand cards in slot order, starting
// table positions in order, cards kept on the way never given up), then on a
// full table the search of every set of table cards, otherwise a drop of
// the card in the highest occupied hand position.
#pragma once

#include "nivel.h"

namespace quelva::niveles {

Decision DecisionClasica(const reglas::Vista& v);

}  // namespace quelva::niveles
