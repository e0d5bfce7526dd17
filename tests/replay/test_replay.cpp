// The replay driver plays scripts through the real engine and the data files
// of the program folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Salida {
  std::vector<std::string> lineas;
  int codigo = -1;
};

Salida Ejecuta(const std::string& script) {
  char ruta[] = "/tmp/quelva-replay-XXXXXX";
  const int fd = mkstemp(ruta);
  EXPECT_GE(fd, 0);
  {
    std::ofstream f(ruta);
    f << script;
  }
  close(fd);
  const std::string cmd = std::string(QUELVA_REPLAY) + " < " + ruta + " 2>/dev/null";
  Salida s;
  FILE* p = popen(cmd.c_str(), "r");
  std::string todo;
  char buf[4096];
  size_t n;
  while ((n = fread(buf, 1, sizeof buf, p)) > 0) todo.append(buf, n);
  const int estado = pclose(p);
  s.codigo = WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
  std::istringstream in(todo);
  for (std::string l; std::getline(in, l);) s.lineas.push_back(l);
  std::remove(ruta);
  return s;
}

// The draw that gives deck index k.
std::string U(int k) { return "u " + std::to_string((k - 0.5) / 40) + "\n"; }

// LaMano 0; table espada 10, basto 3, basto 4, basto 6; the computer copa
// 1, 2, 3; the human copa 5, copa 9, oro 2.
std::string Reparto() {
  std::string s = "u 0.1\n";
  for (int k : {10, 13, 14, 16, 31, 32, 33, 35, 39, 22}) s += U(k);
  return s;
}

TEST(Replay, ADealPinnedByTheScript) {
  const Salida s = Ejecuta(Reparto() + "start\ndump\n");
  ASSERT_EQ(s.codigo, 0);
  ASSERT_EQ(s.lineas.size(), 201u);
  EXPECT_EQ(s.lineas[0], "\"0\"");
  EXPECT_EQ(s.lineas[3], "\"31\"");    // the computer's slot 0
  EXPECT_EQ(s.lineas[4], "\"35\"");    // the human's slot 0
  EXPECT_EQ(s.lineas[5], "#TRUE#");
  EXPECT_EQ(s.lineas[7], "\"10\"");    // table position 0
  EXPECT_EQ(s.lineas[23], "\"1\"");    // table position 4: never used
  EXPECT_EQ(s.lineas[24], "#FALSE#");
  EXPECT_EQ(s.lineas[33], "10");       // Repartidas
  EXPECT_EQ(s.lineas[39], "#FALSE#");  // the first-deal flag as saved
  EXPECT_EQ(s.lineas[40], "1");        // the human is to move
  EXPECT_EQ(s.lineas[41 + 4 * 9], "\"lamesa\"");   // espada 10
  EXPECT_EQ(s.lineas[41 + 4 * 34], "\"player2\""); // copa 5
  EXPECT_EQ(s.lineas[41 + 4 * 0], "\"ninguno\"");  // espada 1
}

TEST(Replay, ATakeAndTheComputersSweep) {
  const Salida s = Ejecuta(Reparto() + "start\nhand 0\ntable 0\ntake\ndump\n");
  ASSERT_EQ(s.codigo, 0);
  ASSERT_GE(s.lineas.size(), 202u);
  // Copa 2 with basto 3, 4 and 6 empties the table.
  EXPECT_EQ(s.lineas[0], "box: ¡¡¡QUELVA!!! | Quelva | exclamation");
  const auto& d = s.lineas;
  EXPECT_EQ(d[1 + 32], "\"player1\"");  // last taker
  EXPECT_EQ(d[1 + 34], "1");            // the computer's sweeps
  EXPECT_EQ(d[1 + 41 + 4 * 34], "\"player2\"");  // copa 5 taken by the human
  EXPECT_EQ(d[1 + 41 + 4 * 15], "\"player1\"");  // basto 6 taken by the computer
}

TEST(Replay, MessagesAndKeysGoThroughTheEngine) {
  const Salida s = Ejecuta(Reparto() + "start\ntake\nkey 1\nkey 2\nkey shift+A\nkey a\nkey L\n");
  ASSERT_EQ(s.codigo, 0);
  const std::vector<std::string> esperado = {
      "box: Para Levantar debes sumar 15 | Quelva | information",
      "box: SELECCIONE SOLO UNA DE SUS CARTAS | Quelva | exclamation",
      "box: Para Levantar debes sumar 15 | Quelva | information",
  };
  EXPECT_EQ(s.lineas, esperado);
}

