// The match score in a search's judgement: the chance of winning the match
// from a score at the start of a hand, for two players of the same strength,
// so that a hand's points weigh what they are worth near 15.
#pragma once

#include <array>

namespace quelva::niveles {

class Marcador {
 public:
  // The points each side makes in a hand are taken from hands played by the
  // fast player against itself (repeatable: a fixed seed).
  static const Marcador& Comun();

  // The chance that the side with `yo` points wins against `otro` once a
  // hand has added its points; a match over at 15 is won, drawn or lost.
  double Ganar(int yo, int otro) const;

 private:
  Marcador();
  static constexpr int kMax = 15;
  std::array<std::array<double, kMax>, kMax> v_{};  // before a hand, both below 15
};

}  // namespace quelva::niveles
