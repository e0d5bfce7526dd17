#include "posiciones.h"

#include <algorithm>
#include <random>

#include "cuenta.h"
#include "jugada.h"
#include "reparto.h"

namespace quelva::prueba {

using namespace reglas;

Estado Posicion(std::initializer_list<Carta> cpu, std::initializer_list<Carta> humano,
                std::initializer_list<Carta> mesa) {
  Estado e = EstadoInicial();
  e.primermano = false;
  int i = 0;
  for (Carta c : cpu) e.manos[0][i++] = {c, true}, e.duenio[c] = Duenio::Cpu;
  i = 0;
  for (Carta c : humano) e.manos[1][i++] = {c, true}, e.duenio[c] = Duenio::Humano;
  int j = 0;
  for (Carta c : mesa) {
    if (j >= e.cantMesa) e.cantMesa = static_cast<std::uint8_t>(j + 1);
    e.mesa[j++] = {c, true};
    e.duenio[c] = Duenio::Mesa;
  }
  for (int c = 1; c <= kCartas; ++c) e.repartidas += e.duenio[c] != Duenio::Ninguno;
  return e;
}

std::uint64_t Pos(std::initializer_list<int> ps) {
  std::uint64_t m = 0;
  for (int p : ps) m |= std::uint64_t{1} << p;
  return m;
}

std::vector<Momento> RecorreManos(std::uint64_t semilla, int manos, const Elige& elige, const Guarda& guarda) {
  std::mt19937_64 gen(semilla);
  std::uniform_real_distribution<double> u(0, 1);
  std::vector<Momento> out;
  for (int m = 0; m < manos; ++m) {
    Estado e = EstadoInicial();
    e.puntaje = {static_cast<std::int16_t>(gen() % 16), static_cast<std::int16_t>(gen() % 16)};
    Lado lado = gen() % 2 ? Lado::Cpu : Lado::Humano;
    Historia h;
    Reparte(e, [&] { return u(gen); });
    e.primermano = false;
    for (;;) {
      if (ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano)) {
        if (e.repartidas >= kCartas) break;
        Reparte(e, [&] { return u(gen); });
      }
      if (ManoVacia(e, lado)) lado = Otro(lado);
      Momento ahora{e, lado, h};
      const Jugada j = elige(ahora, gen);
      if (guarda(e, lado)) out.push_back(std::move(ahora));
      JugadaVista jv;
      jv.lado = lado;
      jv.jugada = j;
      jv.mesaAntes = CartasEnMesa(e);
      const Efecto ef = Aplica(e, lado, j);
      jv.carta = ef.carta;
      jv.tomadas = ef.tomadas & ~Bit(ef.carta);
      jv.quelva = ef.quelva;
      h.push_back(jv);
      lado = Otro(lado);
    }
  }
  return out;
}

std::vector<Momento> Recorre(std::uint64_t semilla, int manos, bool amontona) {
  const auto aleatoria = [amontona](const Momento& m, std::mt19937_64& gen) {
    const auto legales = JugadasLegales(m.estado, m.lado);
    Jugada j = legales[gen() % legales.size()];
    if (amontona && legales.back().tipo == Jugada::Tipo::Tira) j = legales.back();
    return j;
  };
  return RecorreManos(semilla, manos, aleatoria, [](const Estado&, Lado) { return true; });
}

Estado OtrasOcultas(const Estado& e, Lado l, std::uint64_t semilla) {
  Estado o = e;
  const Lado otro = Otro(l);
  std::vector<Carta> ocultas;
  for (const Lugar& h : e.manos[Indice(otro)])
    if (h.ocupado) ocultas.push_back(h.carta);
  for (int c = 1; c <= kCartas; ++c)
    if (e.duenio[c] == Duenio::Ninguno) ocultas.push_back(static_cast<Carta>(c));
  std::mt19937_64 gen(semilla);
  std::shuffle(ocultas.begin(), ocultas.end(), gen);
  for (Carta c : ocultas) o.duenio[c] = Duenio::Ninguno;
  std::size_t k = 0;
  for (Lugar& h : o.manos[Indice(otro)]) {
    if (!h.ocupado) continue;
    h.carta = ocultas[k++];
    o.duenio[h.carta] = DuenioDe(otro);
  }
  return o;
}

}  // namespace quelva::prueba
