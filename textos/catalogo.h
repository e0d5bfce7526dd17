// The catalogue of the game's messages: each identifier's text, looked up
// through Qt's translations so that an installed translator changes every
// text at once. With none installed the texts are the game's own Spanish
// ones, exactly as players have always seen them.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "mensaje.h"

namespace quelva::textos {

// The translation context of every message, for the translation files.
inline constexpr const char* kContexto = "Quelva";

// The untranslated text of a message, its values still as %1, %2...; empty
// for IdMensaje::Ninguno and for anything that is not a message.
const char* Fuente(IdMensaje id);

// The text of a message, in UTF-8, its values put in as they are.
std::string Texto(const Mensaje& m);
QString TextoQt(const Mensaje& m);

// Puts valores[0] where the text says %1, valores[1] for %2 and so on, in one
// pass: a value that itself holds "%2" stays as it is. A mark with no value
// stays in the text.
std::string Rellena(std::string_view plantilla, const std::vector<std::string>& valores);

}  // namespace quelva::textos
