#include "vista.h"

#include <bit>

namespace quelva::reglas {

Cartas Vista::MiMano() const {
  Cartas s = 0;
  for (const Lugar& h : mano)
    if (h.ocupado) s |= Bit(h.carta);
  return s;
}

Cartas Vista::Mesa() const {
  Cartas s = 0;
  for (int j = 0; j < cantMesa; ++j)
    if (mesa[j].ocupado) s |= Bit(mesa[j].carta);
  return s;
}

Cartas Vista::NoVistas() const { return kMazo & ~(MiMano() | Mesa() | pilas[0] | pilas[1]); }

Vista VistaDe(const Estado& e, Lado l, const Historia& h) {
  Vista v;
  v.yo = l;
  v.mano = e.manos[Indice(l)];
  for (int i = 0; i < kMano; ++i) v.otraMano[i] = e.manos[Indice(Otro(l))][i].ocupado;
  v.mesa = e.mesa;
  v.cantMesa = e.cantMesa;
  // Both piles in one walk over the owners: a view is taken at every move.
  Cartas propias[2] = {0, 0};
  for (int c = 1; c <= kCartas; ++c) {
    if (e.duenio[c] == Duenio::Cpu) propias[0] |= Bit(static_cast<Carta>(c));
    else if (e.duenio[c] == Duenio::Humano) propias[1] |= Bit(static_cast<Carta>(c));
  }
  v.pilas = {propias[0] & ~CartasEnMano(e, Lado::Cpu), propias[1] & ~CartasEnMano(e, Lado::Humano)};
  v.quelvas = e.quelvas;
  v.ultimo = e.ultimo;
  v.laMano = e.laMano;
  v.repartidas = e.repartidas;
  v.puntaje = e.puntaje;
  v.historia = h;
  return v;
}

Estado EstadoSupuesto(const Vista& v, Cartas otraMano) {
  Estado e = EstadoInicial();
  const Lado otro = Otro(v.yo);
  e.manos[Indice(v.yo)] = v.mano;
  for (int i = 0; i < kMano; ++i) {
    Lugar& h = e.manos[Indice(otro)][i];
    if (!v.otraMano[i] || otraMano == 0) continue;
    const Carta c = static_cast<Carta>(std::countr_zero(otraMano));
    otraMano &= otraMano - 1;
    h = {c, true};
  }
  e.mesa = v.mesa;
  e.cantMesa = v.cantMesa;
  for (int c = 1; c <= kCartas; ++c) {
    const Carta k = static_cast<Carta>(c);
    if (Tiene(v.pilas[0], k)) e.duenio[c] = Duenio::Cpu;
    else if (Tiene(v.pilas[1], k)) e.duenio[c] = Duenio::Humano;
  }
  for (int i = 0; i < kMano; ++i) {
    if (e.manos[0][i].ocupado) e.duenio[e.manos[0][i].carta] = Duenio::Cpu;
    if (e.manos[1][i].ocupado) e.duenio[e.manos[1][i].carta] = Duenio::Humano;
  }
  for (int j = 0; j < v.cantMesa; ++j)
    if (v.mesa[j].ocupado) e.duenio[v.mesa[j].carta] = Duenio::Mesa;
  e.quelvas = v.quelvas;
  e.ultimo = v.ultimo;
  e.laMano = v.laMano;
  e.repartidas = v.repartidas;
  e.puntaje = v.puntaje;
  e.primermano = false;
  e.turno = v.yo == Lado::Humano ? 1 : 0;
  return e;
}

}  // namespace quelva::reglas
