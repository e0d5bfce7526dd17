// The computer's move: the first take found by a fixed greedy search,
// otherwise a drop of the card in its highest occupied slot.
#include <bit>
#include <cstdint>

#include "estado_juego.h"
#include "jugada.h"
#include "tomas.h"
#include "playing.h"

namespace quelva {

namespace {

bool OchoOcupadas(const Tablero& t) {
  constexpr std::uint64_t kOcho = (std::uint64_t{1} << Tablero::kMesaBase) - 1;
  return (t.OcupadasMesa() & kOcho) == kOcho;
}

// The number Verifica adds for the card in this slot, from the deck's
// numbers.
int NumeroDe(const classnaipe::PorCarta<Entero>& numeros, const ImagenCarta& c) {
  const int idx = c.Indice;
  return idx >= 1 && idx <= classnaipe::kCantCartas ? numeros[static_cast<std::size_t>(idx - 1)] : 0;
}

// What the greedy search leaves behind. Every attempt starts from a tidied
// board, so only the last tidy-up and whatever followed it survive, plus the
// two things a tidy-up never undoes: the sum indicator made visible and the
// take button enabled.
struct Busqueda {
  bool encontrada = false;
  int ultima = 0;           // last occupied hand slot
  int mano = -1;            // hand slot of the last attempt, -1 before any
  int mesa = 0;             // its starting table slot
  bool tidyFinal = false;   // an empty hand slot's tidy-up came after it
  bool habilita = false;    // some selection step left the total at most 15
};

// One attempt with hand slot i from table slot j, exactly as the search makes
// it: a tidied board, the hand card, then table cards in slot order while the
// total stays at most 15. Returns whether it reached 15.
Paso<bool> Intento(Playing& p, int i, int j, int cantMesa) {
  const Tablero& t = p.tablero();
  p.EmprolijaDesktop();
  co_await p.Verifica(Cpu(i), "c");
  if (!t.Visible(Mesa(j))) co_return false;
  co_await p.Verifica(Mesa(j), "m");
  if (p.Suma() == 15) co_return true;
  // Cards kept earlier in the attempt are never given up for later ones.
  for (int k = j + 1; k < cantMesa; ++k) {
    if (!t.Visible(Mesa(k))) continue;
    co_await p.Verifica(Mesa(k), "m");
    if (p.Suma() == 15) co_return true;
  }
  co_return false;
}

// The search made step by step on the board. Needed while the turn flag is 1,
// because then each refused table card shows a message of its own.
Paso<Busqueda> BuscaEnTablero(Playing& p) {
  Busqueda b;
  const int cantMesa = p.tablero().CantMesa();
  for (int i = 0; i < Tablero::kMano && !b.encontrada; ++i) {
    p.EmprolijaDesktop();
    if (!p.tablero().Visible(Cpu(i))) continue;
    b.ultima = i;
    for (int j = 0; j < cantMesa && !b.encontrada; ++j) {
      b.encontrada = co_await Intento(p, i, j, cantMesa);
      b.mano = i;
    }
  }
  co_return b;
}

// The same search on the numbers alone; the board is then given the state
// the step-by-step search leaves: a tidy board with what its last attempt
// selected. Some two dozen attempts per move otherwise dominate a game's cost.
Busqueda BuscaEnCifras(Playing& p) {
  const Tablero& t = p.tablero();
  const auto& mesa = t.FilaMesa();
  const auto& cpu = t.FilaCpu();
  const int cantMesa = t.CantMesa();
  // The occupied table positions in slot order, and their numbers.
  const auto& numeros = p.naipe().Guarda().numero;
  int pos[Tablero::kMesaMax];
  int num[Tablero::kMesaMax];
  int n = 0;
  for (std::uint64_t f = t.OcupadasMesa(); f != 0; f &= f - 1, ++n) {
    pos[n] = std::countr_zero(f);
    num[n] = NumeroDe(numeros, mesa[static_cast<std::size_t>(pos[n])]);
  }
  // The totals the table's cards make tell at once of a hand card for which
  // no attempt can reach 15.
  reglas::Alcance alcance;
  for (int k = 0; k < n; ++k) alcance.Suma(num[k]);
  Busqueda b;
  for (int i = 0; i < Tablero::kMano && !b.encontrada; ++i) {
    b.tidyFinal = true;
    const ImagenCarta& h = cpu[static_cast<std::size_t>(i)];
    if (!h.Visible) continue;
    b.ultima = i;
    if (cantMesa == 0) continue;
    b.tidyFinal = false;
    b.mano = i;
    // Verifica's arithmetic: every attempt offers the hand card first, then
    // table cards, each kept when the total with it stays at most 15, and 15
    // is tested after every table card offered. An empty starting slot makes
    // an attempt with the hand card alone.
    // Whether a card is kept follows the cards dealt, which no branch
    // predicts: it is worked out without one.
    const int c = NumeroDe(numeros, h);
    const int base = c <= 15 ? c : 0;
    bool habilita = b.habilita || c <= 15;
    // An attempt reaching 15 has kept table cards that make 15 with the
    // card. With plain numbers, when no set of them does, every attempt
    // fails, and the card alone already left the total at most 15.
    if (alcance.Toma(c) == false) {
      b.habilita = true;
      b.mesa = cantMesa - 1;
      continue;
    }
    for (int s = 0; s < n && !b.encontrada; ++s) {
      int total = base;
      for (int k = s; k < n; ++k) {
        const int con = total + num[k];
        const bool cabe = con <= 15;
        total = cabe ? con : total;
        habilita |= cabe;
        if (total == 15) {
          b.encontrada = true;
          b.mesa = pos[s];
          break;
        }
      }
    }
    b.habilita = habilita;
    if (!b.encontrada) b.mesa = cantMesa - 1;
  }
  p.EmprolijaDesktop();
  Tablero& tab = p.tablero();
  if (b.mano >= 0) tab.MostrarSumando(true);
  if (b.habilita) tab.HabilitarLevantar(true);
  if (b.mano < 0 || b.tidyFinal) return b;
  // What the last attempt leaves, as Verifica leaves it: the hand card and
  // the table cards kept are marked, every table card offered stands raised
  // (a refused one is only lowered by AlineaMesa), and the indicator holds
  // the total.
  const int c = NumeroDe(numeros, cpu[static_cast<std::size_t>(b.mano)]);
  int total = 0;
  if (c <= 15) {
    tab.PonerMarca(Cpu(b.mano), 1);
    total = c;
  }
  if (mesa[static_cast<std::size_t>(b.mesa)].Visible) {
    int s = 0;
    while (pos[s] != b.mesa) ++s;
    for (int k = s; k < n; ++k) {
      tab.PonerTop(Mesa(pos[k]), top::kMesaAlzada);
      if (total + num[k] <= 15) {
        tab.PonerMarca(Mesa(pos[k]), 1);
        total += num[k];
      }
      if (total == 15) break;
    }
  }
  tab.PonerSumando(total);
  return b;
}

}  // namespace

Paso<> Playing::TurnoPc() {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) co_return;
  if (nivel_) {
    co_await TurnoNivel();
    co_return;
  }
  // Kept for the player who asks why; the move itself notes what it did.
  // The classic reason names no other move, so the match before it is not
  // kept: reading it at every move of the computer is a tenth of a hand.
  ultimaJugadaPc_ = JugadaPc{niveles::Nombre::Clasico, {}, {}, {}};
  Busqueda b;
  if (quelva_->Turno() == 1) b = co_await BuscaEnTablero(*this);
  else b = BuscaEnCifras(*this);
  bool encontrada = b.encontrada;
  int mano = b.mano;
  if (!encontrada && OchoOcupadas(tablero_)) {
    encontrada = co_await BuscaTomaCompleta();
    mano = 0;
    if (encontrada)
      for (int i = 0; i < Tablero::kMano; ++i)
        if (tablero_.Marca(Cpu(i)) == 1) mano = i;
  }

