// Playing from the keyboard: each order maps onto the same operations as the
// mouse, and adds no rule of its own.
#include "playing.h"

namespace quelva {

// A plain call that ends with the step the key asks for.
Paso<> Playing::Ordena(OrdenTeclado orden) {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) return {};
  // Before the first match is on the board, keys do nothing.
  if (tablero_.puntajeP1Lbl().empty()) return {};
  const int i = orden.posicion;
  switch (orden.tipo) {
    case OrdenTeclado::Tipo::EligeMano:
    case OrdenTeclado::Tipo::TiraMano: {
      if (i < 0 || i >= Tablero::kMano) return {};
      const Ranura r = Humano(i);
      if (!tablero_.Visible(r)) return {};
      if (orden.tipo == OrdenTeclado::Tipo::TiraMano) return Juega(r);
      return Verifica(r, "p");
    }
    case OrdenTeclado::Tipo::EligeMesa:
      if (i < 0 || i >= tablero_.CantMesa() || !tablero_.Visible(Mesa(i))) return {};
      return Verifica(Mesa(i), "m");
    case OrdenTeclado::Tipo::Levanta:
      return Levanta(owner::kPlayer2);
  }
  return {};
}

}  // namespace quelva
