#include "seguimiento.h"

#include "estado_juego.h"
#include "playing.h"

namespace quelva::vista {

Seguimiento::Seguimiento(const Playing& juego, QObject* parent) : QObject(parent), juego_(juego) {}

const Suceso* Seguimiento::Ultimo(reglas::Lado l) const {
  const int i = reglas::Indice(l);
  return hayUltimo_[i] ? &ultimo_[i] : nullptr;
}

void Seguimiento::Mira() {
  if (!juego_.HayRegistros()) return;
  const reglas::Estado ahora = EstadoDe(juego_);
  if (visto_ && ahora == estado_) return;
  const reglas::Estado antes = visto_ ? estado_ : reglas::EstadoInicial();
  std::vector<Suceso> s = LeeSucesos(antes, ahora);
  if (!visto_) {
    // The first look: whatever is there was set up before it.
    numeroMano_ = ahora.puntaje == std::array<std::int16_t, 2>{} ? 1 : 0;
  }
  for (const Suceso& x : s) {
    switch (x.tipo) {
      case TipoSuceso::NuevaPartida:
        numeroMano_ = ahora.puntaje == std::array<std::int16_t, 2>{} ? 1 : 0;
        hayUltimo_[0] = hayUltimo_[1] = false;
        break;
      case TipoSuceso::NuevaMano:
        if (numeroMano_ > 0) ++numeroMano_;
        break;
      case TipoSuceso::Jugada:
      case TipoSuceso::Toma:
      case TipoSuceso::Recogida: {
        const int i = reglas::Indice(x.lado);
        ultimo_[i] = x;
        hayUltimo_[i] = true;
        break;
      }
      case TipoSuceso::Reparto: break;
    }
  }
  estado_ = ahora;
  visto_ = true;
  emit sucesos(s, antes, ahora);
}

}  // namespace quelva::vista
