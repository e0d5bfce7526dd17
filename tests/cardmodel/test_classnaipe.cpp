#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "carpeta.h"
#include "classnaipe.h"
#include "classquelva.h"
#include "firma_archivo.h"

namespace quelva {
namespace {

using prueba::CarpetaPrueba;

std::string Registro(const std::string& nombre, unsigned largo) {
  std::string r(16, '\0');
  r[0] = static_cast<char>(largo & 0xFF);
  r[1] = static_cast<char>(largo >> 8);
  r.replace(2, std::min<std::size_t>(nombre.size(), 14), nombre.substr(0, 14));
  return r;
}

TEST(ClassNaipe, NewRecordHoldsInitialValues) {
  classnaipe n("/nowhere/naipe.dat", "/nowhere");
  EXPECT_EQ(n.LaMano(), 0);
  EXPECT_EQ(n.Nombrejugador(), "");
  EXPECT_EQ(n.Puntajecpu(), 0);
  EXPECT_EQ(n.Puntajehumano(), 0);
  EXPECT_TRUE(n.Primermano());
  EXPECT_EQ(n.Repartidas(), 0);
  EXPECT_EQ(n.CantCartas(), 40);
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(n.Mazo_Numero(i), 0);
    EXPECT_EQ(n.Mazo_Palo(i), "");
    EXPECT_EQ(n.Mazo_Duenio(i), "");
    EXPECT_EQ(n.Mazo_Imagen(i), "");
  }
  classquelva q;
  EXPECT_EQ(q.QuelvaP1(), 0);
  EXPECT_EQ(q.QuelvaP2(), 0);
  EXPECT_EQ(q.UltimoqLevanta(), "");
  EXPECT_EQ(q.Turno(), 0);
}

TEST(ClassNaipe, SetnaipeBuildsTheDeckInOrderAndLeavesMatchFields) {
  CarpetaPrueba dir;
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  n.aLaMano(1);
  n.aRepartidas(22);
  n.aPuntajecpu(7);
  n.aPrimermano(false);
  n.aMazo_Duenio(5, "player2");
  n.Setnaipe(40);
  const char* palos[] = {"espada", "basto", "oro", "copa"};
  for (int i = 1; i <= 40; ++i) {
    EXPECT_EQ(n.Mazo_Numero(i), ((i - 1) % 10) + 1) << i;
    EXPECT_EQ(n.Mazo_Palo(i), palos[(i - 1) / 10]) << i;
    EXPECT_EQ(n.Mazo_Duenio(i), "ninguno") << i;
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "c%02d.png", i);
    EXPECT_EQ(n.Mazo_Imagen(i), dir.Archivo(nombre));
  }
  EXPECT_EQ(n.LaMano(), 1);
  EXPECT_EQ(n.Repartidas(), 22);
  EXPECT_EQ(n.Puntajecpu(), 7);
  EXPECT_FALSE(n.Primermano());
}

TEST(ClassNaipe, KnownCardsOfTheDeck) {
  CarpetaPrueba dir;
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  n.Setnaipe(40);
  struct { int i; int numero; const char* palo; } casos[] = {
      {1, 1, "espada"}, {7, 7, "espada"}, {10, 10, "espada"}, {11, 1, "basto"},
      {27, 7, "oro"}, {38, 8, "copa"}, {40, 10, "copa"}};
  for (const auto& c : casos) {
    EXPECT_EQ(n.Mazo_Numero(c.i), c.numero) << c.i;
    EXPECT_EQ(n.Mazo_Palo(c.i), c.palo) << c.i;
  }
}

TEST(ClassNaipe, IndexOutOfRangeIsRejectedAndChangesNothing) {
  classnaipe n("x", "y");
  for (int i : {0, -1, 41, 32767}) {
    EXPECT_THROW(n.Mazo_Numero(i), ErrorRango) << i;
    EXPECT_THROW(n.Mazo_Duenio(i), ErrorRango) << i;
    EXPECT_THROW(n.aMazo_Duenio(i, "player1"), ErrorRango) << i;
    EXPECT_THROW(n.aMazo_Numero(i, 3), ErrorRango) << i;
    EXPECT_THROW(n.LoadImage(i), ErrorRango) << i;
  }
  n.aMazo_Duenio(40, "lamesa");
  EXPECT_EQ(n.Mazo_Duenio(40), "lamesa");
}

