// The menu and toolbar commands with a scripted player's side.
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "catalogo.h"
#include "barraherramientas.h"
#include "comandos.h"
#include "dialogoarchivo.h"
#include "entradamotor.h"
#include "entorno.h"

namespace quelva::prueba {
namespace {

using vista::Comandos;

// One input box as it was requested, so that a test can check the wording and the default offered
// as well as the answer.
struct Entrada {
  std::string prompt, titulo, defecto;
};

// Also notes what each input box asked.
class GuionAnotado : public Guion {
 public:
  // The request is noted before Guion answers, so a box that ends up cancelled still counts as
  // asked. Nothing here clears the list: Limpia is Guion's own and knows nothing of it, so the
  // notes run on through a whole test.
  std::string InputBox(const std::string& p, const std::string& t, const std::string& d) override {
    entradasPedidas.push_back({p, t, d});
    return Guion::InputBox(p, t, d);
  }
  std::vector<Entrada> entradasPedidas;
};

// Runs Comandos over a real Playing, with the services it calls replaced by lambdas that record
// the call and answer from what the test has laid out. No real dialog, saved game or program is
// touched.
class Ordenes : public ::testing::Test {
 protected:
  // juego takes dir, io and azar, and cmd takes juego, so these members must stay declared in that
  // order: C++ builds them as declared, whatever this list says.
  Ordenes() : juego(dir.ruta(), io, azar), cmd(juego, io) {
    auto& s = cmd.servicios();
    // The two pickers answer from queues; once a queue is empty the answer is an empty path, which
    // the commands take as a cancelled dialog.
    s.archivoAbrir = [this] { return Saca(abrir); };
    s.archivoGuardar = [this] { return Saca(guardar); };
    s.cargarJuego = [this](const std::string& f) {
      cargados.push_back(f);
      // Read at the time of the call, so a test can turn failure into success between two
      // commands.
      return cargaOk;
    };
    s.guardaJuego = [this](const std::string& f) {
      guardados.push_back(f);
      return true;
    };
    s.saveProperty = [this] {
      ++propiedadesGuardadas;
      return true;
    };
    s.lanzar = [this](const QString& r) {
      lanzados << r;
      return true;
    };
    s.preferencias = [this] { ++ventanas["preferencias"]; };
    s.acercaDe = [this] { ++ventanas["acerca"]; };
    s.ayuda = [this] { ++ventanas["ayuda"]; };
    s.cerrarVentana = [this] { ++ventanas["cerrar"]; };
    // Below 0.5 the computer deals and the human moves first. The number has to be waiting before
    // Load starts the game.
    azar.numeros.push_back(0.1);
    juego.Load();
    EnJuego();
    // Comes last, so that boxes shown while starting up do not enter the counts the tests make.
    io.Limpia();
  }

  // Takes paths in the order they were queued and never fails: an empty queue gives an empty
  // QString.
  static QString Saca(std::deque<QString>& cola) {
    if (cola.empty()) return {};
    QString r = cola.front();
    cola.pop_front();
    return r;
  }

  // Marks of a match under way that a new match would wipe out.
  void EnJuego() {
    juego.naipe().aPuntajecpu(9);
    juego.naipe().aNombrejugador("Viejo");
  }
  // Looks at the score alone. The name is no proof, since a new match can leave it as it was:
  // cancelling the name box restarts the game with "Viejo" still in place.
  bool PartidaIntacta() { return juego.naipe().Puntajecpu() == 9; }

