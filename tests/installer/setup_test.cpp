// The per-user setup program, run from a delivery folder made on the fly
// into a temporary home.
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "apoyo.h"

using namespace quelva::instalacion;

namespace {

// These are the data files of a delivery, without the program itself, which the fixture adds
// apart. One name has both a subfolder and a space, so a setup that drops folders or splits names
// at blanks fails. Several tests pick entries by name (c01.png, naipe.dat, lastprop.dat,
// quelva.svg), so those must stay in the list.
const QStringList kArchivos = {"naipe.dat",      "c01.png",    "lastprop.dat",
                               "pordefecto.dat", "quelva.png", "quelva-256.png",
                               "quelva.svg",     "barra/nuevo juego.png"};

// Every test gets its own temporary folder holding a delivery, the source, and a home, the target.
// The path helpers work from home_ at each call, so a test may point home_ elsewhere as long as it
// does so before Corre().
class SetupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(tmp_.isValid());
    entrega_ = tmp_.filePath("entrega");
    home_ = tmp_.filePath("casa");
    QDir().mkpath(home_);
    // The comma operator makes the delivery folder first and then passes its path on, so the
    // folder is there when GeneraSetup gets it.
    setup_ = GeneraSetup((QDir().mkpath(entrega_), entrega_), kArchivos);
    // A real binary as the game, so that replacing it while it runs is real.
    ASSERT_TRUE(QFile::copy("/bin/sleep", Entrega("quelva")));
    // Each file holds its own name, such as "datos de c01.png", so a file copied to the wrong
    // place shows up as wrong content.
    for (const QString& f : kArchivos) Escribe(Entrega(f), "datos de " + f.toUtf8());
  }

  QString Entrega(const QString& f) const { return QDir(entrega_).filePath(f); }
  QString Datos() const { return home_ + "/.local/share"; }
  QString Instalado(const QString& f) const { return Datos() + "/quelva/" + f; }

  // An empty environment stands for the usual one with home_ as home. It is built at the call, not
  // in SetUp, so it follows a changed home_.
  Resultado Corre(QProcessEnvironment e = {}) {
    if (e.isEmpty()) e = EntornoCon(home_);
    return Ejecuta(setup_, {}, e);
  }

  // The data folder is a parameter because XDG_DATA_HOME can move it, while the launcher and the
  // uninstaller are looked for under .local/bin of the home in either case.
  void CompruebaInstalacion(const QString& datos) {
    const QString carpeta = datos + "/quelva";
    EXPECT_EQ(Lee(carpeta + "/quelva"), Lee("/bin/sleep"));
    EXPECT_TRUE(EsEjecutable(carpeta + "/quelva"));
    for (const QString& f : kArchivos) {
      EXPECT_EQ(Lee(carpeta + "/" + f), "datos de " + f.toUtf8()) << f.toStdString();
    }
    const QFileInfo lanzador(home_ + "/.local/bin/quelva");
    EXPECT_TRUE(lanzador.isSymLink());
    // Both sides are resolved before comparing, so the link may be written in whatever form leads
    // to the installed program.
    EXPECT_EQ(lanzador.canonicalFilePath(), QFileInfo(carpeta + "/quelva").canonicalFilePath());
    EXPECT_EQ(Lee(datos + "/icons/hicolor/48x48/apps/quelva.png"), "datos de quelva.png");
    EXPECT_EQ(Lee(datos + "/icons/hicolor/256x256/apps/quelva.png"), "datos de quelva-256.png");
    EXPECT_EQ(Lee(datos + "/icons/hicolor/scalable/apps/quelva.svg"), "datos de quelva.svg");
    EXPECT_TRUE(EsEjecutable(home_ + "/.local/bin/quelva-desinstalar"));

    const QString entrada = datos + "/applications/quelva.desktop";
    const QByteArray texto = Lee(entrada);
    EXPECT_EQ(Clave(texto, "Type"), "Application");
    EXPECT_EQ(Clave(texto, "Name"), "Quelva");
    EXPECT_FALSE(Clave(texto, "Comment").isEmpty());
    EXPECT_EQ(Clave(texto, "Icon"), "quelva");
    EXPECT_EQ(Clave(texto, "Categories"), "Game;CardGame;");
    // The Exec value is compared as a list of arguments after its quoting is undone, so the test
    // does not depend on how the setup chose to quote the path.
    EXPECT_EQ(ArgumentosDeExec(Clave(texto, "Exec")), ComandoDeExec(carpeta + "/quelva"));
    ASSERT_FALSE(QString(QUELVA_DESKTOP_FILE_VALIDATE).isEmpty())
        << "desktop-file-validate is needed (scripts/setup.sh installs it)";
    const Resultado v = Ejecuta(QUELVA_DESKTOP_FILE_VALIDATE, {entrada}, EntornoCon(home_));
    EXPECT_EQ(v.codigo, 0) << v.salida.toStdString() << v.errores.toStdString();
    // The validator can print warnings and still end with 0, so its output has to be empty as
    // well.
    EXPECT_TRUE(v.salida.isEmpty()) << v.salida.toStdString();
  }

  QTemporaryDir tmp_;
  QString entrega_, home_, setup_;
};

