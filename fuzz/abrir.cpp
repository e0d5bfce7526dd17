// Opening saved games over a match in progress, and the play that follows.
#include <unistd.h>

#include <bitset>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "arnes.h"
#include "partida.h"
#include "playing.h"
#include "propiedades.h"
#include "ruta.h"

namespace quelva::fuzz {

namespace {

void Falla(const char* que) {
  std::fprintf(stderr, "arnes: %s\n", que);
  std::abort();
}

// Every card with one owner, counted from the deck at each hand's count.
class InteraccionVigia : public InteraccionMuda {
 public:
  explicit InteraccionVigia(const Playing*& juego) : juego_(juego) {}
  void MuestraResultados(const Matriz& m, const std::string&) override {
    ++manos;
    const Playing& j = *juego_;
    const bool nadie = j.quelva().UltimoqLevanta().empty();
    for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
      const std::string& d = j.naipe().Mazo_Duenio(k);
      if (d != owner::kPlayer1 && d != owner::kPlayer2 && !(d.empty() && nadie))
        Falla("una carta sin duenio al final de la mano");
    }
    if (m[0][0] + m[0][1] != classnaipe::kCantCartas) Falla("CARTAS no suman 40");
    if (m[3][0] + m[3][1] != 1) Falla("no hay un solo VELO");
  }
  int manos = 0;

 private:
  const Playing*& juego_;
};

// Everything of the board and the records: the saved-game lines and what a
// saved game does not hold.
std::vector<std::string> Foto(const Playing& j) {
  std::vector<std::string> f = LineasPartida(j);
  const Tablero& t = j.tablero();
  auto img = [&](const ImagenCarta& c) {
    f.push_back(std::to_string(c.Indice) + "|" + std::to_string(c.Visible) + std::to_string(c.Enabled) +
                "|" + std::to_string(c.Top) + "|" + std::to_string(c.Marca) + "|" + t.DibujoDe(c));
  };
  for (const auto& c : t.FilaCpu()) img(c);
  for (const auto& c : t.FilaHumano()) img(c);
  for (const auto& c : t.FilaMesa()) img(c);
  for (int i = 0; i < Tablero::kMano; ++i)
    f.push_back(std::to_string(t.ReversoVisible(i)) + t.ReversoPicture(i));
  f.push_back(t.SumandoLbl().Caption + "|" + t.SumandoLbl().TextoTotal() + "|" +
              std::to_string(t.SumandoLbl().Visible));
  std::string cartel = std::to_string(static_cast<int>(t.Cartel().id));
  for (const std::string& v : t.Cartel().valores) cartel += "|" + v;
  f.push_back(cartel);
  f.push_back(t.namelbl() + "|" + t.Label2());
  f.push_back(std::to_string(t.LevantarBtnEnabled()) + std::to_string(t.VentanaVisible()) +
              std::to_string(j.naipe().Primermano()));
  for (int k = 1; k <= classnaipe::kCantCartas; ++k)
    f.push_back(std::to_string(static_cast<int>(j.naipe().Mazo_DuenioCodigo(k))));
  return f;
}

// The board and the deck agree, with the human to move (the soak's checks).
void Comprueba(const Playing& j, bool turnoHumano) {
  const Tablero& t = j.tablero();
  if (turnoHumano && j.quelva().Turno() != 1) Falla("el humano mueve sin el turno en 1");
  bool visto[classnaipe::kCantCartas + 1] = {};
  int enMano = 0;
  auto mira = [&](const ImagenCarta& c, const char* duenio) {
    if (!c.Visible) return;
    const int k = c.Indice;
    if (k < 1 || k > classnaipe::kCantCartas) Falla("una ranura sin carta");
    if (visto[k]) Falla("una carta a la vista dos veces");
    visto[k] = true;
    if (j.naipe().Mazo_Duenio(k) != duenio) Falla("una carta a la vista de otro duenio");
  };
  for (int i = 0; i < Tablero::kMano; ++i) {
    const auto u = static_cast<std::size_t>(i);
    mira(t.FilaCpu()[u], owner::kPlayer1);
    mira(t.FilaHumano()[u], owner::kPlayer2);
    enMano += t.FilaHumano()[u].Visible;
    if (t.ReversoVisible(i) != t.FilaCpu()[u].Visible) Falla("una carta de la cpu sin su dorso");
  }
  for (const ImagenCarta& c : t.FilaMesa()) mira(c, owner::kLaMesa);
  int libres = 0;
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    const std::string& d = j.naipe().Mazo_Duenio(k);
    libres += d == owner::kNinguno;
    if (d == owner::kLaMesa && !visto[k]) Falla("una carta de la mesa fuera de la mesa");
  }
  if (libres != classnaipe::kCantCartas - j.naipe().Repartidas()) Falla("el mazo y Repartidas");
  if (enMano == 0) Falla("el humano mueve sin cartas");
}

