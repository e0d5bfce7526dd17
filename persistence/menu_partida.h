// The commands "Abrir" and "Guardar" without their window: what they ask,
// in which order, and what a refused file leads to. The file dialogs and the
// saved-game procedures are handed in, so the game's window and the replay
// driver run the same commands.
#pragma once

#include <functional>
#include <string>

#include "interaccion.h"

namespace quelva {

// A file dialog: the chosen path, empty when cancelled.
using EligeArchivo = std::function<std::string()>;
using UsaArchivo = std::function<bool(const std::string&)>;

// Asks whether to end the match in progress and, after a yes and a chosen
// path, opens that file. A file the loader refused (it has told the player)
// starts the command over, question included.
void AbrirPartida(Interaccion& io, const EligeArchivo& elige, const UsaArchivo& carga);

// Saves to the chosen path; nothing happens when the dialog is cancelled.
void GuardarPartida(const EligeArchivo& elige, const UsaArchivo& guarda);

}  // namespace quelva
