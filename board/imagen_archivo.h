// Whether a picture path may be loaded at all: a regular file of a sane
// size whose first bytes are those of a picture format the board shows.
#pragma once

#include <optional>
#include <string>

namespace quelva {

inline constexpr long long kTamanioImagenMax = 32LL * 1024 * 1024;

bool ImagenCargable(const std::string& ruta);

// The picture format the file's first bytes announce ("png", "jpeg", "bmp",
// "gif"), or empty when the file is not one ImagenCargable accepts. Naming it
// to the decoder spares probing every format the system knows.
std::string FormatoImagen(const std::string& ruta);

// A picture file's bytes with the format they announce, read by the path's
// own bytes (a folder whose name is not UTF-8 included) under the same
// checks as ImagenCargable; both are empty when it is not one.
struct ImagenLeida {
  std::string formato;
  std::string datos;
};
ImagenLeida LeeImagenArchivo(const std::string& ruta);

// Any regular file of at most `maximo` bytes, read by its path's bytes;
// nullopt for a missing, larger or special file (a pipe is never waited on).
std::optional<std::string> LeeArchivoRegular(const std::string& ruta, long long maximo);

}  // namespace quelva
