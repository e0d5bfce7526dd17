// The rules against the game itself: whole matches are played through the
// engine, and every move, the human's and the computer's, is also applied to
// the rules' state; both must agree on every card, place and count.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "cartel.h"
#include "cuenta.h"
#include "estado_juego.h"
#include "jugada.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

using reglas::Estado;
using reglas::Lado;

// What must hold after a move, as far as a deal that may have followed it
// lets us tell: with no deal everything but the turn flag; after a deal the
// cards already out, the table and the counts.
void Compara(const Estado& esperado, const Estado& real) {
  EXPECT_EQ(real.mesa, esperado.mesa);
  EXPECT_EQ(real.cantMesa, esperado.cantMesa);
  EXPECT_EQ(real.quelvas, esperado.quelvas);
  EXPECT_EQ(real.ultimo, esperado.ultimo);
  EXPECT_EQ(real.puntaje, esperado.puntaje);
  for (int c = 1; c <= reglas::kCartas; ++c) {
    if (esperado.duenio[c] != reglas::Duenio::Ninguno) {
      EXPECT_EQ(real.duenio[c], esperado.duenio[c]) << c;
    }
  }
  if (real.repartidas == esperado.repartidas) {
    EXPECT_EQ(real.manos, esperado.manos);
    EXPECT_EQ(real.duenio, esperado.duenio);
  }
}

// A state unlike e in every field, for reading the game over it.
Estado Distinto(const Estado& e) {
  Estado d;
  d.duenio.fill(reglas::Duenio::Vacio);
  d.duenio[0] = reglas::Duenio::Mesa;
  for (auto& mano : d.manos) mano.fill({reglas::kCartas, true});
  d.mesa.fill({reglas::kCartas, true});
  d.cantMesa = static_cast<std::uint8_t>(e.cantMesa + 1);
  d.quelvas = {static_cast<std::int16_t>(e.quelvas[0] + 1), static_cast<std::int16_t>(e.quelvas[1] + 1)};
  d.ultimo = e.ultimo == reglas::Duenio::Cpu ? reglas::Duenio::Humano : reglas::Duenio::Cpu;
  d.turno = static_cast<std::int16_t>(e.turno + 1);
  d.laMano = static_cast<std::int16_t>(e.laMano + 1);
  d.primermano = !e.primermano;
  d.repartidas = static_cast<std::int16_t>(e.repartidas + 1);
  d.puntaje = {static_cast<std::int16_t>(e.puntaje[0] + 1), static_cast<std::int16_t>(e.puntaje[1] + 1)};
  return d;
}

class ReglasYJuego : public JuegoPrueba {
 protected:
  void Juega(unsigned semilla) {
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    std::optional<Estado> esperado;
    // The computer's move, read off the board at its pause: the marked cards
    // when it takes, its last occupied position when it drops.
    io.alPausar = [&] {
      if (TextoCartel(T()) == "Esta es la ultima mano") return;
      const Estado antes = EstadoDe(*juego);
      if (esperado) {
        SCOPED_TRACE("the human's move");
        Compara(*esperado, antes);
      }
      ASSERT_TRUE(reglas::Coherente(antes));
      reglas::Jugada j;
      if (TextoCartel(T()) == "Me llevo estas cartas") {
        std::uint64_t mesa = 0;
        for (int p = 0; p < T().CantMesa(); ++p)
          if (T().Marca(Mesa(p)) == 1) mesa |= std::uint64_t{1} << p;
        int mano = -1;
        for (int i = 0; i < 3; ++i)
          if (T().Marca(Cpu(i)) == 1) mano = i;
        j = reglas::Toma(mano, mesa);
      } else {
        int ultima = 0;
        for (int i = 0; i < 3; ++i)
          if (T().Visible(Cpu(i))) ultima = i;
        j = reglas::Tira(ultima);
      }
      EXPECT_TRUE(reglas::EsLegal(antes, Lado::Cpu, j));
      esperado = antes;
      reglas::Aplica(*esperado, Lado::Cpu, j);
      ++jugadasCpu;
    };
    io.alResultados = [&](const Matriz& m) {
      // The count the game shows is the rules' count of the same cards.
      const reglas::Conteo c = reglas::Cuenta(EstadoDe(*juego));
      for (int f = 0; f < 5; ++f)
        for (int col = 0; col < 2; ++col) EXPECT_EQ(m[f][col], c[f][col]);
      esperado.reset();
      ++manos;
    };
    io.respuestas.push_back(Respuesta::No);
    {
      Arranca(std::uniform_real_distribution<>(0, 1)(gen));
      for (int n = 0; n < 100000 && !juego->Terminado(); ++n) {
        const Estado e = EstadoDe(*juego);
        if (esperado) {
          SCOPED_TRACE("the computer's move");
          Compara(*esperado, e);
        }
        ASSERT_TRUE(reglas::Coherente(e));
        ASSERT_EQ(e.turno, 1);
        // Read over a state that differs in everything, as the record of a
        // move is, it comes out the same.
        Estado encima = Distinto(e);
        EstadoEn(*juego, encima);
        ASSERT_EQ(encima, e);
        EXPECT_EQ(reglas::PuedeTomar(e, Lado::Humano), juego->PuedeLevantar(Fila::Humano));
        const auto legales = reglas::JugadasLegales(e, Lado::Humano);
        ASSERT_FALSE(legales.empty());
        // Now and then an illegal drop on a crowded table: the game refuses it.
        if (reglas::PosicionDeTirada(e, Lado::Humano) < 0 && gen() % 2 == 0) {
          const auto pausas = io.pausas.size();
          for (int i = 0; i < 3; ++i)
            if (T().Visible(Humano(i))) {
              juego->Juega(Humano(i));
              break;
            }
          EXPECT_EQ(io.pausas.size(), pausas);
          EXPECT_EQ(EstadoDe(*juego), e);
          ++rechazos;
        }
        const reglas::Jugada j = legales[gen() % legales.size()];
        esperado = e;
        reglas::Aplica(*esperado, Lado::Humano, j);
        if (j.tipo == reglas::Jugada::Tipo::Toma) {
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

  int manos = 0;
  int jugadasCpu = 0;
  int rechazos = 0;
};

TEST_F(ReglasYJuego, EveryMoveOfWholeMatchesAgrees) {
  for (unsigned semilla = 1; semilla <= 12; ++semilla) {
    SCOPED_TRACE(semilla);
    io = Guion();
    Juega(semilla);
    if (HasFatalFailure()) return;
  }
  EXPECT_GE(manos, 12 * 2);
  EXPECT_GT(jugadasCpu, 12 * 36);
}

}  // namespace
}  // namespace quelva::prueba
