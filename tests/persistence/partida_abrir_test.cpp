// Opening saved games over a match in progress: real saves open, impossible
// matches are refused without touching the match, and an opened game shows
// no more than the player may see.
#include <filesystem>
#include <functional>
#include <random>

#include "juego_prueba.h"
#include "posicion.h"

namespace quelva::prueba {
namespace {

namespace fs = std::filesystem;

// The human's move in a generated game: a take of some table cards that add
// up to 15 with a hand card, or a drop, chosen at random; a drop the crowded
// table refuses is followed by a take.
void MueveHumano(Playing& j, std::mt19937& gen) {
  const Tablero& t = j.tablero();
  std::vector<int> mano;
  for (int i = 0; i < Tablero::kMano; ++i)
    if (t.Visible(Humano(i))) mano.push_back(i);
  ASSERT_FALSE(mano.empty());
  const std::vector<TomaHumana> tomas = TomasDelHumano(j);
  bool ocho = true;  // a full table refuses a drop while a take exists
  for (int p = 0; p < Tablero::kMesaBase; ++p) ocho = ocho && t.Visible(Mesa(p));
  if (tomas.empty() || (!ocho && gen() % 3 == 0)) {
    j.Juega(Humano(mano[gen() % mano.size()]));
    return;
  }
  const auto& [i, sel] = tomas[gen() % tomas.size()];
  j.Verifica(Humano(i), "p");
  for (int p : sel) j.Verifica(Mesa(p), "m");
  j.Levanta(owner::kPlayer2);
}

class PartidaAbrirTest : public PartidaPrueba {
 protected:
  std::string ruta = dir.Archivo("juego.qlv");

  void EsperaRechazo(const std::string& archivo) {
    const auto antes = FotoCompleta(juego());
    io.Limpia();
    EXPECT_FALSE(partida->CargarJuego(archivo));
    ASSERT_EQ(io.cajas.size(), 1u);
    EXPECT_EQ(io.cajas[0].texto, kAvisoDaniado);
    EXPECT_EQ(io.cajas[0].titulo, "Hubo un Error");
    EXPECT_EQ(io.cajas[0].icono, Icono::Critico);
    EXPECT_EQ(FotoCompleta(juego()), antes);
  }
};

TEST_F(PartidaAbrirTest, ImpossibleMatchesAreRefusedAndChangeNothing) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  const auto lineas = LeeLineas(ruta);
  // Another match in progress, with a selection, to be kept as it is.
  juego().ResetGame();
  juego().Verifica(Humano(0), "p");
  // Line numbers count from 1, as in the file. The fixture's match: the
  // computer shows 17 and 33 in slots 0 and 2, the human 26 and 38 in slots
  // 1 and 2, the table 29, 2, 1 and 13; 22 cards dealt, 3 in the
  // computer's pile, the last taker the human.
  struct Caso {
    const char* nombre;
    std::vector<std::pair<int, std::string>> lineas;
    std::vector<std::string> extra = {};
  };
  auto duenio = [](int k, const char* d) {
    return std::pair{42 + 4 * (k - 1), "\"" + std::string(d) + "\""};
  };
  const std::vector<Caso> casos = {
      {"one card three times in a hand",
       {{4, "\"17\""}, {10, "\"17\""}, {16, "\"17\""}, {12, "#TRUE#"}}},
      {"a card in both hands", {{10, "\"26\""}, {12, "#TRUE#"}}},
      {"a card in a hand and on the table", {{20, "\"33\""}, {21, "#TRUE#"}}},
      {"a hand card of the other player", {{4, "\"26\""}, {5, "\"17\""}, {7, "#TRUE#"}}},
      {"an undealt card in a hand", {{5, "\"8\""}, {7, "#TRUE#"}}},
      {"an undealt card on the table", {{8, "\"8\""}}},
      {"a table card nowhere on the table", {{9, "#FALSE#"}}},
      {"a table card in a pile's place", {duenio(3, "lamesa")}},
      {"more dealt than Repartidas", {{34, "16"}}},
      {"fewer dealt than Repartidas", {{34, "28"}}},
      {"Repartidas no deal makes", {{34, "21"}, duenio(3, "ninguno")}},
      {"Repartidas zero with nothing dealt", {{34, "0"}}},
      {"two cards alike", {{44, "5"}, {45, "\"basto\""}}},
      {"a card that belongs to nobody", {duenio(3, "")}},
      {"piles but nobody ever took", {{33, "\"\""}}},
      {"the hand over", {{6, "#FALSE#"}, {18, "#FALSE#"}, {13, "#FALSE#"}, {19, "#FALSE#"}}},
      {"the human without a card", {{13, "#FALSE#"}, {19, "#FALSE#"}, {18, "#FALSE#"}, {41, "0"}}},
      {"the computer two cards behind", {{6, "#FALSE#"}, {18, "#FALSE#"}}},
      {"the computer ahead with the human to move", {{13, "#FALSE#"}}},
      {"the human ahead with the computer to move", {{41, "0"}, {6, "#FALSE#"}}},
      {"the first deal still to come", {{40, "#TRUE#"}}},
      {"a further position showing a shown card", {}, {"\"29\"", "#TRUE#"}},
      {"a further position showing an undealt card", {}, {"\"8\"", "#TRUE#"}},
  };
  const std::string mala = dir.Archivo("imposible.qlv");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto l = lineas;
    for (const auto& [n, texto] : c.lineas) l[static_cast<std::size_t>(n - 1)] = texto;
    l.insert(l.end(), c.extra.begin(), c.extra.end());
    EscribeLineas(mala, l);
    EsperaRechazo(mala);
  }
  // The unchanged file opens: each refusal came from its change alone.
  io.Limpia();
  EXPECT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
}

