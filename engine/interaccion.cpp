// Answering the game's events at once through the plain calls.
#include "interaccion.h"

namespace quelva {

bool Interaccion::Atiende(Evento& e) {
  switch (e.tipo) {
    case Evento::Tipo::Caja:
      Redacta(e);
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

void Interaccion::Redacta(Evento& e) {
  if (e.tipo != Evento::Tipo::Caja) return;
  if (e.mensajeTitulo) {
    e.titulo = TextoDe(*e.mensajeTitulo);
    e.mensajeTitulo.reset();
  }
  // The message itself stays: what is shown may still be asked for by name.
  if (e.mensaje && e.texto.empty()) e.texto = TextoDe(*e.mensaje);
}

}  // namespace quelva
