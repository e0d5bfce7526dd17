// How strong the computer's levels are: whole matches to 15 played headless
// through the game itself, the computer's side chosen by its level, the
// human's side by a level or a reference player through the same
// operations the mouse uses.
//
//   quelva_fuerza CPU HUMANO PARTIDAS [SEMILLA [TIEMPOS [MUESTRAS]]]
//
// CPU: clasico, intermedio or experto; HUMANO: the same or mejortoma (the
// best take, else its least valuable card). MUESTRAS: the expert's samples
// per move. Prints one line:
//   CPU HUMANO matches W D L hands H points_cpu P points_human Q
// and, with TIEMPOS, appends the processor time in milliseconds of each
// expert decision to that file, one per line: the time it takes on one core,
// whatever else the machine is doing.
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "banco.h"
#include "clasico.h"
#include "estado_juego.h"
#include "experto.h"
#include "intermedio.h"
#include "jugador.h"
#include "nivel.h"
#include "playing.h"
#include "referencia.h"

using namespace quelva;
using namespace quelva::banco;

namespace {

double MsCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// A level whose decisions are timed.
class Cronometrado : public niveles::Nivel {
 public:
  Cronometrado(std::unique_ptr<niveles::Nivel> n, std::vector<double>* tiempos)
      : n_(std::move(n)), tiempos_(tiempos) {}
  niveles::Nombre nombre() const override { return n_->nombre(); }
  niveles::Decision Decide(const reglas::Vista& v, std::stop_token parar) override {
    const double t0 = MsCpu();
    niveles::Decision d = n_->Decide(v, parar);
    if (tiempos_) tiempos_->push_back(MsCpu() - t0);
    return d;
  }

 private:
  std::unique_ptr<niveles::Nivel> n_;
  std::vector<double>* tiempos_;
};

niveles::ParametrosExperto parametros;

std::unique_ptr<niveles::Nivel> Crea(niveles::Nombre n, std::uint64_t semilla) {
  if (n == niveles::Nombre::Experto) return std::make_unique<niveles::Experto>(semilla, parametros);
  return niveles::CreaNivel(n, semilla);
}

bool NombreDe(const std::string& s, niveles::Nombre& n) {
  if (s == "clasico") n = niveles::Nombre::Clasico;
  else if (s == "intermedio") n = niveles::Nombre::Intermedio;
  else if (s == "experto") n = niveles::Nombre::Experto;
  else return false;
  return true;
}

// The end of each match and the points of each hand, as the game shows them.
class Marcador : public Vigia {
 public:
  void Caja(const std::string& texto) override {
    if (texto == "GANADOR CPU") ++gana[0];
    else if (texto.rfind("GANADOR ", 0) == 0) ++gana[1];
    else if (texto == "JUEGO EMPATADO") ++empates;
  }
  void Resultados(const Matriz& m) override {
    ++manos;
    for (int f = 0; f < 4; ++f) {
      if (m[f][0] > m[f][1]) ++puntos[0];
      else if (m[f][0] < m[f][1]) ++puntos[1];
    }
    puntos[0] += m[4][0];
    puntos[1] += m[4][1];
  }
  int Partidas() const { return gana[0] + gana[1] + empates; }

  int gana[2] = {0, 0};
  int empates = 0;
  long manos = 0;
  long puntos[2] = {0, 0};
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "uso: %s CPU HUMANO PARTIDAS [SEMILLA [TIEMPOS [MUESTRAS]]]\n", argv[0]);
    return 2;
  }
  const std::string cpu = argv[1];
  const std::string humano = argv[2];
  const int partidas = std::atoi(argv[3]);
  const std::uint64_t semilla = argc > 4 ? std::strtoull(argv[4], nullptr, 10) : 1;
  const char* rutaTiempos = argc > 5 && argv[5][0] != '\0' ? argv[5] : nullptr;
  if (argc > 6) parametros.muestras = std::atoi(argv[6]);
  if (argc > 7) parametros.abierto = std::atoi(argv[7]) != 0;

  std::vector<double> tiempos;
  niveles::Nombre nc;
  if (!NombreDe(cpu, nc)) {
    std::fprintf(stderr, "nivel desconocido: %s\n", cpu.c_str());
    return 2;
  }
  // The human's side decides from its own view of the match.
  std::function<niveles::Decision(const reglas::Vista&)> elige;
  std::unique_ptr<niveles::Nivel> nivelHumano;
  niveles::Nombre nh;
  if (humano == "mejortoma") {
    elige = niveles::DecisionMejorToma;
  } else if (NombreDe(humano, nh)) {
    nivelHumano = Crea(nh, semilla * 2 + 1);
    if (nh == niveles::Nombre::Experto)
      nivelHumano = std::make_unique<Cronometrado>(std::move(nivelHumano), &tiempos);
    elige = [&](const reglas::Vista& v) { return nivelHumano->Decide(v); };
  } else {
    std::fprintf(stderr, "jugador desconocido: %s\n", humano.c_str());
    return 2;
  }

  CarpetaBanco carpeta;
  InteraccionBanco io;
  Marcador marcador;
  io.vigia = &marcador;
  AzarBanco azar(semilla);
  Playing juego(carpeta.ruta(), io, azar);
  // The classic level is the game's own search: no level at all.
  if (nc != niveles::Nombre::Clasico) {
    auto n = Crea(nc, semilla * 2);
    juego.PonerNivel(nc == niveles::Nombre::Experto ? std::make_unique<Cronometrado>(std::move(n), &tiempos)
                                                    : std::move(n));
  }
  juego.Load();
  Jugada jugada;
  while (marcador.Partidas() < partidas) {
    const reglas::Vista v = reglas::VistaDe(EstadoDe(juego), reglas::Lado::Humano, juego.historia());
    const reglas::Jugada j = elige(v).jugada;
    jugada.toma = j.tipo == reglas::Jugada::Tipo::Toma;
    jugada.mano = j.mano;
    jugada.mesa.clear();
    for (int p = 0; p < reglas::kMesaMax; ++p)
      if ((j.mesa >> p) & 1) jugada.mesa.push_back(p);
    Realiza(juego, jugada);
  }
  std::printf("%s %s matches %d %d %d hands %ld points_cpu %ld points_human %ld\n", cpu.c_str(),
              humano.c_str(), marcador.gana[0], marcador.empates, marcador.gana[1], marcador.manos,
              marcador.puntos[0], marcador.puntos[1]);
  if (rutaTiempos && !tiempos.empty()) {
    if (FILE* f = std::fopen(rutaTiempos, "a")) {
      for (double t : tiempos) std::fprintf(f, "%.3f\n", t);
      std::fclose(f);
    }
  }
  return 0;
}
