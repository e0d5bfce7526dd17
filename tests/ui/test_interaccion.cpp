// The real dialogs behind the game's Interaccion, and the window closed
// while the game waits in one of them.
#include <QDialog>
#include <QElapsedTimer>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "entorno.h"
#include "qtinteraccion.h"

namespace quelva::prueba {
namespace {

using vista::QtInteraccion;

QStringList Botones(QMessageBox* caja) {
  QStringList t;
  for (QAbstractButton* b : caja->buttons()) t << b->text();
  t.sort();
  return t;
}

QAbstractButton* Boton(QMessageBox* caja, const QString& texto) {
  for (QAbstractButton* b : caja->buttons())
    if (b->text() == texto) return b;
  return nullptr;
}

TEST(QtInteraccion, PreguntaConSiNoYNoPorDefecto) {
  const struct { Icono icono; QMessageBox::Icon qt; } kIconos[] = {
      {Icono::Critico, QMessageBox::Critical},       {Icono::Exclamacion, QMessageBox::Warning},
      {Icono::Informacion, QMessageBox::Information}, {Icono::Pregunta, QMessageBox::Question},
      {Icono::Ninguno, QMessageBox::NoIcon}};
  for (const auto& c : kIconos) {
    QtInteraccion io;
    bool visto = false;
    AlAbrirseCaja([&](QMessageBox* caja) {
      EXPECT_EQ(caja->windowTitle(), "Nuevo Jugador");
      EXPECT_EQ(caja->text(), "Esta accion terminara\n¿continuar?");
      EXPECT_EQ(caja->icon(), c.qt);
      EXPECT_EQ(Botones(caja), (QStringList{"No", "Sí"}));
      EXPECT_EQ(caja->defaultButton()->text(), "No");
      Boton(caja, "Sí")->click();
    }, &visto);
    EXPECT_EQ(io.MsgBox("Esta accion terminara\r\n¿continuar?", quelva::Botones::SiNo, c.icono,
                        "Nuevo Jugador"),
              Respuesta::Si);
    EXPECT_TRUE(visto);
  }
}

TEST(QtInteraccion, TeclasDeLaPregunta) {
  const struct { int tecla; Respuesta r; } kCasos[] = {
      {Qt::Key_Escape, Respuesta::No}, {Qt::Key_Return, Respuesta::No}};
  for (const auto& c : kCasos) {
    QtInteraccion io;
    AlAbrirseModal([&](QWidget* w) { QTest::keyClick(w, static_cast<Qt::Key>(c.tecla)); });
    EXPECT_EQ(io.MsgBox("?", quelva::Botones::SiNo, Icono::Pregunta, "t"), c.r) << c.tecla;
  }
}

TEST(QtInteraccion, AvisoConAceptarYTituloDelPrograma) {
  QtInteraccion io;
  AlAbrirseCaja([](QMessageBox* caja) {
    EXPECT_EQ(caja->windowTitle(), "Quelva");
    EXPECT_EQ(caja->text(), "CHAU!");
    EXPECT_EQ(caja->icon(), QMessageBox::NoIcon);
    EXPECT_EQ(Botones(caja), QStringList{"Aceptar"});
    QTest::keyClick(caja, Qt::Key_Escape);
  });
  EXPECT_EQ(io.MsgBox("CHAU!", quelva::Botones::Aceptar, Icono::Ninguno, ""), Respuesta::Aceptar);
}

// A box with a short message is still wide enough for its title beside the
// frame's buttons, wider than the message alone would make it.
TEST(QtInteraccion, UnaCajaCortaDejaLugarASuTitulo) {
  QtInteraccion io;
  bool visto = false;
  AlAbrirseCaja([&](QMessageBox* caja) {
    QMessageBox sola(QMessageBox::Warning, caja->windowTitle(), caja->text());
    sola.addButton(QStringLiteral("Aceptar"), QMessageBox::AcceptRole);
    sola.show();
    EXPECT_GE(caja->width(), QtInteraccion::AnchoParaTitulo(*caja, "Quelva"));
    EXPECT_GT(caja->width(), sola.width());
    QTest::keyClick(caja, Qt::Key_Escape);
  }, &visto);
  io.MsgBox("¡¡¡QUELVA!!!", quelva::Botones::Aceptar, Icono::Exclamacion, "");
  EXPECT_TRUE(visto);
}

// A box that only tells is back at once; the box stays up, modal, until
// the player closes it.
TEST(QtInteraccion, UnAvisoNoEsperaASerCerrado) {
  QtInteraccion io;
  io.Avisa("No se pudo anotar la partida", Icono::Exclamacion, "Estadisticas");
  QWidget* w = QApplication::activeModalWidget();
  for (int n = 0; n < 300 && !w; ++n) {
    QTest::qWait(10);
    w = QApplication::activeModalWidget();
  }
  auto* caja = qobject_cast<QMessageBox*>(w);
  ASSERT_NE(caja, nullptr);
  EXPECT_EQ(caja->text(), "No se pudo anotar la partida");
  EXPECT_EQ(caja->windowTitle(), "Estadisticas");
  EXPECT_EQ(caja->icon(), QMessageBox::Warning);
  EXPECT_EQ(Botones(caja), QStringList{"Aceptar"});
  QPointer<QMessageBox> vigilada(caja);
  QTest::keyClick(caja, Qt::Key_Escape);
  for (int n = 0; n < 300 && vigilada; ++n) QTest::qWait(10);
  EXPECT_TRUE(vigilada.isNull());  // closed, and let go of
}

TEST(QtInteraccion, CuadroDeEntrada) {
  const struct { bool acepta; const char* escrito; std::string r; } kCasos[] = {
      {true, "Rocío", "Rocío"}, {false, "Rocío", ""}, {true, nullptr, "Humano"}};
  for (const auto& c : kCasos) {
    QtInteraccion io;
    AlAbrirseModal([&](QWidget* w) {
      auto* caja = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(caja, nullptr);
      EXPECT_EQ(caja->windowTitle(), "Nuevo Jugador");
      EXPECT_EQ(caja->labelText(), "Ingrese su Nick Name");
      EXPECT_EQ(caja->textValue(), "Humano");
      EXPECT_EQ(caja->okButtonText(), "Aceptar");
      EXPECT_EQ(caja->cancelButtonText(), "Cancelar");
      if (c.escrito) caja->setTextValue(QString::fromUtf8(c.escrito));
      if (c.acepta) caja->accept();
      else caja->reject();
    });
    EXPECT_EQ(io.InputBox("Ingrese su Nick Name", "Nuevo Jugador", "Humano"), c.r);
  }
}

TEST(QtInteraccion, ResultadosModales) {
  QtInteraccion io;
  bool visto = false;
  AlAbrirseModal([&](QWidget* w) {
    visto = true;
    auto* dlg = qobject_cast<QDialog*>(w);
    ASSERT_NE(dlg, nullptr);
    EXPECT_TRUE(dlg->isModal());
    EXPECT_TRUE(dlg->windowTitle().startsWith("Resultados"));
    dlg->close();
  });
  Matriz m{};
  m[0] = {22, 18};
  io.MuestraResultados(m, "Ana");
  EXPECT_TRUE(visto);
}

TEST(QtInteraccion, TerminarUsaElFinDado) {
  QtInteraccion io;
  int fines = 0;
  io.terminar = [&] { ++fines; };
  io.TerminarPrograma();
  EXPECT_EQ(fines, 1);
}

TEST(QtInteraccion, AlCerrarNadaMasSeResponde) {
  QtInteraccion io;
  int respuestas = 0;
  io.responde = [&](std::function<void(Playing&)>) { ++respuestas; };
  Evento pausa;
  pausa.tipo = Evento::Tipo::Pausa;
  pausa.ms = 100;
  EXPECT_FALSE(io.Atiende(pausa));  // its timer answers later
  EXPECT_EQ(respuestas, 0);
  QTRY_COMPARE(respuestas, 1);
  // The pause under way when the window closes is never answered.
  EXPECT_FALSE(io.Atiende(pausa));
  io.PideCierre();
  QTest::qWait(300);
  EXPECT_EQ(respuestas, 1);
  // Nothing more is shown: a box or the input box would be a modal widget,
  // closed here so that the test ends either way.
  bool mostrado = false;
  QTimer vigia;
  QObject::connect(&vigia, &QTimer::timeout, [&] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      mostrado = true;
      w->close();
    }
  });
  vigia.start(10);
  Evento caja;
  caja.texto = "x";
  EXPECT_FALSE(io.Atiende(caja));
  EXPECT_EQ(io.MsgBox("x", quelva::Botones::SiNo, Icono::Ninguno, ""), Respuesta::No);
  EXPECT_EQ(io.InputBox("x", "", ""), "");
  QTest::qWait(50);
  EXPECT_FALSE(mostrado);
  EXPECT_EQ(respuestas, 1);
}

