/*
 * Draws card faces and backs with painter calls alone, needing no picture file. A card is known by
 * an index from 1 to kCantCartas, from which suit, value and colour are worked out by arithmetic
 * on blocks of ten. Both painters start from a transparent canvas and place everything as
 * fractions of the card's size, so the design scales with it. An index out of range gives an empty
 * text, a value of 0 or a blank card.
 */
#include "cartaplana.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "classnaipe.h"
#include "estilo.h"
#include "textosjugada.h"

namespace quelva::vista {

namespace {

bool IndiceValido(int indice) { return indice >= 1 && indice <= classnaipe::kCantCartas; }

QColor ColorDePalo(int indice) {
  // Ten indices to a suit: 1 to 10 are espada, 11 to 20 basto, 21 to 30 oro, and the rest copa.
  // There is no range check here; CartaPlana makes it before asking for a colour.
  switch ((indice - 1) / 10) {
    case 0: return QColor(30, 70, 160);   // espada: steel blue
    case 1: return QColor(30, 110, 40);   // basto: green
    case 2: return QColor(190, 130, 0);   // oro: gold
    default: return QColor(180, 30, 30);  // copa: red
  }
}

// A small emblem of the suit, centred in `r`.
void PintaEmblema(QPainter& p, int indice, const QRectF& r) {
  const QColor c = ColorDePalo(indice);
  // CartaPlana draws its large number after the small emblem with the pen it set before, so pen
  // and brush must come back unchanged.
  p.save();
  p.setPen(QPen(c.darker(130), std::max(1.0, r.width() / 14)));
  p.setBrush(c);
  const QPointF m = r.center();
  const qreal w = r.width(), h = r.height();
  switch ((indice - 1) / 10) {
    case 0: {  // a sword: blade and guard
      p.drawLine(QPointF(m.x(), r.top()), QPointF(m.x(), r.bottom()));
      p.drawLine(QPointF(m.x() - w * 0.3, r.top() + h * 0.7), QPointF(m.x() + w * 0.3, r.top() + h * 0.7));
      break;
    }
    case 1: {  // a club: a thick tapered stick
      QPainterPath palo;
      palo.moveTo(m.x() - w * 0.08, r.bottom());
      palo.lineTo(m.x() - w * 0.22, r.top() + h * 0.1);
      // The control point lies above r, but the curve only climbs halfway to it: its top is at
      // 0.025 of the height, still inside.
      palo.quadTo(m.x(), r.top() - h * 0.05, m.x() + w * 0.22, r.top() + h * 0.1);
      palo.lineTo(m.x() + w * 0.08, r.bottom());
      palo.closeSubpath();
      p.drawPath(palo);
      break;
    }
    case 2:  // a coin
      // Both radii come from the width, so the coin stays round when r is not square.
      p.drawEllipse(m, w * 0.38, w * 0.38);
      p.setBrush(Qt::NoBrush);
      p.drawEllipse(m, w * 0.22, w * 0.22);
      break;
    default: {  // a cup: bowl, stem and foot
      QPainterPath copa;
      copa.moveTo(r.left() + w * 0.15, r.top() + h * 0.1);
      copa.lineTo(r.right() - w * 0.15, r.top() + h * 0.1);
      copa.quadTo(r.right() - w * 0.15, r.top() + h * 0.55, m.x() + w * 0.06, r.top() + h * 0.6);
      copa.lineTo(m.x() + w * 0.06, r.top() + h * 0.85);
      copa.lineTo(m.x() + w * 0.25, r.bottom());
      copa.lineTo(m.x() - w * 0.25, r.bottom());
      copa.lineTo(m.x() - w * 0.06, r.top() + h * 0.85);
      copa.lineTo(m.x() - w * 0.06, r.top() + h * 0.6);
      copa.quadTo(r.left() + w * 0.15, r.top() + h * 0.55, r.left() + w * 0.15, r.top() + h * 0.1);
      p.drawPath(copa);
      break;
    }
  }
  p.restore();
}

QPixmap Lienzo(QSize tam, qreal dpr) {
  // The pixmap is allocated in device pixels but painted in logical ones: 100 x 150 at density 2
  // holds 200 x 300 pixels, and callers still draw in 100 x 150.
  QPixmap pm(tam * dpr);
  pm.setDevicePixelRatio(dpr);
  // A new pixmap's contents are undefined, and the corners outside the rounded card are never
  // painted.
  pm.fill(Qt::transparent);
  return pm;
}

}  // namespace

// Index 25 gives 24 % 10 + 1 = 5, the five of the third suit.
int ValorDeIndice(int indice) { return IndiceValido(indice) ? ((indice - 1) % 10) + 1 : 0; }

QString PaloTexto(int indice) {
  return IndiceValido(indice) ? QString::fromLatin1(PaloDeIndice(indice)) : QString();
}

QString NombreCarta(int indice) {
  // Checked before the cast, so that no number outside the deck becomes a reglas::Carta.
  if (!IndiceValido(indice)) return {};
  return QString::fromStdString(texto::Carta(static_cast<reglas::Carta>(indice)));
}

QPixmap CartaPlana(int indice, QSize tam, qreal dpr) {
  QPixmap pm = Lienzo(tam, dpr);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  // Half a pixel in on each side, so that the one-pixel outline falls wholly within the canvas.
  const QRectF r = QRectF(QPointF(0, 0), QSizeF(tam)).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radio = tam.width() * 0.07;
  p.setPen(QPen(QColor(90, 90, 90), 1));
  p.setBrush(QColor(252, 250, 242));
  p.drawRoundedRect(r, radio, radio);
  if (!IndiceValido(indice)) return pm;

  const QColor c = ColorDePalo(indice);
  const QString numero = QString::number(ValorDeIndice(indice));
  const qreal w = tam.width(), h = tam.height();

  // Corner index, where overlapping cards still show it.
  QFont chica = FuenteTitulos(8);
  // The pixel size replaces the size asked of FuenteTitulos, tying the text to the card: 18 pixels
  // on a card 150 high, and never under 8.
  chica.setPixelSize(std::max(8, qRound(h * 0.12)));
  p.setFont(chica);
  p.setPen(c.darker(120));
  const QRectF esquina(w * 0.05, h * 0.03, w * 0.3, h * 0.14);
  p.drawText(esquina, Qt::AlignHCenter | Qt::AlignTop, numero);
  PintaEmblema(p, indice, QRectF(w * 0.1, h * 0.18, w * 0.2, h * 0.12));

  QFont grande = FuenteTitulos(20);
  grande.setPixelSize(std::max(10, qRound(h * 0.3)));
  p.setFont(grande);
  p.drawText(QRectF(0, h * 0.18, w, h * 0.36), Qt::AlignCenter, numero);
  PintaEmblema(p, indice, QRectF(w * 0.32, h * 0.54, w * 0.36, h * 0.22));

  QFont nombre = FuenteSistema(8, true);
  nombre.setPixelSize(std::max(7, qRound(h * 0.09)));
  p.setFont(nombre);
  p.drawText(QRectF(0, h * 0.8, w, h * 0.14), Qt::AlignCenter, PaloTexto(indice));
  return pm;
}

QPixmap ReversoPlano(QSize tam, qreal dpr) {
  QPixmap pm = Lienzo(tam, dpr);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  const QRectF r = QRectF(QPointF(0, 0), QSizeF(tam)).adjusted(0.5, 0.5, -0.5, -0.5);
  const qreal radio = tam.width() * 0.07;
  p.setPen(QPen(QColor(60, 20, 20), 1));
  p.setBrush(QColor(250, 246, 236));
  p.drawRoundedRect(r, radio, radio);
  const QRectF dentro = r.adjusted(tam.width() * 0.08, tam.width() * 0.08, -tam.width() * 0.08,
                                   -tam.width() * 0.08);
  QLinearGradient grad(dentro.topLeft(), dentro.bottomRight());
  grad.setColorAt(0, QColor(150, 25, 35));
  grad.setColorAt(1, QColor(95, 10, 20));
  p.setBrush(grad);
  p.setPen(Qt::NoPen);
  p.drawRoundedRect(dentro, radio * 0.6, radio * 0.6);
  // A lattice of fine gold lines.
  p.setClipRect(dentro);
  p.setPen(QPen(QColor(230, 190, 90, 150), 1));
  // The floor of 4 keeps the lines apart on a tiny card and the loop's step above zero.
  const qreal paso = std::max(4.0, tam.width() / 9.0);
  // Each pass draws two crossing diagonals that move as far sideways as down, so the first starts
  // one full height left of the panel to cover its lower left corner. On a 100 x 150 card the
  // panel is 83 x 133 and the step about 11.1, which takes 20 passes. The clip cuts off what runs
  // past the sides.
  for (qreal x = dentro.left() - dentro.height(); x < dentro.right(); x += paso) {
    p.drawLine(QPointF(x, dentro.top()), QPointF(x + dentro.height(), dentro.bottom()));
    p.drawLine(QPointF(x + dentro.height(), dentro.top()), QPointF(x, dentro.bottom()));
  }
  p.setClipping(false);
  p.setPen(QPen(QColor(230, 190, 90), 1.5));
  p.setBrush(QColor(150, 25, 35));
  // Painted last, so that its solid fill covers the lattice in the middle.
  p.drawEllipse(dentro.center(), dentro.width() * 0.22, dentro.width() * 0.22);
  return pm;
}

}  // namespace quelva::vista
