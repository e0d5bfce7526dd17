#include "estado_juego.h"

#include <algorithm>
#include <cstdint>

namespace quelva {

namespace {

constexpr reglas::Duenio DeCodigo(Duenio d) {
  switch (d) {
    case Duenio::Ninguno: return reglas::Duenio::Ninguno;
    case Duenio::LaMesa: return reglas::Duenio::Mesa;
    case Duenio::Player1: return reglas::Duenio::Cpu;
    case Duenio::Player2: return reglas::Duenio::Humano;
    case Duenio::Vacio:
    case Duenio::Otro: break;
  }
  return reglas::Duenio::Vacio;
}

reglas::Lugar LugarDe(const ImagenCarta& c) {
  const int k = c.Indice;
  return {static_cast<reglas::Carta>(reglas::EsCarta(k) ? k : 0), c.Visible};
}

}  // namespace

reglas::Estado EstadoDe(const Playing& juego) {
  reglas::Estado e;
  EstadoEn(juego, e);
  return e;
}

void EstadoEn(const Playing& juego, reglas::Estado& e) {
  const classnaipe& n = juego.naipe();
  const classquelva& q = juego.quelva();
  const Tablero& t = juego.tablero();
  // Read at every move of either side. The records' codes of the known
  // owners come one place after the rules' own, and the two codes around
  // them (the empty owner and any other text) are the rules' empty owner:
  // the forty owners are read in one subtraction and one minimum each.
  static_assert(DeCodigo(Duenio::Vacio) == reglas::Duenio::Vacio && DeCodigo(Duenio::Otro) == reglas::Duenio::Vacio);
  static_assert(static_cast<int>(Duenio::Otro) - 1 == static_cast<int>(reglas::Duenio::Vacio));
  static_assert(static_cast<int>(Duenio::Ninguno) - 1 == static_cast<int>(reglas::Duenio::Ninguno) &&
                static_cast<int>(Duenio::LaMesa) - 1 == static_cast<int>(reglas::Duenio::Mesa) &&
                static_cast<int>(Duenio::Player1) - 1 == static_cast<int>(reglas::Duenio::Cpu) &&
                static_cast<int>(Duenio::Player2) - 1 == static_cast<int>(reglas::Duenio::Humano));
  const auto& duenios = n.Guarda().duenio;
  constexpr auto kVacio = static_cast<std::uint8_t>(reglas::Duenio::Vacio);
  e.duenio[0] = reglas::Duenio::Ninguno;  // unused, as in a fresh match
  for (std::size_t k = 0; k < duenios.size(); ++k) {
    const auto codigo = static_cast<std::uint8_t>(static_cast<std::uint8_t>(duenios[k]) - 1);
    e.duenio[k + 1] = static_cast<reglas::Duenio>(std::min(codigo, kVacio));
  }
  for (int i = 0; i < Tablero::kMano; ++i) {
    e.manos[0][i] = LugarDe(t.FilaCpu()[i]);
    e.manos[1][i] = LugarDe(t.FilaHumano()[i]);
  }
  e.cantMesa = static_cast<std::uint8_t>(t.CantMesa());
  const auto mesa = t.FilaMesa();
  const std::size_t cant = std::min<std::size_t>(mesa.size(), reglas::kMesaMax);
  // Positions not in use hold what a fresh match's do: the row is copied
  // whole, in a few wide moves, and the positions in use written over it.
  e.mesa = reglas::detalle::kInicial.mesa;
  for (std::size_t j = 0; j < cant; ++j) e.mesa[j] = LugarDe(mesa[j]);
  e.quelvas = {q.QuelvaP1(), q.QuelvaP2()};
  e.ultimo = DeCodigo(q.UltimoqLevantaCodigo());
  e.turno = q.Turno();
  e.laMano = n.LaMano();
  e.primermano = n.Primermano();
  e.repartidas = n.Repartidas();
  e.puntaje = {n.Puntajecpu(), n.Puntajehumano()};
}

reglas::Cifras CifrasDe(const Playing& juego, Fila mano) {
  const Tablero& t = juego.tablero();
  const auto& numeros = juego.naipe().Guarda().numero;
  reglas::Cifras c;
  auto numero = [&](const ImagenCarta& img, int& n) {
    const int idx = img.Indice;
    if (!img.Visible || idx < 1 || idx > classnaipe::kCantCartas) return false;
    n = numeros[static_cast<std::size_t>(idx - 1)];
    return true;
  };
  for (int i = 0; i < Tablero::kMano; ++i)
    if (numero(t.Img(Ranura{mano, i}), c.mano[static_cast<std::size_t>(i)]))
      c.enMano |= static_cast<std::uint8_t>(1u << i);
  const auto mesa = t.FilaMesa();
  for (int j = 0; j < t.CantMesa() && j < reglas::kMesaMax; ++j)
    if (numero(mesa[static_cast<std::size_t>(j)], c.mesa[static_cast<std::size_t>(j)]))
      c.enMesa |= std::uint64_t{1} << j;
  return c;
}

}  // namespace quelva
