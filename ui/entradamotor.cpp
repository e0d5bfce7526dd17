#include "entradamotor.h"

namespace quelva::vista {

bool EntradaMotor::Llama(const std::function<void()>& f) {
  if (Dentro()) return false;
  if (EnEspera() || !guardadas_.empty()) {
    guardadas_.push_back(f);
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
    std::deque<std::function<void()>>& cola =
        !respuestas_.empty() ? respuestas_ : guardadas_;
    if (cola.empty() || (&cola == &guardadas_ && EnEspera())) return;
    const std::function<void()> f = std::move(cola.front());
    cola.pop_front();
    Corre(f);
  }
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
