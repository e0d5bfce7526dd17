#include "imagen_archivo.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cerrno>
#include <cstring>
#include <utility>

namespace quelva {

namespace {

std::string FormatoDeCabecera(const std::string& datos) {
  if (datos.size() < 8) return {};
  unsigned char cab[8];
  std::memcpy(cab, datos.data(), sizeof cab);
  static const unsigned char kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::memcmp(cab, kPng, 8) == 0) return "png";
  if (cab[0] == 0xFF && cab[1] == 0xD8 && cab[2] == 0xFF) return "jpeg";
  if (cab[0] == 'B' && cab[1] == 'M') return "bmp";
  if (std::memcmp(cab, "GIF8", 4) == 0) return "gif";
  return {};
}

}  // namespace

std::optional<std::string> LeeArchivoRegular(const std::string& ruta, long long maximo) {
  if (ruta.empty()) return std::nullopt;
  // Opened without waiting, then checked on the open file itself: a pipe or
  // device put in the file's place between a check and the open is never
  // read, and opening a pipe cannot hang.
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat st {};
  std::optional<std::string> datos;
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size <= maximo) {
    datos.emplace();
    // A file growing while it is read is cut at the size allowed.
    char buf[65536];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) != 0;) {
      if (n < 0) {
        if (errno == EINTR) continue;
        datos.reset();
        break;
      }
      datos->append(buf, static_cast<std::size_t>(n));
      if (static_cast<long long>(datos->size()) > maximo) {
        datos.reset();
        break;
      }
    }
  }
  ::close(fd);
  return datos;
}

ImagenLeida LeeImagenArchivo(const std::string& ruta) {
  std::optional<std::string> datos = LeeArchivoRegular(ruta, kTamanioImagenMax);
  if (!datos) return {};
  std::string formato = FormatoDeCabecera(*datos);
  if (formato.empty()) return {};
  return {std::move(formato), std::move(*datos)};
}

std::string FormatoImagen(const std::string& ruta) {
  if (ruta.empty()) return {};
  struct stat st {};
  // Directories, devices and pipes are never read: opening a pipe could hang.
  if (::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  if (st.st_size < 8 || st.st_size > kTamanioImagenMax) return {};
  std::FILE* f = std::fopen(ruta.c_str(), "rb");
  if (!f) return {};
  std::string cab(8, '\0');
  const auto n = std::fread(cab.data(), 1, cab.size(), f);
  std::fclose(f);
  if (n < cab.size()) return {};
  return FormatoDeCabecera(cab);
}

bool ImagenCargable(const std::string& ruta) { return !FormatoImagen(ruta).empty(); }

}  // namespace quelva
