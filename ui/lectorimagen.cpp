#include "lectorimagen.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPixmap>

namespace quelva::vista {

QImage LeeImagen(const QString& ruta, QByteArray formato) {
  if (formato.isEmpty()) {
    formato = QFileInfo(ruta).suffix().toLower().toLatin1();
    if (formato == "jpg") formato = "jpeg";
  }
  QImageReader lector(ruta, formato);
  lector.setAutoDetectImageFormat(false);
  lector.setAutoTransform(true);
  return lector.read();
}

QIcon IconoPng(const QString& ruta) {
  QIcon icono;
  const QImage base = LeeImagen(ruta, "png");
  if (base.isNull()) return icono;
  icono.addPixmap(QPixmap::fromImage(base));
  QString doble = ruta;
  doble.insert(doble.size() - 4, QStringLiteral("@2x"));
  if (QFile::exists(doble)) {
    QPixmap p = QPixmap::fromImage(LeeImagen(doble, "png"));
    if (!p.isNull()) {
      p.setDevicePixelRatio(2);
      icono.addPixmap(p);
    }
  }
  return icono;
}

}  // namespace quelva::vista
