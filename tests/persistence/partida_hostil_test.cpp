// Files no copy of the game wrote: each must end in the message, and the
// game must be left in a state it can go on from.
#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <random>

#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

namespace fs = std::filesystem;

class PartidaHostilTest : public PartidaPrueba {
 protected:
  void SetUp() override {
    PartidaPrueba::SetUp();
    Prepara();
    ASSERT_TRUE(partida->GuardaJuego(buena));
    lineas = LeeLineas(buena);
    ASSERT_EQ(lineas.size(), static_cast<std::size_t>(kLineasPartida));
  }

  // Loads the file, expects the failure message, and checks that nothing
  // the loader stores was left out of the ranges the game works within.
  void CargaYFalla(const std::string& ruta) {
    io.Limpia();
    EXPECT_FALSE(partida->CargarJuego(ruta));
    ASSERT_EQ(Avisos(kAvisoDaniado), 1);
    EXPECT_EQ(io.cajas.back().texto, kAvisoDaniado);
    const classnaipe& n = juego().naipe();
    const classquelva& q = juego().quelva();
    EXPECT_TRUE(n.Repartidas() >= 0 && n.Repartidas() <= 40) << n.Repartidas();
    EXPECT_TRUE(n.LaMano() == 0 || n.LaMano() == 1);
    EXPECT_TRUE(q.Turno() == 0 || q.Turno() == 1);
    const std::string duenios[] = {"", "ninguno", "lamesa", "player1", "player2"};
    for (int k = 1; k <= 40; ++k) {
      EXPECT_NE(std::find(std::begin(duenios), std::end(duenios), n.Mazo_Duenio(k)),
                std::end(duenios)) << k;
      EXPECT_TRUE(n.Mazo_Numero(k) >= 1 && n.Mazo_Numero(k) <= 10) << k;
    }
    EXPECT_LE(t().CantMesa(), Tablero::kMesaMax);
    // The game can still take a good file.
    io.Limpia();
    EXPECT_TRUE(partida->CargarJuego(buena));
  }

  std::string buena = dir.Archivo("buena.qlv");
  std::vector<std::string> lineas;
};

TEST_F(PartidaHostilTest, PathsRefusedBeforeTheFreshStartChangeNothing) {
  fs::create_directory(dir.Archivo("carpeta"));
  ASSERT_EQ(mkfifo(dir.Archivo("fifo").c_str(), 0600), 0);
  dir.Escribe("enorme.qlv", std::string(3 * 1024 * 1024, '1'));
  dir.Escribe("vacia.qlv", "");
  dir.Escribe("linea-larga.qlv", "\"" + std::string(10000, '3') + "\"\r\n");
  const std::string rutas[] = {
      dir.Archivo("carpeta"), dir.Archivo("fifo"), "/dev/zero", dir.Archivo("no-existe.qlv"),
      dir.Archivo("enorme.qlv"), dir.Archivo("vacia.qlv"), dir.Archivo("linea-larga.qlv"),
  };
  const auto antes = Foto(juego());
  for (const auto& ruta : rutas) {
    SCOPED_TRACE(ruta);
    io.Limpia();
    EXPECT_FALSE(partida->CargarJuego(ruta));
    ASSERT_EQ(io.cajas.size(), 1u);
    EXPECT_EQ(io.cajas[0].texto, kAvisoDaniado);
    EXPECT_EQ(io.cajas[0].titulo, "Hubo un Error");
    EXPECT_EQ(Foto(juego()), antes);
  }
}

