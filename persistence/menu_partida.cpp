#include "menu_partida.h"

namespace quelva {

void AbrirPartida(Interaccion& io, const EligeArchivo& elige, const UsaArchivo& carga) {
  for (;;) {
    if (io.MsgBox(IdMensaje::TerminaJuego, Botones::SiNo, Icono::Exclamacion, IdMensaje::TituloNuevoJugador) !=
        Respuesta::Si)
      return;
    const std::string ruta = elige ? elige() : std::string();
    if (ruta.empty() || !carga) return;
    if (carga(ruta)) return;
  }
}

void GuardarPartida(const EligeArchivo& elige, const UsaArchivo& guarda) {
  const std::string ruta = elige ? elige() : std::string();
  if (ruta.empty() || !guarda) return;
  guarda(ruta);
}

}  // namespace quelva
