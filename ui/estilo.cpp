#include "estilo.h"

#include <QGuiApplication>

#include <algorithm>
#include <cmath>

#include "colores.h"

namespace quelva::vista {

namespace {

QFont Fuente(const char* familia, qreal puntos, bool negrita) {
  QFont f(QString::fromLatin1(familia));
  f.setPointSizeF(std::max(kPuntosMinimos, puntos));
  f.setBold(negrita);
  f.setStyleHint(QFont::SansSerif);
  return f;
}

}  // namespace

QFont FuenteTitulos(qreal puntos) { return Fuente("DejaVu Sans", puntos, true); }

QFont FuenteSistema(qreal puntos, bool negrita) {
  return Fuente("Liberation Sans", puntos, negrita);
}

QFont FuenteTerminal(qreal puntos) {
  QFont f = Fuente("DejaVu Sans Mono", puntos, true);
  f.setStyleHint(QFont::Monospace);
  return f;
}

QColor TextoLegible(const QColor& fondo) {
  // Relative luminance of sRGB; black text and white text have the same
  // contrast against a ground of luminance 0.179.
  auto lineal = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
  const double y = 0.2126 * lineal(fondo.redF()) + 0.7152 * lineal(fondo.greenF()) + 0.0722 * lineal(fondo.blueF());
  return y > 0.179 ? QColor(Qt::black) : QColor(Qt::white);
}

QColor ColorPintado(Color c, const QColor& siNo) {
  const QColor col = ColorDeVb(c, QGuiApplication::palette());
  return col.isValid() ? col : siNo;
}

}  // namespace quelva::vista
