// The database of finished matches: what it keeps, a crash in the middle of
// a write, older and newer files, damaged and locked ones.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include "fixture.h"
#include "historial.h"
#include "modulo.h"

namespace quelva::estadisticas::prueba {
namespace {

class Base : public ::testing::Test {
 protected:
  QString Ruta() const { return dir.filePath(QStringLiteral("datos/estadisticas.sqlite")); }
  std::vector<PartidaJugada> Lee(Estado esperado = Estado::Bien) {
    Historial h(Ruta());
    std::vector<PartidaJugada> v;
    EXPECT_EQ(h.Lee(v), esperado);
    return v;
  }
  QTemporaryDir dir;
};

// A connection of the test's own, apart from the code under test.
class Conexion {
 public:
  explicit Conexion(const QString& ruta) : nombre_(QStringLiteral("prueba-%1").arg(++n_)) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), nombre_);
    db.setDatabaseName(ruta);
    EXPECT_TRUE(db.open());
  }
  ~Conexion() {
    QSqlDatabase::database(nombre_, false).close();
    QSqlDatabase::removeDatabase(nombre_);
  }
  void Ejecuta(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    EXPECT_TRUE(q.exec(sql)) << sql.toStdString() << ": " << q.lastError().text().toStdString();
  }
  QVariant Valor(const QString& sql) {
    QSqlQuery q(QSqlDatabase::database(nombre_, false));
    EXPECT_TRUE(q.exec(sql) && q.next()) << sql.toStdString();
    return q.value(0);
  }

 private:
  static inline int n_ = 0;
  QString nombre_;
};

using Historiales = Base;

TEST_F(Historiales, KeepsEveryFieldOfEachMatchOldestFirst) {
  auto tres = Tres();
  {
    Historial h(Ruta());
    // Written out of order: read back by date.
    ASSERT_EQ(h.Registra({tres[2], tres[0]}), Estado::Bien);
    ASSERT_EQ(h.Registra({tres[1]}), Estado::Bien);
  }
  EXPECT_EQ(Lee(), tres);
  Conexion c(Ruta());
  EXPECT_EQ(c.Valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::kVersion);
  EXPECT_EQ(c.Valor(QStringLiteral("SELECT quelvas_favor FROM partidas WHERE numero = 7")).toInt(), 2);
  EXPECT_TRUE(c.Valor(QStringLiteral("SELECT numero FROM partidas WHERE puntos_favor = 15 AND "
                                     "puntos_contra = 15")).isNull());
}

TEST_F(Historiales, ClearingRemovesEveryMatchAndKeepsTheFileUsable) {
  {
    Historial h(Ruta());
    ASSERT_EQ(h.Registra(Tres()), Estado::Bien);
    ASSERT_EQ(h.Borra(), Estado::Bien);
  }
  EXPECT_TRUE(Lee().empty());
  Historial h(Ruta());
  ASSERT_EQ(h.Registra({Tres()[1]}), Estado::Bien);
  EXPECT_EQ(Lee().size(), 1u);
}

// The write is killed inside its transaction after it has already put pages
// of the new matches into the file itself: the file opens afterwards with
// exactly the matches it had before.
TEST_F(Historiales, AKillDuringTheWriteLosesNothingAlreadyKept) {
  const auto tres = Tres();
  {
    Historial h(Ruta());
    ASSERT_EQ(h.Registra(tres), Estado::Bien);
  }
  const QByteArray antes = Bytes(Ruta());

  int tubo[2];
  ASSERT_EQ(pipe(tubo), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    close(tubo[0]);
    Historial h(Ruta());
    h.antesDeConfirmar = [&](const QString& conexion) {
      QSqlQuery q(QSqlDatabase::database(conexion, false));
      // A cache this small spills the transaction's pages into the file.
      q.exec(QStringLiteral("PRAGMA cache_size = 1"));
      const QString relleno(2000, QLatin1Char('x'));
      for (int i = 0; i < 2000; ++i)
        q.exec(QStringLiteral("INSERT INTO partidas (fecha, nivel, resultado, puntos_favor, "
                              "puntos_contra, manos, quelvas_favor, quelvas_contra) VALUES "
                              "('2026-04-01T00:00:00Z', '%1', 'ganada', 15, 0, '[]', 0, 0)")
                   .arg(relleno));
      const char listo = 'x';
      if (write(tubo[1], &listo, 1) != 1) _exit(2);
      for (;;) pause();
    };
    h.Registra({Partida(9, "Muerta", 15, 1)});
    _exit(3);
  }
  close(tubo[1]);
  char c = 0;
  ASSERT_EQ(read(tubo[0], &c, 1), 1);
  close(tubo[0]);
  const QByteArray durante = Bytes(Ruta());
  ASSERT_EQ(kill(hijo, SIGKILL), 0);
  int estado = 0;
  ASSERT_EQ(waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == SIGKILL);

  // The kill came with the file itself half-written and its journal beside it.
  EXPECT_NE(durante, antes);
  EXPECT_TRUE(QFile::exists(Ruta() + QStringLiteral("-journal")));

  EXPECT_EQ(Lee(), tres);
  {
    Conexion con(Ruta());
    EXPECT_EQ(con.Valor(QStringLiteral("PRAGMA integrity_check")).toString(), "ok");
    EXPECT_EQ(con.Valor(QStringLiteral("SELECT count(*) FROM partidas")).toInt(), 3);
  }
  Historial h(Ruta());
  ASSERT_EQ(h.Registra({Partida(10, "Clásico", 16, 2)}), Estado::Bien);
  EXPECT_EQ(Lee().size(), 4u);
}

