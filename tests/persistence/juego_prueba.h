// A running game in a throw-away program folder, for the tests of the
// properties file and saved games.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "carpeta.h"
#include "guion.h"
#include "partida.h"
#include "playing.h"
#include "propiedades.h"

namespace quelva::prueba {

class JuegoPrueba : public ::testing::Test {
 protected:
  // Creates the game and runs its start-up; the properties file is read then.
  void Arranca();

  Playing& juego() { return *juego_; }
  Tablero& t() { return juego_->tablero(); }

  // The lines of a text file, without their line ends (CR LF or LF).
  std::vector<std::string> LeeLineas(const std::string& ruta) const;
  // Writes the lines each ended by CR LF; they are bytes, not converted.
  void EscribeLineas(const std::string& ruta, const std::vector<std::string>& lineas) const;

  Guion io;
  AzarGuion azar;
  CarpetaPrueba dir;
  std::unique_ptr<Playing> juego_;
  std::unique_ptr<Propiedades> prop;
  std::unique_ptr<Partida> partida;
};

// A game under way with a properties file, a second set of card pictures in
// "otras/" and a state where every saved value differs from a fresh start.
class PartidaPrueba : public JuegoPrueba {
 protected:
  void SetUp() override;
  // Puts the distinctive state in place; see the .cpp for the values.
  void Prepara();
  std::string RutaOtra(int k) const;
  // The picture in each slot came from "otras/", i.e. from a loaded deck.
  bool DeOtras(Ranura r) { return t().Picture(r).find("/otras/") != std::string::npos; }

  static constexpr const char* kNombre = "Juan \"el Rubio\" Peña";
  static constexpr const char* kAvisoDaniado = "El archivo no existe o esta dañado";
  int Avisos(const std::string& texto) const;
};

// Every value a saved game carries, read through the getters one by one, as
// "name=value" entries so a difference shows what it is.
std::vector<std::string> Foto(const Playing& juego);

// Foto and everything of the board and records a saved game does not hold:
// pictures, marks, raised cards, card backs, labels and the take button.
std::vector<std::string> FotoCompleta(const Playing& juego);

// The board slots a saved game draws, in the order of their numbers 1..14,
// followed by any further table positions.
std::vector<Ranura> RanurasDibujadas(const Tablero& t);

}  // namespace quelva::prueba