  AlineaMesa();

  ultimaJugadaPc_->razon.tipo =
      encontrada ? niveles::Razon::Tipo::PrimeraToma : niveles::Razon::Tipo::UltimaCarta;
  if (encontrada) {
    tablero_.PonerCartel(IdMensaje::MeLlevo);
    tablero_.MostrarReverso(mano, false);
    co_await Muestra(Pausa(mano));
    co_await Levanta(TextoDeDuenio(Duenio::Player1));
    co_return;
  }
  tablero_.PonerCartel(IdMensaje::HeJugado);
  co_await Muestra(Pausa(std::nullopt));
  co_await Juega(Cpu(b.ultima));
}

Paso<> Playing::TurnoNivel() {
  const reglas::Estado e = EstadoDe(*this);
  // The search gets its own copy of the view: where the player's side runs
  // it on another thread, nothing of the board is shared with it.
  niveles::Nivel* nivel = nivel_.get();
  Evento busqueda;
  busqueda.tipo = Evento::Tipo::Busqueda;
  busqueda.busqueda = [nivel, v = reglas::VistaDe(e, reglas::Lado::Cpu, mano_.historia)](std::stop_token parar) {
    return nivel->Decide(v, parar);
  };
  niveles::Decision d = *(co_await Muestra(std::move(busqueda))).decision;
  if (!reglas::EsLegal(e, reglas::Lado::Cpu, d.jugada)) {
    // A level gives a legal move; should one ever fail to, the game still
    // goes on with the first move the rules allow.
    const auto legales = reglas::JugadasLegales(e, reglas::Lado::Cpu);
    if (legales.empty()) co_return;
    d.jugada = legales.front();
  }
  ultimaDecision_ = d;
  ultimaJugadaPc_ = JugadaPc{nivel_->nombre(), d.razon, e, {}};
  const reglas::Jugada& j = d.jugada;
  // The same steps the classic search ends with: the cards selected and
  // raised, the card turned up, the pause, then the take or the drop.
  EmprolijaDesktop();
  if (j.tipo == reglas::Jugada::Tipo::Toma) {
    co_await Verifica(Cpu(j.mano), "c");
    for (int p = 0; p < tablero_.CantMesa(); ++p)
      if ((j.mesa >> p) & 1) co_await Verifica(Mesa(p), "m");
    AlineaMesa();
    tablero_.PonerCartel(IdMensaje::MeLlevo);
    tablero_.MostrarReverso(j.mano, false);
    co_await Muestra(Pausa(j.mano));
    co_await Levanta(TextoDeDuenio(Duenio::Player1));
    co_return;
  }
  AlineaMesa();
  tablero_.PonerCartel(IdMensaje::HeJugado);
  co_await Muestra(Pausa(std::nullopt));
  co_await Juega(Cpu(j.mano));
}

