// Opening a saved game: the whole file is read and checked before anything
// of the match in progress changes, so a damaged file leaves it as it was.
#include <functional>
#include <utility>

#include "archivo.h"
#include "partida.h"
#include "partida_leida.h"

namespace quelva {
namespace {

void Dibuja(Playing& juego, Ranura r, const PartidaLeida& p, int carta) {
  juego.tablero().PonerPicture(r, p.mazo[static_cast<std::size_t>(carta - 1)].imagen);
  juego.tablero().PonerIndice(r, carta);
}

// The fresh start's board and records take the file's values, as each setter
// of the records and each element of the board stores them.
void Aplica(Playing& juego, const PartidaLeida& p) {
  Tablero& t = juego.tablero();
  t.PonerPuntajeP1(p.puntajeP1);
  t.PonerPuntajeP2(p.puntajeP2);
  t.PonerSumandoCaption(p.sumando);

  classnaipe& naipe = juego.naipe();
  classquelva& quelva = juego.quelva();
  naipe.aNombrejugador(p.nombre);
  quelva.aUltimoqLevanta(p.ultimo);
  naipe.aRepartidas(p.repartidas);
  quelva.aQuelvaP1(p.quelvaP1);
  quelva.aQuelvaP2(p.quelvaP2);
  naipe.aLaMano(p.laMano);
  naipe.aPuntajecpu(p.puntajecpu);
  naipe.aPuntajehumano(p.puntajehumano);
  naipe.aPrimermano(p.primermano);
  quelva.aTurno(p.turno);
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    const PartidaLeida::Carta& c = p.mazo[static_cast<std::size_t>(k - 1)];
    naipe.aMazo_Duenio(k, c.duenio);
    naipe.aMazo_Imagen(k, c.imagen);
    naipe.aMazo_Numero(k, c.numero);
    naipe.aMazo_Palo(k, c.palo);
  }

  for (int i = 0; i < Tablero::kMano; ++i) {
    const auto u = static_cast<std::size_t>(i);
    Dibuja(juego, Cpu(i), p, p.cpu[u].carta);
    t.Mostrar(Cpu(i), p.cpu[u].visible);
    Dibuja(juego, Humano(i), p, p.humano[u].carta);
    t.Mostrar(Humano(i), p.humano[u].visible);
  }
  // Only the positions the file holds: the fresh start's further ones go.
  for (int j = Tablero::kMesaBase; j < t.CantMesa(); ++j) t.Mostrar(Mesa(j), false);
  t.RecortaMesa();
  for (std::size_t j = 0; j < p.mesa.size(); ++j) {
    const Ranura r = Mesa(static_cast<int>(j));
    t.AseguraMesa(r.pos);
    // Further positions take clicks as those of a crowded table in play do.
    t.Habilitar(r, true);
    Dibuja(juego, r, p, p.mesa[j].carta);
    t.Mostrar(r, p.mesa[j].visible);
  }

  t.PonerNombres(naipe.Nombrejugador());
  // The computer's cards stay hidden whatever the fresh start showed.
  for (int i = 0; i < Tablero::kMano; ++i) t.MostrarReverso(i, t.Visible(Cpu(i)));
  t.MostrarVentana();
}

// The fresh start runs to its end, the computer's move and its pause
// included, before the file's values go over it: a step let go of while it
// waits is resumed by the game, and this one with it.
Paso<> ReiniciaYAplica(Playing& juego, PartidaLeida p, std::function<void()> cargada) {
  co_await juego.Reinicia();
  Aplica(juego, p);
  if (cargada) cargada();
}

}  // namespace

bool Partida::CargarJuego(const std::string& filename, std::function<void()> cargada) {
  std::string bytes;
  PartidaLeida p;
  if (!LeeArchivoRegular(filename, kTamanioArchivoMax, bytes) || !LeePartida(bytes, p) ||
      !PartidaJugable(p) || !ResuelveImagenes(p, juego.RutaNaipe(), juego.Carpeta()))
    return Falla();
  ReiniciaYAplica(juego, std::move(p), std::move(cargada));
  return true;
}

}  // namespace quelva
