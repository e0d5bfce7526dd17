#include <set>

#include "cartel.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

class Puntos : public JuegoPrueba {
 protected:
  // The hand is played out: the computer owns the given cards, the human
  // the rest; the next DecideTurno ends the hand.
  void FinDeMano(const std::set<int>& cpu, Entero q1, Entero q2, Entero p1, Entero p2) {
    Vacia();
    for (int k = 1; k <= 40; ++k) juego->naipe().aMazo_Duenio(k, cpu.count(k) ? "player1" : "player2");
    juego->quelva().aQuelvaP1(q1);
    juego->quelva().aQuelvaP2(q2);
    juego->quelva().aUltimoqLevanta("player2");
    juego->naipe().aPuntajecpu(p1);
    juego->naipe().aPuntajehumano(p2);
    juego->naipe().aNombrejugador("Ana");
    T().PonerPuntajeP1(std::to_string(p1));
    T().PonerPuntajeP2(std::to_string(p2));
  }
  static std::set<int> Rango(int desde, int hasta, std::set<int> s = {}) {
    for (int k = desde; k <= hasta; ++k) s.insert(k);
    return s;
  }
};

// Computer: 22 cards, 4 oros, 2 sevens (espada, basto); the human has the
// seven of oros and the copa seven.
std::set<int> Reparto22() {
  std::set<int> s;
  for (int v = 1; v <= 10; ++v) s.insert(Espada(v));
  for (int v = 1; v <= 8; ++v) s.insert(Basto(v));
  for (int v = 1; v <= 4; ++v) s.insert(Oro(v));
  return s;
}

TEST_F(Puntos, CountAndPointsOfAHand) {
  struct Caso {
    const char* nombre;
    std::set<int> cpu;
    Entero q1, q2;
    Matriz matriz;
    Entero puntosCpu, puntosHumano;
  };
  std::set<int> parejo;
  for (int v = 1; v <= 10; ++v) parejo.insert(Espada(v));
  for (int v = 1; v <= 5; ++v) parejo.insert(Oro(v)), parejo.insert(Basto(v));
  const Caso casos[] = {
      {"22 to 18", Reparto22(), 1, 0, {{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {1, 0}}}, 2, 2},
      {"20 to 20, 5 to 5", parejo, 0, 0, {{{20, 20}, {5, 5}, {1, 3}, {0, 1}, {0, 0}}}, 0, 2},
      {"sweeps count one each", Reparto22(), 2, 3, {{{22, 18}, {4, 6}, {2, 2}, {0, 1}, {2, 3}}}, 3, 5},
  };
  for (const auto& c : casos) {
    FinDeMano(c.cpu, c.q1, c.q2, 3, 4);
    std::string p1Durante;
    io.alResultados = [&](const Matriz&) { p1Durante = T().puntajeP1Lbl(); };
    juego->DecideTurno();
    ASSERT_EQ(io.resultados.size(), 1u) << c.nombre;
    EXPECT_EQ(io.resultados[0], c.matriz) << c.nombre;
    EXPECT_EQ(p1Durante, "3") << c.nombre;  // old totals while the count is shown
    EXPECT_EQ(juego->naipe().Puntajecpu(), 3 + c.puntosCpu) << c.nombre;
    EXPECT_EQ(juego->naipe().Puntajehumano(), 4 + c.puntosHumano) << c.nombre;
    EXPECT_EQ(T().puntajeP1Lbl(), std::to_string(3 + c.puntosCpu)) << c.nombre;
    EXPECT_EQ(T().puntajeP2Lbl(), std::to_string(4 + c.puntosHumano)) << c.nombre;
    // The next hand was dealt.
    EXPECT_EQ(juego->quelva().QuelvaP1(), 0) << c.nombre;
    EXPECT_EQ(juego->naipe().Repartidas(), 10) << c.nombre;
    EXPECT_EQ(io.pausas.front(), 1500) << c.nombre;
  }
}

TEST_F(Puntos, TheLastHandNoticeStandsDuringThePause) {
  FinDeMano(Reparto22(), 0, 0, 0, 0);
  std::string cartel;
  io.alPausar = [&] { if (cartel.empty()) cartel = TextoCartel(T()); };
  juego->DecideTurno();
  EXPECT_EQ(cartel, "Esta es la ultima mano");
}

