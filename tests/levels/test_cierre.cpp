// The close of a hand solved exactly: checked against a plain search of
// every line by the rules themselves, and the expert's move after the last
// deal against the best such a search finds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>

#include "cierre.h"
#include "clasico.h"
#include "cuenta.h"
#include "experto.h"
#include "jugada.h"
#include "marcador.h"
#include "posiciones.h"
#include "referencia.h"
#include "reparto.h"

namespace quelva::prueba {
namespace {

using namespace reglas;
using niveles::Marcador;

std::array<int, 2> Puntaje(const Estado& e) { return {e.puntaje[0], e.puntaje[1]}; }

// Every line to the end of the hand by the rules, no pruning: the worth to
// side `yo`, side `turno` to move.
double PorLasReglas(const Estado& e, Lado turno, int yo, const std::array<int, 2>& puntaje) {
  if (ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano)) {
    Estado f = e;
    RestoAlUltimo(f);
    return niveles::ValorDeMano(Marcador::Comun(), puntaje, yo, Puntos(Cuenta(f)));
  }
  const Lado l = ManoVacia(e, turno) ? Otro(turno) : turno;
  const bool maximiza = Indice(l) == yo;
  double mejor = maximiza ? -1e9 : 1e9;
  for (const Jugada& j : JugadasLegales(e, l)) {
    Estado w = e;
    Aplica(w, l, j);
    const double v = PorLasReglas(w, Otro(l), yo, puntaje);
    mejor = maximiza ? std::max(mejor, v) : std::min(mejor, v);
  }
  return mejor;
}

niveles::Mundo MundoDe(const Estado& e, Lado turno) {
  niveles::Mundo m;
  for (Lado l : {Lado::Cpu, Lado::Humano}) {
    m.mano[Indice(l)] = CartasEnMano(e, l);
    m.pila[Indice(l)] = Pila(e, l);
    m.quelvas[Indice(l)] = e.quelvas[Indice(l)];
  }
  m.mesa = CartasEnMesa(e);
  m.ultimo = e.ultimo == Duenio::Cpu ? 0 : e.ultimo == Duenio::Humano ? 1 : -1;
  m.turno = Indice(turno);
  // Where the cards lie, for the classic search.
  m.cantMesa = e.cantMesa;
  for (int j = 0; j < e.cantMesa; ++j) m.enMesa[j] = e.mesa[j].ocupado ? e.mesa[j].carta : 0;
  for (int l = 0; l < 2; ++l)
    for (int r = 0; r < kMano; ++r) m.ranura[l][r] = e.manos[l][r].ocupado ? e.manos[l][r].carta : 0;
  return m;
}

// Positions after the last deal whose table stands in its eight places, so
// that a drop onto eight cards is refused exactly when a take exists.
std::vector<Momento> Cierres(std::uint64_t semilla, bool amontona) {
  std::vector<Momento> out;
  for (Momento& m : Recorre(semilla, 120, amontona))
    if (m.estado.repartidas >= kCartas && (PosicionesOcupadas(m.estado) >> kMesaBase) == 0)
      out.push_back(std::move(m));
  return out;
}

TEST(Cierre, WorthAsEverySearchedLineByTheRules) {
  int vistos = 0, conMesaLlena = 0;
  for (bool amontona : {false, true}) {
    for (const Momento& m : Cierres(91, amontona)) {
      for (int yo : {0, 1}) {
        niveles::Cierre c;
        ASSERT_TRUE(niveles::ValorCierre(MundoDe(m.estado, m.lado), yo, Puntaje(m.estado), Marcador::Comun(), c));
        EXPECT_NEAR(c.valor, PorLasReglas(m.estado, m.lado, yo, Puntaje(m.estado)), 1e-9) << vistos;
      }
      ++vistos;
      conMesaLlena += Cuantas(CartasEnMesa(m.estado)) >= kMesaBase - 1;
    }
  }
  ASSERT_GT(vistos, 200);
  EXPECT_GT(conMesaLlena, 5);
}

// The same, the other side's moves made as Politica's player who takes what
// it can makes them, found among the moves the rules allow.
double ContraVorazPorLasReglas(const Estado& e, Lado turno, int yo, const std::array<int, 2>& puntaje) {
  if (ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano)) {
    Estado f = e;
    RestoAlUltimo(f);
    return niveles::ValorDeMano(Marcador::Comun(), puntaje, yo, Puntos(Cuenta(f)));
  }
  const Lado l = ManoVacia(e, turno) ? Otro(turno) : turno;
  double mejor = -1e9;
  std::optional<niveles::Paso> suyo;
  if (Indice(l) != yo) suyo = niveles::Politica(MundoDe(e, l), Indice(l), false, true);
  for (const Jugada& j : JugadasLegales(e, l)) {
    if (suyo) {
      Cartas tomadas = 0;
      if (j.tipo == Jugada::Tipo::Toma)
        for (int p = 0; p < e.cantMesa; ++p)
          if ((j.mesa >> p) & 1) tomadas |= Bit(e.mesa[p].carta);
      if (e.manos[Indice(l)][j.mano].carta != suyo->carta || (j.tipo == Jugada::Tipo::Toma) != suyo->toma ||
          tomadas != suyo->tomadas)
        continue;
    }
    Estado w = e;
    Aplica(w, l, j);
    const double v = ContraVorazPorLasReglas(w, Otro(l), yo, puntaje);
    if (suyo) return v;
    mejor = std::max(mejor, v);
  }
  EXPECT_FALSE(suyo) << "the player's move is not among the legal ones";
  return mejor;
}

