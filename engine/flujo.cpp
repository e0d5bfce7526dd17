// Start-up, match reset, turn order and the random deal.
#include <string>

#include "playing.h"
#include "ruta.h"

namespace quelva {

Playing::Playing(std::string carpeta, Interaccion& io, FuenteAzar& azar)
    : carpeta_(std::move(carpeta)),
      io_(io),
      azar_(azar),
      rutaLastprop_(UnirRuta(carpeta_, "lastprop.dat")) {}

Paso<> Playing::Load() {
  DefineRutaNaipe();
  naipe_ = std::make_unique<classnaipe>(RutaNaipe_, carpeta_);
  quelva_ = std::make_unique<classquelva>();
  co_await ResetGame();
}

Paso<> Playing::Reinicia() {
  tablero_.Reinicia();
  co_await Load();
  // What the fresh start played is not the hand the caller lays out next.
  mano_.historia.clear();
  ultimaJugadaPc_.reset();
  cantTurnos_ = 0;
  mano_.jugadas.clear();
}

void Playing::DefineRutaNaipe() { RutaNaipe_ = UnirRuta(carpeta_, "naipe.dat"); }

Paso<> Playing::Termina() {
  Evento fin;
  fin.tipo = Evento::Tipo::Fin;
  co_await Muestra(std::move(fin));
}

Paso<> Playing::FalloFatalNaipe() {
  co_await Muestra(Caja(IdMensaje::NaipeDaniado, Botones::Aceptar, Icono::Critico, IdMensaje::ErrorGrave));
  co_await Muestra(Caja(IdMensaje::Reinstale, Botones::Aceptar, Icono::Ninguno));
  co_await Termina();
}

Paso<> Playing::SetnaipeOFatal() {
  // Only a failure shows anything. Its messages are shown once the handler
  // is left: the failure is only noted there.
  bool fallo = false;
  try {
    naipe_->Setnaipe(classnaipe::kCantCartas);
  } catch (const FalloNaipe&) {
    fallo = true;
  }
  if (fallo) return FalloFatalNaipe();
  return {};
}

Paso<> Playing::ResetGame() {
  // A match started afresh from outside, after the end was shown, plays on.
  terminado_ = false;
  mano_.historia.clear();
  ultimaJugadaPc_.reset();
  cantTurnos_ = 0;
  mano_.jugadas.clear();
  conAyuda_ = false;
  azar_.Randomize();
  naipe_->aLaMano(azar_.Rnd() < 0.5 ? 0 : 1);
  naipe_->aPrimermano(true);
  naipe_->aRepartidas(0);
  quelva_->aQuelvaP1(0);
  quelva_->aQuelvaP2(0);
  naipe_->aPuntajecpu(0);
  naipe_->aPuntajehumano(0);
  if (avisos_.partidaNueva) avisos_.partidaNueva();
  for (int i = 0; i < Tablero::kMano; ++i) {
    tablero_.Mostrar(Cpu(i), false);
    tablero_.Mostrar(Humano(i), false);
  }
  co_await Inicia();
}

Paso<> Playing::Inicia() {
  for (int i = 0; i < Tablero::kMano; ++i) tablero_.Habilitar(Humano(i), true);
  for (int j = 0; j < tablero_.CantMesa(); ++j) tablero_.Habilitar(Mesa(j), true);
  if (propiedades_) propiedades_->LoadProperty(rutaLastprop_);
  tablero_.PonerPuntajeP1("0");
  tablero_.PonerPuntajeP2("0");
  tablero_.PonerNombres(naipe_->Nombrejugador());
  co_await SetnaipeOFatal();
  CargaReverso();
  co_await DecideTurno();
}

namespace {
bool ManoVacia(const Tablero& t, Fila f) {
  for (const ImagenCarta& c : f == Fila::Cpu ? t.FilaCpu() : t.FilaHumano())
    if (c.Visible) return false;
  return true;
}
}  // namespace

bool Playing::ManosVacias() const {
  return ManoVacia(tablero_, Fila::Cpu) && ManoVacia(tablero_, Fila::Humano);
}

// A plain call that ends with the step it hands the move to: the count of
// the hand or the computer's turn, or none when the player is to move.
Paso<> Playing::DecideTurno() {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) return {};
  EmprolijaDesktop();
  tablero_.MostrarVentana();
  const std::string& nombre = naipe_->Nombrejugador();
  if (naipe_->Primermano()) {
    if (naipe_->LaMano() == 0) {
      tablero_.PonerCartel(IdMensaje::ReparteCpuJuega, nombre);
      quelva_->aTurno(0);
    } else {
      tablero_.PonerCartel(IdMensaje::ReparteJuegaCpu, nombre);
      quelva_->aTurno(1);
    }
  }
  if (ManosVacias()) {
    if (naipe_->Repartidas() < classnaipe::kCantCartas) {
      SeReparte();
      naipe_->aPrimermano(false);
    } else {
      naipe_->aRepartidas(0);
      naipe_->aLaMano(naipe_->LaMano() == 0 ? 1 : 0);
      return CuentaPuntos();
    }
  }
  // Only a loaded game with an inconsistent deck can leave the player to
  // move without a card while the other still holds some; the other player
  // then moves, so the match can never stall.
  if (quelva_->Turno() == 0 && ManoVacia(tablero_, Fila::Humano) && !ManoVacia(tablero_, Fila::Cpu))
    quelva_->aTurno(1);
  else if (quelva_->Turno() != 0 && ManoVacia(tablero_, Fila::Cpu) && !ManoVacia(tablero_, Fila::Humano))
    quelva_->aTurno(0);