TEST_F(Puntos, LaManoFlipsAtTheEndOfEveryHand) {
  FinDeMano(Reparto22(), 0, 0, 0, 0);
  juego->naipe().aLaMano(1);
  juego->DecideTurno();
  EXPECT_EQ(juego->naipe().LaMano(), 0);
  FinDeMano(Reparto22(), 0, 0, 0, 0);
  juego->naipe().aLaMano(7);
  juego->DecideTurno();
  EXPECT_EQ(juego->naipe().LaMano(), 0);
}

TEST_F(Puntos, CardsLeftOnTheTableGoToTheLastTaker) {
  struct Caso { const char* ultimo; int columna; };
  for (const Caso c : {Caso{"player1", 0}, Caso{"player2", 1}, Caso{"", 1}}) {
    FinDeMano({}, 0, 0, 0, 0);
    for (int k = 1; k <= 40; ++k) juego->naipe().aMazo_Duenio(k, k <= 30 ? "player1" : "player2");
    juego->naipe().aMazo_Duenio(Copa(7), "lamesa");
    juego->naipe().aMazo_Duenio(Copa(9), "lamesa");
    Pon(Mesa(2), Copa(7));
    Pon(Mesa(6), Copa(9));
    juego->quelva().aUltimoqLevanta(c.ultimo);
    std::string duenio;
    io.alResultados = [&](const Matriz&) { duenio = juego->naipe().Mazo_Duenio(Copa(7)); };
    juego->DecideTurno();
    EXPECT_EQ(duenio, c.ultimo);
    EXPECT_EQ(io.resultados[0][0][c.columna], c.columna == 0 ? 32 : 10) << c.ultimo;
    EXPECT_EQ(io.resultados[0][0][0] + io.resultados[0][0][1], 40);
  }
}

TEST_F(Puntos, EndOfMatch) {
  struct Caso {
    const char* nombre;
    Entero q1, q2, p1, p2;
    std::string texto, titulo;
  };
  const Caso casos[] = {
      {"human wins", 0, 1, 14, 13, "GANADOR Ana", "Final"},
      {"draw", 1, 0, 14, 14, "JUEGO EMPATADO", ""},
      {"computer wins", 1, 0, 13, 2, "GANADOR CPU", "Final"},
      {"no lead needed", 1, 0, 13, 12, "GANADOR CPU", "Final"},
  };
  for (const auto& c : casos) {
    FinDeMano(Reparto22(), c.q1, c.q2, c.p1, c.p2);
    juego->DecideTurno();
    EXPECT_TRUE(juego->Terminado()) << c.nombre;
    ASSERT_EQ(io.cajas.size(), 2u) << c.nombre;
    EXPECT_EQ(io.cajas[0].texto, c.texto) << c.nombre;
    EXPECT_EQ(io.cajas[0].titulo, c.titulo) << c.nombre;
    EXPECT_EQ(io.cajas[0].icono, Icono::Exclamacion) << c.nombre;
    EXPECT_EQ(io.cajas[1].texto, "¿Jugar de nuevo?");
    EXPECT_EQ(io.cajas[1].titulo, "Fin de Juego");
    EXPECT_EQ(io.cajas[1].icono, Icono::Pregunta);
    EXPECT_EQ(io.cajas[1].botones, Botones::SiNo);
    EXPECT_EQ(io.terminado, 1) << c.nombre;
    io.terminado = 0;
  }
}

TEST_F(Puntos, PlayingAgainStartsANewMatch) {
  FinDeMano(Reparto22(), 1, 0, 14, 14);
  io.respuestas.push_back(Respuesta::Si);
  azar.numeros.push_back(0.1);
  juego->DecideTurno();
  EXPECT_EQ(io.terminado, 0);
  EXPECT_EQ(juego->naipe().Puntajecpu(), 0);
  EXPECT_EQ(juego->naipe().Puntajehumano(), 0);
  EXPECT_EQ(T().puntajeP1Lbl(), "0");
  EXPECT_EQ(juego->naipe().Repartidas(), 10);
  EXPECT_EQ(juego->quelva().QuelvaP1(), 0);
}

TEST_F(Puntos, ReachingFifteenInTheMiddleOfAHandEndsNothing) {
  Vacia();
  juego->naipe().aPuntajecpu(20);
  Pon(Humano(0), Oro(5));
  Pon(Humano(1), Oro(6));
  Pon(Cpu(0), Oro(3));
  Pon(Cpu(1), Oro(4));
  Pon(Mesa(0), Copa(1));
  juego->Juega(Humano(0));
  EXPECT_TRUE(io.resultados.empty());
  EXPECT_EQ(io.terminado, 0);
}

}  // namespace
}  // namespace quelva::prueba