  GuionAnotado io;
  AzarGuion azar;
  CarpetaPrueba dir;
  Playing juego;
  Comandos cmd;
  std::deque<QString> abrir, guardar;
  std::vector<std::string> cargados, guardados;
  bool cargaOk = true;
  int propiedadesGuardadas = 0;
  QStringList lanzados;
  // Reading a missing key yields 0, so a window that was never asked for can be compared with 0
  // directly.
  std::map<std::string, int> ventanas;
};

TEST_F(Ordenes, NuevoDelMenuEmpiezaSinPreguntar) {
  cmd.Nuevo();
  EXPECT_FALSE(PartidaIntacta());
  // A new match may show boxes of its own, so only a yes/no question is ruled out, not every box.
  for (const auto& c : io.cajas) EXPECT_NE(c.botones, Botones::SiNo) << c.texto;
}

// One command that asks before ending the match, with the question and icon it must show. The
// command receives its Comandos as an argument, so the table can exist before any fixture does.
struct Confirmacion {
  const char* nombre;
  std::function<void(Comandos&)> orden;
  IdMensaje texto;
  Icono icono;
};

const Confirmacion kConfirmaciones[] = {
    {"Abrir", [](Comandos& c) { c.Abrir(); }, IdMensaje::TerminaJuego, Icono::Exclamacion},
    {"Nombre jugador", [](Comandos& c) { c.NombreJugador(); }, IdMensaje::TerminaJuego, Icono::Exclamacion},
    {"barra Nuevo", [](Comandos& c) { c.BotonBarra("Nuevo"); }, IdMensaje::TerminaJuegoBarra, Icono::Pregunta},
    {"barra Salir", [](Comandos& c) { c.BotonBarra("Salir"); }, IdMensaje::TerminaAplicacion, Icono::Pregunta},
};

TEST_F(Ordenes, CadaConfirmacionConNoNoCambiaNada) {
  for (const auto& c : kConfirmaciones) {
    io.Limpia();
    io.respuestas = {Respuesta::No};
    // A file and a name stand ready as bait: a command that went on after the No would use them
    // up, and the checks below would see it.
    abrir = {"partida.qlv"};
    io.entradas = {"Otro"};
    c.orden(cmd);
    // Stops here on a wrong count, since the next lines index the first box.
    ASSERT_EQ(io.cajas.size(), 1u) << c.nombre;
    EXPECT_EQ(io.cajas[0].texto, textos::Texto(c.texto)) << c.nombre;
    // The four questions share this title, those for opening and leaving included.
    EXPECT_EQ(io.cajas[0].titulo, "Nuevo Jugador") << c.nombre;
    EXPECT_EQ(io.cajas[0].icono, c.icono) << c.nombre;
    EXPECT_EQ(io.cajas[0].botones, Botones::SiNo) << c.nombre;
    EXPECT_TRUE(PartidaIntacta()) << c.nombre;
    EXPECT_EQ(juego.naipe().Nombrejugador(), "Viejo") << c.nombre;
    // The path is still queued, so the picker was never consulted.
    EXPECT_EQ(abrir.size(), 1u) << c.nombre;
    EXPECT_TRUE(io.entradasPedidas.empty()) << c.nombre;
    EXPECT_EQ(propiedadesGuardadas, 0) << c.nombre;
    EXPECT_EQ(io.terminado, 0) << c.nombre;
  }
  EXPECT_TRUE(cargados.empty());
}

TEST_F(Ordenes, LosTextosDeLaBarraLlevanSaltoDeLinea) {
  // The literal is split after \xbf because a hex escape swallows every hex digit that follows,
  // and the "c" of "continuar" is one.
  EXPECT_EQ(textos::Texto(IdMensaje::TerminaJuegoBarra), "Esta accion terminara con el juego actual\r\n\xc2\xbf" "continuar?");
  EXPECT_EQ(textos::Texto(IdMensaje::TerminaAplicacion), "Esta accion terminara con la aplicacion\r\n\xc2\xbf" "continuar?");
}

TEST_F(Ordenes, AbrirCanceladoSigueLaPartida) {
  // The player agrees, but no path is queued, so it is the file dialog that is cancelled.
  io.respuestas = {Respuesta::Si};
  cmd.Abrir();
  EXPECT_TRUE(cargados.empty());
  EXPECT_TRUE(PartidaIntacta());
}

TEST_F(Ordenes, AbrirFallidoVuelveAEmpezar) {
  // Yes, first file fails; yes, second file fails; no, and the command ends. That makes three
  // questions for two loads.
  io.respuestas = {Respuesta::Si, Respuesta::Si, Respuesta::No};
  abrir = {"/tmp/mala.qlv", "/tmp/otra mala.qlv"};
  cargaOk = false;
  cmd.Abrir();
  EXPECT_EQ(cargados, (std::vector<std::string>{"/tmp/mala.qlv", "/tmp/otra mala.qlv"}));
  EXPECT_EQ(io.cajas.size(), 3u);  // asked again after every failure
  cargados.clear();
  cargaOk = true;
  // One yes is enough this time: a load that succeeds asks nothing more.
  io.respuestas = {Respuesta::Si};
  abrir = {"/tmp/buena.qlv"};
  cmd.Abrir();
  EXPECT_EQ(cargados, std::vector<std::string>{"/tmp/buena.qlv"});
}

TEST_F(Ordenes, GuardarNoPregunta) {
  guardar = {"/tmp/mi partida.qlv"};
  cmd.Guardar();
  EXPECT_EQ(guardados, std::vector<std::string>{"/tmp/mi partida.qlv"});
  cmd.Guardar();  // cancelled
  EXPECT_EQ(guardados.size(), 1u);
  EXPECT_TRUE(io.cajas.empty());
  EXPECT_TRUE(PartidaIntacta());
}

TEST_F(Ordenes, NombreJugadorAceptado) {
  io.respuestas = {Respuesta::Si};
  io.entradas = {" Rocío "};
  cmd.NombreJugador();
  ASSERT_EQ(io.entradasPedidas.size(), 1u);
  EXPECT_EQ(io.entradasPedidas[0].prompt, "Ingrese su Nick Name");
  EXPECT_EQ(io.entradasPedidas[0].titulo, "Nuevo Jugador");
  // The default offered is "Humano", although the current player is "Viejo".
  EXPECT_EQ(io.entradasPedidas[0].defecto, "Humano");
  EXPECT_EQ(propiedadesGuardadas, 1);
  EXPECT_FALSE(PartidaIntacta());
  EXPECT_EQ(juego.naipe().Nombrejugador(), " Rocío ");  // exactly as typed
  EXPECT_EQ(juego.tablero().namelbl(), " Rocío ");
}

TEST_F(Ordenes, NombreJugadorCanceladoIgualEmpiezaDeNuevo) {
  io.respuestas = {Respuesta::Si};
  // No entry is scripted, so the name box counts as cancelled. The yes given before it has already
  // settled the match: the name stays and nothing is saved, yet a new game starts.
  cmd.NombreJugador();
  EXPECT_EQ(io.entradasPedidas.size(), 1u);
  EXPECT_EQ(propiedadesGuardadas, 0);
  EXPECT_EQ(juego.naipe().Nombrejugador(), "Viejo");
  EXPECT_FALSE(PartidaIntacta());
}

TEST_F(Ordenes, NuevoDeLaBarraConSi) {
  io.respuestas = {Respuesta::Si};
  cmd.BotonBarra("Nuevo");
  EXPECT_FALSE(PartidaIntacta());
}

TEST_F(Ordenes, SalirDeLaBarraGuardaYTerminaSinDespedida) {
  io.respuestas = {Respuesta::Si};
  cmd.BotonBarra("Salir");
  EXPECT_TRUE(juego.Terminado());
  EXPECT_EQ(propiedadesGuardadas, 1);
  EXPECT_EQ(io.terminado, 1);
  // The confirmation is the one box shown; the farewell does not follow it.
  EXPECT_EQ(io.cajas.size(), 1u);
  // This way out ends the game itself and does not go through the window's closing, unlike the
  // menu's.
  EXPECT_EQ(ventanas["cerrar"], 0);
}

TEST_F(Ordenes, SalirDelMenuCierraSinGuardar) {
  cmd.Salir();
  EXPECT_EQ(ventanas["cerrar"], 1);
  EXPECT_EQ(propiedadesGuardadas, 0);
  EXPECT_TRUE(io.cajas.empty());
}

TEST_F(Ordenes, Despedida) {
  cmd.Despedida();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, "CHAU!");
  EXPECT_EQ(io.cajas[0].botones, Botones::Aceptar);
  EXPECT_EQ(io.cajas[0].icono, Icono::Ninguno);
  EXPECT_EQ(io.cajas[0].titulo, "");
}

TEST_F(Ordenes, VentanasDeOtrosYClavesDesconocidas) {
  cmd.Preferencias();
  cmd.AcercaDe();
  cmd.Contenidos();
  // A key that matches no button, the empty one included, is ignored without a word.
  cmd.BotonBarra("Otra");
  cmd.BotonBarra("");
  EXPECT_EQ(ventanas["preferencias"], 1);
  EXPECT_EQ(ventanas["acerca"], 1);
  EXPECT_EQ(ventanas["ayuda"], 1);
  EXPECT_TRUE(io.cajas.empty());
  EXPECT_TRUE(PartidaIntacta());
}

TEST_F(Ordenes, RunSoloArrancaUnProgramaQueExiste) {
  QTemporaryDir tmp;
  const QString carpeta = tmp.filePath("con espacio");
  QDir().mkpath(carpeta);
  const QString noEjecutable = carpeta + "/datos.txt";
  // Opening for writing is enough to create the file; it gets no execute permission, which is what
  // the case needs.
  QFile(noEjecutable).open(QIODevice::WriteOnly);
  const QString programa = carpeta + "/mi juego";
  {
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\nexit 0\n");
  }
  QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // Each refusal has its own reason: a tag that is no path, an empty one, a folder (which may
  // carry the execute bit), a plain file, a bare name that a shell would look up, and a path with
  // nothing there.
  const struct { QString tag; bool arranca; } kCasos[] = {
      {"Click Here", false}, {"", false},          {carpeta, false},
      {noEjecutable, false}, {"sh", false},        {carpeta + "/no-existe", false},
      {programa, true}};
  for (const auto& c : kCasos) {
    lanzados.clear();
    juego.tablero().PonerToolbar1Tag(c.tag.toStdString());
    cmd.BotonBarra("Run");
    EXPECT_EQ(lanzados, c.arranca ? QStringList{c.tag} : QStringList{}) << c.tag.toStdString();
    EXPECT_TRUE(io.cajas.empty());
  }
}

// The path is one program: no shell reads it, no word is split off it.
TEST(Lanzador, ArrancaElArchivoTalCual) {
  QTemporaryDir tmp;
  const QString marca = tmp.filePath("marca");
  // Read by a shell, this name would run "prog" and then create a file called "injected".
  const QString programa = tmp.filePath("prog; touch injected");
  {
    // The inner block closes the file before it is launched: its bytes are written out, and Linux
    // refuses to execute a file still open for writing.
    QFile f(programa);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(marca).toUtf8());
  }
  QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  ASSERT_TRUE(Comandos::EsProgramaEjecutable(programa));
  ASSERT_TRUE(Comandos::LanzarPrograma(programa));
  // The program runs on its own, so the test waits for it. Existence is not enough: the
  // redirection creates the file empty before echo fills it.
  QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(marca) && QFile(marca).size() > 0, 5000);
  QFile f(marca);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().trimmed(), "0");  // no arguments
  // Looked for in both folders, as the stray file would land in whichever one the program was
  // started from.
  EXPECT_FALSE(QFile::exists(QDir::current().filePath("injected")));
  EXPECT_FALSE(QFile::exists(tmp.filePath("injected")));
}

