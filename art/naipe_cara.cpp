#include "naipe_cara.h"

#include "figuras.h"
#include "pintas.h"
#include "trazos.h"

#include <QBuffer>
#include <QFont>
#include <QSvgGenerator>
#include <QFontMetricsF>
#include <QPainterPath>

#include <stdexcept>

namespace quelva::arte {

namespace {

// Breaks in the frame line tell the suit even when the card is half
// covered: none for oros, one for copas, two for espadas, three for bastos.
int Pausas(Palo palo) {
  switch (palo) {
    case Palo::Oro: return 0;
    case Palo::Copa: return 1;
    case Palo::Espada: return 2;
    case Palo::Basto: return 3;
  }
  return 0;
}

void PintaMarco(QPainter& p, Palo palo) {
  const QRectF marco(kMarco, kMarco, kAnchoCarta - 2 * kMarco, kAltoCarta - 2 * kMarco);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(ColorPalo(palo), 1.4));
  p.drawRoundedRect(marco, 5, 5);
  const int pausas = Pausas(palo);
  const double hueco = 9.0, paso = 22.0;
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xff, 0xfe, 0xf8));
  for (int i = 0; i < pausas; ++i) {
    const double x = kAnchoCarta / 2 + (i - (pausas - 1) / 2.0) * paso;
    for (double y : {marco.top(), marco.bottom()}) {
      p.drawRect(QRectF(x - hueco / 2, y - 2, hueco, 4));
    }
  }
}

QFont FuenteIndice() {
  QFont f(QStringLiteral("Liberation Serif"));
  f.setBold(true);
  f.setPixelSize(31);
  f.setStyleStrategy(QFont::PreferOutline);
  if (QFontInfo(f).family() != QStringLiteral("Liberation Serif")) {
    throw std::runtime_error("the font Liberation Serif (fonts-liberation2) is not installed");
  }
  return f;
}

// Number on top, small emblem under it; drawn for the top-left corner, the
// bottom-right one is the same turned half round.
void PintaIndice(QPainter& p, Palo palo, int valor) {
  static const QFont fuente = FuenteIndice();
  // Every number stands on the same baseline, so the emblem under it sits
  // in the same place on every card of the suit.
  static const double altoCifras = [] {
    QPainterPath cero;
    cero.addText(0, 0, fuente, QStringLiteral("0"));
    return -cero.boundingRect().top();
  }();
  QPainterPath cifras;
  cifras.addText(0, 0, fuente, QString::number(valor));
  const double apriete = valor >= 10 ? 0.78 : 1.0;  // two digits must fit the corner
  const double cx = kMarco + 3 + kIndiceAncho / 2;
  const double base = kMarco + 5 + altoCifras;
  QTransform t;
  t.translate(cx, base);
  t.scale(apriete, 1.0);
  t.translate(-cifras.boundingRect().center().x(), 0);
  p.setPen(Qt::NoPen);
  p.setBrush(ColorPalo(palo));
  p.drawPath(t.map(cifras));
  const double alto = palo == Palo::Oro ? 21.0 : 25.0;
  const double medio = palo == Palo::Oro ? base + 4 + 12.5 : base + 4 + alto / 2;
  PintaEmblema(p, palo, {cx, medio}, alto, 0.8);
}

}  // namespace

void PintaCartulina(QPainter& p, double radio) {
  p.setPen(QPen(QColor(0x55, 0x50, 0x4a), 1.2));
  p.setBrush(QColor(0xff, 0xfe, 0xf8));
  p.drawRoundedRect(QRectF(0.6, 0.6, kAnchoCarta - 1.2, kAltoCarta - 1.2), radio, radio);
}

void PintaCara(QPainter& p, Palo palo, int valor) {
  PintaCartulina(p);
  PintaMarco(p, palo);
  if (valor == 1) {
    PintaAs(p, palo);
  } else if (valor <= 7) {
    PintaPintas(p, palo, valor);
  } else {
    PintaFigura(p, palo, valor);
  }
  PintaIndice(p, palo, valor);
  p.save();
  p.translate(kAnchoCarta, kAltoCarta);
  p.rotate(180);
  PintaIndice(p, palo, valor);
  p.restore();
}

QByteArray CaraSvg(Palo palo, int valor) {
  QByteArray texto;
  QBuffer salida(&texto);
  salida.open(QIODevice::WriteOnly);
  QSvgGenerator svg;
  svg.setOutputDevice(&salida);
  svg.setSize(QSize(int(kAnchoCarta), int(kAltoCarta)));
  svg.setViewBox(QRectF(0, 0, kAnchoCarta, kAltoCarta));
  svg.setResolution(96);
  QPainter p(&svg);
  p.setRenderHint(QPainter::Antialiasing);
  PintaCara(p, palo, valor);
  p.end();
  return texto;
}

QImage Cara(Palo palo, int valor, QSize tam) {
  QImage img(tam, QImage::Format_ARGB32_Premultiplied);
  img.fill(Qt::transparent);
  QPainter p(&img);
  p.setRenderHint(QPainter::Antialiasing);
  p.setRenderHint(QPainter::SmoothPixmapTransform);
  p.scale(tam.width() / kAnchoCarta, tam.height() / kAltoCarta);
  PintaCara(p, palo, valor);
  p.end();
  return img.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace quelva::arte
