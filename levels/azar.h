// The levels' own random source: xoshiro256**, seeded through splitmix64 so
// that any seed, zero included, fills the whole state.
#pragma once

#include <cstdint>

namespace quelva::niveles {

class Azar {
 public:
  explicit Azar(std::uint64_t semilla) {
    for (auto& s : s_) {
      semilla += 0x9e3779b97f4a7c15ULL;
      std::uint64_t z = semilla;
      z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
      z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
      s = z ^ (z >> 31);
    }
  }
  std::uint64_t operator()() {
    const std::uint64_t r = Rota(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rota(s_[3], 45);
    return r;
  }
  // Uniform in 0..n-1.
  std::uint32_t Hasta(std::uint32_t n) { return static_cast<std::uint32_t>(((*this)() >> 32) * n >> 32); }
  // Uniform in [0, 1).
  double Uniforme() { return static_cast<double>((*this)() >> 11) * 0x1.0p-53; }

 private:
  static std::uint64_t Rota(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
};

}  // namespace quelva::niveles
