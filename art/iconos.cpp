#include "iconos.h"

#include "emblemas.h"
#include "trazos.h"

#include <QBuffer>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRegularExpression>
#include <QSvgGenerator>

#include <tuple>

namespace quelva::arte {

namespace {

// Toolbar pictures are drawn on a 48-unit square.
void Anillo(QPainter& p) {
  QPainterPath anillo = Ovalo({24, 24}, 19, 19).subtracted(Ovalo({24, 24}, 10.5, 10.5));
  QRadialGradient g(QPointF(19, 18), 26);
  g.setColorAt(0, QColor(0xf2, 0xf2, 0xf2));
  g.setColorAt(0.55, QColor(0xa8, 0xa8, 0xa8));
  g.setColorAt(1, QColor(0x6a, 0x6a, 0x6a));
  Pinta(p, anillo, g, QColor(0x44, 0x44, 0x44), 1.4);
  // A highlight along the upper left of the ring.
  QPainterPath brillo;
  brillo.arcMoveTo(QRectF(9.5, 9.5, 29, 29), 100);
  brillo.arcTo(QRectF(9.5, 9.5, 29, 29), 100, 70);
  p.setPen(QPen(QColor(255, 255, 255, 170), 2.2, Qt::SolidLine, Qt::RoundCap));
  p.setBrush(Qt::NoBrush);
  p.drawPath(brillo);
}

void Panel(QPainter& p) {
  QPainterPath panel;
  panel.addRoundedRect(QRectF(5, 10, 38, 28), 5, 5);
  Pinta(p, panel, Degradado({0, 10}, {0, 38}, {QColor(0xfa, 0xfb, 0xfd), QColor(0xdc, 0xe3, 0xee)}),
        QColor(0x70, 0x80, 0x98), 1.4);
  for (double x : {17.0, 31.0}) {
    QRadialGradient g(QPointF(x - 1.5, 22.5), 7);
    g.setColorAt(0, QColor(0x9c, 0xc6, 0xff));
    g.setColorAt(0.5, QColor(0x2f, 0x74, 0xe0));
    g.setColorAt(1, QColor(0x12, 0x3e, 0x9a));
    Pinta(p, Ovalo({x, 24}, 5.5, 5.5), g, QColor(0x0e, 0x2c, 0x6e), 1.0);
  }
}

void Cruz(QPainter& p) {
  QPainterPath cuadro;
  cuadro.addRoundedRect(QRectF(5, 5, 38, 38), 6, 6);
  Pinta(p, cuadro, Degradado({0, 5}, {0, 43}, {QColor(0xe8, 0x7a, 0x22), QColor(0xc0, 0x50, 0x06),
                                                QColor(0x9a, 0x3c, 0x00)}),
        QColor(0x6a, 0x28, 0x00), 1.4);
  for (const auto& [color, grosor, dy] :
       {std::tuple{QColor(0x5a, 0x20, 0x00, 140), 7.0, 1.0}, std::tuple{QColor(Qt::white), 6.0, 0.0}}) {
    p.setPen(QPen(color, grosor, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(15, 15 + dy), QPointF(33, 33 + dy));
    p.drawLine(QPointF(33, 15 + dy), QPointF(15, 33 + dy));
  }
}

void Pregunta(QPainter& p) {
  QRadialGradient g(QPointF(19, 17), 28);
  g.setColorAt(0, QColor(0x8c, 0xbc, 0xf4));
  g.setColorAt(0.5, QColor(0x2a, 0x6c, 0xc8));
  g.setColorAt(1, QColor(0x14, 0x3c, 0x86));
  Pinta(p, Ovalo({24, 24}, 19, 19), g, QColor(0x0c, 0x28, 0x5e), 1.4);
  QPainterPath gancho;
  gancho.moveTo(17, 18.5);
  gancho.cubicTo(17, 11, 31, 10, 31, 18);
  gancho.cubicTo(31, 23, 24, 23.5, 24, 29);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, 4.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(gancho);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(24, 35.5), 2.8, 2.8);
}

// A card of the icon, 46 by 66 units around its centre, turned.
void Naipe(QPainter& p, QPointF centro, double grados, bool oro) {
  p.save();
  p.translate(centro);
  p.rotate(grados);
  QPainterPath carta;
  carta.addRoundedRect(QRectF(-23, -33, 46, 66), 5, 5);
  Pinta(p, carta, QColor(0xfb, 0xf8, 0xf0), QColor(0x3a, 0x34, 0x2e), 1.6);
  p.setPen(QPen(ColorPalo(oro ? Palo::Oro : Palo::Copa), 0.9));
  p.setBrush(Qt::NoBrush);
  p.drawRoundedRect(QRectF(-19.5, -29.5, 39, 59), 3, 3);
  if (oro) {
    PintaOro(p, {0, 0}, 31, 1.0);
  } else {
    PintaCopa(p, {0, 1}, 40, 1.0);
  }
  p.restore();
}

// The icon on a 100-unit square.
void PintaIcono(QPainter& p) {
  Naipe(p, {33, 54}, -20, true);
  Naipe(p, {66, 47}, 10, false);
}

QImage Lienzo(int lado) {
  QImage img(lado, lado, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  return img;
}

void Flecha(QPainter& p) {
  // An arc from the right turning back to the left, its head pointing left.
  QPainterPath arco;
  arco.moveTo(38, 36);
  arco.cubicTo(40, 18, 26, 12, 14, 20);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x12, 0x3e, 0x9a), 7, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arco);
  p.setPen(QPen(QColor(0x4a, 0x8c, 0xec), 4, Qt::SolidLine, Qt::RoundCap));
  p.drawPath(arco);
  QPainterPath punta;
  punta.moveTo(6, 22);
  punta.lineTo(20, 10);
  punta.lineTo(22, 28);
  punta.closeSubpath();
  Pinta(p, punta, QColor(0x2f, 0x74, 0xe0), QColor(0x12, 0x3e, 0x9a), 1.4);
}

void Bombilla(QPainter& p) {
  QRadialGradient g(QPointF(21, 16), 18);
  g.setColorAt(0, QColor(0xff, 0xfb, 0xd0));
  g.setColorAt(0.6, QColor(0xff, 0xd8, 0x30));
  g.setColorAt(1, QColor(0xe0, 0x9a, 0x00));
  Pinta(p, Ovalo({24, 19}, 13, 13), g, QColor(0x8a, 0x5a, 0x00), 1.4);
  QPainterPath base;
  base.addRoundedRect(QRectF(18, 32, 12, 9), 2, 2);
  Pinta(p, base, QColor(0x9a, 0x9a, 0x9a), QColor(0x44, 0x44, 0x44), 1.2);
  p.setPen(QPen(QColor(0x44, 0x44, 0x44), 1.2));
  p.drawLine(QPointF(18, 35.5), QPointF(30, 35.5));
  p.drawLine(QPointF(18, 38.5), QPointF(30, 38.5));
}

void DibujaBoton(QPainter& p, Boton boton) {
  switch (boton) {
    case Boton::Nuevo: Anillo(p); break;
    case Boton::Run: Panel(p); break;
    case Boton::Salir: Cruz(p); break;
    case Boton::PorQue: Pregunta(p); break;
    case Boton::Deshacer: Flecha(p); break;
    case Boton::Pista: Bombilla(p); break;
  }
}

}  // namespace

