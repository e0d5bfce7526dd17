// A look back at the player's moves of a hand: each move the expert judges
// clearly worse than the best one from what the player saw when making it,
// with the better move and why. The judgement names cards and reasons; the
// words are the catalogue's.
#pragma once

#include <optional>
#include <vector>

#include "jugada.h"
#include "vista.h"

namespace quelva::niveles {

// How many points a move must lose, on average over the samples, against
// the best one to be called clearly worse.
inline constexpr double kUmbralRevision = 0.5;

// A move as the review tells it: the hand card, and for a take the table
// cards it took and whether they were the whole table.
struct JugadaDicha {
  bool toma = false;
  reglas::Carta carta = 0;
  reglas::Cartas tomadas = 0;
  bool quelva = false;
};

// Why the better move was better, most telling reason first.
struct Motivo {
  enum class Tipo : unsigned char {
    Quelva,            // carta made a sweep
    SieteEnLaMesa,     // the 7 de oros lay on the table; carta took it
    SieteEnLaMano,     // the 7 de oros in the hand could take
    TirastePudiendo,   // a drop where a take was there
    DejasteQuelva,     // the drop left the table at `suma`: a `numero` swept it
    LevantabasMas,     // carta took more: `tomadas`
    Promedio,          // `perdida` points more in the rest of the hand
  };
  Tipo tipo = Tipo::Promedio;
  reglas::Carta carta = 0;
  reglas::Cartas tomadas = 0;
  int suma = 0;
  int numero = 0;
  double perdida = 0;
};

struct Observacion {
  int numero = 0;  // the player's move in the hand, from 1
  JugadaDicha jugaste;
  JugadaDicha mejor;
  Motivo porque;
  double perdida = 0;  // points lost on average against the best move
};

// A move of the view's player as the review tells it.
JugadaDicha Dicha(const reglas::Vista& v, const reglas::Jugada& j);

// The judgement of one move `hecha`, made from view `v`; none when it was
// as good as the best or nearly.
std::optional<Observacion> RevisaJugada(const reglas::Vista& v, const reglas::Jugada& hecha, int numero);

}  // namespace quelva::niveles
