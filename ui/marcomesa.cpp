#include "marcomesa.h"

#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>

#include "cartawidget.h"

namespace quelva::vista {

namespace {

bool EsCarta(const QMimeData* datos) {
  return datos && datos->hasFormat(QString::fromLatin1(kMimeCarta));
}

}  // namespace

MarcoMesa::MarcoMesa(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Frame1"));
  setFrameShape(QFrame::Box);
  setFrameShadow(QFrame::Sunken);
  setLineWidth(1);
  setAutoFillBackground(true);
  setAcceptDrops(true);
  setAccessibleName(QCoreApplication::translate("Tablero", "Mesa"));
  setAccessibleDescription(QCoreApplication::translate("Tablero", "suelte aqui una carta para jugarla"));
}

void MarcoMesa::PonerColor(const QColor& c) {
  QPalette pal = palette();
  pal.setColor(QPalette::Window, c);
  setPalette(pal);
}

bool MarcoMesa::ZonaLibre(QPoint p) const {
  if (!rect().contains(p)) return false;
  for (QWidget* w = childAt(p); w && w != this; w = w->parentWidget()) {
    if (qobject_cast<CartaWidget*>(w)) return false;
  }
  return true;
}

void MarcoMesa::dragEnterEvent(QDragEnterEvent* e) {
  if (EsCarta(e->mimeData())) e->acceptProposedAction();
  else e->ignore();
}

void MarcoMesa::dragMoveEvent(QDragMoveEvent* e) {
  if (EsCarta(e->mimeData()) && ZonaLibre(e->position().toPoint())) {
    e->setDropAction(Qt::MoveAction);
    e->accept();
  } else {
    e->ignore();
  }
}

void MarcoMesa::dropEvent(QDropEvent* e) {
  if (EsCarta(e->mimeData()) && ZonaLibre(e->position().toPoint())) {
    e->setDropAction(Qt::MoveAction);
    e->accept();
  } else {
    e->ignore();
  }
}

}  // namespace quelva::vista
