/*
 * Keeps notes keyed by a hash of each saved game's content, so a renamed or copied save is still
 * found while an edited one is not. Anota and Busca both go through Huella and then LeeNotas;
 * Anota rewrites the whole JSON file, Busca just reads it. Nothing is cached between calls.
 */
#include "numeros_guardados.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <algorithm>

#include "azar.h"

namespace quelva::estadisticas {

namespace {

// Saved games are a few kilobytes; anything far larger is not one.
constexpr qint64 kTamanioMax = 1 << 20;

// Reads the notes; false when the file exists but is not ours to rewrite.
bool LeeNotas(const QString& ruta, QJsonObject& notas) {
  QFile f(ruta);
  // A missing file counts as empty notes, so the first Anota can create it.
  if (!f.exists()) {
    notas = {};
    return true;
  }
  if (f.size() > 16 * kTamanioMax || !f.open(QIODevice::ReadOnly)) return false;
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isObject()) return false;
  notas = doc.object();
  return true;
}

}  // namespace

QString NumerosGuardados::Huella(const QString& archivo) {
  QFile f(archivo);
  // Empty text means no hash: the file would not open or is over 1 MiB. An empty file still gets a
  // hash.
  if (!f.open(QIODevice::ReadOnly) || f.size() > kTamanioMax) return {};
  QCryptographicHash h(QCryptographicHash::Sha256);
  h.addData(f.readAll());
  return QString::fromLatin1(h.result().toHex());
}

bool NumerosGuardados::Anota(const QString& archivo, const DatosGuardados& d) const {
  const QString huella = Huella(archivo);
  if (huella.isEmpty()) return false;
  QJsonObject notas;
  if (!LeeNotas(ruta_, notas)) return false;

  // Each note carries its place in the order of saving; the oldest go first.
  qint64 orden = 0;
  for (auto it = notas.begin(); it != notas.end(); ++it)
    orden = std::max(orden, it.value().toObject().value(QStringLiteral("orden")).toInteger());
  QJsonObject n;
  n[QStringLiteral("numero")] = d.partida.numero;
  // Text, because a JSON number held as a double is exact only up to 2^53 and this count has 64
  // bits.
  n[QStringLiteral("sorteos")] = QString::number(d.sorteos);
  n[QStringLiteral("ayuda")] = d.partida.conAyuda;
  n[QStringLiteral("manos")] = QJsonDocument::fromJson(TextoManos(d.partida.manos).toUtf8()).array();
  n[QStringLiteral("orden")] = orden + 1;
  notas.remove(huella);
  notas[huella] = n;

  if (notas.size() > maximo_) {
    std::vector<std::pair<qint64, QString>> porOrden;
    for (auto it = notas.begin(); it != notas.end(); ++it)
      porOrden.emplace_back(it.value().toObject().value(QStringLiteral("orden")).toInteger(), it.key());
    std::sort(porOrden.begin(), porOrden.end());
    // With 501 notes and maximo_ 500 only i = 0 passes, so one note goes. The new note has the
    // highest orden and sorts last; one without orden reads as 0 and goes first.
    for (std::size_t i = 0; i + static_cast<std::size_t>(maximo_) < porOrden.size(); ++i) notas.remove(porOrden[i].second);
  }

  if (!QDir().mkpath(QFileInfo(ruta_).absolutePath())) return false;
  // QSaveFile replaces the old notes on commit, which also fails after a write error, so a failure
  // leaves them whole.
  QSaveFile f(ruta_);
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(QJsonDocument(notas).toJson(QJsonDocument::Indented));
  return f.commit();
}

bool NumerosGuardados::Busca(const QString& archivo, DatosGuardados& d) const {
  const QString huella = Huella(archivo);
  QJsonObject notas;
  if (huella.isEmpty() || !LeeNotas(ruta_, notas) || !notas.contains(huella)) return false;
  const QJsonObject n = notas.value(huella).toObject();
  // Filled aside so that d changes only on success.
  DatosGuardados leidos;
  leidos.partida.numero = n.value(QStringLiteral("numero")).toInt();
  bool ok = false;
  leidos.sorteos = n.value(QStringLiteral("sorteos")).toString().toULongLong(&ok);
  if (!ok || !AzarReloj::NumeroValido(leidos.partida.numero)) return false;
  leidos.partida.conAyuda = n.value(QStringLiteral("ayuda")).toBool();
  const QByteArray manos = QJsonDocument(n.value(QStringLiteral("manos")).toArray()).toJson();
  // Damaged hands cost only the hands: number, draws and help are still given back.
  if (!ManosDeTexto(QString::fromUtf8(manos), leidos.partida.manos)) leidos.partida.manos.clear();
  d = std::move(leidos);
  return true;
}

}  // namespace quelva::estadisticas
