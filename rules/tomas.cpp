#include "tomas.h"

namespace quelva::reglas {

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
