#include "cartawidget.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

#include "cacheimagenes.h"
#include "cartaplana.h"
#include "estilo.h"

namespace quelva::vista {

CartaWidget::CartaWidget(Ranura ranura, Clase clase, QWidget* parent)
    : QWidget(parent), ranura_(ranura), clase_(clase) {
  ejecutaArrastre = [](CartaWidget& c, QPoint desde) { return c.ArrastreReal(desde); };
  Renombra();
}

void CartaWidget::Muestra(const QString& ruta, int indice) {
  if (ruta == ruta_ && indice == indice_) return;
  ruta_ = ruta;
  indice_ = indice;
  Invalida();
  Renombra();
  // Read ahead what the next paint will draw; a face under its back is not.
  Anticipa();
}

void CartaWidget::Anticipa() {
  if (!pixmap_.isNull() || (oculta_ && clase_ == Clase::Cara)) return;
  CacheImagenes::Anticipa(ruta_, size(), devicePixelRatioF());
}

void CartaWidget::PonerMarcada(bool m) {
  if (m == marcada_) return;
  marcada_ = m;
  Renombra();
  update();
}

void CartaWidget::PonerOculta(bool o) {
  if (o == oculta_) return;
  oculta_ = o;
  Renombra();
  // A face turned up is shown by the next paint: its reading starts now.
  if (clase_ == Clase::Cara) Anticipa();
  update();
}

void CartaWidget::PonerPista(bool p) {
  if (p == pista_) return;
  pista_ = p;
  update();
}

void CartaWidget::PonerContorno(bool c) {
  if (c == contorno_) return;
  contorno_ = c;
  update();
}

void CartaWidget::PonerIndicador(bool i) {
  if (i == indicador_) return;
  indicador_ = i;
  update();
}

void CartaWidget::Renombra() {
  if (clase_ == Clase::Reverso) {
    setAccessibleName(QCoreApplication::translate("Tablero", "Carta oculta"));
    setAccessibleDescription(QCoreApplication::translate("Tablero", "carta del CPU"));
    return;
  }
  const QString nombre = NombreCarta(indice_);
  setAccessibleName(oculta_ || nombre.isEmpty() ? QCoreApplication::translate("Tablero", "Carta oculta") : nombre);
  QString desc;
  switch (ranura_.fila) {
    case Fila::Cpu: desc = QCoreApplication::translate("Tablero", "carta del CPU"); break;
    case Fila::Humano: desc = QCoreApplication::translate("Tablero", "carta de tu mano"); break;
    case Fila::Mesa: desc = QCoreApplication::translate("Tablero", "carta en la mesa"); break;
  }
  // Being selected is the card's state (checked), not part of what it is.
  setAccessibleDescription(desc);
}

void CartaWidget::Invalida() {
  pixmap_ = QPixmap();
  dprPixmap_ = 0;
  update();
}

QPixmap CartaWidget::Dibuja(const QString& ruta, int indice, Clase clase, QSize tam, qreal dpr,
                            bool& sustituida) {
  QPixmap pm = CacheImagenes::Imagen(ruta, tam, dpr);
  sustituida = pm.isNull() && clase == Clase::Cara;
  if (!pm.isNull()) return pm;
  if (clase == Clase::Cara) return CartaPlana(indice, tam, dpr);
  pm = CacheImagenes::Imagen(QStringLiteral(":/art/reverso.png"), tam, dpr);
  return pm.isNull() ? ReversoPlano(tam, dpr) : pm;
}

QPixmap CartaWidget::Calcula() { return Dibuja(ruta_, indice_, clase_, size(), devicePixelRatioF(), sustituida_); }

std::function<QPixmap()> CartaWidget::PixmapDiferido() const {
  // Already drawn at this size: nothing is left to read.
  if (!pixmap_.isNull() && qFuzzyCompare(dprPixmap_, devicePixelRatioF())) return [pm = pixmap_] { return pm; };
  return [ruta = ruta_, indice = indice_, clase = clase_, tam = size(), dpr = devicePixelRatioF()] {
    bool sustituida = false;
    return Dibuja(ruta, indice, clase, tam, dpr, sustituida);
  };
}

QPixmap CartaWidget::Pixmap() {
  if (pixmap_.isNull() || !qFuzzyCompare(dprPixmap_, devicePixelRatioF())) {
    pixmap_ = Calcula();
    dprPixmap_ = devicePixelRatioF();
  }
  return pixmap_;
}

bool CartaWidget::sustituida() {
  Pixmap();
  return sustituida_;
}

// A card laid out at a new size, or coming into sight, is read at the size
// it is about to be painted at while the rest of the board is placed.
void CartaWidget::resizeEvent(QResizeEvent*) {
  Invalida();
  if (isVisible()) Anticipa();
}

void CartaWidget::showEvent(QShowEvent*) { Anticipa(); }

void CartaWidget::paintEvent(QPaintEvent*) {
  // A computer's card under its back is never seen: its face is neither
  // read nor drawn until the card is turned up.
  if (oculta_ && clase_ == Clase::Cara) return;
  QPainter p(this);
  if (levantada_) {
    // The trace of a card on its way: the picture faded, its edge dashed.
    p.setOpacity(0.3);
    p.drawPixmap(0, 0, Pixmap());
    p.setOpacity(1);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(255, 255, 255, 200), std::max(1.5, width() / 60.0), Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), width() / 16.0, width() / 16.0);
    return;
  }
  p.drawPixmap(0, 0, Pixmap());
  if (indicador_ && clase_ == Clase::Cara && !oculta_) {
    // The corner index of a card mostly covered by the next one.
    const QString texto = QString::number(ValorDeIndice(indice_)) + QLatin1Char(' ') +
                          PaloTexto(indice_).left(1).toUpper();
    // Sized to the card, as everything on the board is.
    const int alto = std::max(8, height() * 15 / 125);
    QFont f = FuenteSistema(8, true);
    f.setPixelSize(std::max(6, alto * 2 / 3));
    p.setFont(f);
    const int margen = std::max(2, alto / 7);
    const QRect caja(margen, height() - alto - margen, p.fontMetrics().horizontalAdvance(texto) + 2 * margen, alto);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawRoundedRect(caja, margen, margen);
    p.setPen(QColor(40, 40, 40));
    p.drawText(caja, Qt::AlignCenter, texto);
  }
  if (contorno_ && !oculta_) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal ancho = std::max(2.0, width() / 22.0);
    p.setPen(QPen(kColorContorno, ancho));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(ancho / 2, ancho / 2, -ancho / 2, -ancho / 2), 6, 6);
  }
  if (pista_ && !oculta_) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(kColorPista, 5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5), 7, 7);
  }
  if (marcada_) {
    p.setRenderHint(QPainter::Antialiasing);
    const qreal grosor = GrosorSeleccion(width());
    p.setPen(QPen(kColorMarcada, grosor));
    p.setBrush(Qt::NoBrush);
    const qreal m = grosor / 2;
    p.drawRoundedRect(QRectF(rect()).adjusted(m, m, -m, -m), width() / 16.0, width() / 16.0);
  }
}

