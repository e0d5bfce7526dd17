// Taking moves back, the hint and the review of a hand.
#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>

#include "cartel.h"
#include "estado_juego.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

using reglas::Jugada;
using reglas::Lado;

// Everything a player or a later move can notice of the match: the rules'
// state, every slot of the board, the captions, the hand's record and the
// random source.
std::string Foto(const Playing& j, const AzarGuion& azar) {
  std::ostringstream o;
  const reglas::Estado e = EstadoDe(j);
  for (int k = 1; k <= 40; ++k) o << int(e.duenio[k]) << ',';
  o << '|' << e.quelvas[0] << ',' << e.quelvas[1] << ',' << int(e.ultimo) << ',' << e.turno << ',' << e.laMano
    << ',' << e.primermano << ',' << e.repartidas << ',' << e.puntaje[0] << ',' << e.puntaje[1] << '|';
  const Tablero& t = j.tablero();
  auto slot = [&](Ranura r) {
    const ImagenCarta& c = t.Img(r);
    o << c.Visible << c.Enabled << c.Indice << ':' << c.Top << ':' << t.DibujoDe(c) << ':' << c.Marca << ';';
  };
  for (int i = 0; i < 3; ++i) slot(Cpu(i)), slot(Humano(i)), o << t.ReversoPicture(i);
  o << t.CantMesa() << '|';
  for (int p = 0; p < t.CantMesa(); ++p) slot(Mesa(p));
  o << TextoCartel(t) << '|' << t.puntajeP1Lbl() << '|' << t.puntajeP2Lbl() << '|' << t.SumandoLbl().Caption << t.SumandoLbl().TextoTotal() << t.SumandoLbl().Visible << '|';
  o << j.historia().size() << '|' << j.JugadasMano().size() << '|' << azar.GuardaEstado();
  return o.str();
}

class Ayuda : public JuegoPrueba {
 protected:
  // Plays a move of the human as the player would: the cards clicked and
  // the take button, or the card dropped.
  void Mueve(const Jugada& m) {
    if (m.tipo == Jugada::Tipo::Tira) {
      juego->Juega(Humano(m.mano));
      return;
    }
    juego->Verifica(Humano(m.mano), "p");
    for (int p = 0; p < T().CantMesa(); ++p)
      if ((m.mesa >> p) & 1) juego->Verifica(Mesa(p), "m");
    juego->Levanta("player2");
  }
  std::vector<Jugada> Legales() { return reglas::JugadasLegales(EstadoDe(*juego), Lado::Humano); }
};

// Over many random positions: an undo gives back exactly the state before
// the move, the random source included; undoing again reaches the start of
// the hand and no further; a count is never crossed.
TEST_F(Ayuda, DeshacerDevuelveElEstadoExacto) {
  for (unsigned semilla = 1; semilla <= 12; ++semilla) {
    SCOPED_TRACE(semilla);
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    juego = std::make_unique<Playing>(dir.ruta(), io, azar);
    io.respuestas.push_back(Respuesta::No);
    Arranca(std::uniform_real_distribution<>(0, 1)(gen));
    std::string inicioMano = Foto(*juego, azar);
    int deshechos = 0;
    {
      for (int n = 0; n < 200 && !juego->Terminado(); ++n) {
        ASSERT_EQ(juego->quelva().Turno(), 1);
        const auto legales = Legales();
        ASSERT_FALSE(legales.empty());
        const std::string antes = Foto(*juego, azar);
        const std::size_t manos = io.resultados.size();
        Mueve(legales[gen() % legales.size()]);
        if (io.resultados.size() != manos) {
          // A new hand: nothing of the last one can be taken back.
          EXPECT_FALSE(juego->PuedeDeshacer());
          const std::string ahora = Foto(*juego, azar);
          EXPECT_FALSE(juego->Deshacer());
          EXPECT_EQ(Foto(*juego, azar), ahora);
          inicioMano = ahora;
          continue;
        }
        if (Foto(*juego, azar) == antes) continue;  // a drop the crowded table refused
        ASSERT_TRUE(juego->PuedeDeshacer());
        if (gen() % 2 == 0) {
          ASSERT_TRUE(juego->Deshacer());
          ++deshechos;
          EXPECT_EQ(Foto(*juego, azar), antes);
        }
        if (gen() % 15 == 0) {
          while (juego->Deshacer()) ++deshechos;
          EXPECT_EQ(Foto(*juego, azar), inicioMano);
        }
      }
    }
    EXPECT_GT(deshechos, 10);
    EXPECT_TRUE(juego->ConAyuda());
  }
}

// The cards dealt after an undo and a different move are the cards the
// first move would have seen dealt.
TEST_F(Ayuda, DeshacerConservaLasCartasPorRepartir) {
  int comprobadas = 0;
  for (unsigned semilla = 1; semilla <= 20 && comprobadas < 8; ++semilla) {
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    juego = std::make_unique<Playing>(dir.ruta(), io, azar);
    Arranca(0.1);
    for (int n = 0; n < 30; ++n) {
      const reglas::Estado e = EstadoDe(*juego);
      const auto legales = Legales();
      ASSERT_FALSE(legales.empty());
      const bool ultima = reglas::Cuantas(reglas::CartasEnMano(e, Lado::Humano)) == 1 && e.repartidas < 40;
      if (!ultima || legales.size() < 2) {
        Mueve(legales[gen() % legales.size()]);
        continue;
      }
      // The player's last card before a deal, with two ways to play it.
      const reglas::Cartas mazo = reglas::Resto(e);
      Mueve(legales.front());
      const reglas::Cartas primera = mazo & ~reglas::Resto(EstadoDe(*juego));
      ASSERT_TRUE(juego->Deshacer());
      Mueve(legales.back());
      const reglas::Cartas segunda = mazo & ~reglas::Resto(EstadoDe(*juego));
      EXPECT_EQ(reglas::Cuantas(primera), 6);
      EXPECT_EQ(primera, segunda);
      ++comprobadas;
      break;
    }
  }
  EXPECT_GE(comprobadas, 4);
}

