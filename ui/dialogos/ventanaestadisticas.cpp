#include "ventanaestadisticas.h"

#include <QDialog>

#include "historial.h"
#include "modulo.h"

namespace quelva {

std::unique_ptr<QDialog> VentanaEstadisticas(std::vector<estadisticas::PartidaJugada> partidas,
                                             const QString& rutaHistorial, Interaccion& io, QWidget* padre,
                                             QString& error, std::function<QString()> archivoExportar) {
  const auto crea = reinterpret_cast<CreaVentanaEstadisticas>(
      estadisticas::SimboloDeModulo(kModuloEstadisticas, kCreaVentanaEstadisticas, error));
  if (!crea) return nullptr;
  DatosEstadisticas datos;
  datos.partidas = std::move(partidas);
  datos.io = &io;
  // The history stays with the game: the window's module brings no Qt SQL.
  datos.borra = [rutaHistorial] {
    estadisticas::Historial h(rutaHistorial);
    const estadisticas::Estado e = h.Borra();
    return e == estadisticas::Estado::Bien ? QString() : h.Mensaje(e);
  };
  datos.archivoExportar = std::move(archivoExportar);
  return std::unique_ptr<QDialog>(crea(std::move(datos), padre));
}

}  // namespace quelva
