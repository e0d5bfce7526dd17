#include "animacion.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace quelva::vista {

namespace {

// A card on its way: its picture, drawn at the size of the moment.
class Fantasma : public QWidget {
 public:
  Fantasma(QWidget* padre, CaraEnVuelo cara) : QWidget(padre), cara_(std::move(cara)) {
    setObjectName(QStringLiteral("CartaEnVuelo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    const QPixmap& cara = cara_.Pixmap();
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!cara.isNull()) p.drawPixmap(rect(), cara);
    else p.fillRect(rect(), QColor(250, 245, 230));
  }

 private:
  CaraEnVuelo cara_;
};

QRect Entre(const QRect& a, const QRect& b, double t) {
  auto mezcla = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QRect(mezcla(a.x(), b.x()), mezcla(a.y(), b.y()), mezcla(a.width(), b.width()),
               mezcla(a.height(), b.height()));
}

// Quick at first, gentle on landing.
double Suave(double t) { return 1 - std::pow(1 - t, 3); }

}  // namespace

Animacion::Animacion(QWidget* fondo) : QObject(fondo), fondo_(fondo), paso_(new QTimer(this)) {
  paso_->setTimerType(Qt::PreciseTimer);
  paso_->setInterval(6);
  connect(paso_, &QTimer::timeout, this, &Animacion::Paso);
}

void Animacion::Vuela(std::vector<Vuelo> vuelos, int duracionMs) {
  if (vuelos.empty() || duracionMs <= 0 || !fondo_->isVisible() || enCurso_) return;
  enCurso_ = true;
  duracionMs_ = duracionMs;
  fin_ = 0;
  for (Vuelo& v : vuelos) {
    EnVuelo e;
    e.estabaVisible = v.destino && v.destino->isVisible();
    if (e.estabaVisible) v.destino->hide();
    e.f = std::make_unique<Fantasma>(fondo_, v.cara);
    e.f->setGeometry(v.desde);
    e.f->setVisible(v.retrasoMs == 0);
    e.f->raise();
    fin_ = std::max(fin_, v.retrasoMs + duracionMs);
    e.v = std::move(v);
    en_.push_back(std::move(e));
  }
  // The board as the cards set off, painted now: what the first paint of a
  // board needs (reading its pictures) is done before anything moves.
  fondo_->repaint();
  anterior_ = -1;
  reloj_.start();
  paso_->start();
}

void Animacion::Paso() {
  const qint64 ahora = reloj_.nsecsElapsed();
  if (anterior_ >= 0 && alCuadro) alCuadro((ahora - anterior_) / 1e6);
  anterior_ = ahora;
  const double ms = ahora / 1e6;
  for (EnVuelo& e : en_) {
    if (ms < e.v.retrasoMs) continue;
    const double t = std::clamp((ms - e.v.retrasoMs) / duracionMs_, 0.0, 1.0);
    e.f->setGeometry(Entre(e.v.desde, e.v.hasta, Suave(t)));
    e.f->setVisible(t < 1.0);
    if (t >= 1.0 && e.estabaVisible && e.v.destino) {
      e.v.destino->show();
      e.estabaVisible = false;
    }
  }
  if (ms >= fin_) Termina();
}

void Animacion::Termina() {
  paso_->stop();
  for (EnVuelo& e : en_)
    if (e.estabaVisible && e.v.destino) e.v.destino->show();
  en_.clear();
  enCurso_ = false;
  // What waited for the landing may set other cards off: it runs last.
  std::vector<std::function<void()>> despues;
  despues.swap(alTerminar_);
  for (auto& f : despues) f();
  emit terminada();
}

void Animacion::CuandoTermine(std::function<void()> f) {
  if (!enCurso_) {
    f();
    return;
  }
  alTerminar_.push_back(std::move(f));
}

void Animacion::Detiene() {
  if (!enCurso_) return;
  // Nothing waits any more: the window is going.
  alTerminar_.clear();
  Termina();
}

}  // namespace quelva::vista
