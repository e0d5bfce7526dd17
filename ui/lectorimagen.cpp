#include "lectorimagen.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QPixmap>

#include <future>

#include "obrero.h"

namespace quelva::vista {

namespace {

QString Doble(const QString& ruta) {
  QString doble = ruta;
  doble.insert(doble.size() - 4, QStringLiteral("@2x"));
  return doble;
}

// Icon pictures being read ahead, by path; touched by the window's thread
// alone.
QHash<QString, std::shared_future<QImage>>& Anticipados() {
  static QHash<QString, std::shared_future<QImage>> anticipados;
  return anticipados;
}

QImage LeePng(const QString& ruta) {
  if (auto it = Anticipados().find(ruta); it != Anticipados().end()) {
    QImage img = it.value().get();
    Anticipados().erase(it);
    return img;
  }
  return LeeImagen(ruta, "png");
}

void Anticipa(const QString& ruta) {
  if (Anticipados().contains(ruta)) return;
  Anticipados().insert(ruta, Obrero::Comun().Encarga([ruta] { return LeeImagen(ruta, "png"); }));
}

}  // namespace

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

QSize LeeTamanio(const QString& ruta, QByteArray formato) {
  if (formato.isEmpty()) {
    formato = QFileInfo(ruta).suffix().toLower().toLatin1();
    if (formato == "jpg") formato = "jpeg";
  }
  QImageReader lector(ruta, formato);
  lector.setAutoDetectImageFormat(false);
  return lector.size();
}

QIcon IconoPng(const QString& ruta) {
  QIcon icono;
  const QImage base = LeePng(ruta);
  const QString doble = Doble(ruta);
  const QImage grande = QFile::exists(doble) ? LeePng(doble) : QImage();
  if (base.isNull()) return icono;
  icono.addPixmap(QPixmap::fromImage(base));
  if (!grande.isNull()) {
    QPixmap p = QPixmap::fromImage(grande);
    p.setDevicePixelRatio(2);
    icono.addPixmap(p);
  }
  return icono;
}

void AnticipaIcono(const QString& ruta) {
  Anticipa(ruta);
  if (const QString doble = Doble(ruta); QFile::exists(doble)) Anticipa(doble);
}

}  // namespace quelva::vista
