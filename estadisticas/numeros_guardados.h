// The deal numbers of saved games. The saved file itself keeps its format;
// beside it, in the player's data folder, a small file maps each saved
// game's content (its SHA-256) to the match's deal number, how far its deal
// had drawn, and what the statistics had gathered of it, so loading the game
// takes all of that up again.
#pragma once

#include <QString>

#include "registrador.h"

namespace quelva::estadisticas {

struct DatosGuardados {
  EnCurso partida;
  quint64 sorteos = 0;
};

class NumerosGuardados {
 public:
  // The most saved games remembered; the oldest are forgotten first.
  static constexpr int kMaximo = 500;

  explicit NumerosGuardados(QString ruta, int maximo = kMaximo)
      : ruta_(std::move(ruta)), maximo_(maximo) {}

  // Notes what goes with the saved game now at archivo. A file of notes that
  // cannot be read is left as it is and nothing is noted.
  bool Anota(const QString& archivo, const DatosGuardados& d) const;
  // What was noted for the saved game at archivo, if anything.
  bool Busca(const QString& archivo, DatosGuardados& d) const;

  static QString Huella(const QString& archivo);

 private:
  QString ruta_;
  int maximo_;
};

}  // namespace quelva::estadisticas
