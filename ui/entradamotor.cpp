#include "entradamotor.h"

#include "interaccion.h"

namespace quelva::vista {

bool EntradaMotor::Llama(const std::function<void()>& f) {
  if (profundidad_ > 0) return false;
  bool terminado = false;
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
      completo = true;
    } catch (const ProgramaTerminado&) {
      terminado = true;
    } catch (const std::exception& e) {
      if (alFallar) alFallar(e);
    }
    if (alSalir && !terminado) alSalir();
  }
  // Closing asks whether a call is under way, so it runs outside.
  if (terminado && alTerminar) alTerminar();
  return completo;
}

}  // namespace quelva::vista
