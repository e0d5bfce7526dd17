// The player's side of a replayed game: boxes are printed instead of shown,
// questions are answered from the script, pauses take no time.
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <ostream>
#include <stdexcept>
#include <string>

#include "azar.h"
#include "interaccion.h"

namespace quelva::replay {

class SinNumeros : public std::runtime_error {
 public:
  SinNumeros() : std::runtime_error("the script has no random number left for a draw") {}
};

class AzarScript : public FuenteAzar {
 public:
  void Randomize() override {}
  double Rnd() override;
  std::string GuardaEstado() const override;
  void RestauraEstado(const std::string& estado) override;
  std::deque<double> numeros;
  // After the queued numbers, draws from a fixed generator when one is set
  // (`random N`), so a long script need not list every draw.
  std::optional<std::mt19937_64> generador;
};

class InteraccionScript : public Interaccion {
 public:
  explicit InteraccionScript(std::ostream& out) : out_(out) {}
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                   const std::string& titulo) override;
  using Interaccion::MsgBox;
  std::string TextoDe(const Mensaje& m) override;
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  void Pausa(int) override {}
  void MuestraResultados(const Matriz& matriz, const std::string& nombre) override;
  void TerminarPrograma() override;

  std::deque<Respuesta> respuestas;

 private:
  std::ostream& out_;
};

}  // namespace quelva::replay
