// Cards that slide across the board: from the deck to a hand or the table,
// from a hand to the table, from the table to a pile. While they move the
// game waits, as it does during its pause: the board is painted and timers
// run, and the player's clicks and keys wait until the cards have landed.
#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <functional>
#include <vector>

class QWidget;

namespace quelva::vista {

class Animacion : public QObject {
  Q_OBJECT

 public:
  explicit Animacion(QWidget* fondo);

  struct Vuelo {
    QPixmap cara;             // what is seen of the card on its way
    QRect desde;              // in the background's coordinates
    QRect hasta;
    QPointer<QWidget> destino;  // hidden until the card lands there; may be none
    int retrasoMs = 0;        // when it sets off, after the first
  };

  // Moves the cards, each in duracionMs, and returns once all have landed.
  // Nothing moves with a duration of 0 or while the board is not in sight.
  void Vuela(std::vector<Vuelo> vuelos, int duracionMs);
  bool EnCurso() const { return enCurso_; }
  // Ends the flights under way at once (the window is being closed).
  void Detiene();

  // Told with the time between two steps of the movement, in milliseconds,
  // so that the slowest frame can be measured.
  std::function<void(double ms)> alCuadro;

 private:
  QWidget* fondo_;
  bool enCurso_ = false;
  bool detener_ = false;
};

}  // namespace quelva::vista
