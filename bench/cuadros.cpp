// The slowest frame while cards move: one scripted hand in the real window
// on an X server, with the cards sliding at normal speed. The human side
// plays its first card that the table takes; every step of the movement is
// timed, and the longest is reported (16.7 ms is sixty frames a second).
//   slowest_frame_ms: M    frames: N
#include <QApplication>
#include <QScreen>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "ajustes.h"
#include "animacion.h"
#include "banco.h"
#include "jugadasvisibles.h"
#include "playing.h"
#include "seguimiento.h"
#include "ventanaplaying.h"

namespace {

using namespace quelva;

// The pause and the boxes are the window's points to read the moves, as the
// real dialogs make them.
class Mirador : public banco::Vigia {
 public:
  explicit Mirador(vista::VentanaPlaying*& v) : v_(v) {}
  void Caja(const std::string&) override { Mira(); }
  void Resultados(const Matriz&) override { Mira(); }
  void Pausa() override { Mira(); }

 private:
  void Mira() {
    if (v_) v_->jugadas()->seguimiento().Mira();
  }
  vista::VentanaPlaying*& v_;
};

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  const QString carpeta = QCoreApplication::applicationDirPath();
  vista::VentanaPlaying* ventana = nullptr;
  Mirador mirador(ventana);
  banco::InteraccionBanco io;
  io.vigia = &mirador;
  banco::AzarBanco azar(20261217);
  Playing juego(carpeta.toStdString(), io, azar);
  vista::VentanaPlaying v(juego);
  ventana = &v;
  auto ajustes = vista::Ajustes::EnMemoria();
  ajustes->PonerAnimaciones(vista::Ajustes::Animaciones::Normal);
  v.PonerAjustes(ajustes.get());
  v.resize(1600, 1000);
  v.show();

  double peor = 0;
  long cuadros = 0;
  long lentos = 0;
  std::vector<double> todos;
  v.jugadas()->animacion().alCuadro = [&](double ms) {
    todos.push_back(ms);
    peor = std::max(peor, ms);
    ++cuadros;
    if (ms > 1000.0 / 60) ++lentos;
    if (std::getenv("QUELVA_CUADROS_LENTOS") && ms > 1000.0 / 60) std::fprintf(stderr, "lento %ld %.1f\n", cuadros, ms);
  };
  // Each drop is made once the cards of the last have landed, as a player
  // would wait for them.
  auto espera = [&v] {
    while (v.entrada().Ocupada()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  };
  v.entrada().Llama([&] { juego.Load(); });
  espera();
  const std::uint64_t manos = io.manos;
  // One whole hand: the human drops its first card each turn.
  for (int jugada = 0; jugada < 200 && io.manos == manos; ++jugada) {
    const Tablero& t = juego.tablero();
    int carta = -1;
    for (int i = 0; i < Tablero::kMano && carta < 0; ++i)
      if (t.Visible(Humano(i))) carta = i;
    if (carta < 0) break;
    v.Soltada(Humano(carta));
    espera();
  }
  // The slowest frame is the figure; the 99th percentile tells a single
  // stall (a busy machine) from a movement that is slow throughout.
  std::sort(todos.begin(), todos.end());
  const double p99 = todos.empty() ? 0 : todos[todos.size() * 99 / 100];
  std::printf("slowest_frame_ms: %.1f\nframes: %ld\nframes_over_16_7_ms: %ld\nframe_p99_ms: %.1f\n", peor,
              cuadros, lentos, p99);
  return cuadros > 0 ? 0 : 1;
}
