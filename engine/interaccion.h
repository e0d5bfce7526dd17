// Everything the engine needs from the player's side. The engine shows it
// events (Atiende): a box, a question, the input box, the pause with the
// computer's card turned up, the count of a hand, a search to run, the end
// of the program. The player's side answers each at once, or later through
// Playing::Responde while the game waits. Answering at once is what the
// plain calls below do: tests, the replay driver and the benchmarks only
// implement those; the window shows its boxes and answers when they close.
#pragma once

#include <string>

#include "evento.h"

namespace quelva {

inline constexpr const char* kTituloAplicacion = "Quelva";

class Interaccion {
 public:
  virtual ~Interaccion() = default;

  // Shows an event. Returns true when it was answered at once, with the
  // answer written into it; false when Playing::Responde will bring it. The
  // end of the program is never answered: the game does not go on after it.
  virtual bool Atiende(Evento& e);
  // Writes the words of a box the game named into its text and title, once;
  // every side that shows a box calls it first.
  void Redacta(Evento& e);

  // A modal message box. An empty title shows the application's title.
  virtual Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                           const std::string& titulo) = 0;
  // The same box for messages the game names: their texts come from TextoDe.
  Respuesta MsgBox(const Mensaje& texto, Botones botones, Icono icono, const Mensaje& titulo = {}) {
    return MsgBox(TextoDe(texto), botones, icono, TextoDe(titulo));
  }
  // A box that only tells something: what called it goes on at once, and
  // nothing waits for the box to close. Where boxes are answered at once it
  // is a message box like any other.
  virtual void Avisa(const std::string& texto, Icono icono, const std::string& titulo) {
    MsgBox(texto, Botones::Aceptar, icono, titulo);
  }
  // The text of a named message in the player's language; the window and the
  // replay driver take it from the game's catalogue of texts.
  virtual std::string TextoDe(const Mensaje& m) = 0;
  // A modal input box; Cancel yields an empty text.
  virtual std::string InputBox(const std::string& prompt, const std::string& titulo,
                               const std::string& defecto) = 0;
  // The game stands for ms milliseconds with the board painted.
  virtual void Pausa(int ms) = 0;
  // Shows the count of a hand and returns when it has been closed.
  virtual void MuestraResultados(const Matriz& matriz, const std::string& nombre) = 0;
  // Told that the program ends; the engine runs nothing more of the game.
  virtual void TerminarPrograma() = 0;
  // Runs a level's search for the computer's move and returns its decision.
  using Busqueda = BusquedaNivel;
  virtual niveles::Decision Decide(const Busqueda& busqueda) { return busqueda(std::stop_token{}); }
};

}  // namespace quelva
