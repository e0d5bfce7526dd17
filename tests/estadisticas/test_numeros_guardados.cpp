// The deal numbers of saved games, kept beside them in the player's data.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

#include "fixture.h"
#include "numeros_guardados.h"

namespace quelva::estadisticas::prueba {
namespace {

class Notas : public ::testing::Test {
 protected:
  QString Guardada(const char* nombre, const QByteArray& contenido) {
    const QString r = dir.filePath(QString::fromLatin1(nombre));
    Escribe(r, contenido);
    return r;
  }
  QTemporaryDir dir;
  NumerosGuardados notas{dir.filePath(QStringLiteral("datos/partidas_guardadas.json"))};
};

TEST_F(Notas, ASavedGameFindsItsNumberDrawsAndHandsAgain) {
  const QString a = Guardada("a.qlv", "\"3\"\r\n\"5\"\r\n");
  DatosGuardados d;
  d.partida = EnCurso{48213, {Cuenta(22, 18, 4, 6, 2, 2, 0, 1, 1, 0)}, true};
  d.sorteos = 12345678901ull;
  ASSERT_TRUE(notas.Anota(a, d));
  DatosGuardados leidos;
  ASSERT_TRUE(notas.Busca(a, leidos));
  EXPECT_EQ(leidos.partida.numero, 48213);
  EXPECT_EQ(leidos.sorteos, 12345678901ull);
  EXPECT_TRUE(leidos.partida.conAyuda);
  EXPECT_EQ(leidos.partida.manos, d.partida.manos);

  // Found by content: a copy elsewhere is the same game; a changed file is not.
  const QString copia = Guardada("copia.qlv", Bytes(a));
  EXPECT_TRUE(notas.Busca(copia, leidos));
  const QString otra = Guardada("b.qlv", "\"3\"\r\n\"6\"\r\n");
  EXPECT_FALSE(notas.Busca(otra, leidos));
  EXPECT_FALSE(notas.Busca(dir.filePath(QStringLiteral("no-existe.qlv")), leidos));
}

TEST_F(Notas, ANotesFileThatCannotBeReadIsLeftAsItIs) {
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("datos"))));
  const QString ruta = dir.filePath(QStringLiteral("datos/partidas_guardadas.json"));
  const QByteArray roto = "{\"a\": [1, 2";
  Escribe(ruta, roto);
  const QString a = Guardada("a.qlv", "\"3\"\r\n");
  DatosGuardados d;
  d.partida.numero = 5;
  EXPECT_FALSE(notas.Anota(a, d));
  EXPECT_FALSE(notas.Busca(a, d));
  EXPECT_EQ(Bytes(ruta), roto);
}

TEST_F(Notas, OnlyTheNewestAreRemembered) {
  constexpr int kMaximo = 20;
  NumerosGuardados notas(dir.filePath(QStringLiteral("datos/pocas.json")), kMaximo);
  auto nombre = [](int i) { return QStringLiteral("p%1.qlv").arg(i).toLatin1(); };
  for (int i = 0; i <= kMaximo; ++i) {
    DatosGuardados d;
    d.partida.numero = i + 1;
    ASSERT_TRUE(notas.Anota(Guardada(nombre(i).constData(), QByteArray::number(i)), d));
  }
  DatosGuardados leidos;
  EXPECT_FALSE(notas.Busca(dir.filePath(QString::fromLatin1(nombre(0))), leidos));
  ASSERT_TRUE(notas.Busca(dir.filePath(QString::fromLatin1(nombre(1))), leidos));
  EXPECT_EQ(leidos.partida.numero, 2);
  ASSERT_TRUE(notas.Busca(dir.filePath(QString::fromLatin1(nombre(kMaximo))), leidos));
  EXPECT_EQ(leidos.partida.numero, kMaximo + 1);
}

}  // namespace
}  // namespace quelva::estadisticas::prueba