Paso<bool> Playing::BuscaTomaCompleta() {
  // On a crowded table the greedy search can miss a take that exists; before
  // adding a ninth card the computer tries the takes in the rules' order:
  // its cards in slot order, for each the smallest set of table cards first.
  // It looks at no more than the first cards on the table, so a take that
  // needs a later one goes unseen.
  const reglas::Cifras c = reglas::PrimerasEnMesa(CifrasDe(*this, Fila::Cpu), kMesaVistaPc);
  int mano = 0;
  std::uint64_t mesa = 0;
  if (!reglas::PrimeraToma(c, mano, mesa)) co_return false;
  EmprolijaDesktop();
  co_await Verifica(Cpu(mano), "c");
  for (int p = 0; p < tablero_.CantMesa(); ++p)
    if ((mesa >> p) & 1) co_await Verifica(Mesa(p), "m");
  co_return Suma() == 15;
}

void Playing::AlineaMesa() {
  // Only positions the board knows to be raised or marked can need it.
  const auto& mesa = tablero_.FilaMesa();
  for (std::uint64_t f = tablero_.FueraMesa(); f != 0; f &= f - 1) {
    const int j = std::countr_zero(f);
    const ImagenCarta& m = mesa[static_cast<std::size_t>(j)];
    if (m.Marca == 0 && m.Top != top::kMesaReposo) tablero_.PonerTop(Mesa(j), top::kMesaReposo);
  }
}

}  // namespace quelva
