// Whole matches played through the engine, with the rules checked after
// every move and every hand.
#include <map>
#include <optional>
#include <random>

#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

// The board and the deck agree: every shown slot holds a card of its owner,
// no card is shown twice, and the deck still holds what was not dealt.
void CompruebaTablero(const Playing& j) {
  const Tablero& t = j.tablero();
  std::map<int, int> vistas;
  auto mira = [&](Ranura r, const char* duenio) {
    if (!t.Visible(r)) return;
    const int k = j.IndiceDe(r);
    ASSERT_GE(k, 1);
    ASSERT_LE(k, 40);
    EXPECT_EQ(j.naipe().Mazo_Duenio(k), duenio) << k;
    EXPECT_EQ(++vistas[k], 1) << "card " << k << " shown twice";
  };
  for (int i = 0; i < 3; ++i) {
    mira(Cpu(i), "player1");
    mira(Humano(i), "player2");
  }
  for (int p = 0; p < t.CantMesa(); ++p) mira(Mesa(p), "lamesa");
  int libres = 0;
  for (int k = 1; k <= 40; ++k) libres += j.naipe().Mazo_Duenio(k) == "ninguno";
  EXPECT_EQ(libres, 40 - j.naipe().Repartidas());
}

class Partidas : public JuegoPrueba {
 protected:
  // Plays matches to their end; the human moves at random among legal moves.
  void Juega(unsigned semilla, int partidas) {
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    for (int p = 1; p < partidas; ++p) io.respuestas.push_back(Respuesta::Si);

    std::optional<std::pair<int, int>> esperado;
    auto verificaPuntos = [&] {
      if (!esperado) return;
      EXPECT_EQ(juego->naipe().Puntajecpu(), esperado->first);
      EXPECT_EQ(juego->naipe().Puntajehumano(), esperado->second);
      esperado.reset();
    };
    io.alMensaje = [&](const Caja& c) {
      verificaPuntos();
      if (c.texto.rfind("GANADOR", 0) == 0 || c.texto == "JUEGO EMPATADO") {
        ++finales;
        const int cpu = juego->naipe().Puntajecpu(), hum = juego->naipe().Puntajehumano();
        EXPECT_TRUE(cpu >= 15 || hum >= 15);
        const std::string debe = cpu > hum ? "GANADOR CPU" : cpu < hum ? "GANADOR " : "JUEGO EMPATADO";
        EXPECT_EQ(c.texto, debe);
      }
    };
    io.alPausar = verificaPuntos;
    io.alResultados = [&](const Matriz& m) {
      verificaPuntos();
      ++manos;
      EXPECT_EQ(m[0][0] + m[0][1], 40);
      EXPECT_EQ(m[1][0] + m[1][1], 10);
      EXPECT_EQ(m[2][0] + m[2][1], 4);
      EXPECT_EQ(m[3][0] + m[3][1], 1);
      EXPECT_TRUE((m[3][0] == 1) != (m[3][1] == 1));
      for (int k = 1; k <= 40; ++k) {
        const std::string& d = juego->naipe().Mazo_Duenio(k);
        EXPECT_TRUE(d == "player1" || d == "player2" || (d.empty() && juego->quelva().UltimoqLevanta().empty()))
            << k << " " << d;
      }
      for (int p = 0; p < T().CantMesa(); ++p) EXPECT_FALSE(T().Visible(Mesa(p)));
      int cpu = juego->naipe().Puntajecpu(), hum = juego->naipe().Puntajehumano();
      for (int f = 0; f < 4; ++f) {
        cpu += m[f][0] > m[f][1];
        hum += m[f][0] < m[f][1];
      }
      esperado = {cpu + m[4][0], hum + m[4][1]};
    };

    {
      Arranca(std::uniform_real_distribution<>(0, 1)(gen));
      for (int jugada = 0; jugada < 100000 && !juego->Terminado(); ++jugada) {
        verificaPuntos();
        CompruebaTablero(*juego);
        if (::testing::Test::HasFatalFailure()) return;
        ASSERT_EQ(juego->quelva().Turno(), 1);
        const auto tomas = TomasDelHumano(*juego);
        std::vector<int> mano;
        for (int i = 0; i < 3; ++i)
          if (T().Visible(Humano(i))) mano.push_back(i);
        ASSERT_FALSE(mano.empty());
        const bool toma = !tomas.empty() && gen() % 3 != 0;
        if (toma) {
          const TomaHumana& t = tomas[gen() % tomas.size()];
          juego->Verifica(Humano(t.mano), "p");
          for (int p : t.mesa) juego->Verifica(Mesa(p), "m");
          ++tomasHumanas;
          juego->Levanta("player2");
        } else {
          const int i = mano[gen() % mano.size()];
          const auto antes = T().CantMesa();
          const auto pausas = io.pausas.size();
          juego->Juega(Humano(i));
          // Every drop that is played leads to a pause: the computer's reply
          // or the end of the hand.
          if (io.pausas.size() == pausas) {
            // A crowded table refused the drop: a take exists.
            ASSERT_FALSE(tomas.empty());
            EXPECT_EQ(T().CantMesa(), antes);
            ++rechazos;
          }
        }
      }
      if (!juego->Terminado()) FAIL() << "the match never ended";
    }
    EXPECT_EQ(io.terminado, 1);
    EXPECT_EQ(finales, partidas);
  }

  int manos = 0;
  int finales = 0;
  int tomasHumanas = 0;
  int rechazos = 0;
};

TEST_F(Partidas, WholeMatchesKeepEveryRule) {
  for (unsigned semilla : {1u, 2u, 3u, 4u, 5u, 6u}) {
    SCOPED_TRACE(semilla);
    manos = finales = 0;
    io = Guion();
    Juega(semilla, 4);
    EXPECT_GE(manos, 4 * 2);  // no match is won in one hand
    EXPECT_GT(tomasHumanas, 0);
    if (HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace quelva::prueba
