// How many complete hands per second the engine plays when nothing waits:
// the classic computer on both sides (the human's side driven by the same
// greedy search), every box answered at once, no pauses.
//
//   quelva_bench_manos [seconds [hands per round]]
//
// The engine runs on one core at a time, pinned to it, on each core the
// process may use in turn. For each core it prints the median over rounds
// of hands per second of the thread's own processor time, so that other
// work on the machine does not count, and the median by the wall clock
// beside it. The last line, "hands_per_second: N", is the best core's: on a
// shared virtual machine a core's twin on the host may be busy with another
// guest's work, and the same code then runs markedly slower on that core.
#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "banco.h"
#include "jugador.h"
#include "playing.h"

using namespace quelva;
using namespace quelva::banco;

namespace {

using Reloj = std::chrono::steady_clock;

double SegundosCpu() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double Mediana(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// Plays until `manos` more hands have been counted.
void JuegaManos(Playing& juego, InteraccionBanco& io, std::uint64_t manos, Jugada& jugada) {
  const std::uint64_t meta = io.manos + manos;
  while (io.manos < meta) {
    EligeVoraz(juego, jugada);
    Realiza(juego, jugada);
  }
}

// The cores this process may run on; an empty list when that is unknown.
std::vector<int> Nucleos() {
  std::vector<int> nucleos;
  cpu_set_t permitidos;
  CPU_ZERO(&permitidos);
  if (sched_getaffinity(0, sizeof permitidos, &permitidos) != 0) return nucleos;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &permitidos)) nucleos.push_back(c);
  return nucleos;
}

bool FijaEn(int nucleo) {
  cpu_set_t uno;
  CPU_ZERO(&uno);
  CPU_SET(nucleo, &uno);
  return pthread_setaffinity_np(pthread_self(), sizeof uno, &uno) == 0;
}

struct Medida {
  double cpu;    // median hands per second of processor time
  double reloj;  // and by the wall clock
  std::size_t rondas;
};

// Rounds of a fixed size until the time is up; the median round is the
// figure, so a burst of other work on the machine does not decide it.
Medida Mide(Playing& juego, InteraccionBanco& io, Jugada& jugada, double segundos,
            std::uint64_t ronda) {
  JuegaManos(juego, io, ronda / 10 + 1, jugada);  // warm caches, allocator, the core
  std::vector<double> tasas, tasasReloj;
  const auto inicio = Reloj::now();
  do {
    const auto t0 = Reloj::now();
    const double c0 = SegundosCpu();
    JuegaManos(juego, io, ronda, jugada);
    const double cpu = SegundosCpu() - c0;
    const std::chrono::duration<double> d = Reloj::now() - t0;
    tasas.push_back(static_cast<double>(ronda) / cpu);
    tasasReloj.push_back(static_cast<double>(ronda) / d.count());
  } while (std::chrono::duration<double>(Reloj::now() - inicio).count() < segundos ||
           tasas.size() < 5);
  return {Mediana(tasas), Mediana(tasasReloj), tasas.size()};
}

}  // namespace

int main(int argc, char** argv) {
  const double segundos = argc > 1 ? std::atof(argv[1]) : 5.0;
  const std::uint64_t kRonda = argc > 2 ? std::strtoull(argv[2], nullptr, 10) : 20000;
  CarpetaBanco carpeta;
  InteraccionBanco io;
  AzarBanco azar(20240601);
  Playing juego(carpeta.ruta(), io, azar);
  juego.Load();
  Jugada jugada;

  std::vector<int> nucleos = Nucleos();
  if (nucleos.empty()) nucleos.push_back(-1);  // unknown: wherever it runs
  const double porNucleo = segundos / static_cast<double>(nucleos.size());
  double mejor = 0;
  for (int nucleo : nucleos) {
    const bool fijo = nucleo >= 0 && FijaEn(nucleo);
    const Medida m = Mide(juego, io, jugada, porNucleo, kRonda);
    if (fijo) std::printf("core %d: ", nucleo);
    else std::printf("any core: ");
    std::printf("%zu x %llu hands, %.0f hands/s (by the wall clock %.0f)\n", m.rondas,
                static_cast<unsigned long long>(kRonda), m.cpu, m.reloj);
    mejor = std::max(mejor, m.cpu);
  }
  std::printf("hands_per_second: %.0f\n", mejor);
  return 0;
}
