// The match as the rules see it, read off the game's records and board.
#pragma once

#include "estado.h"
#include "playing.h"
#include "tomas.h"

namespace quelva {

reglas::Estado EstadoDe(const Playing& juego);
// The same, written over e: every field of it is set.
void EstadoEn(const Playing& juego, reglas::Estado& e);

// One hand and the table as the board shows them, with the numbers the
// records give the cards (what Verifica adds), for the rules' take search.
// A slot without a card of the deck holds nothing.
reglas::Cifras CifrasDe(const Playing& juego, Fila mano);

}  // namespace quelva
