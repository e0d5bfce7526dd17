#include "vistatablero.h"

#include <QPushButton>

#include "cartawidget.h"
#include "estilo.h"
#include "marcadores.h"
#include "marcomesa.h"
#include "medidas.h"
#include "rutabytes.h"
#include "val.h"

namespace quelva::vista {

namespace {

constexpr int kIzqCpu[] = {3600, 5160, 6720};
constexpr int kIzqHumano[] = {3480, 5040, 6600};
constexpr const char* kTipHumano[] = {"Vuestra carta", "Carta 1", "Carta 1"};
const QSize kTamMano(Tw(1455), Tw(2010));
const QSize kTamMesa(Tw(1200), Tw(1875));
constexpr int kMargenMesa = 120;  // twips from the frame's edge to the first card
constexpr int kPasoMesa = 1320;   // twips between table positions

QString Nombre(const char* base, int i) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(base)).arg(i);
}

}  // namespace

VistaTablero::VistaTablero(QWidget* fondo, Tablero& tablero)
    : QObject(fondo), fondo_(fondo), tablero_(tablero) {
  fondo_->setAutoFillBackground(true);
  for (int i = 0; i < Tablero::kMano; ++i) {
    cpu_[i] = NuevaCarta(Cpu(i), fondo, QRect(QPoint(Tw(kIzqCpu[i]), Tw(top::kCpu)), kTamMano),
                         "Carta Cpu");
    cpu_[i]->setObjectName(Nombre("cartap1img", i));
    auto* rev = new CartaWidget(Cpu(i), CartaWidget::Clase::Reverso, fondo);
    rev->setObjectName(Nombre("fondop1img", i));
    rev->setGeometry(RectTw(kIzqCpu[i], 360, 1450, 2010));
    rev->setToolTip(QStringLiteral("Carta Cpu"));
    reversos_[i] = rev;
  }

  frame1_ = new MarcoMesa(fondo);
  frame1_->setGeometry(RectTw(480, 3000, 10815, 2655));

  for (int i = 0; i < Tablero::kMano; ++i) {
    humano_[i] = NuevaCarta(Humano(i), fondo,
                            QRect(QPoint(Tw(kIzqHumano[i]), Tw(top::kHumanoReposo)), kTamMano),
                            kTipHumano[i]);
    humano_[i]->setObjectName(Nombre("cartap2img", i));
    humano_[i]->PonerArrastrable(true);
  }

  levantar_ = new QPushButton(QStringLiteral("&Tomar Cartas"), fondo);
  levantar_->setObjectName(QStringLiteral("LevantarBtn"));
  levantar_->setGeometry(RectTw(2160, 6480, 1095, 615));
  levantar_->setFont(FuenteSistema(8.25));
  levantar_->setAccessibleDescription(QStringLiteral("Toma las cartas elegidas si suman 15"));
  connect(levantar_, &QPushButton::clicked, this, &VistaTablero::levantar);

  marcadores_ = new Marcadores(fondo, tablero_);
  tablero_.Observar(this);
  Sincroniza();
}

VistaTablero::~VistaTablero() { tablero_.Observar(nullptr); }

CartaWidget* VistaTablero::NuevaCarta(Ranura r, QWidget* padre, const QRect& geo, const char* tip) {
  auto* c = new CartaWidget(r, CartaWidget::Clase::Cara, padre);
  c->setGeometry(geo);
  c->setToolTip(QString::fromUtf8(tip));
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
    auto* c = NuevaCarta(Mesa(i), frame1_, QRect(QPoint(), kTamMesa),
                         i == 2 ? "carta en mesa" : "carta a tomar");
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

// Eight positions have their fixed places. When the table holds more cards
// the row closes up so that all of them fit in the frame, each later card
// over the previous one with the earlier card's index still in sight.
void VistaTablero::UbicaMesa() {
  const int n = CantMesa();
  const int primero = Tw(kMargenMesa);
  int paso = Tw(kPasoMesa);
  if (n > Tablero::kMesaBase) {
    const int ultimo = frame1_->width() - primero - kTamMesa.width();
    paso = (ultimo - primero) / (n - 1);
  }
  const bool solapadas = paso < kTamMesa.width();
  for (int i = 0; i < n; ++i) {
    CartaWidget* c = mesa_[static_cast<std::size_t>(i)];
    c->move(primero + paso * i, Tw(tablero_.Top(Mesa(i))));
    c->PonerIndicador(solapadas && i < n - 1);
    c->raise();
  }
}

void VistaTablero::SyncCarta(Ranura r) {
  CartaWidget* c = Carta(r);
  if (!c) return;
  const ImagenCarta& img = tablero_.Img(r);
  if (r.fila == Fila::Cpu) c->PonerOculta(tablero_.ReversoVisible(r.pos));
  c->Muestra(RutaQt(img.Picture), ValEntero(img.Tag));
  c->setEnabled(img.Enabled && r.fila != Fila::Cpu);
  // Table tops count from the frame, hand tops from the window.
  c->move(c->x(), Tw(img.Top));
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
