// A card of the forty-card Spanish deck, by its place in the deck: 1..10
// espadas, 11..20 bastos, 21..30 oros, 31..40 copas, each run valued 1..10
// (the sota, caballo and rey count 8, 9 and 10). Sets of cards are bit masks,
// bit c for card c, so that what a player has seen or not is one word.
#pragma once

#include <bit>
#include <cstdint>

namespace quelva::reglas {

using Carta = std::uint8_t;  // 1..40; 0 is no card
using Cartas = std::uint64_t;

inline constexpr int kCartas = 40;
inline constexpr Cartas kMazo = ((Cartas{1} << (kCartas + 1)) - 1) & ~Cartas{1};

enum class Palo : std::uint8_t { Espada, Basto, Oro, Copa };

constexpr bool EsCarta(int c) { return c >= 1 && c <= kCartas; }
constexpr int Numero(Carta c) { return (c - 1) % 10 + 1; }
constexpr Palo PaloDe(Carta c) { return static_cast<Palo>((c - 1) / 10); }
constexpr Carta CartaDe(Palo p, int numero) {
  return static_cast<Carta>(static_cast<int>(p) * 10 + numero);
}
constexpr bool EsOro(Carta c) { return c >= 21 && c <= 30; }
constexpr bool EsSiete(Carta c) { return Numero(c) == 7; }
inline constexpr Carta kSieteDeOros = 27;

constexpr Cartas Bit(Carta c) { return Cartas{1} << c; }
constexpr bool Tiene(Cartas s, Carta c) { return (s >> c) & 1; }
constexpr int Cuantas(Cartas s) { return std::popcount(s); }

inline constexpr Cartas kOros = ((Cartas{1} << 31) - 1) & ~((Cartas{1} << 21) - 1);
inline constexpr Cartas kSietes = Bit(7) | Bit(17) | Bit(27) | Bit(37);

}  // namespace quelva::reglas
