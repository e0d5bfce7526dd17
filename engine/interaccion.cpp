// Answering the game's events at once through the plain calls.
#include "interaccion.h"

namespace quelva {

bool Interaccion::Atiende(Evento& e) {
  switch (e.tipo) {
    case Evento::Tipo::Caja:
      e.respuesta = MsgBox(e.texto, e.botones, e.icono, e.titulo);
      return true;
    case Evento::Tipo::Entrada:
      e.escrito = InputBox(e.texto, e.titulo, e.defecto);
      return true;
    case Evento::Tipo::Pausa:
      Pausa(e.ms);
      return true;
    case Evento::Tipo::Resultados:
      MuestraResultados(e.matriz, e.nombre);
      return true;
    case Evento::Tipo::Busqueda:
      e.decision = Decide(e.busqueda);
      return true;
    case Evento::Tipo::Fin:
      TerminarPrograma();
      return true;
  }
  return true;
}

}  // namespace quelva
