#include "bussesion.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <string_view>

namespace quelva::vista {

namespace {

// Bytes a D-Bus address may hold as they are; any other is written %xx.
bool SinEscape(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
         c == '-' || c == '_' || c == '/' || c == '.' || c == '*';
}

std::string Escapa(std::string_view v) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string r;
  for (const char ch : v) {
    const auto c = static_cast<unsigned char>(ch);
    if (SinEscape(c)) {
      r.push_back(ch);
    } else {
      r.push_back('%');
      r.push_back(kHex[c >> 4]);
      r.push_back(kHex[c & 15]);
    }
  }
  return r;
}

// libdbus runs its own build's copy first, then whatever PATH finds, as
// execvp does: an empty entry is the current folder, and no PATH at all
// means the system's default one.
bool HayDbusLaunch(const EntornoBus& e) {
  if (e.ejecutable("/usr/bin/dbus-launch")) return true;
  const std::string_view path = e.path ? std::string_view(e.path) : std::string_view("/bin:/usr/bin");
  std::size_t desde = 0;
  while (true) {
    const std::size_t fin = path.find(':', desde);
    std::string programa(path.substr(desde, fin == std::string_view::npos ? fin : fin - desde));
    if (programa.empty()) programa.push_back('.');
    programa.append("/dbus-launch");
    if (e.ejecutable(programa)) return true;
    if (fin == std::string_view::npos) return false;
    desde = fin + 1;
  }
}

}  // namespace

std::string DireccionBusSinAutolanzamiento(const EntornoBus& e) {
  if (e.direccion != nullptr || e.runtime == nullptr || *e.runtime == '\0') return {};
  const std::string socket = std::string(e.runtime) + "/bus";
  if (!e.ausente(socket) || HayDbusLaunch(e)) return {};
  return "unix:path=" + Escapa(socket);
}

void EvitaAutolanzamientoBus() {
  EntornoBus e;
  e.direccion = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  e.runtime = std::getenv("XDG_RUNTIME_DIR");
  e.path = std::getenv("PATH");
  e.ausente = [](const std::string& p) {
    struct stat st {};
    return ::lstat(p.c_str(), &st) != 0 && (errno == ENOENT || errno == ENOTDIR);
  };
  e.ejecutable = [](const std::string& p) {
    struct stat st {};
    return ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(p.c_str(), X_OK) == 0;
  };
  const std::string direccion = DireccionBusSinAutolanzamiento(e);
  if (!direccion.empty()) ::setenv("DBUS_SESSION_BUS_ADDRESS", direccion.c_str(), 0);
}

}  // namespace quelva::vista
