/*
 * Saves matches to a file and loads them back, checking the exact bytes written, the values
 * restored and what happens when either operation fails. The tests share one fixture, which
 * supplies the game, the table, a temporary folder and recorded message boxes. Each test calls
 * Prepara first, then usually saves to ruta, alters the file or the live match, and loads.
 * Snapshots taken with Foto, FotoCompleta or LineasPartida before the load are compared with the
 * state after it. A refused load has to leave the running match as it was and show one warning.
 */
#include <algorithm>
#include <filesystem>

#include "cp1252.h"
#include "disco_lleno.h"
#include "juego_prueba.h"
#include "val.h"

namespace quelva::prueba {
namespace {

namespace fs = std::filesystem;

class PartidaTest : public PartidaPrueba {
 protected:
  // Built from dir, a member of the base class, so it relies on the base being constructed first.
  std::string ruta = dir.Archivo("juego.qlv");

  // Checks the box that a refused load shows. The ASSERT guards back() against an empty list, but
  // being inside a helper it returns only from here: the calling test carries on after a failure.
  void EsperaFallo() {
    ASSERT_EQ(Avisos(kAvisoDaniado), 1);
    EXPECT_EQ(io.cajas.back().texto, kAvisoDaniado);
    EXPECT_EQ(io.cajas.back().titulo, "Hubo un Error");
    EXPECT_EQ(io.cajas.back().icono, Icono::Critico);
    EXPECT_EQ(io.cajas.back().botones, Botones::Aceptar);
  }
};

TEST_F(PartidaTest, FileHasTheFixedLinesInWindowsBytes) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  const std::string bytes = dir.Lee("juego.qlv");
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '\n'), kLineasPartida);
  std::size_t crlf = 0;
  // Advances two bytes per match, so no pair is counted twice. With the count of '\n' above equal
  // to the same constant, this proves that no line ends in a bare line feed.
  for (auto i = bytes.find("\r\n"); i != std::string::npos; i = bytes.find("\r\n", i + 2)) ++crlf;
  EXPECT_EQ(crlf, static_cast<std::size_t>(kLineasPartida));
  EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
  const auto l = LeeLineas(ruta);
  ASSERT_EQ(l.size(), static_cast<std::size_t>(kLineasPartida));
  const std::pair<int, std::string> esperadas[] = {
      {1, "\"3\""},       {2, "\"12\""},      {3, "\"7\""},       {4, "\"17\""},
      {5, "\"5\""},       {6, "#TRUE#"},      {7, "#FALSE#"},     {8, "\"29\""},
      {9, "#TRUE#"},      {10, "\"4\""},      {12, "#FALSE#"},    {20, "\"11\""},
      {21, "#FALSE#"},    {22, "\"40\""},     {30, "\"35\""},     {31, "#FALSE#"},
      {32, "\"Juan \x94" "el Rubio\x94 Pe\xF1" "a\""},
      {33, "\"player2\""}, {34, "22"},        {35, "2"},          {36, "1"},
      {37, "1"},          {38, "7"},          {39, "11"},         {40, "#FALSE#"},
      {41, "1"},          {42, "\"lamesa\""}, {43, "\"" + RutaOtra(40) + "\""},
      {44, "4"},          {45, "\"basto\""},  {198, "\"ninguno\""},
      {199, "\"" + RutaOtra(1) + "\""},       {200, "3"},         {201, "\"espada\""},
  };
  for (const auto& [n, texto] : esperadas) EXPECT_EQ(l[n - 1], texto) << "line " << n;
  // The dump shows the same lines as the file, in memory's encoding.
  const auto lineas = LineasPartida(juego());
  ASSERT_EQ(lineas.size(), l.size());
  for (std::size_t i = 0; i < l.size(); ++i) EXPECT_EQ(lineas[i], DesdeCp1252(l[i])) << i + 1;
}