// The same against a side that takes whenever it can, any take alike, and
// otherwise drops any card alike: the mean over its moves by the rules.
double ContraDescuidadoPorLasReglas(const Estado& e, Lado turno, int yo, const std::array<int, 2>& puntaje) {
  if (ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano)) {
    Estado f = e;
    RestoAlUltimo(f);
    return niveles::ValorDeMano(Marcador::Comun(), puntaje, yo, Puntos(Cuenta(f)));
  }
  const Lado l = ManoVacia(e, turno) ? Otro(turno) : turno;
  std::vector<Jugada> jugadas = JugadasLegales(e, l);
  if (Indice(l) != yo) {
    std::vector<Jugada> tomas;
    for (const Jugada& j : jugadas)
      if (j.tipo == Jugada::Tipo::Toma) tomas.push_back(j);
    if (!tomas.empty()) jugadas = tomas;
  }
  double mejor = -1e9, suma = 0;
  for (const Jugada& j : jugadas) {
    Estado w = e;
    Aplica(w, l, j);
    const double v = ContraDescuidadoPorLasReglas(w, Otro(l), yo, puntaje);
    mejor = std::max(mejor, v);
    suma += v;
  }
  return Indice(l) == yo ? mejor : suma / static_cast<double>(jugadas.size());
}