// The first version of the file: dates as seconds since 1970, no level, no
// help mark, no deal number.
TEST_F(Historiales, AVersionOneFileIsMigratedWithItsMatches) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("datos"))));
  const auto mano = Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0);
  {
    Conexion c(Ruta());
    c.Ejecuta(QStringLiteral(
        "CREATE TABLE partidas (id INTEGER PRIMARY KEY, fecha INTEGER NOT NULL,"
        " resultado TEXT NOT NULL, puntos_favor INTEGER NOT NULL, puntos_contra INTEGER NOT NULL,"
        " manos TEXT NOT NULL, quelvas_favor INTEGER NOT NULL, quelvas_contra INTEGER NOT NULL)"));
    c.Ejecuta(QStringLiteral("PRAGMA user_version = 1"));
    // 2026-01-01T00:00:00Z and 2026-01-02T12:30:05Z.
    c.Ejecuta(QStringLiteral("INSERT INTO partidas VALUES (1, 1767225600, 'perdida', 3, 15, '[]', 0, 0)"));
    c.Ejecuta(QStringLiteral("INSERT INTO partidas VALUES (2, 1767357005, 'ganada', 15, 11, '%1', 0, 1)")
                  .arg(TextoManos({mano})));
  }
  Historial h(Ruta());
  std::vector<PartidaJugada> v;
  ASSERT_EQ(h.Lee(v), Estado::Bien);
  EXPECT_EQ(h.VersionLeida(), 1);
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0].fecha, QDateTime(QDate(2026, 1, 1), QTime(0, 0), Qt::UTC));
  EXPECT_EQ(v[1].fecha, QDateTime(QDate(2026, 1, 2), QTime(12, 30, 5), Qt::UTC));
  EXPECT_EQ(v[0].resultado, Resultado::Perdida);
  EXPECT_EQ(v[1].resultado, Resultado::Ganada);
  EXPECT_EQ(v[1].puntosFavor, 15);
  EXPECT_EQ(v[1].puntosContra, 11);
  EXPECT_EQ(v[1].manos, std::vector<Matriz>{mano});
  for (const auto& p : v) {
    EXPECT_EQ(p.nivel, QStringLiteral("Clásico"));
    EXPECT_FALSE(p.conAyuda);
    EXPECT_EQ(p.numero, 0);
  }
  // Now a file of this version, which takes new matches with every field.
  ASSERT_EQ(h.Registra({Tres()[1]}), Estado::Bien);
  const auto despues = Lee();
  ASSERT_EQ(despues.size(), 3u);
  EXPECT_EQ(despues[2], Tres()[1]);
  Conexion c(Ruta());
  EXPECT_EQ(c.Valor(QStringLiteral("PRAGMA user_version")).toInt(), Historial::kVersion);
}

TEST_F(Historiales, ANewerFileIsReadButNeverWritten) {
  {
    Historial h(Ruta());
    ASSERT_EQ(h.Registra(Tres()), Estado::Bien);
  }
  {
    Conexion c(Ruta());
    c.Ejecuta(QStringLiteral("ALTER TABLE partidas ADD COLUMN algo_nuevo TEXT"));
    c.Ejecuta(QStringLiteral("PRAGMA user_version = %1").arg(Historial::kVersion + 1));
  }
  const QByteArray antes = Bytes(Ruta());
  Historial h(Ruta());
  EXPECT_EQ(h.Registra({Partida(20, "Clásico", 15, 0)}), Estado::MasNueva);
  EXPECT_EQ(h.Borra(), Estado::MasNueva);
  EXPECT_TRUE(h.Mensaje(Estado::MasNueva).contains(QStringLiteral("más nueva")));
  EXPECT_EQ(Lee(), Tres());
  EXPECT_EQ(Bytes(Ruta()), antes);
}

struct Danio {
  const char* nombre;
  // Turns a good file's bytes into a damaged one's.
  QByteArray (*estropea)(QByteArray);
};

void PrintTo(const Danio& d, std::ostream* os) { *os << d.nombre; }

class Daniados : public Base, public ::testing::WithParamInterface<Danio> {};

