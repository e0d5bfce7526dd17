#include "barraherramientas.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QToolButton>

#include "lectorimagen.h"
#include "medidas.h"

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
    {"Deshacer", "Deshacer (Ctrl+Z)", "deshacer.png", "Devuelve tu ultima jugada y la respuesta de la computadora"},
    {"Pista", "Pista (Ctrl+H)", "pista.png", "Marca en la mesa la jugada que haria el nivel experto"},
};
// The first three buttons stand where they always stood; the buttons of help
// widen the bar to the right.
constexpr int kBotonesDeAyuda = 2;

constexpr int kLado = 48;

}  // namespace

QIcon BarraHerramientas::Icono(const QString& clave) {
  for (const auto& b : kBotones) {
    if (clave != QLatin1String(b.clave)) continue;
    return IconoPng(QStringLiteral(":/art/") + QLatin1String(b.imagen));
  }
  return {};
}

void BarraHerramientas::AnticipaIconos() {
  for (const auto& b : kBotones) AnticipaIcono(QStringLiteral(":/art/") + QLatin1String(b.imagen));
}

BarraHerramientas::BarraHerramientas(QWidget* parent) : QFrame(parent) {
  setObjectName(QStringLiteral("Toolbar1"));
  setFrameShape(QFrame::StyledPanel);
  setFrameShadow(QFrame::Raised);
  setGeometry(RectTw(9120, 120, 2595 + kBotonesDeAyuda * 825, 1110));
  auto* fila = new QHBoxLayout(this);
  fila->setContentsMargins(2, 2, 2, 2);
  fila->setSpacing(0);
  // It stands on the board, but looks like a toolbar, not like the felt.
  setPalette(QApplication::palette());
  setAutoFillBackground(true);
  setAccessibleName(QStringLiteral("Barra de herramientas"));
  for (const auto& b : kBotones) {
    auto* btn = new QToolButton(this);
    const QString clave = QString::fromLatin1(b.clave);
    btn->setObjectName(clave);
    btn->setText(clave);
    btn->setIcon(Icono(clave));
    btn->setIconSize(QSize(kLado, kLado));
    btn->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    btn->setFixedSize(Tw(825), Tw(1020));
    btn->setToolTip(QString::fromUtf8(b.tip));
    if (&b >= kBotones + 3) btn->setAccessibleName(clave);
    btn->setAccessibleDescription(QString::fromUtf8(b.descripcion));
    btn->setAutoRaise(true);
    fila->addWidget(btn);
    connect(btn, &QToolButton::clicked, this, [this, clave] { emit boton(clave); });
  }
  fila->addStretch();
}

QToolButton* BarraHerramientas::Boton(const QString& clave) const {
  return findChild<QToolButton*>(clave);
}

}  // namespace quelva::vista
