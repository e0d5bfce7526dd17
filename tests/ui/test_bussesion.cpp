// When the game points libdbus at the standard session bus address instead
// of letting it fork the program to autolaunch a bus.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <set>
#include <string>

#include "bussesion.h"

namespace {

using quelva::vista::DireccionBusSinAutolanzamiento;
using quelva::vista::EntornoBus;

struct Caso {
  const char* nombre;
  const char* direccion;
  const char* runtime;
  const char* path;
  std::set<std::string> presentes;    // paths where something lies
  std::set<std::string> ejecutables;  // programs that could be run
  std::string esperada;
};

TEST(BusSesion, SoloSinDireccionSinBusYSinDbusLaunch) {
  const Caso casos[] = {
      {"nada que hallar", nullptr, "/run/user/1000", "/usr/local/bin:/usr/bin", {}, {},
       "unix:path=/run/user/1000/bus"},
      {"direccion dada", "unix:path=/tmp/b", "/run/user/1000", "/usr/bin", {}, {}, ""},
      {"direccion vacia dada", "", "/run/user/1000", "/usr/bin", {}, {}, ""},
      {"sin XDG_RUNTIME_DIR", nullptr, nullptr, "/usr/bin", {}, {}, ""},
      {"XDG_RUNTIME_DIR vacio", nullptr, "", "/usr/bin", {}, {}, ""},
      {"bus en su sitio", nullptr, "/run/user/1000", "/usr/bin", {"/run/user/1000/bus"}, {}, ""},
      {"dbus-launch del sistema", nullptr, "/run/user/1000", "/opt/x", {},
       {"/usr/bin/dbus-launch"}, ""},
      {"dbus-launch en el PATH", nullptr, "/run/user/1000", "/opt/a:/opt/b", {},
       {"/opt/b/dbus-launch"}, ""},
      {"entrada vacia del PATH es la carpeta actual", nullptr, "/run/user/1000", "/opt/a::/opt/b",
       {}, {"./dbus-launch"}, ""},
      {"sin PATH, el de omision", nullptr, "/run/user/1000", nullptr, {}, {"/bin/dbus-launch"}, ""},
      {"sin PATH y sin dbus-launch", nullptr, "/run/user/1000", nullptr, {}, {"/opt/dbus-launch"},
       "unix:path=/run/user/1000/bus"},
      {"bytes escapados", nullptr, "/tmp/mi run,=;%", "/usr/bin", {}, {},
       "unix:path=/tmp/mi%20run%2c%3d%3b%25/bus"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    EntornoBus e;
    e.direccion = c.direccion;
    e.runtime = c.runtime;
    e.path = c.path;
    e.ausente = [&](const std::string& p) { return c.presentes.count(p) == 0; };
    e.ejecutable = [&](const std::string& p) { return c.ejecutables.count(p) != 0; };
    EXPECT_EQ(DireccionBusSinAutolanzamiento(e), c.esperada);
  }
}

// The real environment and file system: a folder without a bus and a PATH
// without dbus-launch give the address; an address already set stays.
TEST(BusSesion, AplicadaAlEntorno) {
  if (::access("/usr/bin/dbus-launch", X_OK) == 0) GTEST_SKIP() << "dbus-launch is installed here";
  char plantilla[] = "/tmp/quelva-bus-XXXXXX";
  ASSERT_NE(mkdtemp(plantilla), nullptr);
  const std::string runtime = plantilla;
  const char* antes[] = {"DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "PATH"};
  std::string guardado[3];
  bool habia[3];
  for (int i = 0; i < 3; ++i) {
    const char* v = std::getenv(antes[i]);
    habia[i] = v != nullptr;
    if (v) guardado[i] = v;
  }
  ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ::setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  ::setenv("PATH", runtime.c_str(), 1);
  quelva::vista::EvitaAutolanzamientoBus();
  const char* puesta = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_NE(puesta, nullptr);
  EXPECT_EQ(std::string(puesta), "unix:path=" + runtime + "/bus");

  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/otra", 1);
  quelva::vista::EvitaAutolanzamientoBus();
  EXPECT_STREQ(std::getenv("DBUS_SESSION_BUS_ADDRESS"), "unix:path=/otra");

  for (int i = 0; i < 3; ++i) {
    if (habia[i]) ::setenv(antes[i], guardado[i].c_str(), 1);
    else ::unsetenv(antes[i]);
  }
  ::rmdir(plantilla);
}

}  // namespace
