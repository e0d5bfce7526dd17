// Playing from the keyboard: each order maps onto the same operations as the
// mouse, and adds no rule of its own.
#include "playing.h"

namespace quelva {

void Playing::Ordena(const OrdenTeclado& orden) {
  // Before the first match is on the board, keys do nothing.
  if (tablero_.puntajeP1Lbl().empty()) return;
  const int i = orden.posicion;
  switch (orden.tipo) {
    case OrdenTeclado::Tipo::EligeMano:
    case OrdenTeclado::Tipo::TiraMano: {
      if (i < 0 || i >= Tablero::kMano) return;
      const Ranura r = Humano(i);
      if (!tablero_.Visible(r)) return;
      if (orden.tipo == OrdenTeclado::Tipo::TiraMano) Juega(r);
      else Verifica(r, "p");
      return;
    }
    case OrdenTeclado::Tipo::EligeMesa:
      if (i < 0 || i >= tablero_.CantMesa() || !tablero_.Visible(Mesa(i))) return;
      Verifica(Mesa(i), "m");
      return;
    case OrdenTeclado::Tipo::Levanta:
      Levanta(owner::kPlayer2);
      return;
  }
}

}  // namespace quelva
