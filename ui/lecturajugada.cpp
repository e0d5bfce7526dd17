#include "lecturajugada.h"

#include "textosjugada.h"

namespace quelva::vista {

namespace {

using reglas::Carta;
using reglas::Cartas;
using reglas::Estado;
using reglas::Lado;

constexpr Lado kLados[] = {Lado::Cpu, Lado::Humano};

std::vector<Carta> Lista(Cartas s) {
  std::vector<Carta> v;
  for (; s != 0; s &= s - 1) v.push_back(static_cast<Carta>(std::countr_zero(s)));
  return v;
}

// Table cards of a state in position order.
std::vector<Carta> PorPosicion(const Estado& e, Cartas s) {
  std::vector<Carta> v;
  for (int j = 0; j < e.cantMesa; ++j) {
    const reglas::Lugar& l = e.mesa[static_cast<std::size_t>(j)];
    if (l.ocupado && reglas::Tiene(s, l.carta)) v.push_back(l.carta);
  }
  return v;
}

Cartas PilaOVacio(const Estado& e, Lado l) {
  Cartas s = reglas::Pila(e, l);
  // Before anybody took, the rest of the table goes to nobody and counts
  // for the human.
  if (l == Lado::Humano)
    for (int k = 1; k <= reglas::kCartas; ++k)
      if (e.duenio[static_cast<std::size_t>(k)] == reglas::Duenio::Vacio) s |= reglas::Bit(static_cast<Carta>(k));
  return s;
}

}  // namespace

Sitio SitioDe(const Estado& e, Carta c) {
  for (Lado l : kLados)
    for (int i = 0; i < reglas::kMano; ++i) {
      const reglas::Lugar& m = e.manos[static_cast<std::size_t>(reglas::Indice(l))][static_cast<std::size_t>(i)];
      if (m.ocupado && m.carta == c) return {Sitio::Zona::Mano, l, i};
    }
  for (int j = 0; j < e.cantMesa; ++j) {
    const reglas::Lugar& m = e.mesa[static_cast<std::size_t>(j)];
    if (m.ocupado && m.carta == c) return {Sitio::Zona::Mesa, Lado::Cpu, j};
  }
  switch (e.duenio[c]) {
    case reglas::Duenio::Cpu: return {Sitio::Zona::Pila, Lado::Cpu, 0};
    case reglas::Duenio::Humano:
    case reglas::Duenio::Vacio: return {Sitio::Zona::Pila, Lado::Humano, 0};
    default: break;
  }
  return {};
}

std::vector<Suceso> LeeSucesos(const Estado& antes, const Estado& despues) {
  std::vector<Suceso> r;
  const bool puntajeBaja = despues.puntaje[0] < antes.puntaje[0] || despues.puntaje[1] < antes.puntaje[1];
  const bool puntajeSube = despues.puntaje != antes.puntaje && !puntajeBaja;
  // In play a card only leaves the deck for a hand or the table, a hand for
  // the table or a pile, the table for a pile. One that goes any other way
  // (out of a pile, back into the deck, into a hand from anywhere but the
  // deck) was dealt again: a new hand, or a new match, which can begin
  // before anybody has taken anything.
  const Cartas mazoAntes = reglas::Resto(antes);
  bool otraVez = (reglas::Resto(despues) & ~mazoAntes) != 0;
  for (Lado l : kLados) {
    otraVez = otraVez || (PilaOVacio(antes, l) & ~PilaOVacio(despues, l)) != 0;
    otraVez = otraVez || (reglas::CartasEnMano(despues, l) & ~reglas::CartasEnMano(antes, l) & ~mazoAntes) != 0;
  }

  if (puntajeBaja || (otraVez && !puntajeSube)) {
    r.push_back({.tipo = TipoSuceso::NuevaPartida});
  } else if (otraVez) {
    r.push_back({.tipo = TipoSuceso::NuevaMano});
  } else {
    // Moves: cards that left a hand, and the table cards that went with them.
    const Cartas mesaAntes = reglas::CartasEnMesa(antes);
    // The side that was to move first: the flow's flag is 1 while the human is to move.
    const Lado primero = antes.turno == 1 ? Lado::Humano : Lado::Cpu;
    for (Lado l : {primero, reglas::Otro(primero)}) {
      const Cartas manoAntes = reglas::CartasEnMano(antes, l);
      const Cartas nuevasEnPila = PilaOVacio(despues, l) & ~PilaOVacio(antes, l);
      const Cartas dejadas = manoAntes & reglas::CartasEnMesa(despues);
      for (Carta c : Lista(dejadas)) {
        Suceso s{.tipo = TipoSuceso::Jugada, .lado = l, .carta = c};
        s.movimientos.push_back({c, SitioDe(antes, c), SitioDe(despues, c)});
        r.push_back(std::move(s));
      }
      const Cartas conQue = nuevasEnPila & manoAntes;
      const Cartas deLaMesa = nuevasEnPila & mesaAntes;
      if (conQue != 0) {
        Suceso s{.tipo = TipoSuceso::Toma, .lado = l, .carta = static_cast<Carta>(std::countr_zero(conQue))};
        s.tomadas = PorPosicion(antes, deLaMesa);
        s.quelva = mesaAntes != 0 && (mesaAntes & ~deLaMesa) == 0;
        s.movimientos.push_back({s.carta, SitioDe(antes, s.carta), SitioDe(despues, s.carta)});
        for (Carta c : s.tomadas) s.movimientos.push_back({c, SitioDe(antes, c), SitioDe(despues, c)});
        r.push_back(std::move(s));
      } else if (deLaMesa != 0) {
        Suceso s{.tipo = TipoSuceso::Recogida, .lado = l};
        s.tomadas = PorPosicion(antes, deLaMesa);
        s.nadie = l == Lado::Humano && (reglas::Pila(despues, l) & deLaMesa) == 0;
        for (Carta c : s.tomadas) s.movimientos.push_back({c, SitioDe(antes, c), SitioDe(despues, c)});
        r.push_back(std::move(s));
      }
    }
  }
  // The deal: cards that were in the deck before (or all cards, after a new
  // hand) and lie in a hand or on the table now.
  const bool todoNuevo = !r.empty() && r.front().tipo != TipoSuceso::Jugada &&
                         r.front().tipo != TipoSuceso::Toma && r.front().tipo != TipoSuceso::Recogida;
  Suceso reparto{.tipo = TipoSuceso::Reparto};
  for (int k = 1; k <= reglas::kCartas; ++k) {
    const auto c = static_cast<Carta>(k);
    const Sitio ahora = SitioDe(despues, c);
    if (ahora.zona != Sitio::Zona::Mano && ahora.zona != Sitio::Zona::Mesa) continue;
    const Sitio antesS = todoNuevo ? Sitio{} : SitioDe(antes, c);
    if (antesS.zona == Sitio::Zona::Mazo) reparto.movimientos.push_back({c, Sitio{}, ahora});
  }
  if (!reparto.movimientos.empty()) r.push_back(std::move(reparto));
  return r;
}

std::vector<std::string> Describe(const Suceso& s, const std::string& nombre) {
  const std::string humano = texto::Jugador(nombre);
  const std::string quien = s.lado == Lado::Cpu ? texto::Cpu() : humano;
  switch (s.tipo) {
    case TipoSuceso::Jugada: return {texto::Juega(quien, s.carta)};
    case TipoSuceso::Toma: {
      std::vector<std::string> v{texto::Toma(quien, s.carta, s.tomadas)};
      if (s.quelva) v.push_back(texto::Quelva(quien));
      return v;
    }
    case TipoSuceso::Recogida:
      return {s.nadie ? texto::RecogeNadie(humano, s.tomadas) : texto::Recoge(quien, s.tomadas)};
    case TipoSuceso::NuevaMano:
    case TipoSuceso::NuevaPartida:
    case TipoSuceso::Reparto: break;
  }
  return {};
}

}  // namespace quelva::vista
