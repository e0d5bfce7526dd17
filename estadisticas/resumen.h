// What the statistics window shows, worked out from the matches alone.
#pragma once

#include <QString>
#include <array>
#include <vector>

#include "partida_jugada.h"

namespace quelva::estadisticas {

struct Cuenta {
  QString nivel;  // empty: every level together
  int jugadas = 0, ganadas = 0, perdidas = 0, empatadas = 0;
  // Won matches as a share of those played, 0 to 100; 0 with none played.
  double PorcentajeGanadas() const { return jugadas ? 100.0 * ganadas / jugadas : 0.0; }
};

// The scoring points of a hand, in the count's order.
enum Punto { kCartas, kOros, kSietes, kSieteDeOros, kQuelvas, kPuntos };
QString NombrePunto(int punto);  // "Cartas", "Oros", "Sietes", "7 de oros", "Quelvas"

struct Reparto {
  std::array<int, kPuntos> favor{};   // points the human took of each kind
  std::array<int, kPuntos> contra{};  // points the computer took
  int TotalFavor() const;
  int TotalContra() const;
  // Each kind's share of the side's points, 0 to 100; 0 when it has none.
  double ParteFavor(int punto) const;
  double ParteContra(int punto) const;
};

struct PuntoSerie {
  int partida = 0;           // 1 for the oldest match
  double porcentaje = 0;     // won so far, 0 to 100
  int puntosFavor = 0, puntosContra = 0;
};

struct Resumen {
  std::vector<Cuenta> niveles;  // one per level played, in order of first play
  Cuenta total;
  int conAyuda = 0;
  // Matches won in a row: the run that reaches the latest match, and the
  // longest one. A loss or a draw ends a run.
  int rachaActual = 0;
  int mejorRacha = 0;
  Reparto puntos;
  std::vector<PuntoSerie> serie;  // one point per match, oldest first
};

// partidas: oldest first.
Resumen Resume(const std::vector<PartidaJugada>& partidas);

}  // namespace quelva::estadisticas
