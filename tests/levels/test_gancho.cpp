// The game with a level choosing the computer's moves: the classic level
// plays exactly the game's own search, any other level's choice is the
// move made, and the hand's history the game keeps is every move of both
// sides.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "cartel.h"
#include "estado_juego.h"
#include "experto.h"
#include "jugada.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

using namespace reglas;

// The take the marked cards make at the computer's pause.
Jugada TomaEnPausa(Tablero& t) {
  std::uint64_t mesa = 0;
  for (int p = 0; p < t.CantMesa(); ++p)
    if (t.Marca(Mesa(p)) == 1) mesa |= std::uint64_t{1} << p;
  int mano = -1;
  for (int i = 0; i < 3; ++i)
    if (t.Marca(Cpu(i)) == 1) mano = i;
  return Toma(mano, mesa);
}

class Gancho : public JuegoPrueba {
 protected:
  // Plays one whole match with random moves on the human's side; calls
  // alTurno with the state at each of the human's turns.
  template <class F>
  void Partida(unsigned semilla, F alTurno) {
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    io.respuestas.push_back(Respuesta::No);
    {
      Arranca(std::uniform_real_distribution<>(0, 1)(gen));
      for (int n = 0; n < 100000 && !juego->Terminado(); ++n) {
        const Estado e = EstadoDe(*juego);
        alTurno(e);
        const auto legales = JugadasLegales(e, Lado::Humano);
        ASSERT_FALSE(legales.empty());
        const Jugada j = legales[gen() % legales.size()];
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
};

// The same match twice, once with the game's own search and once with the
// classic level: the same boxes, pauses and counts, and the same state at
// every turn of the human.
TEST_F(Gancho, TheClassicLevelPlaysTheGamesOwnMatch) {
  for (unsigned semilla = 1; semilla <= 6; ++semilla) {
    SCOPED_TRACE(semilla);
    std::vector<Estado> propios, conNivel;
    io = Guion();
    Partida(semilla, [&](const Estado& e) { propios.push_back(e); });
    const auto textos = io.Textos();
    const auto resultados = io.resultados;
    const auto pausas = io.pausas.size();

    juego = std::make_unique<Playing>(dir.ruta(), io, azar);
    juego->PonerNivel(niveles::CreaNivel(niveles::Nombre::Clasico, 0));
    io = Guion();
    Partida(semilla, [&](const Estado& e) { conNivel.push_back(e); });
    EXPECT_EQ(conNivel, propios);
    EXPECT_EQ(io.Textos(), textos);
    EXPECT_EQ(io.resultados, resultados);
    EXPECT_EQ(io.pausas.size(), pausas);
    EXPECT_GT(propios.size(), 36u);
    juego = std::make_unique<Playing>(dir.ruta(), io, azar);
  }
}

// With another level the computer makes the move its level chooses from
// its view, and the history holds every move of the hand, the computer's
// last.
TEST_F(Gancho, AnotherLevelsChoiceIsTheMoveMade) {
  niveles::ParametrosExperto p;
  p.muestras = 16;
  for (niveles::Nombre n : {niveles::Nombre::Intermedio, niveles::Nombre::Experto}) {
    SCOPED_TRACE(static_cast<int>(n));
    auto crea = [&]() -> std::unique_ptr<niveles::Nivel> {
      if (n == niveles::Nombre::Experto) return std::make_unique<niveles::Experto>(42, p);
      return niveles::CreaNivel(n, 42);
    };
    auto testigo = crea();
    juego->PonerNivel(crea());
    io = Guion();
    int pausas = 0;
    bool movio = false;
    Jugada ultima;
    Carta tirada = 0;
    io.alPausar = [&] {
      if (TextoCartel(T()) == "Esta es la ultima mano") return;
      const Estado antes = EstadoDe(*juego);
      const Jugada j = testigo->Decide(VistaDe(antes, Lado::Cpu, juego->historia())).jugada;
      EXPECT_TRUE(EsLegal(antes, Lado::Cpu, j));
      ASSERT_TRUE(juego->UltimaDecision().has_value());
      EXPECT_EQ(juego->UltimaDecision()->jugada, j);
      if (j.tipo == Jugada::Tipo::Toma) {
        EXPECT_EQ(TextoCartel(T()), "Me llevo estas cartas");
        EXPECT_EQ(TomaEnPausa(T()), j);
        EXPECT_FALSE(T().ReversoVisible(j.mano));
        tirada = 0;
      } else {
        EXPECT_EQ(TextoCartel(T()), "He Jugado una carta");
        tirada = antes.manos[0][j.mano].carta;
      }
      ultima = j;
      movio = true;
      ++pausas;
    };
    int conHistoria = 0;
    Partida(7, [&](const Estado& e) {
      const Historia& h = juego->historia();
      // Every card played from a hand this hand is one move of the history.
      int enManos = Cuantas(CartasEnMano(e, Lado::Cpu)) + Cuantas(CartasEnMano(e, Lado::Humano));
      ASSERT_EQ(static_cast<int>(h.size()), e.repartidas - 4 - enManos);
      Cartas jugadas = 0;
      for (const JugadaVista& m : h) jugadas |= Bit(m.carta) | m.tomadas;
      EXPECT_EQ(jugadas & ~(Pila(e, Lado::Cpu) | Pila(e, Lado::Humano) | CartasEnMesa(e)), 0u);
      if (movio && tirada != 0) {
        EXPECT_FALSE(Tiene(CartasEnMano(e, Lado::Cpu), tirada));
      }
      if (movio && !h.empty()) {
        EXPECT_EQ(h.back().lado, Lado::Cpu);
        EXPECT_EQ(h.back().jugada.tipo, ultima.tipo);
        EXPECT_EQ(h.back().jugada.mano, ultima.mano);
        if (ultima.tipo == Jugada::Tipo::Toma) {
          EXPECT_EQ(h.back().jugada, ultima);
        } else {
          EXPECT_EQ(h.back().carta, tirada);
        }
        ++conHistoria;
      }
      movio = false;
    });
    EXPECT_GT(pausas, 36);
    EXPECT_GT(conHistoria, 30);
    juego = std::make_unique<Playing>(dir.ruta(), io, azar);
  }
}

}  // namespace
}  // namespace quelva::prueba
