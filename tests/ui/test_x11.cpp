// Keys typed on a real X server (Xvfb with XTEST), as a player types them:
// Shift+1 arrives as "!" and must still play the first hand card.
#include <gtest/gtest.h>

#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QBackingStore>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "entorno.h"
#include "lienzo.h"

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

// How many of the whole pages of [p, p + n) are in memory, and how many
// there are.
std::pair<std::size_t, std::size_t> PaginasPresentes(const void* p, std::size_t n) {
  const auto pagina = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t desde = (inicio + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t hasta = (inicio + n) & ~(pagina - 1);
  std::vector<unsigned char> estado((hasta - desde) / pagina);
  if (::mincore(reinterpret_cast<void*>(desde), hasta - desde, estado.data()) != 0) return {0, 0};
  std::size_t presentes = 0;
  for (unsigned char e : estado) presentes += e & 1;
  return {presentes, estado.size()};
}

// The canvas made while the window is built is the size it is shown at and
// wholly in memory, and the first paint still covers the whole window.
TEST(LienzoX11, LienzoEnMemoriaYPrimeraPinturaEntera) {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) GTEST_SKIP() << "needs X11";
  const QRect geometria(40, 40, 900, 700);
  QWidget ventana;
  QPalette fondo = ventana.palette();
  fondo.setColor(QPalette::Window, Qt::blue);
  ventana.setPalette(fondo);
  ventana.setAutoFillBackground(true);
  auto* hija = new QWidget(&ventana);
  hija->setGeometry(600, 500, 80, 60);
  QPalette roja = hija->palette();
  roja.setColor(QPalette::Window, Qt::red);
  hija->setPalette(roja);
  hija->setAutoFillBackground(true);
  ventana.winId();
  if (ventana.devicePixelRatio() != 1.0)
    GTEST_SKIP() << "Qt paints a scaled window into an image made for each paint";
  vista::Lienzo preparado(&ventana, geometria.size());
  preparado.Espera();

  QBackingStore* lienzo = ventana.backingStore();
  ASSERT_NE(lienzo, nullptr);
  EXPECT_EQ(lienzo->size(), geometria.size());
  ASSERT_NE(lienzo->paintDevice(), nullptr);
  ASSERT_EQ(lienzo->paintDevice()->devType(), QInternal::Image);
  const auto* imagen = static_cast<const QImage*>(lienzo->paintDevice());
  const auto [presentes, paginas] =
      PaginasPresentes(imagen->constBits(), static_cast<std::size_t>(imagen->sizeInBytes()));
  ASSERT_GT(paginas, 100u);
  EXPECT_EQ(presentes, paginas) << "the canvas was not brought into memory";

  // Shown at that size, the window paints into that canvas, all of it.
  ventana.setGeometry(geometria);
  ventana.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  EXPECT_EQ(static_cast<const QImage*>(lienzo->paintDevice())->constBits(), imagen->constBits());
  const qreal dpr = imagen->devicePixelRatio();
  EXPECT_TRUE(QTest::qWaitFor(
      [&] {
        return imagen->pixelColor(QPoint(640, 530) * dpr) == QColor(Qt::red) &&
               imagen->pixelColor(QPoint(5, 5) * dpr) == QColor(Qt::blue) &&
               imagen->pixelColor(QPoint(890, 690) * dpr) == QColor(Qt::blue);
      },
      3000));
}

// The game's window may go before it was ever shown (a card index that
// cannot be read ends the program first), while its canvas is still being
// brought in: the canvas is let go only once nothing reads it any more.
TEST_F(VentanaX11, DestruidaAntesDeMostrarse) {
  const QSize pantalla = ventana->screen()->availableGeometry().size();
  for (int i = 0; i < 8; ++i) {
    ventana = std::make_unique<vista::VentanaPlaying>(*juego);
    ASSERT_NE(ventana->backingStore(), nullptr);
    EXPECT_EQ(ventana->backingStore()->size(), pantalla);
    ventana.reset();
  }
}

}  // namespace
}  // namespace quelva::prueba