// The exact closes against a side of a known conduct, each against every
// line by the rules: a careless taker and the player who takes what it can.
// Such a side never does better against `yo` than the best play, and in
// enough positions it leaves more.
TEST(Cierre, AgainstASideOfKnownConductAsEveryLineByTheRules) {
  using Cierre = bool (*)(const niveles::Mundo&, int, const std::array<int, 2>&, const Marcador&, double&, long);
  using PorLasReglas = double (*)(const Estado&, Lado, int, const std::array<int, 2>&);
  struct Caso {
    const char* nombre;
    std::uint64_t semilla;
    Cierre cierre;
    PorLasReglas reglas;
    int masQueLaMejor;  // positions, at least, where it leaves more
  };
  const Caso casos[] = {
      {"takes any take", 96, niveles::ValorContraDescuidado, ContraDescuidadoPorLasReglas, 50},
      {"takes what it can", 94, niveles::ValorContraVoraz, ContraVorazPorLasReglas, 20},
  };
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    int vistos = 0, mas = 0;
    for (const Momento& m : Cierres(caso.semilla, false)) {
      for (int yo : {0, 1}) {
        const niveles::Mundo w = MundoDe(m.estado, m.lado);
        double v = 0;
        ASSERT_TRUE(caso.cierre(w, yo, Puntaje(m.estado), Marcador::Comun(), v, 400000));
        EXPECT_NEAR(v, caso.reglas(m.estado, m.lado, yo, Puntaje(m.estado)), 1e-9) << vistos;
        niveles::Cierre c;
        ASSERT_TRUE(niveles::ValorCierre(w, yo, Puntaje(m.estado), Marcador::Comun(), c));
        EXPECT_GE(v, c.valor - 1e-9) << vistos;
        mas += v > c.valor + 1e-6;
      }
      ++vistos;
    }
    ASSERT_GT(vistos, 100);
    EXPECT_GT(mas, caso.masQueLaMejor);
  }
}

// The best answer of `yo` to the other side playing the game's classic
// search, every line by the rules.
double ContraClasicoPorLasReglas(const Estado& e, Lado turno, int yo, const std::array<int, 2>& puntaje) {
  if (ManoVacia(e, Lado::Cpu) && ManoVacia(e, Lado::Humano)) {
    Estado f = e;
    RestoAlUltimo(f);
    return niveles::ValorDeMano(Marcador::Comun(), puntaje, yo, Puntos(Cuenta(f)));
  }
  const Lado l = ManoVacia(e, turno) ? Otro(turno) : turno;
  if (Indice(l) != yo) {
    Estado w = e;
    Aplica(w, l, niveles::DecisionClasica(VistaDe(e, l, {})).jugada);
    return ContraClasicoPorLasReglas(w, Otro(l), yo, puntaje);
  }
  double mejor = -1e9;
  for (const Jugada& j : JugadasLegales(e, l)) {
    Estado w = e;
    Aplica(w, l, j);
    mejor = std::max(mejor, ContraClasicoPorLasReglas(w, Otro(l), yo, puntaje));
  }
  return mejor;
}

TEST(Cierre, AgainstTheClassicSearchAsEveryLineByTheRules) {
  int vistos = 0, otroQueVoraz = 0;
  for (bool amontona : {false, true}) {
    for (const Momento& m : Cierres(95, amontona)) {
      for (int yo : {0, 1}) {
        const niveles::Mundo w = MundoDe(m.estado, m.lado);
        double v = 0;
        ASSERT_TRUE(niveles::ValorContraClasico(w, yo, Puntaje(m.estado), Marcador::Comun(), v));
        EXPECT_NEAR(v, ContraClasicoPorLasReglas(m.estado, m.lado, yo, Puntaje(m.estado)), 1e-9) << vistos;
        niveles::Cierre c;
        ASSERT_TRUE(niveles::ValorCierre(w, yo, Puntaje(m.estado), Marcador::Comun(), c));
        EXPECT_GE(v, c.valor - 1e-9) << vistos;
        double voraz = 0;
        ASSERT_TRUE(niveles::ValorContraVoraz(w, yo, Puntaje(m.estado), Marcador::Comun(), voraz));
        otroQueVoraz += std::abs(v - voraz) > 1e-6;
      }
      ++vistos;
    }
  }
  ASSERT_GT(vistos, 100);
  // Positions where the search is worth other than the player who takes
  // what it can.
  EXPECT_GT(otroQueVoraz, 20);
}

