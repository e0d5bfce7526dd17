#include "marcadores.h"

#include <QLabel>

#include "estilo.h"
#include "textoplano.h"
#include "medidas.h"

namespace quelva::vista {

namespace {

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QRect& r, const QFont& f,
                 const QColor& color) {
  auto* l = new EtiquetaPlana(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setGeometry(r);
  l->setFont(f);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, color);
  l->setPalette(pal);
  return l;
}

void Fondo(QLabel* l, const QColor& c) {
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, c);
  l->setPalette(pal);
  l->setAutoFillBackground(true);
}

QWidget* Linea(QWidget* padre, const char* nombre, QPoint desde, QPoint hasta) {
  auto* l = new QWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setGeometry(QRect(desde, hasta));  // one pixel wide, both ends included
  QPalette pal = l->palette();
  pal.setColor(QPalette::Window, QColor(255, 255, 255, 170));
  l->setPalette(pal);
  l->setAutoFillBackground(true);
  return l;
}

// A label that sizes itself to its text keeps its left edge and top.
void AjustaAncho(QLabel* l, int minimo = 0) {
  const int ancho = l->fontMetrics().horizontalAdvance(l->text()) + 2 * l->margin() + 2;
  l->resize(std::max(minimo, ancho), l->height());
}

// The free faces run wider than the classic ones: a fixed-width caption
// steps down its size until it fits instead of losing its last letters.
void Encaja(QLabel* l, qreal minimo) {
  QFont f = l->font();
  while (f.pointSizeF() > minimo &&
         QFontMetrics(f).horizontalAdvance(l->text()) > l->contentsRect().width()) {
    f.setPointSizeF(f.pointSizeF() - 0.25);
  }
  l->setFont(f);
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Marcadores::Marcadores(QWidget* fondo, const Tablero& tablero)
    : QObject(fondo), tablero_(tablero) {
  const QColor blanco(Qt::white);
  label1_ = Etiqueta(fondo, "Label1", RectTw(120, 360, 975, 255), FuenteTitulos(9.75), blanco);
  label1_->setText(QStringLiteral("Score CPU"));
  Encaja(label1_, 7.5);
  label2_ = Etiqueta(fondo, "Label2", RectTw(1275, 360, 1065, 300), FuenteTitulos(9.75), blanco);
  label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  line1_ = Linea(fondo, "Line1", QPoint(Tw(1200), Tw(360)), QPoint(Tw(1200), Tw(2280)));
  line2_ = Linea(fondo, "Line2", QPoint(Tw(120), Tw(720)), QPoint(Tw(2280), Tw(720)));

  const QColor amarillo = ColorBgr(0x00FFFF);
  puntajeP1_ = Etiqueta(fondo, "puntajeP1Lbl", RectTw(120, 840, 975, 375), FuenteSistema(18), amarillo);
  puntajeP2_ = Etiqueta(fondo, "puntajeP2Lbl", RectTw(1440, 840, 975, 375), FuenteSistema(18), amarillo);

  sumando_ = Etiqueta(fondo, "SumandoLbl", RectTw(1560, 2160, 270, 360), FuenteTerminal(18),
                      ColorBgr(0x80FFFF));
  Fondo(sumando_, ColorBgr(0x008000));

  cartel_ = Etiqueta(fondo, "cartellbl", RectTw(8640, 1560, 3015, 495), FuenteSistema(13.5),
                     ColorPintado(static_cast<Color>(0x8000000E), Qt::white));
  cartel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cartel_->setWordWrap(true);
  Fondo(cartel_, ColorBgr(0x008000));

  namelbl_ = Etiqueta(fondo, "namelbl", RectTw(8400, 6120, 1000, 360), FuenteSistema(13.5, true), blanco);

  Actualiza(Elemento::Todo);
}

void Marcadores::Actualiza(Elemento e) {
  switch (e) {
    case Elemento::Sumando: Sumando(); break;
    case Elemento::Cartel: Cartel(); break;
    case Elemento::PuntajeP1:
    case Elemento::PuntajeP2: Puntajes(); break;
    case Elemento::Nombres: Nombres(); break;
    case Elemento::Todo:
      Sumando();
      Cartel();
      Puntajes();
      Nombres();
      break;
    default: break;
  }
}

void Marcadores::Sumando() {
  const auto& s = tablero_.SumandoLbl();
  sumando_->setText(Texto(s.Caption));
  sumando_->adjustSize();
  sumando_->setVisible(s.Visible);
  sumando_->setAccessibleName(QStringLiteral("Suma de las cartas elegidas: ") +
                              (s.Caption.empty() ? QStringLiteral("ninguna") : Texto(s.Caption)));
}

void Marcadores::Cartel() {
  const QString texto = Texto(tablero_.cartellbl());
  cartel_->setText(texto);
  // The turn messages can need two lines: the label grows downwards rather
  // than cutting them.
  const int alto = std::max(Tw(495), cartel_->heightForWidth(cartel_->width()));
  cartel_->resize(cartel_->width(), alto);
  cartel_->setAccessibleName(texto);
}

void Marcadores::Puntajes() {
  puntajeP1_->setText(Texto(tablero_.puntajeP1Lbl()));
  puntajeP2_->setText(Texto(tablero_.puntajeP2Lbl()));
  puntajeP1_->setAccessibleName(QStringLiteral("Puntaje CPU: ") + puntajeP1_->text());
  puntajeP2_->setAccessibleName(QStringLiteral("Tu puntaje: ") + puntajeP2_->text());
}

void Marcadores::Nombres() {
  label2_->setText(Texto(tablero_.Label2()));
  AjustaAncho(label2_);
  namelbl_->setText(Texto(tablero_.namelbl()));
  AjustaAncho(namelbl_);
}

}  // namespace quelva::vista
