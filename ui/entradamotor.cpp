#include "entradamotor.h"

namespace quelva::vista {

bool EntradaMotor::Llama(const std::function<void()>& f) {
  if (profundidad_ > 0) return false;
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
  if (fin && alTerminar) alTerminar();
  return completo;
}

}  // namespace quelva::vista
