/*
 * Muestra lays a notice out once, storing the text, deriving the font sizes and the box from the
 * zone, and starting the animation. Each animation step writes opacidad_ and asks for a repaint,
 * and paintEvent draws box and text at that opacity. The widget's own font carries the large size
 * from one to the other.
 */
#include "aviso.h"

#include <QPainter>
#include <QVariantAnimation>

namespace quelva::vista {

Aviso::Aviso(QWidget* fondo) : QWidget(fondo), anim_(new QVariantAnimation(this)) {
  setObjectName(QStringLiteral("Aviso"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  hide();
  // Fully in sight for most of its time, then fading out.
  anim_->setDuration(kDuracionMs);
  anim_->setStartValue(1.0);
  // Of the 2600 ms, the first 1820 are fully opaque and the last 780 fade.
  anim_->setKeyValueAt(0.7, 1.0);
  anim_->setEndValue(0.0);
  connect(anim_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
    opacidad_ = v.toReal();
    update();
  });
  connect(anim_, &QVariantAnimation::finished, this, &QWidget::hide);
}

void Aviso::Muestra(const QString& texto, const QRect& zona) {
  texto_ = texto;
  setAccessibleName(texto);
  const QStringList lineas = texto.split(QLatin1Char('\n'));
  QFont grande = font();
  grande.setBold(true);
  grande.setPixelSize(std::max(12, zona.height() / 8));
  QFont chica = font();
  chica.setPixelSize(std::max(10, zona.height() / 12));
  const QFontMetrics mg(grande), mc(chica);
  int ancho = mg.horizontalAdvance(lineas.value(0));
  for (int i = 1; i < lineas.size(); ++i) ancho = std::max(ancho, mc.horizontalAdvance(lineas[i]));
  const int margen = mg.height() / 2;
  const int alto = mg.height() + static_cast<int>(lineas.size() - 1) * mc.lineSpacing() + 2 * margen;
  const QSize tam(std::min(zona.width(), ancho + 3 * margen), alto);
  setGeometry(QRect(zona.center() - QPoint(tam.width() / 2, tam.height() / 2), tam));
  setFont(grande);
  // The last fade may have left this at 0, which would make the first paint invisible.
  opacidad_ = 1.0;
  show();
  raise();
  // start() does nothing on a running animation, so it is stopped first to rewind it. Stopping
  // midway emits no finished signal, so the new notice is not hidden.
  anim_->stop();
  anim_->start();
  update();
}

void Aviso::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setOpacity(opacidad_);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(255, 215, 60), 2));
  p.setBrush(QColor(20, 20, 20, 215));
  p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 10, 10);
  const QStringList lineas = texto_.split(QLatin1Char('\n'));
  QFont grande = font();
  QFont chica = font();
  chica.setBold(false);
  // Agrees with the size Muestra measured: for a zone 400 high, 50 * 2 / 3 gives 33, as 400 / 12
  // does.
  chica.setPixelSize(std::max(10, grande.pixelSize() * 2 / 3));
  const QFontMetrics mg(grande), mc(chica);
  const int margen = mg.height() / 2;
  p.setPen(Qt::white);
  p.setFont(grande);
  p.drawText(QRect(0, margen, width(), mg.height()), Qt::AlignCenter, lineas.value(0));
  p.setFont(chica);
  int y = margen + mg.height();
  for (int i = 1; i < lineas.size(); ++i, y += mc.lineSpacing())
    p.drawText(QRect(0, y, width(), mc.lineSpacing()), Qt::AlignCenter, lineas[i]);
}

}  // namespace quelva::vista
