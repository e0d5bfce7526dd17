// Keys typed on a real X server (Xvfb with XTEST), as a player types them:
// Shift+1 arrives as "!" and must still play the first hand card.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QTest>

#include "entorno.h"

namespace quelva::prueba {
namespace {

class TecladoX11 : public JuegoVentana {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
    Vacia();
    Pon(Humano(0), Oro(7));
    Pon(Humano(1), Copa(2));
    Pon(Mesa(0), Espada(5));
    Pon(Cpu(0), Copa(9));
    ventana->show();
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
  }

  // Types keys through XTEST and lets the window handle them.
  static void Teclea(const QString& teclas) {
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), teclas}), 0);
    QTest::qWait(150);
  }
};

TEST_F(TecladoX11, DigitosLetrasYTecladoNumerico) {
  Teclea("2");
  EXPECT_EQ(T().Marca(Humano(1)), 1);
  Teclea("shift+a");
  EXPECT_EQ(T().Marca(Mesa(0)), 1);
  Teclea("a");
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
  Teclea("KP_1");
  EXPECT_EQ(T().Marca(Humano(0)), 0);
  Teclea("ctrl+2");
  EXPECT_EQ(T().Marca(Humano(1)), 0);
}

TEST_F(TecladoX11, ShiftMasUnoJuegaLaPrimeraCarta) {
  Teclea("shift+1");
  QTRY_VERIFY_WITH_TIMEOUT(!T().Visible(Humano(0)), 3000);
  EXPECT_EQ(juego->naipe().Mazo_Duenio(Oro(7)), "lamesa");
}

// A bare X server has no window manager to act on "maximized": the window
// must fill the screen by its own size.
class VentanaX11 : public JuegoVentana {
 protected:
  void SetUp() override {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  }
};

TEST_F(VentanaX11, SinGestorDeVentanasLlenaLaPantalla) {
  Arranca();
  ASSERT_TRUE(ventana->isVisible());
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  const QRect libre = ventana->screen()->availableGeometry();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ventana->frameGeometry() == libre; }, 3000));
  EXPECT_EQ(ventana->geometry(), libre);
}

// The game itself, from exec to its dealt board on the screen, reads its
// pictures as what they are: none of the image plugins it has no picture
// for is loaded (guessing a format loads every one of them).
TEST(ArranqueX11, ElJuegoNoCargaDecodificadoresQueNoUsa) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  QProcess juego;
  juego.setProgram(QStringLiteral(QUELVA_PROGRAMA));
  juego.start();
  ASSERT_TRUE(juego.waitForStarted(10000));
  const int mostrada = QProcess::execute(
      QStringLiteral("timeout"),
      {QStringLiteral("20"), QStringLiteral("xdotool"), QStringLiteral("search"),
       QStringLiteral("--sync"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
       QString::number(juego.processId()), QStringLiteral("--name"), QStringLiteral("^Playing$")});
  QTest::qWait(1500);  // the dealt cards painted, the computer's first move made
  QFile mapas(QStringLiteral("/proc/%1/maps").arg(juego.processId()));
  const QByteArray cargado = mapas.open(QIODevice::ReadOnly) ? mapas.readAll() : QByteArray();
  juego.kill();
  juego.waitForFinished(5000);
  ASSERT_EQ(mostrada, 0) << "the game's window never showed";
  ASSERT_TRUE(cargado.contains("libQt6Widgets")) << "the game's memory map was not read";
  for (const char* plugin : {"libqgif", "libqico", "libqicns", "libqmng", "libqsvg", "libqtga",
                             "libqtiff", "libqwbmp", "libqwebp", "libQt6Svg"}) {
    EXPECT_FALSE(cargado.contains(plugin)) << plugin;
  }
}

}  // namespace
}  // namespace quelva::prueba
