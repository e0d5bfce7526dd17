// A saved game as read from its file, before anything of the match in
// progress changes: every field as a plain value, the reading, the check
// that play can go on from it, and where each card's picture is found.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "classnaipe.h"
#include "tablero.h"

namespace quelva {

struct PartidaLeida {
  // A board element: the card its tag names (the leading number, 1..40)
  // and whether it is shown.
  struct Elemento {
    int carta = 0;
    bool visible = false;
  };
  struct Carta {
    std::string duenio;
    std::string imagen;
    Entero numero = 0;
    std::string palo;
  };

  std::string puntajeP1;
  std::string puntajeP2;
  std::string sumando;
  std::array<Elemento, Tablero::kMano> cpu{};
  std::array<Elemento, Tablero::kMano> humano{};
  // The eight fixed table positions, then the further ones of a crowded table.
  std::vector<Elemento> mesa;

  std::string nombre;
  std::string ultimo;
  Entero repartidas = 0;
  Entero quelvaP1 = 0;
  Entero quelvaP2 = 0;
  Entero laMano = 0;
  Entero puntajecpu = 0;
  Entero puntajehumano = 0;
  bool primermano = false;
  Entero turno = 0;

  std::array<Carta, classnaipe::kCantCartas> mazo{};  // card k at mazo[k - 1]
};

// Reads every field of the file's bytes; false when a field is missing, is
// not of its type or holds a value no match of this game can hold.
bool LeePartida(std::string_view bytes, PartidaLeida& p);

// Whether play can go on from the match: every card exactly once, in one
// hand, on the table, in a pile or in the undealt deck, the shown elements
// agreeing with the deck, the counts agreeing with the deals, and the human
// (who moves next once a game is open) holding a card.
bool PartidaJugable(const PartidaLeida& p);

// Keeps each stored picture that can be loaded and replaces any other with
// the picture the card index in naipe names for that card, joined to
// carpeta: a game saved before the program folder moved still opens. False
// when a card has no loadable picture either way.
bool ResuelveImagenes(PartidaLeida& p, const std::string& naipe, const std::string& carpeta);

}  // namespace quelva
