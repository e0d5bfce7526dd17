// Follows the match from the window's side: looks at the game's state when
// an action enters the game, at every pause and box the game shows, and when
// the action returns, and tells the moves that happened in between. It also
// counts the hands of the match, which the game itself does not keep.
#pragma once

#include <QObject>
#include <vector>

#include "estado.h"
#include "lecturajugada.h"

namespace quelva {
class Playing;
}

namespace quelva::vista {

class Seguimiento : public QObject {
  Q_OBJECT

 public:
  explicit Seguimiento(const Playing& juego, QObject* parent = nullptr);

  // Reads the state now and tells what changed since the last look.
  void Mira();
  // Takes the match up as it is now, as one loaded from a file: no move led
  // to it, so none is told, the hand's number is unknown, and the state now
  // is told as a return to it (`vuelta`).
  void Retoma();

  const reglas::Estado& Estado() const { return estado_; }
  // The number of the hand in the match, from 1; 0 while unknown (a game
  // loaded from a file does not say how many hands came before).
  int NumeroMano() const { return numeroMano_; }
  // The last move of a side read in the hand under way; null while that
  // side has not moved in it.
  const Suceso* Ultimo(reglas::Lado l) const;
  // The side whose move was read last; meaningful only while one was read.
  reglas::Lado LadoUltimo() const { return ladoUltimo_; }

 signals:
  void sucesos(const std::vector<quelva::vista::Suceso>& s, const quelva::reglas::Estado& antes,
               const quelva::reglas::Estado& despues);
  // The match is back at a point of this hand seen before, as when a move
  // is taken back: the last moves are those read by then.
  void vuelta(const quelva::reglas::Estado& ahora);

 private:
  // What was known at a look. Within a hand cards only go forward (deck,
  // hand, table, pile), so a state met again is a return to that look.
  struct Punto {
    reglas::Estado estado;
    Suceso ultimo[2];
    bool hayUltimo[2] = {false, false};
    reglas::Lado ladoUltimo = reglas::Lado::Cpu;
  };
  bool Vuelve(const reglas::Estado& ahora);

  const Playing& juego_;
  reglas::Estado estado_;
  bool visto_ = false;
  int numeroMano_ = 0;
  Suceso ultimo_[2];
  bool hayUltimo_[2] = {false, false};
  reglas::Lado ladoUltimo_ = reglas::Lado::Cpu;
  std::vector<Punto> puntos_;  // the looks of the hand under way
};

}  // namespace quelva::vista
