#include "animacion.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QPainter>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cmath>
#include <memory>

namespace quelva::vista {

namespace {

// A card on its way: its picture, drawn at the size of the moment.
class Fantasma : public QWidget {
 public:
  Fantasma(QWidget* padre, QPixmap cara) : QWidget(padre), cara_(std::move(cara)) {
    setObjectName(QStringLiteral("CartaEnVuelo"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (!cara_.isNull()) p.drawPixmap(rect(), cara_);
    else p.fillRect(rect(), QColor(250, 245, 230));
  }

 private:
  QPixmap cara_;
};

QRect Entre(const QRect& a, const QRect& b, double t) {
  auto mezcla = [t](int x, int y) { return static_cast<int>(std::lround(x + (y - x) * t)); };
  return QRect(mezcla(a.x(), b.x()), mezcla(a.y(), b.y()), mezcla(a.width(), b.width()),
               mezcla(a.height(), b.height()));
}

// Quick at first, gentle on landing.
double Suave(double t) { return 1 - std::pow(1 - t, 3); }

}  // namespace

Animacion::Animacion(QWidget* fondo) : QObject(fondo), fondo_(fondo) {}

void Animacion::Detiene() { detener_ = true; }

void Animacion::Vuela(std::vector<Vuelo> vuelos, int duracionMs) {
  if (vuelos.empty() || duracionMs <= 0 || !fondo_->isVisible() || enCurso_) return;
  enCurso_ = true;
  detener_ = false;
  struct EnVuelo {
    Vuelo v;
    std::unique_ptr<Fantasma> f;
    bool estabaVisible = false;
  };
  std::vector<EnVuelo> en;
  int fin = 0;
  for (Vuelo& v : vuelos) {
    EnVuelo e;
    e.estabaVisible = v.destino && v.destino->isVisible();
    if (e.estabaVisible) v.destino->hide();
    e.f = std::make_unique<Fantasma>(fondo_, v.cara);
    e.f->setGeometry(v.desde);
    e.f->setVisible(v.retrasoMs == 0);
    e.f->raise();
    fin = std::max(fin, v.retrasoMs + duracionMs);
    e.v = std::move(v);
    en.push_back(std::move(e));
  }

  // The board as the cards set off, painted now: what the first paint of a
  // board needs (reading its pictures) is done before anything moves.
  fondo_->repaint();

  QEventLoop espera;
  QTimer paso;
  paso.setTimerType(Qt::PreciseTimer);
  paso.setInterval(6);
  QElapsedTimer reloj;
  reloj.start();
  qint64 anterior = -1;
  connect(&paso, &QTimer::timeout, &espera, [&] {
    const qint64 ahora = reloj.nsecsElapsed();
    if (anterior >= 0 && alCuadro) alCuadro((ahora - anterior) / 1e6);
    anterior = ahora;
    const double ms = ahora / 1e6;
    for (EnVuelo& e : en) {
      const double t = std::clamp((ms - e.v.retrasoMs) / duracionMs, 0.0, 1.0);
      if (ms < e.v.retrasoMs) continue;
      e.f->setGeometry(Entre(e.v.desde, e.v.hasta, Suave(t)));
      e.f->setVisible(t < 1.0);
      if (t >= 1.0 && e.estabaVisible && e.v.destino) {
        e.v.destino->show();
        e.estabaVisible = false;
      }
    }
    if (ms >= fin || detener_) espera.quit();
  });
  paso.start();
  espera.exec(QEventLoop::ExcludeUserInputEvents);
  paso.stop();
  for (EnVuelo& e : en)
    if (e.estabaVisible && e.v.destino) e.v.destino->show();
  en.clear();
  enCurso_ = false;
}

}  // namespace quelva::vista
