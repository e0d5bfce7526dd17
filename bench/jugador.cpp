#include "jugador.h"

#include <cstdint>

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

// Bit s set when some set of the n numbers, all within 0..tope, adds up
// to s, for s up to tope.
std::uint32_t Alcanzables(const int* num, int n, int tope) {
  const std::uint32_t campo = (2u << tope) - 1;
  std::uint32_t a = 1;
  for (int k = 0; k < n; ++k) a = (a | a << num[k]) & campo;
  return a;
}

// The smallest bit mask over n positive numbers whose set adds up to falta,
// as walking the masks upwards from 1 finds it first; 0 when there is none.
// The smallest has the lowest highest position, and so on down: with the
// totals each prefix can make, that position is found directly.
std::uint64_t MenorMascara(const int* v, int n, int falta) {
  if (falta <= 0) return 0;
  if (falta > 63) {
    // Only a damaged saved game gives such numbers: walk the masks.
    for (std::uint64_t mascara = 1; mascara < (std::uint64_t{1} << n); ++mascara) {
      long suma = 0;
      for (int b = 0; b < n && suma <= falta; ++b)
        if (mascara >> b & 1) suma += v[b];
      if (suma == falta) return mascara;
    }
    return 0;
  }
  const std::uint64_t campo = falta == 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << falta) - 1;
  std::uint64_t prefijo[Tablero::kMesaMax + 1];  // totals of the first t numbers
  prefijo[0] = 1;
  for (int t = 0; t < n; ++t)
    prefijo[t + 1] = v[t] <= 63 ? (prefijo[t] | prefijo[t] << v[t]) & campo : prefijo[t];
  if (!(prefijo[n] >> falta & 1)) return 0;
  std::uint64_t mascara = 0;
  // What is left is made by positions below the one just taken, so each
  // step finds a lower one.
  for (int f = falta; f > 0;) {
    int t = 0;
    while (!(v[t] <= f && prefijo[t] >> (f - v[t]) & 1)) ++t;
    mascara |= std::uint64_t{1} << t;
    f -= v[t];
  }
  return mascara;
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
  bool llanos = true;  // every number within 0..15
  for (int p = 0; p < m.n; ++p)
    if (m.visible[p]) {
      pos[n] = p, num[n++] = m.numero[p];
      llanos = llanos && m.numero[p] >= 0 && m.numero[p] <= kSuma;
    }
  const std::uint32_t alcanzables = llanos ? Alcanzables(num, n, kSuma) : 0;
  jugada.toma = false;
  jugada.mano = 0;
  jugada.mesa.clear();
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.FilaHumano()[static_cast<std::size_t>(i)].Visible) continue;
    jugada.mano = i;
    const int h = NumeroDe(juego, Humano(i));
    // A take always adds up to what the hand card is missing: when no set
    // of table cards makes it, the search cannot find one.
    if (llanos && h >= 0 && h <= kSuma && !(alcanzables >> (kSuma - h) & 1)) continue;
    for (int j = 0; j < n; ++j) {
      int total = h;
      for (int k = j; k < n; ++k) {
        // Whether a card fits follows the deal, which no branch predicts.
        const int con = total + num[k];
        const bool cabe = con <= kSuma;
        total = cabe ? con : total;
        if (!(cabe & (con == kSuma))) continue;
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
    int ocupadas[Tablero::kMesaMax];
    int valores[Tablero::kMesaMax];
    int n = 0;
    for (int p = 0; p < m.n; ++p)
      if (m.numero[p] > 0) ocupadas[n] = p, valores[n++] = m.numero[p];
    if (n > 20) n = 20;
    const std::uint64_t mascara =
        MenorMascara(valores, n, kSuma - NumeroDe(juego, Humano(i)));
    if (mascara == 0) continue;
    jugada.toma = true;
    jugada.mano = i;
    for (int b = 0; b < n; ++b)
      if (mascara >> b & 1) jugada.mesa.push_back(ocupadas[b]);
    return;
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
