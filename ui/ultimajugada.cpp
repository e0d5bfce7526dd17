#include "ultimajugada.h"

#include <QLabel>
#include <QPainter>

#include "cacheimagenes.h"
#include "cartaplana.h"
#include "textosjugada.h"

namespace quelva::vista {

namespace {

QLabel* Linea(QWidget* padre, const char* nombre) {
  auto* l = new QLabel(padre);
  l->setObjectName(QString::fromLatin1(nombre));
  l->setTextFormat(Qt::PlainText);
  l->setWordWrap(true);
  l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QPalette pal = l->palette();
  pal.setColor(QPalette::WindowText, Qt::white);
  l->setPalette(pal);
  return l;
}

}  // namespace

UltimaJugada::UltimaJugada(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("UltimaJugada"));
  setAccessibleName(QString::fromStdString(texto::UltimaJugada()));
  titulo_ = Linea(this, "UltimaJugadaTitulo");
  titulo_->setText(QString::fromStdString(texto::UltimaJugada()));
  mano_ = Linea(this, "ManoLbl");
  cpu_ = Linea(this, "JugadaCpuLbl");
  humano_ = Linea(this, "JugadaHumanoLbl");
  resto_ = Linea(this, "RestoLbl");
  QPalette pal = resto_->palette();
  pal.setColor(QPalette::WindowText, QColor(255, 230, 90));
  resto_->setPalette(pal);
  resto_->hide();
  // Placed by its first resize, which comes before it is first shown: the
  // size it is made at would only cost faces never seen.
}

void UltimaJugada::PonerMano(int numero, int porRepartir) {
  const std::string n = texto::NumeroMano(numero);
  const std::string r = porRepartir < 0 ? texto::ManoTerminada() : texto::PorRepartir(porRepartir);
  mano_->setText(QString::fromStdString(n.empty() ? r : n + " · " + r));
}

void UltimaJugada::PonerCpu(const QString& texto) { cpu_->setText(texto); }
void UltimaJugada::PonerHumano(const QString& texto) { humano_->setText(texto); }

void UltimaJugada::PonerResto(const QString& texto) {
  resto_->setText(texto);
  resto_->setVisible(!texto.isEmpty());
  Ubica();
}

void UltimaJugada::PonerTomaCpu(std::vector<reglas::Carta> cartas, std::vector<QString> rutas) {
  toma_ = std::move(cartas);
  rutas_ = std::move(rutas);
  update();
}

void UltimaJugada::resizeEvent(QResizeEvent*) { Ubica(); }

void UltimaJugada::Ubica() {
  const int m = std::max(2, width() / 30);
  const int ancho = width() - 2 * m;
  QFont f = font();
  f.setPixelSize(std::max(7, height() / 18));
  QFont t = f;
  t.setBold(true);
  t.setPixelSize(std::max(8, height() / 13));
  titulo_->setFont(t);
  int y = m / 2;
  // The moves keep their places as they change; what was left on the table
  // at the end of a hand takes as many lines as it needs.
  auto pon = [&](QLabel* l, const QFont& fuente, int lineas) {
    l->setFont(fuente);
    int alto = QFontMetrics(fuente).lineSpacing() * lineas + 2;
    if (lineas == 0) alto = std::max(QFontMetrics(fuente).lineSpacing(), l->heightForWidth(ancho)) + 2;
    l->setGeometry(m, y, ancho, alto);
    y += alto;
  };
  pon(titulo_, t, 1);
  pon(mano_, f, 2);
  y += m / 2;
  pon(cpu_, f, 3);
  pon(humano_, f, 3);
  if (resto_->isVisible()) pon(resto_, f, 0);
  update();
}

QRect UltimaJugada::ZonaMiniaturas() const {
  const int m = std::max(2, width() / 30);
  const QRect ultima = (resto_->isVisible() ? resto_ : humano_)->geometry();
  const int arriba = ultima.bottom() + m / 2;
  return QRect(m, arriba, width() - 2 * m, std::max(0, height() - arriba - m / 2));
}

void UltimaJugada::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const qreal radio = std::max(3, height() / 30);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0, 0, 0, 70));
  p.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), radio, radio);
  if (toma_.empty()) return;
  // The computer's take, small: the card it took with, then what it took.
  const QRect zona = ZonaMiniaturas();
  if (zona.height() < 12) return;
  const int n = static_cast<int>(toma_.size());
  int h = zona.height();
  int w = h * 95 / 150;
  const int hueco = std::max(2, w / 8);
  const int paso = std::min(w + hueco, n > 1 ? (zona.width() - w) / (n - 1) : w);
  if (n > 1 && paso < w / 3) {
    w = std::max(6, (zona.width() - hueco) / (n + 1));
    h = w * 150 / 95;
  }
  const qreal dpr = devicePixelRatioF();
  for (int i = 0; i < n; ++i) {
    const int x = zona.x() + (i == 0 ? 0 : hueco) + paso * i;
    const QSize tam(w, h);
    const QString ruta = i < static_cast<int>(rutas_.size()) ? rutas_[static_cast<std::size_t>(i)] : QString();
    QPixmap pm = ruta.isEmpty() ? QPixmap() : CacheImagenes::Imagen(ruta, tam, dpr);
    if (pm.isNull()) pm = CartaPlana(toma_[static_cast<std::size_t>(i)], tam, dpr);
    p.drawPixmap(x, zona.y(), pm);
    if (i == 0) {
      p.setPen(QPen(QColor(255, 215, 60), 2));
      p.setBrush(Qt::NoBrush);
      p.drawRoundedRect(QRectF(x + 1, zona.y() + 1, w - 2, h - 2), 3, 3);
    }
  }
}

}  // namespace quelva::vista
