// The main window "Playing": the board with its captions, the menus, the
// toolbar and the status bar. Every event that reaches the game enters it
// through one door (EntradaMotor).
#pragma once

#include <QMainWindow>
#include <cstdint>
#include <memory>
#include <vector>

#include "comandos.h"
#include "entradamotor.h"
#include "playing.h"

class QAction;

namespace quelva::vista {

class Ajustes;
class Anunciador;
class Aviso;
class NavegacionCartas;
class BarraEstado;
class JugadasVisibles;
class BarraHerramientas;
class DialogoArchivo;
class FiltroTeclas;
class Fondo;
class Lienzo;
class QtInteraccion;
class VistaTablero;

class VentanaPlaying : public QMainWindow {
  Q_OBJECT

 public:
  // qtio, when given, is the interaction the game uses: the window hands it
  // itself as owner of the boxes and tells it when it is being closed.
  explicit VentanaPlaying(Playing& juego, QtInteraccion* qtio = nullptr, QWidget* parent = nullptr);
  ~VentanaPlaying() override;

  // Pointer height at which the status bar appears.
  static constexpr int kUmbralBarraEstado = 8055;  // twips

  VistaTablero* vista() const { return vista_; }
  Fondo* fondo() const { return fondo_; }
  BarraHerramientas* Toolbar1() const { return toolbar_; }
  BarraEstado* StatusBar1() const { return statusBar_; }
  Comandos& comandos() { return comandos_; }
  EntradaMotor& entrada() { return entrada_; }
  DialogoArchivo& CommonDialog() { return *dialogo_; }
  // The deal number of the match under way (0: not known), for the status
  // bar and the about box.
  void PonerNumeroPartida(int numero);
  int NumeroPartida() const { return numeroPartida_; }
  // The player's settings the window follows; without them the window
  // plays as designed (no notices, no movement).
  void PonerAjustes(Ajustes* a);
  Ajustes& ajustes() const { return *ajustes_; }
  JugadasVisibles* jugadas() const { return jugadas_; }
  Aviso* aviso() const { return aviso_; }
  Anunciador* anunciador() const { return anunciador_; }
  // One of the game's informative boxes as a notice on the board, when the
  // player chose so; returns whether it was shown so.
  bool MuestraAviso(const std::string& texto);
  // A menu item by its name ("Nuevomnu", "abrirmnu", ...).
  QAction* Menu(const char* nombre) const;

  // What the window does with a key, a card click, a drop and the take
  // button; public so that the input can be checked without a device.
  void Tecla(int KeyAscii, int mayus);
  void Clic(Ranura r);
  void Soltada(Ranura r);
  void Levantar();
  // Deselects every selected card of the human's hand and of the table.
  void SueltaSeleccion();
  void PunteroEn(double yTwips);
  // The computer's level from its next move on, shown in the status bar;
  // Clásico plays the game's own search. semilla feeds the level's choices.
  void AplicaNivel(niveles::Nombre n, std::uint64_t semilla);
  // Jugada: take back the last move, show the expert's move, review the
  // last hand.
  void Deshacer();
  void Pista();
  void Revisar();
  // The review, shown over `sobre` (the results of the hand).
  void RevisarSobre(QWidget* sobre);
  // The hint's marks on the board, none when empty.
  const std::vector<Ranura>& MarcasPista() const { return pista_; }
  // Shows the window maximized, filling its screen even where nothing
  // honours the request.
  void MuestraMaximizada();

 signals:
  // The window is gone for good: the program may end.
  void cerrada();

 protected:
  void closeEvent(QCloseEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  void ArmaMenus();
  void ArmaJugada();
  // The help commands enabled as the match allows them.
  void ActualizaJugada();
  void PonerPista(std::vector<Ranura> r);
  void Ejecuta(const std::function<void()>& f,
               EntradaMotor::Clase clase = EntradaMotor::Clase::Orden);
  // The player's move on the board: kept while the game waits, forgotten
  // if a hand is counted first.
  void EjecutaJugada(const std::function<void()>& f) { Ejecuta(f, EntradaMotor::Clase::Jugada); }

  Playing& juego_;
  QtInteraccion* qtio_;
  EntradaMotor entrada_;
  Fondo* fondo_;
  VistaTablero* vista_;
  BarraHerramientas* toolbar_;
  BarraEstado* statusBar_;
  FiltroTeclas* filtro_;
  std::unique_ptr<DialogoArchivo> dialogo_;
  // A member, so it waits for its thread before the widget and its canvas go.
  std::unique_ptr<Lienzo> lienzo_;
  Comandos comandos_;
  bool cierrePendiente_ = false;
  int numeroPartida_ = 0;
  std::unique_ptr<Ajustes> ajustesPropios_;
  Ajustes* ajustes_;
  JugadasVisibles* jugadas_;
  Aviso* aviso_;
  Anunciador* anunciador_;
  NavegacionCartas* navegacion_;
  std::vector<Ranura> pista_;
};

}  // namespace quelva::vista
