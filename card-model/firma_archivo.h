// What tells that a file on disk is still the one that was read: which file
// the path leads to, its type, size and links, and when its contents and its
// entry last changed. The game checks its data files again before every use,
// and a look at the signature costs one stat instead of a read.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <string>

namespace quelva {

class FirmaArchivo {
 public:
  // The signature of the file at ruta (stat) or of an open file (fstat);
  // false when the call fails, and the signature then matches none.
  bool DeRuta(const std::string& ruta);
  bool DeAbierto(int fd);

  bool Regular() const { return valida_ && S_ISREG(modo_); }
  long long Tamanio() const { return static_cast<long long>(tamanio_); }

  // Whether contents read at `lectura` (a time taken before the read began)
  // are still the file's as long as its signature stays the same. A rewrite
  // is stamped with the file system's coarse clock and may keep every field
  // when it comes soon after the last change, so a read is trusted only when
  // the stamps were older than their resolution by then.
  bool Asentada(const timespec& lectura) const;

  friend bool operator==(const FirmaArchivo& a, const FirmaArchivo& b);

 private:
  void Toma(const struct stat& st);

  bool valida_ = false;
  dev_t dev_{};
  ino_t ino_{};
  off_t tamanio_{};
  mode_t modo_{};
  nlink_t enlaces_{};
  timespec mtime_{};
  timespec ctime_{};
};

// The wall-clock time the file system stamps changes with.
timespec AhoraArchivos();

}  // namespace quelva
