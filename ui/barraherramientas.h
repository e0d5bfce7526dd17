// Toolbar1: the free-standing toolbar at the top right of the board. A click
// reports the button's key ("Nuevo", "Run", "Salir", "PorQue").
#pragma once

#include <QIcon>
#include <QFrame>

class QToolButton;

namespace quelva::vista {

class BarraHerramientas : public QFrame {
  Q_OBJECT

 public:
  explicit BarraHerramientas(QWidget* parent);

  QToolButton* Boton(const QString& clave) const;
  // The embedded picture when the program carries it, else one drawn here.
  static QIcon Icono(const QString& clave);
  // Starts reading the buttons' pictures before the toolbar is built.
  static void AnticipaIconos();

 signals:
  void boton(const QString& clave);
};

}  // namespace quelva::vista
