/*
 * Judges a move by listing the legal ones, having the expert value them over its samples, and
 * measuring how far the move made falls short of the best. Past the threshold, both moves are
 * translated from slots into cards and the first reason that fits is attached. Options and values
 * are matched by comparing the moves themselves, not by index.
 */
#include "revision.h"

#include <bit>
#include <cstdint>

#include "experto.h"
#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// The review's own seed: the same hand is always judged the same way.
constexpr std::uint64_t kSemillaRevision = 0x7e415a;

const Opcion* Busca(const std::vector<Opcion>& opciones, const Jugada& j) {
  for (const Opcion& o : opciones)
    if (o.jugada == j) return &o;
  return nullptr;
}

// A table that one card of the given number sweeps, once a card is added.
int ValorQueBarre(Cartas mesa) {
  // A table adding up to 9 needs a 6; one of 4 would need an 11, which no card has, so it gives 0.
  const int falta = 15 - SumaDe(mesa);
  return falta >= 1 && falta <= 10 ? falta : 0;
}

// The order of the tests matters: each reason assumes the earlier ones did not apply.
Motivo Porque(const Vista& v, const Opcion& hecha, const Opcion& mejor, double perdida) {
  using T = Motivo::Tipo;
  const bool tomaMejor = mejor.jugada.tipo == Jugada::Tipo::Toma;
  const bool tomaHecha = hecha.jugada.tipo == Jugada::Tipo::Toma;
  if (mejor.quelva && !hecha.quelva) return {.tipo = T::Quelva, .carta = mejor.carta};
  const bool sieteMejor = tomaMejor && Tiene(mejor.tomadas | Bit(mejor.carta), kSieteDeOros);
  const bool sieteHecha = tomaHecha && Tiene(hecha.tomadas | Bit(hecha.carta), kSieteDeOros);
  if (sieteMejor && !sieteHecha) {
    // The better take includes the seven, so if it is not on the table it is the hand card.
    if (Tiene(v.Mesa(), kSieteDeOros)) return {.tipo = T::SieteEnLaMesa, .carta = mejor.carta};
    return {.tipo = T::SieteEnLaMano, .carta = mejor.carta};
  }
  if (tomaMejor && !tomaHecha) return {.tipo = T::TirastePudiendo};
  if (!tomaHecha) {
    // A 3 dropped on a table of 5 leaves 8: barre is 7 and suma 15 - 7 = 8. If the better drop
    // also leaves a sweepable table, this reason would not tell them apart.
    const int barre = ValorQueBarre(v.Mesa() | Bit(hecha.carta));
    const bool mejorDeja = !tomaMejor && ValorQueBarre(v.Mesa() | Bit(mejor.carta)) != 0;
    if (barre != 0 && !mejorDeja) return {.tipo = T::DejasteQuelva, .suma = 15 - barre, .numero = barre};
  }
  if (tomaMejor && tomaHecha && PuntosDe(mejor.tomadas | Bit(mejor.carta)) > PuntosDe(hecha.tomadas | Bit(hecha.carta)))
    return {.tipo = T::LevantabasMas, .carta = mejor.carta, .tomadas = mejor.tomadas};
  return {.tipo = T::Promedio, .perdida = perdida};
}

}  // namespace

JugadaDicha Dicha(const Vista& v, const Jugada& j) {
  JugadaDicha d;
  d.carta = j.mano >= 0 && j.mano < kMano ? v.mano[j.mano].carta : 0;
  if (j.tipo == Jugada::Tipo::Tira) return d;
  d.toma = true;
  // Bits of j.mesa are table slots, while tomadas holds cards, so each goes through the view.
  for (std::uint64_t m = j.mesa; m != 0; m &= m - 1) {
    const int p = std::countr_zero(m);
    if (p < kMesaMax) d.tomadas |= Bit(v.mesa[p].carta);
  }
  d.quelva = d.tomadas != 0 && d.tomadas == v.Mesa();
  return d;
}

std::optional<Observacion> RevisaJugada(const Vista& v, const Jugada& hecha, int numero) {
  const std::vector<Opcion> opciones = Opciones(v);
  const Opcion* oh = Busca(opciones, hecha);
  // With a single legal move there is nothing better to compare, and a move not listed cannot be
  // judged.
  if (opciones.size() <= 1 || oh == nullptr) return std::nullopt;
  Experto experto(kSemillaRevision);
  const std::vector<Experto::Valoracion> valores = experto.Valora(v);
  std::size_t mejor = 0;
  double puntosHecha = 0;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    if (valores[k].puntos > valores[mejor].puntos) mejor = k;
    if (valores[k].jugada == hecha) puntosHecha = valores[k].puntos;
  }
  const double perdida = valores[mejor].puntos - puntosHecha;
  // Values of 1.25 and 0.75 lose exactly 0.5 and are reported; 1.25 against 1.0 is not.
  if (perdida < kUmbralRevision) return std::nullopt;
  const Opcion* om = Busca(opciones, valores[mejor].jugada);
  if (om == nullptr) return std::nullopt;
  Observacion o;
  o.numero = numero;
  o.jugaste = Dicha(v, hecha);
  o.mejor = Dicha(v, om->jugada);
  o.porque = Porque(v, *oh, *om, perdida);
  o.perdida = perdida;
  return o;
}

}  // namespace quelva::niveles
