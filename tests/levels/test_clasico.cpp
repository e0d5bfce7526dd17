// The classic level is the game's own computer: on positions laid out by
// hand it finds what the greedy search finds and misses what it misses, and
// over whole matches of the game it chooses, at every one of the computer's
// pauses, the very move the game makes.
#include <gtest/gtest.h>

#include <random>

#include "cartel.h"
#include "clasico.h"
#include "estado_juego.h"
#include "jugada.h"
#include "juego_prueba.h"
#include "posiciones.h"

namespace quelva::prueba {
namespace {

using namespace reglas;

constexpr Carta E(int n) { return CartaDe(Palo::Espada, n); }
constexpr Carta B(int n) { return CartaDe(Palo::Basto, n); }
constexpr Carta O(int n) { return CartaDe(Palo::Oro, n); }
constexpr Carta C(int n) { return CartaDe(Palo::Copa, n); }

struct Caso {
  const char* que;
  Estado e;
  Jugada esperada;
};

Estado SinMano(Estado e, int i) {
  e.duenio[e.manos[0][i].carta] = reglas::Duenio::Ninguno;
  e.manos[0][i].ocupado = false;
  --e.repartidas;
  return e;
}

Estado SinMesa(Estado e, int j) {
  e.duenio[e.mesa[j].carta] = reglas::Duenio::Ninguno;
  e.mesa[j].ocupado = false;
  --e.repartidas;
  return e;
}

TEST(Clasico, TheGreedySearchAndItsBlindSpots) {
  const Caso casos[] = {
      {"an empty table: the last card goes", Posicion({E(5), E(6), E(9)}, {}, {}), Tira(2)},
      {"cards in slots 0 and 2, nothing to take", SinMano(Posicion({E(1), E(2), E(3)}, {}, {B(1)}), 1),
       Tira(2)},
      {"5 with 4, 3, 6: 5 + 4 + 6 is never tried", Posicion({E(5)}, {}, {E(4), B(3), B(6)}), Tira(0)},
      {"7 with 5, 6, 2, 1: the 6 is passed over", Posicion({E(7)}, {}, {E(5), B(6), E(2), E(1)}),
       Toma(0, Pos({0, 2, 3}))},
      {"the lower hand slot, though the other sweeps", Posicion({C(5), C(3)}, {}, {B(10), E(2)}),
       Toma(0, Pos({0}))},
      {"1 and two tens: the attempt from the 1 stays at 6",
       SinMesa(SinMesa(Posicion({E(5)}, {}, {E(1), B(10), O(1), O(2), C(10)}), 2), 3),
       Toma(0, Pos({1}))},
      {"3 and 7 before the 10", Posicion({E(5)}, {}, {E(3), E(7), E(10)}), Toma(0, Pos({0, 1}))},
      // Eight places full: the search of every set finds 4 + 6.
      {"a full table: the smallest set", Posicion({E(5)}, {}, {E(4), B(3), B(6), E(9), B(9), O(9), C(9), E(8)}),
       Toma(0, Pos({0, 2}))},
      // Seven places: the greedy search alone, which misses it.
      {"seven places: no search of every set", Posicion({E(5)}, {}, {E(4), B(3), B(6), E(9), B(9), O(9), C(9)}),
       Tira(0)},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    ASSERT_TRUE(Coherente(c.e));
    EXPECT_EQ(niveles::DecisionClasica(VistaDe(c.e, Lado::Cpu, {})).jugada, c.esperada);
  }
}

// The game's move, read off the board at the computer's pause: the marked
// cards when it takes, its last occupied position when it drops.
Jugada JugadaEnPausa(Tablero& t) {
  if (TextoCartel(t) == "Me llevo estas cartas") {
    std::uint64_t mesa = 0;
    for (int p = 0; p < t.CantMesa(); ++p)
      if (t.Marca(Mesa(p)) == 1) mesa |= std::uint64_t{1} << p;
    int mano = -1;
    for (int i = 0; i < 3; ++i)
      if (t.Marca(Cpu(i)) == 1) mano = i;
    return Toma(mano, mesa);
  }
  int ultima = 0;
  for (int i = 0; i < 3; ++i)
    if (t.Visible(Cpu(i))) ultima = i;
  return Tira(ultima);
}

class ClasicoYJuego : public JuegoPrueba {
 protected:
  // A whole match; the human drops whenever it may now and then, so that
  // the table crowds.
  void Partida(unsigned semilla) {
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    io = Guion();
    io.alPausar = [&] {
      if (TextoCartel(T()) == "Esta es la ultima mano") return;
      const Estado antes = EstadoDe(*juego);
      const Vista v = VistaDe(antes, Lado::Cpu, juego->historia());
      EXPECT_EQ(niveles::DecisionClasica(v).jugada, JugadaEnPausa(T()));
      bool llena = true;
      for (int j = 0; j < kMesaBase; ++j) llena = llena && antes.mesa[j].ocupado;
      mesaLlena += llena;
      ++pausas;
    };
    io.respuestas.push_back(Respuesta::No);
    {
      Arranca(std::uniform_real_distribution<>(0, 1)(gen));
      const bool amontona = semilla % 2 == 0;
      for (int n = 0; n < 100000 && !juego->Terminado(); ++n) {
        const Estado e = EstadoDe(*juego);
        const auto legales = JugadasLegales(e, Lado::Humano);
        ASSERT_FALSE(legales.empty());
        Jugada j = legales[gen() % legales.size()];
        if (amontona && legales.back().tipo == Jugada::Tipo::Tira) j = legales.back();
        if (j.tipo == Jugada::Tipo::Toma) {
          juego->Verifica(Humano(j.mano), "p");
          for (int p = 0; p < T().CantMesa(); ++p)
            if ((j.mesa >> p) & 1) juego->Verifica(Mesa(p), "m");
          juego->Levanta("player2");
        } else {
          juego->Juega(Humano(j.mano));
        }
      }
      if (!juego->Terminado()) FAIL() << "the match never ended";
    }
  }

  int pausas = 0;
  int mesaLlena = 0;  // pauses with the eight places full
};

TEST_F(ClasicoYJuego, ChoosesTheGamesOwnMoveAtEveryPause) {
  for (unsigned semilla = 1; semilla <= 80; ++semilla) {
    SCOPED_TRACE(semilla);
    Partida(semilla);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(pausas, 80 * 36);
  EXPECT_GT(mesaLlena, 100);
}

}  // namespace
}  // namespace quelva::prueba
