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

namespace {

constexpr std::uint64_t kPosiciones = (std::uint64_t{1} << kMesaMax) - 1;

bool Cualquiera(int, std::uint64_t) { return true; }

}  // namespace

bool HayToma(const Cifras& c) { return ManosConToma(c) != 0; }

std::uint8_t ManosConToma(const Cifras& c) {
  Alcance a;
  for (std::uint64_t b = c.enMesa & kPosiciones; b != 0; b &= b - 1)
    a.Suma(c.mesa[static_cast<std::size_t>(std::countr_zero(b))]);
  std::uint8_t con = 0;
  for (int i = 0; i < kMano; ++i) {
    if (!((c.enMano >> i) & 1)) continue;
    std::optional<bool> toma = a.Toma(c.mano[static_cast<std::size_t>(i)]);
    if (!toma) {
      Cifras sola = c;
      sola.enMano = static_cast<std::uint8_t>(1u << i);
      toma = RecorreTomas(sola, Cualquiera);
    }
    if (*toma) con = static_cast<std::uint8_t>(con | 1u << i);
  }
  return con;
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
