/*
 * Turns the match under way into a finished record and writes it to the history together with
 * those still waiting.
 */
#include "registrador.h"

namespace quelva::estadisticas {

void Registrador::Empieza(int numero) { actual_ = EnCurso{numero, {}, false}; }

Estado Registrador::Termina(int puntosCpu, int puntosHumano, QString& mensaje) {
  PartidaJugada p;
  p.fecha = reloj();
  p.nivel = nivel ? nivel() : QString();
  p.resultado = ResultadoDe(puntosHumano, puntosCpu);
  p.puntosFavor = puntosHumano;
  p.puntosContra = puntosCpu;
  p.manos = actual_.manos;
  p.conAyuda = actual_.conAyuda;
  p.numero = actual_.numero;
  // Queued before the write: if Registra fails, the match waits here for the next Termina.
  pendientes_.push_back(std::move(p));
  // Written once: whatever follows belongs to the next match.
  actual_ = EnCurso{};

  Historial h(ruta_);
  h.PonerEspera(esperaMs);
  const Estado e = h.Registra(pendientes_);
  // The queue is emptied only on Bien; after two failures the third Termina hands over three
  // matches.
  if (e == Estado::Bien) {
    pendientes_.clear();
    mensaje.clear();
    return e;
  }
  mensaje = h.Mensaje(e) + QStringLiteral(
                               "\nEsta partida no se ha guardado en las estadísticas todavía; "
                               "se intentará otra vez al terminar la próxima. El juego sigue.");
  return e;
}

}  // namespace quelva::estadisticas