TEST(ClassNaipe, WritersStoreAnyValueUnchecked) {
  classnaipe n("x", "y");
  n.aMazo_Duenio(3, "");
  n.aMazo_Numero(3, -7);
  n.aLaMano(5);
  n.aRepartidas(-3);
  EXPECT_EQ(n.Mazo_Duenio(3), "");
  EXPECT_EQ(n.Mazo_Numero(3), -7);
  EXPECT_EQ(n.LaMano(), 5);
  EXPECT_EQ(n.Repartidas(), -3);
}

TEST(ClassNaipe, LoadImageReadsOneRecord) {
  CarpetaPrueba dir;
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  EXPECT_EQ(n.LoadImage(1), "c01.png");
  EXPECT_EQ(n.LoadImage(40), "c40.png");
}

TEST(ClassNaipe, CardIndexFileFailures) {
  struct Caso {
    const char* nombre;
    std::string contenido;  // empty: no file at all
    bool falla;
  };
  std::string bueno;
  for (int k = 1; k <= 40; ++k) bueno += Registro("f" + std::to_string(k) + ".png", 6 + (k >= 10));
  std::string largo15 = bueno;
  largo15.replace(16 * 4, 16, Registro("abcdefghijklmn", 15));
  std::string corto = bueno.substr(0, 16 * 39);
  const Caso casos[] = {
      {"good", bueno, false},
      {"missing", "", true},
      {"length over 14", largo15, true},
      {"short file", corto, true},
  };
  for (const auto& c : casos) {
    CarpetaPrueba dir(false);
    if (!c.contenido.empty()) dir.Escribe("naipe.dat", c.contenido);
    classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
    if (c.falla) EXPECT_THROW(n.Setnaipe(40), FalloNaipe) << c.nombre;
    else EXPECT_NO_THROW(n.Setnaipe(40)) << c.nombre;
  }
}

TEST(ClassNaipe, LengthZeroGivesEmptyNameAndFolderPath) {
  CarpetaPrueba dir;
  std::string datos = dir.Lee("naipe.dat");
  datos.replace(16 * 2, 16, Registro("", 0));
  dir.Escribe("naipe.dat", datos);
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  EXPECT_EQ(n.LoadImage(3), "");
  n.Setnaipe(40);
  EXPECT_EQ(n.Mazo_Imagen(3), dir.ruta() + "/");
}

TEST(ClassNaipe, NamesAreReadInWindows1252) {
  CarpetaPrueba dir;
  std::string datos = dir.Lee("naipe.dat");
  datos.replace(0, 16, Registro("ni\xF1o.png", 8));
  dir.Escribe("naipe.dat", datos);
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  EXPECT_EQ(n.LoadImage(1), "niño.png");
}

// A card index naming "<letra>NN.png" for card NN: the same size whatever
// the letter, so a rewrite keeps the file's length.
std::string Indice(char letra) {
  std::string datos;
  for (int k = 1; k <= 40; ++k) {
    char nombre[16];
    std::snprintf(nombre, sizeof nombre, "%c%02d.png", letra, k);
    datos += Registro(nombre, 7);
  }
  return datos;
}

// Longer than any stamp resolution the card index is trusted after.
void EsperaQueSeAsiente() { std::this_thread::sleep_for(std::chrono::milliseconds(120)); }

