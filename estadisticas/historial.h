// The database of finished matches: an SQLite file in the player's data
// folder. Each write is one transaction on a rollback journal with full
// syncs, so a crash leaves the file as it was before the write or after it.
// The schema's version is kept in the file (user_version); an older file is
// brought up to date in one transaction when it is opened; a damaged file,
// one of a newer version, or one that is not ours is never written to.
#pragma once

#include <QString>
#include <QSqlQuery>
#include <functional>
#include <vector>

#include "partida_jugada.h"

namespace quelva::estadisticas {

enum class Estado {
  Bien,
  Daniada,    // not a database, or one that fails its check
  Bloqueada,  // another program holds it
  MasNueva,   // written by a newer version: read only
  NoSePuede,  // cannot be made or opened (folder, permissions, no driver)
};

class Historial {
 public:
  // The version this program writes.
  static constexpr int kVersion = 2;

  explicit Historial(QString ruta);
  ~Historial();
  Historial(const Historial&) = delete;
  Historial& operator=(const Historial&) = delete;

  // How long to wait for another program's lock before giving up.
  void PonerEspera(int ms) { esperaMs_ = ms; }

  // Opens the file, making it if there is none and migrating an older one.
  // The other operations open it themselves when needed.
  Estado Abre();
  // Adds the matches, all in one transaction.
  Estado Registra(const std::vector<PartidaJugada>& partidas);
  // Every match, oldest first.
  Estado Lee(std::vector<PartidaJugada>& partidas);
  // Removes every match.
  Estado Borra();

  const QString& ruta() const { return ruta_; }
  // The version the file said it had when it was opened.
  int VersionLeida() const { return versionLeida_; }
  // What to tell the player, in Spanish.
  QString Mensaje(Estado e) const;

  // Called inside a write's transaction, just before it is committed, with
  // the name of the Qt SQL connection: what a crash at that moment leaves
  // can be looked at.
  std::function<void(const QString& conexion)> antesDeConfirmar;

 private:
  Estado Prepara();
  Estado Migra(int desde);
  Estado EnTransaccion(const std::function<bool(QSqlQuery&)>& cuerpo);

  QString ruta_;
  QString conexion_;
  int esperaMs_ = 2000;
  bool abierta_ = false;
  int versionLeida_ = 0;
  Estado estado_ = Estado::Bien;
};

}  // namespace quelva::estadisticas
