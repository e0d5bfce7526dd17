// What a headless game needs around the engine when nobody sits at it: a
// player's side that answers every box at once, a fast seeded deal and a
// throw-away program folder with a card index.
#pragma once

#include <cstdint>
#include <string>

#include "azar.h"
#include "azar_nivel.h"
#include "catalogo.h"
#include "interaccion.h"

namespace quelva::banco {

// Told about what the game shows, so a checker can look at the board at
// that moment. Every hook is optional.
class Vigia {
 public:
  virtual ~Vigia() = default;
  virtual void Caja(const std::string& /*texto*/) {}
  virtual void Resultados(const Matriz& /*m*/) {}
  virtual void Pausa() {}
};

// Every question is answered Yes, so a finished match starts the next one.
class InteraccionBanco : public Interaccion {
 public:
  // Nobody reads a box here unless a checker looks on: it is answered by its
  // buttons alone.
  bool Atiende(Evento& e) override {
    if (e.tipo != Evento::Tipo::Caja || vigia) return Interaccion::Atiende(e);
    e.respuesta = Contesta(e.botones);
    return true;
  }
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono, const std::string&) override {
    if (vigia) vigia->Caja(texto);
    return Contesta(botones);
  }
  std::string TextoDe(const Mensaje& m) override { return textos::Texto(m); }
  std::string InputBox(const std::string&, const std::string&, const std::string&) override {
    return {};
  }
  void Pausa(int) override {
    if (vigia) vigia->Pausa();
  }
  void MuestraResultados(const Matriz& m, const std::string&) override {
    ++manos;
    if (vigia) vigia->Resultados(m);
  }
  void TerminarPrograma() override { ++terminado; }

  static Respuesta Contesta(Botones botones) {
    return botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
  }

  std::uint64_t manos = 0;  // hands counted so far
  int terminado = 0;
  Vigia* vigia = nullptr;
};

// The levels' generator: the deal only needs uniform numbers, and a
// repeatable run makes a finding reproducible from its seed.
class AzarBanco : public FuenteAzar {
 public:
  explicit AzarBanco(std::uint64_t semilla) : gen_(semilla) {}
  void Siembra(std::uint64_t semilla) { gen_ = niveles::Azar(semilla); }
  void Randomize() override {}
  double Rnd() override { return gen_.Uniforme(); }
  std::uint64_t Siguiente() { return gen_(); }
  // Uniform in 0..n-1.
  std::uint32_t Hasta(std::uint32_t n) { return gen_.Hasta(n); }

 private:
  niveles::Azar gen_;
};

// A program folder with "naipe.dat" and "dibujo.jpg", removed at the end.
class CarpetaBanco {
 public:
  CarpetaBanco();
  ~CarpetaBanco();
  CarpetaBanco(const CarpetaBanco&) = delete;
  CarpetaBanco& operator=(const CarpetaBanco&) = delete;
  const std::string& ruta() const { return ruta_; }

 private:
  std::string ruta_;
};

}  // namespace quelva::banco