TEST_F(PartidaTest, SavedGameLoadsBackEveryValue) {
  Prepara();
  const auto antes = Foto(juego());
  const auto lineas = LineasPartida(juego());
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  // Drops the boxes recorded so far, so the count below covers the load alone.
  io.Limpia();
  ASSERT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
  EXPECT_EQ(Foto(juego()), antes);
  EXPECT_FALSE(juego().naipe().Primermano());
  for (Ranura r : RanurasDibujadas(t())) {
    const int k = ValEntero(t().Tag(r));
    EXPECT_EQ(t().Picture(r), juego().naipe().Mazo_Imagen(k)) << t().Tag(r);
    EXPECT_TRUE(DeOtras(r)) << t().Tag(r);
  }
  EXPECT_EQ(t().namelbl(), kNombre);
  EXPECT_EQ(t().Label2(), kNombre);
  EXPECT_TRUE(t().VentanaVisible());
  EXPECT_EQ(LineasPartida(juego()), lineas);
}

// Where the fresh start under a load gives the computer the turn and its
// pause waits for the window, that move is over before the file's values go
// over it: the match that follows is the saved one, and the caller's own
// work runs after it is in place.
TEST_F(PartidaTest, AFreshStartThatWaitsEndsBeforeTheFileGoesOverIt) {
  Prepara();
  const auto antes = Foto(juego());
  const auto lineas = LineasPartida(juego());
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  io.Limpia();
  azar.numeros = {0.9};  // the fresh deal's first move is the computer's
  io.dejaPausas = true;
  bool cargada = false;
  // The load reports success while its pause is still pending, so a true result does not mean that
  // the file's values are in place. Only the callback tells that.
  ASSERT_TRUE(partida->CargarJuego(ruta, [&] { cargada = true; }));
  ASSERT_NE(juego().Pendiente(), nullptr);
  ASSERT_EQ(juego().Pendiente()->tipo, Evento::Tipo::Pausa);
  EXPECT_FALSE(cargada);
  // Turned off before the answer, so that whatever runs on from Responde is not left waiting at
  // another pause.
  io.dejaPausas = false;
  juego().Responde();
  EXPECT_EQ(juego().Pendiente(), nullptr);
  EXPECT_TRUE(cargada);
  EXPECT_EQ(Foto(juego()), antes);
  EXPECT_EQ(LineasPartida(juego()), lineas);
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
}

TEST_F(PartidaTest, PicturesInAFolderNamedBeyondTheCodePageLoadBack) {
  Prepara();
  // Greek letters have no bytes in Windows-1252, so this path cannot be written to the file by
  // plain conversion, yet it has to come back identical.
  fs::create_directory(dir.Archivo("Ελληνικά"));
  const std::string imagen = dir.Archivo("Ελληνικά/c29.png");
  dir.Escribe("Ελληνικά/c29.png", CarpetaPrueba::PngMinimo());
  juego().naipe().aMazo_Imagen(29, imagen);  // the card of mesaimg(0)
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  ASSERT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(juego().naipe().Mazo_Imagen(29), imagen);
  EXPECT_EQ(t().Picture(Mesa(0)), imagen);
}

TEST_F(PartidaTest, LoadingReadsTheMissingPropertiesFileWithoutWritingIt) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  fs::remove(dir.Archivo("lastprop.dat"));
  io.Limpia();
  ASSERT_TRUE(partida->CargarJuego(ruta));
  // The missing properties file gives its own warning but does not make the load fail.
  EXPECT_EQ(Avisos("El archivo de propiedades no existe o esta dañado"), 1);
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
  EXPECT_FALSE(dir.Existe("lastprop.dat"));
  EXPECT_EQ(juego().naipe().Nombrejugador(), kNombre);
}

TEST_F(PartidaTest, TagsAreReadByTheirLeadingNumber) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  // The tag lines of the computer's first slot, the player's second and
  // the eighth table position, as another program may have written them.
  auto l = LeeLineas(ruta);
  l[4 - 1] = "\" 7\"";
  l[11 - 1] = "\"21.6\"";
  l[30 - 1] = "\"3 de copas\"";
  EscribeLineas(ruta, l);
  ASSERT_TRUE(partida->CargarJuego(ruta));
  // " 7" gives 7 despite the space, "21.6" is rounded to 22 rather than cut to 21, and "3 de
  // copas" gives 3. The tag is then held as the plain number.
  const std::pair<Ranura, int> casos[] = {{Cpu(0), 7}, {Humano(1), 22}, {Mesa(7), 3}};
  for (const auto& [r, k] : casos) {
    // Card k's picture is number 41 - k, so card 7 shows RutaOtra(34) and card 22 shows
    // RutaOtra(19).
    EXPECT_EQ(t().Picture(r), RutaOtra(41 - k)) << k;
    EXPECT_EQ(t().Tag(r), std::to_string(k));
  }
}

