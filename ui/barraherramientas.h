// Toolbar1: the free-standing toolbar of three buttons at the top right of
// the board, and beside it, at the top of the side column, a second bar for
// the buttons the game added. A click on either reports the button's key
// ("Nuevo", "Run", "Salir", "PorQue").
#pragma once

#include <QFrame>
#include <QIcon>

#include "disposicion.h"

class QToolButton;

namespace quelva::vista {

class BarraHerramientas : public QFrame {
  Q_OBJECT

 public:
  // Placed at once at the classic size unless `ubicar` is false: then the
  // first Ubica places it and draws its pictures.
  explicit BarraHerramientas(QWidget* parent, bool ubicar = true);

  // A button of either bar.
  QToolButton* Boton(const QString& clave) const;
  // The second bar, "Toolbar2".
  QFrame* Ayuda() const { return ayuda_; }
  // The colour the captions are written in, readable on the board's colour.
  QColor ColorTexto() const;
  // Takes its place on the board and sizes its buttons and pictures for
  // the board's scale.
  void Ubica(const Disposicion& d);
  // Starts reading the pictures Ubica(d) will draw, so that they come in
  // while the rest of the board is laid out.
  void Anticipa(const Disposicion& d) const;

 signals:
  void boton(const QString& clave);

 protected:
  void changeEvent(QEvent* e) override;

 private:
  void AjustaTexto();
  // The picture drawn for button `b` at `lado` logical pixels.
  QString Imagen(const char* imagen, int lado) const;

  QFrame* ayuda_;
};

}  // namespace quelva::vista
