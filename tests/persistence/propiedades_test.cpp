/*
 * Checks how the game reads and writes its properties, a text file with one value on each of five
 * lines: text, text, colour, colour, text. A test lays out files, starts the game with Arranca or
 * calls LoadProperty itself, then compares the values the game holds with those expected. Saves
 * are checked the other way round, by the exact bytes left on disk. The boxes shown to the player
 * gather in io until Limpia, so a check on them covers what happened since the last Limpia.
 * Whatever the start has to find must be on disk before Arranca.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "catalogo.h"
#include "disco_lleno.h"
#include "juego_prueba.h"

namespace quelva::prueba {
namespace {

namespace fs = std::filesystem;

// The members stand in the order of the lines in the file. Actuales fills them by position, and so
// do the brace lists in the tests, so a reordering would swap values of the same type without a
// compile error.
struct Valores {
  std::string nombre;
  std::string aplicacion;
  Color ventana;
  Color mesa;
  std::string reverso;
  friend bool operator==(const Valores&, const Valores&) = default;
  // GoogleTest finds this by argument-dependent lookup and uses it to show both sides of a failed
  // comparison as values instead of raw bytes.
  friend void PrintTo(const Valores& v, std::ostream* os) {
    *os << "{" << v.nombre << ", " << v.aplicacion << ", " << v.ventana << ", " << v.mesa << ", "
        << v.reverso << "}";
  }
};

class PropiedadesTest : public JuegoPrueba {
 protected:
  // Reads from the naipe and the board, not from the file, so a test sees what a load really
  // applied.
  Valores Actuales() {
    return {juego().naipe().Nombrejugador(), t().Toolbar1Tag(), t().BackColor(),
            t().Frame1BackColor(), t().ReversoTag()};
  }
  // Changes the running game through its setters; a test that wants the values in the file calls
  // SaveProperty afterwards.
  void Pone(const Valores& v) {
    juego().naipe().aNombrejugador(v.nombre);
    t().PonerToolbar1Tag(v.aplicacion);
    t().PonerBackColor(v.ventana);
    t().PonerFrame1BackColor(v.mesa);
    t().PonerReversoTag(v.reverso);
  }
  // Counts boxes whose whole text matches, so a repeated message shows up as 2 instead of passing
  // as present.
  int Avisos(const std::string& texto) const {
    return static_cast<int>(std::count_if(io.cajas.begin(), io.cajas.end(),
                                          [&](const Caja& c) { return c.texto == texto; }));
  }
  // The start-up may show boxes of its own (a sweep by the computer), so the
  // message is looked for by its text.
  void EsperaAvisoDaniado() {
    const std::string texto = "El archivo de propiedades no existe o esta dañado";
    // A failed ASSERT leaves this helper at once, so the iterator below is dereferenced only when
    // a box was found. The calling test carries on after such a failure.
    ASSERT_EQ(Avisos(texto), 1);
    const auto c = std::find_if(io.cajas.begin(), io.cajas.end(),
                                [&](const Caja& c) { return c.texto == texto; });
    EXPECT_EQ(c->titulo, "Hubo un error");
    EXPECT_EQ(c->icono, Icono::Critico);
    EXPECT_EQ(c->botones, Botones::Aceptar);
  }
};

// No lastprop.dat is written before the start, so the values checked are those the game has when
// nothing could be read.
TEST_F(PropiedadesTest, MissingFileTellsOnceAndKeepsTheInitialValues) {
  Arranca();
  EsperaAvisoDaniado();
  EXPECT_EQ(juego().naipe().Nombrejugador(), "");
  EXPECT_EQ(t().BackColor(), 32768);
  EXPECT_EQ(t().Frame1BackColor(), kColorSistema15);
  EXPECT_EQ(t().Toolbar1Tag(), "Click Here");
}

TEST_F(PropiedadesTest, MatchStartReadsLastprop) {
  // Colours are stored as signed decimals. The fourth line is -2^31 + 15, which is 0x8000000F in
  // 32 bits, the value expected below as kColorSistema15.
  dir.Escribe("lastprop.dat",
              "\"Humano\"\r\n\"C:\\Programas\\radio.exe\"\r\n32768\r\n-2147483633\r\n\"\"\r\n");
  Arranca();
  EXPECT_EQ(Avisos("El archivo de propiedades no existe o esta dañado"), 0);
  EXPECT_EQ(Actuales(), (Valores{"Humano", "C:\\Programas\\radio.exe", 32768, kColorSistema15, ""}));
  EXPECT_EQ(t().namelbl(), "Humano");
}

TEST_F(PropiedadesTest, SavedValuesLoadBackAndTheFileIsExact) {
  Arranca();
  // One colour of each kind: 0x00123456 is written as 1193046, and 0x80000005, with its top bit
  // set, as the negative -2147483643.
  const Valores v{"Ana María", "/opt/radio/bin/radio", 0x00123456,
                  static_cast<Color>(0x80000005), dir.Archivo("dorso.jpg")};
  Pone(v);
  // Drops the box for the file missing at the start, so the empty list at the end speaks for the
  // save and the load alone.
  io.Limpia();
  ASSERT_TRUE(prop->SaveProperty());
  // The í is one windows-1252 byte, ED. The literal is split after it because the following a is a
  // hex digit and would be taken into the escape.
  EXPECT_EQ(dir.Lee("lastprop.dat"), "\"Ana Mar\xED" "a\"\r\n\"/opt/radio/bin/radio\"\r\n1193046\r\n"
                                     "-2147483643\r\n\"" + dir.Archivo("dorso.jpg") + "\"\r\n");
  // Each value differs from the saved one, so a field the load skipped would fail the comparison.
  Pone({"otro", "otra", 1, 2, "otro.jpg"});
  prop->LoadProperty(juego().RutaLastprop());
  EXPECT_EQ(Actuales(), v);
  EXPECT_TRUE(io.cajas.empty());
}

// A damaged file applies the values in front of the failure and no others.
TEST_F(PropiedadesTest, DamagedFileAppliesWhatCameBeforeTheFailure) {
  // The two sets differ in each field, so a value read back tells whether it came from the file or
  // was there before.
  const Valores antes{"Antes", "/antes", 255, 65280, "/antes.jpg"};
  const Valores archivo{"Pepe", "/usr/bin/app", 16711680, 8421504, "/b.jpg"};
  const std::string l1 = "\"Pepe\"\r\n", l2 = "\"/usr/bin/app\"\r\n", l3 = "16711680\r\n",
                    l4 = "8421504\r\n", l5 = "\"/b.jpg\"\r\n";
  struct Caso {
    const char* nombre;
    std::string bytes;
    // How many leading lines take effect. The good lines after the bad one must not count: in
    // "third line abc" the fourth and fifth are valid and still ignored.
    int aplicados;
  };
  // The numbers sit just outside what is accepted. 2147483648 is 2^31, one more than a signed
  // 32-bit value holds; 16777216 is 0x1000000, one past 0xFFFFFF; -2147483617 is 0x8000001F, a
  // scheme colour with index 31. A plain -1 has the top bit set too and is refused as well.
  const std::vector<Caso> casos = {
      {"empty", "", 0},
      {"only the name", l1, 1},
      {"third line abc", l1 + l2 + "abc\r\n" + l4 + l5, 2},
      {"beyond 32 bits", l1 + l2 + "2147483648\r\n" + l4 + l5, 2},
      {"not a colour", l1 + l2 + "16777216\r\n" + l4 + l5, 2},
      {"minus one", l1 + l2 + l3 + "-1\r\n" + l5, 3},
      {"no such scheme colour", l1 + l2 + l3 + "-2147483617\r\n" + l5, 3},
      {"four lines", l1 + l2 + l3 + l4, 4},
  };
  Arranca();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // The cases share one running game, so without this reset the values applied by one case would
    // pass for those of the next.
    Pone(antes);
    io.Limpia();
    dir.Escribe("p.dat", c.bytes);
    prop->LoadProperty(dir.Archivo("p.dat"));
    EsperaAvisoDaniado();
    const Valores v = Actuales();
    // With aplicados at 2, name and application come from the file while both colours keep 255 and
    // 65280.
    EXPECT_EQ(v.nombre, c.aplicados >= 1 ? archivo.nombre : antes.nombre);
    EXPECT_EQ(v.aplicacion, c.aplicados >= 2 ? archivo.aplicacion : antes.aplicacion);
    EXPECT_EQ(v.ventana, c.aplicados >= 3 ? archivo.ventana : antes.ventana);
    EXPECT_EQ(v.mesa, c.aplicados >= 4 ? archivo.mesa : antes.mesa);
    // No case gets as far as a valid fifth line, so the card back stays in all of them.
    EXPECT_EQ(v.reverso, antes.reverso);
  }
}

TEST_F(PropiedadesTest, FilesThatLoadWithoutAMessage) {
  struct Caso {
    const char* nombre;
    std::string bytes;
    Valores esperado;
  };
  // The last case shows how loose the reading is: blanks around an unquoted text go, what follows
  // a closing quote is dropped, a number may be padded or quoted, and the final line needs no line
  // end. Accented letters and the euro sign arrive as single windows-1252 bytes and are held as
  // UTF-8.
  const std::vector<Caso> casos = {
      {"further lines ignored",
       "\"Pepe\"\r\n\"/app\"\r\n1\r\n2\r\n\"/r.jpg\"\r\nbasura\r\n\"mas\"\r\n",
       {"Pepe", "/app", 1, 2, "/r.jpg"}},
      {"empty texts", "\"\"\r\n\"\"\r\n0\r\n0\r\n\"\"\r\n", {"", "", 0, 0, ""}},
      {"windows-1252 and LF alone",
       "\"Pe\xF1" "a M\xFCller\"\n\"/opt/\x80\"\n32768\n-2147483633\n\"\"\n",
       {"Peña Müller", "/opt/€", 32768, kColorSistema15, ""}},
      {"unquoted and blanks", "  Pepe  \r\n\t\"/app\" resto\r\n 7 \r\n\"8\"\r\n\"\"",
       {"Pepe", "/app", 7, 8, ""}},
  };
  Arranca();
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // None of these values is expected by a case, so a field left unread cannot match by chance.
    Pone({"x", "x", 3, 3, "x"});
    io.Limpia();
    dir.Escribe("p.dat", c.bytes);
    prop->LoadProperty(dir.Archivo("p.dat"));
    EXPECT_TRUE(io.cajas.empty());
    EXPECT_EQ(Actuales(), c.esperado);
  }
}

TEST_F(PropiedadesTest, WindowsBytesAreWrittenBack) {
  Arranca();
  Pone({"Peña", "", 32768, 0, ""});
  ASSERT_TRUE(prop->SaveProperty());
  // Eight bytes are the whole first line: quote, P, e, F1, a, quote, CR, LF. In UTF-8 the ñ would
  // take two bytes and the line nine.
  EXPECT_EQ(dir.Lee("lastprop.dat").substr(0, 8), "\"Pe\xF1" "a\"\r\n");
}

TEST_F(PropiedadesTest, NameWithDoubleQuotesRoundTrips) {
  Arranca();
  const Valores v{"Juan \"el Rubio\"", "/app", 32768, 0, "/r.jpg"};
  Pone(v);
  ASSERT_TRUE(prop->SaveProperty());
  const std::string bytes = dir.Lee("lastprop.dat");
  // A quote inside a text would end it early on reading, so it goes out as byte 94, the closing
  // curly quote of windows-1252.
  EXPECT_EQ(bytes.substr(0, bytes.find("\r\n")), "\"Juan \x94" "el Rubio\x94\"");
  // Three quoted texts with two delimiters each make 6; one more would mean that a quote of the
  // name was written as it is.
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '"'), 6);
  Pone({"otro", "otra", 1, 2, "otro.jpg"});
  io.Limpia();
  prop->LoadProperty(juego().RutaLastprop());
  EXPECT_TRUE(io.cajas.empty());
  // The name has its straight quotes again, so the load turns byte 94 back into them.
  EXPECT_EQ(Actuales(), v);
}

TEST_F(PropiedadesTest, PathsThatAreNotFilesAreNeverRead) {
  fs::create_directory(dir.Archivo("carpeta"));
  // Nobody writes to this pipe, so an ordinary blocking open for reading would hang the test
  // instead of failing it.
  ASSERT_EQ(mkfifo(dir.Archivo("fifo").c_str(), 0600), 0);
  // Three megabytes of digits with no line break: a regular file, refused for its content or size,
  // while /dev/zero has no end at all.
  dir.Escribe("enorme", std::string(3 * 1024 * 1024, '1'));
  Arranca();
  const Valores antes{"Antes", "/antes", 255, 65280, "/antes.jpg"};
  for (const std::string& ruta :
       {dir.Archivo("carpeta"), dir.Archivo("fifo"), std::string("/dev/zero"), dir.Archivo("enorme")}) {
    SCOPED_TRACE(ruta);
    Pone(antes);
    io.Limpia();
    prop->LoadProperty(ruta);
    EsperaAvisoDaniado();
    EXPECT_EQ(Actuales(), antes);
  }
}

TEST_F(PropiedadesTest, AFailedSaveTellsThePlayerAndKeepsTheOldFile) {
  fs::create_directory(dir.Archivo("carpeta"));
  dir.Escribe("lastprop.dat", "\"Viejo\"\r\n\"\"\r\n0\r\n0\r\n\"\"\r\n");
  Arranca();
  // Differs from the old file in name, application, colours and card back, so even a partly
  // written save would show in the final comparison.
  Pone({"Nuevo nombre bastante largo", "/app", 1, 2, "/r.jpg"});
  struct Caso {
    const char* nombre;
    std::string ruta;
    bool discoLleno;
  };
  const std::vector<Caso> casos = {
      {"missing folder", dir.Archivo("no-existe/lastprop.dat"), false},
      {"a folder in the way", dir.Archivo("carpeta"), false},
      {"disk full", dir.Archivo("lastprop.dat"), true},
  };
  for (const auto& c : casos) {
    SCOPED_TRACE(c.nombre);
    // Redirects the save for this case only; the disk-full case points it back at the real file,
    // whose old content is checked after the loop.
    juego().PonerRutaLastprop(c.ruta);
    io.Limpia();
    // Starts as true so that the false expected below can only come from SaveProperty.
    bool ok = true;
    if (c.discoLleno) {
      // The inner block ends the life of this object right after the save, before the checks run.
      DiscoLleno lleno;
      ok = prop->SaveProperty();
    } else {
      ok = prop->SaveProperty();
    }
    EXPECT_FALSE(ok);
    // Stops before cajas[0] is read from an empty list, and also rules out a second box for the
    // same failure.
    ASSERT_EQ(io.cajas.size(), 1u);
    EXPECT_EQ(io.cajas[0].texto, "No se pudo guardar el archivo de propiedades:\n" + c.ruta);
    EXPECT_EQ(io.cajas[0].titulo, "Hubo un error");
    EXPECT_EQ(io.cajas[0].icono, Icono::Critico);
    EXPECT_EQ(io.cajas[0].botones, Botones::Aceptar);
  }
  // The old content must survive the disk-full save whole, so a save may not truncate the file
  // before the new one is complete.
  EXPECT_EQ(dir.Lee("lastprop.dat"), "\"Viejo\"\r\n\"\"\r\n0\r\n0\r\n\"\"\r\n");
  EXPECT_TRUE(fs::is_directory(dir.Archivo("carpeta")));
  EXPECT_FALSE(fs::exists(dir.Archivo("no-existe")));
}

// A second copy of the game on the same program folder, with its own
// window and messages.
struct OtraCopia {
  // The properties are connected before Load because the start already reads them; a value counts
  // as changed by this copy relative to that read.
  explicit OtraCopia(const CarpetaPrueba& dir) : juego(dir.ruta(), io, azar), prop(juego) {
    juego.ConectaPropiedades(&prop);
    juego.Load();
  }
  void Pone(const std::string& nombre, Color ventana) {
    juego.naipe().aNombrejugador(nombre);
    juego.tablero().PonerBackColor(ventana);
  }
  // Members are built in the order declared, whatever the initializer list says. The game takes io
  // and azar, and prop takes the game, so they have to come in this order; destruction runs the
  // other way.
  Guion io;
  AzarGuion azar{7};
  Playing juego;
  Propiedades prop;
};

TEST_F(PropiedadesTest, TwoCopiesChangingDifferentValuesKeepBoth) {
  // Card backs that load, so the start keeps them as they are.
  const std::string base = dir.Archivo("base.jpg"), otro = dir.Archivo("otro.jpg");
  dir.Escribe("base.jpg", CarpetaPrueba::JpegMinimo());
  dir.Escribe("otro.jpg", CarpetaPrueba::JpegMinimo());
  // Both copies start from this file, so each has the same base to tell its own changes from.
  dir.Escribe("lastprop.dat", "\"Base\"\r\n\"/base\"\r\n1\r\n2\r\n\"" + base + "\"\r\n");
  Arranca();
  OtraCopia otra(dir);

  // This copy changes the name; the other the window and the card back.
  juego().naipe().aNombrejugador("Ana");
  otra.juego.tablero().PonerBackColor(255);
  otra.juego.tablero().PonerReversoTag(otro);
  ASSERT_TRUE(prop->SaveProperty());
  // The other copy still holds the name Base, but did not change it, so the Ana now in the file
  // stays. Its own changes replace 1 by 255 and the card back by otro.
  ASSERT_TRUE(otra.prop.SaveProperty());
  EXPECT_EQ(dir.Lee("lastprop.dat"),
            "\"Ana\"\r\n\"/base\"\r\n255\r\n2\r\n\"" + otro + "\"\r\n");

  // Later saves of either keep what the other wrote, without a new read in
  // between; a value both changed is the last writer's.
  t().PonerFrame1BackColor(65280);
  // Here this copy has 1 as its window colour in memory, yet the file keeps 255, since 1 is what
  // it read and not a change of its own.
  ASSERT_TRUE(prop->SaveProperty());
  otra.juego.naipe().aNombrejugador("Beto");
  ASSERT_TRUE(otra.prop.SaveProperty());
  EXPECT_EQ(dir.Lee("lastprop.dat"),
            "\"Beto\"\r\n\"/base\"\r\n255\r\n65280\r\n\"" + otro + "\"\r\n");
  EXPECT_TRUE(io.cajas.empty());
  EXPECT_TRUE(otra.io.cajas.empty());

  // After its next match start a copy holds both changes and writes them.
  juego().ResetGame();
  EXPECT_EQ(Actuales(), (Valores{"Beto", "/base", 255, 65280, otro}));
  dir.Escribe("lastprop.dat", "\"Ajeno\"\r\n\"/base\"\r\n255\r\n65280\r\n\"" + otro + "\"\r\n");
  t().PonerToolbar1Tag("/radio");
  ASSERT_TRUE(prop->SaveProperty());
  EXPECT_EQ(dir.Lee("lastprop.dat"),
            "\"Ajeno\"\r\n\"/radio\"\r\n255\r\n65280\r\n\"" + otro + "\"\r\n");
}

// From a file gone or damaged since the last read, only the values that
// are still there are kept.
TEST_F(PropiedadesTest, ASaveOverAFileGoneOrDamagedKeepsWhatIsStillThere) {
  const std::string r = dir.Archivo("r.jpg");
  dir.Escribe("r.jpg", CarpetaPrueba::JpegMinimo());
  const std::string esperado = "\"Ana\"\r\n\"/app\"\r\n1\r\n2\r\n\"" + r + "\"\r\n";
  // The first entry takes the branch that removes the file; the second leaves two good lines and a
  // third that is no number.
  for (const std::string& ahora : {std::string(), std::string("\"Otro\"\r\n\"/x\"\r\nabc\r\n")}) {
    SCOPED_TRACE(ahora);
    dir.Escribe("lastprop.dat", "\"Base\"\r\n\"/app\"\r\n1\r\n2\r\n\"" + r + "\"\r\n");
    // Started anew in each round, so the file just written is the last one read and Ana is the
    // only change.
    Arranca();
    juego().naipe().aNombrejugador("Ana");
    if (ahora.empty())
      fs::remove(dir.Archivo("lastprop.dat"));
    else
      dir.Escribe("lastprop.dat", ahora);
    ASSERT_TRUE(prop->SaveProperty());
    // For the damaged file each line has its own source: Ana is this copy's change, /x is still
    // readable in the file, and 1, 2 and the card back come from memory because reading fails at
    // abc.
    EXPECT_EQ(dir.Lee("lastprop.dat"), ahora.empty() ? esperado : "\"Ana\"\r\n\"/x\"\r\n1\r\n2\r\n\"" + r + "\"\r\n");
  }
}

// No place to keep the properties: the shipped values are read, the player
// is told once per run, and changes last until the game ends.
TEST_F(PropiedadesTest, NowhereToSaveTellsOnceAndKeepsChangesForTheRun) {
  struct Caso {
    const char* nombre;
    bool haySemilla;
  };
  for (const Caso c : {Caso{"shipped defaults", true}, Caso{"no defaults either", false}}) {
    SCOPED_TRACE(c.nombre);
    // A new folder for each round, so the defaults file of the first cannot be found by the
    // second.
    CarpetaPrueba prog;
    if (c.haySemilla) prog.Escribe("pordefecto.dat", "\"Humano\"\r\n\"\"\r\n32768\r\n0\r\n\"\"\r\n");
    io.Limpia();
    juego_ = std::make_unique<Playing>(prog.ruta(), io, azar);
    prop = std::make_unique<Propiedades>(*juego_);
    // Has to come before Load, which then reads the given defaults and shows the message about
    // having no place to save.
    prop->SinLugarDondeGuardar(prog.Archivo("pordefecto.dat"));
    juego_->ConectaPropiedades(prop.get());
    juego_->Load();
    // Without a defaults file the player gets both messages, one for the failed read and one for
    // the missing place.
    EXPECT_EQ(Avisos("El archivo de propiedades no existe o esta dañado"), c.haySemilla ? 0 : 1);
    ASSERT_EQ(Avisos(textos::Texto(IdMensaje::PreferenciasSinLugar)), 1);
    const auto aviso = std::find_if(io.cajas.begin(), io.cajas.end(), [](const Caja& k) {
      return k.texto == textos::Texto(IdMensaje::PreferenciasSinLugar);
    });
    EXPECT_EQ(aviso->icono, Icono::Exclamacion);
    EXPECT_EQ(aviso->botones, Botones::Aceptar);
    if (c.haySemilla) {
      EXPECT_EQ(juego().naipe().Nombrejugador(), "Humano");
    }

    io.Limpia();
    juego().naipe().aNombrejugador("Ana");
    t().PonerBackColor(255);
    // The save reports failure only through its result: the counts below show that neither message
    // is repeated.
    EXPECT_FALSE(prop->SaveProperty());
    // A match start normally reads the properties again, which would bring back the defaults. The
    // second one shows that the changes do not last for just one restart.
    juego().ResetGame();
    juego().ResetGame();
    EXPECT_EQ(juego().naipe().Nombrejugador(), "Ana");
    EXPECT_EQ(t().BackColor(), 255);
    EXPECT_EQ(Avisos(textos::Texto(IdMensaje::PreferenciasSinLugar)), 0);
    EXPECT_EQ(Avisos("El archivo de propiedades no existe o esta dañado"), 0);
    EXPECT_FALSE(prog.Existe("lastprop.dat"));
    // "Default" still reads the defaults file itself.
    if (c.haySemilla) {
      // An explicit load does replace Ana, unlike the match starts above.
      prop->LoadProperty(prog.Archivo("pordefecto.dat"));
      EXPECT_EQ(juego().naipe().Nombrejugador(), "Humano");
    }
  }
}

// The first start after a save was cut short removes what it left, but not
// a new file another copy is writing at that moment.
TEST_F(PropiedadesTest, MatchStartRemovesWhatACutSaveLeft) {
  dir.Escribe("lastprop.dat", "\"Humano\"\r\n\"\"\r\n32768\r\n0\r\n\"\"\r\n");
  dir.Escribe(".lastprop.dat.~quelva-31337-0", "\"Hum");
  // Left by a save of another file, a match, and removed by the same start.
  dir.Escribe(".partida.qlv.~quelva-31337-1", "a medias");
  const std::string enCurso = dir.Archivo(".lastprop.dat.~quelva-4242-5");
  const int fd = ::open(enCurso.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  ASSERT_GE(fd, 0);
  // A flock belongs to the open file description, so it also holds against another open of the
  // file within this process, as if a second copy had it. The descriptor must stay open until
  // Arranca returns, since closing it releases the lock.
  ASSERT_EQ(::flock(fd, LOCK_EX | LOCK_NB), 0);
  Arranca();
  ::close(fd);
  EXPECT_FALSE(dir.Existe(".lastprop.dat.~quelva-31337-0"));
  EXPECT_FALSE(dir.Existe(".partida.qlv.~quelva-31337-1"));
  // Same name pattern as the two removed files; the lock held during the start is what sets it
  // apart.
  EXPECT_TRUE(fs::exists(enCurso));
  EXPECT_EQ(juego().naipe().Nombrejugador(), "Humano");
}

}  // namespace
}  // namespace quelva::prueba
