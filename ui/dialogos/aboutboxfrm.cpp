#include "aboutboxfrm.h"

#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "fuentes.h"
#include "imagen_archivo.h"
#include "interaccion.h"
#include "rutabytes.h"
#include "textoplano.h"
#include "twips.h"

namespace quelva {

namespace {

constexpr int kIcono = 48;

// The picture is read by its path's bytes (see RutaQt), under the checks
// that keep a pipe or a huge file unread.
QPixmap PixmapIcono(const QString& ruta, const QWidget* w) {
  const ImagenLeida leida = ruta.isEmpty() ? ImagenLeida() : LeeImagenArchivo(RutaBytes(ruta));
  QPixmap p;
  if (!leida.formato.empty() &&
      p.loadFromData(QByteArray::fromStdString(leida.datos), leida.formato.c_str()) && !p.isNull())
    return p.scaled(kIcono, kIcono, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  return w->windowIcon().pixmap(kIcono, kIcono);
}

QFrame* Regla(QWidget* padre, const QString& nombre, const QRect& r, const QColor& c) {
  auto* l = new QFrame(padre);
  l->setObjectName(nombre);
  l->setGeometry(r);
  QPalette p = l->palette();
  p.setColor(QPalette::Window, c);
  l->setPalette(p);
  l->setAutoFillBackground(true);
  return l;
}

}  // namespace

Aboutboxfrm::Aboutboxfrm(const QString& rutaIcono, QWidget* parent, int numeroPartida)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Aboutboxfrm"));
  setWindowTitle(tr("Acerca de ") + QString::fromUtf8(kTituloAplicacion));
  setFixedSize(Px(5940), Px(3555));
  QPalette fondo = palette();
  fondo.setColor(QPalette::Window, QColor(192, 64, 0));
  setPalette(fondo);
  setAutoFillBackground(true);

  picIcon_ = new EtiquetaPlana(this);
  picIcon_->setObjectName(QStringLiteral("picIcon"));
  picIcon_->setGeometry(RectTw(360, 480, 780, 780));
  picIcon_->setAlignment(Qt::AlignCenter);
  picIcon_->setPixmap(PixmapIcono(rutaIcono, this));
  picIcon_->setAccessibleName(tr("Icono de Quelva"));

  lblProductName_ = new EtiquetaPlana(tr("Quelva Game"), this);
  lblProductName_->setObjectName(QStringLiteral("lblProductName"));
  lblProductName_->setFont(FuenteSans(32.25, QFont::Bold));
  lblProductName_->move(Px(1320), Px(360));
  lblProductName_->adjustSize();

  lblVersion_ = new EtiquetaPlana(QStringLiteral("1.0"), this);
  lblVersion_->setObjectName(QStringLiteral("lblVersion"));
  lblVersion_->setFont(FuenteSans(12, QFont::Bold));
  lblVersion_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  QPalette amarillo = lblVersion_->palette();
  amarillo.setColor(QPalette::Window, QColor(255, 255, 192));
  amarillo.setColor(QPalette::WindowText, Qt::black);
  lblVersion_->setPalette(amarillo);
  lblVersion_->setAutoFillBackground(true);
  lblVersion_->setAccessibleName(tr("Version 1.0"));
  lblVersion_->setContentsMargins(3, 0, 3, 0);
  lblVersion_->adjustSize();
  // Sized to its text but anchored at its right edge, as a right-aligned
  // caption grows to the left.
  const QRect v = RectTw(5175, 1200, 390, 300);
  lblVersion_->move(v.right() + 1 - lblVersion_->width(), v.top());

  // Grey over white, one pixel apart: an engraved rule.
  Regla(this, QStringLiteral("Line1"), QRect(Px(90), Px(2445), Px(5654) - Px(90), 1), QColor(128, 128, 128));
  Regla(this, QStringLiteral("Line2"), QRect(Px(105), Px(2460), Px(5654) - Px(105), 2), Qt::white);

  if (numeroPartida > 0) {
    // Beside the button, under the rule: the match, not the product.
    lblPartida_ = new QLabel(tr("Partida n.º %1").arg(numeroPartida), this);
    lblPartida_->setObjectName(QStringLiteral("lblPartida"));
    lblPartida_->setTextFormat(Qt::PlainText);
    lblPartida_->setFont(FuenteSans(12, QFont::Bold));
    lblPartida_->setGeometry(RectTw(360, 2760, 3800, 465));
    lblPartida_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblPartida_->setAccessibleName(lblPartida_->text());
  }

  cmdOK_ = new QPushButton(tr("Aceptar"), this);
  cmdOK_->setObjectName(QStringLiteral("cmdOK"));
  cmdOK_->setGeometry(RectTw(4320, 2760, 1500, 465));
  cmdOK_->setDefault(true);
  // Escape reaches QDialog::reject, which closes the box the same way.
  connect(cmdOK_, &QPushButton::clicked, this, &QDialog::accept);
}

}  // namespace quelva