// A folder of its own for the files a script writes, gone with the test.
class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    char plantilla[] = "/tmp/quelva-replay-dir-XXXXXX";
    ruta_ = mkdtemp(plantilla) ? plantilla : "";
  }
  ~CarpetaTemporal() {
    if (!ruta_.empty()) std::filesystem::remove_all(ruta_);
  }
  std::string Archivo(const std::string& nombre) const { return ruta_ + "/" + nombre; }
  std::string Lee(const std::string& nombre) const {
    std::ifstream f(Archivo(nombre), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }

 private:
  std::string ruta_;
};

// The lines of the transcript from the one after the mark to the next mark.
std::vector<std::string> Tramo(const std::vector<std::string>& l, const std::string& marca) {
  auto i = std::find(l.begin(), l.end(), "mark: " + marca);
  if (i == l.end()) return {"no mark " + marca};
  auto fin = std::find_if(i + 1, l.end(), [](const std::string& x) { return x.rfind("mark: ", 0) == 0; });
  return std::vector<std::string>(i + 1, fin);
}

const char* const kPregunta =
    "box: Esta accion terminara con el juego actual, continuar? | Nuevo Jugador | exclamation";
const char* const kDaniado = "box: El archivo no existe o esta dañado | Hubo un Error | critical";

TEST(Replay, SaveAndOpenGoThroughTheMenuCommands) {
  CarpetaTemporal dir;
  const std::string juego = dir.Archivo("juego con espacios.qlv");
  // Saved, a move played, then opened again over the match: the board and
  // records are those of the save; the open's fresh start deals again.
  const Salida s = Ejecuta(Reparto() + "start\nmark antes\ndump\nsave " + juego +
                           "\nmark guardado\ndrop 0\nmark jugado\ndump\nanswer yes\n" + Reparto() +
                           "mark abre\nopen " + juego + "\nmark abierto\ndump\nmark fin\n");
  ASSERT_EQ(s.codigo, 0);
  const auto antes = Tramo(s.lineas, "antes");
  ASSERT_EQ(antes.size(), 201u);
  EXPECT_EQ(Tramo(s.lineas, "guardado"), std::vector<std::string>{});
  const auto jugado = Tramo(s.lineas, "jugado");
  ASSERT_EQ(jugado.size(), 201u);
  EXPECT_NE(jugado, antes);
  EXPECT_EQ(Tramo(s.lineas, "abre"), std::vector<std::string>{kPregunta});
  EXPECT_EQ(Tramo(s.lineas, "abierto"), antes);
  std::string todo;
  for (const auto& l : antes) todo += l + "\r\n";
  EXPECT_EQ(dir.Lee("juego con espacios.qlv").size(), todo.size());
}

TEST(Replay, ARefusedFileRunsAbrirAgainWithTheDialogCancelled) {
  CarpetaTemporal dir;
  {
    std::ofstream f(dir.Archivo("mala.qlv"));
    f << "\"3\"\r\n\"5\"\r\n";
  }
  const std::string mala = dir.Archivo("mala.qlv");
  const Salida s = Ejecuta(Reparto() + "start\nmark inicio\ndump\nanswer yes\nanswer yes\nmark abrir\nopen " +
                           mala + "\nmark fin\ndump\nmark no\nopen " + mala + "\nmark fin2\n");
  ASSERT_EQ(s.codigo, 0);
  const std::vector<std::string> esperado = {kPregunta, kDaniado, kPregunta};
  EXPECT_EQ(Tramo(s.lineas, "abrir"), esperado);
  // The match is the one before.
  const auto inicio = Tramo(s.lineas, "inicio");
  ASSERT_EQ(inicio.size(), 201u);
  EXPECT_EQ(Tramo(s.lineas, "fin"), inicio);
  // No answer queued: the question's No ends the command.
  EXPECT_EQ(Tramo(s.lineas, "no"), std::vector<std::string>{kPregunta});
}

TEST(Replay, SavingOverAFileAsksFirst) {
  CarpetaTemporal dir;
  {
    std::ofstream f(dir.Archivo("vieja.qlv"));
    f << "vieja\n";
  }
  const std::string vieja = dir.Archivo("vieja.qlv");
  const std::string pregunta =
      "box: vieja.qlv already exists. Do you want to replace it? | Quelva | exclamation";
  Salida s = Ejecuta(Reparto() + "start\nmark no\nanswer no\nsave " + vieja + "\nmark fin\n");
  ASSERT_EQ(s.codigo, 0);
  EXPECT_EQ(Tramo(s.lineas, "no"), std::vector<std::string>{pregunta});
  EXPECT_EQ(dir.Lee("vieja.qlv"), "vieja\n");
  s = Ejecuta(Reparto() + "start\nmark si\nanswer yes\nsave " + vieja + "\nmark fin\ndump\n");
  ASSERT_EQ(s.codigo, 0);
  EXPECT_EQ(Tramo(s.lineas, "si"), std::vector<std::string>{pregunta});
  const auto dump = Tramo(s.lineas, "fin");
  ASSERT_EQ(dump.size(), 201u);
  std::string todo;
  for (const auto& l : dump) todo += l + "\r\n";
  EXPECT_EQ(dir.Lee("vieja.qlv"), todo);  // the pictures' paths are plain ASCII here
}