TEST_F(SetupTest, InstallsTheGameForTheUser) {
  const Resultado r = Corre();
  ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
  CompruebaInstalacion(Datos());
  // It tells where the game went and how to take it away again.
  EXPECT_TRUE(r.salida.contains(Instalado("").chopped(1).toUtf8())) << r.salida.toStdString();
  EXPECT_TRUE(r.salida.contains("quelva-desinstalar")) << r.salida.toStdString();
  // Only the game and its data go into the program folder.
  QStringList esperados = kArchivos;
  esperados << "quelva";
  // Comparing string lists depends on order, so the expected names are sorted once the game has
  // joined them.
  esperados.sort();
  EXPECT_EQ(ArchivosBajo(Datos() + "/quelva"), esperados);
}

TEST_F(SetupTest, SecondRunUpgradesAndKeepsThePlayersProperties) {
  ASSERT_EQ(Corre().codigo, 0);
  // This stands for properties changed since the first run. The delivery gets a new lastprop.dat
  // too, so the old text can only survive if the setup leaves an existing one alone, while
  // naipe.dat must be replaced.
  Escribe(Instalado("lastprop.dat"), "\"Humano\"\r\n\"\"\r\n32768\r\n32768\r\n\"\"\r\n");
  const QByteArray propias = "\"Otro\"\r\n\"\"\r\n1\r\n2\r\n\"\"\r\n";
  // This folder differs from the program's only in its capital letter. On a file system that tells
  // case apart they are two folders, and an upgrade must not touch this one.
  Escribe(Datos() + "/Quelva/lastprop.dat", propias);
  Escribe(Datos() + "/Quelva/Quelva/lastprop.dat", propias);
  Escribe(Entrega("naipe.dat"), "naipe nuevo");
  Escribe(Entrega("lastprop.dat"), "de fabrica");

  const Resultado r = Corre();
  ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
  EXPECT_EQ(Lee(Instalado("naipe.dat")), "naipe nuevo");
  EXPECT_EQ(Lee(Instalado("lastprop.dat")), "\"Humano\"\r\n\"\"\r\n32768\r\n32768\r\n\"\"\r\n");
  EXPECT_EQ(Lee(Datos() + "/Quelva/lastprop.dat"), propias);
  EXPECT_EQ(Lee(Datos() + "/Quelva/Quelva/lastprop.dat"), propias);
  EXPECT_TRUE(QFileInfo(home_ + "/.local/bin/quelva").isSymLink());
}

TEST_F(SetupTest, UpgradeReplacesAGameThatIsRunning) {
  ASSERT_EQ(Corre().codigo, 0);
  QProcess juego;
  // The installed game is a copy of sleep, so the argument keeps it running for 30 seconds, well
  // into the second setup. Linux refuses to write into a program file that is being executed, so
  // overwriting it in place would fail here.
  juego.start(Instalado("quelva"), {"30"});
  ASSERT_TRUE(juego.waitForStarted());
  const Resultado r = Corre();
  // The process is ended before anything is checked, so a failed check cannot leave it behind.
  juego.kill();
  juego.waitForFinished();
  EXPECT_EQ(r.codigo, 0) << r.errores.toStdString();
  EXPECT_EQ(Lee(Instalado("quelva")), Lee("/bin/sleep"));
  // No temporary copy may remain. The filter looks for ".nuevo" with its dot, so the delivered
  // "barra/nuevo juego.png" does not match.
  EXPECT_TRUE(ArchivosBajo(Datos() + "/quelva").filter(".nuevo").isEmpty());
}

