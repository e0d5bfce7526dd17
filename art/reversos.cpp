#include "reversos.h"

#include "emblemas.h"
#include "trazos.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include <cmath>

namespace quelva::arte {

namespace {

// Both backs are designed on a 190 by 300 card.
constexpr double kAncho = 190.0, kAlto = 300.0;

QImage Lienzo(QSize tam, QImage::Format formato, const QColor& fondo, QPainter& p) {
  QImage img(tam, formato);
  img.fill(fondo);
  p.begin(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(tam.width() / kAncho, tam.height() / kAlto);
  return img;
}

// The part of a line inside a rectangle (Liang and Barsky); a null line
// when none of it is. Shapes are cut to their field here rather than by
// clipping the painter, so that the drawings can also be written as SVG.
QLineF Recorta(const QLineF& l, const QRectF& r) {
  double t0 = 0, t1 = 1;
  const double dx = l.dx(), dy = l.dy();
  const double p[] = {-dx, dx, -dy, dy};
  const double q[] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
  for (int i = 0; i < 4; ++i) {
    if (p[i] == 0) {
      if (q[i] < 0) return {};
      continue;
    }
    const double t = q[i] / p[i];
    if (p[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
  }
  if (t0 >= t1) return {};
  return QLineF(l.pointAt(t0), l.pointAt(t1));
}

// A shape cut to a field, drawn only where it falls inside.
void PintaDentro(QPainter& p, const QPainterPath& forma, const QPainterPath& campo, const QBrush& relleno,
                 const QColor& linea, double grosor) {
  if (campo.contains(forma.boundingRect())) {
    Pinta(p, forma, relleno, linea, grosor);
    return;
  }
  const QPainterPath cortada = forma.intersected(campo);
  if (!cortada.isEmpty()) Pinta(p, cortada, relleno, linea, grosor);
}

// A diagonal lattice of double lines with a small rosette at every crossing.
void Celosia(QPainter& p, const QRectF& campo, double paso, const QColor& hilo, const QColor& flor) {
  p.save();
  const double alto = campo.height() + campo.width();
  p.setBrush(Qt::NoBrush);
  for (double grosor : {2.6, 0.9}) {
    p.setPen(QPen(grosor > 1 ? hilo : hilo.darker(160), grosor, Qt::SolidLine, Qt::FlatCap));
    for (double x = campo.left() - alto; x < campo.right() + alto; x += paso) {
      for (const QLineF& l : {QLineF(x, campo.top(), x + alto, campo.top() + alto),
                              QLineF(x, campo.top(), x - alto, campo.top() + alto)}) {
        const QLineF dentro = Recorta(l, campo);
        if (!dentro.isNull()) p.drawLine(dentro);
      }
    }
  }
  QPainterPath borde;
  borde.addRect(campo);
  for (double y = campo.top(); y <= campo.bottom() + paso; y += paso / 2) {
    const int fila = static_cast<int>(std::lround((y - campo.top()) / (paso / 2)));
    for (double x = campo.left() + (fila % 2 ? paso / 2 : 0); x <= campo.right() + paso; x += paso) {
      PintaDentro(p, Ovalo({x, y}, 2.6, 2.6), borde, flor, hilo.darker(150), 0.7);
    }
  }
  p.restore();
}

void Orla(QPainter& p, const QRectF& r, const QColor& color, double radio) {
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(color, 2.4));
  p.drawRoundedRect(r, radio, radio);
  p.setPen(QPen(color, 0.9));
  p.drawRoundedRect(r.adjusted(4, 4, -4, -4), std::max(0.0, radio - 3), std::max(0.0, radio - 3));
}

void PintaReversoDibujo(QPainter& p) {
  p.fillRect(QRectF(0, 0, kAncho, kAlto), QColor(0xfb, 0xf8, 0xf0));
  const QColor granate(0x86, 0x14, 0x1c), crema(0xf2, 0xd9, 0x9c);
  const QRectF campo(9, 9, kAncho - 18, kAlto - 18);
  p.fillRect(campo, granate);
  Celosia(p, campo, 19, crema, QColor(0xd9, 0xa4, 0x3a));
  Orla(p, campo.adjusted(5, 5, -5, -5), crema, 3);
  // Central medallion: a compass rose on a dark ground.
  const QPointF c(kAncho / 2, kAlto / 2);
  Pinta(p, Ovalo(c, 40, 52), granate.darker(130), crema, 2.4);
  p.setPen(QPen(crema, 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 35, 47);
  for (int i = 0; i < 16; ++i) {
    const double a = i * M_PI / 8;
    const double r = i % 4 == 0 ? 40.0 : (i % 2 == 0 ? 28.0 : 18.0);
    const QPointF punta = c + QPointF(std::sin(a), -std::cos(a) * 1.25) * r;
    const QPointF l = c + QPointF(std::sin(a - 0.3), -std::cos(a - 0.3) * 1.25) * 8.0;
    const QPointF d = c + QPointF(std::sin(a + 0.3), -std::cos(a + 0.3) * 1.25) * 8.0;
    QPainterPath rayo(l);
    rayo.lineTo(punta);
    rayo.lineTo(d);
    rayo.closeSubpath();
    Pinta(p, rayo, i % 2 == 0 ? crema : QColor(0xd9, 0xa4, 0x3a), granate.darker(160), 0.7);
  }
  Pinta(p, Ovalo(c, 6, 6), granate, crema, 1.2);
}

void PintaReversoPropio(QPainter& p) {
  const QColor azul(0x1b, 0x3f, 0x8f), claro(0xdc, 0xe8, 0xfa);
  const QRectF carta(0.8, 0.8, kAncho - 1.6, kAlto - 1.6);
  p.setPen(QPen(QColor(0x55, 0x50, 0x4a), 1.4));
  p.setBrush(QColor(0xfb, 0xf8, 0xf0));
  p.drawRoundedRect(carta, 12, 12);
  const QRectF campo = carta.adjusted(9, 9, -9, -9);
  QPainterPath forma;
  forma.addRoundedRect(campo, 6, 6);
  p.save();
  p.fillPath(forma, azul);
  // Small four-pointed stars in a staggered grid.
  const double paso = 15;
  for (double y = campo.top(); y < campo.bottom() + paso; y += paso) {
    const int fila = static_cast<int>(std::lround((y - campo.top()) / paso));
    for (double x = campo.left() + (fila % 2 ? paso / 2 : 0); x < campo.right() + paso; x += paso) {
      QPainterPath estrella;
      estrella.moveTo(x, y - 5);
      estrella.quadTo(x, y, x + 5, y);
      estrella.quadTo(x, y, x, y + 5);
      estrella.quadTo(x, y, x - 5, y);
      estrella.quadTo(x, y, x, y - 5);
      if (!forma.contains(estrella.boundingRect())) estrella = estrella.intersected(forma);
      p.setPen(Qt::NoPen);
      p.setBrush(QColor(0x6f, 0x96, 0xd8));
      p.drawPath(estrella);
    }
  }
  p.restore();
  Orla(p, campo.adjusted(4, 4, -4, -4), claro, 4);
  // The four suits round the middle, on a light oval.
  const QPointF c(kAncho / 2, kAlto / 2);
  QRadialGradient luz(c, 60);
  luz.setColorAt(0, QColor(0xfb, 0xf8, 0xf0));
  luz.setColorAt(1, claro);
  Pinta(p, Ovalo(c, 48, 62), luz, azul.darker(140), 2.0);
  p.setPen(QPen(azul, 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(c, 43, 57);
  PintaEmblema(p, Palo::Oro, c + QPointF(0, -32), 30, 1.0);
  PintaEmblema(p, Palo::Copa, c + QPointF(0, 31), 32, 1.0);
  PintaEmblema(p, Palo::Espada, c + QPointF(-22, 0), 44, 1.0, -8);
  PintaEmblema(p, Palo::Basto, c + QPointF(22, 0), 44, 1.0, 8);
}

QByteArray Svg(void (*pinta)(QPainter&)) {
  QByteArray texto;
  QBuffer salida(&texto);
  salida.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&salida);
  svg.setSize(QSize(int(kAncho), int(kAlto)));
  svg.setViewBox(QRectF(0, 0, kAncho, kAlto));
  svg.setResolution(96);
  QPainter p(&svg);
  p.setRenderHint(QPainter::Antialiasing);
  pinta(p);
  p.end();
  return texto;
}

}  // namespace

QImage ReversoDibujo(QSize tam) {
  QPainter p;
  QImage img = Lienzo(tam, QImage::Format_RGB32, QColor(0xfb, 0xf8, 0xf0), p);
  PintaReversoDibujo(p);
  p.end();
  return img;
}

QImage ReversoPropio(QSize tam) {
  QPainter p;
  QImage img = Lienzo(tam, QImage::Format_ARGB32_Premultiplied, Qt::transparent, p);
  PintaReversoPropio(p);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray ReversoDibujoSvg() { return Svg(PintaReversoDibujo); }
QByteArray ReversoPropioSvg() { return Svg(PintaReversoPropio); }

}  // namespace quelva::arte
