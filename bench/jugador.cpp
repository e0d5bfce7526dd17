#include "jugador.h"

#include <cstdint>
#include <optional>

#include "estado_juego.h"
#include "tomas.h"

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

}  // namespace

int NumeroDe(const Playing& juego, Ranura r) { return NumeroDeCarta(juego, juego.tablero().Img(r)); }

void EligeVoraz(const Playing& juego, Jugada& jugada) {
  // One reading of the board gives both what the greedy search works on and
  // the rules' numbers, as CifrasDe gives them: a card counts for the rules
  // only with a deck index, and a table card without one adds 0 here.
  const Tablero& t = juego.tablero();
  const auto& numeros = juego.naipe().Guarda().numero;
  int h[Tablero::kMano];
  std::uint8_t enMano = 0;
  for (int i = 0; i < Tablero::kMano; ++i) {
    const ImagenCarta& c = t.FilaHumano()[static_cast<std::size_t>(i)];
    const int idx = c.Indice;
    const bool conIndice = idx >= 1 && idx <= classnaipe::kCantCartas;
    h[i] = conIndice ? numeros[static_cast<std::size_t>(idx - 1)] : 0;
    if (c.Visible && conIndice) enMano = static_cast<std::uint8_t>(enMano | 1u << i);
  }
  // The occupied positions in slot order, and their numbers.
  const auto& fila = t.FilaMesa();
  const int cantMesa = static_cast<int>(fila.size());
  int pos[Tablero::kMesaMax];
  int num[Tablero::kMesaMax];
  int n = 0;
  std::uint64_t enMesa = 0;
  bool baseLlena = cantMesa >= Tablero::kMesaBase;
  reglas::Alcance alcance;
  for (int p = 0; p < cantMesa; ++p) {
    const ImagenCarta& c = fila[static_cast<std::size_t>(p)];
    if (!c.Visible) {
      baseLlena = baseLlena && p >= Tablero::kMesaBase;
      continue;
    }
    const int idx = c.Indice;
    const bool conIndice = idx >= 1 && idx <= classnaipe::kCantCartas;
    pos[n] = p;
    num[n] = conIndice ? numeros[static_cast<std::size_t>(idx - 1)] : 0;
    alcance.Suma(num[n++]);
    if (conIndice && p < reglas::kMesaMax) enMesa |= std::uint64_t{1} << p;
  }
  auto cifras = [&] {
    reglas::Cifras c;
    c.enMano = enMano;
    for (int i = 0; i < Tablero::kMano; ++i)
      if ((enMano >> i) & 1) c.mano[static_cast<std::size_t>(i)] = h[i];
    c.enMesa = enMesa;
    for (int k = 0; k < n; ++k)
      if ((enMesa >> pos[k]) & 1) c.mesa[static_cast<std::size_t>(pos[k])] = num[k];
    return c;
  };
  // Which cards have a take: on a table of plain numbers the totals its
  // cards make tell it of a plain card, and the rules answer for the rest.
  std::uint8_t conToma = 0;
  bool preguntar = false;
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!((enMano >> i) & 1)) continue;
    const std::optional<bool> toma = alcance.Toma(h[i]);
    if (!toma) preguntar = true;
    else if (*toma) conToma = static_cast<std::uint8_t>(conToma | 1u << i);
  }
  if (preguntar) conToma = reglas::ManosConToma(cifras());
  jugada.toma = false;
  jugada.mano = 0;
  jugada.mesa.clear();
  for (int i = 0; i < Tablero::kMano; ++i) {
    if (!t.FilaHumano()[static_cast<std::size_t>(i)].Visible) continue;
    jugada.mano = i;
    // When the card has no take at all, the greedy search cannot find one.
    if (!((conToma >> i) & 1)) continue;
    for (int j = 0; j < n; ++j) {
      int total = h[i];
      for (int k = j; k < n; ++k) {
        // Whether a card fits follows the deal, which no branch predicts.
        const int con = total + num[k];
        const bool cabe = con <= kSuma;
        total = cabe ? con : total;
        if (!(cabe & (con == kSuma))) continue;
        // Found: the cards kept on the way are those that fitted.
        jugada.toma = true;
        total = h[i];
        for (int q = j; q <= k; ++q)
          if (total + num[q] <= kSuma) total += num[q], jugada.mesa.push_back(pos[q]);
        return;
      }
    }
  }
  const int ultima = jugada.mano;
  jugada.mesa.clear();
  if (!baseLlena) return;
  // Then every take in the rules' order, looking at no more of the table
  // than the computer does.
  const reglas::Cifras vistas = reglas::PrimerasEnMesa(cifras(), Playing::kMesaVistaPc);
  std::uint64_t mesa = 0;
  if (!reglas::PrimeraToma(vistas, jugada.mano, mesa)) {
    jugada.mano = ultima;
    return;
  }
  jugada.toma = true;
  for (int p = 0; p < reglas::kMesaMax; ++p)
    if ((mesa >> p) & 1) jugada.mesa.push_back(p);
}

void JugadasLegales(const Playing& juego, std::vector<Jugada>& jugadas) {
  const Tablero& t = juego.tablero();
  Mesa_ m;
  LeeMesa(juego, m);
  jugadas.clear();
  reglas::RecorreTomas(CifrasDe(juego, Fila::Humano), [&jugadas](int i, std::uint64_t mesa) {
    Jugada& j = jugadas.emplace_back(Jugada{true, i, {}});
    for (int p = 0; p < reglas::kMesaMax; ++p)
      if ((mesa >> p) & 1) j.mesa.push_back(p);
    return false;
  });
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
