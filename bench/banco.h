// What a headless game needs around the engine when nobody sits at it: a
// player's side that answers every box at once, a fast seeded deal and a
// throw-away program folder with a card index.
#pragma once

#include <cstdint>
#include <string>

#include "azar.h"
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
  Respuesta MsgBox(const std::string& texto, Botones botones, Icono, const std::string&) override {
    if (vigia) vigia->Caja(texto);
    return botones == Botones::SiNo ? Respuesta::Si : Respuesta::Aceptar;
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

  std::uint64_t manos = 0;  // hands counted so far
  int terminado = 0;
  Vigia* vigia = nullptr;
};

// xoshiro256**: the deal only needs uniform numbers, and a repeatable run
// makes a finding reproducible from its seed.
class AzarBanco : public FuenteAzar {
 public:
  explicit AzarBanco(std::uint64_t semilla) { Siembra(semilla); }
  void Siembra(std::uint64_t semilla);
  void Randomize() override {}
  double Rnd() override { return static_cast<double>(Siguiente() >> 11) * 0x1.0p-53; }
  std::uint64_t Siguiente() {
    const std::uint64_t r = Rota(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rota(s_[3], 45);
    return r;
  }
  // Uniform in 0..n-1.
  std::uint32_t Hasta(std::uint32_t n) {
    return static_cast<std::uint32_t>((Siguiente() >> 32) * n >> 32);
  }

 private:
  static std::uint64_t Rota(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  std::uint64_t s_[4];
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
