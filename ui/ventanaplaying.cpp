#include "ventanaplaying.h"

#include <QApplication>
#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMenu>
#include <QToolButton>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "aboutboxfrm.h"
#include "accesible.h"
#include "ajustes.h"
#include "animacion.h"
#include "aviso.h"
#include "estado_juego.h"
#include "jugadasvisibles.h"
#include "catalogo.h"
#include "puntosmano.h"
#include "seguimiento.h"
#include "tablateclas.h"
#include "textosjugada.h"
#include "barraestado.h"
#include "barraherramientas.h"
#include "cacheimagenes.h"
#include "dialogoarchivo.h"
#include "filtroteclas.h"
#include "frases_revision.h"
#include "fondo.h"
#include "lienzo.h"
#include "marcomesa.h"
#include "porque.h"
#include "qtinteraccion.h"
#include "revisionmano.h"
#include "revision.h"
#include "vista.h"
#include "cartawidget.h"
#include "ruta.h"
#include "rutabytes.h"
#include "textoplano.h"
#include "ventanaayuda.h"
#include "vistatablero.h"

namespace quelva::vista {

VentanaPlaying::VentanaPlaying(Playing& juego, QtInteraccion* qtio, QWidget* parent)
    : QMainWindow(parent),
      juego_(juego),
      qtio_(qtio),
      comandos_(juego, juego.io()),
      ajustesPropios_(Ajustes::EnMemoria()),
      ajustes_(ajustesPropios_.get()) {
  // Before the first card exists, so every card gets its accessible side.
  InstalaAccesibilidad();
  setObjectName(QStringLiteral("Playing"));
  setWindowTitle(QCoreApplication::translate("Tablero", "Playing"));
  // The native window exists from now on: keys are previewed there, and the
  // canvas for the size the window is shown at comes in while it is built.
  winId();
  if (QScreen* pantalla = screen())
    lienzo_ = std::make_unique<Lienzo>(this, pantalla->availableGeometry().size());

  CacheImagenes::PonerCarpetaPropia(QString::fromStdString(juego_.Carpeta()));
  fondo_ = new Fondo(this);
  setCentralWidget(fondo_);
  vista_ = new VistaTablero(fondo_, juego_.tablero(), true);
  // Placed with the board, once it is laid out at the size it is shown at.
  toolbar_ = new BarraHerramientas(fondo_, false);
  // The status bar shows over the bottom edge of the background, in a strip
  // the board leaves free: showing it never moves or rescales the board.
  statusBar_ = new BarraEstado(fondo_);
  statusBar_->setVisible(juego_.tablero().StatusBarVisible());
  const int altoBarra = statusBar_->sizeHint().height();
  connect(vista_, &VistaTablero::disponiendo, this, [this] { toolbar_->Anticipa(vista_->disposicion()); });
  connect(vista_, &VistaTablero::dispuesto, this, [this, altoBarra] {
    toolbar_->Ubica(vista_->disposicion());
    statusBar_->setGeometry(0, fondo_->height() - altoBarra, fondo_->width(), altoBarra);
    statusBar_->raise();
  });
  vista_->PonerReservaInferior(altoBarra);
  // Below this the board would be too small to read; the window stops there
  // rather than cutting anything off.
  fondo_->setMinimumSize(Disposicion::AreaMinima() + QSize(0, altoBarra));
  // Shown other than maximized, the window opens with the board at its
  // classic size.
  resize(Disposicion::kAnchoMundo / 15, Disposicion::kAltoMundo / 15 + altoBarra + menuBar()->sizeHint().height());
  ArmaMenus();
  jugadas_ = new JugadasVisibles(juego_, fondo_, vista_);
  aviso_ = new Aviso(fondo_);
  anunciador_ = new Anunciador(fondo_);
  jugadas_->anunciar = [this](const QString& t) { anunciador_->Anuncia(t); };
  jugadas_->duracionMs = [this] { return ajustes_->DuracionMs(); };
  navegacion_ = new NavegacionCartas(fondo_);
  navegacion_->AgregaTodas();

  connect(vista_, &VistaTablero::clicada, this, &VentanaPlaying::Clic);
  connect(vista_, &VistaTablero::soltada, this, &VentanaPlaying::Soltada);
  connect(vista_, &VistaTablero::levantar, this, &VentanaPlaying::Levantar);
  connect(vista_, &VistaTablero::barraEstado, statusBar_, &QWidget::setVisible);
  connect(vista_, &VistaTablero::ventanaMostrada, this, [this] {
    if (!isVisible()) MuestraMaximizada();
  });
  connect(fondo_, &Fondo::movido, this, [this](double y) { PunteroEn(vista_->disposicion().ATwipsY(y)); });
  connect(toolbar_, &BarraHerramientas::boton, this,
          [this](const QString& clave) {
            if (clave == QLatin1String("Deshacer")) Deshacer();
            else if (clave == QLatin1String("Pista")) Pista();
            else Ejecuta([this, clave] { comandos_.BotonBarra(clave); });
          });

  dialogo_ = std::make_unique<DialogoArchivo>(this);
  auto& s = comandos_.servicios();
  s.archivoAbrir = [this] { return dialogo_->Abrir(); };
  s.archivoGuardar = [this] { return dialogo_->Guardar(); };
  s.lanzar = &Comandos::LanzarPrograma;
  // Closing is a window event of its own, after the command has returned:
  // the command itself is no move to wait for.
  s.cerrarVentana = [this] { QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection); };
  s.acercaDe = [this] {
    Aboutboxfrm caja(RutaQt(UnirRuta(juego_.Carpeta(), "quelva.png")), this, numeroPartida_);
    caja.exec();
  };
  s.ayuda = [this] { AbreAyuda(this, RutaQt(UnirRuta(juego_.Carpeta(), "ayuda.html"))); };

