// A message the game shows, named rather than written: the engine and the
// saved-game code pass an identifier and the values that go into its text
// (a player's name, a file's path), and the catalogue (catalogo.h) gives the
// text in the player's language.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace quelva {

enum class IdMensaje : unsigned char {
  Ninguno,  // no text: a box with it as its title shows the program's name

  // The deck file, read at the start of every hand.
  NaipeDaniado,
  ErrorGrave,
  Reinstale,

  // Whose turn it is, over the table; %1 is the player's name.
  ReparteCpuJuega,
  ReparteJuegaCpu,
  Juega,
  JuegaCpu,

  // The player's selection and take.
  SoloUna,
  Mayor15,
  Sumar15,
  Seleccionar,
  Quelva,

  // The computer's move, over the table.
  MeLlevo,
  HeJugado,

  // The end of a hand and of a match; %1 in Ganador is the player's name.
  UltimaMano,
  GanadorCpu,
  Ganador,
  Final,
  Empate,
  JugarDeNuevo,
  FinDeJuego,

  // The properties file; %1 is its path.
  PropiedadesDaniado,
  HuboUnError,
  PropiedadesNoGuardadas,
  PreferenciasSinLugar,

  // Saved games; %1 is the file's path.
  PartidaDaniada,
  HuboUnErrorPartida,
  PartidaNoGuardada,
  TituloNuevoJugador,
  TerminaJuego,

  // The window's commands.
  TerminaJuegoBarra,
  TerminaAplicacion,
  NickName,
  NombrePorDefecto,
  Chau,
  TituloPartidaNumero,
  PidePartidaNumero,
  NumeroNoValido,
  TituloPorQue,

  Cantidad  // not a message: how many identifiers there are
};

struct Mensaje {
  Mensaje(IdMensaje id = IdMensaje::Ninguno) : id(id) {}  // NOLINT: a bare identifier is a message
  Mensaje(IdMensaje id, std::vector<std::string> valores) : id(id), valores(std::move(valores)) {}

  IdMensaje id;
  // What goes in place of %1, %2... of the text, byte for byte.
  std::vector<std::string> valores;
  friend bool operator==(const Mensaje&, const Mensaje&) = default;
};

}  // namespace quelva
