#include "seguimiento.h"

#include "estado_juego.h"
#include "playing.h"

namespace quelva::vista {

Seguimiento::Seguimiento(const Playing& juego, QObject* parent) : QObject(parent), juego_(juego) {}

const Suceso* Seguimiento::Ultimo(reglas::Lado l) const {
  const int i = reglas::Indice(l);
  return hayUltimo_[i] ? &ultimo_[i] : nullptr;
}

bool Seguimiento::Vuelve(const reglas::Estado& ahora) {
  for (auto it = puntos_.rbegin(); it != puntos_.rend(); ++it) {
    if (!(it->estado == ahora)) continue;
    for (int i = 0; i < 2; ++i) {
      ultimo_[i] = it->ultimo[i];
      hayUltimo_[i] = it->hayUltimo[i];
    }
    ladoUltimo_ = it->ladoUltimo;
    puntos_.erase(it.base(), puntos_.end());
    estado_ = ahora;
    emit vuelta(ahora);
    return true;
  }
  return false;
}

void Seguimiento::Retoma() {
  if (!juego_.HayRegistros()) return;
  estado_ = EstadoDe(juego_);
  visto_ = true;
  numeroMano_ = 0;
  hayUltimo_[0] = hayUltimo_[1] = false;
  puntos_.clear();
  puntos_.push_back({estado_, {ultimo_[0], ultimo_[1]}, {false, false}, ladoUltimo_});
  emit vuelta(estado_);
}

void Seguimiento::Mira() {
  if (!juego_.HayRegistros()) return;
  const reglas::Estado ahora = EstadoDe(juego_);
  if (visto_ && ahora == estado_) return;
  if (visto_ && Vuelve(ahora)) return;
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
        puntos_.clear();
        break;
      case TipoSuceso::NuevaMano:
        if (numeroMano_ > 0) ++numeroMano_;
        hayUltimo_[0] = hayUltimo_[1] = false;
        puntos_.clear();
        break;
      case TipoSuceso::Jugada:
      case TipoSuceso::Toma:
      case TipoSuceso::Recogida: {
        const int i = reglas::Indice(x.lado);
        ultimo_[i] = x;
        hayUltimo_[i] = true;
        ladoUltimo_ = x.lado;
        break;
      }
      case TipoSuceso::Reparto: break;
    }
  }
  estado_ = ahora;
  visto_ = true;
  puntos_.push_back({ahora, {ultimo_[0], ultimo_[1]}, {hayUltimo_[0], hayUltimo_[1]}, ladoUltimo_});
  emit sucesos(s, antes, ahora);
}

}  // namespace quelva::vista