  entrada_.alTerminar = [this] { close(); };
  entrada_.terminado = [this] { return juego_.Terminado(); };
  // Input waits while the game waits for an answer or cards are on their way.
  entrada_.enEspera = [this] { return juego_.Pendiente() != nullptr || jugadas_->animacion().EnCurso(); };
  // Cards that land free the game: kept input runs, and the commands that
  // waited for the game to rest are offered again.
  connect(&jugadas_->animacion(), &Animacion::terminada, this, [this] {
    entrada_.Sigue();
    ActualizaJugada();
  });
  entrada_.alFallar = [this](const std::exception& e) {
    // What failed may name a file or quote one. The box runs no loop of its
    // own: the window stays as the failure left it, and the box only tells.
    auto* caja = new QMessageBox(QMessageBox::Critical, QString::fromLatin1(kTituloAplicacion), QString(),
                                 QMessageBox::Ok, this);
    TextoPlano(*caja, QCoreApplication::translate("Quelva", "Error inesperado: ") + QString::fromLocal8Bit(e.what()));
    caja->setAttribute(Qt::WA_DeleteOnClose);
    caja->setWindowModality(Qt::ApplicationModal);
    caja->show();
  };
  // The moves are read as an action enters the game, at every pause and box
  // it shows, and once it is back.
  entrada_.alEntrar = [this] { jugadas_->seguimiento().Mira(); };
  entrada_.alSalir = [this] {
    jugadas_->seguimiento().Mira();
    // The table may have gained positions: they are reachable too.
    navegacion_->AgregaTodas();
    // The call is still under way here: the commands follow once it is over.
    QTimer::singleShot(0, this, &VentanaPlaying::ActualizaJugada);
  };
  if (qtio_) {
    qtio_->PonerVentana(this);
    // The game's answers come in through the door, as input does.
    qtio_->responde = [this](std::function<void(Playing&)> r) {
      entrada_.Responde([this, r = std::move(r)] { r(juego_); });
    };
    qtio_->cuandoQuieta = [this](std::function<void()> f) { jugadas_->animacion().CuandoTermine(std::move(f)); };
    qtio_->antesDeMostrar = [this] { jugadas_->seguimiento().Mira(); };
    qtio_->aviso = [this](const std::string& texto, Icono) { return MuestraAviso(texto); };
    qtio_->juntoAResultados = [this](QDialog& dlg, const Matriz& matriz) {
      // Moves made ahead while the hand ended were meant for it.
      entrada_.OlvidaJugadas();
      const PuntosMano p = CalculaPuntos(matriz, EstadoDe(juego_).puntaje);
      auto* panel = new PanelPuntosMano(&dlg, p, texto::Jugador(juego_.naipe().Nombrejugador()));
      // The review is offered beside the results, never as a box of its own.
      if (!juego_.UltimaMano().empty()) panel->PonerRevision([this, &dlg] { RevisarSobre(&dlg); });
      anunciador_->Anuncia(QCoreApplication::translate("Tablero", "Fin de la mano. ") +
                           panel->Texto()->text().replace(QLatin1Char('\n'), QStringLiteral(". ")));
    };
  }