// The window routes its menus and toolbar to the commands.
using VentanaOrdenes = JuegoVentana;

TEST_F(VentanaOrdenes, MenusYBarraLleganALasOrdenes) {
  Arranca();
  juego->naipe().aPuntajecpu(9);
  ventana->Menu("Nuevomnu")->trigger();
  EXPECT_EQ(juego->naipe().Puntajecpu(), 0);
  // Set again because the menu's new game has just brought it to 0; the 9 must now outlive the
  // toolbar's refused question.
  juego->naipe().aPuntajecpu(9);
  io.Limpia();
  io.respuestas = {Respuesta::No};
  ventana->Toolbar1()->Boton("Nuevo")->click();
  ASSERT_EQ(io.cajas.size(), 1u);
  EXPECT_EQ(io.cajas[0].texto, textos::Texto(IdMensaje::TerminaJuegoBarra));
  EXPECT_EQ(juego->naipe().Puntajecpu(), 9);
}

TEST_F(VentanaOrdenes, SalirDelMenuCierraLaVentana) {
  Arranca();
  ventana->show();
  QSignalSpy cerrada(ventana.get(), &vista::VentanaPlaying::cerrada);
  ventana->Menu("salir")->trigger();
  // Waits on the event loop, since the window need not be gone when trigger returns.
  QTRY_VERIFY(!ventana->isVisible());
  EXPECT_EQ(cerrada.count(), 1);
  EXPECT_TRUE(io.cajas.empty());
}

