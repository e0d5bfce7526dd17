#include "entradamotor.h"

namespace quelva::vista {

bool EntradaMotor::Llama(const std::function<void()>& f, Clase clase) {
  if (Dentro()) return false;
  if (EnEspera() || !guardadas_.empty()) {
    guardadas_.push_back({f, clase});
    return false;
  }
  const bool completo = Corre(f);
  Sigue();
  return completo;
}

void EntradaMotor::Responde(const std::function<void()>& f) {
  respuestas_.push_back(f);
  Sigue();
}

void EntradaMotor::Sigue() {
  // An answer that came while a call was inside runs once it is out.
  while (!Dentro()) {
    std::function<void()> f;
    if (!respuestas_.empty()) {
      f = std::move(respuestas_.front());
      respuestas_.pop_front();
    } else {
      if (guardadas_.empty() || EnEspera()) return;
      f = std::move(guardadas_.front().f);
      guardadas_.pop_front();
    }
    Corre(f);
  }
}

void EntradaMotor::OlvidaJugadas() {
  std::erase_if(guardadas_, [](const Guardada& g) { return g.clase == Clase::Jugada; });
}

bool EntradaMotor::Corre(const std::function<void()>& f) {
  bool fin = false;
  bool completo = false;
  if (alEntrar) alEntrar();
  {
    struct Nivel {
      int& p;
      explicit Nivel(int& q) : p(q) { ++p; }
      ~Nivel() { --p; }
    } nivel(profundidad_);
    try {
      f();
      fin = terminado && terminado();
      completo = !fin;
    } catch (const std::exception& e) {
      if (alFallar) alFallar(e);
    }
    if (alSalir && !fin) alSalir();
  }
  // Closing asks whether a call is under way, so it runs outside.
  if (fin) {
    Olvida();
    if (alTerminar) alTerminar();
  }
  return completo;
}

}  // namespace quelva::vista
