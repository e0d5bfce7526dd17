// Saved games: the scores, the board's card elements, the match and sweep
// records and the whole deck, one field per line (201 lines, and a pair of
// lines for each further table position while the table is crowded).
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "playing.h"

namespace quelva {

inline constexpr int kLineasPartida = 201;

// The characters of each line of a saved game of the current match, in UTF-8
// and without line ends. Empty while the game has no records yet.
std::vector<std::string> LineasPartida(const Playing& juego);

class Partida {
 public:
  explicit Partida(Playing& juego) : juego(juego) {}

  // Writes the match to filename, replacing any old file only once the new
  // one is complete. On a failure the player is told and the result is false.
  bool GuardaJuego(const std::string& filename);

  // Reads and checks the whole file; only a match that play can go on from
  // starts the match afresh and overwrites it with the file's values. On a
  // failure the player is told, the result is false and the match in
  // progress stays exactly as it was.
  //
  // The fresh start may wait for the player's side (the computer's pause
  // when the new deal gives it the turn, a box): the file's values then go
  // over it once it is over, and `cargada` runs after them, as it runs at
  // once where nothing waits.
  bool CargarJuego(const std::string& filename, std::function<void()> cargada = {});

 private:
  bool Falla();

  Playing& juego;
};

}  // namespace quelva
