#include "mundo.h"

#include <bit>
#include <cmath>
#include <utility>

#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// How much one side's share of the points for cards, oros and sevens moves
// as it takes cards: the point a category is worth to a side, less what it
// is worth to the other, when the cards not yet taken fall to either side
// alike. A category already decided is worth nothing more; one still open
// is worth most while close.
class Reparto {
 public:
  static const Reparto& Unico() {
    static const Reparto r;
    return r;
  }
  // The change for a side with a cards of the category (the other b) that
  // takes k more.
  double Delta(int cat, int a, int b, int k) const {
    return k == 0 ? 0.0 : f_[cat][a + k][b] - f_[cat][a][b];
  }

 private:
  static constexpr int kTotal[3] = {kCartas, 10, 4};
  Reparto() {
    for (int cat = 0; cat < 3; ++cat) {
      const int t = kTotal[cat];
      const int necesita = t / 2 + 1;
      for (int a = 0; a <= t; ++a)
        for (int b = 0; a + b <= t; ++b) {
          const int r = t - a - b;
          // x of the r cards left fall to the first side, each way alike.
          double ganar = 0, perder = 0, comb = 1;
          const double escala = std::ldexp(1.0, -r);
          for (int x = 0; x <= r; ++x) {
            if (a + x >= necesita) ganar += comb * escala;
            if (b + r - x >= necesita) perder += comb * escala;
            comb = comb * (r - x) / (x + 1);
          }
          f_[cat][a][b] = ganar - perder;
        }
    }
  }
  double f_[3][kCartas + 1][kCartas + 1] = {};
};

// What taking these cards (the hand card included) is worth to side l, in
// points over the other side.
double Valor(const Mundo& m, int l, Cartas tomadas, bool quelva) {
  const Reparto& r = Reparto::Unico();
  const Cartas mia = m.pila[l];
  const Cartas suya = m.pila[1 - l];
  double v = r.Delta(0, Cuantas(mia), Cuantas(suya), Cuantas(tomadas)) +
             r.Delta(1, Cuantas(mia & kOros), Cuantas(suya & kOros), Cuantas(tomadas & kOros)) +
             r.Delta(2, Cuantas(mia & kSietes), Cuantas(suya & kSietes), Cuantas(tomadas & kSietes));
  if (Tiene(tomadas, kSieteDeOros)) v += 1.0;
  if (quelva) v += kPuntosQuelva;
  return v;
}

// The cards of each number, 1 to 10.
constexpr Cartas DeNumero(int n) { return Bit(n) | Bit(10 + n) | Bit(20 + n) | Bit(30 + n); }

// The chance that side l, with `cuantas` cards in hand drawn from the cards
// the other side cannot see, holds a card that sweeps this table, times what
// the sweep is worth to it. Only a table of 5 to 14 can be swept by a single
// card, and the cards of that number already seen cannot do it.
double Riesgo(const Mundo& m, int l, Cartas resto, int cuantas) {
  if (resto == 0 || cuantas == 0) return 0;
  const int s = SumaDe(resto);
  if (s < 5 || s > 14) return 0;
  const Cartas ocultas = kMazo & ~(m.mano[1 - l] | m.mesa | resto | m.pila[0] | m.pila[1]);
  const int u = Cuantas(ocultas);
  const int k = Cuantas(ocultas & DeNumero(15 - s));
  if (k == 0) return 0;
  // 1 - C(u-k, h) / C(u, h): at least one of the k among the h held.
  double ninguna = 1;
  for (int i = 0; i < cuantas && i < u; ++i) ninguna *= static_cast<double>(u - k - i) / (u - i);
  if (ninguna < 0) ninguna = 0;
  return (1 - ninguna) * Valor(m, l, resto, true);
}

