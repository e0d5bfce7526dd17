// Help for the player: taking moves back, the expert's hint, and the record
// of the player's moves that a review of the hand reads.
#include "estado_juego.h"
#include "experto.h"
#include "playing.h"

namespace quelva {

namespace {
// The hint's own seed: the same view always gets the same hint.
constexpr std::uint64_t kSemillaPista = 0x9157a;
}  // namespace

void Playing::AnotaTurnoHumano() {
  turnos_.push_back(Instantanea{*naipe_, *quelva_, tablero_.Guarda(), historia_.size(), jugadasMano_.size(),
                                ultimaDecision_, azar_.GuardaEstado()});
}

bool Playing::PuedeDeshacer() const {
  return HayRegistros() && quelva_->Turno() == 1 && turnos_.size() >= 2;
}

bool Playing::Deshacer() {
  if (!PuedeDeshacer()) return false;
  turnos_.pop_back();
  const Instantanea& s = turnos_.back();
  // The player's name belongs to the player, not to the move: a name
  // changed since that turn stays.
  std::string nombre = naipe_->Nombrejugador();
  *naipe_ = s.naipe;
  naipe_->aNombrejugador(std::move(nombre));
  *quelva_ = s.quelva;
  historia_.erase(historia_.begin() + static_cast<std::ptrdiff_t>(s.historia), historia_.end());
  jugadasMano_.erase(jugadasMano_.begin() + static_cast<std::ptrdiff_t>(s.jugadasMano), jugadasMano_.end());
  ultimaDecision_ = s.ultimaDecision;
  azar_.RestauraEstado(s.azar);
  tablero_.Restaura(s.tablero);
  conAyuda_ = true;
  return true;
}

std::optional<reglas::Jugada> Playing::Pista() {
  if (!HayRegistros() || quelva_->Turno() != 1) return std::nullopt;
  const reglas::Estado e = EstadoDe(*this);
  if (reglas::JugadasLegales(e, reglas::Lado::Humano).empty()) return std::nullopt;
  niveles::Experto experto(kSemillaPista);
  const niveles::Decision d = experto.Decide(reglas::VistaDe(e, reglas::Lado::Humano, historia_));
  conAyuda_ = true;
  return d.jugada;
}

std::vector<niveles::Observacion> RevisaMano(const std::vector<Playing::JugadaHumana>& jugadas) {
  std::vector<niveles::Observacion> out;
  for (std::size_t i = 0; i < jugadas.size(); ++i)
    if (auto o = niveles::RevisaJugada(jugadas[i].vista, jugadas[i].jugada, static_cast<int>(i) + 1))
      out.push_back(std::move(*o));
  return out;
}

}  // namespace quelva
