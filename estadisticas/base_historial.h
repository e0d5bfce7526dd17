// What the history module (quelva-historial.so, with Qt SQL) gives the
// Historial: the database itself. The game loads the module the first time
// a Historial reads or writes, never at start.
#pragma once

#include <QString>
#include <functional>
#include <vector>

#include "partida_jugada.h"

namespace quelva::estadisticas {

enum class Estado {
  Bien,
  Daniada,    // not a database, or one that fails its check
  Bloqueada,  // another program holds it
  MasNueva,   // written by a newer version: read only
  NoSePuede,  // cannot be made or opened (folder, permissions, no driver, no module)
};

// The version of the file this program writes.
inline constexpr int kVersionHistorial = 2;

class BaseHistorial {
 public:
  virtual ~BaseHistorial() = default;
  virtual Estado Abre() = 0;
  virtual Estado Registra(const std::vector<PartidaJugada>& partidas) = 0;
  virtual Estado Lee(std::vector<PartidaJugada>& partidas) = 0;
  virtual Estado Borra() = 0;
  virtual int VersionLeida() const = 0;
};

// The module's one entry point: the database at `ruta`, waiting `esperaMs`
// for another program's lock, and calling *antesDeConfirmar, when it is set,
// with the Qt SQL connection's name just before each write is committed.
using CreaBaseHistorial = BaseHistorial* (*)(const QString& ruta, int esperaMs,
                                             const std::function<void(const QString&)>* antesDeConfirmar);
inline constexpr const char* kModuloHistorial = "quelva-historial.so";
inline constexpr const char* kCreaBaseHistorial = "quelva_crea_base_historial";

}  // namespace quelva::estadisticas
