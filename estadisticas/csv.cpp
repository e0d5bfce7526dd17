/*
 * Turns a list of matches into CSV bytes: each record is built as a list of fields, each field
 * goes through the quoting step, and the finished text is encoded once at the end.
 */
#include "csv.h"

#include <QStringList>

namespace quelva::estadisticas {

// A field without special characters comes back unchanged. Otherwise a"b becomes "a""b", with the
// inner quotes doubled before the outer ones are added.
QString CampoCsv(const QString& campo) {
  static const QString kEspeciales = QStringLiteral(",\"\r\n");
  bool citar = false;
  for (QChar c : campo) citar = citar || kEspeciales.contains(c);
  if (!citar) return campo;
  QString s = campo;
  s.replace(QLatin1Char('"'), QLatin1String("\"\""));
  return QLatin1Char('"') + s + QLatin1Char('"');
}

QByteArray Csv(const std::vector<PartidaJugada>& partidas) {
  // The header and the records share this helper, so both get the same quoting and line ending.
  auto linea = [](const QStringList& campos) {
    QStringList citados;
    for (const QString& c : campos) citados << CampoCsv(c);
    return citados.join(QLatin1Char(',')) + QLatin1String("\r\n");
  };
  QString s = linea({QStringLiteral("fecha"), QStringLiteral("nivel"), QStringLiteral("resultado"),
                     QStringLiteral("puntos_a_favor"), QStringLiteral("puntos_en_contra"),
                     QStringLiteral("manos"), QStringLiteral("quelvas_a_favor"),
                     QStringLiteral("quelvas_en_contra"), QStringLiteral("con_ayuda"),
                     QStringLiteral("numero_partida")});
  for (const PartidaJugada& p : partidas) {
    // The order must match the header's ten names. A numero of zero or less gives an empty last
    // field.
    s += linea({p.fecha.toUTC().toString(Qt::ISODate), p.nivel, TextoResultado(p.resultado),
                QString::number(p.puntosFavor), QString::number(p.puntosContra), TextoManos(p.manos),
                QString::number(p.QuelvasFavor()), QString::number(p.QuelvasContra()),
                p.conAyuda ? QStringLiteral("si") : QStringLiteral("no"),
                p.numero > 0 ? QString::number(p.numero) : QString()});
  }
  return s.toUtf8();
}

}  // namespace quelva::estadisticas
