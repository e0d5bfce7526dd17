// The hand's public moves, noted as each is made, for the computer's levels
// to read what the other side has shown.
#include <bit>
#include <cstdint>

#include "estado_juego.h"
#include "jugada.h"
#include "playing.h"

namespace quelva {

namespace {

reglas::Carta CartaDe(const ImagenCarta& c) {
  return reglas::EsCarta(c.Indice) ? static_cast<reglas::Carta>(c.Indice) : 0;
}

reglas::Cartas MesaDe(const Tablero& t) {
  reglas::Cartas s = 0;
  const auto mesa = t.FilaMesa();
  for (std::uint64_t f = t.OcupadasMesa(); f != 0; f &= f - 1)
    s |= reglas::Bit(CartaDe(mesa[static_cast<std::size_t>(std::countr_zero(f))]));
  // A slot naming no card gives bit 0, which is no card's.
  return s & ~reglas::Bit(0);
}

}  // namespace

void Playing::NotaJugadaPc(const reglas::JugadaVista& j) {
  if (j.lado == reglas::Lado::Cpu && ultimaJugadaPc_) ultimaJugadaPc_->hecha = j;
}

void Playing::AnotaJugadaHumana(const reglas::Jugada& jugada) {
  // Written in place: the match is read once per move, straight into the
  // record.
  JugadaHumana& h = mano_.jugadas.emplace_back();
  EstadoEn(*this, h.antes);
  h.historia = mano_.historia.size();
  h.jugada = jugada;
}

void Playing::AnotaTirada(Ranura Source) {
  reglas::JugadaVista j;
  j.lado = Source.fila == Fila::Cpu ? reglas::Lado::Cpu : reglas::Lado::Humano;
  j.jugada = reglas::Tira(Source.pos);
  j.carta = CartaDe(tablero_.Img(Source));
  j.mesaAntes = MesaDe(tablero_);
  NotaJugadaPc(j);
  if (j.lado == reglas::Lado::Humano) AnotaJugadaHumana(j.jugada);
  mano_.historia.push_back(j);
}

void Playing::AnotaToma(Duenio codigo) {
  reglas::JugadaVista j;
  j.lado = codigo == Duenio::Player1 ? reglas::Lado::Cpu : reglas::Lado::Humano;
  const Fila fila = j.lado == reglas::Lado::Cpu ? Fila::Cpu : Fila::Humano;
  j.jugada.tipo = reglas::Jugada::Tipo::Toma;
  for (int i = 0; i < Tablero::kMano; ++i)
    if (tablero_.Marca(Ranura{fila, i}) == 1) {
      j.jugada.mano = static_cast<std::int8_t>(i);
      j.carta = CartaDe(tablero_.Img(Ranura{fila, i}));
    }
  const auto& mesa = tablero_.FilaMesa();
  bool queda = false;
  for (std::uint64_t f = tablero_.OcupadasMesa(); f != 0; f &= f - 1) {
    const int p = std::countr_zero(f);
    const ImagenCarta& c = mesa[static_cast<std::size_t>(p)];
    if (c.Marca == 1) {
      j.jugada.mesa |= std::uint64_t{1} << p;
      j.tomadas |= reglas::Bit(CartaDe(c));
    } else {
      queda = true;
    }
  }
  j.tomadas &= ~reglas::Bit(0);
  j.mesaAntes = MesaDe(tablero_);
  j.quelva = !queda;
  NotaJugadaPc(j);
  if (j.lado == reglas::Lado::Humano) AnotaJugadaHumana(j.jugada);
  mano_.historia.push_back(j);
}

}  // namespace quelva
