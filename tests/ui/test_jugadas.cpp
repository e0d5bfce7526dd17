// The board tells the match: each side's pile, the last moves in words, the
// outline on the computer's drop, the notices, the points beside the
// results, and the player's settings for them.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

#include "ajustes.h"
#include "aviso.h"
#include "disposicion.h"
#include "entorno.h"
#include "fondo.h"
#include "marcomesa.h"
#include "jugadasvisibles.h"
#include "catalogo.h"
#include "panelmano.h"
#include "puntosmano.h"
#include "qtinteraccion.h"
#include "resultadosfrm.h"
#include "seguimiento.h"
#include "ultimajugada.h"

namespace quelva::prueba {
namespace {

class Jugadas : public JuegoVentana {
 protected:
  // As the real dialogs do, the pause before the computer's move lets the
  // window read what happened until then.
  Jugadas() {
    io.alPausar = [this] { J().seguimiento().Mira(); };
  }
  vista::JugadasVisibles& J() { return *ventana->jugadas(); }
  // The deck dealt out and one card left to each player: the player's drop
  // and the computer's answer end the hand.
  void UltimasCartasDeLaMano() {
    Vacia();
    Pon(Humano(0), Espada(2));
    Pon(Cpu(0), Copa(3));
    Pon(Mesa(0), Oro(4));
    juego->naipe().aRepartidas(40);
  }
};

TEST_F(Jugadas, TheSideColumnSitsBesideTheBoardInsideTheWindow) {
  for (QSize tam : {QSize(800, 600), QSize(1600, 1000), QSize(3840, 2160)}) {
    ventana->fondo()->resize(tam);
    const QRect fondo = ventana->fondo()->rect();
    const QRect cpu = J().PanelCpu()->geometry();
    const QRect ultima = J().Ultima()->geometry();
    const QRect humano = J().PanelHumano()->geometry();
    for (const QRect& r : {cpu, ultima, humano}) {
      EXPECT_TRUE(fondo.contains(r)) << tam.width();
      EXPECT_GT(r.width(), 0);
    }
    // QRect's bottom() is the last row inside the rectangle, so the strict comparison means that
    // stacked panels share no pixel row.
    EXPECT_LT(cpu.bottom(), ultima.top());
    EXPECT_LT(ultima.bottom(), humano.top());
    // A separate Disposicion built for the same size turns this board rectangle from twips into
    // pixels, so the panel is checked against the scaled board at each window size.
    EXPECT_FALSE(cpu.intersects(vista::Disposicion(tam).Rect(QRect(480, 3000, 10815, 2655))));
  }
}

TEST_F(Jugadas, TheComputersDropIsMarkedUntilThePlayersNextMove) {
  TresEspadasContraDos();
  // The human drops the 2; nothing makes 15, so the computer drops the card
  // of its last occupied slot.
  ventana->Soltada(Humano(1));
  ASSERT_TRUE(T().Visible(Mesa(2)));
  EXPECT_EQ(juego->IndiceDe(Mesa(2)), Basto(1));
  EXPECT_EQ(J().MarcadaCpu(), 2);
  ASSERT_NE(J().Contorno(), nullptr);
  EXPECT_EQ(J().Contorno(), Carta(Mesa(2)));
  EXPECT_TRUE(Carta(Mesa(2))->contorno());
  EXPECT_EQ(J().Ultima()->Cpu()->text(), "CPU jugó el as de bastos");
  EXPECT_EQ(J().Ultima()->Humano()->text(), "Humano jugó el 2 de espadas");
  // The player's next move clears it.
  ventana->Soltada(Humano(0));
  EXPECT_EQ(J().MarcadaCpu(), -1);
  EXPECT_EQ(J().Contorno(), nullptr);
  EXPECT_FALSE(Carta(Mesa(2))->contorno());
  EXPECT_EQ(J().Ultima()->Humano()->text(), "Humano jugó el as de espadas");
}

// Taking a move back returns the panel and the outline to that turn: the
// computer's reply to the move before and the player's move before it.
TEST_F(Jugadas, AMoveTakenBackBringsBackTheLastMovesOfItsTurn) {
  TresEspadasContraDos();
  ventana->Soltada(Humano(1));  // the computer answers by dropping its as de bastos
  ventana->Soltada(Humano(0));  // the computer answers with a take
  ASSERT_EQ(J().Ultima()->Humano()->text(), "Humano jugó el as de espadas");
  ASSERT_NE(J().Ultima()->Cpu()->text(), "CPU jugó el as de bastos");
  ASSERT_FALSE(J().Ultima()->TomaCpu().empty());
  ventana->Deshacer();
  EXPECT_EQ(J().Ultima()->Cpu()->text(), "CPU jugó el as de bastos");
  EXPECT_EQ(J().Ultima()->Humano()->text(), "Humano jugó el 2 de espadas");
  EXPECT_TRUE(J().Ultima()->TomaCpu().empty());
  EXPECT_EQ(J().MarcadaCpu(), 2);
  ASSERT_NE(J().Contorno(), nullptr);
  EXPECT_EQ(J().Contorno(), Carta(Mesa(2)));
  EXPECT_TRUE(Carta(Mesa(2))->contorno());
  // Playing on from there reads as it always has.
  ventana->Soltada(Humano(2));
  EXPECT_EQ(J().Ultima()->Humano()->text(), "Humano jugó el 3 de espadas");
  EXPECT_EQ(J().MarcadaCpu(), -1);
}

TEST_F(Jugadas, AComputerTakeIsToldAndItsCardsStayInSight) {
  Vacia();
  Pon(Humano(0), Espada(1));
  Pon(Humano(1), Espada(2));
  Pon(Cpu(0), Basto(10));
  Pon(Mesa(0), Oro(4));
  Pon(Mesa(1), Copa(6));
  ventana->Soltada(Humano(0));  // 1 on the table: the king takes 4 and 1
  EXPECT_EQ(J().Ultima()->Cpu()->text(), "CPU se llevó el 4 de oros y el as de espadas con el rey de bastos");
  // The order matters: the card played from the hand comes first, then the taken cards by table
  // slot, the 4 from slot 0 and the ace from slot 2.
  EXPECT_EQ(J().Ultima()->TomaCpu(), (std::vector<reglas::Carta>{reglas::Carta(Basto(10)), reglas::Carta(Oro(4)), reglas::Carta(Espada(1))}));
  // Three cards, one of them an oro, no seven, no 7 of oros and no sweep, because the 6 of copas
  // is left on the table (10 + 6 would be 16).
  EXPECT_EQ(J().PanelCpu()->resumen(), (vista::ResumenPila{3, 1, 0, false, 0}));
  EXPECT_EQ(J().MarcadaCpu(), -1);
}

TEST_F(Jugadas, ThePilesTheDeckAndTheHandNumber) {
  Vacia();
  Pon(Humano(0), Oro(7));
  Pon(Humano(1), Espada(2));
  Pon(Cpu(0), Copa(1));
  Pon(Mesa(0), Oro(8));
  juego->naipe().aRepartidas(22);
  ventana->Clic(Humano(0));
  ventana->Clic(Mesa(0));
  ventana->Levantar();  // 7 + 8: the table is empty, a sweep
  const auto& r = J().PanelHumano()->resumen();
  // Both cards are oros and one is a seven, the 7 of oros itself. Emptying the table adds the one
  // sweep.
  EXPECT_EQ(r, (vista::ResumenPila{2, 2, 1, true, 1}));
  EXPECT_TRUE(J().PanelHumano()->Lineas().contains("Tiene el 7 de oros"));
  EXPECT_EQ(J().Ultima()->Humano()->text(),
            "Humano se llevó la sota de oros con el 7 de oros. Humano hizo ¡¡¡QUELVA!!!");
  // The deck has 40 cards and 22 were set as dealt, which leaves 18.
  EXPECT_EQ(J().Ultima()->Mano()->text(), "Mano 1 · Quedan 18 cartas por repartir");
}

// While the count of a hand shows, the hand is over: its number stays and
// no deck of forty cards is announced.
TEST_F(Jugadas, ACountedHandIsOverNotAboutToBeDealt) {
  UltimasCartasDeLaMano();
  QString durante;
  io.alResultados = [&](const Matriz&) {
    J().seguimiento().Mira();
    durante = J().Ultima()->Mano()->text();
  };
  ventana->Soltada(Humano(0));
  ASSERT_EQ(io.resultados.size(), 1u);
  EXPECT_EQ(durante, "Mano 1 · Mano terminada");
}

// Once the next hand is dealt, the last moves told are of that hand: the
// counted hand's moves are not left standing beside cards no longer there.
TEST_F(Jugadas, TheNextHandStartsWithNoMovesOfTheOneCounted) {
  UltimasCartasDeLaMano();
  QString cpuAlContar, humanoAlContar;
  io.alResultados = [&](const Matriz&) {
    J().seguimiento().Mira();
    cpuAlContar = J().Ultima()->Cpu()->text();
    humanoAlContar = J().Ultima()->Humano()->text();
  };
  ventana->Soltada(Humano(0));
  ASSERT_EQ(io.resultados.size(), 1u);
  // While the count shows, the hand's last moves are still told.
  EXPECT_EQ(cpuAlContar, "CPU jugó el 3 de copas");
  EXPECT_EQ(humanoAlContar, "Humano jugó el 2 de espadas");
  J().seguimiento().Mira();
  ASSERT_EQ(J().Ultima()->Mano()->text().left(6), "Mano 2");
  EXPECT_TRUE(J().Ultima()->Humano()->text().isEmpty()) << J().Ultima()->Humano()->text().toStdString();
  EXPECT_NE(J().Ultima()->Cpu()->text(), "CPU jugó el 3 de copas");
  // Taking back a move of the new hand brings back none of the old one.
  if (juego->PuedeDeshacer()) {
    ventana->Deshacer();
    EXPECT_TRUE(J().Ultima()->Humano()->text().isEmpty()) << J().Ultima()->Humano()->text().toStdString();
  }
}

TEST_F(Jugadas, NoticesOnTheBoardOnlyWhenChosen) {
  Arranca();
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  // As designed unless the player turns them on.
  EXPECT_FALSE(ventana->MuestraAviso(textos::Texto(IdMensaje::Sumar15)));
  EXPECT_FALSE(ventana->aviso()->isVisible());
  // The test owns these settings and the window only gets a plain pointer to them. The window
  // belongs to the fixture and outlives this local, so the pointer is set back to null before the
  // test ends.
  auto ajustes = vista::Ajustes::EnMemoria();
  ajustes->PonerAvisosEnTablero(true);
  ventana->PonerAjustes(ajustes.get());
  EXPECT_TRUE(ventana->MuestraAviso(textos::Texto(IdMensaje::Sumar15)));
  EXPECT_TRUE(ventana->aviso()->isVisible());
  EXPECT_EQ(ventana->aviso()->texto(), "Para Levantar debes sumar 15");
  const QRect mesa = ventana->vista()->Frame1()->geometry();
  EXPECT_TRUE(mesa.contains(ventana->aviso()->geometry().center()));
  EXPECT_LE(ventana->aviso()->width(), mesa.width());
  // It fades by itself.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !ventana->aviso()->isVisible(); }, vista::Aviso::kDuracionMs * 3));
  ventana->PonerAjustes(nullptr);
}

TEST_F(Jugadas, TheSweepNoticeSaysWhoMadeIt) {
  auto ajustes = vista::Ajustes::EnMemoria();
  ajustes->PonerAvisosEnTablero(true);
  ventana->PonerAjustes(ajustes.get());
  Vacia();
  ventana->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana.get()));
  Pon(Humano(0), Oro(7));
  Pon(Humano(1), Espada(2));
  Pon(Cpu(0), Copa(1));
  Pon(Mesa(0), Oro(8));
  // The engine's box comes to the window once the take has been read.
  io.alMensaje = [&](const Caja& c) {
    // Other boxes raised during the move are left alone, so the notice read at the end is the
    // sweep's.
    if (c.texto == textos::Texto(IdMensaje::Quelva)) {
      // Mira must come before MuestraAviso: the message text names nobody, and the player's name
      // on the notice's second line depends on the take having been read.
      ventana->jugadas()->seguimiento().Mira();
      ventana->MuestraAviso(c.texto);
    }
  };
  ventana->Clic(Humano(0));
  ventana->Clic(Mesa(0));
  ventana->Levantar();
  EXPECT_EQ(ventana->aviso()->texto(), "¡¡¡QUELVA!!!\nHumano");
  ventana->PonerAjustes(nullptr);
}

