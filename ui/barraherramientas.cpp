#include "barraherramientas.h"

#include <QCoreApplication>
#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

#include "cacheimagenes.h"
#include "estilo.h"

namespace quelva::vista {

namespace {

struct DefBoton {
  const char* clave;
  const char* tip;
  const char* imagen;
  const char* descripcion;
  const char* texto = nullptr;  // the caption, when it is not the key
  bool ayuda = false;           // on the second bar
  int ancho = 825;              // twips, wide enough for the caption
};

constexpr DefBoton kBotones[] = {
    {"Nuevo", QT_TRANSLATE_NOOP("Tablero", "Nuevo Juego"), "nuevo.png",
     QT_TRANSLATE_NOOP("Tablero", "Empieza un juego nuevo")},
    {"Run", "", "run.png", QT_TRANSLATE_NOOP("Tablero", "Inicia la aplicacion de fondo")},
    {"Salir", QT_TRANSLATE_NOOP("Tablero", "Salir del Juego"), "salir.png",
     QT_TRANSLATE_NOOP("Tablero", "Guarda las preferencias y sale")},
    {"Deshacer", QT_TRANSLATE_NOOP("Tablero", "Deshacer (Ctrl+Z)"), "deshacer.png",
     QT_TRANSLATE_NOOP("Tablero", "Devuelve tu última jugada y la respuesta de la computadora"), nullptr, true, 1035},
    {"Pista", QT_TRANSLATE_NOOP("Tablero", "Pista (Ctrl+H)"), "pista.png",
     QT_TRANSLATE_NOOP("Tablero", "Marca en la mesa la jugada que haría el nivel experto"), nullptr, true},
    {"PorQue", QT_TRANSLATE_NOOP("Tablero", "¿Por qué? (F2)"), "porque.png",
     QT_TRANSLATE_NOOP("Tablero", "Dice en una frase qué hizo la computadora en su última jugada y por qué"),
     QT_TRANSLATE_NOOP("Tablero", "¿Por qué?"), true, 1095},
};

// In twips: the toolbar, one button, and the 48-pixel picture on it.
constexpr QRect kToolbar1(9120, 120, 2595, 1110);
constexpr QSize kBoton(825, 1020);
constexpr int kLado = 720;
constexpr int kPixeles = 48;  // the plain picture's side

QFrame* Marco(QWidget* parent, const QString& nombre) {
  auto* marco = new QFrame(parent);
  marco->setObjectName(nombre);
  marco->setFrameShape(QFrame::StyledPanel);
  marco->setFrameShadow(QFrame::Raised);
  auto* fila = new QHBoxLayout(marco);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(0);
  return marco;
}

}  // namespace

BarraHerramientas::BarraHerramientas(QWidget* parent, bool ubicar)
    : QFrame(parent), ayuda_(Marco(parent, QStringLiteral("Toolbar2"))) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(0);
  // They stand on the board with no box of their own; their captions are
  // written in black or white, whichever reads on the board's colour.
  setAccessibleName(QCoreApplication::translate("Tablero", "Barra de herramientas"));
  ayuda_->setAccessibleName(QCoreApplication::translate("Tablero", "Barra de ayuda"));
  for (const auto& b : kBotones) {
    QFrame* barra = b.ayuda ? ayuda_ : this;
    auto* btn = new QToolButton(barra);
    const QString clave = QString::fromLatin1(b.clave);
    btn->setObjectName(clave);
    btn->setText(b.texto ? QCoreApplication::translate("Tablero", b.texto) : clave);
    btn->setAccessibleName(btn->text());
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A key meant for the board (Space, Return) never presses a button.
    btn->setFocusPolicy(Qt::NoFocus);
    btn->setToolTip(QCoreApplication::translate("Tablero", b.tip));
    btn->setAccessibleDescription(QCoreApplication::translate("Tablero", b.descripcion));
    btn->setAutoRaise(true);
    barra->layout()->addWidget(btn);
    connect(btn, &QToolButton::clicked, this, [this, clave] { emit boton(clave); });
  }
  fila->addStretch();
  static_cast<QHBoxLayout*>(ayuda_->layout())->addStretch();
  if (ubicar) Ubica(Disposicion());
  AjustaTexto();
}

void BarraHerramientas::changeEvent(QEvent* e) {
  // The board's colour reaches the toolbar as a change of its palette.
  if (e->type() == QEvent::PaletteChange) AjustaTexto();
  QFrame::changeEvent(e);
}

QColor BarraHerramientas::ColorTexto() const { return TextoLegible(palette().color(QPalette::Window)); }

void BarraHerramientas::AjustaTexto() {
  const QColor texto = ColorTexto();
  // A button under the pointer is drawn raised in the button colour: the
  // board's own, so that the caption reads there too.
  const QColor fondo = palette().color(QPalette::Window);
  for (QFrame* barra : {static_cast<QFrame*>(this), ayuda_}) {
    for (auto* btn : barra->findChildren<QToolButton*>()) {
      QPalette pal = btn->palette();
      if (pal.color(QPalette::ButtonText) == texto && pal.color(QPalette::WindowText) == texto &&
          pal.color(QPalette::Button) == fondo)
        continue;
      pal.setColor(QPalette::ButtonText, texto);
      pal.setColor(QPalette::WindowText, texto);
      pal.setColor(QPalette::Button, fondo);
      btn->setPalette(pal);
    }
  }
}

void BarraHerramientas::Ubica(const Disposicion& d) {
  setGeometry(d.Rect(kToolbar1));
  ayuda_->setGeometry(d.Rect(lugar::kBarraAyuda));
  const int lado = d.Largo(kLado);
  const QFont fuente = FuenteSistema(d.Puntos(8.25));
  const qreal dpr = devicePixelRatioF();
  for (const auto& b : kBotones) {
    QToolButton* btn = Boton(QString::fromLatin1(b.clave));
    // Drawn at the size it is shown at: crisp at any scale and density.
    const QPixmap pm = CacheImagenes::Imagen(Imagen(b.imagen, lado), QSize(lado, lado), dpr);
    if (!pm.isNull()) btn->setIcon(QIcon(pm));
    btn->setIconSize(QSize(lado, lado));
    btn->setFixedSize(d.Largo(b.ancho), d.Largo(kBoton.height()));
    btn->setFont(fuente);
  }
  // The buttons stand at their new places at once, not only once the
  // window's events have run: the board may be laid out while it is shown.
  for (QFrame* barra : {static_cast<QFrame*>(this), ayuda_}) barra->layout()->activate();
}

QString BarraHerramientas::Imagen(const char* imagen, int lado) const {
  // The picture of double size serves up to twice the classic size.
  QString ruta = QStringLiteral(":/art/") + QLatin1String(imagen);
  if (lado * devicePixelRatioF() > kPixeles) ruta.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
  return ruta;
}

void BarraHerramientas::Anticipa(const Disposicion& d) const {
  const int lado = d.Largo(kLado);
  for (const auto& b : kBotones)
    CacheImagenes::Anticipa(Imagen(b.imagen, lado), QSize(lado, lado), devicePixelRatioF());
}

QToolButton* BarraHerramientas::Boton(const QString& clave) const {
  if (auto* b = findChild<QToolButton*>(clave)) return b;
  return ayuda_->findChild<QToolButton*>(clave);
}

}  // namespace quelva::vista
