#include "barraestado.h"

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLocale>
#include <QPalette>
#include <QTimer>

#include "medidas.h"
#include "textoplano.h"

namespace quelva::vista {

namespace {
// Left to right, one width for each entry of paneles_; the constructor's loop counts on five of
// them. An inch is 1440 twips.
constexpr int kAnchos[] = {2440, 4440, 1440, 2440, 1440};  // twips
}

BarraEstado::BarraEstado(QWidget* parent) : QStatusBar(parent) {
  setObjectName(QStringLiteral("StatusBar1"));
  setSizeGripEnabled(false);
  // A bar of the system's own colour, as status bars are, not the board's
  // colour showing through it.
  QPalette pal = palette();
  pal.setColor(QPalette::Window, QApplication::palette().color(QPalette::Window));
  pal.setColor(QPalette::WindowText, QApplication::palette().color(QPalette::WindowText));
  setPalette(pal);
  setAutoFillBackground(true);
  for (int i = 0; i < 5; ++i) {
    auto* l = new EtiquetaPlana(this);
    l->setObjectName(QStringLiteral("Panel%1").arg(i + 1));
    l->setFixedWidth(Tw(kAnchos[i]));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setContentsMargins(3, 0, 3, 0);
    addWidget(l);
    paneles_[static_cast<std::size_t>(i)] = l;
  }
  paneles_[0]->setText(QCoreApplication::translate("Tablero", "QUELVA GAME"));
  paneles_[3]->setAlignment(Qt::AlignCenter);
  paneles_[4]->setAlignment(Qt::AlignCenter);

  reloj_ = new QTimer(this);
  reloj_->setInterval(1000);
  connect(reloj_, &QTimer::timeout, this, &BarraEstado::Tictac);
  reloj_->start();
  Actualiza(QDateTime::currentDateTime());
  hide();
}

QString BarraEstado::TextoNumeroPartida(int numero) {
  return numero > 0 ? QCoreApplication::translate("Tablero", "Partida n.º %1").arg(numero) : QString();
}

void BarraEstado::PonerNumeroPartida(int numero) {
  paneles_[1]->setText(TextoNumeroPartida(numero));
  // Kept equal to the text, so it becomes empty too when the number is 0 or less.
  paneles_[1]->setAccessibleName(paneles_[1]->text());
}

void BarraEstado::Tictac() {
  // Only while the bar is in sight: a hidden clock that kept changing would be
  // announced to a screen reader again and again.
  if (isVisible()) Actualiza(QDateTime::currentDateTime());
}

void BarraEstado::showEvent(QShowEvent* e) {
  // Ticks are skipped while hidden, so the panels may hold an old time; they are refreshed before
  // the bar appears.
  Actualiza(QDateTime::currentDateTime());
  QStatusBar::showEvent(e);
}

void BarraEstado::Actualiza(const QDateTime& ahora) {
  const QLocale local;
  paneles_[3]->setText(local.toString(ahora.date(), QLocale::ShortFormat));
  paneles_[4]->setText(local.toString(ahora.time(), QLocale::ShortFormat));
}

}  // namespace quelva::vista
