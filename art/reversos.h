// The two card backs: "dibujo.jpg", the back the player may replace, and
// the picture built into the program for the backs before a match starts.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace quelva::arte {

// Dark red lattice inside a white margin, square corners (it is a JPEG).
QImage ReversoDibujo(QSize tam);

// Blue, with the four emblems in the middle and transparent rounded corners.
QImage ReversoPropio(QSize tam);

// The same two backs as SVG text, for drawing them crisp at any size.
QByteArray ReversoDibujoSvg();
QByteArray ReversoPropioSvg();

}  // namespace quelva::arte
