// The board for a screen reader and the keyboard alone: what each card is
// called and offers, where the news are said, how the focus moves, and the
// cards that slide.
#include <QAccessible>
#include <QLabel>
#include <QTest>

#include "accesible.h"
#include "ajustes.h"
#include "animacion.h"
#include "barraestado.h"
#include "entorno.h"
#include "jugadasvisibles.h"
#include "seguimiento.h"
#include "fondo.h"

namespace quelva::prueba {
namespace {

class Accesible : public JuegoVentana {
 protected:
  Accesible() {
    io.alPausar = [this] { ventana->jugadas()->seguimiento().Mira(); };
  }
  QAccessibleInterface* I(Ranura r) { return QAccessible::queryAccessibleInterface(Carta(r)); }
  QAccessibleActionInterface* Acciones(Ranura r) { return I(r)->actionInterface(); }
  void Muestra() {
    ventana->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  }
};

TEST_F(Accesible, ACardIsNamedAsPlayersSayItAndSelectedIsItsState) {
  Vacia();
  Pon(Humano(0), Oro(10));
  Pon(Mesa(0), Copa(5));
  Pon(Cpu(0), Espada(8));
  QAccessibleInterface* i = I(Humano(0));
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->text(QAccessible::Name), "rey de oros");
  EXPECT_EQ(i->role(), QAccessible::CheckBox);
  EXPECT_TRUE(i->state().checkable);
  EXPECT_FALSE(i->state().checked);
  ventana->Clic(Humano(0));
  ASSERT_EQ(T().Marca(Humano(0)), 1);
  EXPECT_TRUE(I(Humano(0))->state().checked);
  EXPECT_TRUE(I(Humano(0))->state().selected);
  EXPECT_EQ(I(Humano(0))->text(QAccessible::Name), "rey de oros");
  EXPECT_FALSE(I(Humano(0))->text(QAccessible::Description).contains("seleccionada"));
  // The computer's card under its back says nothing of its face.
  EXPECT_EQ(I(Cpu(0))->text(QAccessible::Name), "Carta oculta");
  EXPECT_FALSE(I(Cpu(0))->state().checkable);
}

TEST_F(Accesible, EmptyTablePositionsHaveNoCardName) {
  Vacia();
  Pon(Mesa(0), Copa(5));
  EXPECT_EQ(I(Mesa(0))->text(QAccessible::Name), "5 de copas");
  T().Mostrar(Mesa(0), false);  // taken: the position is empty again
  EXPECT_EQ(I(Mesa(0))->text(QAccessible::Name), "");
  EXPECT_EQ(I(Mesa(5))->text(QAccessible::Name), "");
}

TEST_F(Accesible, CardsOfferSelectPlayAndTake) {
  Vacia();
  Pon(Humano(0), Oro(10));
  Pon(Humano(1), Espada(1));
  Pon(Humano(2), Espada(3));
  Pon(Mesa(0), Copa(5));
  Pon(Cpu(0), Copa(9));
  Pon(Cpu(1), Copa(7));
  const QString marcar = QAccessibleActionInterface::toggleAction();
  EXPECT_EQ(Acciones(Humano(0))->actionNames(), (QStringList{marcar, "Jugar", "Tomar"}));
  EXPECT_EQ(Acciones(Mesa(0))->actionNames(), (QStringList{marcar, "Tomar"}));
  EXPECT_TRUE(Acciones(Cpu(0))->actionNames().isEmpty());
  EXPECT_EQ(Acciones(Humano(0))->localizedActionName(marcar), "Seleccionar");
  // Select the king and the 5, then take: the game's own take.
  Acciones(Humano(0))->doAction(marcar);
  Acciones(Mesa(0))->doAction(marcar);
  EXPECT_EQ(juego->Suma(), 15);
  Acciones(Mesa(0))->doAction("Tomar");
  EXPECT_EQ(juego->naipe().Mazo_DuenioCodigo(Oro(10)), Duenio::Player2);
  EXPECT_EQ(juego->naipe().Mazo_DuenioCodigo(Copa(5)), Duenio::Player2);
  // Play: the 1 goes to the table.
  ASSERT_TRUE(T().Visible(Humano(1)));
  Acciones(Humano(1))->doAction("Jugar");
  EXPECT_NE(juego->naipe().Mazo_DuenioCodigo(Espada(1)), Duenio::Player2);
  EXPECT_FALSE(T().Visible(Humano(1)));
}

TEST_F(Accesible, TheComputersMovesAreSaidWhereAScreenReaderHearsThem) {
  TresEspadasContraDos();
  ventana->Soltada(Humano(1));
  vista::Anunciador* a = ventana->anunciador();
  EXPECT_EQ(a->ultimo(), "CPU jugó el as de bastos");
  QAccessibleInterface* i = QAccessible::queryAccessibleInterface(a);
  ASSERT_NE(i, nullptr);
  EXPECT_EQ(i->role(), QAccessible::Notification);
  EXPECT_EQ(i->text(QAccessible::Name), "CPU jugó el as de bastos");
  // The player's own move is not said back to them; the computer's take is.
  const int dichas = a->cuenta();
  ventana->Soltada(Humano(0));
  EXPECT_EQ(a->ultimo(), "CPU se llevó el rey de oros y el as de bastos con el 4 de copas");
  EXPECT_EQ(a->cuenta(), dichas + 1);
}

// The hint outlines its cards and says its move in words too: a player who
// cannot see the outlines hears it.
TEST_F(Accesible, TheHintIsSaidInWordsAsWellAsOutlined) {
  struct Caso {
    std::vector<std::pair<Ranura, int>> cartas;
    std::vector<Ranura> marcas;
    const char* dicha;
  };
  const Caso kCasos[] = {
      // The only take there is: the king with the 5 sweeps the table.
      {{{Humano(0), Oro(10)}, {Mesa(0), Copa(5)}, {Cpu(0), Copa(9)}},
       {Humano(0), Mesa(0)},
       "Pista: levantar el 5 de copas con el rey de oros (quelva)"},
      // Nothing to take: a drop.
      {{{Humano(0), Espada(2)}, {Mesa(0), Copa(10)}, {Cpu(0), Copa(9)}},
       {Humano(0)},
       "Pista: tirar el 2 de espadas"},
  };
  for (const Caso& c : kCasos) {
    Vacia();
    for (const auto& [r, carta] : c.cartas) Pon(r, carta);
    juego->quelva().aTurno(1);
    ventana->Pista();
    EXPECT_EQ(ventana->MarcasPista(), c.marcas) << c.dicha;
    for (Ranura r : c.marcas) EXPECT_TRUE(Carta(r)->pista()) << c.dicha;
    EXPECT_EQ(ventana->anunciador()->ultimo().toStdString(), c.dicha);
  }
}

TEST_F(Accesible, TabAndTheArrowsMoveBetweenTheCardsSpaceSelects) {
  Vacia();
  Pon(Humano(0), Oro(10));
  Pon(Humano(2), Espada(1));
  Pon(Mesa(0), Copa(5));
  Pon(Mesa(3), Copa(6));
  Muestra();
  for (Ranura r : {Humano(0), Humano(2), Mesa(0), Mesa(3)}) EXPECT_EQ(Carta(r)->focusPolicy(), Qt::StrongFocus);
  EXPECT_EQ(Carta(Cpu(0))->focusPolicy(), Qt::NoFocus);
  Carta(Humano(0))->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return Carta(Humano(0))->hasFocus(); }));
  QTest::keyClick(Carta(Humano(0)), Qt::Key_Right);  // the empty slot 1 is skipped
  EXPECT_TRUE(Carta(Humano(2))->hasFocus());
  QTest::keyClick(Carta(Humano(2)), Qt::Key_Right);  // round to the first
  EXPECT_TRUE(Carta(Humano(0))->hasFocus());
  QTest::keyClick(Carta(Humano(0)), Qt::Key_Up);
  ASSERT_TRUE(Carta(Mesa(0))->hasFocus() || Carta(Mesa(3))->hasFocus());
  QWidget* mesa = QApplication::focusWidget();
  QTest::keyClick(mesa, Qt::Key_Space);
  EXPECT_EQ(T().Marca(static_cast<vista::CartaWidget*>(mesa)->ranura()), 1);
  QTest::keyClick(mesa, Qt::Key_Down);
  EXPECT_EQ(static_cast<vista::CartaWidget*>(QApplication::focusWidget())->ranura().fila, Fila::Humano);
}

