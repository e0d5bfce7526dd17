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
  if (cantTurnos_ == turnos_.size()) turnos_.emplace_back();
  Instantanea& s = turnos_[cantTurnos_++];
  s.naipe = naipe_->Guarda();
  s.quelva = *quelva_;
  tablero_.GuardaEn(s.tablero);
  s.historia = mano_.historia.size();
  s.jugadas = mano_.jugadas.size();
  s.ultimaDecision = ultimaDecision_;
  s.azar = azar_.GuardaEstado();
}

bool Playing::PuedeDeshacer() const {
  return HayRegistros() && quelva_->Turno() == 1 && cantTurnos_ >= 2;
}

bool Playing::Deshacer() {
  if (!PuedeDeshacer()) return false;
  --cantTurnos_;
  const Instantanea& s = turnos_[cantTurnos_ - 1];
  // The player's name belongs to the player, not to the move: the records
  // keep it apart, and a name changed since that turn stays.
  naipe_->Restaura(s.naipe);
  *quelva_ = s.quelva;
  mano_.historia.erase(mano_.historia.begin() + static_cast<std::ptrdiff_t>(s.historia), mano_.historia.end());
  mano_.jugadas.erase(mano_.jugadas.begin() + static_cast<std::ptrdiff_t>(s.jugadas), mano_.jugadas.end());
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
  const niveles::Decision d = experto.Decide(reglas::VistaDe(e, reglas::Lado::Humano, mano_.historia));
  conAyuda_ = true;
  return d.jugada;
}

reglas::Vista Playing::ManoHumana::VistaAntes(std::size_t i) const {
  const JugadaHumana& j = jugadas[i];
  const reglas::Historia antes(historia.begin(), historia.begin() + static_cast<std::ptrdiff_t>(j.historia));
  return reglas::VistaDe(j.antes, reglas::Lado::Humano, antes);
}

std::vector<niveles::Observacion> RevisaMano(const Playing::ManoHumana& mano) {
  std::vector<niveles::Observacion> out;
  for (std::size_t i = 0; i < mano.size(); ++i)
    if (auto o = niveles::RevisaJugada(mano.VistaAntes(i), mano.jugadas[i].jugada, static_cast<int>(i) + 1))
      out.push_back(std::move(*o));
  return out;
}

}  // namespace quelva
