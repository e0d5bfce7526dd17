// What a key asks of the game, once the window has read it off its key
// table: select or drop a card of the player's hand, select a table
// position, or take the selected cards.
#pragma once

#include <cstdint>

namespace quelva {

struct OrdenTeclado {
  enum class Tipo : std::uint8_t { EligeMano, TiraMano, EligeMesa, Levanta };
  Tipo tipo = Tipo::Levanta;
  int posicion = 0;  // the hand slot 0..2, or the table position
  friend bool operator==(const OrdenTeclado&, const OrdenTeclado&) = default;
};

inline OrdenTeclado EligeMano(int i) { return {OrdenTeclado::Tipo::EligeMano, i}; }
inline OrdenTeclado TiraMano(int i) { return {OrdenTeclado::Tipo::TiraMano, i}; }
inline OrdenTeclado EligeMesa(int j) { return {OrdenTeclado::Tipo::EligeMesa, j}; }
inline OrdenTeclado LevantaSeleccion() { return {OrdenTeclado::Tipo::Levanta, 0}; }

}  // namespace quelva
