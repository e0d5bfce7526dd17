#include "marcador.h"

#include <algorithm>

#include "mundo.h"

namespace quelva::niveles {

namespace {
constexpr int kManos = 6000;
constexpr int kTope = 16;  // points of one side in one hand, capped
}  // namespace

const Marcador& Marcador::Comun() {
  static const Marcador m;
  return m;
}

Marcador::Marcador() {
  // How often each pair of points comes out of a hand.
  std::array<std::array<double, kTope>, kTope> p{};
  Azar azar(0x6d61726361646f72ULL);
  for (int k = 0; k < kManos; ++k) {
    Mundo m = ManoNueva(azar, k % 2);
    const auto pts = JuegaHastaElFin(m, false);
    // Both orders, so the table favours neither side.
    const int a = std::min(pts[0], kTope - 1);
    const int b = std::min(pts[1], kTope - 1);
    p[a][b] += 0.5 / kManos;
    p[b][a] += 0.5 / kManos;
  }
  // From the highest total down: every hand gives at least the point of the
  // seven of oros, so each score leads only to higher ones.
  for (int suma = 2 * (kMax - 1); suma >= 0; --suma) {
    for (int a = std::max(0, suma - (kMax - 1)); a <= std::min(suma, kMax - 1); ++a) {
      const int b = suma - a;
      double v = 0;
      double masa = 0;
      for (int x = 0; x < kTope; ++x)
        for (int y = 0; y < kTope; ++y) {
          if (p[x][y] == 0 || (x == 0 && y == 0)) continue;
          v += p[x][y] * Ganar(a + x, b + y);
          masa += p[x][y];
        }
      v_[a][b] = masa > 0 ? v / masa : 0.5;
    }
  }
}

double Marcador::Ganar(int yo, int otro) const {
  if (yo >= kMax || otro >= kMax) return yo > otro ? 1.0 : yo == otro ? 0.5 : 0.0;
  return v_[std::max(yo, 0)][std::max(otro, 0)];
}

}  // namespace quelva::niveles