TEST_F(SetupTest, HonoursXdgDataHome) {
  const QString datos = tmp_.filePath("datos");
  QProcessEnvironment e = EntornoCon(home_);
  e.insert("XDG_DATA_HOME", datos);
  const Resultado r = Corre(e);
  ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
  CompruebaInstalacion(datos);
  // The default data folder must not even be created when another one is named.
  EXPECT_FALSE(QFileInfo::exists(Datos()));
}

TEST_F(SetupTest, HomeWithSpacesAndShellCharacters) {
  // The name is literal: $HOME and the backquotes belong to the folder's name, and a script that
  // let the shell expand them would install somewhere else.
  home_ = tmp_.filePath("casa de \"Ana\" O'Neil $HOME `x` 100%");
  QDir().mkpath(home_);
  const Resultado r = Corre();
  ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
  CompruebaInstalacion(Datos());
  const Resultado d = Ejecuta(home_ + "/.local/bin/quelva-desinstalar", {}, EntornoCon(home_));
  EXPECT_EQ(d.codigo, 0) << d.errores.toStdString();
  EXPECT_EQ(ArchivosBajo(home_), QStringList());
}

// The desktop entry starts the game from a home whose path a launcher
// could misread: desktop-file-validate accepts it and gio starts the very
// program that was installed.
TEST_F(SetupTest, DesktopEntryStartsTheGameFromAnAwkwardHome) {
  if (QString(QUELVA_GIO).isEmpty()) GTEST_SKIP() << "gio is not installed (libglib2.0-bin)";
  // The game tells where it was started from.
  Escribe(Entrega("quelva"), "#!/bin/sh\nprintf '%s' \"$0\" > \"$MARCA\"\n", true);
  // In an Exec key a percent sign begins a field code: %f means a file and %% a plain percent. A
  // folder called "casa 100%" therefore has to be written with the sign doubled, and the last
  // name, which really holds two, with four. Backslashes need escaping as well.
  const QString kHogares[] = {"casa 100%", "casa de \"Ana\" O'Neil $HOME `x` 100% a\\b %f",
                              "casa con espacios", "casa\\sin %%"};
  int n = 0;
  for (const QString& hogar : kHogares) {
    SCOPED_TRACE(hogar.toStdString());
    home_ = tmp_.filePath(hogar);
    QDir().mkpath(home_);
    ASSERT_EQ(Corre().codigo, 0);
    const QString entrada = Datos() + "/applications/quelva.desktop";
    const QString programa = Instalado("quelva");
    EXPECT_EQ(ArgumentosDeExec(Clave(Lee(entrada), "Exec")), ComandoDeExec(programa));
    const Resultado v = Ejecuta(QUELVA_DESKTOP_FILE_VALIDATE, {entrada}, EntornoCon(home_));
    EXPECT_EQ(v.codigo, 0) << v.salida.toStdString();
    EXPECT_TRUE(v.salida.isEmpty()) << v.salida.toStdString();

    // Each home gets its own marker, marca-0 to marca-3, so a program started late in one round
    // cannot satisfy the next.
    const QString marca = tmp_.filePath("marca-" + QString::number(n++));
    QProcessEnvironment e = EntornoCon(home_);
    e.insert("MARCA", marca);
    const Resultado g = Ejecuta(QUELVA_GIO, {"launch", entrada}, e);
    ASSERT_EQ(g.codigo, 0) << g.errores.toStdString();
    // gio does not wait for the program it starts.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Lee(marca).isEmpty(); }, 30000));
    // The wait is for content rather than for the file, because the shell creates it empty before
    // printf writes the path.
    EXPECT_EQ(QString::fromUtf8(Lee(marca)), programa);
  }
}