// The most side l could take from the table with its hand in one move.
double MejorRespuesta(const Mundo& m, int l, Cartas mesa) {
  if (mesa == 0) return 0;
  Carta cartas[kCartas];
  int n = 0;
  for (Cartas s = mesa; s != 0; s &= s - 1) cartas[n++] = static_cast<Carta>(std::countr_zero(s));
  double mejor = 0;
  for (Cartas mano = m.mano[l]; mano != 0; mano &= mano - 1) {
    const Carta c = static_cast<Carta>(std::countr_zero(mano));
    const int falta = 15 - Numero(c);
    if (!Alcanza(mesa, falta)) continue;
    Subconjuntos(cartas, n, falta, [&](Cartas s) {
      const double v = Valor(m, l, s | Bit(c), s == mesa);
      if (v > mejor) mejor = v;
    });
  }
  return mejor;
}

int Cartas_(Cartas s, Carta* out) {
  int n = 0;
  for (; s != 0; s &= s - 1) out[n++] = static_cast<Carta>(std::countr_zero(s));
  return n;
}

// The player who takes what it can: the take worth most by the order of
// Botin, otherwise its least valuable card by that order; the points of
// Valor break the ties.
Paso Codicioso(const Mundo& m, int l) {
  Carta mesa[kCartas];
  const int n = Cartas_(m.mesa, mesa);
  Carta mano[kCartas];
  const int h = Cartas_(m.mano[l], mano);
  Paso mejor;
  Botin bm;
  double vm = 0;
  for (int i = 0; i < h; ++i) {
    const int falta = 15 - Numero(mano[i]);
    if (!Alcanza(m.mesa, falta)) continue;
    Subconjuntos(mesa, n, falta, [&](Cartas s) {
      const bool quelva = s == m.mesa;
      const Botin b = BotinDe(s | Bit(mano[i]), quelva);
      if (mejor.toma && b < bm) return;
      const double v = Valor(m, l, s | Bit(mano[i]), quelva);
      if (!mejor.toma || b > bm || v > vm) bm = b, vm = v, mejor = {mano[i], s, true};
    });
  }
  if (mejor.toma) return mejor;
  for (int i = 0; i < h; ++i) {
    const Botin b = BotinDe(Bit(mano[i]), false);
    const double v = -Valor(m, l, Bit(mano[i]), false);
    if (i == 0 || b < bm || (b == bm && v > vm)) bm = b, vm = v, mejor = {mano[i], 0, false};
  }
  return mejor;
}

}  // namespace

void Aplica(Mundo& m, int l, const Paso& p) {
  m.mano[l] &= ~Bit(p.carta);
  for (Carta& c : m.ranura[l])
    if (c == p.carta) c = 0;
  if (p.toma) {
    for (int j = 0; j < m.cantMesa; ++j)
      if (m.enMesa[j] != 0 && Tiene(p.tomadas, m.enMesa[j])) m.enMesa[j] = 0;
    m.mesa &= ~p.tomadas;
    m.pila[l] |= p.tomadas | Bit(p.carta);
    if (m.mesa == 0) ++m.quelvas[l];
    m.ultimo = l;
  } else {
    m.mesa |= Bit(p.carta);
    int j = 0;
    while (j < m.cantMesa && m.enMesa[j] != 0) ++j;
    if (j < kCartas) {
      m.enMesa[j] = p.carta;
      if (j >= m.cantMesa) m.cantMesa = j + 1;
    }
  }
  m.turno = 1 - l;
}

