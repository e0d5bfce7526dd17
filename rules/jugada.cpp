#include "jugada.h"

#include "tomas.h"

namespace quelva::reglas {

std::uint16_t SumasAlcanzables(const Estado& e) {
  std::uint32_t alcanzable = 1;
  for (int j = 0; j < e.cantMesa; ++j)
    if (e.mesa[j].ocupado) alcanzable |= alcanzable << Numero(e.mesa[j].carta);
  return static_cast<std::uint16_t>(alcanzable & 0xFFFF);
}

bool PuedeTomar(const Estado& e, Lado l) { return HayToma(CifrasDe(e, l)); }

std::vector<Jugada> TomasLegales(const Estado& e, Lado l) {
  std::vector<Jugada> tomas;
  RecorreTomas(CifrasDe(e, l), [&tomas](int mano, std::uint64_t mesa) {
    tomas.push_back(Toma(mano, mesa));
    return false;
  });
  return tomas;
}

int PosicionDeTirada(const Estado& e, Lado l) {
  for (int j = 0; j < kMesaBase; ++j)
    if (!e.mesa[j].ocupado) return j;
  if (PuedeTomar(e, l)) return -1;
  for (int j = kMesaBase; j < e.cantMesa; ++j)
    if (!e.mesa[j].ocupado) return j;
  return e.cantMesa < kMesaMax ? e.cantMesa : -1;
}

std::vector<Jugada> JugadasLegales(const Estado& e, Lado l) {
  std::vector<Jugada> v = TomasLegales(e, l);
  if (PosicionDeTirada(e, l) >= 0)
    for (int i = 0; i < kMano; ++i)
      if (e.manos[Indice(l)][i].ocupado) v.push_back(Tira(i));
  return v;
}

bool EsLegal(const Estado& e, Lado l, const Jugada& j) {
  if (j.mano < 0 || j.mano >= kMano) return false;
  const Lugar& h = e.manos[Indice(l)][j.mano];
  if (!h.ocupado) return false;
  if (j.tipo == Jugada::Tipo::Tira) return j.mesa == 0 && PosicionDeTirada(e, l) >= 0;
  if (j.mesa == 0) return false;
  int suma = Numero(h.carta);
  for (int p = 0; p < kMesaMax; ++p) {
    if (!((j.mesa >> p) & 1)) continue;
    if (p >= e.cantMesa || !e.mesa[p].ocupado) return false;
    suma += Numero(e.mesa[p].carta);
  }
  return (j.mesa >> kMesaMax) == 0 && suma == 15;
}

namespace {
std::int16_t MasUno(std::int16_t v) { return v < 32767 ? static_cast<std::int16_t>(v + 1) : v; }
}  // namespace

Efecto Aplica(Estado& e, Lado l, const Jugada& j) {
  Efecto ef;
  Lugar& h = e.manos[Indice(l)][j.mano];
  ef.carta = h.carta;
  if (j.tipo == Jugada::Tipo::Tira) {
    const int p = PosicionDeTirada(e, l);
    if (p < 0) return ef;
    if (p >= e.cantMesa) {
      e.cantMesa = static_cast<std::uint8_t>(p + 1);
      e.mesa[p] = {kCartaInicialMesa, false};
    }
    e.mesa[p] = {h.carta, true};
    h.ocupado = false;
    e.duenio[h.carta] = Duenio::Mesa;
    ef.posicion = p;
    return ef;
  }
  const Duenio d = DuenioDe(l);
  for (int p = 0; p < e.cantMesa; ++p) {
    if (!((j.mesa >> p) & 1) || !e.mesa[p].ocupado) continue;
    e.mesa[p].ocupado = false;
    e.duenio[e.mesa[p].carta] = d;
    ef.tomadas |= Bit(e.mesa[p].carta);
  }
  h.ocupado = false;
  e.duenio[h.carta] = d;
  ef.tomadas |= Bit(h.carta);
  if (MesaVacia(e)) {
    ef.quelva = true;
    e.quelvas[Indice(l)] = MasUno(e.quelvas[Indice(l)]);
  }
  e.ultimo = d;
  return ef;
}

}  // namespace quelva::reglas
