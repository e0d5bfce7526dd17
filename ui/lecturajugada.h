// What happened between two looks at a match: the state before and after,
// read as the moves a player saw (a card dropped, a take, a sweep, the rest
// of the table collected at the end of a hand, a deal, a new hand or match).
// Plain values, so that it can be checked without a window.
#pragma once

#include <string>
#include <vector>

#include "estado.h"

namespace quelva::vista {

enum class TipoSuceso : unsigned char {
  Jugada,       // a card left a hand for the table
  Toma,         // a hand card and table cards went to the player's pile
  Recogida,     // at the end of a hand the rest of the table went to the last taker
  NuevaMano,    // the taken cards went back to the deck: a new hand began
  NuevaPartida, // the score went back (a new match or a loaded game)
  Reparto,      // cards came out of the deck
};

// Where a card lies, as the board shows it.
struct Sitio {
  enum class Zona : unsigned char { Mazo, Mano, Mesa, Pila } zona = Zona::Mazo;
  reglas::Lado lado = reglas::Lado::Cpu;  // Mano and Pila
  int pos = 0;                            // Mano and Mesa
  friend bool operator==(const Sitio&, const Sitio&) = default;
};

struct Movimiento {
  reglas::Carta carta = 0;
  Sitio desde;
  Sitio hasta;
  friend bool operator==(const Movimiento&, const Movimiento&) = default;
};

struct Suceso {
  TipoSuceso tipo = TipoSuceso::Jugada;
  reglas::Lado lado = reglas::Lado::Cpu;  // who played, took or collected
  reglas::Carta carta = 0;                // the card dropped, or taken with
  std::vector<reglas::Carta> tomadas{};   // table cards taken or collected, by position
  bool quelva = false;                    // the take left the table empty
  bool nadie = false;                     // collected with nobody having taken yet
  // The cards as they moved on the board, for a view that shows them going.
  std::vector<Movimiento> movimientos{};
};

std::vector<Suceso> LeeSucesos(const reglas::Estado& antes, const reglas::Estado& despues);

// The sentences that tell a move ("CPU jugó el 4 de espadas"); nombre is the
// human player's name. A sweep is a sentence of its own.
std::vector<std::string> Describe(const Suceso& s, const std::string& nombre);

// Where a card lies in a state.
Sitio SitioDe(const reglas::Estado& e, reglas::Carta c);

}  // namespace quelva::vista
