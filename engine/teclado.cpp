// Playing from the keyboard: each order maps onto the same operations as the
// mouse, and adds no rule of its own.
#include "playing.h"

namespace quelva {

Paso<> Playing::Ordena(OrdenTeclado orden) {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) co_return;
  // Before the first match is on the board, keys do nothing.
  if (tablero_.puntajeP1Lbl().empty()) co_return;
  const int i = orden.posicion;
  switch (orden.tipo) {
    case OrdenTeclado::Tipo::EligeMano:
    case OrdenTeclado::Tipo::TiraMano: {
      if (i < 0 || i >= Tablero::kMano) co_return;
      const Ranura r = Humano(i);
      if (!tablero_.Visible(r)) co_return;
      if (orden.tipo == OrdenTeclado::Tipo::TiraMano) co_await Juega(r);
      else co_await Verifica(r, "p");
      co_return;
    }
    case OrdenTeclado::Tipo::EligeMesa:
      if (i < 0 || i >= tablero_.CantMesa() || !tablero_.Visible(Mesa(i))) co_return;
      co_await Verifica(Mesa(i), "m");
      co_return;
    case OrdenTeclado::Tipo::Levanta:
      co_await Levanta(owner::kPlayer2);
      co_return;
  }
}

}  // namespace quelva
