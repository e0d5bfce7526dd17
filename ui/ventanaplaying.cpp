#include "ventanaplaying.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenuBar>
#include <QMenu>
#include <QToolButton>
#include <QAction>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "aboutboxfrm.h"
#include "barraestado.h"
#include "barraherramientas.h"
#include "dialogoarchivo.h"
#include "filtroteclas.h"
#include "fondo.h"
#include "lienzo.h"
#include "medidas.h"
#include "qtinteraccion.h"
#include "revisionmano.h"
#include "cartawidget.h"
#include "ruta.h"
#include "textoplano.h"
#include "ventanaayuda.h"
#include "vistatablero.h"

namespace quelva::vista {

VentanaPlaying::VentanaPlaying(Playing& juego, QtInteraccion* qtio, QWidget* parent)
    : QMainWindow(parent),
      juego_(juego),
      qtio_(qtio),
      comandos_(juego, juego.io()) {
  setObjectName(QStringLiteral("Playing"));
  setWindowTitle(QStringLiteral("Playing"));
  // Shown other than maximized, the window still shows the whole board and
  // the five status bar panels.
  resize(Tw(11715) + 60, Tw(8370) + 48);
  // The native window exists from now on: keys are previewed there, and the
  // canvas for the size the window is shown at comes in while it is built.
  winId();
  if (QScreen* pantalla = screen())
    lienzo_ = std::make_unique<Lienzo>(this, pantalla->availableGeometry().size());

  fondo_ = new Fondo(this);
  setCentralWidget(fondo_);
  vista_ = new VistaTablero(fondo_, juego_.tablero());
  toolbar_ = new BarraHerramientas(fondo_);
  statusBar_ = new BarraEstado(this);
  setStatusBar(statusBar_);
  statusBar_->setVisible(juego_.tablero().StatusBarVisible());
  ArmaMenus();

  connect(vista_, &VistaTablero::clicada, this, &VentanaPlaying::Clic);
  connect(vista_, &VistaTablero::soltada, this, &VentanaPlaying::Soltada);
  connect(vista_, &VistaTablero::levantar, this, &VentanaPlaying::Levantar);
  connect(vista_, &VistaTablero::barraEstado, statusBar_, &QWidget::setVisible);
  connect(vista_, &VistaTablero::ventanaMostrada, this, [this] {
    if (!isVisible()) MuestraMaximizada();
  });
  connect(fondo_, &Fondo::movido, this, &VentanaPlaying::PunteroEn);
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
    Aboutboxfrm caja(QString::fromStdString(UnirRuta(juego_.Carpeta(), "quelva.png")), this);
    caja.exec();
  };
  s.ayuda = [this] { AbreAyuda(this, QString::fromStdString(UnirRuta(juego_.Carpeta(), "ayuda.html"))); };

  entrada_.alTerminar = [this] { close(); };
  entrada_.alFallar = [this](const std::exception& e) {
    // What failed may name a file or quote one.
    QMessageBox caja(QMessageBox::Critical, QString::fromLatin1(kTituloAplicacion), QString(),
                     QMessageBox::Ok, this);
    TextoPlano(caja, QStringLiteral("Error inesperado: ") + QString::fromLocal8Bit(e.what()));
    caja.exec();
  };
  if (qtio_) qtio_->PonerVentana(this);
  if (qtio_) qtio_->revisar = [this] { Revisar(); };

  filtro_ = new FiltroTeclas([this](int k, int m) { Tecla(k, m); }, this);
  windowHandle()->installEventFilter(filtro_);
}

VentanaPlaying::~VentanaPlaying() {
  if (qtio_) qtio_->PonerVentana(nullptr);
}

void VentanaPlaying::ArmaMenus() {
  struct Item {
    const char* nombre;
    const char* texto;
    void (Comandos::*accion)();
  };
  static const Item kArchivo[] = {
      {"Nuevomnu", "Nuevo", &Comandos::Nuevo},
      {"abrirmnu", "Abrir", &Comandos::Abrir},
      {"guardarmnu", "Guardar", &Comandos::Guardar},
      {"nombremnu", "Nombre jugador", &Comandos::NombreJugador},
      {"preferenciasmnu", "Preferencias", &Comandos::Preferencias},
      {"salir", "Salir", &Comandos::Salir},
  };
  static const Item kAyuda[] = {
      {"contenidosmnu", "Contenidos", &Comandos::Contenidos},
      {"acercamnu", "Acerca de...", &Comandos::AcercaDe},
  };
  auto arma = [this](const char* nombre, const char* titulo, const auto& items) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(titulo));
    menu->setObjectName(QString::fromLatin1(nombre));
    for (const Item& it : items) {
      QAction* a = menu->addAction(QString::fromUtf8(it.texto));
      a->setObjectName(QString::fromLatin1(it.nombre));
      const auto accion = it.accion;
      connect(a, &QAction::triggered, this, [this, accion] { Ejecuta([this, accion] { (comandos_.*accion)(); }); });
    }
  };
  arma("Archivomnu", "Archivo", kArchivo);
  ArmaJugada();
  arma("ayudafrm", "Ayuda", kAyuda);
}

