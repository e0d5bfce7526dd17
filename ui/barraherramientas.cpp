#include "barraherramientas.h"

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
};

constexpr DefBoton kBotones[] = {
    {"Nuevo", "Nuevo Juego", "nuevo.png", "Empieza un juego nuevo"},
    {"Run", "", "run.png", "Inicia la aplicacion de fondo"},
    {"Salir", "Salir del Juego", "salir.png", "Guarda las preferencias y sale"},
};

// In twips: the toolbar, one button, and the 48-pixel picture on it.
constexpr QRect kToolbar1(9120, 120, 2595, 1110);
constexpr QSize kBoton(825, 1020);
constexpr int kLado = 720;
constexpr int kPixeles = 48;  // the plain picture's side

}  // namespace

BarraHerramientas::BarraHerramientas(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(0);
  // It stands on the board with no box of its own; its captions are
  // written in black or white, whichever reads on the board's colour.
  setAccessibleName(QStringLiteral("Barra de herramientas"));
  for (const auto& b : kBotones) {
    auto* btn = new QToolButton(this);
    const QString clave = QString::fromLatin1(b.clave);
    btn->setObjectName(clave);
    btn->setText(clave);
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    // A key meant for the board (Space, Return) never presses a button.
    btn->setFocusPolicy(Qt::NoFocus);
    btn->setToolTip(QString::fromUtf8(b.tip));
    btn->setAccessibleDescription(QString::fromUtf8(b.descripcion));
    btn->setAutoRaise(true);
    fila->addWidget(btn);
    connect(btn, &QToolButton::clicked, this, [this, clave] { emit boton(clave); });
  }
  fila->addStretch();
  Ubica(Disposicion());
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
  for (auto* btn : findChildren<QToolButton*>()) {
    QPalette pal = btn->palette();
    if (pal.color(QPalette::ButtonText) == texto && pal.color(QPalette::WindowText) == texto) continue;
    pal.setColor(QPalette::ButtonText, texto);
    pal.setColor(QPalette::WindowText, texto);
    btn->setPalette(pal);
  }
}

void BarraHerramientas::Ubica(const Disposicion& d) {
  setGeometry(d.Rect(kToolbar1));
  const int lado = d.Largo(kLado);
  const QFont fuente = FuenteSistema(d.Puntos(8.25));
  const qreal dpr = devicePixelRatioF();
  for (const auto& b : kBotones) {
    QToolButton* btn = Boton(QString::fromLatin1(b.clave));
    // Drawn at the size it is shown at: crisp at any scale and density.
    // The picture of double size serves up to twice the classic size.
    QString imagen = QStringLiteral(":/art/") + QLatin1String(b.imagen);
    if (lado * dpr > kPixeles) imagen.replace(QLatin1String(".png"), QLatin1String("@2x.png"));
    const QPixmap pm = CacheImagenes::Imagen(imagen, QSize(lado, lado), dpr);
    if (!pm.isNull()) btn->setIcon(QIcon(pm));
    btn->setIconSize(QSize(lado, lado));
    btn->setFixedSize(d.Largo(kBoton.width()), d.Largo(kBoton.height()));
    btn->setFont(fuente);
  }
}

QToolButton* BarraHerramientas::Boton(const QString& clave) const {
  return findChild<QToolButton*>(clave);
}

}  // namespace quelva::vista
