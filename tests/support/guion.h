// A scripted stand-in for the player's side of the game: it records every
// box, pause and results dialog, answers questions from a queue, and counts
// the ends of the program (the game itself then reports Terminado).
#pragma once

#include <deque>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "azar.h"
#include "interaccion.h"

namespace quelva::prueba {

struct Caja {
  std::string texto;
  Botones botones;
  Icono icono;
  std::string titulo;
};

class Guion : public Interaccion {
 public:
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono icono,
                   const std::string& titulo) override;
  using Interaccion::MsgBox;
  // The game's catalogue, as the window and the replay driver use it.
  std::string TextoDe(const Mensaje& m) override;
  std::string InputBox(const std::string& prompt, const std::string& titulo,
                       const std::string& defecto) override;
  void Pausa(int ms) override {
    pausas.push_back(ms);
    if (alPausar) alPausar();
  }
  void MuestraResultados(const Matriz& m, const std::string& nombre) override;
  void TerminarPrograma() override { ++terminado; }
  // Leaves each pause waiting while dejaPausas is set (it is noted all the
  // same): the game suspends there until the test answers it.
  bool Atiende(Evento& e) override;
  bool dejaPausas = false;

  // Answers for question boxes, in order; a question with none queued gets No.
  std::deque<Respuesta> respuestas;
  // Texts for input boxes; none queued means Cancel (an empty text).
  std::deque<std::string> entradas;

  // Called as each pause starts, each box is shown and each count is shown,
  // so a test can look at the board at that moment.
  std::function<void()> alPausar;
  std::function<void(const Caja&)> alMensaje;
  std::function<void(const Matriz&)> alResultados;

  std::vector<Caja> cajas;
  std::vector<int> pausas;
  std::vector<Matriz> resultados;
  int terminado = 0;

  // Texts of the boxes shown so far.
  std::vector<std::string> Textos() const;
  void Limpia();
};

// A random source that gives queued numbers first and then a seeded stream,
// so a test can fix a deal or just make it repeatable.
class AzarGuion : public FuenteAzar {
 public:
  explicit AzarGuion(unsigned semilla = 1) : gen_(semilla) {}
  void Randomize() override {}
  double Rnd() override;
  std::string GuardaEstado() const override;
  void RestauraEstado(const std::string& estado) override;

  std::deque<double> numeros;

 private:
  std::mt19937_64 gen_;
};

}  // namespace quelva::prueba
