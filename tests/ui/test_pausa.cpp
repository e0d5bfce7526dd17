// The game's events in the window: the computer's pause is a timer with its
// card turned up, during which the board is painted and the player's input
// is kept and handled once the move is over; the game's boxes open
// application-modal without a loop of their own, and their closing answers
// the game; closing the window in the middle lets go of the move.
#include <qpa/qwindowsysteminterface.h>

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "entorno.h"
#include "fondo.h"
#include "qtinteraccion.h"

namespace quelva::prueba {
namespace {

// The window with its real dialogs, at the human's turn: one card drops
// and the computer's seven takes the eight on the table.
class EventosVentana : public ::testing::Test {
 protected:
  EventosVentana() : juego(dir.ruta(), io, azar), ventana(juego, &io) {
    prueba::Vacia(juego, azar, guion);
    prueba::Pon(juego, Humano(0), Oro(1));
    prueba::Pon(juego, Humano(1), Oro(2));
    prueba::Pon(juego, Cpu(0), Espada(7));
    prueba::Pon(juego, Mesa(0), Copa(8));
    ventana.show();
  }
  // Counts the board's paints.
  struct Pintadas : QObject {
    int n = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      n += e->type() == QEvent::Paint;
      return false;
    }
  };

  vista::QtInteraccion io;
  Guion guion;
  AzarGuion azar;
  CarpetaPrueba dir;
  Playing juego;
  vista::VentanaPlaying ventana;
};

TEST_F(EventosVentana, LaPausaEsUnTemporizadorQueGuardaLaEntrada) {
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ventana));
  Pintadas pintadas;
  ventana.fondo()->installEventFilter(&pintadas);
  QElapsedTimer reloj;
  reloj.start();
  ventana.Soltada(Humano(1));
  // The call is back at once: the game waits at the computer's pause, its
  // card turned up, the take not made.
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Pausa);
  EXPECT_LT(reloj.elapsed(), Playing::kPausaMs / 2);
  EXPECT_FALSE(ventana.vista()->Reverso(0)->isVisible());
  EXPECT_TRUE(juego.tablero().Visible(Mesa(0)));
  // Keys as a desktop delivers them, and a click, while the game waits.
  QTimer::singleShot(100, [&] {
    QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
        ventana.windowHandle(), QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
    ventana.Clic(Mesa(1));
    ventana.fondo()->update();
  });
  int marcaDurante = -1, pintadasDurante = 0;
  QTimer::singleShot(400, [&] {
    marcaDurante = juego.tablero().Marca(Humano(0)) + juego.tablero().Marca(Mesa(1));
    pintadasDurante = pintadas.n;
  });
  QTRY_VERIFY_WITH_TIMEOUT(juego.Pendiente() == nullptr, 5000);
  EXPECT_GE(reloj.elapsed(), Playing::kPausaMs - 50);
  EXPECT_EQ(marcaDurante, 0);      // kept during the move
  EXPECT_GT(pintadasDurante, 0);   // the board painted all the same
  // The take was made, then the key and the click reached the game, in order.
  EXPECT_FALSE(juego.tablero().Visible(Mesa(0)));
  EXPECT_EQ(juego.naipe().Mazo_Duenio(Copa(8)), "player1");
  QTRY_COMPARE(juego.tablero().Marca(Humano(0)), 1);
  EXPECT_EQ(juego.tablero().Marca(Mesa(1)), 1);
  EXPECT_EQ(juego.Suma(), 3);
}

TEST_F(EventosVentana, UnaCajaDelJuegoEsModalYSuCierreLoResponde) {
  ventana.Levantar();  // nothing selected: the game says so in a box
  ASSERT_NE(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.Pendiente()->tipo, Evento::Tipo::Caja);
  QMessageBox* caja = nullptr;
  QTRY_VERIFY((caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) != nullptr);
  EXPECT_EQ(caja->windowModality(), Qt::ApplicationModal);
  EXPECT_EQ(caja->text(), "Para Levantar debes sumar 15");
  // Input meanwhile cannot reach the board; what the game's door is handed
  // is kept until the box is answered.
  ventana.Clic(Humano(0));
  EXPECT_EQ(juego.tablero().Marca(Humano(0)), 0);
  caja->buttons().front()->click();
  EXPECT_EQ(juego.Pendiente(), nullptr);
  EXPECT_EQ(juego.tablero().Marca(Humano(0)), 1);
  QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
}

TEST_F(EventosVentana, CerrarDuranteLaPausaSueltaLaJugada) {
  QSignalSpy cerrada(&ventana, &vista::VentanaPlaying::cerrada);
  ventana.Soltada(Humano(1));
  ASSERT_NE(juego.Pendiente(), nullptr);
  ventana.Clic(Humano(0));  // kept, and dropped with the move
  EXPECT_TRUE(ventana.close());
  EXPECT_EQ(cerrada.count(), 1);
  EXPECT_EQ(juego.Pendiente(), nullptr);
  // The pause's time passes and nothing of the move follows.
  QTest::qWait(Playing::kPausaMs + 300);
  EXPECT_TRUE(juego.tablero().Visible(Mesa(0)));
  EXPECT_EQ(juego.naipe().Mazo_Duenio(Copa(8)), "lamesa");
  EXPECT_EQ(juego.tablero().Marca(Humano(0)), 0);
}

}  // namespace
}  // namespace quelva::prueba
