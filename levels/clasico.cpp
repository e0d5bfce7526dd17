#include "clasico.h"

#include "jugada.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// The greedy search: from each starting position, later table cards are
// added in position order while the total stays at most 15.
bool Voraz(const Vista& v, const int* pos, const int* num, int n, Jugada& j, int& ultima) {
  for (int i = 0; i < kMano; ++i) {
    if (!v.mano[i].ocupado) continue;
    ultima = i;
    const int c = Numero(v.mano[i].carta);
    for (int s = 0; s < n; ++s) {
      int total = c;
      std::uint64_t mascara = 0;
      for (int k = s; k < n; ++k) {
        if (total + num[k] > 15) continue;
        total += num[k];
        mascara |= std::uint64_t{1} << pos[k];
        if (total == 15) {
          j = Toma(i, mascara);
          return true;
        }
      }
    }
  }
  return false;
}

// The search of every set on a full table: the first twenty occupied
// positions only, the smallest bit mask over them first, hand cards in slot
// order.
bool Completa(const Vista& v, const int* pos, const int* num, int n, Jugada& j) {
  if (n > 20) n = 20;
  for (int i = 0; i < kMano; ++i) {
    if (!v.mano[i].ocupado) continue;
    const int falta = 15 - Numero(v.mano[i].carta);
    for (std::uint32_t m = 1; m < (1u << n); ++m) {
      int suma = 0;
      for (int b = 0; b < n && suma <= falta; ++b)
        if ((m >> b) & 1) suma += num[b];
      if (suma != falta) continue;
      std::uint64_t mascara = 0;
      for (int b = 0; b < n; ++b)
        if ((m >> b) & 1) mascara |= std::uint64_t{1} << pos[b];
      j = Toma(i, mascara);
      return true;
    }
  }
  return false;
}

}  // namespace

Decision DecisionClasica(const Vista& v) {
  int pos[kMesaMax];
  int num[kMesaMax];
  int n = 0;
  bool llena = true;
  for (int p = 0; p < v.cantMesa; ++p) {
    if (!v.mesa[p].ocupado) {
      llena = llena && p >= kMesaBase;
      continue;
    }
    pos[n] = p;
    num[n] = Numero(v.mesa[p].carta);
    ++n;
  }
  Decision d;
  int ultima = 0;
  if (Voraz(v, pos, num, n, d.jugada, ultima)) {
    d.razon.tipo = Razon::Tipo::PrimeraToma;
    return d;
  }
  if (llena && Completa(v, pos, num, n, d.jugada)) {
    d.razon.tipo = Razon::Tipo::PrimeraToma;
    return d;
  }
  d.jugada = Tira(ultima);
  d.razon.tipo = Razon::Tipo::UltimaCarta;
  // Past twenty cards the search of every set can miss a take that exists,
  // and a player who can take may not add a card to a full table: the game
  // would refuse the drop, so the first take the rules know is made.
  const Estado e = EstadoSupuesto(v, 0);
  if (!EsLegal(e, v.yo, d.jugada)) {
    const auto tomas = TomasLegales(e, v.yo);
    if (!tomas.empty()) {
      d.jugada = tomas.front();
      d.razon.tipo = Razon::Tipo::PrimeraToma;
    }
  }
  return d;
}

}  // namespace quelva::niveles
