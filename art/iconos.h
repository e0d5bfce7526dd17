// Toolbar pictures and the program's icon.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quelva::arte {

enum class Boton { Nuevo, Run, Salir, PorQue, Deshacer, Pista };

// A toolbar picture `lado` pixels square with a transparent ground:
// "Nuevo" a grey ring, "Run" a pale panel with two blue dots, "Salir" a
// white cross on a dark orange square, "PorQue" a white question mark on a
// blue disc, "Deshacer" a blue arrow turning back, "Pista" a lit yellow bulb.
QImage PictureBoton(Boton boton, int lado);

// The same picture as SVG text on a 48-unit square, for drawing it crisp at
// any size.
QByteArray PictureBotonSvg(Boton boton);

// A fan of two Spanish cards, the oro and the copa.
QImage Icono(int lado);

// The same icon as SVG text, for the desktop entry.
QByteArray IconoSvg();

}  // namespace quelva::arte
