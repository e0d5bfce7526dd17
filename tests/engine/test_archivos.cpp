// The data files are looked at again whenever the game uses them: the card
// index at every new hand, the picture of the card backs at every match. A
// file changed, replaced or gone in between is noticed, however soon after
// the last look it changed.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

// A card index naming "<letra>NN.png" for card NN, as long as the test
// folder's own.
std::string Indice(char letra) {
  std::string datos;
  for (int k = 1; k <= 40; ++k) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%c%02d.png", letra, k);
    std::string reg(16, '\0');
    reg[0] = 7;
    reg.replace(2, 7, nombre);
    datos += reg;
  }
  return datos;
}

void EsperaQueSeAsiente() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }

class Archivos : public JuegoPrueba {
 protected:
  // A hand played out, so that the next DecideTurno counts it and deals
  // the next one.
  void FinDeMano() {
    Vacia();
    for (int k = 1; k <= 40; ++k) juego->naipe().aMazo_Duenio(k, k % 2 ? "player1" : "player2");
    juego->quelva().aUltimoqLevanta("player2");
  }
  // Whether every card shown after the deal has its picture from the index
  // naming cards with this letter.
  bool DealtFrom(char letra) {
    bool todas = true;
    auto mira = [&](Ranura r) {
      if (!T().Visible(r)) return;
      char nombre[16];
      std::snprintf(nombre, sizeof nombre, "%c%02d.png", letra, T().Img(r).Indice);
      todas = todas && T().Picture(r) == dir.Archivo(nombre);
    };
    for (int j = 0; j < 4; ++j) mira(Mesa(j));
    for (int i = 0; i < 3; ++i) mira(Humano(i)), mira(Cpu(i));
    return todas;
  }
};

TEST_F(Archivos, EveryHandReadsTheChangedCardIndex) {
  for (char letra : {'a', 'b'}) {
    FinDeMano();
    dir.Escribe("naipe.dat", Indice(letra));  // same size, right after the last read
    juego->DecideTurno();
    ASSERT_EQ(io.resultados.size(), 1u);
    EXPECT_EQ(juego->naipe().Repartidas(), 10);
    EXPECT_TRUE(DealtFrom(letra)) << letra;
    EXPECT_EQ(juego->naipe().Mazo_Imagen(40), dir.Archivo(std::string(1, letra) + "40.png"));
  }
  // Long after the last change, a change is noticed all the same.
  EsperaQueSeAsiente();
  FinDeMano();
  juego->DecideTurno();
  EXPECT_TRUE(DealtFrom('b'));
  FinDeMano();
  dir.Escribe("naipe.dat", Indice('c'));
  juego->DecideTurno();
  EXPECT_TRUE(DealtFrom('c'));
}

TEST_F(Archivos, ACardIndexGoneBeforeTheNextHandEndsTheProgram) {
  FinDeMano();
  ASSERT_EQ(::unlink(dir.Archivo("naipe.dat").c_str()), 0);
  juego->DecideTurno();
  EXPECT_TRUE(juego->Terminado());
  EXPECT_EQ(io.resultados.size(), 1u);  // the hand was counted first
  EXPECT_EQ(io.Textos(), (std::vector<std::string>{"El archivo naipes.dat esta dañado o no existe",
                                                   "Reinstale el programa"}));
  EXPECT_EQ(io.terminado, 1);
}

TEST_F(Archivos, ACardIndexCutShortBeforeTheNextHandEndsTheProgram) {
  EsperaQueSeAsiente();
  FinDeMano();
  juego->DecideTurno();
  FinDeMano();
  dir.Escribe("naipe.dat", Indice('a').substr(0, 16 * 39));
  juego->DecideTurno();
  EXPECT_TRUE(juego->Terminado());
  EXPECT_EQ(io.Textos().size(), 2u);
  EXPECT_EQ(io.terminado, 1);
}

TEST_F(Archivos, ABackPictureSpoiltBetweenMatchesFallsBackToTheShippedOne) {
  Arranca();
  for (const char* propia : {"c10.png", "c11.png"}) {
    T().PonerReversoTag(dir.Archivo(propia));
    juego->CargaReverso();
    juego->CargaReverso();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(T().ReversoPicture(i), dir.Archivo(propia));
    // Same size, no longer a picture.
    dir.Escribe(propia, std::string(CarpetaPrueba::PngMinimo().size(), 'x'));
    juego->CargaReverso();
    EXPECT_EQ(T().ReversoTag(), dir.Archivo("dibujo.jpg")) << propia;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(T().ReversoPicture(i), dir.Archivo("dibujo.jpg"));
    // Made a picture again, it shows again.
    dir.Escribe(propia, CarpetaPrueba::PngMinimo());
    T().PonerReversoTag(dir.Archivo(propia));
    juego->CargaReverso();
    EXPECT_EQ(T().ReversoPicture(0), dir.Archivo(propia)) << propia;
    EsperaQueSeAsiente();  // the second round starts from settled files
  }
  // The shipped back spoilt too: the backs keep what they showed.
  T().PonerReversoTag("");
  juego->CargaReverso();
  dir.Escribe("dibujo.jpg", std::string(CarpetaPrueba::JpegMinimo().size(), 'x'));
  for (int i = 0; i < 3; ++i) T().PonerReversoPicture(i, "antes");
  juego->CargaReverso();
  for (int i = 0; i < 3; ++i) EXPECT_EQ(T().ReversoPicture(i), "antes");
  EXPECT_TRUE(io.cajas.empty());
}

}  // namespace
}  // namespace quelva::prueba