  // "¿Por qué?" from the keyboard, wherever the focus is in the window.
  auto* porQue = new QAction(QCoreApplication::translate("Tablero", "¿Por qué?"), this);
  porQue->setObjectName(QStringLiteral("porqueAccion"));
  porQue->setShortcut(QKeySequence(Qt::Key_F2));
  porQue->setShortcutContext(Qt::WindowShortcut);
  addAction(porQue);
  connect(porQue, &QAction::triggered, this, [this] { Ejecuta([this] { comandos_.PorQue(); }); });
  AplicaNivel(niveles::Nombre::Clasico, 0);

  filtro_ = new FiltroTeclas([this](int k, int m) { Tecla(k, m); }, this);
  windowHandle()->installEventFilter(filtro_);
}

VentanaPlaying::~VentanaPlaying() {
  if (qtio_) {
    qtio_->PonerVentana(nullptr);
    qtio_->responde = nullptr;
    qtio_->cuandoQuieta = nullptr;
    qtio_->antesDeMostrar = nullptr;
    qtio_->aviso = nullptr;
    qtio_->juntoAResultados = nullptr;
  }
}

void VentanaPlaying::PonerAjustes(Ajustes* a) {
  ajustes_ = a ? a : ajustesPropios_.get();
}

bool VentanaPlaying::MuestraAviso(const std::string& texto) {
  if (!ajustes_->AvisosEnTablero() || !isVisible()) return false;
  QString t = QString::fromStdString(texto);
  if (texto == textos::Texto(IdMensaje::Quelva) && !jugadas_->QuienHizoQuelva().isEmpty())
    t += QStringLiteral("\n") + jugadas_->QuienHizoQuelva();
  // Over the table, where the player is looking.
  aviso_->Muestra(t, vista_->Frame1()->geometry());
  if (jugadas_->anunciar) jugadas_->anunciar(t);
  return true;
}

