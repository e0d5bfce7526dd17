// The middle level: the most valuable take by the order of Botin, and when
// it cannot take, the drop that leaves the least for the other side, judged
// over the cards it has not seen go (the other hand and the deck).
#pragma once

#include "nivel.h"

namespace quelva::niveles {

Decision DecisionIntermedia(const reglas::Vista& v);

// What the other side may expect to take from this table on its next move,
// in points: for each unseen card, the best it could take, weighted by the
// chance that the other side holds it (manoOtro cards among `noVistas`).
double Peligro(reglas::Cartas mesa, reglas::Cartas noVistas, int manoOtro);

}  // namespace quelva::niveles