Paso Clasica(const Mundo& m, int l) {
  Carta mano[kMano];
  int h = 0;
  Cartas vistas = 0;
  for (Carta c : m.ranura[l])
    if (c != 0 && Tiene(m.mano[l], c)) mano[h++] = c, vistas |= Bit(c);
  int num[kCartas];
  Carta carta[kCartas];
  int n = 0;
  bool llena = true;
  Cartas enSitio = 0;
  for (int j = 0; j < m.cantMesa; ++j) {
    const Carta c = m.enMesa[j];
    if (c == 0 || !Tiene(m.mesa, c)) {
      llena = llena && j >= 8;
      continue;
    }
    carta[n] = c;
    num[n++] = Numero(c);
    enSitio |= Bit(c);
  }
  if (h == 0 || vistas != m.mano[l] || enSitio != m.mesa) return Codicioso(m, l);
  for (int i = 0; i < h; ++i) {
    const int c = Numero(mano[i]);
    for (int s = 0; s < n; ++s) {
      int total = c;
      Cartas tomadas = 0;
      for (int k = s; k < n; ++k) {
        if (total + num[k] > 15) continue;
        total += num[k];
        tomadas |= Bit(carta[k]);
        if (total == 15) return {mano[i], tomadas, true};
      }
    }
  }
  if (llena) {
    const int b = n > 20 ? 20 : n;
    for (int i = 0; i < h; ++i) {
      const int falta = 15 - Numero(mano[i]);
      for (std::uint32_t x = 1; x < (1u << b); ++x) {
        int suma = 0;
        for (int k = 0; k < b && suma <= falta; ++k)
          if ((x >> k) & 1) suma += num[k];
        if (suma != falta) continue;
        Cartas tomadas = 0;
        for (int k = 0; k < b; ++k)
          if ((x >> k) & 1) tomadas |= Bit(carta[k]);
        return {mano[i], tomadas, true};
      }
    }
    // The rules refuse a drop onto a full table from a player who can take.
    const Paso p = Codicioso(m, l);
    if (p.toma) return p;
  }
  return {mano[h - 1], 0, false};
}

Paso Politica(const Mundo& m, int l, bool abierto, bool voraz) {
  if (voraz) return Codicioso(m, l);
  const int otro = 1 - l;
  // What the other side makes of a table: its best take when its hand is
  // known and it moves next, otherwise the chance of a sweep.
  // The other side moves next with its hand, or with a new one when this
  // move empties both while cards remain to deal.
  int suyas = Cuantas(m.mano[otro]);
  if (suyas == 0 && Cuantas(m.mano[l]) == 1 && m.siguiente < m.cantMazo) suyas = kMano;
  auto deja = [&](Cartas resto) {
    if (abierto && m.mano[otro] != 0) return MejorRespuesta(m, otro, resto);
    return Riesgo(m, otro, resto, suyas);
  };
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
      const double v = Valor(m, l, s | Bit(mano[i]), resto == 0) - deja(resto);
      if (v > vm) vm = v, mejor = {mano[i], s, true};
    });
  }
  if (mejor.toma) return mejor;
  for (int i = 0; i < h; ++i) {
    const double v = -deja(m.mesa | Bit(mano[i])) - 0.5 * Valor(m, l, Bit(mano[i]), false) +
                     0.001 * Numero(mano[i]);
    if (v > vm) vm = v, mejor = {mano[i], 0, false};
  }
  return mejor;
}

std::array<int, 2> JuegaHastaElFin(Mundo& m, bool abierto, int voraz, int clasico) {
  for (;;) {
    if (m.mano[0] == 0 && m.mano[1] == 0) {
      if (m.siguiente >= m.cantMazo) break;
      for (int k = 0; k < 6 && m.siguiente < m.cantMazo; ++k) {
        const Carta c = m.mazo[m.siguiente++];
        m.mano[k < 3 ? 0 : 1] |= Bit(c);
        m.ranura[k < 3 ? 0 : 1][k % 3] = c;
      }
    }
    int l = m.turno;
    if (m.mano[l] == 0) l = 1 - l;
    Aplica(m, l, l == clasico ? Clasica(m, l) : Politica(m, l, abierto, l == voraz));
  }
  return PuntosDeMano(m);
}

std::array<int, 2> PuntosDeMano(Mundo& m) {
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
  for (int t = 0; t < 4; ++t) m.mesa |= Bit(m.mazo[t]), m.enMesa[t] = m.mazo[t];
  m.siguiente = 4;
  m.cantMazo = kCartas;
  m.turno = empieza;
  return m;
}

}  // namespace quelva::niveles
