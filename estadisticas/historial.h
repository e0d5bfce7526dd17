// The database of finished matches: an SQLite file in the player's data
// folder, kept by the history module (see base_historial.h). Each write is
// one transaction on a rollback journal with full syncs, so a crash leaves
// the file as it was before the write or after it.
// The schema's version is kept in the file (user_version); an older file is
// brought up to date in one transaction when it is opened; a damaged file,
// one of a newer version, or one that is not ours is never written to.
#pragma once

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "base_historial.h"
#include "partida_jugada.h"

namespace quelva::estadisticas {

class Historial {
 public:
  // The version this program writes.
  static constexpr int kVersion = kVersionHistorial;

  explicit Historial(QString ruta);
  ~Historial();
  Historial(const Historial&) = delete;
  Historial& operator=(const Historial&) = delete;

  // How long to wait for another program's lock before giving up; set
  // before the first operation.
  void PonerEspera(int ms) { esperaMs_ = ms; }

  // Opens the file, making it if there is none and migrating an older one;
  // Estado::NoSePuede when the history module cannot be loaded. The other
  // operations open it themselves when needed.
  Estado Abre();
  // Adds the matches, all in one transaction.
  Estado Registra(const std::vector<PartidaJugada>& partidas);
  // Every match, oldest first.
  Estado Lee(std::vector<PartidaJugada>& partidas);
  // Removes every match.
  Estado Borra();

  const QString& ruta() const { return ruta_; }
  // The version the file said it had when it was opened.
  int VersionLeida() const { return base_ ? base_->VersionLeida() : 0; }
  // What to tell the player, in Spanish.
  QString Mensaje(Estado e) const;

  // Called inside a write's transaction, just before it is committed, with
  // the name of the Qt SQL connection: what a crash at that moment leaves
  // can be looked at.
  std::function<void(const QString& conexion)> antesDeConfirmar;

 private:
  // The database, from the history module the first time it is asked for;
  // null when the module cannot be loaded.
  BaseHistorial* Base();

  QString ruta_;
  int esperaMs_ = 2000;
  std::unique_ptr<BaseHistorial> base_;
};

}  // namespace quelva::estadisticas
