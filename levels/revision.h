// A look back at the player's moves of a hand: each move the expert judges
// clearly worse than the best one from what the player saw when making it,
// with the better move and why, in the words players use.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "jugada.h"
#include "vista.h"

namespace quelva::niveles {

// How many points a move must lose, on average over the samples, against
// the best one to be called clearly worse.
inline constexpr double kUmbralRevision = 0.5;

struct Observacion {
  int numero = 0;       // the player's move in the hand, from 1
  std::string jugaste;  // "tirar el rey de oros"
  std::string mejor;    // "levantar el as de bastos con el rey de copas"
  std::string porque;   // one short sentence
  double perdida = 0;   // points lost on average against the best move
};

// "as de bastos", "sota de copas", "siete de oros".
std::string NombreCarta(reglas::Carta c);
// The same with its article: "el as de bastos", "la sota de copas".
std::string ConArticulo(reglas::Carta c);
// A move of the view's player in words: "tirar el rey de oros", "levantar
// el as de bastos y el cinco de copas con el nueve de espadas".
std::string Describe(const reglas::Vista& v, const reglas::Jugada& j);

// The judgement of one move `hecha`, made from view `v`; none when it was
// as good as the best or nearly.
std::optional<Observacion> RevisaJugada(const reglas::Vista& v, const reglas::Jugada& hecha, int numero);

// Said when a hand had nothing to remark.
inline constexpr const char* kSinObservaciones = "Jugaste bien toda la mano.";

}  // namespace quelva::niveles
