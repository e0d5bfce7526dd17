// Keys become the classic virtual key codes the game listens to, and the
// window previews them whatever control has the focus.
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "catalogo.h"
#include "barraherramientas.h"
#include "comandos.h"

#include "entorno.h"
#include "teclas.h"

namespace quelva::prueba {
namespace {

using vista::CodigoVirtual;
using vista::MascaraMayus;

constexpr Qt::KeyboardModifiers kNada = Qt::NoModifier;
constexpr Qt::KeyboardModifiers kShift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers kCtrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers kAlt = Qt::AltModifier;
constexpr Qt::KeyboardModifiers kKeypad = Qt::KeypadModifier;

struct CasoTecla {
  int key;
  Qt::KeyboardModifiers mods;
  quint32 escaneo;  // X11 keycode, 0 when the platform gives none
  const char* texto;
  int vk;
};

const CasoTecla kTeclas[] = {
    // Main-row digits, plain and with modifiers.
    {Qt::Key_1, kNada, 0, "1", '1'},
    {Qt::Key_3, kCtrl, 0, "", '3'},
    {Qt::Key_0, kNada, 0, "0", '0'},
    {Qt::Key_1, kNada, 10, "1", '1'},
    // Shift+digit prints a symbol; the key is still the digit.
    {Qt::Key_Exclam, kShift, 0, "!", '1'},
    {Qt::Key_At, kShift, 0, "@", '2'},
    {Qt::Key_NumberSign, kShift, 0, "#", '3'},
    {Qt::Key_ParenRight, kShift, 0, ")", '0'},
    {Qt::Key_Exclam, kShift, 10, "!", '1'},
    // Other layouts, told by the X11 keycode: Spanish Shift+2, French
    // unshifted 1 and 2, German Shift+3.
    {Qt::Key_QuoteDbl, kShift, 11, "\"", '2'},
    {Qt::Key_Ampersand, kNada, 10, "&", '1'},
    {Qt::Key_Eacute, kNada, 11, "\xc3\xa9", '2'},
    {Qt::Key_section, kShift, 12, "\xc2\xa7", '3'},
    {Qt::Key_ParenLeft, kShift, 18, "(", '9'},
    {Qt::Key_0, kNada, 19, "0", '0'},
    // A "!" that has a key of its own (French layout) is no digit.
    {Qt::Key_Exclam, kNada, 61, "!", 0},
    {Qt::Key_Ampersand, kShift, 16, "&", '7'},
    // The keypad matches nothing of the main row.
    {Qt::Key_1, kKeypad, 87, "1", 0x61},
    {Qt::Key_1, kKeypad, 0, "1", 0x61},
    {Qt::Key_9, kKeypad | kShift, 0, "9", 0x69},
    {Qt::Key_End, kKeypad, 87, "", 0},
    {Qt::Key_Asterisk, kKeypad, 63, "*", 0},
    // Letters whatever Shift, Caps Lock or Ctrl do to the text.
    {Qt::Key_A, kNada, 38, "a", 'A'},
    {Qt::Key_A, kShift, 38, "A", 'A'},
    {Qt::Key_A, kCtrl, 38, "\x01", 'A'},
    {Qt::Key_L, kAlt, 46, "l", 'L'},
    {Qt::Key_K, kNada, 0, "k", 'K'},
    // Keys the game never listens to.
    {Qt::Key_Space, kNada, 65, " ", 0},
    {Qt::Key_Shift, kShift, 50, "", 0},
    {Qt::Key_F1, kNada, 67, "", 0},
    {Qt::Key_Ntilde, kNada, 47, "\xc3\xb1", 0},
};

TEST(Teclas, CodigoVirtual) {
  for (const auto& c : kTeclas) {
    EXPECT_EQ(CodigoVirtual(c.key, c.mods, c.escaneo, QString::fromUtf8(c.texto)), c.vk)
        << "key " << std::hex << c.key << " mods " << c.mods.toInt() << std::dec << " scan "
        << c.escaneo;
  }
}

TEST(Teclas, MascaraMayus) {
  const std::pair<Qt::KeyboardModifiers, int> kCasos[] = {
      {kNada, 0}, {kShift, 1}, {kCtrl, 2}, {kShift | kCtrl, 3}, {kAlt, 4},
      {kShift | kAlt, 5}, {kShift | kCtrl | kAlt, 7}, {kKeypad, 0}, {Qt::MetaModifier, 0}};
  for (const auto& [m, v] : kCasos) EXPECT_EQ(MascaraMayus(m), v) << m.toInt();
}

class Teclado : public JuegoVentana {
 protected:
  void SetUp() override {
    Vacia();
    Pon(Humano(0), Oro(7));
    Pon(Humano(1), Copa(2));
    Pon(Mesa(0), Espada(5));
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  }

