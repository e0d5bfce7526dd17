// Cards that slide across the board: from the deck to a hand or the table,
// from a hand to the table, from the table to a pile. A timer moves them;
// while they move the game's next box or pause, and the player's clicks and
// keys, wait until the cards have landed (CuandoTermine).
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <functional>
#include <memory>
#include <vector>

class QTimer;
class QWidget;

namespace quelva::vista {

// What is seen of a card on its way: its picture, or how to read it, which
// is done the first time the card is drawn, so a card that sets off later
// is read only then.
class CaraEnVuelo {
 public:
  CaraEnVuelo() = default;
  CaraEnVuelo(QPixmap pm) : pm_(std::move(pm)) {}  // NOLINT: a picture is a face
  explicit CaraEnVuelo(std::function<QPixmap()> lee) : lee_(std::move(lee)) {}
  const QPixmap& Pixmap() {
    if (lee_) {
      pm_ = lee_();
      lee_ = nullptr;
    }
    return pm_;
  }

 private:
  QPixmap pm_;
  std::function<QPixmap()> lee_;
};

class Animacion : public QObject {
  Q_OBJECT

 public:
  explicit Animacion(QWidget* fondo);

  struct Vuelo {
    CaraEnVuelo cara;         // what is seen of the card on its way
    QRect desde;              // in the background's coordinates
    QRect hasta;
    QPointer<QWidget> destino;  // hidden until the card lands there; may be none
    int retrasoMs = 0;        // when it sets off, after the first
  };

  // Sets the cards off, each to move in duracionMs, and returns at once.
  // Nothing moves with a duration of 0, while the board is not in sight or
  // while other cards are still on their way.
  void Vuela(std::vector<Vuelo> vuelos, int duracionMs);
  bool EnCurso() const { return enCurso_; }
  // Runs f once every card has landed: now when none is moving.
  void CuandoTermine(std::function<void()> f);
  // Lands the flights under way at once (the window is being closed).
  void Detiene();

  // Told with the time between two steps of the movement, in milliseconds,
  // so that the slowest frame can be measured.
  std::function<void(double ms)> alCuadro;

 signals:
  // Every card has landed.
  void terminada();

 private:
  struct EnVuelo {
    Vuelo v;
    std::unique_ptr<QWidget> f;
    bool estabaVisible = false;
  };
  void Paso();
  void Termina();

  QWidget* fondo_;
  QTimer* paso_;
  QElapsedTimer reloj_;
  qint64 anterior_ = -1;
  int duracionMs_ = 0;
  int fin_ = 0;
  std::vector<EnVuelo> en_;
  std::vector<std::function<void()>> alTerminar_;
  bool enCurso_ = false;
};

}  // namespace quelva::vista
