// The real instalar program, driven on a virtual display: it looks for the
// setup program beside its own executable and says so by its exit code.
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "apoyo.h"

using namespace quelva::instalacion;

namespace {

class InstalarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(dir_.isValid());
    if (!pantalla_.Lista()) GTEST_SKIP() << "no virtual display (Xvfb) to drive instalar";
    ASSERT_FALSE(QString(QUELVA_XDOTOOL).isEmpty()) << "xdotool is needed (scripts/setup.sh installs it)";
    // A copy, so the setup program beside it is the stand-in of the test.
    ASSERT_TRUE(QFile::copy(QUELVA_BIN "/instalar", dir_.filePath("instalar")));
  }

  void Arranca() {
    QProcessEnvironment e = EntornoCon(dir_.filePath("casa"));
    e.insert("DISPLAY", pantalla_.Display());
    e.insert("QT_QPA_PLATFORM", "xcb");
    instalar_.setProcessEnvironment(e);
    instalar_.setProcessChannelMode(QProcess::MergedChannels);
    instalar_.start(dir_.filePath("instalar"), {});
    ASSERT_TRUE(instalar_.waitForStarted(10000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Ventana("Terminos y condiciones").isEmpty(); }, 15000))
        << "instalar " << (Terminado() ? "ended" : "still running") << ": "
        << instalar_.readAll().toStdString() << "\nwindows: " << pantalla_.Ventanas(".").join(' ').toStdString();
  }

  QString Ventana(const QString& titulo) {
    const QStringList ids = pantalla_.Ventanas("^" + titulo + "$");
    return ids.isEmpty() ? QString() : ids.first();
  }

  void Xdotool(const QStringList& argumentos) {
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert("DISPLAY", pantalla_.Display());
    ASSERT_EQ(Ejecuta(QUELVA_XDOTOOL, argumentos, e, 10000).codigo, 0);
  }

  // Clicks at a button centre (from its twip position) until what the click
  // should cause is seen: a window just mapped may still miss the first one.
  template <typename Hecho>
  void Pulsa(int x, int y, Hecho hecho) {
    for (int intento = 0; intento < 5; ++intento) {
      const QString ventana = Ventana("Terminos y condiciones");
      if (ventana.isEmpty()) break;
      Xdotool({"mousemove", "--window", ventana, QString::number(x), QString::number(y)});
      Xdotool({"click", "1"});
      if (QTest::qWaitFor(hecho, 2000)) return;
    }
  }
  bool Terminado() { return instalar_.state() == QProcess::NotRunning; }

  int Termina() {
    if (!Terminado() && !instalar_.waitForFinished(10000)) {
      instalar_.kill();
      instalar_.waitForFinished();
      return -1;
    }
    return instalar_.exitStatus() == QProcess::NormalExit ? instalar_.exitCode() : -1;
  }

  void TearDown() override {
    if (instalar_.state() != QProcess::NotRunning) {
      instalar_.kill();
      instalar_.waitForFinished();
    }
  }

  QTemporaryDir dir_;
  PantallaVirtual pantalla_;
  QProcess instalar_;
};

TEST_F(InstalarTest, AceptarStartsTheSetupBesideTheProgram) {
  Escribe(dir_.filePath("setup"), "#!/bin/sh\necho \"$PWD\" > \"$(dirname \"$0\")/marca\"\n", true);
  Arranca();
  Pulsa(76, 188, [&] { return Terminado(); });
  EXPECT_EQ(Termina(), 0);
  ASSERT_TRUE(QTest::qWaitFor([&] { return QFile::exists(dir_.filePath("marca")); }, 10000));
  // It runs in its own folder, where it finds what it installs.
  EXPECT_EQ(QDir(QString::fromUtf8(Lee(dir_.filePath("marca")).trimmed())).canonicalPath(),
            QDir(dir_.path()).canonicalPath());
}

TEST_F(InstalarTest, WindowStaysOutOfTheTaskBar) {
  Arranca();
  ASSERT_FALSE(QString(QUELVA_XPROP).isEmpty()) << "xprop is needed (package x11-utils)";
  QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
  e.insert("DISPLAY", pantalla_.Display());
  const Resultado r =
      Ejecuta(QUELVA_XPROP, {"-id", Ventana("Terminos y condiciones"), "_NET_WM_STATE"}, e, 10000);
  EXPECT_TRUE(r.salida.contains("_NET_WM_STATE_SKIP_TASKBAR")) << r.salida.toStdString();
}

TEST_F(InstalarTest, DeclinarEndsWithoutStartingAnything) {
  Escribe(dir_.filePath("setup"), "#!/bin/sh\ntouch \"$(dirname \"$0\")/marca\"\n", true);
  Arranca();
  Pulsa(228, 188, [&] { return Terminado(); });
  EXPECT_EQ(Termina(), 0);
  QTest::qWait(1000);
  EXPECT_FALSE(QFile::exists(dir_.filePath("marca")));
}

TEST_F(InstalarTest, MissingSetupShowsAMessageAndEndsWithFailure) {
  Arranca();
  QString caja;
  Pulsa(76, 188, [&] { return !(caja = Ventana("Instalación de Quelva")).isEmpty(); });
  ASSERT_FALSE(caja.isEmpty());
  EXPECT_EQ(instalar_.state(), QProcess::Running);  // waits for the user to read it
  for (int intento = 0; intento < 5 && !Terminado(); ++intento) {
    Xdotool({"windowfocus", "--sync", caja});
    Xdotool({"key", "Return"});
    if (QTest::qWaitFor([&] { return Terminado(); }, 2000)) break;
  }
  EXPECT_EQ(Termina(), 1);
}

}  // namespace