QImage PictureBoton(Boton boton, int lado) {
  QImage img = Lienzo(lado);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(lado / 48.0, lado / 48.0);
  DibujaBoton(p, boton);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray PictureBotonSvg(Boton boton) {
  QByteArray texto;
  QBuffer salida(&texto);
  salida.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&salida);
  svg.setSize(QSize(48, 48));
  svg.setViewBox(QRectF(0, 0, 48, 48));
  svg.setResolution(96);
  QPainter p(&svg);
  p.setRenderHint(QPainter::Antialiasing);
  DibujaBoton(p, boton);
  p.end();
  return texto;
}

QImage Icono(int lado) {
  QImage img = Lienzo(lado);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.scale(lado / 100.0, lado / 100.0);
  PintaIcono(p);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

QByteArray IconoSvg() {
  QByteArray texto;
  QBuffer salida(&texto);
  salida.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&salida);
  svg.setSize(QSize(256, 256));
  svg.setViewBox(QRectF(0, 0, 100, 100));
  svg.setResolution(96);
  svg.setTitle(QStringLiteral("Quelva"));
  svg.setDescription(QStringLiteral("Two cards of the Spanish deck"));
  QPainter p(&svg);
  p.setRenderHint(QPainter::Antialiasing);
  PintaIcono(p);
  p.end();
  // Desktops size icons in pixels; the generator states millimetres.
  static const QRegularExpression tamanio(QStringLiteral("width=\"[0-9.]+mm\" height=\"[0-9.]+mm\""));
  return QString::fromUtf8(texto)
      .replace(tamanio, QStringLiteral("width=\"256\" height=\"256\""))
      .toUtf8();
}

}  // namespace quelva::arte