// Access keys avoid the letters the board plays with (1 2 3, A S D F G H J
// K, Z X C V B N M, L): with Alt held, a key belongs to the menus alone.
void VentanaPlaying::ArmaMenus() {
  struct Item {
    const char* nombre;
    const char* texto;  // the caption, with its access key marked by '&'
    QKeySequence atajo;
    void (Comandos::*accion)();
  };
  const Item kArchivo[] = {
      {"Nuevomnu", QT_TRANSLATE_NOOP("Menu", "Nu&evo"), QKeySequence(Qt::CTRL | Qt::Key_N), &Comandos::Nuevo},
      {"otravezmnu", QT_TRANSLATE_NOOP("Menu", "Jugar esta partida o&tra vez"), QKeySequence(), &Comandos::OtraVez},
      {"numeromnu", QT_TRANSLATE_NOOP("Menu", "Partida &número..."), QKeySequence(), &Comandos::PartidaNumero},
      {"abrirmnu", QT_TRANSLATE_NOOP("Menu", "Ab&rir"), QKeySequence(Qt::CTRL | Qt::Key_O), &Comandos::Abrir},
      {"guardarmnu", QT_TRANSLATE_NOOP("Menu", "G&uardar"), QKeySequence(Qt::CTRL | Qt::Key_S), &Comandos::Guardar},
      {"nombremnu", QT_TRANSLATE_NOOP("Menu", "N&ombre jugador"), QKeySequence(), &Comandos::NombreJugador},
      {"preferenciasmnu", QT_TRANSLATE_NOOP("Menu", "&Preferencias"), QKeySequence(), &Comandos::Preferencias},
      {"estadisticasmnu", QT_TRANSLATE_NOOP("Menu", "E&stadísticas"), QKeySequence(), &Comandos::Estadisticas},
      {"salir", QT_TRANSLATE_NOOP("Menu", "Sal&ir"), QKeySequence(Qt::CTRL | Qt::Key_Q), &Comandos::Salir},
  };
  const Item kAyuda[] = {
      {"contenidosmnu", QT_TRANSLATE_NOOP("Menu", "Con&tenidos"), QKeySequence(Qt::Key_F1), &Comandos::Contenidos},
      {"acercamnu", QT_TRANSLATE_NOOP("Menu", "Acerca d&e..."), QKeySequence(), &Comandos::AcercaDe},
  };
  auto arma = [this](const char* nombre, const char* titulo, const auto& items) {
    QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menu", titulo));
    menu->setObjectName(QString::fromLatin1(nombre));
    for (const Item& it : items) {
      QAction* a = menu->addAction(QCoreApplication::translate("Menu", it.texto));
      a->setObjectName(QString::fromLatin1(it.nombre));
      a->setShortcut(it.atajo);
      const auto accion = it.accion;
      connect(a, &QAction::triggered, this, [this, accion] { Ejecuta([this, accion] { (comandos_.*accion)(); }); });
    }
  };
  arma("Archivomnu", QT_TRANSLATE_NOOP("Menu", "A&rchivo"), kArchivo);
  ArmaJugada();
  arma("ayudafrm", QT_TRANSLATE_NOOP("Menu", "A&yuda"), kAyuda);

  // Escape lets go of the whole selection, card by card through the same
  // check a click makes, so the marks, raised cards and total stay right.
  auto* suelta = new QAction(this);
  suelta->setObjectName(QStringLiteral("soltarSeleccion"));
  suelta->setShortcut(QKeySequence(Qt::Key_Escape));
  addAction(suelta);
  connect(suelta, &QAction::triggered, this, &VentanaPlaying::SueltaSeleccion);
}

void VentanaPlaying::SueltaSeleccion() {
  EjecutaJugada([this] {
    const Tablero& t = juego_.tablero();
    for (int i = 0; i < Tablero::kMano; ++i) {
      if (t.Marca(Humano(i)) == 1 && t.Visible(Humano(i))) juego_.Verifica(Humano(i), "p");
    }
    for (int j = 0; j < t.CantMesa(); ++j) {
      if (t.Marca(Mesa(j)) == 1 && t.Visible(Mesa(j))) juego_.Verifica(Mesa(j), "m");
    }
  });
}

void VentanaPlaying::PonerNumeroPartida(int numero) {
  numeroPartida_ = numero;
  statusBar_->PonerNumeroPartida(numero);
}