// The window closed from its frame while the game waits in a message box:
// the box goes, the game unwinds, the window closes once; nothing crashes.
TEST(VentanaConDialogos, CerrarConUnCuadroAbierto) {
  CarpetaPrueba dir;
  QtInteraccion io;
  AzarGuion azar;
  azar.numeros.push_back(0.1);  // the human moves first: no box at start
  Playing juego(dir.ruta(), io, azar);
  vista::VentanaPlaying ventana(juego, &io);
  juego.Load();
  ASSERT_TRUE(ventana.isVisible());
  QSignalSpy cerrada(&ventana, &vista::VentanaPlaying::cerrada);
  QString texto;
  AlAbrirseModal([&](QWidget* w) {
    if (auto* caja = qobject_cast<QMessageBox*>(w)) texto = caja->text();
    ventana.close();
  });
  ventana.Levantar();  // nothing selected: the game tells so in a box
  // The box opened after the call came back; closing let go of the game.
  QTRY_COMPARE(cerrada.count(), 1);
  EXPECT_EQ(texto, "Para Levantar debes sumar 15");
  EXPECT_FALSE(ventana.isVisible());
  EXPECT_EQ(juego.Pendiente(), nullptr);
  QTRY_COMPARE(QApplication::activeModalWidget(), nullptr);
  AlAbrirseModal([](QWidget* w) { w->close(); });
  EXPECT_NO_THROW(ventana.comandos().Despedida());
}

// Menu "Salir" with the real dialogs: the window closes and the farewell is
// shown afterwards.
TEST(VentanaConDialogos, SalirDelMenuYDespedida) {
  CarpetaPrueba dir;
  QtInteraccion io;
  AzarGuion azar;
  azar.numeros.push_back(0.1);
  Playing juego(dir.ruta(), io, azar);
  vista::VentanaPlaying ventana(juego, &io);
  juego.Load();
  QSignalSpy cerrada(&ventana, &vista::VentanaPlaying::cerrada);
  ventana.Menu("salir")->trigger();
  QTRY_COMPARE(cerrada.count(), 1);
  EXPECT_FALSE(ventana.isVisible());
  QString texto;
  AlAbrirseModal([&](QWidget* w) {
    if (auto* caja = qobject_cast<QMessageBox*>(w)) texto = caja->text();
    w->close();
  });
  EXPECT_NO_THROW(ventana.comandos().Despedida());
  EXPECT_EQ(texto, "CHAU!");
}

}  // namespace
}  // namespace quelva::prueba
