#include "intermedio.h"

#include <bit>

#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// The best a card of number n could take from the table, in points, 0 when
// it takes nothing.
double MejorConCarta(const Carta* cartas, int cuantas, Cartas mesa, int falta, Carta c) {
  double mejor = 0;
  Subconjuntos(cartas, cuantas, falta, [&](Cartas s) {
    const double v = PuntosDe(s | Bit(c)) + (s == mesa ? kPuntosQuelva : 0.0);
    if (v > mejor) mejor = v;
  });
  return mejor;
}

}  // namespace

double Peligro(Cartas mesa, Cartas noVistas, int manoOtro) {
  const int n = Cuantas(noVistas);
  if (n == 0 || manoOtro == 0 || mesa == 0) return 0;
  Carta cartas[kCartas];
  int cuantas = 0;
  for (Cartas s = mesa; s != 0; s &= s - 1) cartas[cuantas++] = static_cast<Carta>(std::countr_zero(s));
  double total = 0;
  for (Cartas s = noVistas; s != 0; s &= s - 1) {
    const Carta c = static_cast<Carta>(std::countr_zero(s));
    const int falta = 15 - Numero(c);
    if (!Alcanza(mesa, falta)) continue;
    total += MejorConCarta(cartas, cuantas, mesa, falta, c);
  }
  // The chance that a given unseen card is in the other hand.
  const double p = static_cast<double>(manoOtro < n ? manoOtro : n) / n;
  return total * p;
}

Decision DecisionIntermedia(const Vista& v) {
  const std::vector<Opcion> opciones = Opciones(v);
  const Cartas noVistas = v.NoVistas();
  int manoOtro = 0;
  for (bool o : v.otraMano) manoOtro += o;
  // An empty other hand gets a new one before it moves, while cards remain.
  if (manoOtro == 0 && v.repartidas < kCartas) manoOtro = kMano;
  const Cartas mesa = v.Mesa();
  Decision d;
  if (const Opcion* t = MejorToma(opciones)) {
    // Among takes worth the same, the one that leaves the least.
    const Botin b = BotinDe(t->tomadas | Bit(t->carta), t->quelva);
    const Opcion* elegida = t;
    double menor = Peligro(mesa & ~t->tomadas, noVistas, manoOtro);
    for (const Opcion& o : opciones) {
      if (o.jugada.tipo != Jugada::Tipo::Toma || &o == t) continue;
      if (BotinDe(o.tomadas | Bit(o.carta), o.quelva) != b) continue;
      const double p = Peligro(mesa & ~o.tomadas, noVistas, manoOtro);
      if (p < menor) menor = p, elegida = &o;
    }
    d.jugada = elegida->jugada;
    d.razon.tipo = Razon::Tipo::MejorToma;
    return d;
  }
  const Opcion* elegida = nullptr;
  double menor = 0;
  for (const Opcion& o : opciones) {
    const double p = Peligro(mesa | Bit(o.carta), noVistas, manoOtro);
    if (!elegida || p < menor) menor = p, elegida = &o;
  }
  if (elegida) d.jugada = elegida->jugada;
  d.razon.tipo = Razon::Tipo::TiraQueMenosDa;
  return d;
}

}  // namespace quelva::niveles
