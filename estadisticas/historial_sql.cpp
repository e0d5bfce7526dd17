// The history module: the database behind Historial, with Qt SQL.
#include <QDir>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <atomic>

#include "base_historial.h"

namespace quelva::estadisticas {

namespace {

// SQLite's primary result codes that tell the player something.
constexpr int kSqliteBusy = 5;
constexpr int kSqliteLocked = 6;
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

// The low byte of an extended SQLite code is its primary code: 261 & 0xff is 5, so it counts as
// Bloqueada. An error without a numeric code, such as an empty one, gives NoSePuede.
Estado EstadoDe(const QSqlError& e) {
  bool ok = false;
  const int codigo = e.nativeErrorCode().toInt(&ok) & 0xff;
  if (!ok) return Estado::NoSePuede;
  switch (codigo) {
    case kSqliteBusy:
    case kSqliteLocked: return Estado::Bloqueada;
    case kSqliteCorrupt:
    case kSqliteNotADb: return Estado::Daniada;
    default: return Estado::NoSePuede;
  }
}

// The table name is a placeholder because a new file creates partidas directly, while a migration
// first fills partidas_2 with the same columns.
const char* const kTablaVersion2 =
    "CREATE TABLE %1 ("
    " id INTEGER PRIMARY KEY,"
    " fecha TEXT NOT NULL,"  // ISO 8601, UTC
    " nivel TEXT NOT NULL,"
    " resultado TEXT NOT NULL CHECK (resultado IN ('ganada', 'perdida', 'empatada')),"
    " puntos_favor INTEGER NOT NULL,"
    " puntos_contra INTEGER NOT NULL,"
    " manos TEXT NOT NULL,"
    " quelvas_favor INTEGER NOT NULL,"
    " quelvas_contra INTEGER NOT NULL,"
    " con_ayuda INTEGER NOT NULL DEFAULT 0,"
    " numero INTEGER)";  // NULL: deal number not known

// Version 1 kept the date as seconds since 1970 and had no level, no help
// mark and no deal number; its matches were all played at the one level
// there was.
const char* const kDeVersion1 =
    "INSERT INTO partidas_2 (id, fecha, nivel, resultado, puntos_favor, puntos_contra, manos,"
    " quelvas_favor, quelvas_contra, con_ayuda, numero)"
    " SELECT id, strftime('%Y-%m-%dT%H:%M:%SZ', fecha, 'unixepoch'), 'Clásico', resultado,"
    " puntos_favor, puntos_contra, manos, quelvas_favor, quelvas_contra, 0, NULL FROM partidas";

// Qt finds connections by name across the whole process, so each object needs its own; the atomic
// counter keeps names distinct even between threads.
QString NuevaConexion() {
  static std::atomic<int> n{0};
  return QStringLiteral("quelva-estadisticas-%1").arg(++n);
}

// One object holds one named connection, opened by the first operation and closed by the
// destructor. Reads and writes all pass through Abre, and writes also through EnTransaccion.
class HistorialSql final : public BaseHistorial {
 public:
  HistorialSql(QString ruta, int esperaMs, const std::function<void(const QString&)>* antesDeConfirmar);
  ~HistorialSql() override;
  HistorialSql(const HistorialSql&) = delete;
  HistorialSql& operator=(const HistorialSql&) = delete;

  Estado Abre() override;
  Estado Registra(const std::vector<PartidaJugada>& partidas) override;
  Estado Lee(std::vector<PartidaJugada>& partidas) override;
  Estado Borra() override;
  int VersionLeida() const override { return versionLeida_; }

 private:
  Estado Prepara();
  Estado Migra(int desde);
  Estado EnTransaccion(const std::function<bool(QSqlQuery&)>& cuerpo);

  QString ruta_;
  QString conexion_;
  int esperaMs_;
  // Not owned: the caller's function must outlive this object, and it is looked up again at each
  // commit.
  const std::function<void(const QString&)>* antesDeConfirmar_;
  bool abierta_ = false;
  int versionLeida_ = 0;
  // What Prepara found; it means something only once abierta_ is true.
  Estado estado_ = Estado::Bien;
};

}  // namespace

HistorialSql::HistorialSql(QString ruta, int esperaMs, const std::function<void(const QString&)>* antesDeConfirmar)
    : ruta_(std::move(ruta)), conexion_(NuevaConexion()), esperaMs_(esperaMs), antesDeConfirmar_(antesDeConfirmar) {}

HistorialSql::~HistorialSql() {
  if (QSqlDatabase::contains(conexion_)) {
    {
      // The inner block destroys this handle before removeDatabase runs, since Qt warns about a
      // connection still in use if a copy of it is alive. The false stops database() from opening
      // a closed connection.
      QSqlDatabase db = QSqlDatabase::database(conexion_, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(conexion_);
  }
}

Estado HistorialSql::Abre() {
  // Once the file is open, the outcome of Prepara is repeated without checking again. The failures
  // before that point leave abierta_ false, so a later call starts over.
  if (abierta_) return estado_;
  const QFileInfo info(ruta_);
  if (!QDir().mkpath(info.absolutePath())) return Estado::NoSePuede;
  if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE"))) return Estado::NoSePuede;
  QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), conexion_);
  db.setDatabaseName(ruta_);
  // Connection options take effect only when set before open().
  db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(esperaMs_));
  if (!db.open()) return Estado::NoSePuede;
  abierta_ = true;
  estado_ = Prepara();
  return estado_;
}

