// A player written to measure the levels against: it always makes the best
// take by the order of Botin and, when it cannot take, drops its least
// valuable card (by the same order; the first of equals in slot order).
#pragma once

#include "nivel.h"

namespace quelva::niveles {

Decision DecisionMejorToma(const reglas::Vista& v);

}  // namespace quelva::niveles
