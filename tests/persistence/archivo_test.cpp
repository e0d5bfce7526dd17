#include "archivo.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <set>
#include <string>

#include "carpeta.h"
#include "disco_lleno.h"

namespace quelva {
namespace {

namespace fs = std::filesystem;
using prueba::CarpetaPrueba;
using prueba::DiscoLleno;

std::size_t Entradas(const std::string& carpeta) {
  return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta), {}));
}

std::set<std::string> Nombres(const std::string& carpeta) {
  std::set<std::string> r;
  for (const auto& e : fs::directory_iterator(carpeta)) r.insert(e.path().filename().string());
  return r;
}

// Another program writing a new file right now: it holds the file locked.
class EscritorVivo {
 public:
  explicit EscritorVivo(const std::string& ruta)
      : fd_(::open(ruta.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)) {
    EXPECT_GE(fd_, 0);
    EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
  }
  ~EscritorVivo() { ::close(fd_); }
  EscritorVivo(const EscritorVivo&) = delete;
  EscritorVivo& operator=(const EscritorVivo&) = delete;

 private:
  int fd_;
};

TEST(LeeArchivoRegular, ReadsOnlyRegularFilesWithinTheLimit) {
  CarpetaPrueba dir(false);
  dir.Escribe("ok", "abc\r\n");
  dir.Escribe("justo", std::string(100, 'x'));
  dir.Escribe("grande", std::string(101, 'x'));
  fs::create_directory(dir.Archivo("carpeta"));
  ASSERT_EQ(mkfifo(dir.Archivo("fifo").c_str(), 0600), 0);
  fs::create_symlink(dir.Archivo("ok"), dir.Archivo("enlace"));

  struct Caso {
    std::string ruta;
    bool ok;
  };
  const Caso casos[] = {
      {dir.Archivo("ok"), true},         {dir.Archivo("justo"), true},
      {dir.Archivo("enlace"), true},     {dir.Archivo("grande"), false},
      {dir.Archivo("no-existe"), false}, {dir.Archivo("carpeta"), false},
      {dir.Archivo("fifo"), false},      {"/dev/zero", false},
      {"/dev/null", false},              {"", false},
  };
  for (const auto& c : casos) {
    std::string bytes = "previo";
    EXPECT_EQ(LeeArchivoRegular(c.ruta, 100, bytes), c.ok) << c.ruta;
    const std::string esperado = c.ok ? dir.Lee(fs::path(c.ruta).filename()) : "previo";
    EXPECT_EQ(bytes, esperado) << c.ruta;
  }
}

TEST(EscribeAtomico, CreatesAndReplacesLeavingNoTemporaryFile) {
  CarpetaPrueba dir(false);
  const std::string ruta = dir.Archivo("lastprop.dat");
  ASSERT_TRUE(EscribeAtomico(ruta, "uno\r\n"));
  EXPECT_EQ(dir.Lee("lastprop.dat"), "uno\r\n");
  ASSERT_EQ(chmod(ruta.c_str(), 0640), 0);
  ASSERT_TRUE(EscribeAtomico(ruta, "dos\r\n"));
  EXPECT_EQ(dir.Lee("lastprop.dat"), "dos\r\n");
  EXPECT_EQ(fs::status(ruta).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(Entradas(dir.ruta()), 1u);
}

TEST(EscribeAtomico, ReplacesTheFileALinkNamesAndKeepsTheLink) {
  CarpetaPrueba dir(false);
  dir.Escribe("real", "viejo");
  fs::create_symlink(dir.Archivo("real"), dir.Archivo("enlace"));
  ASSERT_TRUE(EscribeAtomico(dir.Archivo("enlace"), "nuevo"));
  EXPECT_TRUE(fs::is_symlink(dir.Archivo("enlace")));
  EXPECT_EQ(dir.Lee("real"), "nuevo");
}

TEST(EscribeAtomico, RefusesWhatIsNotARegularFile) {
  CarpetaPrueba dir(false);
  fs::create_directory(dir.Archivo("carpeta"));
  dir.Escribe("carpeta/dentro", "x");
  ASSERT_EQ(mkfifo(dir.Archivo("fifo").c_str(), 0600), 0);

  EXPECT_FALSE(EscribeAtomico(dir.Archivo("carpeta"), "datos"));
  EXPECT_TRUE(fs::is_directory(dir.Archivo("carpeta")));
  EXPECT_EQ(dir.Lee("carpeta/dentro"), "x");
  EXPECT_FALSE(EscribeAtomico(dir.Archivo("fifo"), "datos"));
  EXPECT_TRUE(fs::is_fifo(dir.Archivo("fifo")));
  EXPECT_FALSE(EscribeAtomico(dir.Archivo("no-hay/archivo"), "datos"));
  EXPECT_FALSE(EscribeAtomico("", "datos"));
  EXPECT_EQ(Entradas(dir.ruta()), 2u);
}

TEST(EscribeAtomico, AFailedWriteLeavesTheOldFileWhole) {
  CarpetaPrueba dir(false);
  dir.Escribe("partida.qlv", "contenido anterior completo\r\n");
  bool ok = true;
  {
    DiscoLleno lleno;
    ok = EscribeAtomico(dir.Archivo("partida.qlv"), std::string(4096, 'z'));
  }
  EXPECT_FALSE(ok);
  EXPECT_EQ(dir.Lee("partida.qlv"), "contenido anterior completo\r\n");
  EXPECT_EQ(Entradas(dir.ruta()), 1u);
}

TEST(EsTemporalDeEscritura, KnowsOnlyItsOwnNames) {
  struct Caso {
    const char* nombre;
    bool nuestro;
  };
  const Caso casos[] = {
      {".lastprop.dat.~quelva-123-0", true},
      {".partida 1.qlv.~quelva-9-77", true},
      {".a.~quelva-1-2.~quelva-3-4", true},
      {"lastprop.dat.~quelva-123-0", false},  // not hidden
      {".lastprop.dat.~quelva-123-", false},
      {".lastprop.dat.~quelva--1", false},
      {".lastprop.dat.~quelva-12a-1", false},
      {".lastprop.dat.~quelva-1-2.bak", false},
      {".~quelva-1-2", false},  // names no file
      {".lastprop.dat.~123-0", false},
      {"lastprop.dat", false},
      {"", false},
  };
  for (const auto& c : casos) EXPECT_EQ(EsTemporalDeEscritura(c.nombre), c.nuestro) << c.nombre;
}

// A save killed while it writes (here by the file size limit, as a full
// disk would stop it) leaves the old file whole; the new file it left is
// gone after the next save to that folder.
TEST(EscribeAtomico, ASaveKilledHalfwayLeavesTheOldFileAndTheNextSaveTidiesUp) {
  CarpetaPrueba dir(false);
  dir.Escribe("partida.qlv", "contenido anterior completo\r\n");
  const pid_t hijo = ::fork();
  ASSERT_GE(hijo, 0);
  if (hijo == 0) {
    rlimit sinCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &sinCore);
    rlimit l{};
    ::getrlimit(RLIMIT_FSIZE, &l);
    l.rlim_cur = 1000;
    ::setrlimit(RLIMIT_FSIZE, &l);
    std::signal(SIGXFSZ, SIG_DFL);
    EscribeAtomico(dir.Archivo("partida.qlv"), std::string(64 * 1024, 'z'));
    ::_exit(0);
  }
  int estado = 0;
  ASSERT_EQ(::waitpid(hijo, &estado, 0), hijo);
  ASSERT_TRUE(WIFSIGNALED(estado)) << "the save was not cut short";
  EXPECT_EQ(WTERMSIG(estado), SIGXFSZ);

  EXPECT_EQ(dir.Lee("partida.qlv"), "contenido anterior completo\r\n");
  const std::set<std::string> quedan = Nombres(dir.ruta());
  ASSERT_EQ(quedan.size(), 2u);
  const std::string resto = *quedan.begin();  // '.' sorts first
  EXPECT_TRUE(EsTemporalDeEscritura(resto)) << resto;
  EXPECT_EQ(fs::file_size(dir.Archivo(resto)), 1000u);

  ASSERT_TRUE(EscribeAtomico(dir.Archivo("otra.qlv"), "otra\r\n"));
  EXPECT_EQ(Nombres(dir.ruta()), (std::set<std::string>{"otra.qlv", "partida.qlv"}));
  EXPECT_EQ(dir.Lee("partida.qlv"), "contenido anterior completo\r\n");
}

