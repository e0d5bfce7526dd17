// The board's captions: score headings and rules, both scores, the running
// total, the turn label and the player's name, kept in step with the board.
#pragma once

#include <QObject>

#include "disposicion.h"
#include "tablero.h"

class QLabel;
class QWidget;

namespace quelva::vista {

class Marcadores : public QObject {
  Q_OBJECT

 public:
  // Placed at once at the classic size unless `ubicar` is false: then the
  // first Ubica places them.
  Marcadores(QWidget* fondo, const Tablero& tablero, bool ubicar = true);

  // Repaints what element e of the board shows; Todo repaints them all.
  void Actualiza(Elemento e);
  // Places every caption and its face for the board's scale.
  void Ubica(const Disposicion& d);

  QLabel* Label1() const { return label1_; }
  QLabel* Label2() const { return label2_; }
  QLabel* puntajeP1Lbl() const { return puntajeP1_; }
  QLabel* puntajeP2Lbl() const { return puntajeP2_; }
  QLabel* SumandoLbl() const { return sumando_; }
  QLabel* cartellbl() const { return cartel_; }
  QLabel* namelbl() const { return namelbl_; }

 private:
  void Sumando();
  void Cartel();
  void Puntajes();
  void Nombres();

  const Tablero& tablero_;
  Disposicion disp_;
  QLabel* label1_;
  QLabel* label2_;
  QWidget* line1_;
  QWidget* line2_;
  QLabel* puntajeP1_;
  QLabel* puntajeP2_;
  QLabel* sumando_;
  QLabel* cartel_;
  QLabel* namelbl_;
};

}  // namespace quelva::vista
