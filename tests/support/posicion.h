// Laying out a position on a started game, for tests of the engine and of
// the window alike.
#pragma once

#include <vector>

#include "guion.h"
#include "playing.h"

namespace quelva::prueba {

// Deck indices by suit and value.
inline int Espada(int v) { return v; }
inline int Basto(int v) { return 10 + v; }
inline int Oro(int v) { return 20 + v; }
inline int Copa(int v) { return 30 + v; }

// Starts the program; x decides who deals (below 0.5: the computer, so the
// human moves first).
void Arranca(Playing& juego, AzarGuion& azar, double x = 0.1);

// A hand under way with an empty board, every card back in the deck and the
// human to move.
void Vacia(Playing& juego, AzarGuion& azar, Guion& io);

// Puts card idx into a slot, as the deal or a drop would.
void Pon(Playing& juego, Ranura r, int idx);

// A take of the human: a hand slot and the table positions, in slot order.
struct TomaHumana {
  int mano = 0;
  std::vector<int> mesa;
};

// Every take the rules allow the human now, in the rules' order.
std::vector<TomaHumana> TomasDelHumano(const Playing& juego);

}  // namespace quelva::prueba