// Closing the window while the game is inside a move waits for the move to
// unwind, then closes once.
TEST_F(VentanaOrdenes, CerrarDuranteUnaJugadaCierraAlFinal) {
  Vacia();
  ventana->show();
  QSignalSpy cerrada(ventana.get(), &vista::VentanaPlaying::cerrada);
  // The message is shown from inside Levantar, so this close arrives with the game's call still on
  // the stack.
  io.alMensaje = [&](const Caja&) {
    ventana->close();
    EXPECT_TRUE(ventana->isVisible());  // not in the middle of the game
  };
  ventana->Levantar();  // nothing selected: the game says so
  EXPECT_EQ(io.cajas.size(), 1u);
  EXPECT_FALSE(ventana->isVisible());
  EXPECT_EQ(cerrada.count(), 1);
}

}  // namespace
}  // namespace quelva::prueba

namespace quelva::prueba {
namespace {

// Types a name into the dialog's name field and presses its button.
void Escribe(QFileDialog* fd, const QString& nombre) {
  // The name Qt gives the field in its own dialog; a native platform dialog would have no such
  // child.
  auto* campo = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(campo, nullptr);
  campo->setText(nombre);
  // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the file
  // dialog's own checks and suffix handling still run.
  static_cast<QDialog*>(fd)->accept();
  // A name the dialog refuses leaves it open, which would otherwise go unnoticed here.
  ASSERT_FALSE(fd->isVisible()) << nombre.toStdString();
}

// The one file dialog: saved games only, "qlv" added to a bare name, and the
// last folder and file offered again, in open and save alike.
// A file dialog reads the folder, the icon theme and the MIME database: it
// is made the first time it is needed, once, and not with the window.
TEST_F(VentanaOrdenes, ElDialogoDeArchivosSeArmaAlUsarlo) {
  Arranca();
  EXPECT_TRUE(ventana->findChildren<QFileDialog*>().isEmpty());
  vista::DialogoArchivo dialogo(ventana.get());
  // Building the wrapper makes no dialog either; the first call to dialogo() does, and later calls
  // return the same one.
  EXPECT_TRUE(ventana->findChildren<QFileDialog*>().isEmpty());
  QFileDialog* d = dialogo.dialogo();
  EXPECT_EQ(dialogo.dialogo(), d);
  EXPECT_EQ(ventana->findChildren<QFileDialog*>().size(), 1);
}

TEST(DialogoArchivo, FiltroExtensionYMemoria) {
  QTemporaryDir tmp;
  const QString partida = tmp.filePath("mano uno.qlv");
  // The file must exist, because the open dialog accepts existing files only.
  QFile(partida).open(QIODevice::WriteOnly);
  vista::DialogoArchivo dialogo(nullptr);
  QFileDialog* d = dialogo.dialogo();
  EXPECT_EQ(d->nameFilters(), QStringList{"(*.qlv) (*.qlv)"});
  EXPECT_TRUE(d->testOption(QFileDialog::HideNameFilterDetails));
  EXPECT_EQ(d->defaultSuffix(), "qlv");

  // Set up before Abrir is called, as Abrir does not return until the dialog closes; the callback
  // runs from a timer inside it.
  AlAbrirseModal([&](QWidget* w) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(fd->fileMode(), QFileDialog::ExistingFile);
    Escribe(fd, partida);  // as the dialog's own button does
  });
  EXPECT_EQ(dialogo.Abrir(), partida);

