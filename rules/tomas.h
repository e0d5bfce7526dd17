// The search for takes: given what each hand card and each table card adds,
// every set of table cards that makes 15 with a hand card. Every place that
// needs the takes of a player (the rules, the game's board, the bench's
// players) goes through this one search.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>

#include "estado.h"

namespace quelva::reglas {

// The numbers the search works on. The rules' cards always add 1..10; the
// game's records may hold other numbers, and the search takes them as they
// are. A table card that adds nothing or takes away never takes part.
struct Cifras {
  std::array<int, kMano> mano{};
  std::uint8_t enMano = 0;        // bit i: hand slot i holds a card
  std::array<int, kMesaMax> mesa{};
  std::uint64_t enMesa = 0;       // bit j: table position j holds a card
};

// The player's hand and the table as the rules count them.
Cifras CifrasDe(const Estado& e, Lado l);

namespace detalle {

inline constexpr int kQuince = 15;

// The table cards that take part, in position order, and the totals the
// first t of them can make: bit s of alcanza[t] for s up to 63, and their
// whole sum for larger totals, which only damaged records can ask for.
struct MesaTomas {
  int pos[kMesaMax];
  int num[kMesaMax];
  int n = 0;
  std::uint64_t alcanza[kMesaMax + 1];
  long suma[kMesaMax + 1];

  explicit MesaTomas(const Cifras& c) {
    alcanza[0] = 1;
    suma[0] = 0;
    for (std::uint64_t b = c.enMesa & ((std::uint64_t{1} << kMesaMax) - 1); b != 0; b &= b - 1) {
      const int j = std::countr_zero(b);
      if (c.mesa[static_cast<std::size_t>(j)] < 1) continue;
      pos[n] = j;
      num[n] = c.mesa[static_cast<std::size_t>(j)];
      alcanza[n + 1] = num[n] < 64 ? alcanza[n] | alcanza[n] << num[n] : alcanza[n];
      suma[n + 1] = suma[n] + num[n];
      ++n;
    }
  }

  // Whether the first t cards can make r; for r over 63 only whether they
  // add up to enough.
  bool Puede(int t, long r) const {
    if (r < 0) return false;
    if (r < 64) return (alcanza[t] >> r) & 1;
    return r <= suma[t];
  }
};

// Walks the sets from the highest position down, leaving a card out before
// putting it in: a set without the highest card of another is the smaller
// mask, so the sets come out in increasing order. A branch is only entered
// when the cards below can still make what is missing.
template <class F>
bool BajaTomas(const MesaTomas& m, F& toma, int mano, int t, long falta, std::uint64_t mascara) {
  if (falta == 0) return toma(mano, mascara);
  const int k = t - 1;
  if (k < 0) return false;
  if (m.Puede(k, falta) && BajaTomas(m, toma, mano, k, falta, mascara)) return true;
  const long resto = falta - m.num[k];
  return m.Puede(k, resto) && BajaTomas(m, toma, mano, k, resto, mascara | std::uint64_t{1} << m.pos[k]);
}

}  // namespace detalle

// Calls `toma(mano, mesa)` for every take, mesa holding bit j for table
// position j: hand slots in increasing order and, for each, the sets in
// increasing order of the mask. Stops as soon as `toma` returns true, and
// then returns true.
template <class F>
bool RecorreTomas(const Cifras& c, F&& toma) {
  const detalle::MesaTomas m(c);
  for (int i = 0; i < kMano; ++i) {
    if (!((c.enMano >> i) & 1)) continue;
    const long falta = detalle::kQuince - static_cast<long>(c.mano[static_cast<std::size_t>(i)]);
    if (falta < 1 || !m.Puede(m.n, falta)) continue;
    if (detalle::BajaTomas(m, toma, i, m.n, falta, 0)) return true;
  }
  return false;
}

// The totals up to 15 that sets of table cards make, built a card at a time:
// bit s when some set of the cards added so far adds up to s (bit 0, the
// empty set, always). They tell of a take only when every number is plain,
// 1 to 14: then a hand card adding h has one exactly when bit 15 - h is
// set, as every set reaching it holds a card and none can hold a card of
// 15 or more. Other numbers, which only damaged records bring, are left to
// the search.
class Alcance {
 public:
  static constexpr bool EsLlano(int n) { return static_cast<unsigned>(n) - 1u < unsigned{detalle::kQuince - 1}; }

  constexpr void Suma(int n) {
    llano_ = llano_ & EsLlano(n);
    sumas_ = static_cast<std::uint16_t>(sumas_ | sumas_ << (n & detalle::kQuince));
  }

  // Whether some set of the cards added makes 15 with a hand card adding h;
  // nothing when the numbers are not all plain.
  constexpr std::optional<bool> Toma(int h) const {
    if (!llano_ || !EsLlano(h)) return std::nullopt;
    return (sumas_ >> (detalle::kQuince - h)) & 1;
  }

 private:
  std::uint16_t sumas_ = 1;
  bool llano_ = true;
};

// The first take RecorreTomas would give, if any.
bool PrimeraToma(const Cifras& c, int& mano, std::uint64_t& mesa);

// Whether there is any take at all.
bool HayToma(const Cifras& c);

// The hand slots whose card has a take: bit i for slot i.
std::uint8_t ManosConToma(const Cifras& c);

// The same cards with the table cut after the first `cuantas` cards that can
// take part in a take: those further on are left out.
Cifras PrimerasEnMesa(Cifras c, int cuantas);

}  // namespace quelva::reglas
