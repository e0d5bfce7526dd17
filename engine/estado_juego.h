// The match as the rules see it, read off the game's records and board.
#pragma once

#include "estado.h"
#include "playing.h"

namespace quelva {

reglas::Estado EstadoDe(const Playing& juego);

}  // namespace quelva
