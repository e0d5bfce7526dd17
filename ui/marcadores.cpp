#include "marcadores.h"

#include <QCoreApplication>
#include <QLabel>

#include <algorithm>
#include <cmath>
#include <vector>

#include "catalogo.h"
#include "estilo.h"
#include "textoplano.h"

namespace quelva::vista {

namespace {

// Places in twips and faces at the classic size, scaled by Ubica.
constexpr QRect kLabel1(120, 360, 975, 255);
constexpr QRect kLabel2(1275, 360, 1065, 300);
constexpr QRect kPuntajeP1(120, 840, 975, 375);
constexpr QRect kPuntajeP2(1440, 840, 975, 375);
constexpr QRect kSumando(1560, 2160, 270, 360);
constexpr QRect kCartel(8640, 1560, 3015, 495);
constexpr QRect kNamelbl(8400, 6120, 1000, 360);
constexpr qreal kPtTitulos = 9.75, kPtPuntaje = 18, kPtSumando = 18, kPtCartel = 13.5, kPtNombre = 13.5;

QLabel* Etiqueta(QWidget* padre, const char* nombre, const QColor& color) {
  auto* l = new EtiquetaPlana(padre);
  l->setObjectName(QString::fromLatin1(nombre));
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

QWidget* Linea(QWidget* padre, const char* nombre) {
  auto* l = new QWidget(padre);
  l->setObjectName(QString::fromLatin1(nombre));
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
// steps down its size until it fits instead of losing its last letters,
// never below the smallest face (the board laid out before the window has
// its size would otherwise step into faces with no pixels).
//
// Every size tried is a face set up, and most of the steps only show that
// the text is still too wide. The width a text takes grows with the size,
// so the step where it starts to fit is guessed from its width at the
// first size, and taken when that size fits and the one before it does
// not: every larger size would then not fit either, and stepping down one
// quarter point at a time would stop at the same size. A guess that does
// not hold leaves the steps to be taken one by one.
void Encaja(QLabel* l, qreal minimo) {
  QFont f = l->font();
  const QString texto = l->text();
  const int ancho = l->contentsRect().width();
  auto sigue = [minimo](qreal p) { return p > minimo && p - 0.25 >= kPuntosMinimos; };
  auto cabe = [&](qreal p) {
    QFont g = f;
    g.setPointSizeF(p);
    return QFontMetrics(g).horizontalAdvance(texto) <= ancho;
  };
  const int inicial = QFontMetrics(f).horizontalAdvance(texto);
  if (inicial <= ancho || !sigue(f.pointSizeF())) {
    l->setFont(f);
    return;
  }
  // The sizes the steps go through, each made as a step makes it.
  std::vector<qreal> pasos{f.pointSizeF()};
  while (sigue(pasos.back())) pasos.push_back(pasos.back() - 0.25);
  // Faces are set up at whole pixels.
  const qreal pixeles = l->logicalDpiY() / 72.0;
  const auto enPixeles = [pixeles](qreal p) { return std::max<qreal>(1, std::round(p * pixeles)); };
  std::size_t j = 1;
  while (j + 1 < pasos.size() && inicial * enPixeles(pasos[j]) / enPixeles(pasos[0]) > ancho) ++j;
  const bool ultimo = j + 1 == pasos.size();
  if ((ultimo || cabe(pasos[j])) && (j == 1 || !cabe(pasos[j - 1]))) {
    f.setPointSizeF(pasos[j]);
  } else {
    while (sigue(f.pointSizeF()) && QFontMetrics(f).horizontalAdvance(texto) > ancho)
      f.setPointSizeF(f.pointSizeF() - 0.25);
  }
  l->setFont(f);
}

QString Texto(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

Marcadores::Marcadores(QWidget* fondo, const Tablero& tablero, bool ubicar)
    : QObject(fondo), tablero_(tablero) {
  const QColor blanco(Qt::white);
  label1_ = Etiqueta(fondo, "Label1", blanco);
  label1_->setText(QCoreApplication::translate("Tablero", "Score CPU"));
  label2_ = Etiqueta(fondo, "Label2", blanco);
  label2_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  line1_ = Linea(fondo, "Line1");
  line2_ = Linea(fondo, "Line2");

  const QColor amarillo = ColorBgr(0x00FFFF);
  puntajeP1_ = Etiqueta(fondo, "puntajeP1Lbl", amarillo);
  puntajeP2_ = Etiqueta(fondo, "puntajeP2Lbl", amarillo);

  sumando_ = Etiqueta(fondo, "SumandoLbl", ColorBgr(0x80FFFF));
  Fondo(sumando_, ColorBgr(0x008000));

  cartel_ = Etiqueta(fondo, "cartellbl", ColorPintado(static_cast<Color>(0x8000000E), Qt::white));
  cartel_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  cartel_->setWordWrap(true);

  namelbl_ = Etiqueta(fondo, "namelbl", blanco);

  if (ubicar) Ubica(disp_);
}

void Marcadores::Ubica(const Disposicion& d) {
  disp_ = d;
  label1_->setGeometry(d.Rect(kLabel1));
  label1_->setFont(FuenteTitulos(d.Puntos(kPtTitulos)));
  Encaja(label1_, d.Puntos(7.5));
  label2_->setGeometry(d.Rect(kLabel2));
  label2_->setFont(FuenteTitulos(d.Puntos(kPtTitulos)));
  // Rules one pixel thick whatever the scale, both ends included.
  line1_->setGeometry(QRect(d.Punto(1200, 360), QSize(1, d.Punto(1200, 2280).y() - d.Punto(1200, 360).y() + 1)));
  line2_->setGeometry(QRect(d.Punto(120, 720), QSize(d.Punto(2280, 720).x() - d.Punto(120, 720).x() + 1, 1)));
  puntajeP1_->setGeometry(d.Rect(kPuntajeP1));
  puntajeP1_->setFont(FuenteSistema(d.Puntos(kPtPuntaje)));
  puntajeP2_->setGeometry(d.Rect(kPuntajeP2));
  puntajeP2_->setFont(FuenteSistema(d.Puntos(kPtPuntaje)));
  sumando_->setGeometry(d.Rect(kSumando));
  sumando_->setFont(FuenteTerminal(d.Puntos(kPtSumando)));
  cartel_->setGeometry(d.Rect(kCartel));
  cartel_->setFont(FuenteSistema(d.Puntos(kPtCartel)));
  namelbl_->setGeometry(d.Rect(kNamelbl));
  namelbl_->setFont(FuenteSistema(d.Puntos(kPtNombre), true));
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
  sumando_->setAccessibleName(QCoreApplication::translate("Tablero", "Suma de las cartas elegidas: ") +
                              (s.Caption.empty() ? QCoreApplication::translate("Tablero", "ninguna") : Texto(s.Caption)));
}

void Marcadores::Cartel() {
  const QString texto = Texto(textos::Texto(tablero_.Cartel()));
  cartel_->setText(texto);
  // The turn messages can need two lines: the label grows downwards rather
  // than cutting them.
  const int alto = std::max(disp_.Rect(kCartel).height(), cartel_->heightForWidth(cartel_->width()));
  cartel_->resize(cartel_->width(), alto);
  cartel_->setAccessibleName(texto);
}

void Marcadores::Puntajes() {
  puntajeP1_->setText(Texto(tablero_.puntajeP1Lbl()));
  puntajeP2_->setText(Texto(tablero_.puntajeP2Lbl()));
  puntajeP1_->setAccessibleName(QCoreApplication::translate("Tablero", "Puntaje CPU: ") + puntajeP1_->text());
  puntajeP2_->setAccessibleName(QCoreApplication::translate("Tablero", "Tu puntaje: ") + puntajeP2_->text());
}

void Marcadores::Nombres() {
  label2_->setText(Texto(tablero_.Label2()));
  AjustaAncho(label2_);
  namelbl_->setText(Texto(tablero_.namelbl()));
  AjustaAncho(namelbl_);
}

}  // namespace quelva::vista
