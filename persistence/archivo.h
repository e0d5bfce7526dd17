// Whole-file reading and writing for the game's own files.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quelva {

// Above the largest file the game writes (a saved game with a crowded table,
// every line at its longest); a bigger one is damaged, not read.
inline constexpr std::size_t kTamanioArchivoMax = 2 * 1024 * 1024;

// Reads the whole file when it is a regular file of at most max bytes.
// Anything else (missing, a folder, a pipe, a device, too big) is refused
// without being opened for reading, so it can neither block nor flood the game.
bool LeeArchivoRegular(const std::string& ruta, std::size_t max, std::string& bytes);

// Replaces the file's content with bytes, or leaves the old file whole: the
// bytes go into a new file in the same folder, reach the disk, and only then
// take the old one's place. A path that names something other than a regular
// file (a folder, a pipe, a device) is refused. A link is followed, so the
// file it names is the one replaced. Before writing, what earlier writes to
// that folder left behind when they were cut short is removed.
bool EscribeAtomico(const std::string& ruta, std::string_view bytes);

// The folder part of a path ("." when it has none).
std::string CarpetaDe(const std::string& ruta);

// Whether a file name is one of the new files EscribeAtomico writes before
// they take their place: ".<name>.~quelva-<pid>-<n>".
bool EsTemporalDeEscritura(std::string_view nombre);

// Removes the new files that writes to the folder left when they were cut
// short (the program was killed, the machine went down). One that another
// program is writing right now is kept: the writer holds a lock on it, which
// ends with the writer. Returns how many were removed.
int LimpiaTemporales(const std::string& carpeta);

// Holds the folder for one reader-writer at a time among the programs that
// take it (a read, a merge and a write of one file): the lock ends with the
// object or with the program. A folder that cannot be locked, or a holder
// that keeps it for seconds, is not waited for: the caller goes on without.
class BloqueoCarpeta {
 public:
  explicit BloqueoCarpeta(const std::string& carpeta);
  ~BloqueoCarpeta();
  BloqueoCarpeta(const BloqueoCarpeta&) = delete;
  BloqueoCarpeta& operator=(const BloqueoCarpeta&) = delete;
  bool Tomado() const { return tomado_; }

 private:
  int fd_ = -1;
  bool tomado_ = false;
};

}  // namespace quelva
