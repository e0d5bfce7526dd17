// Follows the match under way (its deal number, each hand's count, whether
// the player had help) and writes it to the history when it ends. A match
// that cannot be written is kept and written with the next one.
#pragma once

#include <QDateTime>
#include <QString>
#include <cstddef>
#include <functional>
#include <vector>

#include "historial.h"
#include "partida_jugada.h"

namespace quelva::estadisticas {

// What the match under way has gathered so far.
struct EnCurso {
  int numero = 0;
  std::vector<Matriz> manos;
  bool conAyuda = false;
};

class Registrador {
 public:
  explicit Registrador(QString rutaHistorial) : ruta_(std::move(rutaHistorial)) {}

  // The computer's level, read when a match ends.
  std::function<QString()> nivel = [] { return QStringLiteral("Clásico"); };
  // How long a write waits for another program's lock.
  int esperaMs = 2000;
  // When the match ended.
  std::function<QDateTime()> reloj = [] { return QDateTime::currentDateTimeUtc(); };

  // A new match with this deal number (0: not known).
  void Empieza(int numero);
  void ManoContada(const Matriz& m) { actual_.manos.push_back(m); }
  // The player used help (an undo, a hint) in this match.
  void MarcaAyuda() { actual_.conAyuda = true; }
  bool ConAyuda() const { return actual_.conAyuda; }

  // The match is over, with these final scores. Returns Estado::Bien, or
  // the failure with what to tell the player in mensaje.
  Estado Termina(int puntosCpu, int puntosHumano, QString& mensaje);

  const EnCurso& Actual() const { return actual_; }
  // Takes up a match kept with a saved game.
  void Retoma(EnCurso e) { actual_ = std::move(e); }
  // Matches ended but not yet written.
  std::size_t Pendientes() const { return pendientes_.size(); }
  const QString& ruta() const { return ruta_; }

 private:
  QString ruta_;
  EnCurso actual_;
  std::vector<PartidaJugada> pendientes_;
};

}  // namespace quelva::estadisticas
