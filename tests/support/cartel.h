// The board's message in the words the window shows it with.
#pragma once

#include <string>

#include "catalogo.h"
#include "tablero.h"

namespace quelva {

inline std::string TextoCartel(const Tablero& t) { return textos::Texto(t.Cartel()); }

}  // namespace quelva