TEST(Replay, MarksAreAnsweredThroughAPipeOneAtATime) {
  int entrada[2], salida[2];
  ASSERT_EQ(pipe(entrada), 0);
  ASSERT_EQ(pipe(salida), 0);
  const pid_t hijo = fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    dup2(entrada[0], 0);
    dup2(salida[1], 1);
    close(entrada[1]);
    close(salida[0]);
    execl(QUELVA_REPLAY, QUELVA_REPLAY, static_cast<char*>(nullptr));
    _exit(127);
  }
  close(entrada[0]);
  close(salida[1]);
  auto linea = [&] {
    std::string l;
    char c;
    while (read(salida[0], &c, 1) == 1 && c != '\n') l += c;
    return l;
  };
  // Each answer is read before the next command is written: a driver that
  // kept its output until the end would leave this waiting.
  for (const std::string texto : {"uno", "dos y tres", "# no es un comentario"}) {
    const std::string cmd = "mark " + texto + "\n";
    ASSERT_EQ(write(entrada[1], cmd.data(), cmd.size()), static_cast<ssize_t>(cmd.size()));
    EXPECT_EQ(linea(), "mark: " + texto);
  }
  close(entrada[1]);
  int estado = 0;
  waitpid(hijo, &estado, 0);
  close(salida[0]);
  EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
}

TEST(Replay, NothingButNumbersAndAnswersBeforeTheStart) {
  const Salida s = Ejecuta("take\nkey L\nhand 0\ndump\n");
  EXPECT_EQ(s.codigo, 0);
  EXPECT_TRUE(s.lineas.empty());
}

TEST(Replay, RunningOutOfRandomNumbersIsAnError) {
  const Salida s = Ejecuta("u 0.1\nu 0.2\nstart\n");
  EXPECT_NE(s.codigo, 0);
}

}  // namespace