// Checks the file before trusting its version, and the version before writing any table. Each
// early return leaves the tables as they were.
Estado HistorialSql::Prepara() {
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery q(db);
  // Every commit waits until it is on the disk.
  if (!q.exec(QStringLiteral("PRAGMA synchronous = FULL"))) return EstadoDe(q.lastError());
  if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next()) return EstadoDe(q.lastError());
  if (q.value(0).toString() != QLatin1String("ok")) return Estado::Daniada;
  q.finish();
  if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) return EstadoDe(q.lastError());
  versionLeida_ = q.value(0).toInt();
  // Ends the read before a transaction can start: SQLite refuses to drop a table while a statement
  // on the same connection is still reading.
  q.finish();
  // A newer file is not an error for Lee, which accepts this state; Registra and Borra stop at it.
  if (versionLeida_ > kVersionHistorial) return Estado::MasNueva;
  if (versionLeida_ == kVersionHistorial) return Estado::Bien;
  if (versionLeida_ == 0) {
    // A new file; one with tables but no version was not made by this game.
    if (!q.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")) || !q.next())
      return EstadoDe(q.lastError());
    if (q.value(0).toInt() != 0) return Estado::Daniada;
    q.finish();
    // The table and its version are committed together, so a crash cannot leave a table with
    // version 0, which the next opening would reject as Daniada.
    return EnTransaccion([](QSqlQuery& c) {
      return c.exec(QString::fromLatin1(kTablaVersion2).arg(QLatin1String("partidas"))) &&
             c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionHistorial));
    });
  }
  return Migra(versionLeida_);
}

// Only version 1 has a migration; any other number that gets here, such as a negative one, is
// reported as Daniada without writing. The rows are copied into a new table that then takes the
// old name. The && chain stops at the first failure, and the rollback brings the old table back.
Estado HistorialSql::Migra(int desde) {
  if (desde != 1) return Estado::Daniada;
  return EnTransaccion([](QSqlQuery& c) {
    return c.exec(QString::fromLatin1(kTablaVersion2).arg(QLatin1String("partidas_2"))) &&
           c.exec(QString::fromUtf8(kDeVersion1)) && c.exec(QStringLiteral("DROP TABLE partidas")) &&
           c.exec(QStringLiteral("ALTER TABLE partidas_2 RENAME TO partidas")) &&
           c.exec(QStringLiteral("PRAGMA user_version = %1").arg(kVersionHistorial));
  });
}

// Runs cuerpo between BEGIN and COMMIT, and rolls back if either cuerpo or the commit fails. The
// body reports failure by returning false and must leave its error in the query it was given,
// because the returned Estado is worked out from there.
Estado HistorialSql::EnTransaccion(const std::function<bool(QSqlQuery&)>& cuerpo) {
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery q(db);
  // The write lock is taken at the start: a locked file fails here, before
  // anything has been done.
  if (!q.exec(QStringLiteral("BEGIN IMMEDIATE"))) return EstadoDe(q.lastError());
  QSqlQuery c(db);
  bool ok = cuerpo(c);
  // Copied before finish(), which clears the error of an active query.
  QSqlError error = c.lastError();
  c.finish();
  // Both the pointer and the function it points to may be empty. The call comes after the body has
  // succeeded and while the transaction is still open.
  if (ok && antesDeConfirmar_ && *antesDeConfirmar_) (*antesDeConfirmar_)(conexion_);
  if (ok) {
    ok = q.exec(QStringLiteral("COMMIT"));
    if (!ok) error = q.lastError();
  }
  if (!ok) {
    // A separate query does the rollback, so the error that caused it is kept for the result.
    QSqlQuery(db).exec(QStringLiteral("ROLLBACK"));
    const Estado e = EstadoDe(error);
    return e == Estado::Bien ? Estado::NoSePuede : e;
  }
  return Estado::Bien;
}

