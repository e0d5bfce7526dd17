// The close of a hand: once the last cards are dealt, every card a side
// cannot see is in the other hand, so the rest of the hand is a game of
// perfect information, solved here exactly for the match's chance.
#pragma once

#include <array>

#include "marcador.h"
#include "mundo.h"

namespace quelva::niveles {

// What a hand's points are worth to side `yo` in the match: the chance of
// winning from the score they lead to, and a little for each point over the
// other side, so that a match already decided still prefers more points.
double ValorDeMano(const Marcador& marcador, const std::array<int, 2>& puntaje, int yo,
                   const std::array<int, 2>& puntos);

// The worth to side `yo` of world m (side m.turno to move, nothing left to
// deal) when both sides play the rest of the hand as well as can be, the
// score at the start of the hand given. Gives up, returning false, past
// `nodos` positions (a crowded table can take many ways).
struct Cierre {
  double valor = 0;
  int diferencia = 0;  // the points of `yo` over the other's, played so
};
bool ValorCierre(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                 Cierre& cierre, long nodos = 400000);

// The same worth when the other side plays as the player who takes what it
// can (Politica's `voraz`) and side `yo` answers it as well as can be.
// Gives up, returning false, past `nodos` positions.
bool ValorContraVoraz(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                      double& valor, long nodos = 400000);

// The same worth when the other side plays the classic search on the cards
// as m places them (Clasica) and side `yo` answers it as well as can be.
// Gives up, returning false, past `nodos` positions.
bool ValorContraClasico(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                        double& valor, long nodos = 400000);

// The same worth when the other side takes whenever it can, any take alike,
// and otherwise drops any card alike (the mean over its choices), and side
// `yo` answers it as well as can be. Gives up, returning false, past
// `nodos` positions.
bool ValorContraDescuidado(const Mundo& m, int yo, const std::array<int, 2>& puntaje, const Marcador& marcador,
                           double& valor, long nodos = 400000);

}  // namespace quelva::niveles