// The ring of the card in focus shows while the keyboard is in use: a
// card clicked takes the focus without it, and a key brings it back.
TEST_F(Accesible, TheFocusRingShowsWhileThePlayerUsesTheKeyboard) {
  Vacia();
  Pon(Humano(0), Oro(10));
  Pon(Humano(2), Espada(1));
  Pon(Mesa(0), Copa(5));
  Muestra();
  QTest::mouseClick(Carta(Humano(0)), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Carta(Humano(0))->hasFocus(); }));
  EXPECT_FALSE(vista::NavegacionCartas::ConAnillo(Carta(Humano(0))));
  QTest::keyClick(Carta(Humano(0)), Qt::Key_Right);
  ASSERT_TRUE(Carta(Humano(2))->hasFocus());
  EXPECT_TRUE(vista::NavegacionCartas::ConAnillo(Carta(Humano(2))));
  EXPECT_FALSE(vista::NavegacionCartas::ConAnillo(Carta(Humano(0))));
  QTest::mouseClick(Carta(Mesa(0)), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return Carta(Mesa(0))->hasFocus(); }));
  EXPECT_FALSE(vista::NavegacionCartas::ConAnillo(Carta(Mesa(0))));
  EXPECT_FALSE(vista::NavegacionCartas::ConAnillo(Carta(Humano(2))));
  // A key pressed with a card clicked in focus rings that card.
  QTest::keyClick(Carta(Mesa(0)), Qt::Key_Shift);
  EXPECT_TRUE(vista::NavegacionCartas::ConAnillo(Carta(Mesa(0))));
  // The ring keeps to the card as the window changes size.
  for (QSize tam : {QSize(700, 500), QSize(1500, 1000)}) {
    ventana->resize(tam);
    QTest::qWait(50);
    const QWidget* anillo = Carta(Mesa(0))->findChild<QWidget*>(QStringLiteral("FocoCarta"));
    ASSERT_NE(anillo, nullptr);
    EXPECT_EQ(anillo->geometry(), Carta(Mesa(0))->rect()) << tam.width();
  }
}