TEST_F(PartidaTest, FileCutAfterAnyLineChangesNothing) {
  Prepara();
  // Position 8 is the ninth. Being visible, it adds a tag line and a visibility line after the
  // fixed ones, so the cuts below also fall inside that pair.
  t().AseguraMesa(8);
  t().PonerIndice(Mesa(8), 40);
  t().Mostrar(Mesa(8), true);
  juego().naipe().aMazo_Duenio(40, owner::kLaMesa);
  juego().naipe().aMazo_Duenio(3, owner::kNinguno);
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  const auto l = LeeLineas(ruta);
  ASSERT_EQ(l.size(), static_cast<std::size_t>(kLineasPartida + 2));
  // A match in progress that differs from the file: marks, a raised card,
  // a running sum, another deal.
  azar.numeros = {0.9};
  juego().ResetGame();
  juego().Verifica(Humano(1), "p");
  // Which positions are visible depends on the deal, so the first one found is marked.
  for (int p = 0; p < t().CantMesa(); ++p)
    if (t().Visible(Mesa(p))) {
      juego().Verifica(Mesa(p), "m");
      break;
    }
  const auto antes = FotoCompleta(juego());
  const std::string ajena = dir.Archivo("cortada.qlv");
  // Runs from an empty file (n = 0) to one that lacks only its last line.
  for (std::size_t n = 0; n < l.size(); ++n) {
    SCOPED_TRACE(n);
    EscribeLineas(ajena, std::vector(l.begin(), l.begin() + static_cast<long>(n)));
    io.Limpia();
    EXPECT_FALSE(partida->CargarJuego(ajena));
    EsperaFallo();
    EXPECT_EQ(io.cajas.size(), 1u);
    // An ASSERT, since after one changed match the later cuts would be compared against a state
    // already lost.
    ASSERT_EQ(FotoCompleta(juego()), antes);
  }
  // The whole file still opens.
  ASSERT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(t().CantMesa(), 9);
}

TEST_F(PartidaTest, EmptyTableTagChangesNothing) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  const auto antes = FotoCompleta(juego());
  auto l = LeeLineas(ruta);
  // An empty tag has no leading number to read, so the whole load is refused, although every other
  // line is valid.
  l[26 - 1] = "\"\"";  // tag of mesaimg(5), element 12
  EscribeLineas(ruta, l);
  io.Limpia();
  EXPECT_FALSE(partida->CargarJuego(ruta));
  EsperaFallo();
  EXPECT_EQ(FotoCompleta(juego()), antes);
}

TEST_F(PartidaTest, FurtherTablePositionsRoundTrip) {
  Prepara();
  const std::string ocho = dir.Archivo("ocho.qlv");
  // Saved while the table still has eight positions, for the last part of this test.
  ASSERT_TRUE(partida->GuardaJuego(ocho));
  t().AseguraMesa(11);
  const std::pair<int, bool> extra[] = {{21, false}, {22, true}, {23, true}, {24, false}};
  for (int i = 0; i < 4; ++i) {
    t().PonerIndice(Mesa(8 + i), extra[i].first);
    t().Mostrar(Mesa(8 + i), extra[i].second);
  }
  // Two piled cards out on the further positions, two table cards taken.
  classnaipe& n = juego().naipe();
  // Owners and visible positions are changed together: cards 22 and 23 become table cards, while
  // the cards at positions 4 and 6 go to player1 and are hidden. A table card without a position
  // would make the file unloadable, as shown further down.
  for (int k : {22, 23}) n.aMazo_Duenio(k, owner::kLaMesa);
  for (int p : {4, 6}) {
    n.aMazo_Duenio(juego().IndiceDe(Mesa(p)), owner::kPlayer1);
    t().Mostrar(Mesa(p), false);
  }
  const auto lineas = LineasPartida(juego());
  ASSERT_EQ(lineas.size(), static_cast<std::size_t>(kLineasPartida + 6));
  // Lines run up to the last visible position. Hidden position 8 is written because 9 and 10
  // follow it, while hidden position 11 is left out: three positions, six lines.
  EXPECT_EQ(std::vector(lineas.end() - 6, lineas.end()),
            (std::vector<std::string>{"\"21\"", "#FALSE#", "\"22\"", "#TRUE#", "\"23\"", "#TRUE#"}));
  t().RecortaMesa();  // the hidden last position is not kept
  const auto antes = Foto(juego());
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  ASSERT_TRUE(partida->CargarJuego(ruta));
  EXPECT_EQ(Avisos(kAvisoDaniado), 0);
  EXPECT_EQ(t().CantMesa(), 11);
  EXPECT_EQ(Foto(juego()), antes);
  // Position p holds card 13 + p, so position 8 has card 21 and picture 20.
  for (int p = 8; p <= 10; ++p) EXPECT_EQ(t().Picture(Mesa(p)), RutaOtra(41 - (13 + p))) << p;

  // Without its further lines the table cards on them are nowhere.
  auto l = LeeLineas(ruta);
  // Cards 22 and 23 are still marked as on the table, but the lines that placed them are gone.
  l.resize(kLineasPartida);
  EscribeLineas(ruta, l);
  io.Limpia();
  EXPECT_FALSE(partida->CargarJuego(ruta));
  EXPECT_EQ(Avisos(kAvisoDaniado), 1);
  EXPECT_EQ(t().CantMesa(), 11);

  // A file of a table of eight drops the further positions, also with blank
  // lines after line 201.
  l = LeeLineas(ocho);
  // Two lines are as many as one further position takes, but blank ones must not be read as a
  // position.
  l.push_back("");
  l.push_back("  ");
  EscribeLineas(ocho, l);
  ASSERT_TRUE(partida->CargarJuego(ocho));
  EXPECT_EQ(t().CantMesa(), 8);
  EXPECT_EQ(LineasPartida(juego()).size(), static_cast<std::size_t>(kLineasPartida));
}

