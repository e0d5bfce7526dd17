// The match under way, followed hand by hand and written when it ends.
#include <gtest/gtest.h>

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "fixture.h"
#include "registrador.h"

namespace quelva::estadisticas::prueba {
namespace {

class Registro : public ::testing::Test {
 protected:
  Registro() : reg(dir.filePath(QStringLiteral("e.sqlite"))) {
    reg.reloj = [] { return QDateTime(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC); };
    reg.esperaMs = 20;
  }
  std::vector<PartidaJugada> Leidas() {
    Historial h(reg.ruta());
    std::vector<PartidaJugada> v;
    EXPECT_EQ(h.Lee(v), Estado::Bien);
    return v;
  }
  QTemporaryDir dir;
  Registrador reg;
};

TEST_F(Registro, WritesTheMatchWithItsHandsLevelHelpAndNumber) {
  const auto m1 = Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0);
  const auto m2 = Cuenta(15, 25, 7, 3, 3, 1, 1, 0, 0, 2);
  reg.Empieza(48213);
  reg.ManoContada(m1);
  reg.ManoContada(m2);
  EXPECT_FALSE(reg.ConAyuda());
  reg.MarcaAyuda();
  QString mensaje = QStringLiteral("nada");
  ASSERT_EQ(reg.Termina(16, 15, mensaje), Estado::Bien);
  EXPECT_TRUE(mensaje.isEmpty());
  const auto v = Leidas();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].nivel, QStringLiteral("Clásico"));
  EXPECT_EQ(v[0].resultado, Resultado::Perdida);
  EXPECT_EQ(v[0].puntosFavor, 15);
  EXPECT_EQ(v[0].puntosContra, 16);
  EXPECT_EQ(v[0].manos, (std::vector<Matriz>{m1, m2}));
  EXPECT_EQ(v[0].QuelvasFavor(), 2);
  EXPECT_EQ(v[0].QuelvasContra(), 1);
  EXPECT_TRUE(v[0].conAyuda);
  EXPECT_EQ(v[0].numero, 48213);

  // The next match starts clean, at whatever level is played then.
  reg.nivel = [] { return QStringLiteral("Experto"); };
  reg.Empieza(12);
  ASSERT_EQ(reg.Termina(3, 15, mensaje), Estado::Bien);
  const auto w = Leidas();
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[1].nivel, QStringLiteral("Experto"));
  EXPECT_FALSE(w[1].conAyuda);
  EXPECT_TRUE(w[1].manos.empty());
  EXPECT_EQ(w[1].resultado, Resultado::Ganada);
}

TEST_F(Registro, AMatchThatFindsTheFileLockedIsWrittenWithTheNextOne) {
  reg.Empieza(1);
  QString mensaje;
  ASSERT_EQ(reg.Termina(15, 2, mensaje), Estado::Bien);
  {
    QSqlDatabase otro = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("otro"));
    otro.setDatabaseName(reg.ruta());
    ASSERT_TRUE(otro.open());
    ASSERT_TRUE(QSqlQuery(otro).exec(QStringLiteral("BEGIN EXCLUSIVE")));
    reg.Empieza(2);
    EXPECT_EQ(reg.Termina(15, 3, mensaje), Estado::Bloqueada);
    EXPECT_TRUE(mensaje.contains(QStringLiteral("en uso"))) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.contains(QStringLiteral("El juego sigue"))) << mensaje.toStdString();
    EXPECT_EQ(reg.Pendientes(), 1u);
    ASSERT_TRUE(QSqlQuery(otro).exec(QStringLiteral("ROLLBACK")));
    otro.close();
  }
  QSqlDatabase::removeDatabase(QStringLiteral("otro"));
  reg.Empieza(3);
  ASSERT_EQ(reg.Termina(15, 4, mensaje), Estado::Bien);
  EXPECT_EQ(reg.Pendientes(), 0u);
  const auto v = Leidas();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].numero, 1);
  EXPECT_EQ(v[1].numero, 2);
  EXPECT_EQ(v[2].numero, 3);
}

TEST_F(Registro, ATakenUpMatchKeepsWhatItHadGathered) {
  const auto m1 = Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0);
  reg.Retoma(EnCurso{777, {m1}, true});
  reg.ManoContada(m1);
  QString mensaje;
  ASSERT_EQ(reg.Termina(15, 15, mensaje), Estado::Bien);
  const auto v = Leidas();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].numero, 777);
  EXPECT_EQ(v[0].manos.size(), 2u);
  EXPECT_TRUE(v[0].conAyuda);
  EXPECT_EQ(v[0].resultado, Resultado::Empatada);
}

}  // namespace
}  // namespace quelva::estadisticas::prueba
