// Toolbar pictures and the program's icon.
#pragma once

#include <QByteArray>
#include <QImage>

namespace quelva::arte {

enum class Boton { Nuevo, Run, Salir, Deshacer, Pista };

// A toolbar picture `lado` pixels square with a transparent ground:
// "Nuevo" a grey ring, "Run" a pale panel with two blue dots, "Salir" a
// white cross on a dark orange square, "Deshacer" a blue arrow turning back,
// "Pista" a lit yellow bulb.
QImage PictureBoton(Boton boton, int lado);

// A fan of two Spanish cards, the oro and the copa.
QImage Icono(int lado);

// The same icon as SVG text, for the desktop entry.
QByteArray IconoSvg();

}  // namespace quelva::arte