TEST_F(PartidaTest, HiddenFurtherPositionsAddNoLines) {
  Prepara();
  // Creates positions 8 and 9. Neither is shown, so there is no last visible position beyond the
  // fixed eight and nothing is appended.
  t().AseguraMesa(9);
  t().PonerIndice(Mesa(9), 30);
  EXPECT_EQ(LineasPartida(juego()).size(), static_cast<std::size_t>(kLineasPartida));
}

TEST_F(PartidaTest, AFailedSaveTellsThePlayerAndKeepsTheOldFile) {
  Prepara();
  fs::create_directory(dir.Archivo("carpeta"));
  dir.Escribe("viejo.qlv", "partida anterior\r\n");
  struct Caso {
    const char* nombre;
    std::string ruta;
    bool discoLleno;
  };
  const std::vector<Caso> casos = {
      {"missing folder", dir.Archivo("no-existe/p.qlv"), false},
      {"a folder in the way", dir.Archivo("carpeta"), false},
      {"disk full", dir.Archivo("viejo.qlv"), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    io.Limpia();
    bool ok = true;
    if (c.discoLleno) {
      // Lives only for this one save, so the checks after it run without its effect.
      DiscoLleno lleno;
      ok = partida->GuardaJuego(c.ruta);
    } else {
      ok = partida->GuardaJuego(c.ruta);
    }
    EXPECT_FALSE(ok);
    ASSERT_EQ(io.cajas.size(), 1u);
    EXPECT_EQ(io.cajas[0].texto, "No se pudo guardar la partida:\n" + c.ruta);
    EXPECT_EQ(io.cajas[0].titulo, "Hubo un Error");
    EXPECT_EQ(io.cajas[0].icono, Icono::Critico);
  }
  // A save that runs out of space must not have truncated or replaced the earlier file.
  EXPECT_EQ(dir.Lee("viejo.qlv"), "partida anterior\r\n");
  EXPECT_TRUE(fs::is_directory(dir.Archivo("carpeta")));
}

TEST_F(PartidaTest, GameGoesOnAfterALoadThatFailedHalfWay) {
  Prepara();
  ASSERT_TRUE(partida->GuardaJuego(ruta));
  auto l = LeeLineas(ruta);
  l.resize(100);
  EscribeLineas(ruta, l);
  EXPECT_FALSE(partida->CargarJuego(ruta));
  // The match may end there and the scripted player declines another.
  juego().EmprolijaDesktop();
  juego().DecideTurno();
  // The match must still be complete enough to be saved after the refused load and the next turn.
  EXPECT_TRUE(partida->GuardaJuego(ruta));
}

}  // namespace
}  // namespace quelva::prueba
