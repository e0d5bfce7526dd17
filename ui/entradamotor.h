// The one door through which window events enter the game. The game can run
// long inside a call (the computer's reply, a new deal, the end of a hand),
// so the door keeps a second event out while one is inside, and turns the
// game's end or an unexpected failure into an orderly reaction instead of an
// exception loose in Qt's event loop.
#pragma once

#include <exception>
#include <functional>

namespace quelva::vista {

class EntradaMotor {
 public:
  // The program ended inside a call: close what is left.
  std::function<void()> alTerminar;
  // Asked after each call: whether the game has shown the end of the program.
  std::function<bool()> terminado;
  // A call failed unexpectedly; the game goes on from the board as it is.
  std::function<void(const std::exception&)> alFallar;
  // Told as a call enters the game and once it has left, whatever its end.
  std::function<void()> alEntrar;
  std::function<void()> alSalir;

  // Runs f unless another call is under way. Returns whether f ran to its end.
  bool Llama(const std::function<void()>& f);
  bool Ocupada() const { return profundidad_ > 0; }

 private:
  int profundidad_ = 0;
};

}  // namespace quelva::vista
