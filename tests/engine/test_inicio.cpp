#include <map>
#include <set>

#include "cartel.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

class Inicio : public JuegoPrueba {};

std::map<std::string, int> Duenios(const classnaipe& n) {
  std::map<std::string, int> m;
  for (int k = 1; k <= 40; ++k) ++m[n.Mazo_Duenio(k)];
  return m;
}

TEST_F(Inicio, ComputerDealsAndTheHumanStarts) {
  std::vector<std::string> carteles;
  struct Espia : ObservadorTablero {
    std::vector<std::string>* carteles;
    const Tablero* t;
    void Cambio(Elemento e, Ranura) override {
      if (e == Elemento::Cartel) carteles->push_back(TextoCartel(*t));
    }
  } espia;
  espia.carteles = &carteles;
  espia.t = &T();
  T().Observar(&espia);
  azar.numeros.push_back(0.49);
  juego->Load();
  EXPECT_EQ(juego->naipe().LaMano(), 0);
  ASSERT_EQ(carteles.size(), 2u);
  EXPECT_EQ(carteles[0], "Reparte Cpu - Juega ");
  EXPECT_EQ(carteles[1], "Juega ");
  EXPECT_EQ(juego->quelva().Turno(), 1);
  EXPECT_TRUE(T().VentanaVisible());
  EXPECT_TRUE(io.pausas.empty());
}

TEST_F(Inicio, HumanDealsAndTheComputerMovesAtOnce) {
  Arranca(0.5);
  EXPECT_EQ(juego->naipe().LaMano(), 1);
  EXPECT_EQ(io.pausas.size(), 1u);  // the computer's move
  EXPECT_EQ(TextoCartel(T()), "Juega ");
  EXPECT_EQ(juego->quelva().Turno(), 1);
}

TEST_F(Inicio, FirstDealCountsOwnersAndSlots) {
  Arranca(0.1);
  const classnaipe& n = juego->naipe();
  EXPECT_EQ(n.Repartidas(), 10);
  EXPECT_FALSE(n.Primermano());
  auto d = Duenios(n);
  EXPECT_EQ(d["lamesa"], 4);
  EXPECT_EQ(d["player1"], 3);
  EXPECT_EQ(d["player2"], 3);
  EXPECT_EQ(d["ninguno"], 30);
  std::set<std::string> tags;
  for (int j = 0; j < 8; ++j) {
    EXPECT_EQ(T().Visible(Mesa(j)), j < 4) << j;
    if (j < 4) {
      tags.insert(T().Tag(Mesa(j)));
      EXPECT_EQ(n.Mazo_Duenio(std::stoi(T().Tag(Mesa(j)))), "lamesa");
      EXPECT_EQ(T().Picture(Mesa(j)), n.Mazo_Imagen(std::stoi(T().Tag(Mesa(j)))));
    }
  }
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(T().Visible(Cpu(i)));
    EXPECT_TRUE(T().ReversoVisible(i));
    EXPECT_FALSE(T().Enabled(Cpu(i)));
    EXPECT_TRUE(T().Enabled(Humano(i)));
    EXPECT_EQ(n.Mazo_Duenio(std::stoi(T().Tag(Cpu(i)))), "player1");
    EXPECT_EQ(n.Mazo_Duenio(std::stoi(T().Tag(Humano(i)))), "player2");
    tags.insert(T().Tag(Cpu(i)));
    tags.insert(T().Tag(Humano(i)));
  }
  EXPECT_EQ(tags.size(), 10u);  // no card twice
  EXPECT_EQ(T().puntajeP1Lbl(), "0");
  EXPECT_EQ(T().puntajeP2Lbl(), "0");
}

TEST_F(Inicio, DrawsFollowTheRandomSourceAndRepeatOnTakenCards) {
  // LaMano, then four table cards, three for the computer, three for the
  // human; a draw of a card already dealt is void.
  auto carta = [](int k) { return (k - 0.5) / 40; };
  azar.numeros = {0.0,      carta(1), carta(1),  carta(2),  carta(3),  carta(4),
                  carta(5), carta(6), carta(7), carta(40), carta(39), carta(38)};
  juego->Load();
  EXPECT_EQ(T().Tag(Mesa(0)), "1");
  EXPECT_EQ(T().Tag(Mesa(1)), "2");  // the second 0.0 was void
  EXPECT_EQ(T().Tag(Mesa(2)), "3");
  EXPECT_EQ(T().Tag(Mesa(3)), "4");
  EXPECT_EQ(T().Tag(Cpu(0)), "5");
  EXPECT_EQ(T().Tag(Cpu(1)), "6");
  EXPECT_EQ(T().Tag(Cpu(2)), "7");
  EXPECT_EQ(T().Tag(Humano(0)), "40");
  EXPECT_EQ(T().Tag(Humano(1)), "39");
  EXPECT_EQ(T().Tag(Humano(2)), "38");
}

