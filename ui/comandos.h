// The window's commands: the menus, the toolbar and the farewell. Each one
// asks what it must ask through the game's Interaccion and then calls one or
// two operations of the game; everything outside the game (file dialog,
// persistence, other windows, starting a program) is handed in, so the
// commands run the same with real dialogs and with scripted ones.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "menu_partida.h"
#include "playing.h"

namespace quelva {

namespace vista {

struct ServiciosComandos {
  // File dialog: the chosen path, empty when cancelled.
  std::function<QString()> archivoAbrir;
  std::function<QString()> archivoGuardar;
  // Saved games and the properties file.
  std::function<bool(const std::string&)> cargarJuego;
  std::function<bool(const std::string&)> guardaJuego;
  std::function<bool()> saveProperty;
  // Starts a program without waiting for it; its result is not used.
  std::function<bool(const QString&)> lanzar;
  std::function<void()> preferencias;
  std::function<void()> acercaDe;
  std::function<void()> ayuda;
  // Closes the main window the ordinary way.
  std::function<void()> cerrarVentana;
  // Deal numbers: the match under way again, or the one given.
  std::function<void()> otraVez;
  std::function<void(int)> partidaNumero;
  std::function<void()> estadisticas;
};

class Comandos {
 public:
  Comandos(Playing& juego, Interaccion& io, ServiciosComandos s = {});

  ServiciosComandos& servicios() { return s_; }

  // Archivo
  void Nuevo();
  void Abrir();
  void Guardar();
  void NombreJugador();
  void Preferencias();
  void Salir();
  void OtraVez();
  // Asks for a deal number, then starts that match.
  void PartidaNumero();
  void Estadisticas();
  // Ayuda
  void Contenidos();
  void AcercaDe();
  // "¿Por qué?": the computer's last move and its reason, in a box.
  void PorQue();
  // Toolbar1, by the key of the clicked button.
  void BotonBarra(const QString& clave);
  // The last word when the main window goes away.
  void Despedida();

  // Whether a text names a program that can be started: an absolute path to
  // an executable file. Anything else ("Click Here", empty, a folder) is not.
  static bool EsProgramaEjecutable(const QString& ruta);
  // Starts exactly that file, with no shell and no arguments.
  static bool LanzarPrograma(const QString& ruta);

 private:
  bool Confirma(IdMensaje texto, Icono icono);

  Playing& juego_;
  Interaccion& io_;
  ServiciosComandos s_;
};

}  // namespace vista
}  // namespace quelva