namespace {

// `random N` deals from a fixed generator once the queued numbers are gone:
// the same seed gives the same match, another seed another one.
TEST(Replay, ARandomSeedDealsTheSameMatchEveryTime) {
  const Salida a = Ejecuta("random 7\nstart\ndump\n");
  const Salida b = Ejecuta("random 7\nstart\ndump\n");
  const Salida c = Ejecuta("random 8\nstart\ndump\n");
  ASSERT_EQ(a.codigo, 0);
  ASSERT_GE(a.lineas.size(), 201u);
  EXPECT_EQ(a.lineas, b.lineas);
  EXPECT_NE(a.lineas, c.lineas);
  // Queued numbers still come first: the first one decides who deals.
  const Salida d = Ejecuta("random 7\nu 0.9\nstart\ndump\n");
  ASSERT_GE(d.lineas.size(), 201u);
  EXPECT_EQ(d.lineas[36], "1");  // LaMano
  // Without a seed, a script that runs out of numbers stops with its error.
  EXPECT_EQ(Ejecuta("u 0.1\nstart\n").codigo, 3);
}

TEST(Replay, MarksShowWhereTheScriptIs) {
  const Salida s = Ejecuta("mark antes de empezar\nrandom 1\nstart\nmark 2\n");
  ASSERT_EQ(s.codigo, 0);
  ASSERT_GE(s.lineas.size(), 2u);
  EXPECT_EQ(s.lineas.front(), "mark: antes de empezar");
  EXPECT_EQ(s.lineas.back(), "mark: 2");
}

// The lines between two marks.
std::vector<std::string> Entre(const std::vector<std::string>& l, const std::string& a, const std::string& b) {
  const auto i = std::find(l.begin(), l.end(), "mark: " + a);
  const auto j = std::find(l.begin(), l.end(), "mark: " + b);
  if (i == l.end() || j == l.end() || j < i) return {};
  return {i + 1, j};
}

TEST(Replay, UndoGivesBackTheBoardBeforeTheMove) {
  const Salida s = Ejecuta(Reparto() + "random 9\nstart\nmark a\ndump\nmark b\nhand 0\ntable 0\ntake\n"
                                       "mark c\ndump\nmark d\nundo\nmark e\ndump\nmark f\nundo\nmark g\ndump\nmark h\n");
  ASSERT_EQ(s.codigo, 0);
  const auto antes = Entre(s.lineas, "a", "b");
  const auto jugado = Entre(s.lineas, "c", "d");
  ASSERT_EQ(antes.size(), 201u);
  EXPECT_NE(jugado, antes);
  EXPECT_EQ(Entre(s.lineas, "e", "f"), antes);
  // Nothing before the first move to go back to.
  EXPECT_EQ(Entre(s.lineas, "g", "h"), antes);
}

TEST(Replay, HintNamesTheExpertsMoveBySlots) {
  // Every card of the player takes something: the hint is one of the takes,
  // named by slots, and the same each time it is asked.
  const Salida s = Ejecuta(Reparto() + "start\nhint\nhint\n");
  ASSERT_EQ(s.codigo, 0);
  std::vector<std::string> pistas;
  for (const auto& l : s.lineas)
    if (l.rfind("hint: ", 0) == 0) pistas.push_back(l);
  ASSERT_EQ(pistas.size(), 2u);
  EXPECT_EQ(pistas[0], pistas[1]);
  const std::vector<std::string> tomas = {"hint: take 0 0", "hint: take 0 2 3", "hint: take 1 3",
                                          "hint: take 2 0 1", "hint: take 2 1 2 3"};
  EXPECT_NE(std::find(tomas.begin(), tomas.end(), pistas[0]), tomas.end()) << pistas[0];
}

TEST(Replay, ReviewOfTheLastHand) {
  std::string guion = "random 5\nstart\nreview\n";
  for (int i = 0; i < 60; ++i) guion += "drop 0\ndrop 1\ndrop 2\n";
  guion += "mark fin\nreview\n";
  const Salida s = Ejecuta(guion);
  ASSERT_EQ(s.codigo, 0);
  ASSERT_GE(s.lineas.size(), 2u);
  const auto primera = std::find_if(s.lineas.begin(), s.lineas.end(),
                                    [](const std::string& l) { return l.rfind("review: ", 0) == 0; });
  ASSERT_NE(primera, s.lineas.end());
  EXPECT_EQ(*primera, "review: Todavía no terminó ninguna mano.");
  const auto fin = std::find(s.lineas.begin(), s.lineas.end(), "mark: fin");
  ASSERT_NE(fin, s.lineas.end());
  int observaciones = 0;
  for (auto it = fin + 1; it != s.lineas.end(); ++it) {
    ASSERT_EQ(it->rfind("review: ", 0), 0u) << *it;
    if (*it == "review: Jugaste bien toda la mano.") continue;
    ++observaciones;
    // "N. Jugaste <move>; mejor <move>. <why>"
    EXPECT_NE(it->find(". Jugaste tirar "), std::string::npos) << *it;
    EXPECT_NE(it->find("; mejor "), std::string::npos) << *it;
  }
  // Dropping the first card every time misses takes the expert sees.
  EXPECT_GE(observaciones, 1);
}

}  // namespace

namespace {

// A match dealt from a seed, the human dropping its cards in slot order and
// the board dumped after each round.
std::string PartidaSembrada(const std::string& antes) {
  std::string s = "random 11\n" + antes + "start\n";
  for (int r = 0; r < 40; ++r) s += "drop 0\ndrop 1\ndrop 2\ndump\n";
  return s;
}

}  // namespace

TEST(Replay, LevelWithTheSameSeedPlaysTheSameMatch) {
  for (const char* nivel : {"intermedio", "experto"}) {
    const std::string linea = std::string("level ") + nivel + " 9\n";
    const Salida a = Ejecuta(PartidaSembrada(linea));
    const Salida b = Ejecuta(PartidaSembrada(linea));
    ASSERT_EQ(a.codigo, 0) << nivel;
    EXPECT_EQ(a.lineas, b.lineas) << nivel;
    // The level plays the computer's side: not the game's own search.
    EXPECT_NE(a.lineas, Ejecuta(PartidaSembrada("")).lineas) << nivel;
  }
}

TEST(Replay, LevelClasicoIsTheGameWithoutTheCommand) {
  const Salida sin = Ejecuta(PartidaSembrada(""));
  ASSERT_EQ(sin.codigo, 0);
  EXPECT_EQ(Ejecuta(PartidaSembrada("level clasico 4\n")).lineas, sin.lineas);
  // Set after another level, from that point on.
  EXPECT_EQ(Ejecuta(PartidaSembrada("level experto 4\nlevel clasico\n")).lineas, sin.lineas);
}

TEST(Replay, LevelNeedsAKnownName) {
  for (const char* linea : {"level\n", "level maestro\n", "level experto siete\n"})
    EXPECT_EQ(Ejecuta(std::string(linea) + "start\n").codigo, 2) << linea;
}