  QString carpetaVista, archivoVisto;
  AlAbrirseModal([&](QWidget* w) {
    auto* fd = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(fd, nullptr);
    EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptSave);
    // Overwriting is still confirmed by Qt. "nueva.qlv" does not exist yet, so no second box
    // appears here.
    EXPECT_FALSE(fd->testOption(QFileDialog::DontConfirmOverwrite));
    carpetaVista = fd->directory().absolutePath();
    archivoVisto = fd->selectedFiles().value(0);
    Escribe(fd, tmp.filePath("nueva"));
  });
  EXPECT_EQ(dialogo.Guardar(), tmp.filePath("nueva.qlv"));
  EXPECT_EQ(carpetaVista, QDir(tmp.path()).absolutePath());
  // The save dialog offers the file that was last opened: both uses share one memory.
  EXPECT_EQ(archivoVisto, partida);

  AlAbrirseModal([](QWidget* w) { static_cast<QDialog*>(w)->reject(); });
  EXPECT_EQ(dialogo.Abrir(), "");
}

// The name offered from the last use stands selected, so that a name typed
// replaces it instead of running on after it.
TEST(DialogoArchivo, ElNombreOfrecidoSeReemplazaAlEscribir) {
  QTemporaryDir tmp;
  vista::DialogoArchivo dialogo(nullptr);
  AlAbrirseModal([&](QWidget* w) { Escribe(qobject_cast<QFileDialog*>(w), tmp.filePath("primera")); });
  ASSERT_EQ(dialogo.Guardar(), tmp.filePath("primera.qlv"));
  // The first round is offered "primera.qlv" and the second "otra.qlv". Were the name not
  // selected, the typing would be added to it instead of giving "otra.qlv" both times.
  for (int vez = 0; vez < 2; ++vez) {
    QString seleccion;
    AlAbrirseModal([&](QWidget* w) {
      auto* fd = qobject_cast<QFileDialog*>(w);
      ASSERT_NE(fd, nullptr);
      auto* campo = fd->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
      ASSERT_NE(campo, nullptr);
      seleccion = campo->selectedText();
      QTest::keyClicks(campo, QStringLiteral("otra"));
      QTest::keyClick(campo, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.Guardar(), tmp.filePath("otra.qlv")) << vez;
    EXPECT_EQ(seleccion, vez == 0 ? "primera.qlv" : "otra.qlv");
  }
}

// The door into the game: one call at a time, the end of the program and
// unexpected failures turned into reactions.
TEST(EntradaMotor, UnaLlamadaALaVezYFinesOrdenados) {
  vista::EntradaMotor e;
  int terminados = 0;
  bool fin = false;
  e.terminado = [&] { return fin; };
  std::string fallo;
  e.alTerminar = [&] {
    // The door is already free when the end is announced, so the reaction does not run as part of
    // the call.
    EXPECT_FALSE(e.Ocupada());
    ++terminados;
  };
  e.alFallar = [&](const std::exception& ex) { fallo = ex.what(); };
  // Starts as true so that the false seen later can only come from the refused inner call.
  bool interior = true;
  EXPECT_TRUE(e.Llama([&] {
    EXPECT_TRUE(e.Ocupada());
    interior = e.Llama([] {});
  }));
  EXPECT_FALSE(interior);  // refused while the first was inside
  // The function does run, but the game is over after it, and that too is answered with false.
  EXPECT_FALSE(e.Llama([&] { fin = true; }));
  EXPECT_EQ(terminados, 1);
  // Put back so that the next false comes from the exception and not from the end of the program.
  fin = false;
  // The exception stops at the door and goes to alFallar; it is not counted as an ending, and the
  // door opens again afterwards.
  EXPECT_FALSE(e.Llama([] { throw std::runtime_error("roto"); }));
  EXPECT_EQ(fallo, "roto");
  EXPECT_EQ(terminados, 1);
  EXPECT_FALSE(e.Ocupada());
  EXPECT_TRUE(e.Llama([] {}));
}

// Input kept while the game waits runs in order once it rests; a count of
// the hand forgets the moves kept for it, and the commands still run.
TEST(EntradaMotor, UnaManoContadaOlvidaLasJugadasGuardadas) {
  using Clase = vista::EntradaMotor::Clase;
  vista::EntradaMotor e;
  bool espera = true;
  e.enEspera = [&] { return espera; };
  std::string orden;
  // False here means kept for later, not lost.
  EXPECT_FALSE(e.Llama([&] { orden += "j1 "; }, Clase::Jugada));
  // Without a class given, the call is not a move, so forgetting the moves leaves it in place.
  EXPECT_FALSE(e.Llama([&] { orden += "guardar "; }));
  EXPECT_FALSE(e.Llama([&] { orden += "j2 "; }, Clase::Jugada));
  EXPECT_EQ(orden, "");
  // Kept so far: j1, guardar, j2. Forgetting drops j1 and j2; j3, kept afterwards, belongs to the
  // next hand and stays, so what runs is "guardar j3 ".
  e.OlvidaJugadas();
  EXPECT_FALSE(e.Llama([&] { orden += "j3 "; }, Clase::Jugada));
  espera = false;
  e.Sigue();
  EXPECT_EQ(orden, "guardar j3 ");
  // Without a count, kept moves run as they were made.
  espera = true;
  EXPECT_FALSE(e.Llama([&] { orden += "j4 "; }, Clase::Jugada));
  EXPECT_FALSE(e.Llama([&] { orden += "nuevo "; }));
  espera = false;
  e.Sigue();
  // The string carries on from before: j4 and nuevo are added in the order they were made, moves
  // and commands mixed.
  EXPECT_EQ(orden, "guardar j3 j4 nuevo ");
  EXPECT_FALSE(e.Ocupada());
}

}  // namespace
}  // namespace quelva::prueba