  if (quelva_->Turno() == 0) {
    tablero_.PonerCartel(IdMensaje::Juega, nombre);
    quelva_->aTurno(1);
    AnotaTurnoHumano();
    return {};
  }
  tablero_.PonerCartel(IdMensaje::JuegaCpu);
  quelva_->aTurno(0);
  return TurnoPc();
}

void Playing::SeReparte() {
  if (naipe_->Primermano()) {
    mano_.historia.clear();
    mano_.jugadas.clear();
    cantTurnos_ = 0;
  }
  SetPantalla();
  int k = 1;
  int t = 1;
  int libres = 0;
  // Which cards are still in the deck; only this deal changes that, and most
  // draws near the end of a hand hit a card already dealt.
  bool libre[classnaipe::kCantCartas + 1] = {};
  for (int i = 1; i <= classnaipe::kCantCartas; ++i) {
    libre[i] = naipe_->Mazo_DuenioCodigo(i) == Duenio::Ninguno;
    libres += libre[i];
  }
  while (naipe_->Repartidas() <= classnaipe::kCantCartas && k <= 6) {
    // A consistent match always has enough free cards; a loaded one may not,
    // and the deal then stops rather than draw for ever.
    if (libres == 0) break;
    const int r = static_cast<int>(azar_.Rnd() * classnaipe::kCantCartas) + 1;
    if (r < 1 || r > classnaipe::kCantCartas) continue;
    if (!libre[r]) continue;
    libre[r] = false;
    if (naipe_->Primermano() && t <= 4) {
      naipe_->aMazo_Duenio(r, Duenio::LaMesa);
      UpdateImagenDesktop(t, r);
      ++t;
    } else {
      naipe_->aMazo_Duenio(r, k <= 3 ? Duenio::Player1 : Duenio::Player2);
      UpdateImagenDesktop(k + 4, r);
      ++k;
    }
    --libres;
    naipe_->aRepartidas(static_cast<Entero>(naipe_->Repartidas() + 1));
  }
}

void Playing::AsignoANaipe(int subind, const std::string& aquien) {
  // A tag that names no card (only a damaged saved game can leave one) gives
  // nothing to anybody.
  if (subind < 1 || subind > classnaipe::kCantCartas) return;
  naipe_->aMazo_Duenio(subind, aquien);
}

void Playing::AsignoANaipe(int subind, Duenio aquien) {
  if (subind < 1 || subind > classnaipe::kCantCartas) return;
  naipe_->aMazo_Duenio(subind, aquien);
}

void Playing::AsignoANaipe(int subind, Duenio codigo, const std::string& texto) {
  if (codigo == Duenio::Otro) AsignoANaipe(subind, texto);
  else AsignoANaipe(subind, codigo);
}

}  // namespace quelva
