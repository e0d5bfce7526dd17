/*
 * Turns match results and hand counts into text and back, and adds up a match's sweeps. Each
 * reader accepts what its writer makes, and leaves its output argument alone when it returns
 * false. In a count, column 0 is the computer and column 1 the human.
 */
#include "partida_jugada.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace quelva::estadisticas {

QString TextoResultado(Resultado r) {
  switch (r) {
    case Resultado::Ganada: return QStringLiteral("ganada");
    case Resultado::Perdida: return QStringLiteral("perdida");
    // A draw leaves the switch and gets the text after it, so every path returns a value.
    case Resultado::Empatada: break;
  }
  return QStringLiteral("empatada");
}

bool ResultadoDeTexto(const QString& t, Resultado& r) {
  // Compares with TextoResultado's own words, so writing and reading cannot drift apart; the match
  // is exact, case included.
  for (Resultado c : {Resultado::Ganada, Resultado::Perdida, Resultado::Empatada}) {
    if (t == TextoResultado(c)) {
      r = c;
      return true;
    }
  }
  return false;
}

Resultado ResultadoDe(int puntosFavor, int puntosContra) {
  if (puntosFavor > puntosContra) return Resultado::Ganada;
  if (puntosFavor < puntosContra) return Resultado::Perdida;
  return Resultado::Empatada;
}

int PartidaJugada::QuelvasFavor() const {
  int n = 0;
  for (const Matriz& m : manos) n += m[4][1];
  return n;
}

int PartidaJugada::QuelvasContra() const {
  int n = 0;
  for (const Matriz& m : manos) n += m[4][0];
  return n;
}

QString TextoManos(const std::vector<Matriz>& manos) {
  QJsonArray todas;
  for (const Matriz& m : manos) {
    QJsonArray mano;
    for (const auto& fila : m) mano.append(QJsonArray{fila[0], fila[1]});
    todas.append(mano);
  }
  return QString::fromUtf8(QJsonDocument(todas).toJson(QJsonDocument::Compact));
}

bool ManosDeTexto(const QString& texto, std::vector<Matriz>& manos) {
  QJsonParseError error{};
  const QJsonDocument doc = QJsonDocument::fromJson(texto.toUtf8(), &error);
  if (error.error != QJsonParseError::NoError || !doc.isArray()) return false;
  std::vector<Matriz> leidas;
  for (const QJsonValue& v : doc.array()) {
    const QJsonArray mano = v.toArray();
    if (mano.size() != 5) return false;
    Matriz m{};
    for (int f = 0; f < 5; ++f) {
      const QJsonArray par = mano[f].toArray();
      if (par.size() != 2) return false;
      for (int c = 0; c < 2; ++c) {
        // A fraction such as 2.5 becomes -1 and is refused; 40 is the whole deck, so no count can
        // be higher.
        const int x = par[c].toInt(-1);
        if (!par[c].isDouble() || x < 0 || x > 40) return false;
        m[static_cast<std::size_t>(f)][static_cast<std::size_t>(c)] = static_cast<Entero>(x);
      }
    }
    leidas.push_back(m);
  }
  // Reached only with all the hands read, so one bad hand leaves manos untouched.
  manos = std::move(leidas);
  return true;
}

}  // namespace quelva::estadisticas
