// How the game shows events and waits for their answers, and who keeps a
// game that waits.
#include <algorithm>

#include "playing.h"

namespace quelva {

namespace detalle {

void AdoptaRaiz(Playing& motor, std::coroutine_handle<> h, PromesaBase& p) {
  motor.raices_.push_back({h, &p});
}

void SueltaRaiz(Playing& motor, std::coroutine_handle<> h) {
  auto& r = motor.raices_;
  r.erase(std::remove_if(r.begin(), r.end(), [h](const Playing::Raiz& x) { return x.h == h; }), r.end());
}

}  // namespace detalle

Playing::~Playing() { Abandona(); }

bool Playing::Espera::Suspende(std::coroutine_handle<> h) {
  if (e_.tipo == Evento::Tipo::Fin) {
    // Nothing answers the end: the step stays where it is until the game is
    // let go of.
    p_.terminado_ = true;
    p_.io_.Atiende(e_);
    return true;
  }
  if (p_.io_.Atiende(e_)) return false;
  p_.esperando_ = h;
  p_.pendiente_ = &e_;
  return true;
}

Evento Playing::Caja(const Mensaje& texto, Botones botones, Icono icono, const Mensaje& titulo) {
  Evento e;
  e.tipo = Evento::Tipo::Caja;
  e.mensaje = texto;
  e.mensajeTitulo = titulo;
  e.botones = botones;
  e.icono = icono;
  return e;
}

Paso<> Playing::Aviso(IdMensaje texto, Icono icono) {
  co_await Muestra(Caja(texto, Botones::Aceptar, icono));
}

Evento Playing::Pausa(std::optional<int> mano) {
  Evento e;
  e.tipo = Evento::Tipo::Pausa;
  e.ms = kPausaMs;
  e.cartaVista = mano;
  return e;
}

void Playing::Responde(Respuesta r) {
  if (pendiente_) pendiente_->respuesta = r;
  Continua();
}

void Playing::Responde(std::string escrito) {
  if (pendiente_) pendiente_->escrito = std::move(escrito);
  Continua();
}

void Playing::Responde(niveles::Decision d) {
  if (pendiente_) pendiente_->decision = std::move(d);
  Continua();
}

void Playing::Responde() { Continua(); }

void Playing::Continua() {
  const std::coroutine_handle<> h = std::exchange(esperando_, {});
  pendiente_ = nullptr;
  if (!h) return;
  h.resume();
  // A game that ended with a failure reports it here, where it was resumed;
  // the board stays as the failure left it.
  for (auto it = raices_.begin(); it != raices_.end(); ++it) {
    if (!it->h.done()) continue;
    const std::exception_ptr fallo = std::exchange(it->promesa->fallo, nullptr);
    const std::coroutine_handle<> fin = it->h;
    raices_.erase(it);
    fin.destroy();
    Abandona();
    if (fallo) std::rethrow_exception(fallo);
    return;
  }
}

void Playing::Abandona() {
  esperando_ = {};
  pendiente_ = nullptr;
  // Each root takes the steps it waits on with it.
  while (!raices_.empty()) {
    const std::coroutine_handle<> h = raices_.back().h;
    raices_.pop_back();
    h.destroy();
  }
}

}  // namespace quelva