TEST(Cierre, GivesUpPastItsBudget) {
  const auto ms = Cierres(92, false);
  ASSERT_FALSE(ms.empty());
  const Momento& m = ms.front();
  niveles::Cierre c;
  EXPECT_FALSE(niveles::ValorCierre(MundoDe(m.estado, m.lado), 0, Puntaje(m.estado), Marcador::Comun(), c, 1));
  double v = 0;
  EXPECT_FALSE(niveles::ValorContraVoraz(MundoDe(m.estado, m.lado), 0, Puntaje(m.estado), Marcador::Comun(), v, 1));
  EXPECT_FALSE(niveles::ValorContraDescuidado(MundoDe(m.estado, m.lado), 0, Puntaje(m.estado), Marcador::Comun(), v, 1));
  EXPECT_FALSE(niveles::ValorContraClasico(MundoDe(m.estado, m.lado), 0, Puntaje(m.estado), Marcador::Comun(), v, 1));
}

TEST(Experto, AfterTheLastDealPlaysTheBestLine) {
  int vistos = 0, distintas = 0;
  for (const Momento& m : Cierres(93, false)) {
    const auto legales = JugadasLegales(m.estado, m.lado);
    if (legales.size() < 2) continue;
    const int yo = Indice(m.lado);
    const auto puntaje = Puntaje(m.estado);
    double mejor = -1e9, peor = 1e9, elegida = 0;
    niveles::Experto x(5);
    const Jugada j = x.Decide(m.Vista()).jugada;
    for (const Jugada& o : legales) {
      Estado w = m.estado;
      Aplica(w, m.lado, o);
      const double v = PorLasReglas(w, Otro(m.lado), yo, puntaje);
      mejor = std::max(mejor, v);
      peor = std::min(peor, v);
      if (o == j) elegida = v;
    }
    EXPECT_NEAR(elegida, mejor, 1e-9) << vistos;
    distintas += mejor - peor > 1e-6;
    ++vistos;
  }
  ASSERT_GT(vistos, 100);
  // Positions where the choice matters.
  EXPECT_GT(distintas, 30);
}

// Positions after the last deal, the computer to move, from hands in which
// the computer plays at random and the human side as `humano` chooses.
template <class F>
std::vector<Momento> CierresContra(std::uint64_t semilla, int manos, F&& humano) {
  const auto elige = [&humano](const Momento& m, std::mt19937_64& gen) {
    const auto legales = JugadasLegales(m.estado, m.lado);
    return m.lado == Lado::Cpu ? legales[gen() % legales.size()] : humano(m.Vista()).jugada;
  };
  const auto cierre = [](const Estado& e, Lado lado) {
    return lado == Lado::Cpu && e.repartidas >= kCartas && (PosicionesOcupadas(e) >> kMesaBase) == 0;
  };
  return RecorreManos(semilla, manos, elige, cierre);
}

// Against a side whose every move this hand was the most valuable take or
// its least valuable card, the expert's move after the last deal is the
// best answer to the player who takes what it can, which often is not the
// move best against best play.
TEST(Experto, AfterTheLastDealAnswersASideThatTakesWhatItCan) {
  int vistos = 0, otraQueLaMejor = 0;
  for (const Momento& m : CierresContra(95, 600, niveles::DecisionMejorToma)) {
    const auto legales = JugadasLegales(m.estado, m.lado);
    if (legales.size() < 2) continue;
    const int yo = Indice(m.lado);
    const auto puntaje = Puntaje(m.estado);
    niveles::Experto x(5);
    const Jugada j = x.Decide(m.Vista()).jugada;
    double mejor = -1e9, elegida = 0, mejorJugando = -1e9, elegidaJugando = 0;
    for (const Jugada& o : legales) {
      Estado w = m.estado;
      Aplica(w, m.lado, o);
      const double v = ContraVorazPorLasReglas(w, Otro(m.lado), yo, puntaje);
      const double b = PorLasReglas(w, Otro(m.lado), yo, puntaje);
      mejor = std::max(mejor, v);
      mejorJugando = std::max(mejorJugando, b);
      if (o == j) elegida = v, elegidaJugando = b;
    }
    EXPECT_NEAR(elegida, mejor, 1e-9) << vistos;
    otraQueLaMejor += elegidaJugando < mejorJugando - 1e-6;
    ++vistos;
  }
  ASSERT_GT(vistos, 400);
  EXPECT_GT(otraQueLaMejor, 3) << vistos;
}

