// What one player may know of a match: the own hand, the table, both piles,
// every card played and every move made this hand, the sweeps and the
// scores; never the other hand nor the order of the deck. The computer's
// levels decide from this alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "estado.h"
#include "jugada.h"

namespace quelva::reglas {

// A move as both players saw it.
struct JugadaVista {
  Lado lado = Lado::Cpu;
  Jugada jugada;
  Carta carta = 0;       // the hand card played
  Cartas tomadas = 0;    // table cards taken (without the hand card)
  Cartas mesaAntes = 0;  // the table as it was before the move
  bool quelva = false;
};

// The moves of the current hand so far, in order, kept by the match flow.
using Historia = std::vector<JugadaVista>;

struct Vista {
  Lado yo = Lado::Cpu;
  std::array<Lugar, kMano> mano{};     // own hand positions
  std::array<bool, kMano> otraMano{};  // which of the other's hand positions hold a card
  std::array<Lugar, kMesaMax> mesa{};
  std::uint8_t cantMesa = kMesaBase;
  std::array<Cartas, 2> pilas{};       // cards taken this hand, by Indice(Lado)
  std::array<std::int16_t, 2> quelvas{};
  Duenio ultimo = Duenio::Vacio;
  std::int16_t laMano = 0;
  std::int16_t repartidas = 0;
  std::array<std::int16_t, 2> puntaje{};
  Historia historia;

  // Cards this player cannot see: the other hand and the deck.
  Cartas NoVistas() const;
  Cartas MiMano() const;
  Cartas Mesa() const;
};

Vista VistaDe(const Estado& e, Lado l, const Historia& h);

// A state in which the unseen cards are placed as given: the view's own
// hand, table, piles and counts, the other hand made of `otraMano` (in
// the positions the view shows occupied, in order), and the deck holding the
// rest. For a search that samples the hidden cards.
Estado EstadoSupuesto(const Vista& v, Cartas otraMano);

}  // namespace quelva::reglas
