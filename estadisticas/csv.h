// The history as CSV (RFC 4180): a header line, one record per match, lines
// ending in CR LF, and a field in double quotes, with its own quotes
// doubled, whenever it holds a comma, a quote or a line break.
#pragma once

#include <QByteArray>
#include <QString>
#include <vector>

#include "partida_jugada.h"

namespace quelva::estadisticas {

QString CampoCsv(const QString& campo);
// UTF-8.
QByteArray Csv(const std::vector<PartidaJugada>& partidas);

}  // namespace quelva::estadisticas
