// Small sets of finished matches and helpers to look at files.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "partida_jugada.h"

namespace quelva::estadisticas::prueba {

// A count given as cpu, human pairs for cards, oros, sevens, seven of oros
// and sweeps.
Matriz Cuenta(int c0, int h0, int c1, int h1, int c2, int h2, int c3, int h3, int c4, int h4);

PartidaJugada Partida(int dia, const char* nivel, int favor, int contra,
                      std::vector<Matriz> manos = {}, bool ayuda = false, int numero = 0);

// Three matches with hands, help and numbers.
std::vector<PartidaJugada> Tres();

QByteArray Bytes(const QString& ruta);
void Escribe(const QString& ruta, const QByteArray& bytes);

}  // namespace quelva::estadisticas::prueba
