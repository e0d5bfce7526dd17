#include "panelmano.h"

#include <QCoreApplication>
#include <QPainter>

#include "textosjugada.h"

namespace quelva::vista {

ResumenPila Resumen(const reglas::Estado& e, reglas::Lado l) {
  reglas::Cartas pila = reglas::Pila(e, l);
  // Before anybody took, the rest of the table goes to nobody and counts
  // for the human.
  if (l == reglas::Lado::Humano)
    for (int k = 1; k <= reglas::kCartas; ++k)
      if (e.duenio[static_cast<std::size_t>(k)] == reglas::Duenio::Vacio)
        pila |= reglas::Bit(static_cast<reglas::Carta>(k));
  ResumenPila r;
  r.cartas = reglas::Cuantas(pila);
  r.oros = reglas::Cuantas(pila & reglas::kOros);
  r.sietes = reglas::Cuantas(pila & reglas::kSietes);
  r.sieteDeOros = reglas::Tiene(pila, reglas::kSieteDeOros);
  r.quelvas = e.quelvas[static_cast<std::size_t>(reglas::Indice(l))];
  return r;
}

PanelMano::PanelMano(reglas::Lado lado, QWidget* parent) : QWidget(parent), lado_(lado) {
  setObjectName(lado == reglas::Lado::Cpu ? QStringLiteral("PanelCpu") : QStringLiteral("PanelHumano"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  nombre_ = lado == reglas::Lado::Cpu ? QString::fromStdString(texto::Cpu()) : QString();
  Renombra();
}

void PanelMano::PonerNombre(const QString& nombre) {
  if (nombre == nombre_) return;
  nombre_ = nombre;
  Renombra();
  update();
}

void PanelMano::Muestra(const ResumenPila& r) {
  if (r == r_) return;
  r_ = r;
  Renombra();
  update();
}

QStringList PanelMano::Lineas() const {
  return {QString::fromStdString(texto::Cuenta(texto::Dato::Cartas, r_.cartas)),
          QString::fromStdString(texto::Cuenta(texto::Dato::Oros, r_.oros)),
          QString::fromStdString(texto::Cuenta(texto::Dato::Sietes, r_.sietes)),
          QString::fromStdString(texto::TieneSieteDeOros(r_.sieteDeOros)),
          QString::fromStdString(texto::Cuenta(texto::Dato::Quelvas, r_.quelvas))};
}

void PanelMano::Renombra() {
  setAccessibleName(QCoreApplication::translate("Tablero", "Cartas tomadas por ") + nombre_);
  setAccessibleDescription(Lineas().join(QStringLiteral(", ")));
}

QRect PanelMano::RectPila() const {
  // A card of the pile: a third of the panel's width, in card proportions,
  // standing on the panel's bottom edge; the stack grows upwards.
  const int w = std::max(8, width() * 30 / 100);
  const int h = std::min(height() * 55 / 100, w * 150 / 95);
  const int base = height() - h - height() / 12;
  const int alto = (height() - h) * 6 / 10;  // room for the whole deck
  const int sube = alto * std::min(r_.cartas, reglas::kCartas) / reglas::kCartas;
  return QRect(width() / 20, base - sube, h * 95 / 150, h);
}

void PanelMano::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal radio = std::max(3, height() / 25);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio, radio);

  // The pile: one edge for every few cards, so its height follows the count.
  const QRect tope = RectPila();
  const QRect base = tope;
  if (r_.cartas > 0) {
    const int fondoY = height() - tope.height() - height() / 12;
    const int capas = std::max(1, (fondoY - tope.y()) / 2 + 1);
    for (int i = 0; i < capas; ++i) {
      const int y = fondoY - (fondoY - tope.y()) * i / std::max(1, capas - 1);
      const QRectF c(base.x(), y, base.width(), base.height());
      p.setPen(QPen(QColor(250, 245, 230), 1));
      p.setBrush(QColor(150, 30, 35));
      p.drawRoundedRect(c.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    }
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(std::max(8, tope.width() * 4 / 10));
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(tope, Qt::AlignCenter, QString::number(r_.cartas));
  } else {
    p.setPen(QPen(QColor(255, 255, 255, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(tope).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
  }

  // The name and the lines, to the right of the pile.
  const int x = tope.right() + width() / 15;
  const QRect zona(x, height() / 20, width() - x - width() / 30, height() - height() / 10);
  QFont titulo = font();
  titulo.setBold(true);
  titulo.setPixelSize(std::max(8, height() / 9));
  QFont cuerpo = font();
  cuerpo.setPixelSize(std::max(7, height() / 12));
  p.setPen(Qt::white);
  p.setFont(titulo);
  const QFontMetrics mt(titulo);
  p.drawText(QRect(zona.x(), zona.y(), zona.width(), mt.height()), Qt::AlignLeft | Qt::AlignVCenter,
             mt.elidedText(nombre_, Qt::ElideRight, zona.width()));
  p.setFont(cuerpo);
  const QFontMetrics mc(cuerpo);
  int y = zona.y() + mt.height() + mc.height() / 3;
  const QStringList lineas = Lineas();
  for (int i = 0; i < lineas.size(); ++i) {
    const bool destaca = (i == 3 && r_.sieteDeOros) || (i == 4 && r_.quelvas > 0);
    p.setPen(destaca ? QColor(255, 230, 90) : QColor(255, 255, 255));
    p.drawText(QRect(zona.x(), y, zona.width(), mc.height()), Qt::AlignLeft | Qt::AlignVCenter,
               mc.elidedText(lineas[i], Qt::ElideRight, zona.width()));
    y += mc.height() * 12 / 10;
  }
}

}  // namespace quelva::vista