void VentanaPlaying::ArmaJugada() {
  QMenu* menu = menuBar()->addMenu(QCoreApplication::translate("Menu", "J&ugada"));
  menu->setObjectName(QStringLiteral("jugadamnu"));
  struct Item {
    const char* nombre;
    const char* texto;
    QKeySequence atajo;
    void (VentanaPlaying::*accion)();
  };
  const Item items[] = {
      {"deshacermnu", QT_TRANSLATE_NOOP("Menu", "D&eshacer"), QKeySequence(Qt::CTRL | Qt::Key_Z), &VentanaPlaying::Deshacer},
      {"pistamnu", QT_TRANSLATE_NOOP("Menu", "&Pista"), QKeySequence(Qt::CTRL | Qt::Key_H), &VentanaPlaying::Pista},
      {"revisarmnu", QT_TRANSLATE_NOOP("Menu", "&Revisar la mano"), QKeySequence(), &VentanaPlaying::Revisar},
  };
  for (const Item& it : items) {
    QAction* a = menu->addAction(QCoreApplication::translate("Menu", it.texto));
    a->setObjectName(QString::fromLatin1(it.nombre));
    a->setShortcut(it.atajo);
    connect(a, &QAction::triggered, this, it.accion);
  }
  // Every call into the game brings the commands up to date once it is over
  // (see entrada_.alSalir); opening the menu does too.
  connect(menu, &QMenu::aboutToShow, this, &VentanaPlaying::ActualizaJugada);
  ActualizaJugada();
}

void VentanaPlaying::ActualizaJugada() {
  const bool libre = !entrada_.Ocupada();
  const bool turno = libre && juego_.HayRegistros() && juego_.quelva().Turno() == 1;
  const bool deshacer = libre && juego_.PuedeDeshacer();
  if (QAction* a = Menu("deshacermnu")) a->setEnabled(deshacer);
  if (QAction* a = Menu("pistamnu")) a->setEnabled(turno);
  if (QAction* a = Menu("revisarmnu")) a->setEnabled(libre && !juego_.UltimaMano().empty());
  if (auto* b = toolbar_->Boton(QStringLiteral("Deshacer"))) b->setEnabled(deshacer);
  if (auto* b = toolbar_->Boton(QStringLiteral("Pista"))) b->setEnabled(turno);
}

void VentanaPlaying::PonerPista(std::vector<Ranura> r) {
  for (Ranura x : pista_)
    if (CartaWidget* c = vista_->Carta(x)) c->PonerPista(false);
  pista_ = std::move(r);
  for (Ranura x : pista_)
    if (CartaWidget* c = vista_->Carta(x)) c->PonerPista(true);
}

void VentanaPlaying::Deshacer() {
  // Kept while the game waits, it asks again once the move is over.
  if (!juego_.PuedeDeshacer() && !entrada_.Ocupada()) return;
  Ejecuta([this] { juego_.Deshacer(); });
}

void VentanaPlaying::Pista() {
  Ejecuta([this] {
    const std::optional<reglas::Jugada> j = juego_.Pista();
    if (!j) return;
    std::vector<Ranura> marcas{Humano(j->mano)};
    for (int p = 0; p < juego_.tablero().CantMesa(); ++p)
      if ((j->mesa >> p) & 1) marcas.push_back(Mesa(p));
    PonerPista(std::move(marcas));
    // The outlines in words, where a screen reader speaks them.
    const reglas::Vista v = reglas::VistaDe(EstadoDe(juego_), reglas::Lado::Humano, juego_.historia());
    anunciador_->Anuncia(QCoreApplication::translate("Tablero", "Pista: %1")
                             .arg(QString::fromStdString(textos::Jugada(niveles::Dicha(v, *j)))));
  });
}

void VentanaPlaying::Revisar() { RevisarSobre(this); }

