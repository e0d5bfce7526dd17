#include "cierre.h"

#include <algorithm>
#include <bit>

#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

double ValorDeMano(const Marcador& marcador, const std::array<int, 2>& puntaje, int yo,
                   const std::array<int, 2>& puntos) {
  const int otro = 1 - yo;
  return marcador.Ganar(puntaje[yo] + puntos[yo], puntaje[otro] + puntos[otro]) +
         0.002 * (puntos[yo] - puntos[otro]);
}

namespace {

class Busqueda {
 public:
  Busqueda(int yo, const std::array<int, 2>& puntaje, const Marcador& marcador, long nodos)
      : yo_(yo), puntaje_(puntaje), marcador_(marcador), quedan_(nodos) {}

  // Both hands played out: the hand is counted.
  static bool Acabada(const Mundo& m) { return m.mano[0] == 0 && m.mano[1] == 0; }
  // The side to move; a side with nothing left in its hand passes.
  static int QuienJuega(const Mundo& m) { return m.mano[m.turno] == 0 ? 1 - m.turno : m.turno; }
  // What the counted hand is worth to `yo`, and its points over the other's.
  Cierre Final(const Mundo& m) const {
    Mundo f = m;
    const auto puntos = PuntosDeMano(f);
    return {ValorDeMano(marcador_, puntaje_, yo_, puntos), puntos[yo_] - puntos[1 - yo_]};
  }

  // Alpha-beta over the rest of the hand; false once the budget is spent.
  bool Valor(const Mundo& m, double alfa, double beta, Cierre& v) {
    if (--quedan_ < 0) return false;
    if (Acabada(m)) {
      v = Final(m);
      return true;
    }
    const int l = QuienJuega(m);
    Paso pasos[kCartas * 4];
    const int n = Pasos(m, l, pasos);
    if (quedan_ < 0) return false;
    const bool maximiza = l == yo_;
    Cierre mejor{maximiza ? -1e9 : 1e9, 0};
    for (int i = 0; i < n; ++i) {
      Mundo w = m;
      Aplica(w, l, pasos[i]);
      Cierre x;
      if (!Valor(w, alfa, beta, x)) return false;
      if (maximiza ? x.valor > mejor.valor : x.valor < mejor.valor) mejor = x;
      if (maximiza) alfa = std::max(alfa, x.valor);
      else beta = std::min(beta, x.valor);
      if (alfa >= beta) break;
    }
    v = mejor;
    return true;
  }

  // The best answer of `yo` to the other side's moves as Politica's voraz
  // player makes them, or the classic search (Clasica) when `clasico`;
  // false once the budget is spent.
  bool ContraVoraz(const Mundo& m, double& v, bool clasico = false) {
    if (--quedan_ < 0) return false;
    if (Acabada(m)) {
      v = Final(m).valor;
      return true;
    }
    const int l = QuienJuega(m);
    if (l != yo_) {
      Mundo w = m;
      Aplica(w, l, clasico ? Clasica(m, l) : Politica(m, l, false, true));
      return ContraVoraz(w, v, clasico);
    }
    Paso pasos[kCartas * 4];
    const int n = Pasos(m, l, pasos);
    if (quedan_ < 0) return false;
    double mejor = -1e9;
    for (int i = 0; i < n; ++i) {
      Mundo w = m;
      Aplica(w, l, pasos[i]);
      double x;
      if (!ContraVoraz(w, x, clasico)) return false;
      mejor = std::max(mejor, x);
    }
    v = mejor;
    return true;
  }

  // The best answer of `yo` to a side that takes whenever it can but any
  // take alike, and otherwise drops any card alike: the mean over its
  // choices. False once the budget is spent.
  bool ContraDescuidado(const Mundo& m, double& v) {
    if (--quedan_ < 0) return false;
    if (Acabada(m)) {
      v = Final(m).valor;
      return true;
    }
    const int l = QuienJuega(m);
    Paso pasos[kCartas * 4];
    int n = Pasos(m, l, pasos);
    if (quedan_ < 0) return false;
    if (l != yo_) {
      int tomas = 0;
      while (tomas < n && pasos[tomas].toma) ++tomas;
      if (tomas > 0) n = tomas;
    }
    double mejor = -1e9, suma = 0;
    for (int i = 0; i < n; ++i) {
      Mundo w = m;
      Aplica(w, l, pasos[i]);
      double x;
      if (!ContraDescuidado(w, x)) return false;
      mejor = std::max(mejor, x);
      suma += x;
    }
    v = l == yo_ ? mejor : suma / n;
    return true;
  }

 private:
  // Every move of side l, the takes worth most first so that the search
  // cuts early; a drop onto eight cards only when nothing can be taken.
  int Pasos(const Mundo& m, int l, Paso* out) {
    Carta mesa[kCartas];
    int nm = 0;
    for (Cartas s = m.mesa; s != 0; s &= s - 1) mesa[nm++] = static_cast<Carta>(std::countr_zero(s));
    int n = 0;
    double peso[kCartas * 4];
    for (Cartas h = m.mano[l]; h != 0; h &= h - 1) {
      const Carta c = static_cast<Carta>(std::countr_zero(h));
      const int falta = 15 - Numero(c);
      if (!Alcanza(m.mesa, falta)) continue;
      Subconjuntos(mesa, nm, falta, [&](Cartas s) {
        if (n >= kCartas * 4 - kMano) {
          quedan_ = -1;  // more ways than an exact search can weigh
          return;
        }
        peso[n] = PuntosDe(s | Bit(c)) + (s == m.mesa ? kPuntosQuelva : 0.0);
        out[n++] = {c, s, true};
      });
    }
    const int tomas = n;
    if (tomas == 0 || Cuantas(m.mesa) < kMesaBase)
      for (Cartas h = m.mano[l]; h != 0; h &= h - 1) {
        const Carta c = static_cast<Carta>(std::countr_zero(h));
        peso[n] = -1 - PuntosDe(Bit(c));
        out[n++] = {c, 0, false};
      }
    // Insertion sort by weight, highest first: a few moves at most.
    for (int i = 1; i < n; ++i)
      for (int j = i; j > 0 && peso[j] > peso[j - 1]; --j) {
        std::swap(peso[j], peso[j - 1]);
        std::swap(out[j], out[j - 1]);
      }
    return n;
  }

  int yo_;
  std::array<int, 2> puntaje_;
  const Marcador& marcador_;
  long quedan_;
};

}  // namespace

bool ValorCierre(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                 Cierre& cierre, long nodos) {
  Busqueda b(yo, puntaje, marcador, nodos);
  return b.Valor(m, -1e9, 1e9, cierre);
}

bool ValorContraDescuidado(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                           double& valor, long nodos) {
  Busqueda b(yo, puntaje, marcador, nodos);
  return b.ContraDescuidado(m, valor);
}

bool ValorContraClasico(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                        double& valor, long nodos) {
  Busqueda b(yo, puntaje, marcador, nodos);
  return b.ContraVoraz(m, valor, true);
}

bool ValorContraVoraz(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                      double& valor, long nodos) {
  Busqueda b(yo, puntaje, marcador, nodos);
  return b.ContraVoraz(m, valor);
}

}  // namespace quelva::niveles