TEST(Avisos, InformativeBoxesGoToTheNoticeQuestionsStayDialogs) {
  vista::QtInteraccion io;
  std::vector<std::string> avisos;
  int miradas = 0;
  io.antesDeMostrar = [&] { ++miradas; };
  io.aviso = [&](const std::string& t, Icono) {
    avisos.push_back(t);
    // Returning true says the notice was shown, so MsgBox answers Aceptar at once without opening
    // a dialog. No AlAbrirseModal is armed for this loop, so a real box would block the test here.
    return true;
  };
  for (IdMensaje m : {IdMensaje::Sumar15, IdMensaje::Mayor15, IdMensaje::SoloUna, IdMensaje::Seleccionar,
                      IdMensaje::Quelva})
    EXPECT_EQ(io.MsgBox(m, Botones::Aceptar, Icono::Informacion), Respuesta::Aceptar);
  EXPECT_EQ(avisos.size(), 5u);
  EXPECT_EQ(miradas, 5);
  // A question, the results and a file's error are still boxes.
  bool pregunta = false;
  // The handler has to be armed before MsgBox is called, since that call does not return until the
  // box is closed. Escape on a yes/no question answers No.
  AlAbrirseModal([&](QWidget* w) {
    pregunta = qobject_cast<QMessageBox*>(w) != nullptr;
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_EQ(io.MsgBox(IdMensaje::JugarDeNuevo, Botones::SiNo, Icono::Pregunta, IdMensaje::FinDeJuego), Respuesta::No);
  EXPECT_TRUE(pregunta);
  bool error = false;
  AlAbrirseModal([&](QWidget* w) {
    error = true;
    QTest::keyClick(w, Qt::Key_Escape);
  });
  io.MsgBox("Error al leer el archivo", Botones::Aceptar, Icono::Critico, "");
  EXPECT_TRUE(error);
  // Still five: neither the question nor the critical error was offered to the notice hook.
  EXPECT_EQ(avisos.size(), 5u);
  // When the window declines, the box is shown as designed.
  io.aviso = [](const std::string&, Icono) { return false; };
  bool caja = false;
  AlAbrirseModal([&](QWidget* w) {
    caja = static_cast<QMessageBox*>(w)->text() == "La suma es mayor que 15";
    QTest::keyClick(w, Qt::Key_Escape);
  });
  io.MsgBox(IdMensaje::Mayor15, Botones::Aceptar, Icono::Informacion);
  EXPECT_TRUE(caja);
}

TEST(Avisos, ThePointsOfTheHandBesideTheResults) {
  vista::QtInteraccion io;
  // Column 0 is the CPU and column 1 is Ana. The CPU leads the first and last rows (22 to 18, 1 to
  // 0), Ana the second and fourth (6 to 4, 1 to 0), and the 2 to 2 tie scores nothing. Each gains
  // 2, so the earlier 14 and 13 become 16 and 15.
  const Matriz m{{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {1, 0}}};
  QString visto;
  bool alLado = false;
  io.juntoAResultados = [&](QDialog& dlg, const Matriz& mm) {
    // The dialog is the panel's parent, so Qt deletes the panel with it, and findChild can reach
    // it from the dialog below.
    new vista::PanelPuntosMano(&dlg, vista::CalculaPuntos(mm, {14, 13}), "Ana");
  };
  AlAbrirseModal([&](QWidget* w) {
    auto* p = w->findChild<vista::PanelPuntosMano*>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(QTest::qWaitFor([&] { return p->isVisible(); }, 2000));
    // Text and position are copied out while the dialog is open, because the panel belongs to it
    // and must not be touched after the results close.
    visto = p->Texto()->text();
    alLado = !p->frameGeometry().intersects(w->frameGeometry());
    // The designed dialog keeps its own content.
    EXPECT_EQ(w->findChild<QLabel*>("cartasp1lbl")->text(), "22");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  io.MuestraResultados(m, "Ana");
  EXPECT_EQ(visto, "Puntos de esta mano\nCPU: +2\nAna: +2\n\nPartida\nCPU 16 · Ana 15");
  EXPECT_TRUE(alLado);
}

// The review of the hand is offered by a button beside the results, which
// stay as they are.
TEST(Avisos, TheReviewIsOfferedBesideTheResultsNotInABox) {
  vista::QtInteraccion io;
  const Matriz m{{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {1, 0}}};
  int revisiones = 0;
  bool tapaba = true;
  vista::PanelPuntosMano* panel = nullptr;
  io.juntoAResultados = [&](QDialog& dlg, const Matriz& mm) {
    panel = new vista::PanelPuntosMano(&dlg, vista::CalculaPuntos(mm, {0, 0}), "Ana");
    // The panel stays above the board; while the review is open it must
    // not stand over it.
    panel->PonerRevision([&] {
      ++revisiones;
      tapaba = panel->isVisible();
    });
  };
  AlAbrirseModal([&](QWidget* w) {
    auto* p = w->findChild<vista::PanelPuntosMano*>();
    ASSERT_NE(p, nullptr);
    auto* boton = p->findChild<QPushButton*>("revisarbtn");
    ASSERT_NE(boton, nullptr);
    EXPECT_EQ(boton->text(), "Revisar la mano");
    EXPECT_TRUE(QTest::qWaitFor([&] { return boton->isVisible(); }, 2000));
    EXPECT_TRUE(p->rect().contains(boton->geometry()));
    EXPECT_TRUE(p->windowFlags() & Qt::WindowStaysOnTopHint);
    boton->click();
    EXPECT_TRUE(p->isVisible());  // back beside the results
    QTest::keyClick(w, Qt::Key_Escape);
  });
  io.MuestraResultados(m, "Ana");
  EXPECT_EQ(revisiones, 1);
  EXPECT_FALSE(tapaba);
}

TEST(AjustesJugador, KeptApartAndReadBackAfterARestart) {
  QTemporaryDir dir;
  const QString archivo = dir.filePath("quelva.conf");
  {
    // The inner block destroys this object before the next one opens the same file, which stands
    // in for a restart.
    vista::Ajustes a(archivo);
    EXPECT_FALSE(a.AvisosEnTablero());  // off until the player turns them on
    EXPECT_EQ(a.animaciones(), vista::Ajustes::Animaciones::Normal);
    a.PonerAvisosEnTablero(true);
    a.PonerAnimaciones(vista::Ajustes::Animaciones::Rapidas);
  }
  vista::Ajustes b(archivo);
  EXPECT_TRUE(b.AvisosEnTablero());
  EXPECT_EQ(b.animaciones(), vista::Ajustes::Animaciones::Rapidas);
  EXPECT_GT(b.DuracionMs(), 0);
  b.PonerAnimaciones(vista::Ajustes::Animaciones::Ninguna);
  // Here b is still alive, so a new value must be readable through another object on the same file
  // without waiting for b to be destroyed.
  EXPECT_EQ(vista::Ajustes(archivo).animaciones(), vista::Ajustes::Animaciones::Ninguna);
  EXPECT_EQ(vista::Ajustes(archivo).DuracionMs(), 0);
  const auto m = vista::Ajustes::EnMemoria();
  EXPECT_FALSE(m->AvisosEnTablero());
  // Settings held in memory start with a duration of 0, unlike a new file, whose default is
  // Normal.
  EXPECT_EQ(m->DuracionMs(), 0);
}

}  // namespace
}  // namespace quelva::prueba