void VentanaPlaying::RevisarSobre(QWidget* sobre) {
  if (juego_.UltimaMano().empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto obs = RevisaMano(juego_.UltimaMano());
  QApplication::restoreOverrideCursor();
  RevisionMano caja(obs, sobre);
  caja.exec();
}

QAction* VentanaPlaying::Menu(const char* nombre) const {
  return menuBar()->findChild<QAction*>(QString::fromLatin1(nombre));
}

void VentanaPlaying::Ejecuta(const std::function<void()>& f, EntradaMotor::Clase clase) {
  // A hint stands until the player's next action.
  PonerPista({});
  entrada_.Llama(f, clase);
  // The window was closed while the game was inside the call.
  if (cierrePendiente_ && !entrada_.Dentro()) {
    cierrePendiente_ = false;
    close();
  }
}

void VentanaPlaying::Tecla(int KeyAscii, int mayus) {
  // A key that asks nothing still counts as the player's action.
  const std::optional<OrdenTeclado> orden = SensordeTeclas(KeyAscii, mayus);
  EjecutaJugada([this, orden] {
    if (orden) juego_.Ordena(*orden);
  });
}

// A click or a drop kept while the game waited is read against the board as
// it is when it reaches the game.
void VentanaPlaying::Clic(Ranura r) {
  if (r.fila == Fila::Cpu) return;
  EjecutaJugada([this, r] {
    const Tablero& t = juego_.tablero();
    if (!t.Visible(r) || !t.Enabled(r)) return;
    juego_.Verifica(r, r.fila == Fila::Humano ? "p" : "m");
  });
}

void VentanaPlaying::Soltada(Ranura r) {
  if (r.fila != Fila::Humano) return;
  EjecutaJugada([this, r] {
    const Tablero& t = juego_.tablero();
    if (!t.Visible(r) || !t.Enabled(r)) return;
    juego_.Juega(r);
  });
}

void VentanaPlaying::Levantar() {
  EjecutaJugada([this] { juego_.Levanta(owner::kPlayer2); });
}

void VentanaPlaying::PunteroEn(double yTwips) {
  juego_.tablero().MostrarStatusBar(yTwips >= kUmbralBarraEstado);
}

void VentanaPlaying::AplicaNivel(niveles::Nombre n, std::uint64_t semilla) {
  juego_.PonerNivel(n == niveles::Nombre::Clasico ? nullptr : niveles::CreaNivel(n, semilla));
  QLabel* panel = statusBar_->Panel(2);
  panel->setText(QString::fromStdString(PanelNivel(n)));
  panel->setAccessibleName(panel->text());
  // The panel keeps its width unless a level's name would be cut; what it
  // needs counts the indent a framed label keeps before its text.
  const int necesario = panel->sizeHint().width();
  if (necesario > panel->width()) panel->setFixedWidth(necesario);
}

void VentanaPlaying::MuestraMaximizada() {
  // Where no window manager acts on the request (a bare X server), the
  // window would keep its restored size; sized to the screen's free area
  // beforehand, it fills the screen either way. A window manager still
  // maximizes it as usual.
  if (QScreen* pantalla = screen()) setGeometry(pantalla->availableGeometry());
  showMaximized();
}

void VentanaPlaying::showEvent(QShowEvent* e) {
  // The native window may have been made anew; the filter must sit on it.
  if (windowHandle()) windowHandle()->installEventFilter(filtro_);
  QMainWindow::showEvent(e);
}

void VentanaPlaying::closeEvent(QCloseEvent* e) {
  if (entrada_.Dentro()) {
    // Inside a command's own dialog: let the call end first, then close for
    // good.
    cierrePendiente_ = true;
    if (qtio_) qtio_->PideCierre();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    e->ignore();
    return;
  }
  e->accept();
  // A move left waiting when the window closed goes, with all it was inside:
  // its search ends at once, its box closes unanswered, the cards land, and
  // input kept for it is dropped.
  if (qtio_) qtio_->PideCierre();
  jugadas_->animacion().Detiene();
  entrada_.Olvida();
  juego_.Abandona();
  // Nothing of the game runs any more: boxes may be shown again (farewell).
  if (qtio_) qtio_->CierreConcluido();
  emit cerrada();
}

}  // namespace quelva::vista
