#include "cuenta.h"

#include <algorithm>

namespace quelva::reglas {

bool FinDeMano(const Estado& e) {
  return ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano) && e.repartidas >= kCartas;
}

void RestoAlUltimo(Estado& e) {
  for (int j = 0; j < e.cantMesa; ++j) {
    Lugar& m = e.mesa[j];
    if (!m.ocupado) continue;
    e.duenio[m.carta] = e.ultimo;
    m.ocupado = false;
  }
}

Conteo Cuenta(const Estado& e) {
  Conteo c{};
  for (int k = 1; k <= kCartas; ++k) {
    const int col = e.duenio[k] == Duenio::Cpu ? 0 : 1;
    const Carta carta = static_cast<Carta>(k);
    ++c[0][col];
    if (EsOro(carta)) ++c[1][col];
    if (EsSiete(carta)) {
      ++c[2][col];
      if (EsOro(carta)) ++c[3][col];
    }
  }
  c[4][0] = e.quelvas[0];
  c[4][1] = e.quelvas[1];
  return c;
}

std::array<int, 2> Puntos(const Conteo& c) {
  std::array<int, 2> p{};
  for (int fila = 0; fila < 4; ++fila) {
    if (c[fila][0] > c[fila][1]) ++p[0];
    else if (c[fila][0] < c[fila][1]) ++p[1];
  }
  p[0] += c[4][0];
  p[1] += c[4][1];
  return p;
}

void SumaPuntos(Estado& e, const std::array<int, 2>& puntos) {
  for (int i = 0; i < 2; ++i)
    e.puntaje[i] = static_cast<std::int16_t>(std::clamp(e.puntaje[i] + puntos[i], -32768, 32767));
}

bool FinDePartida(const Estado& e) { return e.puntaje[0] >= kMeta || e.puntaje[1] >= kMeta; }

void NuevaMano(Estado& e) {
  e.primermano = true;
  e.repartidas = 0;
  e.quelvas = {0, 0};
  for (int k = 1; k <= kCartas; ++k) e.duenio[k] = Duenio::Ninguno;
}

}  // namespace quelva::reglas