TEST(RelojOculto, TheHiddenClockDoesNotChange) {
  QWidget ventana;
  vista::BarraEstado barra(&ventana);
  ventana.show();
  barra.hide();
  barra.Panel(4)->setText(QString());
  barra.Tictac();
  EXPECT_EQ(barra.Panel(4)->text(), "");  // nothing to announce while hidden
  barra.show();
  EXPECT_FALSE(barra.Panel(4)->text().isEmpty());  // in sight, it shows the time
}

TEST(Animacion, CardsLandWhereTheyGoAndLeaveNothingBehind) {
  QWidget fondo;
  fondo.resize(600, 400);
  auto* destino = new QWidget(&fondo);
  destino->setGeometry(400, 200, 60, 90);
  fondo.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fondo));
  vista::Animacion a(&fondo);
  int pasos = 0;
  bool ocultoAlSalir = false;
  a.alCuadro = [&](double ms) {
    EXPECT_GE(ms, 0.0);
    // The card lands where it goes: its place stays empty until then.
    if (pasos++ == 0) ocultoAlSalir = !destino->isVisible();
  };
  QPixmap cara(60, 90);
  cara.fill(Qt::red);
  a.Vuela({{cara, QRect(10, 10, 60, 90), destino->geometry(), destino, 0},
           {cara, QRect(10, 10, 60, 90), QRect(500, 10, 30, 45), nullptr, 20}},
          40);
  // The cards set off and the call is back; what waits for them runs once
  // they have landed.
  EXPECT_TRUE(a.EnCurso());
  bool trasAterrizar = false;
  a.CuandoTermine([&] { trasAterrizar = !a.EnCurso() && destino->isVisible(); });
  EXPECT_FALSE(trasAterrizar);
  QTRY_VERIFY(!a.EnCurso());
  EXPECT_TRUE(trasAterrizar);
  EXPECT_GT(pasos, 0);
  EXPECT_TRUE(ocultoAlSalir);
  EXPECT_TRUE(destino->isVisible());
  EXPECT_FALSE(a.EnCurso());
  EXPECT_TRUE(fondo.findChildren<QWidget*>("CartaEnVuelo").isEmpty());
  // Without movement nothing flies at all.
  pasos = 0;
  a.Vuela({{cara, QRect(10, 10, 60, 90), destino->geometry(), destino, 0}}, 0);
  EXPECT_EQ(pasos, 0);
  EXPECT_TRUE(destino->isVisible());
}

TEST_F(Accesible, WithMovementTheGameStillEndsWhereItWould) {
  auto ajustes = vista::Ajustes::EnMemoria();
  ajustes->PonerAnimaciones(vista::Ajustes::Animaciones::Rapidas);
  ventana->PonerAjustes(ajustes.get());
  Vacia();
  Muestra();
  Pon(Humano(0), Espada(1));
  Pon(Humano(1), Espada(2));
  Pon(Humano(2), Espada(3));
  Pon(Cpu(0), Copa(4));
  Pon(Cpu(1), Basto(1));
  Pon(Mesa(0), Oro(10));
  int pasos = 0;
  ventana->jugadas()->animacion().alCuadro = [&](double) { ++pasos; };
  ventana->Soltada(Humano(1));
  // Input waits for the cards in flight; the game goes on once they land.
  QTRY_VERIFY(!ventana->entrada().Ocupada());
  EXPECT_GT(pasos, 0);
  EXPECT_TRUE(T().Visible(Mesa(1)));
  EXPECT_TRUE(Carta(Mesa(1))->isVisible());
  EXPECT_TRUE(Carta(Mesa(2))->isVisible());  // the computer's drop, landed
  EXPECT_TRUE(ventana->fondo()->findChildren<QWidget*>("CartaEnVuelo").isEmpty());
  // The player's turn again, the cards landed: the hint is offered at once.
  ASSERT_EQ(juego->quelva().Turno(), 1);
  EXPECT_TRUE(ventana->Menu("pistamnu")->isEnabled());
  ventana->PonerAjustes(nullptr);
}

}  // namespace
}  // namespace quelva::prueba
