// The face of one card: the white card with its rounded corners, the frame
// line with the suit's breaks, the corner indices and the picture.
#pragma once

#include "emblemas.h"

#include <QByteArray>
#include <QImage>
#include <QPainter>
#include <QSize>

namespace quelva::arte {

// Every face is drawn on a card of these proportions, the hand card's
// 97 by 134 pixels doubled; larger or smaller pictures scale it.
inline constexpr double kAnchoCarta = 194.0;
inline constexpr double kAltoCarta = 268.0;

// The frame line and the corners kept free for the indices.
inline constexpr double kMarco = 7.0;
inline constexpr double kIndiceAncho = 30.0;
inline constexpr double kIndiceAlto = 50.0;

// Draws the face of the card (valor 1 to 10) in card units.
void PintaCara(QPainter& p, Palo palo, int valor);

// The face as a picture of the given size, transparent outside the card.
QImage Cara(Palo palo, int valor, QSize tam);

// The same face as SVG text, in card units, for drawing it crisp at the
// size and density it is shown at.
QByteArray CaraSvg(Palo palo, int valor);

// The white card with its border, shared with the program icon.
void PintaCartulina(QPainter& p, double radio = 9.0);

}  // namespace quelva::arte