TEST_P(Daniados, AreReportedAndKeptByteForByte) {
  {
    Historial h(Ruta());
    ASSERT_EQ(h.Registra(Tres()), Estado::Bien);
  }
  const QByteArray malo = GetParam().estropea(Bytes(Ruta()));
  Escribe(Ruta(), malo);

  Historial h(Ruta());
  std::vector<PartidaJugada> v;
  EXPECT_EQ(h.Lee(v), Estado::Daniada);
  EXPECT_EQ(h.Registra({Partida(20, "Clásico", 15, 0)}), Estado::Daniada);
  EXPECT_EQ(h.Borra(), Estado::Daniada);
  EXPECT_TRUE(v.empty());
  const QString m = h.Mensaje(Estado::Daniada);
  EXPECT_TRUE(m.contains(QStringLiteral("dañado"))) << m.toStdString();
  EXPECT_TRUE(m.contains(QDir::toNativeSeparators(Ruta()))) << m.toStdString();
  EXPECT_EQ(Bytes(Ruta()), malo);
  EXPECT_FALSE(QFile::exists(Ruta() + QStringLiteral("-journal")));
}

INSTANTIATE_TEST_SUITE_P(
    Archivos, Daniados,
    ::testing::Values(
        Danio{"Texto",
              [](QByteArray) { return QByteArray("partidas de quelva\r\nno es una base de datos\r\n").repeated(50); }},
        // The table's page (the second of the file) overwritten.
        Danio{"PaginaRota",
              [](QByteArray b) {
                EXPECT_GE(b.size(), 8192);
                for (int i = 4096; i < 8192; ++i) b[i] = static_cast<char>(0x5a);
                return b;
              }},
        // Cut short in the middle of its pages.
        Danio{"Truncado", [](QByteArray b) { return b.left(100); }}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Historiales, AnSqliteFileOfAnotherProgramIsLeftAlone) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("datos"))));
  {
    Conexion c(Ruta());
    c.Ejecuta(QStringLiteral("CREATE TABLE otra (x INTEGER)"));
    c.Ejecuta(QStringLiteral("INSERT INTO otra VALUES (42)"));
  }
  const QByteArray antes = Bytes(Ruta());
  Historial h(Ruta());
  EXPECT_EQ(h.Registra({Partida(20, "Clásico", 15, 0)}), Estado::Daniada);
  EXPECT_EQ(Bytes(Ruta()), antes);
}

TEST_F(Historiales, ALockedFileIsReportedAndWrittenOnceFree) {
  {
    Historial h(Ruta());
    ASSERT_EQ(h.Registra({Tres()[0]}), Estado::Bien);
  }
  {
    Conexion otro(Ruta());
    otro.Ejecuta(QStringLiteral("BEGIN EXCLUSIVE"));
    Historial h(Ruta());
    h.PonerEspera(20);
    EXPECT_EQ(h.Registra({Tres()[1]}), Estado::Bloqueada);
    EXPECT_TRUE(h.Mensaje(Estado::Bloqueada).contains(QStringLiteral("en uso")));
    otro.Ejecuta(QStringLiteral("ROLLBACK"));
  }
  Historial h(Ruta());
  EXPECT_EQ(h.Registra({Tres()[1]}), Estado::Bien);
  EXPECT_EQ(Lee(), (std::vector<PartidaJugada>{Tres()[0], Tres()[1]}));
}

TEST_F(Historiales, AFolderThatCannotBeMadeIsReported) {
  Escribe(dir.filePath(QStringLiteral("datos")), "un archivo donde iria la carpeta");
  Historial h(Ruta());
  EXPECT_EQ(h.Registra(Tres()), Estado::NoSePuede);
  EXPECT_TRUE(h.Mensaje(Estado::NoSePuede).contains(QStringLiteral("No se pudo")));
}

// The database lives in the history module, loaded by the first operation:
// where it is missing, the history is one that cannot be opened, nothing is
// made on the disk, and a Historial made later with the module there works.
TEST_F(Historiales, WithoutItsModuleTheHistoryCannotBeOpenedAndIsNotTouched) {
  const std::string carpeta = CarpetaModulos();
  PonerCarpetaModulos(dir.filePath(QStringLiteral("sin-modulos")).toStdString());
  {
    Historial h(Ruta());
    EXPECT_EQ(h.Registra(Tres()), Estado::NoSePuede);
    std::vector<PartidaJugada> v;
    EXPECT_EQ(h.Lee(v), Estado::NoSePuede);
    EXPECT_EQ(h.Borra(), Estado::NoSePuede);
    EXPECT_TRUE(h.Mensaje(Estado::NoSePuede).contains(QStringLiteral("No se pudo")));
  }
  PonerCarpetaModulos(carpeta);
  EXPECT_FALSE(QFile::exists(Ruta()));
  Historial h(Ruta());
  EXPECT_EQ(h.Registra(Tres()), Estado::Bien);
  EXPECT_EQ(Lee(), Tres());
}

}  // namespace
}  // namespace quelva::estadisticas::prueba