// The best answer of `yo` to the classic search, the mean over the ways the
// other side's cards could lie in the hand positions it holds.
double ContraClasicoEnCualquierOrden(const Estado& e, Lado turno, int yo, const std::array<int, 2>& puntaje) {
  const int otro = 1 - yo;
  std::vector<int> huecos;
  std::vector<Carta> cartas;
  for (int r = 0; r < kMano; ++r)
    if (e.manos[otro][r].ocupado) huecos.push_back(r), cartas.push_back(e.manos[otro][r].carta);
  std::sort(cartas.begin(), cartas.end());
  double suma = 0;
  int formas = 0;
  do {
    Estado w = e;
    for (std::size_t i = 0; i < huecos.size(); ++i) w.manos[otro][huecos[i]].carta = cartas[i];
    suma += ContraClasicoPorLasReglas(w, turno, yo, puntaje);
    ++formas;
  } while (std::next_permutation(cartas.begin(), cartas.end()));
  return suma / formas;
}

// Against a side whose every drop this hand was the card of its highest
// hand position and that has not played as one that takes what it can (the
// game's own search), the expert's move after the last deal is the best
// answer to that search; against a side that has taken whenever it could
// but not always the take worth most, the best answer to a side that takes
// any take alike; against the other sides of those hands, the best against
// best play.
TEST(Experto, AfterTheLastDealAnswersTheClassicSearchOrASideThatTakesAnyTake) {
  int vistos = 0, clasica = 0, cualquiera = 0, otraQueLaMejor = 0;
  for (const Momento& m : CierresContra(97, 500, niveles::DecisionClasica)) {
    const auto legales = JugadasLegales(m.estado, m.lado);
    if (legales.size() < 2) continue;
    const Vista v = m.Vista();
    const niveles::Conducta c = niveles::ConductaDelOtro(v, true, CartasEnMano(m.estado, Otro(m.lado)));
    if (c.Codiciosa(0)) continue;
    const bool comoClasica = niveles::ConductaClasicaDelOtro(v).Clasica(1) && !niveles::ConductaDelOtro(v).Codiciosa(0);
    const int yo = Indice(m.lado);
    const auto puntaje = Puntaje(m.estado);
    niveles::Experto x(5);
    const Jugada j = x.Decide(v).jugada;
    double mejor = -1e9, elegida = 0, mejorJugando = -1e9, elegidaJugando = 0;
    for (const Jugada& o : legales) {
      Estado w = m.estado;
      Aplica(w, m.lado, o);
      const double a = comoClasica        ? ContraClasicoEnCualquierOrden(w, Otro(m.lado), yo, puntaje)
                       : c.TomaCualquiera() ? ContraDescuidadoPorLasReglas(w, Otro(m.lado), yo, puntaje)
                                            : PorLasReglas(w, Otro(m.lado), yo, puntaje);
      const double b = PorLasReglas(w, Otro(m.lado), yo, puntaje);
      mejor = std::max(mejor, a);
      mejorJugando = std::max(mejorJugando, b);
      if (o == j) elegida = a, elegidaJugando = b;
    }
    EXPECT_NEAR(elegida, mejor, 1e-9) << vistos;
    clasica += comoClasica;
    cualquiera += !comoClasica && c.TomaCualquiera();
    otraQueLaMejor += elegidaJugando < mejorJugando - 1e-6;
    ++vistos;
  }
  ASSERT_GT(vistos, 300);
  EXPECT_GT(clasica, 100);
  EXPECT_GT(cualquiera, 20);
  EXPECT_GT(otraQueLaMejor, 3) << vistos;
}

}  // namespace
}  // namespace quelva::prueba
