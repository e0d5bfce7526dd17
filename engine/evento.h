// What the game shows the player's side, one event at a time, and the
// answer the player's side gives to it.
#pragma once

#include <array>
#include <functional>
#include <optional>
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

// A level's search for the computer's move; it returns early with the move
// it has once asked to stop.
using BusquedaNivel = std::function<niveles::Decision(std::stop_token)>;

struct Evento {
  enum class Tipo {
    Caja,        // a message box; with Botones::SiNo, a question
    Entrada,     // the input box
    Pausa,       // the computer's move on show before it is made
    Resultados,  // the count of a hand
    Busqueda,    // a level's search to run
    Fin,         // the end of the program: nothing follows, no answer
  };
  Tipo tipo = Tipo::Caja;

  // Caja: the message by its identifier and values (none for a text the
  // game does not name), its text, title, buttons and icon. Entrada: texto
  // is the prompt, defecto the text offered.
  //
  // A box the game names carries its message and title by name only: the
  // player's side writes their words (Interaccion::Redacta) where it shows
  // them, so a side that answers without reading pays nothing for them.
  std::optional<Mensaje> mensaje;
  std::optional<Mensaje> mensajeTitulo;
  std::string texto;
  std::string titulo;
  Botones botones = Botones::Aceptar;
  Icono icono = Icono::Ninguno;
  std::string defecto;

  // Pausa: how long, and the computer's hand slot turned up for it (none
  // for the pause before the rest of the table is given away).
  int ms = 0;
  std::optional<int> cartaVista;

  // Resultados.
  Matriz matriz{};
  std::string nombre;

  // Busqueda.
  BusquedaNivel busqueda;

  // The answer: the button, the text typed (empty: Cancel), the decision.
  Respuesta respuesta = Respuesta::Aceptar;
  std::string escrito;
  std::optional<niveles::Decision> decision;
};

}  // namespace quelva
