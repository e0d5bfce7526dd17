/*
 * Picks a move greedily from the cards it gains or gives up, without weighing what stays on the
 * table.
 */
#include "referencia.h"

#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

Decision DecisionMejorToma(const Vista& v) {
  const std::vector<Opcion> opciones = Opciones(v);
  Decision d;
  if (const Opcion* t = MejorToma(opciones)) {
    d.jugada = t->jugada;
    d.razon.tipo = Razon::Tipo::MejorToma;
    return d;
  }
  const Opcion* menor = nullptr;
  Botin bm;
  // No take exists here, so each option is a drop.
  for (const Opcion& o : opciones) {
    const Botin b = BotinDe(Bit(o.carta), false);
    if (!menor || b < bm) menor = &o, bm = b;
  }
  if (menor) d.jugada = menor->jugada;
  d.razon.tipo = Razon::Tipo::TiraQueMenosDa;
  return d;
}

}  // namespace quelva::niveles
