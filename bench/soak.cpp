// Plays hands by the hundred thousand and checks the rules after every move
// and every hand: the classic computer against itself (the human's side
// driven by the same greedy search), and against a player choosing
// uniformly among the legal moves.
//
//   quelva_soak [hands]      (default 1000000, half of them each way)
//
// Prints "soak_hands: N, violations: V" and the first violations found.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "banco.h"
#include "jugador.h"
#include "playing.h"

using namespace quelva;
using namespace quelva::banco;

namespace {

// A hand that does not end within this many seconds is a hang.
constexpr unsigned kSegundosPorMano = 20;

void Colgado(int) {
  const char m[] = "soak: a hand did not end in time (hang)\nviolations: hang\n";
  [[maybe_unused]] auto r = ::write(2, m, sizeof m - 1);
  std::_Exit(3);
}

class Inspector : public Vigia {
 public:
  explicit Inspector(const Playing& j) : j_(j) {}

  void Caja(const std::string& texto) override {
    if (texto == "¡¡¡QUELVA!!!") {
      for (const ImagenCarta& c : j_.tablero().FilaMesa())
        if (c.Visible) Viola("a sweep with cards left on the table");
      // The taker's turn flag: 1 while the human moves, 0 for the computer.
      ++quelvas_[j_.quelva().Turno() == 1 ? 1 : 0];
    } else if (texto.rfind("GANADOR", 0) == 0 || texto == "JUEGO EMPATADO") {
      const int cpu = j_.naipe().Puntajecpu(), hum = j_.naipe().Puntajehumano();
      if (cpu != esperado_[0] || hum != esperado_[1]) Viola("match totals differ from the points");
      if (cpu < 15 && hum < 15) Viola("a match ended below 15");
      const std::string debido = cpu > hum   ? "GANADOR CPU"
                                 : cpu < hum ? "GANADOR " + j_.naipe().Nombrejugador()
                                             : "JUEGO EMPATADO";
      if (texto != debido) Viola("wrong winner announced");
      ++partidas;
    } else if (texto == "¿Jugar de nuevo?") {
      esperado_[0] = esperado_[1] = 0;  // the answer Yes starts a new match
    } else {
      Viola(("unexpected box: " + texto).c_str());
    }
  }

  void Pausa() override { ++pausas_; }

  void Resultados(const Matriz& m) override {
    // The count: every card with one owner, counted from the deck here.
    const std::string& ultimo = j_.quelva().UltimoqLevanta();
    int cartas[2] = {}, oros[2] = {}, sietes[2] = {}, velo[2] = {};
    for (int k = 1; k <= 40; ++k) {
      const std::string& d = j_.naipe().Mazo_Duenio(k);
      if (d != owner::kPlayer1 && d != owner::kPlayer2 && !(d.empty() && ultimo.empty()))
        Viola("a card with no owner at the end of a hand");
      const int c = d == owner::kPlayer1 ? 0 : 1;
      ++cartas[c];
      const bool oro = k >= 21 && k <= 30;
      oros[c] += oro;
      if ((k - 1) % 10 + 1 == 7) ++sietes[c], velo[c] += oro;
    }
    for (int c = 0; c < 2; ++c)
      if (m[0][c] != cartas[c] || m[1][c] != oros[c] || m[2][c] != sietes[c] ||
          m[3][c] != velo[c] || m[4][c] != quelvas_[c])
        Viola("the results table differs from the deck");
    if (m[0][0] + m[0][1] != 40) Viola("CARTAS do not add up to 40");
    if (m[3][0] + m[3][1] != 1) Viola("not exactly one VELO");
    const Tablero& t = j_.tablero();
    for (int i = 0; i < 3; ++i)
      if (t.Visible(Cpu(i)) || t.Visible(Humano(i))) Viola("a card left in a hand");
    for (const ImagenCarta& c : t.FilaMesa())
      if (c.Visible) Viola("a card left on the table");
    if (movidas != 18 || pausas_ != 19) Viola("a hand of other than 18 moves each");
    // The scores before this hand's points, then the points as the table says.
    if (j_.naipe().Puntajecpu() != esperado_[0] || j_.naipe().Puntajehumano() != esperado_[1])
      Viola("match totals differ from the points");
    for (int fila = 0; fila < 4; ++fila) {
      if (m[fila][0] > m[fila][1]) ++esperado_[0];
      if (m[fila][0] < m[fila][1]) ++esperado_[1];
    }
    esperado_[0] += m[4][0];
    esperado_[1] += m[4][1];
    quelvas_[0] = quelvas_[1] = 0;
    movidas = pausas_ = 0;
    ++manos;
    ::alarm(kSegundosPorMano);
  }

