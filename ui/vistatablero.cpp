#include "vistatablero.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPushButton>

#include "cartawidget.h"
#include "estilo.h"
#include "marcadores.h"
#include "marcomesa.h"
#include "rutabytes.h"
#include "val.h"

#include <algorithm>
#include <cmath>

namespace quelva::vista {

namespace {

// Places in twips; table places count from the table area's corner.
constexpr int kIzqCpu[] = {3600, 5160, 6720};
constexpr int kIzqHumano[] = {3480, 5040, 6600};
constexpr const char* kTipHumano[] = {QT_TRANSLATE_NOOP("Tablero", "Vuestra carta"),
                                      QT_TRANSLATE_NOOP("Tablero", "Carta 1"),
                                      QT_TRANSLATE_NOOP("Tablero", "Carta 1")};
constexpr QSize kTamMano(1455, 2010);
constexpr QSize kTamReverso(1450, 2010);
constexpr QSize kTamMesa(1200, 1875);
constexpr QRect kFrame1(480, 3000, 10815, 2655);
constexpr QRect kLevantarBtn(2160, 6480, 1095, 615);
constexpr int kMargenMesa = 120;  // from the frame's edge to the first card
constexpr int kPasoMesa = 1320;   // between table positions

QString Nombre(const char* base, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

}  // namespace

VistaTablero::VistaTablero(QWidget* fondo, Tablero& tablero, bool alMostrarse)
    : QObject(fondo), fondo_(fondo), tablero_(tablero), alMostrarse_(alMostrarse) {
  fondo_->setAutoFillBackground(true);
  for (int i = 0; i < Tablero::kMano; ++i) {
    cpu_[i] = NuevaCarta(Cpu(i), fondo, QT_TRANSLATE_NOOP("Tablero", "Carta Cpu"));
    cpu_[i]->setObjectName(Nombre("cartap1img", i));
    auto* rev = new CartaWidget(Cpu(i), CartaWidget::Clase::Reverso, fondo);
    rev->setObjectName(Nombre("fondop1img", i));
    rev->setToolTip(QCoreApplication::translate("Tablero", "Carta Cpu"));
    reversos_[i] = rev;
  }

  frame1_ = new MarcoMesa(fondo);

  for (int i = 0; i < Tablero::kMano; ++i) {
    humano_[i] = NuevaCarta(Humano(i), fondo, kTipHumano[i]);
    humano_[i]->setObjectName(Nombre("cartap2img", i));
    humano_[i]->PonerArrastrable(true);
  }

  levantar_ = new QPushButton(QCoreApplication::translate("Tablero", "&Tomar Cartas"), fondo);
  levantar_->setObjectName(QStringLiteral("LevantarBtn"));
  levantar_->setAccessibleDescription(QCoreApplication::translate("Tablero", "Toma las cartas elegidas si suman 15"));
  connect(levantar_, &QPushButton::clicked, this, &VistaTablero::levantar);

  marcadores_ = new Marcadores(fondo, tablero_, !alMostrarse_);
  fondo_->installEventFilter(this);
  Reubica();
  tablero_.Observar(this);
  Sincroniza();
}

bool VistaTablero::eventFilter(QObject* obj, QEvent* ev) {
  if (obj == fondo_ && (ev->type() == QEvent::Resize || (ev->type() == QEvent::Show && pendiente_)))
    Reubica();
  return QObject::eventFilter(obj, ev);
}

void VistaTablero::PonerReservaInferior(int px) {
  if (px == reserva_) return;
  reserva_ = px;
  Reubica();
}

void VistaTablero::Reubica() {
  // Every size the window passes through before it is shown would cost
  // faces and pictures drawn for nothing.
  pendiente_ = alMostrarse_ && !fondo_->isVisible();
  if (pendiente_) return;
  disp_ = Disposicion(QSize(fondo_->width(), std::max(1, fondo_->height() - reserva_)));
  emit disponiendo();
  for (int i = 0; i < Tablero::kMano; ++i) {
    UbicaCarta(Cpu(i));
    UbicaCarta(Humano(i));
    reversos_[i]->setGeometry(disp_.Rect(QRect(QPoint(kIzqCpu[i], top::kCpu), kTamReverso)));
  }
  frame1_->setGeometry(disp_.Rect(kFrame1));
  UbicaMesa();
  levantar_->setGeometry(disp_.Rect(kLevantarBtn));
  levantar_->setFont(FuenteSistema(disp_.Puntos(8.25)));
  marcadores_->Ubica(disp_);
  emit dispuesto();
}

QRect VistaTablero::LugarTwips(Ranura r) const {
  const int i = r.pos;
  switch (r.fila) {
    case Fila::Cpu: return QRect(QPoint(kIzqCpu[i], top::kCpu), kTamMano);
    case Fila::Humano: return QRect(QPoint(kIzqHumano[i], tablero_.Top(r)), kTamMano);
    case Fila::Mesa: break;
  }
  // Eight positions have their fixed places. When the table holds more
  // cards the row closes up so that all of them fit in the frame, each
  // later card over the previous one with the earlier card's corner still
  // in sight.
  const int n = std::max(CantMesa(), tablero_.CantMesa());
  double paso = kPasoMesa;
  if (n > Tablero::kMesaBase) {
    const int ultimo = kFrame1.width() - kMargenMesa - kTamMesa.width();
    paso = double(ultimo - kMargenMesa) / (n - 1);
  }
  const int izq = kMargenMesa + int(std::lround(paso * i));
  return QRect(QPoint(kFrame1.x() + izq, kFrame1.y() + tablero_.Top(r)), kTamMesa);
}

VistaTablero::~VistaTablero() { tablero_.Observar(nullptr); }

CartaWidget* VistaTablero::NuevaCarta(Ranura r, QWidget* padre, const char* tip) {
  auto* c = new CartaWidget(r, CartaWidget::Clase::Cara, padre);
  c->setToolTip(QCoreApplication::translate("Tablero", tip));
  c->hide();
  c->setEnabled(false);
  connect(c, &CartaWidget::clicada, this, &VistaTablero::clicada);
  connect(c, &CartaWidget::soltada, this, &VistaTablero::soltada);
  return c;
}

CartaWidget* VistaTablero::Carta(Ranura r) const {
  const auto i = static_cast<std::size_t>(r.pos);
  switch (r.fila) {
    case Fila::Cpu: return cpu_.at(i);
    case Fila::Humano: return humano_.at(i);
    case Fila::Mesa: break;
  }
  return i < mesa_.size() ? mesa_[i] : nullptr;
}

void VistaTablero::Cambio(Elemento e, Ranura r) {
  switch (e) {
    case Elemento::Carta: SyncCarta(r); break;
    case Elemento::Marca: SyncMarca(r); break;
    case Elemento::Reverso: SyncReverso(r.pos); break;
    case Elemento::Sumando:
    case Elemento::Cartel:
    case Elemento::PuntajeP1:
    case Elemento::PuntajeP2:
    case Elemento::Nombres: marcadores_->Actualiza(e); break;
    case Elemento::Levantar: levantar_->setEnabled(tablero_.LevantarBtnEnabled()); break;
    case Elemento::Colores: SyncColores(); break;
    case Elemento::Ajustes: break;  // read when used: the Run button, the next match
    case Elemento::BarraEstado: emit barraEstado(tablero_.StatusBarVisible()); break;
    case Elemento::Ventana:
      if (tablero_.VentanaVisible()) emit ventanaMostrada();
      break;
    case Elemento::MesaCrece: AjustaMesa(); break;
    case Elemento::Todo: Sincroniza(); break;
  }
}

void VistaTablero::Sincroniza() {
  AjustaMesa();
  for (int i = 0; i < Tablero::kMano; ++i) {
    SyncCarta(Cpu(i));
    SyncCarta(Humano(i));
    SyncMarca(Cpu(i));
    SyncMarca(Humano(i));
    SyncReverso(i);
  }
  for (int i = 0; i < CantMesa(); ++i) {
    SyncCarta(Mesa(i));
    SyncMarca(Mesa(i));
  }
  marcadores_->Actualiza(Elemento::Todo);
  levantar_->setEnabled(tablero_.LevantarBtnEnabled());
  SyncColores();
  emit barraEstado(tablero_.StatusBarVisible());
}

void VistaTablero::AjustaMesa() {
  const int n = tablero_.CantMesa();
  while (CantMesa() < n) {
    const int i = CantMesa();
    auto* c = NuevaCarta(Mesa(i), frame1_, i == 2 ? QT_TRANSLATE_NOOP("Tablero", "carta en mesa")
                                                  : QT_TRANSLATE_NOOP("Tablero", "carta a tomar"));
    c->setObjectName(Nombre("mesaimg", i));
    mesa_.push_back(c);
    SyncCarta(Mesa(i));
    SyncMarca(Mesa(i));
  }
  while (CantMesa() > n) {
    delete mesa_.back();
    mesa_.pop_back();
  }
  UbicaMesa();
}

void VistaTablero::UbicaMesa() {
  const int n = CantMesa();
  const bool solapadas = n > 1 && LugarTwips(Mesa(1)).x() - LugarTwips(Mesa(0)).x() < kTamMesa.width();
  for (int i = 0; i < n; ++i) {
    UbicaCarta(Mesa(i));
    CartaWidget* c = mesa_[static_cast<std::size_t>(i)];
    c->PonerIndicador(solapadas && i < n - 1);
    c->raise();
  }
}

// Edges are scaled, not sizes, so that cards that touch in twips touch on
// screen; a table card is placed within the frame it lies in.
void VistaTablero::UbicaCarta(Ranura r) {
  CartaWidget* c = Carta(r);
  if (!c) return;
  QRect g = disp_.Rect(LugarTwips(r));
  if (r.fila == Fila::Mesa) g.translate(-frame1_->geometry().topLeft());
  c->setGeometry(g);
}

void VistaTablero::SyncCarta(Ranura r) {
  CartaWidget* c = Carta(r);
  if (!c) return;
  const ImagenCarta& img = tablero_.Img(r);
  if (r.fila == Fila::Cpu) c->PonerOculta(tablero_.ReversoVisible(r.pos));
  c->Muestra(RutaQt(tablero_.DibujoDe(img)), img.Indice);
  c->setEnabled(img.Enabled && r.fila != Fila::Cpu);
  UbicaCarta(r);
  c->setVisible(img.Visible);
}

void VistaTablero::SyncMarca(Ranura r) {
  if (CartaWidget* c = Carta(r)) c->PonerMarcada(tablero_.Marca(r) != 0);
}

void VistaTablero::SyncReverso(int i) {
  CartaWidget* rev = reversos_.at(static_cast<std::size_t>(i));
  rev->Muestra(RutaQt(tablero_.ReversoPicture(i)), 0);
  rev->setVisible(tablero_.ReversoVisible(i));
  rev->raise();
  cpu_[static_cast<std::size_t>(i)]->PonerOculta(tablero_.ReversoVisible(i));
}

void VistaTablero::SyncColores() {
  QPalette pal = fondo_->palette();
  pal.setColor(QPalette::Window, ColorPintado(tablero_.BackColor()));
  fondo_->setPalette(pal);
  frame1_->PonerColor(ColorPintado(tablero_.Frame1BackColor(), QColor(200, 200, 200)));
}

}  // namespace quelva::vista
