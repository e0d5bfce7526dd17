// The one door through which window events enter the game. A call runs
// until the game rests or waits for the answer to an event (a box, the
// pause, the search, cards on their way); the answer comes in through the
// same door. Input that arrives while the game waits is kept, in order, and
// delivered once it rests, as the player made it. The door keeps a second
// call out while one is inside, and turns the game's end or an unexpected
// failure into an orderly reaction instead of an exception loose in Qt's
// event loop.
#pragma once

#include <deque>
#include <exception>
#include <functional>

namespace quelva::vista {

class EntradaMotor {
 public:
  // The program ended inside a call: close what is left.
  std::function<void()> alTerminar;
  // Asked after each call: whether the game has shown the end of the program.
  std::function<bool()> terminado;
  // Whether the game waits for an answer (or the board for its cards to
  // land): input is kept until it no longer does.
  std::function<bool()> enEspera;
  // A call failed unexpectedly; the game goes on from the board as it is.
  std::function<void(const std::exception&)> alFallar;
  // Told as a call enters the game and once it has left, whatever its end.
  std::function<void()> alEntrar;
  std::function<void()> alSalir;

  // What a call is: a command of the window's, or the player's move on the
  // board (a card chosen, dropped or taken, a key for one).
  enum class Clase : unsigned char { Orden, Jugada };

  // Runs f unless another call is under way (then it is refused). While the
  // game waits, f is kept and runs once it rests. Returns whether f ran now
  // to its end.
  bool Llama(const std::function<void()>& f, Clase clase = Clase::Orden);
  // Runs the answer to the event the game waits on, then what was kept.
  void Responde(const std::function<void()>& f);
  // Runs what was kept, if the game rests (the cards have landed).
  void Sigue();
  // Forgets what was kept (the window is closing).
  void Olvida() {
    guardadas_.clear();
    respuestas_.clear();
  }
  // Forgets the moves kept, not the commands: a hand was counted, and moves
  // made for it belong to no hand that follows.
  void OlvidaJugadas();

  // A call is inside, or the game waits.
  bool Ocupada() const { return Dentro() || EnEspera(); }
  bool Dentro() const { return profundidad_ > 0; }
  bool EnEspera() const { return enEspera && enEspera(); }

 private:
  bool Corre(const std::function<void()>& f);

  struct Guardada {
    std::function<void()> f;
    Clase clase;
  };
  int profundidad_ = 0;
  std::deque<Guardada> guardadas_;
  std::deque<std::function<void()>> respuestas_;
};

}  // namespace quelva::vista
