// The state of the hand for one side, in the board's side column: the pile
// of cards taken (a stack that grows with the count) and what it holds:
// cards, oros, sevens, whether the 7 de oros is among them, and the sweeps.
#pragma once

#include <QString>
#include <QWidget>

#include "estado.h"

namespace quelva::vista {

// What a side's pile holds, read off the state of the match.
struct ResumenPila {
  int cartas = 0;
  int oros = 0;
  int sietes = 0;
  bool sieteDeOros = false;
  int quelvas = 0;
  friend bool operator==(const ResumenPila&, const ResumenPila&) = default;
};
ResumenPila Resumen(const reglas::Estado& e, reglas::Lado l);

class PanelMano : public QWidget {
  Q_OBJECT

 public:
  PanelMano(reglas::Lado lado, QWidget* parent);

  void PonerNombre(const QString& nombre);
  void Muestra(const ResumenPila& r);

  const ResumenPila& resumen() const { return r_; }
  // The lines the panel shows under the side's name.
  QStringList Lineas() const;
  // Where the top card of the pile is drawn, in the panel: cards going to
  // the pile end there.
  QRect RectPila() const;

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  void Renombra();

  reglas::Lado lado_;
  QString nombre_;
  ResumenPila r_;
};

}  // namespace quelva::vista