void VentanaPlaying::ArmaJugada() {
  QMenu* menu = menuBar()->addMenu(QStringLiteral("Jugada"));
  menu->setObjectName(QStringLiteral("jugadamnu"));
  struct Item {
    const char* nombre;
    const char* texto;
    QKeySequence atajo;
    void (VentanaPlaying::*accion)();
  };
  const Item items[] = {
      {"deshacermnu", "Deshacer", QKeySequence(Qt::CTRL | Qt::Key_Z), &VentanaPlaying::Deshacer},
      {"pistamnu", "Pista", QKeySequence(Qt::CTRL | Qt::Key_H), &VentanaPlaying::Pista},
      {"revisarmnu", "Revisar la mano", QKeySequence(), &VentanaPlaying::Revisar},
  };
  for (const Item& it : items) {
    QAction* a = menu->addAction(QString::fromUtf8(it.texto));
    a->setObjectName(QString::fromLatin1(it.nombre));
    a->setShortcut(it.atajo);
    connect(a, &QAction::triggered, this, it.accion);
  }
  connect(menu, &QMenu::aboutToShow, this, &VentanaPlaying::ActualizaJugada);
  // The match also moves on without a command of the window (its start, a
  // saved game opened): the commands follow it a few times a second.
  auto* reloj = new QTimer(this);
  connect(reloj, &QTimer::timeout, this, &VentanaPlaying::ActualizaJugada);
  reloj->start(250);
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
  if (!juego_.PuedeDeshacer()) return;
  Ejecuta([this] { juego_.Deshacer(); });
}

void VentanaPlaying::Pista() {
  std::optional<reglas::Jugada> j;
  Ejecuta([this, &j] { j = juego_.Pista(); });
  if (!j) return;
  std::vector<Ranura> marcas{Humano(j->mano)};
  for (int p = 0; p < juego_.tablero().CantMesa(); ++p)
    if ((j->mesa >> p) & 1) marcas.push_back(Mesa(p));
  PonerPista(std::move(marcas));
}

void VentanaPlaying::Revisar() {
  if (juego_.UltimaMano().empty()) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  const auto obs = RevisaMano(juego_.UltimaMano());
  QApplication::restoreOverrideCursor();
  RevisionMano caja(obs, this);
  caja.exec();
}

QAction* VentanaPlaying::Menu(const char* nombre) const {
  return menuBar()->findChild<QAction*>(QString::fromLatin1(nombre));
}

void VentanaPlaying::Ejecuta(const std::function<void()>& f) {
  // A hint stands until the player's next action.
  PonerPista({});
  entrada_.Llama(f);
  ActualizaJugada();
  // The window was closed while the game was inside the call.
  if (cierrePendiente_ && !entrada_.Ocupada()) {
    cierrePendiente_ = false;
    close();
  }
}

void VentanaPlaying::Tecla(int KeyAscii, int mayus) {
  Ejecuta([this, KeyAscii, mayus] { juego_.SensordeTeclas(KeyAscii, mayus); });
}

void VentanaPlaying::Clic(Ranura r) {
  const Tablero& t = juego_.tablero();
  if (r.fila == Fila::Cpu || !t.Visible(r) || !t.Enabled(r)) return;
  const char* tipo = r.fila == Fila::Humano ? "p" : "m";
  Ejecuta([this, r, tipo] { juego_.Verifica(r, tipo); });
}

void VentanaPlaying::Soltada(Ranura r) {
  const Tablero& t = juego_.tablero();
  if (r.fila != Fila::Humano || !t.Visible(r) || !t.Enabled(r)) return;
  Ejecuta([this, r] { juego_.Juega(r); });
}

void VentanaPlaying::Levantar() {
  Ejecuta([this] { juego_.Levanta(owner::kPlayer2); });
}

void VentanaPlaying::PunteroEn(double yTwips) {
  juego_.tablero().MostrarStatusBar(yTwips >= kUmbralBarraEstado);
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
  if (entrada_.Ocupada()) {
    // Inside a move: let the game unwind first, then close for good.
    cierrePendiente_ = true;
    if (qtio_) qtio_->PideCierre();
    if (QWidget* modal = QApplication::activeModalWidget()) modal->close();
    e->ignore();
    return;
  }
  e->accept();
  // Nothing of the game runs any more: boxes may be shown again (farewell).
  if (qtio_) qtio_->CierreConcluido();
  emit cerrada();
}

}  // namespace quelva::vista
