#include "puntosmano.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "cuenta.h"
#include "revisionmano.h"
#include "textosjugada.h"

namespace quelva::vista {

PuntosMano CalculaPuntos(const Matriz& matriz, std::array<std::int16_t, 2> antes) {
  PuntosMano p;
  p.ganados = reglas::Puntos(matriz);
  for (int i = 0; i < 2; ++i)
    p.partida[static_cast<std::size_t>(i)] =
        std::clamp(antes[static_cast<std::size_t>(i)] + p.ganados[static_cast<std::size_t>(i)], -32768, 32767);
  return p;
}

PanelPuntosMano::PanelPuntosMano(QWidget* dialogo, const PuntosMano& p, const std::string& nombre)
    // Shown without taking the focus, a window manager may stack a plain
    // tool window under the board: the panel asks to stay above, and lives
    // only as long as the results it stands beside.
    : QFrame(dialogo, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus |
                          Qt::WindowStaysOnTopHint),
      dialogo_(dialogo) {
  setObjectName(QStringLiteral("PuntosMano"));
  setAttribute(Qt::WA_ShowWithoutActivating);
  setFrameStyle(QFrame::Box | QFrame::Plain);
  setAutoFillBackground(true);
  texto_ = new QLabel(this);
  texto_->setObjectName(QStringLiteral("PuntosManoLbl"));
  texto_->setTextFormat(Qt::PlainText);
  const std::string cpu = texto::Cpu();
  const QString t = QString::fromStdString(
      texto::PuntosDeLaMano() + "\n" + texto::PuntosGanados(cpu, p.ganados[0]) + "\n" +
      texto::PuntosGanados(nombre, p.ganados[1]) + "\n\n" + texto::Partida() + "\n" +
      texto::Marcador(cpu, p.partida[0], nombre, p.partida[1]));
  texto_->setText(t);
  setAccessibleName(t);
  auto* caja = new QVBoxLayout(this);
  caja->setContentsMargins(12, 10, 12, 10);
  caja->addWidget(texto_);
  adjustSize();
  dialogo_->installEventFilter(this);
}

void PanelPuntosMano::PonerRevision(std::function<void()> revisar) {
  auto* boton = new QPushButton(QCoreApplication::translate("Revision", kRevisarLaMano), this);
  boton->setObjectName(QStringLiteral("revisarbtn"));
  layout()->addWidget(boton);
  // The panel stands above other windows: it steps aside while the review
  // is open, and comes back beside the results after.
  connect(boton, &QPushButton::clicked, this, [this, revisar = std::move(revisar)] {
    hide();
    revisar();
    if (dialogo_->isVisible()) {
      Ubica();
      show();
    }
  });
  adjustSize();
}

bool PanelPuntosMano::eventFilter(QObject* obj, QEvent* ev) {
  // The window manager frames the dialog only once it is mapped, and the
  // frame may grow above it without moving it: the panel is placed again
  // by the dialog's frame when its window first shows on screen.
  if (obj == dialogo_->windowHandle() && ev->type() == QEvent::Expose) Ubica();
  if (obj == dialogo_) {
    switch (ev->type()) {
      case QEvent::Show:
        if (QWindow* w = dialogo_->windowHandle()) w->installEventFilter(this);
        Ubica();
        show();
        break;
      case QEvent::Move:
      case QEvent::Resize: Ubica(); break;
      case QEvent::Hide: hide(); break;
      default: break;
    }
  }
  return false;
}

void PanelPuntosMano::Ubica() {
  // To the right of the dialog, or to its left where the screen ends.
  const QRect d = dialogo_->frameGeometry();
  const int hueco = 8;
  QPoint p(d.right() + 1 + hueco, d.top());
  if (const QScreen* s = dialogo_->screen()) {
    const QRect g = s->availableGeometry();
    if (p.x() + width() > g.right()) p.setX(d.left() - hueco - width());
    p.setX(std::max(g.left(), p.x()));
  }
  move(p);
}

}  // namespace quelva::vista
