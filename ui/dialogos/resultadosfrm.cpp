#include "resultadosfrm.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "fuentes.h"
#include "textoplano.h"
#include "twips.h"

namespace quelva {

namespace {

struct Fila {
  const char* cabecera;   // row header caption
  const char* nombre;     // value label names: <nombre>p1lbl, <nombre>p2lbl
  const char* accesible;  // how a screen reader names the row
  int arriba;             // twips
};

// Captions and row names are translated under the dialog's own context
// where they are shown.
constexpr Fila kFilas[] = {
    {QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "CARTAS"), "cartas",
     QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "Cartas"), 720},
    {QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "OROS"), "oros",
     QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "Oros"), 1080},
    {QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "SIETES"), "sietes",
     QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "Sietes"), 1440},
    {QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "VELO"), "velo",
     QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "Velo"), 1800},
    {QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "QUELVA"), "quelva",
     QT_TRANSLATE_NOOP("quelva::Resultadosfrm", "Quelva"), 2160},
};

constexpr int kLineas[] = {1200, 3120, 5520};  // column rules, twips
constexpr int kValorIzq[] = {1665, 3945};      // value columns, twips
const QColor kAzulOscuro(0, 0, 128);
const QColor kGris(128, 128, 128);

// Centre of the computer's and the human's column, between the rules.
constexpr int CentroColumna(int c) { return (Px(kLineas[c]) + Px(kLineas[c + 1])) / 2; }

void Fondo(QWidget* w, const QColor& c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Window, c);
  w->setPalette(p);
  w->setAutoFillBackground(true);
}

}  // namespace

Resultadosfrm::Resultadosfrm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName(QStringLiteral("Resultadosfrm"));
  setWindowTitle(tr("Resultados"));
  setFixedSize(Px(6330), Px(3945));
  Fondo(this, kGris);

  auto* caja = new QFrame(this);
  caja->setObjectName(QStringLiteral("Picture1"));
  caja->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  caja->setGeometry(RectTw(240, 120, 5655, 3015));
  Fondo(caja, palette().color(QPalette::Button));
  Picture1_ = caja;

  int n = 1;
  for (int x : kLineas) {
    auto* linea = new QFrame(caja);
    linea->setObjectName(QStringLiteral("Line%1").arg(n++));
    linea->setGeometry(Px(x), 0, 2, Px(3000));
    Fondo(linea, Qt::black);
  }

  const QFont cabecera = FuenteSerif(12, QFont::DemiBold);
  QPalette azul = caja->palette();
  azul.setColor(QPalette::WindowText, kAzulOscuro);

  Label1_ = new EtiquetaPlana(tr("PLAYER CPU"), caja);
  Label1_->setObjectName(QStringLiteral("Label1"));
  Label1_->setFont(cabecera);
  Label1_->setPalette(azul);
  Label1_->setAlignment(Qt::AlignCenter);
  Label1_->setWordWrap(true);
  ColocaCabecera(Label1_, CentroColumna(0));

  Label2_ = new EtiquetaPlana(caja);
  Label2_->setObjectName(QStringLiteral("Label2"));
  Label2_->setFont(cabecera);
  Label2_->setPalette(azul);
  Label2_->setAlignment(Qt::AlignCenter);

  // Row headers in the scheme's spirit (light text on grey), with a grey
  // dark enough for the white text to stay readable on any theme.
  QPalette fila = caja->palette();
  fila.setColor(QPalette::Window, kGris);
  fila.setColor(QPalette::WindowText, Qt::white);
  const QFont fuenteFila = FuenteSans(9.75, QFont::Bold);
  const QFont fuenteValor = FuenteSerif(11.25, QFont::Bold);
  for (std::size_t f = 0; f < std::size(kFilas); ++f) {
    auto* h = new EtiquetaPlana(tr(kFilas[f].cabecera), caja);
    h->setObjectName(QStringLiteral("Label%1").arg(13 + static_cast<int>(f)));
    h->setGeometry(RectTw(0, kFilas[f].arriba, 975, 255));
    h->setFont(fuenteFila);
    h->setPalette(fila);
    h->setAutoFillBackground(true);
    h->setIndent(3);
    for (int c = 0; c < 2; ++c) {
      auto* v = new EtiquetaPlana(caja);
      v->setObjectName(QStringLiteral("%1p%2lbl").arg(QLatin1String(kFilas[f].nombre)).arg(c + 1));
      v->setGeometry(RectTw(kValorIzq[c], kFilas[f].arriba, 750, 375));
      v->setFont(fuenteValor);
      v->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
      valores_[f][static_cast<std::size_t>(c)] = v;
    }
  }

  Command1_ = new QPushButton(tr("ACEPTAR"), this);
  Command1_->setObjectName(QStringLiteral("Command1"));
  Command1_->setGeometry(RectTw(4680, 3360, 1335, 375));
  Command1_->setDefault(true);
  connect(Command1_, &QPushButton::clicked, this, &QDialog::accept);
}

void Resultadosfrm::ColocaCabecera(QLabel* l, int centro) {
  // Grows to fit its text like the original captions, but stays inside its
  // column; a name too long for it is shortened with an ellipsis.
  constexpr int kMargen = 4;
  const int maximo = Px(kLineas[2]) - Px(kLineas[1]) - 2 * kMargen;
  const QFontMetrics fm(l->font());
  int ancho;
  int alto;
  if (l->wordWrap()) {
    ancho = Px(1065);
    alto = std::max(Px(540), l->heightForWidth(ancho));
  } else {
    ancho = std::min(maximo, fm.horizontalAdvance(l->text()) + kMargen);
    alto = std::max(Px(270), fm.height());
    l->setText(fm.elidedText(l->text(), Qt::ElideRight, ancho));
  }
  l->setGeometry(centro - ancho / 2, Px(120), ancho, alto);
}

void Resultadosfrm::Resultados(const Matriz& matriz, const QString& nombre) {
  Label2_->setText(nombre);
  // The whole name, for when the heading is shortened.
  Label2_->setToolTip(AyudaPlana(nombre));
  Label2_->setAccessibleName(nombre);
  // Set, so that a reader does not fall back on the tooltip's markup.
  Label2_->setAccessibleDescription(nombre);
  ColocaCabecera(Label2_, CentroColumna(1));
  const QString quien[2] = {tr("CPU"),
                            nombre.isEmpty() ? tr("Jugador") : nombre};
  for (std::size_t f = 0; f < valores_.size(); ++f) {
    for (std::size_t c = 0; c < 2; ++c) {
      const QString valor = QString::number(matriz[f][c]);
      valores_[f][c]->setText(valor);
      valores_[f][c]->setAccessibleName(
          QStringLiteral("%1 %2: %3").arg(tr(kFilas[f].accesible), quien[c], valor));
    }
  }
}

}  // namespace quelva
