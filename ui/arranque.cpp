#include "arranque.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>

#include <filesystem>
#include <system_error>

#include "archivo.h"
#include "ruta.h"

namespace quelva::vista {

namespace {

namespace fs = std::filesystem;

bool Existe(const std::string& ruta) {
  std::error_code e;
  return fs::exists(ruta, e);
}

bool CarpetaEscribible(const std::string& carpeta) {
  std::error_code e;
  return fs::is_directory(carpeta, e) && ::access(carpeta.c_str(), W_OK | X_OK) == 0;
}

// Absolute and not empty: anything else names no folder of the player's.
bool Absoluta(const char* ruta) { return ruta && ruta[0] == '/'; }

}  // namespace

std::string CarpetaPrograma() {
  // The link names the program by its bytes; Qt's application folder
  // comes back empty or altered when they are not UTF-8.
  std::string programa(4096, '\0');
  const ssize_t n = ::readlink("/proc/self/exe", programa.data(), programa.size());
  if (n > 0 && static_cast<std::size_t>(n) < programa.size()) {
    programa.resize(static_cast<std::size_t>(n));
    return CarpetaDe(programa);
  }
  return QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
}

std::string CarpetaDatosUsuario(const char* home, const char* xdgDataHome) {
  std::string datos;
  if (Absoluta(xdgDataHome))
    datos = xdgDataHome;
  else if (Absoluta(home))
    datos = UnirRuta(home, ".local/share");
  else
    return {};
  return UnirRuta(UnirRuta(datos, "Quelva"), "Quelva");
}

LugarPropiedades DondeGuardarPropiedades(const std::string& carpeta,
                                         const std::string& datosUsuario) {
  return DondeGuardarPropiedades(carpeta, datosUsuario, CarpetaEscribible(carpeta));
}

LugarPropiedades DondeGuardarPropiedades(const std::string& carpeta,
                                         const std::string& datosUsuario, bool escribible) {
  const std::string propia = UnirRuta(carpeta, "lastprop.dat");
  if (escribible) return {propia, true, {}};

  const std::string semilla = Existe(propia) ? propia : UnirRuta(carpeta, "pordefecto.dat");
  if (!datosUsuario.empty() && datosUsuario[0] == '/') {
    std::error_code e;
    fs::create_directories(datosUsuario, e);
    if (CarpetaEscribible(datosUsuario)) {
      const std::string destino = UnirRuta(datosUsuario, "lastprop.dat");
      std::string bytes;
      // The player's copy is written new, so it is the player's to change
      // even when the installed one is read-only.
      if (!Existe(destino) && LeeArchivoRegular(semilla, kTamanioArchivoMax, bytes))
        EscribeAtomico(destino, bytes);
      return {destino, true, {}};
    }
  }
  return {propia, false, semilla};
}

QTranslator* InstalaTraduccionesQt(QObject* dueno) {
  auto* t = new QTranslator(dueno);
  // By file name, not by locale: the system's language must not decide.
  if (!t->load(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
      !QCoreApplication::installTranslator(t)) {
    delete t;
    return nullptr;
  }
  return t;
}

}  // namespace quelva::vista
