// The readers of the player's files, each fed one input the way a real file
// reaches it: the bytes are written to a file and the reader is given its
// path. Shared by the fuzzers and by the regression tests of what they found.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "azar.h"
#include "interaccion.h"

namespace quelva::fuzz {

// Answers every box at once; a question gets Yes, so a match never ends the
// program under a reader.
class InteraccionMuda : public Interaccion {
 public:
  Respuesta MsgBox(const std::string&, Botones b, Icono, const std::string&) override {
    return b == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
  }
  // Nothing is shown, so no message needs its text.
  std::string TextoDe(const Mensaje&) override { return {}; }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  void Pausa(int) override {}
  void MuestraResultados(const Matriz&, const std::string&) override {}
  void TerminarPrograma() override {}
};

// A fixed deal keeps a run repeatable from its input alone.
class AzarFijo : public FuenteAzar {
 public:
  explicit AzarFijo(unsigned long long semilla = 12345) : semilla_(semilla), x_(semilla) {}
  void Randomize() override { x_ = semilla_; }
  double Rnd() override {
    x_ = x_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<double>(x_ >> 11) * 0x1.0p-53;
  }

 private:
  unsigned long long semilla_;
  unsigned long long x_;
};

// The program folder the readers run in: a card index, a tiny picture for
// every card and the default card back. Always the same path, so saved
// games written there name pictures that exist when they are read back.
const std::string& CarpetaPrograma();

// The card index: Setnaipe and LoadImage of every record.
void ProbarNaipe(const std::uint8_t* datos, std::size_t n);
// The properties reader: Propiedades::LoadProperty.
void ProbarPropiedades(const std::uint8_t* datos, std::size_t n);
// The saved-game reader: Partida::CargarJuego.
void ProbarPartida(const std::uint8_t* datos, std::size_t n);

// Opening a saved game over a match some moves in, with a selection made:
// a refused file must leave every element of the board and every record as
// it was; a file that opens must play on for more than a hundred moves with
// the rules holding after each.
void ProbarAbrir(const std::uint8_t* datos, std::size_t n);

// Writes bytes to path; aborts when it cannot, as the input would be lost.
void Escribe(const std::string& ruta, const std::uint8_t* datos, std::size_t n);
// The card index of the program folder, as it ships.
std::string NaipeBueno();

}  // namespace quelva::fuzz
