// Cards and the moves made with them in the player's words, for every
// sentence of the board, the computer's reasons and the review of a hand:
// "as de bastos", "el 7 de oros", "la sota de copas", "el as y el 2 de
// oros". The words come from the catalogue like every other text.
#pragma once

#include <string>
#include <vector>

#include "carta.h"

namespace quelva::textos {

// "as de bastos", "2 de oros", "sota de copas", "caballo de espadas",
// "rey de oros"; empty for what is no card.
std::string NombreCarta(reglas::Carta c);
// A rank with its indefinite article, any suit: "un as", "un 5", "una sota".
std::string UnaDe(int numero);
// With its article: "el 7 de oros", "la sota de copas".
std::string ConArticulo(reglas::Carta c);
// Cards with their articles, the last two joined by "y": "el 7 de oros, el
// as de copas y la sota de bastos".
std::string Lista(const std::vector<reglas::Carta>& cartas);
// The cards of a set, in deck order.
std::vector<reglas::Carta> CartasDe(reglas::Cartas s);
// A figure with one decimal, as players write it: "1,5".
std::string Decimal(double x);
// Puts a, b... where the text says %1, %2... (see Rellena).
std::string Frase(const char* contexto, const char* fuente, const std::vector<std::string>& valores = {});

}  // namespace quelva::textos
