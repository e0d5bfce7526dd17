#include "posicion.h"

#include <string>

#include "estado_juego.h"
#include "jugada.h"

namespace quelva::prueba {

void Arranca(Playing& juego, AzarGuion& azar, double x) {
  azar.numeros.push_back(x);
  juego.Load();
}

void Vacia(Playing& juego, AzarGuion& azar, Guion& io) {
  Arranca(juego, azar);
  Tablero& t = juego.tablero();
  for (int i = 0; i < 3; ++i) {
    t.Mostrar(Cpu(i), false);
    t.Mostrar(Humano(i), false);
  }
  for (int j = 0; j < t.CantMesa(); ++j) t.Mostrar(Mesa(j), false);
  for (int k = 1; k <= 40; ++k) juego.naipe().aMazo_Duenio(k, "ninguno");
  juego.naipe().aPrimermano(false);
  juego.naipe().aRepartidas(40);
  juego.quelva().aTurno(1);
  juego.EmprolijaDesktop();
  io.Limpia();
}

void Pon(Playing& juego, Ranura r, int idx) {
  Tablero& t = juego.tablero();
  if (r.fila == Fila::Mesa) t.AseguraMesa(r.pos);
  t.PonerPicture(r, juego.naipe().Mazo_Imagen(idx));
  t.PonerIndice(r, idx);
  t.Mostrar(r, true);
  t.Habilitar(r, r.fila != Fila::Cpu);
  if (r.fila == Fila::Cpu) t.MostrarReverso(r.pos, true);
  const char* duenio = r.fila == Fila::Mesa ? "lamesa" : r.fila == Fila::Cpu ? "player1" : "player2";
  juego.naipe().aMazo_Duenio(idx, duenio);
}

std::vector<TomaHumana> TomasDelHumano(const Playing& juego) {
  std::vector<TomaHumana> tomas;
  for (const reglas::Jugada& j : reglas::TomasLegales(EstadoDe(juego), reglas::Lado::Humano)) {
    TomaHumana& t = tomas.emplace_back(TomaHumana{j.mano, {}});
    for (int p = 0; p < reglas::kMesaMax; ++p)
      if ((j.mesa >> p) & 1) t.mesa.push_back(p);
  }
  return tomas;
}

}  // namespace quelva::prueba
