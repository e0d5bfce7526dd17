#include "jugador.h"

namespace quelva::banco {

namespace {

constexpr int kSuma = 15;

int NumeroDeCarta(const Playing& juego, const ImagenCarta& c) {
  const int idx = c.Indice;
  return idx >= 1 && idx <= classnaipe::kCantCartas ? juego.naipe().Mazo_Numero(idx) : 0;
}

struct Mesa_ {
  int n = 0;                         // positions in use
  bool visible[Tablero::kMesaMax];   // the first n are filled in
  int numero[Tablero::kMesaMax];
};

void LeeMesa(const Playing& juego, Mesa_& m) {
  const auto& mesa = juego.tablero().FilaMesa();
  m.n = static_cast<int>(mesa.size());
  for (int p = 0; p < m.n; ++p) {
    m.visible[p] = mesa[static_cast<std::size_t>(p)].Visible;
    m.numero[p] = m.visible[p] ? NumeroDeCarta(juego, mesa[static_cast<std::size_t>(p)]) : 0;
  }
}

bool BaseLlena(const Mesa_& m) {
  for (int p = 0; p < Tablero::kMesaBase; ++p)
    if (!m.visible[p]) return false;
  return true;
}

// Every set of table cards adding up to falta, each reported once.
template <class F>
void Subconjuntos(const Mesa_& m, int desde, int falta, std::vector<int>& sel, F&& f) {
  for (int p = desde; p < m.n; ++p) {
    if (!m.visible[p] || m.numero[p] <= 0 || m.numero[p] > falta) continue;
    sel.push_back(p);
    if (m.numero[p] == falta) f(sel);
    else Subconjuntos(m, p + 1, falta - m.numero[p], sel, f);
    sel.pop_back();
  }
}

}  // namespace

int NumeroDe(const Playing& juego, Ranura r) { return NumeroDeCarta(juego, juego.tablero().Img(r)); }

void EligeVoraz(const Playing& juego, Jugada& jugada) {
  const Tablero& t = juego.tablero();
  Mesa_ m;
  LeeMesa(juego, m);
  // The occupied positions in slot order, and their numbers.
  int pos[Tablero::kMesaMax];
  int num[Tablero::kMesaMax];
  int n = 0;
  for (int p = 0; p < m.n; ++p)
    if (m.visible[p]) pos[n] = p, num[n++] = m.numero[p];
  jugada.toma = false;
  jugada.mano = 0;
  jugada.mesa.clear();
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.FilaHumano()[static_cast<std::size_t>(i)].Visible) continue;
    jugada.mano = i;
    const int h = NumeroDe(juego, Humano(i));
    for (int j = 0; j < n; ++j) {
      int total = h;
      for (int k = j; k < n; ++k) {
        if (total + num[k] > kSuma) continue;
        total += num[k];
        if (total != kSuma) continue;
        // Found: the cards kept on the way are those that fitted.
        jugada.toma = true;
        total = h;
        for (int q = j; q <= k; ++q)
          if (total + num[q] <= kSuma) total += num[q], jugada.mesa.push_back(pos[q]);
        return;
      }
    }
  }
  const int ultima = jugada.mano;
  jugada.mesa.clear();
  if (!BaseLlena(m)) return;
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.Visible(Humano(i))) continue;
    // The smallest bit mask over the occupied positions: the set whose
    // highest position is lowest, and so on down.
    int ocupadas[Tablero::kMesaMax];
    int n = 0;
    for (int p = 0; p < m.n; ++p)
      if (m.numero[p] > 0) ocupadas[n++] = p;
    if (n > 20) n = 20;
    const int falta = kSuma - NumeroDe(juego, Humano(i));
    for (unsigned long mascara = 1; mascara < (1UL << n); ++mascara) {
      int suma = 0;
      for (int b = 0; b < n && suma <= falta; ++b)
        if (mascara & (1UL << b)) suma += m.numero[ocupadas[b]];
      if (suma != falta) continue;
      jugada.toma = true;
      jugada.mano = i;
      for (int b = 0; b < n; ++b)
        if (mascara & (1UL << b)) jugada.mesa.push_back(ocupadas[b]);
      return;
    }
  }
  jugada.mano = ultima;
}

void JugadasLegales(const Playing& juego, std::vector<Jugada>& jugadas) {
  const Tablero& t = juego.tablero();
  Mesa_ m;
  LeeMesa(juego, m);
  jugadas.clear();
  std::vector<int> sel;
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.Visible(Humano(i))) continue;
    const int falta = kSuma - NumeroDe(juego, Humano(i));
    Subconjuntos(m, 0, falta, sel, [&](const std::vector<int>& s) {
      jugadas.push_back({true, i, s});
    });
  }
  // A full table takes a further card only from a player who cannot take.
  bool suelta = !BaseLlena(m);
  if (!suelta && jugadas.empty()) {
    for (int p = Tablero::kMesaBase; p < m.n; ++p) suelta = suelta || !m.visible[p];
    suelta = suelta || m.n < Tablero::kMesaMax;
  }
  if (!suelta) return;
  for (int i = 0; i < Tablero::kMano; ++i)
    if (t.Visible(Humano(i))) jugadas.push_back({false, i, {}});
}

void Realiza(Playing& juego, const Jugada& jugada) {
  if (!jugada.toma) {
    juego.Juega(Humano(jugada.mano));
    return;
  }
  juego.Verifica(Humano(jugada.mano), "p");
  for (int p : jugada.mesa) juego.Verifica(Mesa(p), "m");
  juego.Levanta(TextoDeDuenio(Duenio::Player2));
}

const Jugada& JugadorAlAzar::Elige(const Playing& juego) {
  JugadasLegales(juego, jugadas_);
  static const Jugada kNinguna{};
  if (jugadas_.empty()) return kNinguna;
  return jugadas_[azar_.Hasta(static_cast<std::uint32_t>(jugadas_.size()))];
}

}  // namespace quelva::banco
