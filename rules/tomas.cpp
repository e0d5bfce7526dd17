#include "tomas.h"

namespace quelva::reglas {

namespace {

constexpr int kQuince = 15;

// The table cards that take part, in position order, and the totals the
// first t of them can make: bit s of alcanza[t] for s up to 63, and their
// whole sum for larger totals, which only damaged records can ask for.
struct Mesa {
  int pos[kMesaMax];
  int num[kMesaMax];
  int n = 0;
  std::uint64_t alcanza[kMesaMax + 1];
  long suma[kMesaMax + 1];

  explicit Mesa(const Cifras& c) {
    alcanza[0] = 1;
    suma[0] = 0;
    for (int j = 0; j < kMesaMax; ++j) {
      if (!((c.enMesa >> j) & 1) || c.mesa[j] < 1) continue;
      pos[n] = j;
      num[n] = c.mesa[j];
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
struct Recorrido {
  const Mesa& m;
  const std::function<bool(int, std::uint64_t)>& toma;
  int mano;

  bool Baja(int t, long falta, std::uint64_t mascara) const {
    if (falta == 0) return toma(mano, mascara);
    const int k = t - 1;
    if (k < 0) return false;
    if (m.Puede(k, falta) && Baja(k, falta, mascara)) return true;
    const long resto = falta - m.num[k];
    return m.Puede(k, resto) && Baja(k, resto, mascara | std::uint64_t{1} << m.pos[k]);
  }
};

long Falta(const Cifras& c, int i) { return kQuince - static_cast<long>(c.mano[static_cast<std::size_t>(i)]); }

}  // namespace

Cifras CifrasDe(const Estado& e, Lado l) {
  Cifras c;
  for (int i = 0; i < kMano; ++i) {
    const Lugar& h = e.manos[Indice(l)][i];
    c.mano[static_cast<std::size_t>(i)] = Numero(h.carta);
    if (h.ocupado) c.enMano |= static_cast<std::uint8_t>(1u << i);
  }
  for (int j = 0; j < e.cantMesa && j < kMesaMax; ++j) {
    c.mesa[static_cast<std::size_t>(j)] = Numero(e.mesa[j].carta);
    if (e.mesa[j].ocupado) c.enMesa |= std::uint64_t{1} << j;
  }
  return c;
}

bool RecorreTomas(const Cifras& c, const std::function<bool(int, std::uint64_t)>& toma) {
  const Mesa m(c);
  for (int i = 0; i < kMano; ++i) {
    if (!((c.enMano >> i) & 1)) continue;
    const long falta = Falta(c, i);
    if (falta < 1 || !m.Puede(m.n, falta)) continue;
    if (Recorrido{m, toma, i}.Baja(m.n, falta, 0)) return true;
  }
  return false;
}

bool PrimeraToma(const Cifras& c, int& mano, std::uint64_t& mesa) {
  return RecorreTomas(c, [&](int i, std::uint64_t s) {
    mano = i;
    mesa = s;
    return true;
  });
}

bool HayToma(const Cifras& c) {
  return RecorreTomas(c, [](int, std::uint64_t) { return true; });
}

Cifras PrimerasEnMesa(Cifras c, int cuantas) {
  for (int j = 0; j < kMesaMax; ++j) {
    if (!((c.enMesa >> j) & 1) || c.mesa[static_cast<std::size_t>(j)] < 1) continue;
    if (cuantas > 0) --cuantas;
    else c.enMesa &= ~(std::uint64_t{1} << j);
  }
  return c;
}

}  // namespace quelva::reglas
