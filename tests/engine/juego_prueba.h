// A game with a scripted player's side, and helpers to lay out a position.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "carpeta.h"
#include "guion.h"
#include "playing.h"
#include "posicion.h"
#include "tablateclas.h"

namespace quelva::prueba {

class JuegoPrueba : public ::testing::Test {
 protected:
  JuegoPrueba() : juego(std::make_unique<Playing>(dir.ruta(), io, azar)) {}

  // Starts the program; x decides who deals (below 0.5: the computer).
  void Arranca(double x = 0.1) { prueba::Arranca(*juego, azar, x); }
  void Vacia() { prueba::Vacia(*juego, azar, io); }
  void Pon(Ranura r, int idx) { prueba::Pon(*juego, r, idx); }
  // A key as the window passes it on: read off the key table, then given to
  // the game when it asks something.
  void Tecla(int KeyAscii, int mayus) {
    if (const auto orden = vista::SensordeTeclas(KeyAscii, mayus)) juego->Ordena(*orden);
  }

  Tablero& T() { return juego->tablero(); }
  int Suma() { return juego->Suma(); }

  Guion io;
  AzarGuion azar;
  CarpetaPrueba dir;
  std::unique_ptr<Playing> juego;
};

}  // namespace quelva::prueba