// Setup on a disk that fills up while it copies: it says so, and leaves
// neither part of the new installation nor a change to an earlier one.
// Needs a small disk of its own: a tmpfs over the home, mounted by root in
// a mount namespace of its own.
TEST_F(SetupTest, FullDiskSaysSoAndLeavesNothingHalfDone) {
  if (::geteuid() != 0 || QString(QUELVA_UNSHARE).isEmpty())
    GTEST_SKIP() << "a small disk needs root and unshare to mount a tmpfs";
  // A second delivery, too big for the disk.
  const QString grande = tmp_.filePath("grande");
  QDir().mkpath(grande);
  const QString setupGrande = GeneraSetup(grande, kArchivos);
  ASSERT_TRUE(QFile::copy("/bin/sleep", grande + "/quelva"));
  // The svg takes 1048576 bytes and the disk holds 524288, so this delivery cannot fit whatever
  // the order of copying.
  for (const QString& f : kArchivos)
    Escribe(grande + "/" + f, f == "quelva.svg" ? QByteArray(1024 * 1024, 'x') : "nuevo " + f.toUtf8());

  // Both copies lie outside the home, since the small disk mounted over it disappears with its
  // namespace when the script ends.
  const QString antes = tmp_.filePath("antes"), despues = tmp_.filePath("despues");
  // Runs in the namespace: the earlier installation when asked, then the
  // big one; copies of the home are kept out of the small disk to look at.
  const QString guion = QStringLiteral(
      "mount -t tmpfs -o size=512k tmpfs \"$HOME\" || exit 91\n"
      "if [ \"$PREVIO\" = si ]; then \"$SETUP\" >/dev/null 2>&1 || exit 92; fi\n"
      "cp -a \"$HOME/.\" \"$ANTES\" || exit 93\n"
      "\"$SETUP_GRANDE\"; r=$?\n"
      "cp -a \"$HOME/.\" \"$DESPUES\" || exit 93\n"
      "exit $r\n");
  for (const bool previo : {false, true}) {
    SCOPED_TRACE(previo ? "upgrade" : "first install");
    // Without this the second round would copy over the files of the first, and leftovers would
    // count as installed.
    QDir(antes).removeRecursively();
    QDir(despues).removeRecursively();
    QDir().mkpath(antes);
    QDir().mkpath(despues);
    QProcessEnvironment e = EntornoCon(home_);
    e.insert("PREVIO", previo ? "si" : "no");
    e.insert("SETUP", setup_);
    e.insert("SETUP_GRANDE", setupGrande);
    e.insert("ANTES", antes);
    e.insert("DESPUES", despues);
    // The script ends with the big setup's own code, saved before the last copy replaces it. Codes
    // 91 to 93 mark failures of the preparation instead: the mount, the earlier installation and
    // the copies.
    const Resultado r = Ejecuta(QUELVA_UNSHARE, {"-m", "/bin/sh", "-c", guion}, e);
    if (r.codigo == 91 || (r.codigo != 0 && r.errores.contains("unshare")))
      GTEST_SKIP() << "no tmpfs could be mounted: " << r.errores.toStdString();
    ASSERT_NE(r.codigo, 92) << "the first installation failed";
    ASSERT_NE(r.codigo, 93);
    EXPECT_EQ(r.codigo, 1) << r.errores.toStdString();
    EXPECT_TRUE(r.errores.contains("No hay espacio suficiente en el disco"))
        << r.errores.toStdString();
    // This keeps the comparisons below from passing on nothing: the home must start empty for a
    // first installation and hold files for an upgrade.
    EXPECT_EQ(ArchivosBajo(antes).isEmpty(), !previo);
    EXPECT_EQ(ArchivosBajo(despues), ArchivosBajo(antes));
    // Equal names are not enough for an upgrade, as a file already replaced would keep its name
    // but read "nuevo ...".
    for (const QString& f : ArchivosBajo(antes)) EXPECT_EQ(Lee(despues + "/" + f), Lee(antes + "/" + f)) << f.toStdString();
    // Not even the folders of a first installation stay.
    EXPECT_EQ(QDir(despues).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QDir(antes).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
  }
}

TEST_F(SetupTest, IncompleteDeliveryInstallsNothing) {
  ASSERT_TRUE(QFile::remove(Entrega("c01.png")));
  const Resultado r = Corre();
  EXPECT_NE(r.codigo, 0);
  EXPECT_TRUE(r.errores.contains("c01.png")) << r.errores.toStdString();
  // The absence of .local shows that the delivery is checked before anything is created, not
  // cleaned up halfway through the list.
  EXPECT_FALSE(QFileInfo::exists(home_ + "/.local"));
}

TEST_F(SetupTest, MissingGameInstallsNothing) {
  ASSERT_TRUE(QFile::remove(Entrega("quelva")));
  const Resultado r = Corre();
  EXPECT_NE(r.codigo, 0);
  EXPECT_TRUE(r.errores.contains("quelva")) << r.errores.toStdString();
  EXPECT_FALSE(QFileInfo::exists(home_ + "/.local"));
}

TEST_F(SetupTest, UninstallerRemovesWhatSetupInstalledOnly) {
  ASSERT_EQ(Corre().codigo, 0);
  // Files of others are put in the same folders the setup uses, so an uninstaller that cleared
  // whole folders would be caught.
  Escribe(home_ + "/.local/bin/otro", "ajeno", true);
  Escribe(Datos() + "/applications/otro.desktop", "ajeno");
  Escribe(Datos() + "/icons/hicolor/256x256/apps/otro.png", "ajeno");
  Escribe(Datos() + "/Quelva/lastprop.dat", "del jugador");

  const Resultado r = Ejecuta(home_ + "/.local/bin/quelva-desinstalar", {}, EntornoCon(home_));
  ASSERT_EQ(r.codigo, 0) << r.errores.toStdString();
  EXPECT_FALSE(QFileInfo::exists(Datos() + "/quelva"));
  // The link itself is asked for, because exists() follows links and would also be false for one
  // left dangling.
  EXPECT_FALSE(QFileInfo(home_ + "/.local/bin/quelva").isSymLink());
  EXPECT_FALSE(QFileInfo::exists(home_ + "/.local/bin/quelva-desinstalar"));
  EXPECT_FALSE(QFileInfo::exists(Datos() + "/applications/quelva.desktop"));
  EXPECT_TRUE(ArchivosBajo(Datos() + "/icons").filter(QRegularExpression("quelva")).isEmpty());
  EXPECT_EQ(Lee(home_ + "/.local/bin/otro"), "ajeno");
  EXPECT_EQ(Lee(Datos() + "/applications/otro.desktop"), "ajeno");
  EXPECT_EQ(Lee(Datos() + "/icons/hicolor/256x256/apps/otro.png"), "ajeno");
  EXPECT_EQ(Lee(Datos() + "/Quelva/lastprop.dat"), "del jugador");
}

TEST(SetupDeLaBuild, CarriesTheBuildsListOfDataFiles) {
  // Unlike the tests above, this one reads the setup made by the build, without running it.
  const QString setup = QUELVA_BIN "/setup";
  ASSERT_TRUE(EsEjecutable(setup));
  const QString texto = QString::fromUtf8(Lee(setup));
  const qsizetype desde = texto.indexOf("<<'FIN_ARCHIVOS'\n");
  const qsizetype hasta = texto.indexOf("\nFIN_ARCHIVOS\n");
  ASSERT_GE(desde, 0);
  ASSERT_GT(hasta, desde);
  // The opening mark is 17 characters long with its line break, so the list begins at desde + 17
  // and stops before the line break that precedes the closing mark. The quote in the opening mark
  // keeps it from being taken for the closing one.
  const QString lista = texto.mid(desde + 17, hasta - desde - 17);
  // Empty parts are skipped so that a final line break in the build's list makes no difference,
  // but the order of the names does count.
  EXPECT_EQ(lista.split('\n', Qt::SkipEmptyParts),
            QString::fromUtf8(Lee(QUELVA_LISTA_SETUP)).split('\n', Qt::SkipEmptyParts));
  EXPECT_FALSE(texto.contains("@QUELVA_ARCHIVOS@"));
}

}  // namespace
