// The hand's public moves, noted as each is made, for the computer's levels
// to read what the other side has shown.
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
  for (const ImagenCarta& c : t.FilaMesa())
    if (c.Visible && CartaDe(c) != 0) s |= reglas::Bit(CartaDe(c));
  return s;
}

}  // namespace

void Playing::NotaJugadaPc(const reglas::JugadaVista& j) {
  if (j.lado == reglas::Lado::Cpu && ultimaJugadaPc_) ultimaJugadaPc_->hecha = j;
}

void Playing::AnotaTirada(Ranura Source) {
  reglas::JugadaVista j;
  j.lado = Source.fila == Fila::Cpu ? reglas::Lado::Cpu : reglas::Lado::Humano;
  j.jugada = reglas::Tira(Source.pos);
  j.carta = CartaDe(tablero_.Img(Source));
  j.mesaAntes = MesaDe(tablero_);
  NotaJugadaPc(j);
  if (j.lado == reglas::Lado::Humano)
    mano_.jugadas.push_back({EstadoDe(*this), mano_.historia.size(), j.jugada});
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
  for (int p = 0; p < tablero_.CantMesa(); ++p) {
    const ImagenCarta& c = mesa[static_cast<std::size_t>(p)];
    if (!c.Visible) continue;
    if (c.Marca == 1) {
      j.jugada.mesa |= std::uint64_t{1} << p;
      if (CartaDe(c) != 0) j.tomadas |= reglas::Bit(CartaDe(c));
    } else {
      queda = true;
    }
  }
  j.mesaAntes = MesaDe(tablero_);
  j.quelva = !queda;
  NotaJugadaPc(j);
  if (j.lado == reglas::Lado::Humano)
    mano_.jugadas.push_back({EstadoDe(*this), mano_.historia.size(), j.jugada});
  mano_.historia.push_back(j);
}

}  // namespace quelva
