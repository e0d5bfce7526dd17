// The window's own background, under the board. Pointer moves over it, and
// only over it, tell the window where the pointer is. A double-click on it
// asks for a help page that was never set, so it shows nothing.
#pragma once

#include <QWidget>

namespace quelva::vista {

class Fondo : public QWidget {
  Q_OBJECT

 public:
  explicit Fondo(QWidget* parent);

 signals:
  // The pointer's height in logical pixels from the top of the background.
  void movido(double y);

 protected:
  void mouseMoveEvent(QMouseEvent* e) override;
};

}  // namespace quelva::vista