TEST_F(Inicio, EmptyNameGivesLabelsEndingInASpace) {
  Arranca(0.1);
  EXPECT_EQ(TextoCartel(T()), "Juega ");
  EXPECT_EQ(T().namelbl(), "");
}

TEST_F(Inicio, ANewHandDealtByTheHumanShowsItsLabels) {
  Arranca(0.1);
  juego->naipe().aNombrejugador("Ana");
  juego->naipe().aPrimermano(true);
  juego->naipe().aLaMano(1);
  for (int i = 0; i < 3; ++i) T().Mostrar(Cpu(i), false), T().Mostrar(Humano(i), false);
  juego->naipe().Setnaipe(40);
  juego->naipe().aRepartidas(0);
  struct Espia : ObservadorTablero {
    std::vector<std::string> carteles;
    const Tablero* t = nullptr;
    void Cambio(Elemento e, Ranura) override {
      if (e == Elemento::Cartel) carteles.push_back(TextoCartel(*t));
    }
  } espia;
  espia.t = &T();
  T().Observar(&espia);
  juego->DecideTurno();
  ASSERT_GE(espia.carteles.size(), 4u);
  EXPECT_EQ(espia.carteles[0], "Reparte Ana - Juega Cpu");
  EXPECT_EQ(espia.carteles[1], "Juega Cpu");
  EXPECT_EQ(espia.carteles.back(), "Juega Ana");
  T().Observar(nullptr);
}

TEST_F(Inicio, MissingCardIndexEndsTheProgramAfterTwoMessages) {
  CarpetaPrueba vacia(false);
  Playing j(vacia.ruta(), io, azar);
  j.Load();
  EXPECT_TRUE(j.Terminado());
  ASSERT_EQ(io.cajas.size(), 2u);
  EXPECT_EQ(io.cajas[0].texto, "El archivo naipes.dat esta dañado o no existe");
  EXPECT_EQ(io.cajas[0].titulo, "Error grave");
  EXPECT_EQ(io.cajas[0].icono, Icono::Critico);
  EXPECT_EQ(io.cajas[0].botones, Botones::Aceptar);
  EXPECT_EQ(io.cajas[1].texto, "Reinstale el programa");
  EXPECT_EQ(io.cajas[1].icono, Icono::Ninguno);
  EXPECT_EQ(io.cajas[1].titulo, "");
  EXPECT_EQ(io.terminado, 1);
  for (int i = 0; i < 3; ++i) EXPECT_FALSE(j.tablero().Visible(Humano(i)));
  EXPECT_FALSE(j.tablero().VentanaVisible());
}

TEST_F(Inicio, ResetKeepsTheLastTakerAndClearsSweeps) {
  Arranca();
  juego->quelva().aUltimoqLevanta("player1");
  juego->quelva().aQuelvaP1(3);
  juego->naipe().aPuntajehumano(9);
  azar.numeros.push_back(0.1);
  juego->ResetGame();
  EXPECT_EQ(juego->quelva().UltimoqLevanta(), "player1");
  EXPECT_EQ(juego->quelva().QuelvaP1(), 0);
  EXPECT_EQ(juego->naipe().Puntajehumano(), 0);
  EXPECT_EQ(juego->naipe().Repartidas(), 10);
}

TEST_F(Inicio, ADealWithTooFewFreeCardsStops) {
  Vacia();
  for (int k = 1; k <= 38; ++k) juego->naipe().aMazo_Duenio(k, "player1");
  juego->naipe().aRepartidas(0);
  juego->quelva().aTurno(0);
  // Two free cards for six places: the deal gives what there is and returns.
  juego->DecideTurno();
  EXPECT_EQ(juego->naipe().Repartidas(), 2);
  EXPECT_EQ(juego->naipe().Mazo_Duenio(39), "player1");
  EXPECT_EQ(juego->naipe().Mazo_Duenio(40), "player1");
}

TEST(Azar, NewMatchesAreNotPredictable) {
  AzarReloj a, b;
  a.Randomize();
  b.Randomize();
  std::vector<double> sa, sb;
  for (int i = 0; i < 8; ++i) {
    sa.push_back(a.Rnd());
    sb.push_back(b.Rnd());
    EXPECT_GE(sa.back(), 0.0);
    EXPECT_LT(sa.back(), 1.0);
  }
  EXPECT_NE(sa, sb);
}

}  // namespace
}  // namespace quelva::prueba
