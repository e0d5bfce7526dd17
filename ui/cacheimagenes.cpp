#include "cacheimagenes.h"

#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QImageReader>

#include <sys/stat.h>

#include <atomic>
#include <chrono>
#include <future>

#include "imagen_archivo.h"
#include "lectorimagen.h"
#include "rutabytes.h"
#include "obrero.h"

namespace quelva::vista {

namespace {

struct Clave {
  QString ruta;
  QSize tam;
  qreal dpr;
  qint64 modificado;
  qint64 bytes;
  bool operator==(const Clave& o) const {
    return ruta == o.ruta && tam == o.tam && qFuzzyCompare(dpr, o.dpr) &&
           modificado == o.modificado && bytes == o.bytes;
  }
};

size_t qHash(const Clave& c, size_t semilla = 0) {
  return qHashMulti(semilla, c.ruta, c.tam.width(), c.tam.height(), qRound(c.dpr * 100),
                    c.modificado, c.bytes);
}

bool EsRecurso(const QString& ruta) { return ruta.startsWith(QLatin1Char(':')); }

// Files from disk are known by their bytes (see RutaQt); the program's own
// pictures by Qt's name for them.
Clave ClaveDe(const QString& ruta, QSize tam, qreal dpr) {
  if (EsRecurso(ruta)) {
    const QFileInfo info(ruta);
    return {ruta, tam, dpr, info.lastModified().toMSecsSinceEpoch(), info.size()};
  }
  struct stat st {};
  if (::stat(RutaBytes(ruta).c_str(), &st) != 0) return {ruta, tam, dpr, -1, -1};
  const qint64 modificado = qint64(st.st_mtim.tv_sec) * 1000 + st.st_mtim.tv_nsec / 1000000;
  return {ruta, tam, dpr, modificado, qint64(st.st_size)};
}

// A handful of sizes of forty faces and a few backs: small enough to keep
// for the whole run, but bounded in case pictures keep changing on disk.
constexpr int kMaxEntradas = 512;
// Reads ahead that nobody has collected yet; beyond this, no more are begun.
constexpr int kMaxPendientes = 64;

QHash<Clave, QPixmap>& Tabla() {
  static QHash<Clave, QPixmap> tabla;
  return tabla;
}

QHash<Clave, std::shared_future<QImage>>& Pendientes() {
  static QHash<Clave, std::shared_future<QImage>> pendientes;
  return pendientes;
}

// Counted on the worker thread too; a plain global outlives it.
std::atomic<int> gLecturas{0};

QString& CarpetaPropia() {
  static QString carpeta;
  return carpeta;
}

// The drawing rendered at the device size; a null image when it cannot be.
// It goes through Qt's SVG picture reader, which is loaded only the first
// time a card is shown larger than its picture: a game on an ordinary
// screen never loads the SVG library at all.
QImage Dibuja(const QString& svg, QSize tam, qreal dpr) {
  QImageReader lector(svg, "svg");
  lector.setAutoDetectImageFormat(false);
  lector.setScaledSize(tam * dpr);
  QImage img = lector.read();
  if (img.isNull() || img.size() != tam * dpr) return {};
  return img;
}

// The picture decoded and scaled to device pixels; safe on any thread, as
// it touches only QImage (and the renderer of our own drawings). Resources
// are ours; files from disk are read by their bytes under the checks that
// keep a pipe or a huge file unread.
//
// Our pictures are drawn at twice the classic card size. Shown at that size
// or smaller the picture is only reduced, which keeps it sharp; shown
// larger, the drawing is rendered at the exact size.
QImage Decodifica(const QString& ruta, const QString& svg, QSize tam, qreal dpr) {
  const QSize destino = tam * dpr;
  QImage img;
  if (EsRecurso(ruta)) {
    ++gLecturas;
    img = LeeImagen(ruta);
  } else {
    // A picture that cannot be read may still have our drawing beside it.
    const std::string bytes = RutaBytes(ruta);
    if (ImagenCargable(bytes)) {
      ++gLecturas;
      img = LeeImagenArchivo(bytes);
    }
  }
  if (!svg.isEmpty() &&
      (img.isNull() || destino.width() > img.width() || destino.height() > img.height())) {
    ++gLecturas;
    QImage dibujo = Dibuja(svg, tam, dpr);
    if (!dibujo.isNull()) return dibujo;
  }
  if (img.isNull()) return img;
  return img.scaled(destino, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Guarda(const Clave& clave, const QPixmap& pm) {
  auto& tabla = Tabla();
  if (tabla.size() >= kMaxEntradas) tabla.clear();
  tabla.insert(clave, pm);
}

QPixmap APixmap(QImage img, qreal dpr) {
  if (img.isNull()) return {};
  QPixmap pm = QPixmap::fromImage(std::move(img));
  pm.setDevicePixelRatio(dpr);
  return pm;
}

// A card can change again before it is drawn, and nobody collects what was
// read for it: finished reads are kept as pictures, so that they stop
// counting against the reads under way and reading ahead goes on.
void RecogeTerminadas() {
  auto& pendientes = Pendientes();
  for (auto it = pendientes.begin(); it != pendientes.end();) {
    if (it.value().wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
      ++it;
      continue;
    }
    Guarda(it.key(), APixmap(it.value().get(), it.key().dpr));
    it = pendientes.erase(it);
  }
}

}  // namespace

QPixmap CacheImagenes::Imagen(const QString& ruta, QSize tam, qreal dpr) {
  if (ruta.isEmpty() || tam.isEmpty()) return {};
  const Clave clave = ClaveDe(ruta, tam, dpr);
  if (auto it = Tabla().constFind(clave); it != Tabla().cend()) return it.value();

  QImage img;
  if (auto it = Pendientes().find(clave); it != Pendientes().end()) {
    img = it.value().get();
    Pendientes().erase(it);
  } else {
    img = Decodifica(ruta, Dibujo(ruta), tam, dpr);
  }
  const QPixmap resultado = APixmap(std::move(img), dpr);
  Guarda(clave, resultado);
  return resultado;
}

void CacheImagenes::Anticipa(const QString& ruta, QSize tam, qreal dpr) {
  if (ruta.isEmpty() || tam.isEmpty()) return;
  const Clave clave = ClaveDe(ruta, tam, dpr);
  if (Tabla().contains(clave) || Pendientes().contains(clave)) return;
  if (Pendientes().size() >= kMaxPendientes) RecogeTerminadas();
  if (Pendientes().size() >= kMaxPendientes) return;
  Pendientes().insert(clave, Obrero::Comun().Encarga(
                                [ruta, svg = Dibujo(ruta), tam, dpr] { return Decodifica(ruta, svg, tam, dpr); }));
}

void CacheImagenes::PonerCarpetaPropia(const QString& carpeta) {
  CarpetaPropia() = carpeta.isEmpty() ? QString() : QFileInfo(carpeta).canonicalFilePath();
}

QString CacheImagenes::Dibujo(const QString& ruta) {
  const qsizetype punto = ruta.lastIndexOf(QLatin1Char('.'));
  if (punto <= 0 || ruta.indexOf(QLatin1Char('/'), punto) >= 0) return {};
  QString base = ruta.left(punto);
  // A picture drawn at double size has the same drawing as the plain one.
  if (base.endsWith(QLatin1String("@2x"))) base.chop(3);
  const QString svg = base + QStringLiteral(".svg");
  if (svg == ruta) return {};
  const bool recurso = ruta.startsWith(QLatin1String(":/"));
  if (!recurso) {
    // Only the program's own folder: a drawing lying beside a picture the
    // player chose elsewhere is not ours to trust.
    const QFileInfo info(svg);
    if (CarpetaPropia().isEmpty() || !info.isFile() || info.canonicalPath() != CarpetaPropia()) return {};
    return svg;
  }
  return QFileInfo::exists(svg) ? svg : QString();
}

int CacheImagenes::Lecturas() { return gLecturas; }

void CacheImagenes::Espera() {
  for (const auto& f : std::as_const(Pendientes())) f.wait();
}

void CacheImagenes::Vacia() {
  Espera();
  Pendientes().clear();
  Tabla().clear();
}

}  // namespace quelva::vista
