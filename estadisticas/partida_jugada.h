// One finished match as the statistics keep it.
#pragma once

#include <QDateTime>
#include <QString>
#include <vector>

#include "interaccion.h"

namespace quelva::estadisticas {

enum class Resultado { Ganada, Perdida, Empatada };

// As stored and exported: "ganada", "perdida", "empatada".
QString TextoResultado(Resultado r);
bool ResultadoDeTexto(const QString& t, Resultado& r);

struct PartidaJugada {
  QDateTime fecha;            // when it ended, in UTC
  QString nivel;              // the computer's level ("Clásico"...)
  Resultado resultado = Resultado::Empatada;  // for the human
  int puntosFavor = 0;        // the human's final score
  int puntosContra = 0;       // the computer's
  std::vector<Matriz> manos;  // each hand's count, in order
  bool conAyuda = false;
  int numero = 0;             // deal number; 0 when not known

  int QuelvasFavor() const;
  int QuelvasContra() const;
  bool operator==(const PartidaJugada&) const = default;
};

Resultado ResultadoDe(int puntosFavor, int puntosContra);

// The hands as text: a JSON array of counts, each five [computer, human]
// pairs (cards, oros, sevens, seven of oros, sweeps).
QString TextoManos(const std::vector<Matriz>& manos);
bool ManosDeTexto(const QString& texto, std::vector<Matriz>& manos);

}  // namespace quelva::estadisticas
