// `cmake --install` of the build: the tree it lays out, and the installed
// game's first start with a program folder the player cannot write.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include "apoyo.h"

using namespace quelva::instalacion;

namespace {

constexpr bool kHayJuego = QUELVA_HAY_JUEGO != 0;

QStringList NombresDeDatos() {
  return QString::fromUtf8(Lee(QUELVA_LISTA_SETUP)).split('\n', Qt::SkipEmptyParts);
}

class InstalacionTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(tmp_.isValid()); }

  Resultado Instala(const QString& prefijo, const QString& destdir = {}) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.remove("DESTDIR");
    if (!destdir.isEmpty()) e.insert("DESTDIR", destdir);
    return Ejecuta(QUELVA_CMAKE, {"--install", QUELVA_BUILD, "--prefix", prefijo}, e);
  }

  // What every installation holds, wherever it was staged.
  void CompruebaArbol(const QString& raiz, const QString& prefijoFinal) {
    const QString prog = raiz + "/" QUELVA_PROGDIR;
    QStringList esperados = NombresDeDatos();
    for (const QString& n : esperados) {
      EXPECT_EQ(Lee(prog + "/" + n), Lee(QUELVA_BIN "/" + n)) << n.toStdString();
    }
    if (kHayJuego) {
      esperados << "quelva";
      EXPECT_TRUE(EsEjecutable(prog + "/quelva"));
      const std::filesystem::path enlace = (raiz + "/" QUELVA_BINDIR "/quelva").toStdString();
      ASSERT_TRUE(std::filesystem::is_symlink(enlace));
      EXPECT_TRUE(std::filesystem::read_symlink(enlace).is_relative());
      EXPECT_EQ(QFileInfo(QString::fromStdString(enlace)).canonicalFilePath(),
                QFileInfo(prog + "/quelva").canonicalFilePath());
    }
    esperados.sort();
    // Nothing else: instalar, setup and the test programs stay out.
    EXPECT_EQ(ArchivosBajo(prog), esperados);
    for (const QString& f : ArchivosBajo(raiz)) {
      const QString nombre = QFileInfo(f).fileName();
      EXPECT_TRUE(nombre != "instalar" && nombre != "setup" && nombre != "quelva-replay")
          << f.toStdString();
    }

    const QString datos = raiz + "/" QUELVA_DATADIR;
    const QString entrada = datos + "/applications/quelva.desktop";
    const QByteArray texto = Lee(entrada);
    EXPECT_EQ(Clave(texto, "Name"), "Quelva");
    EXPECT_EQ(Clave(texto, "Icon"), "quelva");
    EXPECT_EQ(Clave(texto, "Categories"), "Game;CardGame;");
    EXPECT_EQ(ArgumentosDeExec(Clave(texto, "Exec")),
              ComandoDeExec(prefijoFinal + "/" QUELVA_BINDIR "/quelva"));
    ASSERT_FALSE(QString(QUELVA_DESKTOP_FILE_VALIDATE).isEmpty())
        << "desktop-file-validate is needed (scripts/setup.sh installs it)";
    const Resultado d = Ejecuta(QUELVA_DESKTOP_FILE_VALIDATE, {entrada}, EntornoCon(tmp_.path()));
    EXPECT_EQ(d.codigo, 0) << d.salida.toStdString();
    EXPECT_TRUE(d.salida.isEmpty()) << d.salida.toStdString();

    const QString meta = datos + "/metainfo/org.quelva.quelva.metainfo.xml";
    EXPECT_TRUE(Lee(meta).contains("<launchable type=\"desktop-id\">quelva.desktop</launchable>"));
    ASSERT_FALSE(QString(QUELVA_APPSTREAMCLI).isEmpty())
        << "appstreamcli is needed (scripts/setup.sh installs it)";
    const Resultado a = Ejecuta(QUELVA_APPSTREAMCLI, {"validate", "--no-net", meta}, EntornoCon(tmp_.path()));
    EXPECT_EQ(a.codigo, 0) << a.salida.toStdString() << a.errores.toStdString();

    const QMap<QString, QString> iconos = {{"quelva.png", "48x48/apps/quelva.png"},
                                           {"quelva-256.png", "256x256/apps/quelva.png"},
                                           {"quelva.svg", "scalable/apps/quelva.svg"}};
    for (auto i = iconos.begin(); i != iconos.end(); ++i) {
      const QString instalado = datos + "/icons/hicolor/" + i.value();
      if (NombresDeDatos().contains(i.key())) {
        EXPECT_EQ(Lee(instalado), Lee(QUELVA_BIN "/" + i.key())) << i.value().toStdString();
      } else {
        EXPECT_FALSE(QFileInfo::exists(instalado)) << i.value().toStdString();
      }
    }
  }

  QTemporaryDir tmp_;
};

TEST_F(InstalacionTest, InstallLaysOutProgramFolderLauncherAndDesktopFiles) {
  const QString raiz = tmp_.filePath("raiz");
  const Resultado r = Instala(raiz);
  ASSERT_EQ(r.codigo, 0) << r.salida.toStdString() << r.errores.toStdString();
  CompruebaArbol(raiz, raiz);
}

