// The player's settings that the properties file does not hold, kept by Qt
// in the player's configuration folder; lastprop.dat keeps its five lines.
#pragma once

#include "nivel.h"

namespace quelva::vista {

struct Ajustes {
  // The computer's level; Clásico plays the game's own search.
  niveles::Nombre nivel = niveles::Nombre::Clasico;

  static Ajustes Lee();
  void Guarda() const;
};

}  // namespace quelva::vista
