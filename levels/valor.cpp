#include "valor.h"

#include <bit>

namespace quelva::niveles {

using namespace reglas;

Botin BotinDe(Cartas tomadas, bool quelva) {
  return {quelva, Tiene(tomadas, kSieteDeOros), Cuantas(tomadas & kOros), Cuantas(tomadas & kSietes),
          Cuantas(tomadas)};
}

double PuntosDe(Cartas tomadas) {
  // A point for more than half of 40 cards, of 10 oros, of 4 sevens, and one
  // for the seven of oros: each card carries about its share of the first
  // three, the seven of oros the whole of the last.
  constexpr double kCarta = 1.0 / 20;
  constexpr double kOro = 1.0 / 5;
  constexpr double kSiete = 1.0 / 2;
  return kCarta * Cuantas(tomadas) + kOro * Cuantas(tomadas & kOros) +
         kSiete * Cuantas(tomadas & kSietes) + (Tiene(tomadas, kSieteDeOros) ? 1.0 : 0.0);
}

Estado EstadoPropio(const Vista& v) { return EstadoSupuesto(v, 0); }

std::vector<Opcion> Opciones(const Vista& v) {
  const Estado e = EstadoPropio(v);
  const Cartas mesa = v.Mesa();
  std::vector<Opcion> out;
  for (const Jugada& j : JugadasLegales(e, v.yo)) {
    Opcion o;
    o.jugada = j;
    o.carta = v.mano[j.mano].carta;
    if (j.tipo == Jugada::Tipo::Toma) {
      for (std::uint64_t m = j.mesa; m != 0; m &= m - 1) o.tomadas |= Bit(v.mesa[std::countr_zero(m)].carta);
      o.quelva = o.tomadas == mesa;
    }
    out.push_back(o);
  }
  return out;
}

const Opcion* MejorToma(const std::vector<Opcion>& opciones) {
  const Opcion* mejor = nullptr;
  Botin bm;
  for (const Opcion& o : opciones) {
    if (o.jugada.tipo != Jugada::Tipo::Toma) continue;
    const Botin b = BotinDe(o.tomadas | Bit(o.carta), o.quelva);
    if (!mejor || b > bm) mejor = &o, bm = b;
  }
  return mejor;
}

int SumaDe(Cartas s) {
  int t = 0;
  for (; s != 0; s &= s - 1) t += Numero(static_cast<Carta>(std::countr_zero(s)));
  return t;
}

bool Alcanza(Cartas mesa, int falta) {
  if (falta < 1) return false;
  std::uint32_t a = 1;
  for (; mesa != 0; mesa &= mesa - 1) a |= a << Numero(static_cast<Carta>(std::countr_zero(mesa)));
  return falta < 32 && ((a >> falta) & 1);
}

}  // namespace quelva::niveles
