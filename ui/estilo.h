// Faces and colours of the main window. The classic faces are named by kind
// and served by the free families Debian ships.
#pragma once

#include <QColor>
#include <QFont>

#include "tablero.h"

namespace quelva::vista {

// The smallest face the board asks for. A board scaled down to nothing (a
// window not laid out yet) still gets a face Qt loads at once; below it a
// face has no pixels, and Qt goes through every face on the system looking
// for one that has.
inline constexpr qreal kPuntosMinimos = 1.0;

// The rounded, friendly sans face of the captions ("DejaVu Sans", bold).
QFont FuenteTitulos(qreal puntos);
// The plain dialog face ("Liberation Sans").
QFont FuenteSistema(qreal puntos, bool negrita = false);
// The fixed-pitch face of the running total ("DejaVu Sans Mono", bold).
QFont FuenteTerminal(qreal puntos);

// The colour to paint for a stored colour value; scheme colours follow the
// application's palette. A value that names no colour gives `siNo`.
QColor ColorPintado(Color c, const QColor& siNo = QColor(0, 128, 0));

// Black or white, whichever reads better on `fondo` (by its luminance).
QColor TextoLegible(const QColor& fondo);

// 0x00BBGGRR written as the game's texts write it.
inline QColor ColorBgr(unsigned bgr) {
  return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF),
                static_cast<int>((bgr >> 16) & 0xFF));
}

}  // namespace quelva::vista
