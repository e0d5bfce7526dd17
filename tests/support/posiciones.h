// Positions of the rules' state for the tests: laid out by hand, or met
// while the rules play whole hands with random moves.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <random>
#include <vector>

#include "estado.h"
#include "jugada.h"
#include "vista.h"

namespace quelva::prueba {

// A hand under way: the given cards in the hands (positions 0..) and on the
// table (positions 0.., past eight when more are given), the deck holding
// every other card.
reglas::Estado Posicion(std::initializer_list<reglas::Carta> cpu,
                        std::initializer_list<reglas::Carta> humano,
                        std::initializer_list<reglas::Carta> mesa);

// Table positions as a mask.
std::uint64_t Pos(std::initializer_list<int> ps);

// A position met in play: the state, whose move it is and the hand's moves.
struct Momento {
  reglas::Estado estado;
  reglas::Lado lado;
  reglas::Historia historia;
  reglas::Vista Vista() const { return reglas::VistaDe(estado, lado, historia); }
};

// `manos` whole hands played by the rules from random deals and scores, the
// first player at random: `elige` gives each move (it may draw from the
// hands' random stream), and the positions `guarda` asks for are kept.
using Elige = std::function<reglas::Jugada(const Momento&, std::mt19937_64&)>;
using Guarda = std::function<bool(const reglas::Estado&, reglas::Lado)>;
std::vector<Momento> RecorreManos(std::uint64_t semilla, int manos, const Elige& elige, const Guarda& guarda);

// Every position of `manos` whole hands played by the rules with random
// moves. With `amontona`, a player drops whenever the rules let it, so the
// table often grows past its eight places.
std::vector<Momento> Recorre(std::uint64_t semilla, int manos, bool amontona);

// The same state with the cards the given player cannot see (the other
// hand and the deck) dealt otherwise, at random.
reglas::Estado OtrasOcultas(const reglas::Estado& e, reglas::Lado l, std::uint64_t semilla);

}  // namespace quelva::prueba
