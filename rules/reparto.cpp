#include "reparto.h"

namespace quelva::reglas {

void PreparaReparto(Estado& e) {
  for (auto& mano : e.manos)
    for (Lugar& h : mano) h.ocupado = true;
  if (!e.primermano) return;
  for (int j = 0; j < e.cantMesa; ++j) e.mesa[j].ocupado = j < 4;
  for (int j = kMesaBase; j < e.cantMesa; ++j) e.mesa[j] = {kCartaInicialMesa, false};
  e.cantMesa = kMesaBase;
}

void ColocaEnReparto(Estado& e, Carta c, int& t, int& k) {
  if (e.primermano && t < 4) {
    e.duenio[c] = Duenio::Mesa;
    e.mesa[t].carta = c;
    ++t;
  } else {
    const Lado l = k < kMano ? Lado::Cpu : Lado::Humano;
    e.duenio[c] = DuenioDe(l);
    e.manos[Indice(l)][k % kMano].carta = c;
    ++k;
  }
  ++e.repartidas;
}

int ReparteEnOrden(Estado& e, std::span<const Carta> orden) {
  PreparaReparto(e);
  int t = 0;
  int k = 0;
  int usadas = 0;
  for (Carta c : orden) {
    if (e.repartidas > kCartas || k >= 6) break;
    ColocaEnReparto(e, c, t, k);
    ++usadas;
  }
  return usadas;
}

}  // namespace quelva::reglas
