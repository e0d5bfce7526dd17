// Deal numbers: the same number deals the same cards for the whole match,
// whatever the players do, and the game tells who listens how it goes.
#include <gtest/gtest.h>

#include <random>
#include <set>

#include "carpeta.h"
#include "guion.h"
#include "playing.h"
#include "posicion.h"

namespace quelva::prueba {
namespace {

TEST(NumeroDePartida, TheNumberAloneTellsTheDraws) {
  AzarReloj a, b, c;
  a.PideNumero(48213);
  b.PideNumero(48213);
  c.PideNumero(48214);
  a.Randomize();
  b.Randomize();
  c.Randomize();
  EXPECT_EQ(a.Numero(), 48213);
  std::vector<double> sa, sb, sc;
  for (int i = 0; i < 50; ++i) sa.push_back(a.Rnd()), sb.push_back(b.Rnd()), sc.push_back(c.Rnd());
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  EXPECT_EQ(a.Sorteos(), 50u);

  // Taken up after 20 draws, the source goes on as the match did.
  AzarReloj d;
  d.Reanuda(48213, 20);
  EXPECT_EQ(d.Numero(), 48213);
  EXPECT_EQ(d.Sorteos(), 20u);
  for (int i = 20; i < 50; ++i) EXPECT_EQ(d.Rnd(), sa[static_cast<std::size_t>(i)]) << i;
}

TEST(NumeroDePartida, ANumberAskedForIsUsedOnceAndFreshOnesAreInRange) {
  AzarReloj a;
  EXPECT_EQ(a.Numero(), 0);
  a.PideNumero(7);
  a.Randomize();
  EXPECT_EQ(a.Numero(), 7);
  std::set<int> vistos;
  for (int i = 0; i < 20; ++i) {
    a.Randomize();
    EXPECT_TRUE(AzarReloj::NumeroValido(a.Numero())) << a.Numero();
    vistos.insert(a.Numero());
  }
  EXPECT_GT(vistos.size(), 15u);
  for (long long n : {0LL, -1LL, 100000LL}) EXPECT_FALSE(AzarReloj::NumeroValido(n)) << n;
  for (long long n : {1LL, 99999LL}) EXPECT_TRUE(AzarReloj::NumeroValido(n)) << n;
  // A number out of range, or a draw count no match reaches, tells nothing.
  a.Reanuda(0, 3);
  EXPECT_EQ(a.Numero(), 0);
  a.Reanuda(5, 1ull << 40);
  EXPECT_EQ(a.Numero(), 0);
}

// Passes the deal's source through and notes, for each draw, how many cards
// had been dealt in the hand: a draw is the card dealt as soon as the count
// has moved on past it.
class AzarAnotado : public FuenteAzar {
 public:
  explicit AzarAnotado(AzarReloj& base) : base_(base) {}
  void Randomize() override {
    Cierra();
    base_.Randomize();
    primero_ = true;
  }
  double Rnd() override {
    const double x = base_.Rnd();
    if (primero_) {
      // The first draw of a match decides who deals.
      primero_ = false;
      laMano = x < 0.5 ? 0 : 1;
      return x;
    }
    const int r = juego->naipe().Repartidas();
    if (pendiente_ && r != repartidas_) Acepta();
    if (r == 0 && (manos.empty() || manos.back().size() == 40)) manos.emplace_back();
    pendiente_ = true;
    repartidas_ = r;
    ultimo_ = x;
    return x;
  }
  void Cierra() {
    if (pendiente_) Acepta();
  }

  const Playing* juego = nullptr;
  int laMano = -1;
  std::vector<std::vector<int>> manos;  // the cards of each hand, in the order dealt