  // A key as the platform hands it to the window.
  void Tecla(int key, Qt::KeyboardModifiers mods, const QString& texto, bool repite = false) {
    QKeyEvent e(QEvent::KeyPress, key, mods, 0, 0, 0, texto, repite);
    QApplication::sendEvent(ventana->windowHandle(), &e);
  }
};

TEST_F(Teclado, LetrasYDigitosLleganAlJuego) {
  Tecla(Qt::Key_1, kNada, "1");
  EXPECT_EQ(T().Marca(Humano(0)), 1);
  Tecla(Qt::Key_A, kShift, "A");
  EXPECT_EQ(T().Marca(Mesa(0)), 1);
  EXPECT_EQ(juego->Suma(), 12);
  Tecla(Qt::Key_A, kNada, "a");
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
  // A held key does not toggle the card at the repeat rate.
  Tecla(Qt::Key_A, kNada, "a", true);
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
}

TEST_F(Teclado, ShiftMasUnoJuegaLaPrimeraCarta) {
  Tecla(Qt::Key_Exclam, kShift, "!");
  EXPECT_FALSE(T().Visible(Humano(0)));
  EXPECT_EQ(T().Tag(Mesa(1)), std::to_string(Oro(7)));
}

TEST_F(Teclado, ElTecladoNumericoNoJuega) {
  Tecla(Qt::Key_1, kKeypad, "1");
  Tecla(Qt::Key_1, kKeypad | kShift, "1");
  EXPECT_TRUE(T().Visible(Humano(0)));
  EXPECT_EQ(T().Marca(Humano(0)), 0);
}

TEST_F(Teclado, FuncionaConElFocoEnCualquierControl) {
  ventana->vista()->LevantarBtn()->setFocus();
  Tecla(Qt::Key_2, kNada, "2");
  EXPECT_EQ(T().Marca(Humano(1)), 1);
}

TEST_F(Teclado, UnCuadroModalSeQuedaConSusTeclas) {
  QMessageBox caja(ventana.get());
  caja.setModal(true);
  caja.show();
  ASSERT_EQ(QApplication::activeModalWidget(), &caja);
  Tecla(Qt::Key_1, kNada, "1");
  EXPECT_EQ(T().Marca(Humano(0)), 0);
  caja.hide();
  Tecla(Qt::Key_1, kNada, "1");
  EXPECT_EQ(T().Marca(Humano(0)), 1);
}

// With Alt held a key belongs to the menus (their access keys): no card is
// selected or played, whatever the letter.
TEST_F(Teclado, AltMasUnaTeclaNoLlegaAlJuego) {
  Tecla(Qt::Key_A, kAlt, "a");
  Tecla(Qt::Key_1, kAlt, "1");
  Tecla(Qt::Key_Exclam, kAlt | kShift, "!");
  Tecla(Qt::Key_L, kAlt, "l");
  EXPECT_EQ(T().Marca(Mesa(0)), 0);
  EXPECT_EQ(T().Marca(Humano(0)), 0);
  EXPECT_TRUE(T().Visible(Humano(0)));
  EXPECT_TRUE(io.cajas.empty());  // "L" would have asked for a total of 15
}

// The keys of a desktop program, typed as the platform delivers them.
class Atajos : public Teclado {
 protected:
  void SetUp() override {
    Teclado::SetUp();
    Pon(Mesa(1), Basto(2));
    ventana->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ventana.get()));
  }
  void Pulsa(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
    QTest::keyClick(ventana->windowHandle(), k, m);
    QApplication::processEvents();
  }
};