TEST(ClassNaipe, OwnersAreKeptAsCodesAndAnyOtherTextAsGiven) {
  classnaipe n("x", "y");
  const struct { const char* texto; Duenio codigo; } casos[] = {
      {"", Duenio::Vacio},          {"ninguno", Duenio::Ninguno}, {"lamesa", Duenio::LaMesa},
      {"player1", Duenio::Player1}, {"player2", Duenio::Player2}, {"Player1", Duenio::Otro},
      {"player", Duenio::Otro},     {"player22", Duenio::Otro},   {"cualquiera", Duenio::Otro}};
  for (const auto& c : casos) {
    EXPECT_EQ(DuenioDeTexto(c.texto), c.codigo) << c.texto;
    n.aMazo_Duenio(7, c.texto);
    EXPECT_EQ(n.Mazo_Duenio(7), c.texto);
    EXPECT_EQ(n.Mazo_DuenioCodigo(7), c.codigo) << c.texto;
  }
  n.aMazo_Duenio(8, "otro dueño");
  n.aMazo_Duenio(8, Duenio::LaMesa);
  EXPECT_EQ(n.Mazo_Duenio(8), "lamesa");
  n.aMazo_Duenio(8, Duenio::Player2);
  EXPECT_EQ(n.Mazo_Duenio(8), "player2");
  EXPECT_EQ(n.Mazo_Duenio(7), "cualquiera");
  EXPECT_THROW(n.aMazo_Duenio(41, Duenio::Player1), ErrorRango);
  EXPECT_THROW(n.Mazo_DuenioCodigo(0), ErrorRango);

  classquelva q;
  q.aUltimoqLevanta("player1");
  EXPECT_EQ(q.UltimoqLevanta(), "player1");
  EXPECT_EQ(q.UltimoqLevantaCodigo(), Duenio::Player1);
  q.aUltimoqLevanta("nadie");
  EXPECT_EQ(q.UltimoqLevanta(), "nadie");
  EXPECT_EQ(q.UltimoqLevantaCodigo(), Duenio::Otro);
  q.aUltimoqLevanta("");
  EXPECT_EQ(q.UltimoqLevanta(), "");
}

TEST(ClassNaipe, EverySetnaipeResetsNumbersAndOwnersAndUndoesWriters) {
  CarpetaPrueba dir;
  EsperaQueSeAsiente();
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  n.Setnaipe(40);
  n.aMazo_Duenio(3, "player1");
  n.aMazo_Duenio(4, "otro");
  n.aMazo_Numero(5, 9);
  n.aMazo_Imagen(6, "otra.png");
  n.aMazo_Palo(7, "oro");
  n.Setnaipe(40);  // the file has not changed
  EXPECT_EQ(n.Mazo_Duenio(3), "ninguno");
  EXPECT_EQ(n.Mazo_Duenio(4), "ninguno");
  EXPECT_EQ(n.Mazo_Numero(5), 5);
  EXPECT_EQ(n.Mazo_Imagen(6), dir.Archivo("c06.png"));
  EXPECT_EQ(n.Mazo_Palo(7), "espada");
  // A second record of the same file builds the same deck.
  classnaipe otro(dir.Archivo("naipe.dat"), dir.ruta());
  otro.Setnaipe(40);
  for (int i = 1; i <= 40; ++i) EXPECT_EQ(otro.Mazo_Imagen(i), n.Mazo_Imagen(i)) << i;
}

TEST(ClassNaipe, ACardIndexRewrittenRightAfterAReadIsReadAgain) {
  // Same size, same file, within the resolution of its stamps.
  CarpetaPrueba dir;
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  for (char letra : {'a', 'b', 'c', 'd'}) {
    dir.Escribe("naipe.dat", Indice(letra));
    n.Setnaipe(40);
    EXPECT_EQ(n.Mazo_Imagen(1), dir.Archivo(std::string(1, letra) + "01.png"));
    EXPECT_EQ(n.Mazo_Imagen(40), dir.Archivo(std::string(1, letra) + "40.png"));
  }
}