TEST_F(InstalacionTest, StagingWithDestdirPointsAtTheFinalPrefix) {
  const QString etapa = tmp_.filePath("etapa");
    // Characters that the desktop entry has to quote.
  const QString prefijo = "/opt/quelva \"etapa\" $HOME `x` 100% O'Neil " +
                          QString::number(QCoreApplication::applicationPid());
  const Resultado r = Instala(prefijo, etapa);
  ASSERT_EQ(r.codigo, 0) << r.salida.toStdString() << r.errores.toStdString();
  EXPECT_FALSE(QFileInfo::exists(prefijo));
  CompruebaArbol(etapa + prefijo, prefijo);
}

// The player runs the installed game for the first time, through the
// launcher on PATH, from a program folder nobody can write to.
TEST_F(InstalacionTest, InstalledGameStartsWithAReadOnlyProgramFolder) {
  if (!kHayJuego) GTEST_SKIP() << "the game (target quelva) is not part of this build yet";
  PantallaVirtual pantalla;
  ASSERT_TRUE(pantalla.Lista()) << "Xvfb and xdotool are needed (scripts/setup.sh installs them)";
  ASSERT_FALSE(QString(QUELVA_XDOTOOL).isEmpty());

  const QString raiz = tmp_.filePath("raiz");
  ASSERT_EQ(Instala(raiz).codigo, 0);
  const QString prog = raiz + "/" QUELVA_PROGDIR;
  QMap<QString, QByteArray> antes;
  for (const QString& f : ArchivosBajo(prog)) {
    antes[f] = Lee(prog + "/" + f);
    QFile::setPermissions(prog + "/" + f, QFile::permissions(prog + "/" + f) &
                                               ~(QFile::WriteOwner | QFile::WriteGroup | QFile::WriteOther | QFile::WriteUser));
  }
  const auto soloLectura = QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup |
                           QFile::ReadOther | QFile::ExeOther | QFile::ReadUser | QFile::ExeUser;
  ASSERT_TRUE(QFile::setPermissions(prog, soloLectura));
  ASSERT_TRUE(QFile::setPermissions(tmp_.path(), soloLectura | QFile::WriteOwner | QFile::WriteUser));

  const QString casa = tmp_.filePath("casa");
  ASSERT_TRUE(QDir().mkpath(casa));
  QProcessEnvironment e = EntornoCon(casa);
  e.insert("DISPLAY", pantalla.Display());
  e.insert("QT_QPA_PLATFORM", "xcb");
  QString programa = raiz + "/" QUELVA_BINDIR "/quelva";
  QStringList argumentos;
  // Root writes anywhere, so the game runs as an ordinary user.
  if (geteuid() == 0) {
    const passwd* nadie = getpwnam("nobody");
    ASSERT_NE(nadie, nullptr);
    ASSERT_FALSE(QString(QUELVA_SETPRIV).isEmpty());
    ASSERT_EQ(chown(casa.toLocal8Bit().constData(), nadie->pw_uid, nadie->pw_gid), 0);
    argumentos = {"--reuid=" + QString::number(nadie->pw_uid), "--regid=" + QString::number(nadie->pw_gid),
                  "--clear-groups", "--", programa};
    programa = QUELVA_SETPRIV;
  }

  QProcess juego;
  juego.setProcessEnvironment(e);
  juego.start(programa, argumentos);
  ASSERT_TRUE(juego.waitForStarted(10000));
  const bool conVentana = QTest::qWaitFor([&] { return !pantalla.Ventanas("^Playing$").isEmpty(); }, 15000);
  QTest::qWait(3000);
  const bool corre = juego.state() == QProcess::Running;
  const QStringList errores = pantalla.Ventanas("^Hubo un error$");
  const QStringList mensajes = pantalla.Ventanas("^Quelva$");
  juego.kill();
  juego.waitForFinished(5000);

  EXPECT_TRUE(corre) << juego.readAllStandardError().toStdString();
  EXPECT_TRUE(conVentana);
  EXPECT_TRUE(errores.isEmpty()) << "the game showed \"Hubo un error\" at its first start";
  EXPECT_TRUE(mensajes.isEmpty()) << "the game showed a message at its first start";
  // The player's properties went to the user data folder, and the program
  // folder is as it was installed.
  const QStringList propias = ArchivosBajo(casa + "/.local/share/Quelva").filter("lastprop.dat");
  ASSERT_EQ(propias.size(), 1) << propias.join(' ').toStdString();
  EXPECT_FALSE(Lee(casa + "/.local/share/Quelva/" + propias.first()).isEmpty());
  QMap<QString, QByteArray> despues;
  for (const QString& f : ArchivosBajo(prog)) despues[f] = Lee(prog + "/" + f);
  EXPECT_EQ(despues, antes);
  QFile::setPermissions(prog, soloLectura | QFile::WriteOwner | QFile::WriteUser);
}

}  // namespace
