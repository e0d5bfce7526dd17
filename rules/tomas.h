// The search for takes: given what each hand card and each table card adds,
// every set of table cards that makes 15 with a hand card. Every place that
// needs the takes of a player (the rules, the game's board, the bench's
// players) goes through this one search.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "estado.h"

namespace quelva::reglas {

// The numbers the search works on. The rules' cards always add 1..10; the
// game's records may hold other numbers, and the search takes them as they
// are. A table card that adds nothing or takes away never takes part.
struct Cifras {
  std::array<int, kMano> mano{};
  std::uint8_t enMano = 0;        // bit i: hand slot i holds a card
  std::array<int, kMesaMax> mesa{};
  std::uint64_t enMesa = 0;       // bit j: table position j holds a card
};

// The player's hand and the table as the rules count them.
Cifras CifrasDe(const Estado& e, Lado l);

// Calls `toma(mano, mesa)` for every take, mesa holding bit j for table
// position j: hand slots in increasing order and, for each, the sets in
// increasing order of the mask. Stops as soon as `toma` returns true, and
// then returns true.
bool RecorreTomas(const Cifras& c, const std::function<bool(int, std::uint64_t)>& toma);

// The first take RecorreTomas would give, if any.
bool PrimeraToma(const Cifras& c, int& mano, std::uint64_t& mesa);

// Whether there is any take at all.
bool HayToma(const Cifras& c);

// The same cards with the table cut after the first `cuantas` cards that can
// take part in a take: those further on are left out.
Cifras PrimerasEnMesa(Cifras c, int cuantas);

}  // namespace quelva::reglas
