// Everything the engine needs from the player's side: message boxes, the
// input box, the pause, the results dialog and ending the program. The
// windows implement it with real dialogs; tests and the replay driver with a
// scripted stand-in.
#pragma once

#include <array>
#include <functional>
#include <stop_token>
#include <string>

#include "classnaipe.h"
#include "mensaje.h"
#include "nivel.h"

namespace quelva {

enum class Icono { Ninguno, Critico, Exclamacion, Informacion, Pregunta };
enum class Botones { Aceptar, SiNo };  // SiNo has No as its default button
enum class Respuesta { Aceptar, Si, No };

// The count of a hand: rows cards, oros, sevens, seven of oros, sweeps;
// columns computer, human. Indexed from 0 here, numbered 1..5 and 1..2 in
// the game's own terms.
using Matriz = std::array<std::array<Entero, 2>, 5>;

inline constexpr const char* kTituloAplicacion = "Quelva";

class Interaccion {
 public:
  virtual ~Interaccion() = default;

  // A modal message box. An empty title shows the application's title.
  virtual Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                           const std::string& titulo) = 0;
  // The same box for messages the game names: their texts come from TextoDe.
  Respuesta MsgBox(const Mensaje& texto, Botones botones, Icono icono, const Mensaje& titulo = {}) {
    return MsgBox(TextoDe(texto), botones, icono, TextoDe(titulo));
  }
  // The text of a named message in the player's language; the window and the
  // replay driver take it from the game's catalogue of texts.
  virtual std::string TextoDe(const Mensaje& m) = 0;
  // A modal input box; Cancel yields an empty text.
  virtual std::string InputBox(const std::string& prompt, const std::string& titulo,
                               const std::string& defecto) = 0;
  // Blocks the game for ms milliseconds; the board stays painted meanwhile
  // and player input waits until the move is over.
  virtual void Pausa(int ms) = 0;
  // Shows the count of a hand modally and returns when it has been closed.
  virtual void MuestraResultados(const Matriz& matriz, const std::string& nombre) = 0;
  // Ends the program at once. An implementation that returns (tests, the
  // replay driver) lets the engine unwind with ProgramaTerminado.
  virtual void TerminarPrograma() = 0;
  // Runs a level's search for the computer's move and returns its decision.
  // Here it runs at once; a window runs it off its own thread and keeps
  // painting meanwhile, and asks it to stop when the window closes, so that
  // it returns at once with the move it has.
  using Busqueda = std::function<niveles::Decision(std::stop_token)>;
  virtual niveles::Decision Decide(const Busqueda& busqueda) { return busqueda(std::stop_token{}); }
};

// Thrown by the engine after TerminarPrograma returns, so that nothing more
// of the game runs; caught where the event that led to it entered the engine.
struct ProgramaTerminado {};

}  // namespace quelva
