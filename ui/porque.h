// "¿Por qué?": one Spanish sentence on the computer's last move and the
// reason its level had. Every word of it comes from the catalogue, so that
// another language needs a translation, not other code.
#pragma once

#include <optional>
#include <string>

#include "carta.h"
#include "nivel.h"
#include "playing.h"

namespace quelva::vista {

// A card as players say it, with its article: "el as de bastos", "la sota
// de copas", "el 7 de oros".
std::string NombreCarta(reglas::Carta c);

// The sentence for the computer's last move, or the one that says there is
// none yet.
std::string PorQue(const std::optional<Playing::JugadaPc>& j);

// The level's own name as the player reads it ("Clásico"...), and the status
// bar's panel text ("Nivel: Experto").
std::string NombreNivel(niveles::Nombre n);
std::string PanelNivel(niveles::Nombre n);

}  // namespace quelva::vista