TEST_F(PartidaHostilTest, DamagedLinesEndInTheMessage) {
  // Line numbers count from 1, as in the file.
  struct Caso {
    const char* nombre;
    std::function<void(std::vector<std::string>&)> cambia;
  };
  auto linea = [](int n, std::string texto) {
    return [n, texto](std::vector<std::string>& l) { l[n - 1] = texto; };
  };
  const std::vector<Caso> casos = {
      {"200 lines", [](auto& l) { l.pop_back(); }},
      {"truth that is not one", linea(6, "quizas")},
      {"quoted truth", linea(9, "\"#TRUE#\"")},
      {"Repartidas 99", linea(34, "99")},
      {"Repartidas negative", linea(34, "-1")},
      {"Repartidas text", linea(34, "\"abc\"")},
      {"Repartidas beyond 16 bits", linea(34, "70000")},
      {"sweeps beyond the deck", linea(35, "300")},
      {"LaMano 2", linea(37, "2")},
      {"negative score", linea(38, "-4")},
      {"Turno 5", linea(41, "5")},
      {"last taker nonsense", linea(33, "\"lamesa\"")},
      {"owner nonsense", linea(42 + 4 * 6, "\"jugador3\"")},
      {"card number 0", linea(44, "0")},
      {"card number 11", linea(44, "11")},
      {"suit nonsense", linea(45, "\"bastos\"")},
      {"deck line of 10 KiB", linea(50, "\"" + std::string(10 * 1024, 'x') + "\"")},
      {"board tag 0", linea(4, "\"0\"")},
      {"board tag 41", linea(4, "\"41\"")},
      {"board tag text", linea(5, "\"abc\"")},
      {"board tag negative", linea(8, "\"-3\"")},
      {"binary in a line", linea(20, std::string("\0\xff\x01\"\x94", 5))},
      {"further pair cut short", [](auto& l) { l.push_back("\"12\""); }},
      {"further pair bad truth", [](auto& l) { l.insert(l.end(), {"\"12\"", "si"}); }},
      {"further pair bad tag", [](auto& l) { l.insert(l.end(), {"\"0\"", "#TRUE#"}); }},
      {"more positions than cards",
       [](auto& l) {
         for (int i = 0; i < 40; ++i) l.insert(l.end(), {"\"12\"", "#TRUE#"});
       }},
  };
  const std::string ruta = dir.Archivo("mala.qlv");
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    auto l = lineas;
    c.cambia(l);
    EscribeLineas(ruta, l);
    CargaYFalla(ruta);
  }
}

TEST_F(PartidaHostilTest, PicturePathsThatCannotBeLoaded) {
  fs::create_directory(dir.Archivo("carpeta"));
  ASSERT_EQ(mkfifo(dir.Archivo("fifo").c_str(), 0600), 0);
  dir.Escribe("texto.png", "esto no es una imagen");
  dir.Escribe("enorme.png", CarpetaPrueba::PngMinimo());
  fs::resize_file(dir.Archivo("enorme.png"), 40LL * 1024 * 1024);  // sparse
  const std::string rutas[] = {
      dir.Archivo("carpeta"), dir.Archivo("fifo"), "/dev/zero", dir.Archivo("no-existe.png"),
      dir.Archivo("texto.png"), dir.Archivo("enorme.png"), "",
  };
  // Element 1 (mesaimg(0)) shows card 29; its picture is on line 43 + 4 * 28.
  const std::string ruta = dir.Archivo("mala.qlv");
  const std::string propia = dir.Archivo("c29.png");  // as the card index names it
  for (const auto& imagen : rutas) {
    SCOPED_TRACE(imagen);
    auto l = lineas;
    l[43 + 4 * 28 - 1] = "\"" + imagen + "\"";
    EscribeLineas(ruta, l);
    // The program folder's own picture of the card stands in for it.
    io.Limpia();
    ASSERT_TRUE(partida->CargarJuego(ruta));
    EXPECT_EQ(Avisos(kAvisoDaniado), 0);
    EXPECT_EQ(juego().naipe().Mazo_Imagen(29), propia);
    EXPECT_EQ(t().Picture(Mesa(0)), propia);
    EXPECT_EQ(juego().naipe().Mazo_Imagen(28), RutaOtra(13));
    // Without that one either, the file cannot be opened.
    dir.Escribe("c29.png", "ya no es una imagen");
    CargaYFalla(ruta);
    dir.Escribe("c29.png", CarpetaPrueba::PngMinimo());
  }
}

TEST_F(PartidaHostilTest, RandomGarbage) {
  std::mt19937 gen(20240611);
  const std::string ruta = dir.Archivo("basura.qlv");
  for (int i = 0; i < 20; ++i) {
    std::string bytes(static_cast<std::size_t>(gen() % 20000 + 1), '\0');
    for (char& b : bytes) b = static_cast<char>(gen());
    // Start some with a readable first line so the fresh start runs too.
    if (i % 2) bytes = "\"3\"\r\n" + bytes;
    dir.Escribe("basura.qlv", bytes);
    SCOPED_TRACE(i);
    CargaYFalla(ruta);
  }
}

}  // namespace
}  // namespace quelva::prueba
