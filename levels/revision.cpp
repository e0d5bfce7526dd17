#include "revision.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "experto.h"
#include "valor.h"

namespace quelva::niveles {

using namespace reglas;

namespace {

// The review's own seed: the same hand is always judged the same way.
constexpr std::uint64_t kSemillaRevision = 0x7e415a;

const char* const kNumeros[] = {"as", "dos", "tres", "cuatro", "cinco", "seis", "siete", "sota", "caballo", "rey"};
const char* const kPalos[] = {"espadas", "bastos", "oros", "copas"};

std::string Lista(const std::vector<std::string>& partes) {
  std::string s;
  for (std::size_t i = 0; i < partes.size(); ++i) {
    if (i > 0) s += i + 1 == partes.size() ? " y " : ", ";
    s += partes[i];
  }
  return s;
}

std::vector<std::string> Nombres(Cartas s) {
  std::vector<std::string> out;
  for (; s != 0; s &= s - 1) out.push_back(ConArticulo(static_cast<Carta>(std::countr_zero(s))));
  return out;
}

const Opcion* Busca(const std::vector<Opcion>& opciones, const Jugada& j) {
  for (const Opcion& o : opciones)
    if (o.jugada == j) return &o;
  return nullptr;
}

// A table that one card of the given number sweeps, once a card is added.
int ValorQueBarre(Cartas mesa) {
  const int falta = 15 - SumaDe(mesa);
  return falta >= 1 && falta <= 10 ? falta : 0;
}

std::string Porque(const Vista& v, const Opcion& hecha, const Opcion& mejor, double perdida) {
  const bool tomaMejor = mejor.jugada.tipo == Jugada::Tipo::Toma;
  const bool tomaHecha = hecha.jugada.tipo == Jugada::Tipo::Toma;
  if (mejor.quelva && !hecha.quelva) return "Con " + ConArticulo(mejor.carta) + " hacías quelva.";
  const bool sieteMejor = tomaMejor && Tiene(mejor.tomadas | Bit(mejor.carta), kSieteDeOros);
  const bool sieteHecha = tomaHecha && Tiene(hecha.tomadas | Bit(hecha.carta), kSieteDeOros);
  if (sieteMejor && !sieteHecha) {
    if (Tiene(v.Mesa(), kSieteDeOros))
      return "Dejaste el siete de oros en la mesa: lo levantabas con " + ConArticulo(mejor.carta) + ".";
    return "Podías llevarte el siete de oros levantando con él.";
  }
  if (tomaMejor && !tomaHecha) return "Tiraste pudiendo levantar.";
  if (!tomaHecha) {
    const int barre = ValorQueBarre(v.Mesa() | Bit(hecha.carta));
    const bool mejorDeja = !tomaMejor && ValorQueBarre(v.Mesa() | Bit(mejor.carta)) != 0;
    if (barre != 0 && !mejorDeja)
      return "Tu tirada dejó la mesa sumando " + std::to_string(15 - barre) + ": con un " +
             kNumeros[barre - 1] + " la computadora hacía quelva.";
  }
  if (tomaMejor && tomaHecha && PuntosDe(mejor.tomadas | Bit(mejor.carta)) > PuntosDe(hecha.tomadas | Bit(hecha.carta)))
    return "Con " + ConArticulo(mejor.carta) + " levantabas más: " + Lista(Nombres(mejor.tomadas)) + ".";
  char cifra[32];
  std::snprintf(cifra, sizeof cifra, "%.1f", perdida);
  std::string n = cifra;
  std::replace(n.begin(), n.end(), '.', ',');
  return "Así ganabas en promedio " + n + " puntos más en el resto de la mano.";
}

}  // namespace

std::string NombreCarta(Carta c) {
  if (!EsCarta(c)) return "?";
  return std::string(kNumeros[Numero(c) - 1]) + " de " + kPalos[static_cast<int>(PaloDe(c))];
}

std::string ConArticulo(Carta c) { return (EsCarta(c) && Numero(c) == 8 ? "la " : "el ") + NombreCarta(c); }

std::string Describe(const Vista& v, const Jugada& j) {
  const Carta carta = j.mano >= 0 && j.mano < kMano ? v.mano[j.mano].carta : 0;
  if (j.tipo == Jugada::Tipo::Tira) return "tirar " + ConArticulo(carta);
  Cartas tomadas = 0;
  for (std::uint64_t m = j.mesa; m != 0; m &= m - 1) {
    const int p = std::countr_zero(m);
    if (p < kMesaMax) tomadas |= Bit(v.mesa[p].carta);
  }
  std::string s = "levantar " + Lista(Nombres(tomadas)) + " con " + ConArticulo(carta);
  if (tomadas != 0 && tomadas == v.Mesa()) s += " (quelva)";
  return s;
}

std::optional<Observacion> RevisaJugada(const Vista& v, const Jugada& hecha, int numero) {
  const std::vector<Opcion> opciones = Opciones(v);
  const Opcion* oh = Busca(opciones, hecha);
  if (opciones.size() <= 1 || oh == nullptr) return std::nullopt;
  Experto experto(kSemillaRevision);
  const std::vector<Experto::Valoracion> valores = experto.Valora(v);
  std::size_t mejor = 0;
  double puntosHecha = 0;
  for (std::size_t k = 0; k < valores.size(); ++k) {
    if (valores[k].puntos > valores[mejor].puntos) mejor = k;
    if (valores[k].jugada == hecha) puntosHecha = valores[k].puntos;
  }
  const double perdida = valores[mejor].puntos - puntosHecha;
  if (perdida < kUmbralRevision) return std::nullopt;
  const Opcion* om = Busca(opciones, valores[mejor].jugada);
  if (om == nullptr) return std::nullopt;
  Observacion o;
  o.numero = numero;
  o.jugaste = Describe(v, hecha);
  o.mejor = Describe(v, om->jugada);
  o.porque = Porque(v, *oh, *om, perdida);
  o.perdida = perdida;
  return o;
}

}  // namespace quelva::niveles
