// The game's key table: which virtual key code, with which shift mask
// (1 Shift, 2 Ctrl, 4 Alt), asks what of the game. Kept apart from Qt so
// that the game program and quelva-replay read keys the same way.
#pragma once

#include <optional>

#include "orden_teclado.h"

namespace quelva::vista {

// 1, 2, 3 select the card of that hand slot, or drop it with Shift alone;
// A S D F G H J K select table positions 0..7 and Z X C V B N M the further
// ones; L takes. Every other key asks nothing.
std::optional<OrdenTeclado> SensordeTeclas(int KeyAscii, int mayus);

}  // namespace quelva::vista