void CartaWidget::mousePressEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton) return;
  presionada_ = true;
  origen_ = e->position().toPoint();
}

void CartaWidget::mouseMoveEvent(QMouseEvent* e) {
  if (!presionada_ || !arrastrable_ || !(e->buttons() & Qt::LeftButton)) return;
  if ((e->position().toPoint() - origen_).manhattanLength() < QApplication::startDragDistance())
    return;
  presionada_ = false;
  levantada_ = true;
  update();
  const Qt::DropAction accion = ejecutaArrastre(*this, origen_);
  levantada_ = false;
  update();
  // The game goes on only once the drag session is over, never inside it.
  if (accion == Qt::MoveAction) emit soltada(ranura_);
}

void CartaWidget::mouseReleaseEvent(QMouseEvent* e) {
  if (e->button() != Qt::LeftButton || !presionada_) return;
  presionada_ = false;
  if (rect().contains(e->position().toPoint())) emit clicada(ranura_);
}

Qt::DropAction CartaWidget::ArrastreReal(QPoint desde) {
  auto* drag = new QDrag(this);
  auto* datos = new QMimeData;
  datos->setData(QString::fromLatin1(kMimeCarta), QByteArray::number(ranura_.pos));
  drag->setMimeData(datos);
  drag->setPixmap(Pixmap());
  drag->setHotSpot(desde);
  return drag->exec(Qt::MoveAction, Qt::MoveAction);
}

}  // namespace quelva::vista
