#include "rutabytes.h"

#include <optional>

#include "imagen_archivo.h"

namespace quelva {

namespace {

// Length of the valid UTF-8 sequence at s[i], or 0 when the byte there
// does not start one (overlong forms and surrogates are not valid).
std::size_t SecuenciaUtf8(const std::string& s, std::size_t i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  if (c < 0x80) return 1;
  std::size_t n = 0;
  unsigned char min = 0x80, max = 0xBF;
  if (c >= 0xC2 && c <= 0xDF) {
    n = 2;
  } else if (c >= 0xE0 && c <= 0xEF) {
    n = 3;
    if (c == 0xE0) min = 0xA0;
    if (c == 0xED) max = 0x9F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    n = 4;
    if (c == 0xF0) min = 0x90;
    if (c == 0xF4) max = 0x8F;
  } else {
    return 0;
  }
  if (i + n > s.size()) return 0;
  if (b(i + 1) < min || b(i + 1) > max) return 0;
  for (std::size_t k = 2; k < n; ++k)
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  return n;
}

}  // namespace

QString RutaQt(const std::string& bytes) {
  QString r;
  r.reserve(static_cast<qsizetype>(bytes.size()));
  for (std::size_t i = 0; i < bytes.size();) {
    const std::size_t n = SecuenciaUtf8(bytes, i);
    if (n == 0) {
      r += QChar(static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(bytes[i])));
      ++i;
    } else {
      r += QString::fromUtf8(bytes.data() + i, static_cast<qsizetype>(n));
      i += n;
    }
  }
  return r;
}

std::string RutaBytes(const QString& ruta) {
  std::string r;
  QString tramo;
  const auto vuelca = [&] {
    r += tramo.toUtf8().toStdString();
    tramo.clear();
  };
  for (qsizetype i = 0; i < ruta.size(); ++i) {
    const char16_t u = ruta[i].unicode();
    const bool sola = QChar::isLowSurrogate(u) && (i == 0 || !ruta[i - 1].isHighSurrogate());
    if (sola && u >= 0xDC80 && u <= 0xDCFF) {
      vuelca();
      r += static_cast<char>(u - 0xDC00);
    } else {
      tramo += ruta[i];
    }
  }
  vuelca();
  return r;
}

QUrl UrlDeRuta(const std::string& bytes) {
  const QByteArray camino = QByteArray::fromStdString(bytes).toPercentEncoding("/");
  return QUrl::fromEncoded("file://" + camino, QUrl::StrictMode);
}

std::string RutaDeUrl(const QUrl& url) {
  if (!url.isLocalFile()) return {};
  return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
}

QByteArray LeeBytes(const QString& ruta, long long maximo) {
  std::optional<std::string> datos = LeeArchivoRegular(RutaBytes(ruta), maximo);
  if (!datos) return {};
  return QByteArray::fromStdString(*datos);
}

}  // namespace quelva
