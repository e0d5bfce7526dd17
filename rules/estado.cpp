#include "estado.h"

namespace quelva::reglas {

Cartas CartasEnMano(const Estado& e, Lado l) {
  Cartas s = 0;
  for (const Lugar& h : e.manos[Indice(l)])
    if (h.ocupado) s |= Bit(h.carta);
  return s;
}

Cartas CartasEnMesa(const Estado& e) {
  Cartas s = 0;
  for (int j = 0; j < e.cantMesa; ++j)
    if (e.mesa[j].ocupado) s |= Bit(e.mesa[j].carta);
  return s;
}

Cartas Pila(const Estado& e, Lado l) {
  Cartas s = 0;
  const Duenio d = DuenioDe(l);
  for (int c = 1; c <= kCartas; ++c)
    if (e.duenio[c] == d) s |= Bit(static_cast<Carta>(c));
  return s & ~CartasEnMano(e, l);
}

Cartas Resto(const Estado& e) {
  Cartas s = 0;
  for (int c = 1; c <= kCartas; ++c)
    if (e.duenio[c] == Duenio::Ninguno) s |= Bit(static_cast<Carta>(c));
  return s;
}

bool ManoVacia(const Estado& e, Lado l) {
  for (const Lugar& h : e.manos[Indice(l)])
    if (h.ocupado) return false;
  return true;
}

std::uint64_t PosicionesOcupadas(const Estado& e) {
  std::uint64_t m = 0;
  for (int j = 0; j < e.cantMesa; ++j)
    if (e.mesa[j].ocupado) m |= std::uint64_t{1} << j;
  return m;
}

bool MesaVacia(const Estado& e) { return PosicionesOcupadas(e) == 0; }

bool Coherente(const Estado& e) {
  if (e.cantMesa < kMesaBase || e.cantMesa > kMesaMax) return false;
  Cartas vistas = 0;
  auto pon = [&](const Lugar& l, Duenio d) {
    if (!EsCarta(l.carta) || Tiene(vistas, l.carta) || e.duenio[l.carta] != d) return false;
    vistas |= Bit(l.carta);
    return true;
  };
  for (int lado = 0; lado < 2; ++lado)
    for (const Lugar& h : e.manos[lado])
      if (h.ocupado && !pon(h, lado == 0 ? Duenio::Cpu : Duenio::Humano)) return false;
  for (int j = 0; j < e.cantMesa; ++j)
    if (e.mesa[j].ocupado && !pon(e.mesa[j], Duenio::Mesa)) return false;
  for (int j = e.cantMesa; j < kMesaMax; ++j)
    if (e.mesa[j].ocupado) return false;
  // Every card on the table lies in exactly one position.
  for (int c = 1; c <= kCartas; ++c)
    if (e.duenio[c] == Duenio::Mesa && !Tiene(vistas, static_cast<Carta>(c))) return false;
  int dadas = 0;
  for (int c = 1; c <= kCartas; ++c) dadas += e.duenio[c] != Duenio::Ninguno;
  return dadas == e.repartidas;
}

}  // namespace quelva::reglas
