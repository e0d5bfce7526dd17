// What cards are worth to the levels: the order of takes the game's points
// suggest (a sweep, then the seven of oros, oros, sevens, cards), an
// estimate in points for searches that weigh takes against each other, and
// the moves of the player a view belongs to.
#pragma once

#include <compare>
#include <vector>

#include "jugada.h"
#include "vista.h"

namespace quelva::niveles {

// A take by the order of its worth, compared field by field.
struct Botin {
  bool quelva = false;
  bool sieteDeOros = false;
  int oros = 0;
  int sietes = 0;
  int cartas = 0;
  friend auto operator<=>(const Botin&, const Botin&) = default;
};

// What taking these cards (the hand card included) brings.
Botin BotinDe(reglas::Cartas tomadas, bool quelva);

// Rough worth in points of cards taken: the share each card has of the
// hand's four points for cards, oros, sevens and the seven of oros.
double PuntosDe(reglas::Cartas tomadas);
inline constexpr double kPuntosQuelva = 1.0;

// The own side of a view as a state the rules can answer about: the own
// hand and the table as they are, nothing in the other hand.
reglas::Estado EstadoPropio(const reglas::Vista& v);

// A move of the view's player with what it takes.
struct Opcion {
  reglas::Jugada jugada;
  reglas::Carta carta = 0;       // the hand card played
  reglas::Cartas tomadas = 0;    // table cards taken
  bool quelva = false;
};

// Every legal move of the view's player, takes first (as the rules list
// them), then the drops.
std::vector<Opcion> Opciones(const reglas::Vista& v);

// The take worth most by the order of Botin (the first of equals), or
// nullptr when there is none.
const Opcion* MejorToma(const std::vector<Opcion>& opciones);

// Sum of the numbers of a set of cards.
int SumaDe(reglas::Cartas s);

// Whether some subset of `mesa` adds up to exactly `falta` (1..14).
bool Alcanza(reglas::Cartas mesa, int falta);

// Calls f(subset) for every subset of the n cards that adds up to falta.
template <class F>
void Subconjuntos(const reglas::Carta* cartas, int n, int falta, F&& f, int desde = 0,
                  reglas::Cartas elegidas = 0) {
  for (int i = desde; i < n; ++i) {
    const int resto = falta - reglas::Numero(cartas[i]);
    if (resto < 0) continue;
    const reglas::Cartas s = elegidas | reglas::Bit(cartas[i]);
    if (resto == 0) f(s);
    else Subconjuntos(cartas, n, resto, f, i + 1, s);
  }
}

}  // namespace quelva::niveles