// Escape lets go of every selected card through the same check a click
// makes: marks, raised places and the total all go back.
TEST_F(Atajos, EscapeSueltaLaSeleccion) {
  Tecla(Qt::Key_1, kNada, "1");
  Tecla(Qt::Key_A, kNada, "a");
  Tecla(Qt::Key_S, kNada, "s");
  ASSERT_EQ(juego->Suma(), 7 + 5 + 2);
  Pulsa(Qt::Key_Escape);
  for (Ranura r : {Humano(0), Mesa(0), Mesa(1)}) {
    EXPECT_EQ(T().Marca(r), 0);
    EXPECT_EQ(T().Top(r), Tablero::TopReposo(r.fila));
  }
  EXPECT_EQ(juego->Suma(), 0);
  EXPECT_EQ(T().SumandoLbl().TextoTotal(), "0");
  EXPECT_TRUE(io.cajas.empty());
  // Nothing selected: Escape changes nothing.
  Pulsa(Qt::Key_Escape);
  EXPECT_EQ(juego->Suma(), 0);
}

// Ctrl+S saves, even though S alone selects the second table card.
TEST_F(Atajos, ControlSGuardaSinTocarLaMesa) {
  int pedidos = 0;
  ventana->comandos().servicios().archivoGuardar = [&pedidos] {
    ++pedidos;
    return QString();
  };
  Pulsa(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(pedidos, 1);
  EXPECT_EQ(T().Marca(Mesa(1)), 0);
}

// Ctrl+N is the menu's "Nuevo": a new match at once, without a question.
TEST_F(Atajos, ControlNEmpiezaSinPreguntar) {
  juego->naipe().aPuntajecpu(9);
  Pulsa(Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(juego->naipe().Puntajecpu(), 0);
  EXPECT_TRUE(io.cajas.empty());
}

// Ctrl+O asks as the menu's "Abrir" does; F1 opens the help.
TEST_F(Atajos, ControlOPreguntaYF1AbreLaAyuda) {
  io.respuestas = {Respuesta::No};
  Pulsa(Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, textos::Texto(IdMensaje::TerminaJuego));
  int ayudas = 0;
  ventana->comandos().servicios().ayuda = [&ayudas] { ++ayudas; };
  Pulsa(Qt::Key_F1);
  EXPECT_EQ(ayudas, 1);
}

// Ctrl+Q is the menu's "Salir": the window closes, nothing is asked or
// saved (the farewell follows once the window is gone).
TEST_F(Atajos, ControlQCierraComoElMenu) {
  QSignalSpy cerrada(ventana.get(), &vista::VentanaPlaying::cerrada);
  bool guardado = false;
  ventana->comandos().servicios().saveProperty = [&guardado] { return guardado = true; };
  Pulsa(Qt::Key_Q, Qt::ControlModifier);
  QTRY_COMPARE(cerrada.count(), 1);
  EXPECT_FALSE(guardado);
  EXPECT_TRUE(io.cajas.empty());
}

// Space and Return meant for the board never press a toolbar button: the
// buttons take no focus, neither by Tab nor by a click, so those keys never
// reach them.
TEST_F(Atajos, EspacioYEnterNoPulsanLaBarra) {
  QStringList pulsados;
  QObject::connect(ventana->Toolbar1(), &vista::BarraHerramientas::boton, [&](const QString& c) { pulsados << c; });
  QToolButton* nuevo = ventana->Toolbar1()->Boton("Nuevo");
  // A click presses the button without giving it the focus ("Run" with no
  // program chosen does nothing else).
  QTest::mouseClick(ventana->Toolbar1()->Boton("Run"), Qt::LeftButton);
  EXPECT_EQ(pulsados, QStringList{QStringLiteral("Run")});
  EXPECT_FALSE(ventana->Toolbar1()->Boton("Run")->hasFocus());
  EXPECT_FALSE(nuevo->hasFocus());
  pulsados.clear();
  for (int i = 0; i < 8; ++i) {
    Pulsa(Qt::Key_Tab);
    QWidget* foco = QApplication::focusWidget();
    EXPECT_TRUE(foco == nullptr || !ventana->Toolbar1()->isAncestorOf(foco))
        << foco->objectName().toStdString();
    Pulsa(Qt::Key_Return);
    Pulsa(Qt::Key_Enter);
  }
  Pulsa(Qt::Key_Space);
  EXPECT_TRUE(pulsados.isEmpty()) << pulsados.join(QLatin1Char(' ')).toStdString();
}

}  // namespace
}  // namespace quelva::prueba
