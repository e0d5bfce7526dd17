// Taking cards that add up to 15, and the sweep.
#include <bit>
#include <cstdint>

#include "playing.h"

namespace quelva {

namespace {
Entero MasUno(Entero v) { return v < 32767 ? static_cast<Entero>(v + 1) : v; }
}  // namespace

// A plain call on the paths that show nothing: a take that leaves cards
// on the table ends with the turn that follows it, and a refused take or a
// quelva with the step that shows its box.
Paso<> Playing::Levanta(std::string duenio) {
  // Once the end of the program has been shown, input does nothing.
  if (terminado_) return {};
  const Duenio codigo = DuenioDeTexto(duenio);
  if (Suma() != 15) return Aviso(IdMensaje::Sumar15, Icono::Informacion);
  if (codigo != Duenio::Player1) {
    bool propia = false;
    for (int i = 0; i < Tablero::kMano; ++i) propia = propia || tablero_.Marca(Humano(i)) == 1;
    if (!propia) return Aviso(IdMensaje::Seleccionar, Icono::Ninguno);
  }
  AnotaToma(codigo);
  auto toma = [&](const ImagenCarta& c, Ranura r) {
    if (c.Marca != 1) return;
    tablero_.Mostrar(r, false);
    AsignoANaipe(c.Indice, codigo, duenio);
  };
  const auto& mesa = tablero_.FilaMesa();
  const auto& humano = tablero_.FilaHumano();
  const auto& cpu = tablero_.FilaCpu();
  // A marked card is one the board knows to be out of rest: only the slot
  // numbers that have one are visited, in the order of a walk over all.
  const unsigned manos = tablero_.FueraManos();
  constexpr unsigned kFila = (1u << Tablero::kMano) - 1;
  std::uint64_t fuera = tablero_.FueraMesa() | ((manos | manos >> Tablero::kMano) & kFila);
  for (; fuera != 0; fuera &= fuera - 1) {
    const int i = std::countr_zero(fuera);
    const auto u = static_cast<std::size_t>(i);
    if (i < tablero_.CantMesa()) toma(mesa[u], Mesa(i));
    if (i < Tablero::kMano) {
      toma(humano[u], Humano(i));
      toma(cpu[u], Cpu(i));
    }
  }
  // A take that leaves cards on the table is no quelva: the step that
  // counts one is only entered for an empty table.
  if (!HayCartaEnMesa()) return LevantaConQuelva(std::move(duenio));
  CierraToma(duenio);
  return DecideTurno();
}

Paso<> Playing::LevantaConQuelva(std::string duenio) {
  co_await SumaQuelva(duenio);
  CierraToma(duenio);
  co_await DecideTurno();
}

void Playing::CierraToma(const std::string& duenio) {
  quelva_->aUltimoqLevanta(duenio);
  tablero_.HabilitarLevantar(false);
  tablero_.MostrarSumando(false);
}

bool Playing::HayCartaEnMesa() const { return tablero_.OcupadasMesa() != 0; }

Paso<> Playing::SumaQuelva(std::string duenio) {
  if (HayCartaEnMesa()) co_return;
  co_await Muestra(Caja(IdMensaje::Quelva, Botones::Aceptar, Icono::Exclamacion));
  if (duenio == owner::kPlayer1) quelva_->aQuelvaP1(MasUno(quelva_->QuelvaP1()));
  else quelva_->aQuelvaP2(MasUno(quelva_->QuelvaP2()));
}

}  // namespace quelva