TEST(ClassNaipe, ASettledCardIndexIsStillWatched) {
  CarpetaPrueba dir;
  dir.Escribe("naipe.dat", Indice('a'));
  EsperaQueSeAsiente();
  classnaipe n(dir.Archivo("naipe.dat"), dir.ruta());
  n.Setnaipe(40);
  n.Setnaipe(40);
  EXPECT_EQ(n.Mazo_Imagen(2), dir.Archivo("a02.png"));

  // Changed in place with the same size.
  dir.Escribe("naipe.dat", Indice('b'));
  n.Setnaipe(40);
  EXPECT_EQ(n.Mazo_Imagen(2), dir.Archivo("b02.png"));

  // Replaced by another file moved over it.
  EsperaQueSeAsiente();
  n.Setnaipe(40);
  dir.Escribe("nuevo.dat", Indice('c'));
  ASSERT_EQ(std::rename(dir.Archivo("nuevo.dat").c_str(), dir.Archivo("naipe.dat").c_str()), 0);
  n.Setnaipe(40);
  EXPECT_EQ(n.Mazo_Imagen(2), dir.Archivo("c02.png"));

  // Cut short, then gone: both fatal, and the deck keeps what it had.
  EsperaQueSeAsiente();
  n.Setnaipe(40);
  dir.Escribe("naipe.dat", Indice('d').substr(0, 16 * 39));
  EXPECT_THROW(n.Setnaipe(40), FalloNaipe);
  EXPECT_EQ(n.Mazo_Imagen(2), dir.Archivo("c02.png"));
  ASSERT_EQ(::unlink(dir.Archivo("naipe.dat").c_str()), 0);
  EXPECT_THROW(n.Setnaipe(40), FalloNaipe);
  dir.Escribe("naipe.dat", Indice('e'));
  n.Setnaipe(40);
  EXPECT_EQ(n.Mazo_Imagen(2), dir.Archivo("e02.png"));
}

TEST(ClassNaipe, ARecordOfAnotherFolderDoesNotTakeTheLastFilesPaths) {
  CarpetaPrueba uno, dos;
  dos.Escribe("naipe.dat", Indice('z'));
  classnaipe a(uno.Archivo("naipe.dat"), uno.ruta());
  classnaipe b(dos.Archivo("naipe.dat"), dos.ruta());
  a.Setnaipe(40);
  b.Setnaipe(40);
  a.Setnaipe(40);
  EXPECT_EQ(a.Mazo_Imagen(9), uno.Archivo("c09.png"));
  EXPECT_EQ(b.Mazo_Imagen(9), dos.Archivo("z09.png"));
  // The same file named from another program folder.
  classnaipe c(uno.Archivo("naipe.dat"), dos.ruta());
  c.Setnaipe(40);
  EXPECT_EQ(c.Mazo_Imagen(9), dos.Archivo("c09.png"));
}

TEST(FirmaArchivo, TellsAChangedFileAndTrustsOnlyASettledRead) {
  CarpetaPrueba dir;
  const std::string ruta = dir.Archivo("dibujo.jpg");
  FirmaArchivo antes, despues;
  ASSERT_TRUE(antes.DeRuta(ruta));
  EXPECT_TRUE(antes.Regular());
  EXPECT_EQ(antes.Tamanio(), 32);
  ASSERT_TRUE(despues.DeRuta(ruta));
  EXPECT_TRUE(antes == despues);
  // A read right after the last change could miss a rewrite that keeps the
  // stamps; one a few seconds later cannot.
  struct stat st {};
  ASSERT_EQ(::stat(ruta.c_str(), &st), 0);
  timespec pronto = st.st_mtim;
  pronto.tv_nsec += 1'000'000;
  if (pronto.tv_nsec >= 1'000'000'000) pronto.tv_sec += 1, pronto.tv_nsec -= 1'000'000'000;
  timespec luego = st.st_mtim;
  luego.tv_sec += 3;
  EXPECT_FALSE(antes.Asentada(pronto));
  EXPECT_TRUE(antes.Asentada(luego));

  EsperaQueSeAsiente();
  dir.Escribe("dibujo.jpg", std::string(32, 'x'));
  ASSERT_TRUE(despues.DeRuta(ruta));
  EXPECT_FALSE(antes == despues);

  FirmaArchivo carpeta, ninguna, otra;
  ASSERT_TRUE(carpeta.DeRuta(dir.ruta()));
  EXPECT_FALSE(carpeta.Regular());
  EXPECT_FALSE(ninguna.DeRuta(dir.Archivo("no-existe")));
  EXPECT_FALSE(otra.DeRuta(dir.Archivo("no-existe")));
  EXPECT_FALSE(ninguna == otra);  // failed looks match nothing, not even each other
  EXPECT_FALSE(ninguna.Asentada(luego));
}

}  // namespace
}  // namespace quelva
