// The match's deal number and statistics, wired between the game, the main
// window and the player's data folder: the status bar and the about box
// learn the number of each match, the recorder follows its hands and writes
// it when it ends, a saved game keeps its number beside it in the data
// folder, and the commands "Jugar esta partida otra vez", "Partida
// número..." and "Estadísticas" are carried out here.
#pragma once

#include <QString>
#include <string>

#include "azar.h"
#include "numeros_guardados.h"
#include "partida.h"
#include "playing.h"
#include "registrador.h"

namespace quelva::vista {

class VentanaPlaying;

class ControlPartida {
 public:
  // carpetaDatos: the player's data folder, where the history and the notes
  // of saved games live.
  ControlPartida(Playing& juego, AzarReloj& azar, VentanaPlaying& ventana, const QString& carpetaDatos);

  // Hooks the game's notices and the window's commands; saving and loading
  // go through partida.
  void Conecta(Partida& partida);

  // Who plays, and whether the player had help: see Registrador.
  estadisticas::Registrador& registrador() { return registrador_; }

  void OtraVez();
  void PartidaNumero(int numero);
  void Estadisticas();
  bool GuardaJuego(Partida& partida, const std::string& archivo);
  bool CargarJuego(Partida& partida, const std::string& archivo);

  static QString RutaHistorial(const QString& carpetaDatos);
  static QString RutaNotas(const QString& carpetaDatos);

 private:
  void PartidaNueva();
  void PartidaTerminada(Entero cpu, Entero humano);
  // An undo or a hint of the engine's match marks the match being followed.
  void AnotaAyuda();

  Playing& juego_;
  AzarReloj& azar_;
  VentanaPlaying& ventana_;
  estadisticas::Registrador registrador_;
  estadisticas::NumerosGuardados notas_;
};

}  // namespace quelva::vista
