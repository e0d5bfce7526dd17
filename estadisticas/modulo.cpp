#include "modulo.h"

#include <dlfcn.h>
#include <unistd.h>

#include <map>
#include <mutex>

namespace quelva::estadisticas {

namespace {

std::mutex& Cerrojo() {
  static std::mutex m;
  return m;
}

std::string& Carpeta() {
  static std::string carpeta;
  return carpeta;
}

// By the link the system keeps to the program itself: its name need not be
// UTF-8, nor the program started from its own folder.
std::string CarpetaDelPrograma() {
  std::string ruta(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", ruta.data(), ruta.size());
  if (n <= 0 || static_cast<std::size_t>(n) >= ruta.size()) return ".";
  ruta.resize(static_cast<std::size_t>(n));
  const std::size_t barra = ruta.rfind('/');
  return barra == 0 ? "/" : ruta.substr(0, barra);
}

}  // namespace

void PonerCarpetaModulos(std::string carpeta) {
  const std::lock_guard<std::mutex> cierre(Cerrojo());
  Carpeta() = std::move(carpeta);
}

std::string CarpetaModulos() {
  const std::lock_guard<std::mutex> cierre(Cerrojo());
  if (Carpeta().empty()) Carpeta() = CarpetaDelPrograma();
  return Carpeta();
}

void* SimboloDeModulo(const char* archivo, const char* simbolo, QString& error) {
  std::string ruta = CarpetaModulos();
  if (ruta.back() != '/') ruta += '/';
  ruta += archivo;
  const std::lock_guard<std::mutex> cierre(Cerrojo());
  // dlerror() is one message for the whole process: read under the lock.
  static std::map<std::string, void*> cargados;
  void*& modulo = cargados[ruta];
  if (!modulo) modulo = ::dlopen(ruta.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!modulo) {
    cargados.erase(ruta);
    const char* porque = ::dlerror();
    error = QString::fromLocal8Bit(porque ? porque : archivo);
    return nullptr;
  }
  ::dlerror();
  void* direccion = ::dlsym(modulo, simbolo);
  if (!direccion) {
    const char* porque = ::dlerror();
    error = QString::fromLocal8Bit(porque ? porque : simbolo);
  }
  return direccion;
}

}  // namespace quelva::estadisticas
