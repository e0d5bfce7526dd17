#include "partida_leida.h"

#include <limits>

#include "campos.h"
#include "imagen_archivo.h"
#include "ruta.h"
#include "val.h"

namespace quelva {
namespace {

bool EsDuenio(std::string_view d) {
  // Empty: what the cards left on the table get at the end of a hand when
  // nobody has taken a card since the game started.
  return d.empty() || d == owner::kNinguno || d == owner::kLaMesa || d == owner::kPlayer1 ||
         d == owner::kPlayer2;
}

bool EsUltimo(std::string_view d) {
  return d.empty() || d == owner::kPlayer1 || d == owner::kPlayer2;
}

bool EsPalo(std::string_view p) { return p == "espada" || p == "basto" || p == "oro" || p == "copa"; }

constexpr int kEnteroMax = std::numeric_limits<Entero>::max();

bool LeeEntero(LectorCampos& l, Entero& v, int min, int max) {
  return l.Entero16(v) && v >= min && v <= max;
}

// A tag and its card: the number at the start of the text, which must name
// a card of the deck.
bool LeeTag(LectorCampos& l, PartidaLeida::Elemento& e) {
  std::string tag;
  if (!l.Texto(tag)) return false;
  e.carta = ValEntero(tag);
  return e.carta >= 1 && e.carta <= classnaipe::kCantCartas;
}

bool LeeTablero(LectorCampos& l, PartidaLeida& p) {
  p.mesa.assign(Tablero::kMesaBase, {});
  for (int i = 0; i < Tablero::kMesaBase; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (i < Tablero::kMano &&
        !(LeeTag(l, p.cpu[u]) && LeeTag(l, p.humano[u]) && l.Verdad(p.cpu[u].visible) &&
          l.Verdad(p.humano[u].visible)))
      return false;
    if (!(LeeTag(l, p.mesa[u]) && l.Verdad(p.mesa[u].visible))) return false;
  }
  return true;
}

bool LeeRegistros(LectorCampos& l, PartidaLeida& p) {
  constexpr int kMax = classnaipe::kCantCartas;
  return l.Texto(p.nombre) && l.Texto(p.ultimo) && EsUltimo(p.ultimo) &&
         LeeEntero(l, p.repartidas, 0, kMax) && LeeEntero(l, p.quelvaP1, 0, kMax) &&
         LeeEntero(l, p.quelvaP2, 0, kMax) && LeeEntero(l, p.laMano, 0, 1) &&
         LeeEntero(l, p.puntajecpu, 0, kEnteroMax) && LeeEntero(l, p.puntajehumano, 0, kEnteroMax) &&
         l.Verdad(p.primermano) && LeeEntero(l, p.turno, 0, 1);
}

bool LeeMazo(LectorCampos& l, PartidaLeida& p) {
  for (PartidaLeida::Carta& c : p.mazo) {
    if (!l.Texto(c.duenio) || !EsDuenio(c.duenio) || !l.Texto(c.imagen) ||
        !LeeEntero(l, c.numero, 1, 10) || !l.Texto(c.palo) || !EsPalo(c.palo))
      return false;
  }
  return true;
}

// Further table positions, a tag line and a shown line each, from position 8
// on; a file without them is a table of eight.
bool LeeMesaExtra(LectorCampos& l, PartidaLeida& p) {
  while (l.QuedanDatos()) {
    if (static_cast<int>(p.mesa.size()) >= Tablero::kMesaMax) return false;
    PartidaLeida::Elemento e;
    if (!LeeTag(l, e) || !l.Verdad(e.visible)) return false;
    p.mesa.push_back(e);
  }
  return true;
}

int IndicePalo(std::string_view palo) {
  if (palo == "espada") return 0;
  if (palo == "basto") return 1;
  if (palo == "oro") return 2;
  return 3;
}

// The deals of a hand: ten cards at first (four to the table, three to each
// hand), then six at a time until the deck is out.
bool RepartidasPosibles(int r) { return r >= 10 && r <= classnaipe::kCantCartas && (r - 10) % 6 == 0; }

}  // namespace

bool LeePartida(std::string_view bytes, PartidaLeida& p) {
  LectorCampos l(bytes);
  return l.Texto(p.puntajeP1) && l.Texto(p.puntajeP2) && l.Texto(p.sumando) &&
         LeeTablero(l, p) && LeeRegistros(l, p) && LeeMazo(l, p) && LeeMesaExtra(l, p);
}

bool PartidaJugable(const PartidaLeida& p) {
  constexpr int kCartas = classnaipe::kCantCartas;
  // The first deal of a match is always behind a saved one: a first-deal
  // flag would deal the table again over the cards on it.
  if (p.primermano) return false;
  // Each card of the Spanish deck once: a number and a suit no other card has.
  bool valor[4][10] = {};
  for (const PartidaLeida::Carta& c : p.mazo) {
    bool& visto = valor[IndicePalo(c.palo)][c.numero - 1];
    if (visto) return false;
    visto = true;
  }

  // Every shown element holds a card of its owner, and no card shows twice.
  bool mostrada[kCartas + 1] = {};
  auto muestra = [&](const PartidaLeida::Elemento& e, const char* duenio, int& cuenta) {
    if (!e.visible) return true;
    if (mostrada[e.carta] || p.mazo[static_cast<std::size_t>(e.carta - 1)].duenio != duenio)
      return false;
    mostrada[e.carta] = true;
    ++cuenta;
    return true;
  };
  int manoCpu = 0, manoHumano = 0, enMesa = 0;
  for (int i = 0; i < Tablero::kMano; ++i) {
    const auto u = static_cast<std::size_t>(i);
    if (!muestra(p.cpu[u], owner::kPlayer1, manoCpu) ||
        !muestra(p.humano[u], owner::kPlayer2, manoHumano))
      return false;
  }
  for (const PartidaLeida::Elemento& e : p.mesa)
    if (!muestra(e, owner::kLaMesa, enMesa)) return false;

  // Every card in one place: the undealt deck, the table (shown there), a
  // hand or a pile. The empty owner is a hand's end, never a match at rest.
  int mazo = 0, mesa = 0, apiladas = 0;
  for (const PartidaLeida::Carta& c : p.mazo) {
    if (c.duenio == owner::kNinguno) ++mazo;
    else if (c.duenio == owner::kLaMesa) ++mesa;
    else if (c.duenio == owner::kPlayer1 || c.duenio == owner::kPlayer2) ++apiladas;
    else return false;
  }
  if (mesa != enMesa) return false;
  apiladas -= manoCpu + manoHumano;
  if (!RepartidasPosibles(p.repartidas) || mazo != kCartas - p.repartidas) return false;
  // A pile only grows by a take, and every take names the last taker.
  if (apiladas > 0 && p.ultimo.empty()) return false;

  // The players take turns, one card each, from hands dealt alike; the human
  // moves next once the game is open, so holds a card.
  if (manoHumano == 0) return false;
  const int adelanto = p.turno == 1 ? manoHumano - manoCpu : manoCpu - manoHumano;
  return adelanto == 0 || adelanto == 1;
}

bool ResuelveImagenes(PartidaLeida& p, const std::string& naipe, const std::string& carpeta) {
  classnaipe indice(naipe, carpeta);
  bool indiceLeido = false;
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    std::string& imagen = p.mazo[static_cast<std::size_t>(k - 1)].imagen;
    if (ImagenCargable(imagen)) continue;
    if (!indiceLeido) {
      try {
        indice.Setnaipe(classnaipe::kCantCartas);
      } catch (const FalloNaipe&) {
        return false;
      }
      indiceLeido = true;
    }
    if (!ImagenCargable(indice.Mazo_Imagen(k))) return false;
    imagen = indice.Mazo_Imagen(k);
  }
  return true;
}

}  // namespace quelva