// A take for the hand card in slot i: the table positions of cards that add
// up to 15 with it, empty when there is none.
std::vector<int> Toma(const Playing& j, int i) {
  const Tablero& t = j.tablero();
  const int falta = 15 - j.naipe().Mazo_Numero(j.IndiceDe(Humano(i)));
  std::vector<int> pos;
  for (int p = 0; p < t.CantMesa(); ++p)
    if (t.Visible(Mesa(p))) pos.push_back(p);
  // alcanza[q]: the sums the first q cards can make.
  std::vector<std::bitset<16>> alcanza(pos.size() + 1);
  alcanza[0][0] = true;
  for (std::size_t q = 0; q < pos.size(); ++q) {
    const int v = j.naipe().Mazo_Numero(j.IndiceDe(Mesa(pos[q])));
    alcanza[q + 1] = alcanza[q] | (alcanza[q] << static_cast<std::size_t>(v));
  }
  std::vector<int> sel;
  if (falta < 1 || !alcanza[pos.size()][static_cast<std::size_t>(falta)]) return sel;
  int s = falta;
  for (std::size_t q = pos.size(); q > 0 && s > 0; --q) {
    if (alcanza[q - 1][static_cast<std::size_t>(s)]) continue;
    sel.push_back(pos[q - 1]);
    s -= j.naipe().Mazo_Numero(j.IndiceDe(Mesa(pos[q - 1])));
  }
  return sel;
}

// One move of the human, picked by eleccion: a take when the pick finds one
// (or a full table demands it), otherwise a drop.
void MueveHumano(Playing& j, unsigned eleccion) {
  const Tablero& t = j.tablero();
  std::vector<int> mano;
  for (int i = 0; i < Tablero::kMano; ++i)
    if (t.Visible(Humano(i))) mano.push_back(i);
  const int i = mano[eleccion % mano.size()];
  bool ocho = true;
  for (int p = 0; p < Tablero::kMesaBase; ++p) ocho = ocho && t.Visible(Mesa(p));
  for (int intento = 0; intento < static_cast<int>(mano.size()); ++intento) {
    const int h = mano[(eleccion + static_cast<unsigned>(intento)) % mano.size()];
    const std::vector<int> sel = Toma(j, h);
    if (sel.empty() || (!ocho && (eleccion & 4))) continue;
    j.Verifica(Humano(h), "p");
    for (int p : sel) j.Verifica(Mesa(p), "m");
    if (j.Suma() != 15) Falla("una toma que no suma 15");
    j.Levanta(owner::kPlayer2);
    return;
  }
  j.Juega(Humano(i));
}

}  // namespace

void ProbarAbrir(const std::uint8_t* datos, std::size_t n) {
  const Playing* visto = nullptr;
  InteraccionVigia io(visto);
  AzarFijo azar(n + 1);
  Playing juego(CarpetaPrograma(), io, azar);
  visto = &juego;
  Propiedades propiedades(juego);
  Partida partida(juego);
  juego.ConectaPropiedades(&propiedades);
  juego.Load();
  // Some moves in, with a card of the human's selected and the sum shown.
  for (std::size_t m = 0; m < 4 + n % 5; ++m) MueveHumano(juego, static_cast<unsigned>(m * 7 + n));
  for (int i = 0; i < Tablero::kMano; ++i)
    if (juego.tablero().Visible(Humano(i))) {
      juego.Verifica(Humano(i), "p");
      break;
    }
  const std::vector<std::string> antes = Foto(juego);

  static unsigned long cuenta = 0;
  const std::string ruta =
      UnirRuta(CarpetaPrograma(), "abrir-" + std::to_string(::getpid()) + "-" + std::to_string(cuenta++));
  Escribe(ruta, datos, n);
  const bool abierta = partida.CargarJuego(ruta);
  if (juego.Terminado()) Falla("abrir una partida termino el programa");
  ::unlink(ruta.c_str());
  if (!abierta) {
    if (Foto(juego) != antes) Falla("una partida rechazada cambio el juego");
    return;
  }
  Comprueba(juego, false);
  for (unsigned m = 0; m < 120; ++m) {
    const auto previo = LineasPartida(juego);
    MueveHumano(juego, m * 2654435761u + static_cast<unsigned>(n));
    if (juego.Terminado()) Falla("el juego termino durante la partida abierta");
    if (LineasPartida(juego) == previo) Falla("una movida que no cambio nada");
    Comprueba(juego, true);
  }
}

}  // namespace quelva::fuzz