// Either all the matches are stored or none: the first insert that fails returns false and undoes
// the earlier ones. An empty list commits without adding rows.
Estado HistorialSql::Registra(const std::vector<PartidaJugada>& partidas) {
  const Estado e = Abre();
  if (e != Estado::Bien) return e;
  return EnTransaccion([&](QSqlQuery& q) {
    if (!q.prepare(QStringLiteral(
            "INSERT INTO partidas (fecha, nivel, resultado, puntos_favor, puntos_contra, manos,"
            " quelvas_favor, quelvas_contra, con_ayuda, numero)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")))
      return false;
    for (const PartidaJugada& p : partidas) {
      // Values are bound by position, so these calls must follow the column order of the INSERT.
      // After each exec, binding starts again at the first placeholder, which lets one prepared
      // statement serve every match.
      q.addBindValue(p.fecha.toUTC().toString(Qt::ISODate));
      q.addBindValue(p.nivel);
      q.addBindValue(TextoResultado(p.resultado));
      q.addBindValue(p.puntosFavor);
      q.addBindValue(p.puntosContra);
      q.addBindValue(TextoManos(p.manos));
      q.addBindValue(p.QuelvasFavor());
      q.addBindValue(p.QuelvasContra());
      q.addBindValue(p.conAyuda ? 1 : 0);
      // A numero of zero or less is stored as NULL, and Lee turns NULL back into 0.
      q.addBindValue(p.numero > 0 ? QVariant(p.numero) : QVariant(QMetaType(QMetaType::Int)));
      if (!q.exec()) return false;
    }
    return true;
  });
}

// Rows are gathered in a local list and handed over only at the end, so on failure the caller's
// partidas keeps its contents; on success they are replaced, not appended to.
Estado HistorialSql::Lee(std::vector<PartidaJugada>& partidas) {
  const Estado e = Abre();
  // A newer file is read as far as the columns this version knows.
  if (e != Estado::Bien && e != Estado::MasNueva) return e;
  QSqlDatabase db = QSqlDatabase::database(conexion_, false);
  QSqlQuery q(db);
  // Rows are read once in order, so Qt need not cache them.
  q.setForwardOnly(true);
  // Dates are stored as ISO text in UTC, so sorting the text sorts by time; id settles equal
  // dates.
  if (!q.exec(QStringLiteral(
          "SELECT fecha, nivel, resultado, puntos_favor, puntos_contra, manos, con_ayuda, numero"
          " FROM partidas ORDER BY fecha, id")))
    return EstadoDe(q.lastError());
  std::vector<PartidaJugada> leidas;
  while (q.next()) {
    PartidaJugada p;
    p.fecha = QDateTime::fromString(q.value(0).toString(), Qt::ISODate);
    p.nivel = q.value(1).toString();
    // A row whose result is not recognised is left out, and reading goes on with the next.
    if (!ResultadoDeTexto(q.value(2).toString(), p.resultado)) continue;
    p.puntosFavor = q.value(3).toInt();
    p.puntosContra = q.value(4).toInt();
    // A count that cannot be read leaves the match without its hands.
    if (!ManosDeTexto(q.value(5).toString(), p.manos)) p.manos.clear();
    p.conAyuda = q.value(6).toInt() != 0;
    p.numero = q.value(7).isNull() ? 0 : q.value(7).toInt();
    leidas.push_back(std::move(p));
  }
  // next() returns false both at the end and on an error, so this tells a complete list from one
  // cut short.
  if (q.lastError().isValid()) return EstadoDe(q.lastError());
  partidas = std::move(leidas);
  return Estado::Bien;
}

// Deletes the rows but keeps the table and the version, so the file stays ready for Registra.
Estado HistorialSql::Borra() {
  const Estado e = Abre();
  if (e != Estado::Bien) return e;
  return EnTransaccion([](QSqlQuery& q) { return q.exec(QStringLiteral("DELETE FROM partidas")); });
}

}  // namespace quelva::estadisticas

// C linkage keeps the symbol name unmangled, so it can be found by the text in kCreaBaseHistorial;
// the two names must stay equal.
extern "C" Q_DECL_EXPORT quelva::estadisticas::BaseHistorial* quelva_crea_base_historial(
    const QString& ruta, int esperaMs, const std::function<void(const QString&)>* antesDeConfirmar) {
  // The caller owns the new object; Historial keeps it in a unique_ptr. Nothing is opened until
  // the first operation.
  return new quelva::estadisticas::HistorialSql(ruta, esperaMs, antesDeConfirmar);
}
