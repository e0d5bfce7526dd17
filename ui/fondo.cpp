#include "fondo.h"

#include <QMouseEvent>

namespace quelva::vista {

Fondo::Fondo(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("Fondo"));
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void Fondo::mouseMoveEvent(QMouseEvent* e) {
  // Moves over a control are the control's, even when it lets them through.
  if (childAt(e->position().toPoint())) return;
  emit movido(e->position().y());
}

}  // namespace quelva::vista