  // Between two moves, with the human to move: the board and the deck agree.
  void Tablero_() {
    const Tablero& t = j_.tablero();
    if (j_.quelva().Turno() != 1) Viola("the human's move with the turn flag not 1");
    bool visto[41] = {};
    int enMano = 0;
    auto mira = [&](const ImagenCarta& c, const char* duenio) {
      if (!c.Visible) return;
      const int k = c.Indice;
      if (k < 1 || k > 40) return Viola("a slot shows no card");
      if (visto[k]) Viola("a card shown twice");
      visto[k] = true;
      if (j_.naipe().Mazo_Duenio(k) != duenio) Viola("a shown card of another owner");
    };
    for (int i = 0; i < 3; ++i) {
      mira(t.FilaCpu()[static_cast<std::size_t>(i)], owner::kPlayer1);
      mira(t.FilaHumano()[static_cast<std::size_t>(i)], owner::kPlayer2);
      enMano += t.FilaHumano()[static_cast<std::size_t>(i)].Visible;
    }
    for (const ImagenCarta& c : t.FilaMesa()) mira(c, owner::kLaMesa);
    int libres = 0, mesa = 0;
    for (int k = 1; k <= 40; ++k) {
      const std::string& d = j_.naipe().Mazo_Duenio(k);
      libres += d == owner::kNinguno;
      if (d == owner::kLaMesa && !visto[k]) Viola("a table card not on the table");
      mesa += d == owner::kLaMesa;
    }
    if (libres != 40 - j_.naipe().Repartidas()) Viola("the deck and the deal count disagree");
    if (enMano == 0) Viola("the human to move without a card");
    if (movidas > 18) Viola("a hand that does not end");
  }

  void Viola(const char* que) {
    if (violaciones++ < 10) std::fprintf(stderr, "soak: violation after %llu hands: %s\n",
                                         static_cast<unsigned long long>(manos), que);
  }

  unsigned long long manos = 0, partidas = 0, violaciones = 0;
  int movidas = 0;

 private:
  const Playing& j_;
  int quelvas_[2] = {};
  int pausas_ = 0;
  int esperado_[2] = {};
};

// The human's card that played, so a refused move can be told.
struct Antes {
  std::string tag;
  Entero repartidas;
  unsigned long long manos;
};

void Juega(std::uint64_t semilla, unsigned long long manos, bool alAzar, Inspector*& activo,
           unsigned long long& total, unsigned long long& violaciones) {
  CarpetaBanco carpeta;
  InteraccionBanco io;
  AzarBanco azar(semilla);
  Playing juego(carpeta.ruta(), io, azar);
  Inspector ins(juego);
  activo = &ins;
  io.vigia = &ins;
  JugadorAlAzar azaroso(semilla * 31 + 7);
  Jugada voraz;
  ::alarm(kSegundosPorMano);
  juego.Load();
  while (ins.manos < manos) {
    ins.Tablero_();
    const Jugada& j = alAzar ? azaroso.Elige(juego) : (EligeVoraz(juego, voraz), voraz);
    const Ranura mano = Humano(j.mano);
    if (!juego.tablero().Visible(mano)) {
      ins.Viola("no legal move for the human");
      break;
    }
    std::vector<int> tomadas;
    for (int p : j.mesa) tomadas.push_back(juego.IndiceDe(Mesa(p)));
    tomadas.push_back(juego.IndiceDe(mano));
    const Antes a{juego.tablero().Tag(mano), juego.naipe().Repartidas(), ins.manos};
    ++ins.movidas;
    Realiza(juego, j);
    if (ins.manos != a.manos || juego.naipe().Repartidas() != a.repartidas) continue;
    if (juego.tablero().Visible(mano) && juego.tablero().Tag(mano) == a.tag)
      ins.Viola(j.toma ? "a legal take refused" : "a legal drop refused");
    for (int k : tomadas) {
      const std::string& d = juego.naipe().Mazo_Duenio(k);
      if (j.toma ? d != owner::kPlayer2 : (d != owner::kLaMesa && d != owner::kPlayer1))
        ins.Viola("a card went where the move did not send it");
      if (!j.toma) break;  // a drop moves only the last one, the hand card
    }
  }
  total += ins.manos;
  violaciones += ins.violaciones;
  std::printf("soak_%s: %llu hands, %llu matches, violations: %llu\n",
              alAzar ? "vs_random" : "cpu_vs_cpu", ins.manos, ins.partidas, ins.violaciones);
  activo = nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned long long manos = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1000000;
  std::signal(SIGALRM, Colgado);
  Inspector* activo = nullptr;
  unsigned long long total = 0, violaciones = 0;
  Juega(1, manos / 2, false, activo, total, violaciones);
  Juega(2, manos - manos / 2, true, activo, total, violaciones);
  ::alarm(0);
  std::printf("soak_hands: %llu, violations: %llu\n", total, violaciones);
  return violaciones == 0 ? 0 : 1;
}