 private:
  void Acepta() {
    pendiente_ = false;
    manos.back().push_back(static_cast<int>(ultimo_ * 40) + 1);
  }
  AzarReloj& base_;
  bool primero_ = false;
  bool pendiente_ = false;
  int repartidas_ = 0;
  double ultimo_ = 0;
};

struct Jugada {
  int laMano;
  std::vector<std::vector<int>> manos;
  std::vector<int> movidas;  // the human's, as slot numbers, a take marked by 100
};

// One whole match with the given number; the human plays at random by its
// own seed.
void JuegaPartida(int numero, unsigned estilo, Jugada& j) {
  Guion io;
  CarpetaPrueba dir;
  AzarReloj reloj;
  AzarAnotado azar(reloj);
  Playing juego(dir.ruta(), io, azar);
  azar.juego = &juego;
  std::mt19937 gen(estilo);
  reloj.PideNumero(numero);
  {
    juego.Load();
    const Tablero& t = juego.tablero();
    auto toma = [&](const TomaHumana& tm) {
      juego.Verifica(Humano(tm.mano), "p");
      for (int p : tm.mesa) juego.Verifica(Mesa(p), "m");
      j.movidas.push_back(100 + tm.mano);
      juego.Levanta("player2");
    };
    for (int n = 0; n < 100000 && !juego.Terminado(); ++n) {
      const auto posibles = TomasDelHumano(juego);
      if (!posibles.empty() && gen() % 2 == 0) {
        toma(posibles[gen() % posibles.size()]);
        continue;
      }
      std::vector<int> mano;
      for (int i = 0; i < 3; ++i)
        if (t.Visible(Humano(i))) mano.push_back(i);
      ASSERT_FALSE(mano.empty());
      const int i = mano[gen() % mano.size()];
      const auto pausas = io.pausas.size();
      j.movidas.push_back(i);
      juego.Juega(Humano(i));
      // A crowded table refuses a drop while a take exists.
      if (io.pausas.size() == pausas) toma(posibles.at(0));
    }
    if (!juego.Terminado()) ADD_FAILURE() << "the match never ended";
  }
  azar.Cierra();
  j.laMano = azar.laMano;
  j.manos = azar.manos;
}

TEST(NumeroDePartida, TheSameNumberDealsTheSameWholeMatchWhateverIsPlayed) {
  for (int numero : {48213, 1, 99999}) {
    SCOPED_TRACE(numero);
    Jugada a, b, otra;
    JuegaPartida(numero, 1, a);
    JuegaPartida(numero, 2, b);
    if (HasFatalFailure()) return;
    ASSERT_NE(a.movidas, b.movidas);
    EXPECT_EQ(a.laMano, b.laMano);
    ASSERT_GE(a.manos.size(), 2u);
    ASSERT_GE(b.manos.size(), 2u);
    const std::size_t comunes = std::min(a.manos.size(), b.manos.size());
    for (std::size_t h = 0; h < comunes; ++h) {
      ASSERT_EQ(a.manos[h].size(), 40u) << h;
      EXPECT_EQ(std::set<int>(a.manos[h].begin(), a.manos[h].end()).size(), 40u) << h;
      EXPECT_EQ(a.manos[h], b.manos[h]) << "hand " << h;
    }
    JuegaPartida(numero == 1 ? 2 : numero - 1, 1, otra);
    ASSERT_FALSE(otra.manos.empty());
    EXPECT_NE(otra.manos[0], a.manos[0]);
  }
}

TEST(NumeroDePartida, PlayingTheMatchAgainDealsItAgain) {
  Guion io;
  CarpetaPrueba dir;
  AzarReloj azar;
  Playing juego(dir.ruta(), io, azar);
  // The first deal, then the match started again with its own number.
  auto mazo = [&juego] {
    std::vector<std::string> v;
    for (int k = 1; k <= 40; ++k) v.push_back(juego.naipe().Mazo_Duenio(k));
    return v;
  };
  juego.Load();
  const int numero = azar.Numero();
  const auto primera = mazo();
  const int laMano = juego.naipe().LaMano();
  juego.ResetGame();
  // A fresh number almost never deals the same again; asked for, it must.
  azar.PideNumero(numero);
  juego.ResetGame();
  EXPECT_EQ(azar.Numero(), numero);
  EXPECT_EQ(mazo(), primera);
  EXPECT_EQ(juego.naipe().LaMano(), laMano);
}

TEST(AvisosDePartida, TellTheStartEachHandsCountAndTheEnd) {
  Guion io;
  CarpetaPrueba dir;
  AzarGuion azar(5);
  Playing juego(dir.ruta(), io, azar);
  int nuevas = 0;
  std::vector<Matriz> contadas;
  std::vector<std::pair<int, int>> finales;
  std::size_t cajasAlTerminar = 0;
  juego.PonerAvisos({[&] {
                       ++nuevas;
                       // Before the first deal of the match.
                       EXPECT_EQ(juego.naipe().Repartidas(), 0);
                     },
                     [&](const Matriz& m) { contadas.push_back(m); },
                     [&](Entero cpu, Entero humano) {
                       finales.emplace_back(cpu, humano);
                       cajasAlTerminar = io.cajas.size();
                     }});
  azar.numeros.push_back(0.1);
  juego.Load();
  const Tablero& t = juego.tablero();
  for (int n = 0; n < 100000 && !juego.Terminado(); ++n) {
    int i = 0;
    while (i < 3 && !t.Visible(Humano(i))) ++i;
    ASSERT_LT(i, 3);
    juego.Juega(Humano(i));
  }
  EXPECT_TRUE(juego.Terminado());
  EXPECT_EQ(nuevas, 1);
  EXPECT_EQ(contadas, io.resultados);
  EXPECT_GE(contadas.size(), 2u);
  ASSERT_EQ(finales.size(), 1u);
  EXPECT_EQ(finales[0].first, juego.naipe().Puntajecpu());
  EXPECT_EQ(finales[0].second, juego.naipe().Puntajehumano());
  // Told before the winner is announced.
  ASSERT_LT(cajasAlTerminar, io.cajas.size());
  EXPECT_EQ(io.cajas[cajasAlTerminar].titulo, "Final");
}

}  // namespace
}  // namespace quelva::prueba
