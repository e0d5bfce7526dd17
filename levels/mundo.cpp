#include "mundo.h"

#include <bit>
#include <utility>

#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// The chance that the other side holds a card that sweeps a table adding up
// to this, times what a sweep of it is worth; a table of 5 to 14 can be
// swept by a single card.
double Riesgo(Cartas resto) {
  if (resto == 0) return 0;
  const int s = SumaDe(resto);
  if (s < 5 || s > 14) return 0;
  return 0.35 * (kPuntosQuelva + PuntosDe(resto));
}

int Cartas_(Cartas s, Carta* out) {
  int n = 0;
  for (; s != 0; s &= s - 1) out[n++] = static_cast<Carta>(std::countr_zero(s));
  return n;
}

}  // namespace

void Aplica(Mundo& m, int l, const Paso& p) {
  m.mano[l] &= ~Bit(p.carta);
  if (p.toma) {
    m.mesa &= ~p.tomadas;
    m.pila[l] |= p.tomadas | Bit(p.carta);
    if (m.mesa == 0) ++m.quelvas[l];
    m.ultimo = l;
  } else {
    m.mesa |= Bit(p.carta);
  }
  m.turno = 1 - l;
}

Paso Politica(const Mundo& m, int l) {
  Carta mesa[kCartas];
  const int n = Cartas_(m.mesa, mesa);
  Carta mano[kCartas];
  const int h = Cartas_(m.mano[l], mano);
  Paso mejor;
  double vm = -1e9;
  for (int i = 0; i < h; ++i) {
    const int falta = 15 - Numero(mano[i]);
    if (!Alcanza(m.mesa, falta)) continue;
    Subconjuntos(mesa, n, falta, [&](Cartas s) {
      const Cartas resto = m.mesa & ~s;
      const double v = PuntosDe(s | Bit(mano[i])) + (resto == 0 ? kPuntosQuelva : 0.0) - Riesgo(resto);
      if (v > vm) vm = v, mejor = {mano[i], s, true};
    });
  }
  if (mejor.toma) return mejor;
  for (int i = 0; i < h; ++i) {
    const double v = -Riesgo(m.mesa | Bit(mano[i])) - 0.5 * PuntosDe(Bit(mano[i])) +
                     0.001 * Numero(mano[i]);
    if (v > vm) vm = v, mejor = {mano[i], 0, false};
  }
  return mejor;
}

std::array<int, 2> JuegaHastaElFin(Mundo& m) {
  for (;;) {
    if (m.mano[0] == 0 && m.mano[1] == 0) {
      if (m.siguiente >= m.cantMazo) break;
      for (int k = 0; k < 6 && m.siguiente < m.cantMazo; ++k)
        m.mano[k < 3 ? 0 : 1] |= Bit(m.mazo[m.siguiente++]);
    }
    int l = m.turno;
    if (m.mano[l] == 0) l = 1 - l;
    Aplica(m, l, Politica(m, l));
  }
  // The rest of the table goes to the last taker, to the human's column
  // before anybody has taken.
  m.pila[m.ultimo >= 0 ? m.ultimo : 1] |= m.mesa;
  m.mesa = 0;
  std::array<int, 2> p{m.quelvas[0], m.quelvas[1]};
  auto punto = [&](int a, int b) {
    if (a > b) ++p[0];
    else if (b > a) ++p[1];
  };
  punto(Cuantas(m.pila[0]), Cuantas(m.pila[1]));
  punto(Cuantas(m.pila[0] & kOros), Cuantas(m.pila[1] & kOros));
  punto(Cuantas(m.pila[0] & kSietes), Cuantas(m.pila[1] & kSietes));
  punto(Tiene(m.pila[0], kSieteDeOros), Tiene(m.pila[1], kSieteDeOros));
  return p;
}

Mundo ManoNueva(Azar& azar, int empieza) {
  Mundo m;
  for (int c = 1; c <= kCartas; ++c) m.mazo[c - 1] = static_cast<Carta>(c);
  for (int i = kCartas - 1; i > 0; --i) std::swap(m.mazo[i], m.mazo[azar.Hasta(static_cast<std::uint32_t>(i + 1))]);
  for (int t = 0; t < 4; ++t) m.mesa |= Bit(m.mazo[t]);
  m.siguiente = 4;
  m.cantMazo = kCartas;
  m.turno = empieza;
  return m;
}

}  // namespace quelva::niveles