// The player's name and display settings belong to the player: changed in
// the middle of a hand, an undo leaves them as they are now.
TEST_F(Ayuda, DeshacerNoDevuelveLosAjustesNiElNombre) {
  Arranca(0.1);
  for (int n = 0; n < 2; ++n) Mueve(Legales().front());
  ASSERT_TRUE(juego->PuedeDeshacer());
  juego->naipe().aNombrejugador("Otra");
  T().PonerBackColor(0x0000FF);
  T().PonerFrame1BackColor(0x00FF00);
  T().PonerToolbar1Tag("/usr/bin/otra");
  T().PonerReversoTag("/tmp/dorso.png");
  T().MostrarStatusBar(true);
  const AjustesPantalla ajustes = T().Ajustes();
  ASSERT_TRUE(juego->Deshacer());
  EXPECT_EQ(juego->naipe().Nombrejugador(), "Otra");
  EXPECT_EQ(T().Ajustes(), ajustes);
  EXPECT_TRUE(T().StatusBarVisible());
}

TEST_F(Ayuda, NadaQueDeshacerAlEmpezar) {
  Arranca(0.1);
  const std::string antes = Foto(*juego, azar);
  EXPECT_FALSE(juego->PuedeDeshacer());
  EXPECT_FALSE(juego->Deshacer());
  EXPECT_EQ(Foto(*juego, azar), antes);
  EXPECT_FALSE(juego->ConAyuda());
}

// The same position seen from the player's side, with the computer's hand
// and the deck made different.
class PistaYRevision : public Ayuda {
 protected:
  void Posicion(int c0, int c1, int c2) {
    Vacia();
    Pon(Mesa(0), Espada(5));
    Pon(Mesa(1), Basto(3));
    Pon(Humano(0), Oro(1));
    Pon(Humano(1), Copa(7));
    Pon(Humano(2), Espada(2));
    Pon(Cpu(0), c0);
    Pon(Cpu(1), c1);
    Pon(Cpu(2), c2);
  }
};

TEST_F(PistaYRevision, LaPistaSoloMiraLoQueVeElJugador) {
  Posicion(Copa(1), Copa(2), Copa(3));
  const auto a = juego->Pista();
  EXPECT_TRUE(juego->ConAyuda());
  Posicion(Basto(8), Oro(7), Oro(10));
  const auto b = juego->Pista();
  ASSERT_TRUE(a && b);
  EXPECT_EQ(*a, *b);
  // With the siete de copas the player sweeps the table.
  EXPECT_EQ(*a, reglas::Toma(1, 0b11));
}

TEST_F(PistaYRevision, SinPistaFueraDelTurnoDelJugador) {
  Posicion(Copa(1), Copa(2), Copa(3));
  juego->quelva().aTurno(0);
  EXPECT_FALSE(juego->Pista());
  EXPECT_FALSE(juego->ConAyuda());
}

TEST_F(PistaYRevision, LaRevisionNombraLaQuelvaPerdida) {
  std::vector<niveles::Motivo> porque;
  for (int c0 : {Copa(1), Basto(8)}) {
    Posicion(c0, Oro(7), Oro(10));
    juego->Juega(Humano(0));
    ASSERT_EQ(juego->JugadasMano().size(), 1u);
    const auto obs = RevisaMano(juego->JugadasMano());
    ASSERT_EQ(obs.size(), 1u);
    EXPECT_EQ(obs[0].numero, 1);
    EXPECT_FALSE(obs[0].jugaste.toma);
    EXPECT_EQ(obs[0].jugaste.carta, Oro(1));
    EXPECT_TRUE(obs[0].mejor.toma);
    EXPECT_TRUE(obs[0].mejor.quelva);
    EXPECT_EQ(obs[0].mejor.carta, Copa(7));
    EXPECT_EQ(obs[0].mejor.tomadas, reglas::Bit(Espada(5)) | reglas::Bit(Basto(3)));
    porque.push_back(obs[0].porque);
  }
  EXPECT_EQ(porque[0].tipo, niveles::Motivo::Tipo::Quelva);
  EXPECT_EQ(porque[0].carta, Copa(7));
  EXPECT_EQ(porque[1].tipo, porque[0].tipo);
  EXPECT_EQ(porque[1].carta, porque[0].carta);
}

TEST_F(PistaYRevision, LaMejorJugadaNoSeObserva) {
  Posicion(Copa(1), Copa(2), Copa(3));
  Mueve(reglas::Toma(1, 0b11));
  ASSERT_EQ(juego->JugadasMano().size(), 1u);
  EXPECT_TRUE(RevisaMano(juego->JugadasMano()).empty());
}

}  // namespace
}  // namespace quelva::prueba