TEST(LimpiaTemporales, RemovesStaleLeftoversOnlyAndKeepsOneBeingWritten) {
  CarpetaPrueba dir(false);
  const std::string viejo = ".lastprop.dat.~quelva-99999-3";
  const std::string enCurso = ".partida.qlv.~quelva-4242-0";
  dir.Escribe(viejo, "a medias");
  dir.Escribe("lastprop.dat.~quelva-1-1", "del jugador");
  dir.Escribe(".notas.~1-1", "del jugador");
  dir.Escribe("partida.qlv", "del jugador");
  fs::create_directory(dir.Archivo(".carpeta.~quelva-1-1"));
  ASSERT_EQ(mkfifo(dir.Archivo(".tubo.~quelva-1-2").c_str(), 0600), 0);
  const std::set<std::string> ajenos = {"lastprop.dat.~quelva-1-1", ".notas.~1-1", "partida.qlv",
                                        ".carpeta.~quelva-1-1", ".tubo.~quelva-1-2"};
  {
    EscritorVivo escritor(dir.Archivo(enCurso));
    ASSERT_TRUE(EscribeAtomico(dir.Archivo("lastprop.dat"), "nuevo\r\n"));
    std::set<std::string> esperados = ajenos;
    esperados.insert({enCurso, "lastprop.dat"});
    EXPECT_EQ(Nombres(dir.ruta()), esperados);
    EXPECT_EQ(LimpiaTemporales(dir.ruta()), 0);
  }
  // Its writer is gone: now it is a leftover.
  EXPECT_EQ(LimpiaTemporales(dir.ruta()), 1);
  std::set<std::string> esperados = ajenos;
  esperados.insert("lastprop.dat");
  EXPECT_EQ(Nombres(dir.ruta()), esperados);
  EXPECT_EQ(dir.Lee("lastprop.dat"), "nuevo\r\n");
  EXPECT_EQ(LimpiaTemporales(dir.Archivo("no-existe")), 0);
}

TEST(BloqueoCarpeta, OneHolderAtATime) {
  CarpetaPrueba dir(false);
  {
    BloqueoCarpeta primero(dir.ruta());
    ASSERT_TRUE(primero.Tomado());
    const int otro = ::open(dir.ruta().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    ASSERT_GE(otro, 0);
    EXPECT_NE(::flock(otro, LOCK_EX | LOCK_NB), 0);
    ::close(otro);
  }
  BloqueoCarpeta segundo(dir.ruta());
  EXPECT_TRUE(segundo.Tomado());
  BloqueoCarpeta sinCarpeta(dir.Archivo("no-existe"));
  EXPECT_FALSE(sinCarpeta.Tomado());
}

}  // namespace
}  // namespace quelva