TEST_F(PartidaAbrirTest, EverySaveOfGeneratedMatchesOpens) {
  // A second copy of the game in the same program folder opens each save
  // while the first plays on undisturbed.
  Guion io2;
  AzarGuion azar2(99);
  Playing otro(dir.ruta(), io2, azar2);
  Propiedades prop2(otro);
  Partida partida2(otro);
  otro.ConectaPropiedades(&prop2);
  otro.Load();

  int guardadas = 0, trasReparto = 0, conHuecos = 0;
  for (unsigned semilla : {3u, 8u, 21u, 34u}) {
    SCOPED_TRACE(semilla);
    std::mt19937 gen(semilla);
    azar = AzarGuion(semilla);
    io = Guion();
    juego().ResetGame();
    {
      for (int movida = 0; movida < 2000 && !juego().Terminado(); ++movida) {
        ASSERT_TRUE(partida->GuardaJuego(ruta));
        ++guardadas;
        const Tablero& t = juego().tablero();
        int mano = 0;
        for (int i = 0; i < Tablero::kMano; ++i) mano += t.Visible(Humano(i)) + t.Visible(Cpu(i));
        trasReparto += mano == 6;
        conHuecos += mano < 6;
        io2.Limpia();
        ASSERT_TRUE(partida2.CargarJuego(ruta)) << "move " << movida;
        ASSERT_EQ(LineasPartida(otro), LineasPartida(juego())) << "move " << movida;
        for (int i = 0; i < Tablero::kMano; ++i)
          EXPECT_EQ(otro.tablero().ReversoVisible(i), t.Visible(Cpu(i)));
        MueveHumano(juego(), gen);
        if (HasFatalFailure()) return;
      }
      if (!juego().Terminado()) FAIL() << "the match never ended";
    }
  }
  EXPECT_GT(guardadas, 100);
  EXPECT_GT(trasReparto, 4);
  EXPECT_GT(conHuecos, 4);
  for (const std::string& texto : io2.Textos()) EXPECT_NE(texto, kAvisoDaniado);
}

TEST_F(PartidaAbrirTest, AGameSavedInAnotherProgramFolderOpensAfterItIsGone) {
  auto vieja = std::make_unique<CarpetaPrueba>();
  {
    Guion io2;
    AzarGuion azar2(5);
    Playing otro(vieja->ruta(), io2, azar2);
    otro.Load();
    Partida(otro).GuardaJuego(ruta);
  }
  const auto lineas = LeeLineas(ruta);
  ASSERT_EQ(lineas.size(), static_cast<std::size_t>(kLineasPartida));
  ASSERT_NE(lineas[42], "\"" + dir.Archivo("c01.png") + "\"");
  vieja.reset();  // the old folder and its pictures are gone

  io.Limpia();
  ASSERT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
  for (int k = 1; k <= classnaipe::kCantCartas; ++k) {
    const std::string propia = dir.Archivo((k < 10 ? "c0" : "c") + std::to_string(k) + ".png");
    EXPECT_EQ(juego().naipe().Mazo_Imagen(k), propia) << k;
  }
  for (Ranura r : RanurasDibujadas(t()))
    EXPECT_EQ(t().Picture(r), juego().naipe().Mazo_Imagen(juego().IndiceDe(r)));
  // Everything but the pictures is what the file holds.
  const auto ahora = LineasPartida(juego());
  for (std::size_t n = 0; n < lineas.size(); ++n)
    if (n < 42 || (n - 42) % 4 != 0) { EXPECT_EQ(ahora[n], lineas[n]) << "line " << n + 1; }
}

TEST_F(PartidaAbrirTest, TheComputersHandIsCoveredAfterOpening) {
  // Numbers for the deal: the first one decides who plays first.
  std::mt19937 gen(17);
  std::vector<double> numeros(400);
  for (double& x : numeros) x = std::uniform_real_distribution<>(0, 1)(gen);

  // A match where the human plays first: the computer holds three cards.
  numeros[0] = 0.1;
  azar.numeros.assign(numeros.begin(), numeros.end());
  juego().ResetGame();
  for (int i = 0; i < Tablero::kMano; ++i) ASSERT_TRUE(t().Visible(Cpu(i)));
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  // The human drops a card and the computer answers.
  for (int i = 0; i < Tablero::kMano; ++i)
    if (t().Visible(Humano(i))) {
      juego().Juega(Humano(i));
      break;
    }

  // A fresh start where the computer plays first leaves one back down.
  numeros[0] = 0.9;
  azar.numeros.assign(numeros.begin(), numeros.end());
  juego().Reinicia();
  int sinReverso = 0;
  for (int i = 0; i < Tablero::kMano; ++i) sinReverso += !t().ReversoVisible(i);
  ASSERT_GE(sinReverso, 1);

  azar.numeros.assign(numeros.begin(), numeros.end());
  ASSERT_TRUE(partida->CargarJuego(ruta));
  for (int i = 0; i < Tablero::kMano; ++i) {
    EXPECT_TRUE(t().Visible(Cpu(i))) << i;
    EXPECT_TRUE(t().ReversoVisible(i)) << i;
  }
}

}  // namespace
}  // namespace quelva::prueba
