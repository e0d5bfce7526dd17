#include "firma_archivo.h"

#include <algorithm>

namespace quelva {

namespace {

long long Nanos(const timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
}

// File systems that keep whole seconds (FAT keeps two) show no change for up
// to two seconds; finer stamps still follow the kernel's clock tick, at most
// ten milliseconds, and the margin leaves room for a late tick.
constexpr long long kMargenSegundos = 2'000'000'000LL;
constexpr long long kMargenFino = 50'000'000LL;

}  // namespace

void FirmaArchivo::Toma(const struct stat& st) {
  valida_ = true;
  dev_ = st.st_dev;
  ino_ = st.st_ino;
  tamanio_ = st.st_size;
  modo_ = st.st_mode;
  enlaces_ = st.st_nlink;
  mtime_ = st.st_mtim;
  ctime_ = st.st_ctim;
}

bool FirmaArchivo::DeRuta(const std::string& ruta) {
  struct stat st {};
  valida_ = false;
  if (::stat(ruta.c_str(), &st) != 0) return false;
  Toma(st);
  return true;
}

bool FirmaArchivo::DeAbierto(int fd) {
  struct stat st {};
  valida_ = false;
  if (::fstat(fd, &st) != 0) return false;
  Toma(st);
  return true;
}

bool FirmaArchivo::Asentada(const timespec& lectura) const {
  if (!valida_) return false;
  const bool segundos = mtime_.tv_nsec == 0 && ctime_.tv_nsec == 0;
  const long long ultimo = std::max(Nanos(mtime_), Nanos(ctime_));
  return ultimo + (segundos ? kMargenSegundos : kMargenFino) < Nanos(lectura);
}

bool operator==(const FirmaArchivo& a, const FirmaArchivo& b) {
  return a.valida_ && b.valida_ && a.dev_ == b.dev_ && a.ino_ == b.ino_ &&
         a.tamanio_ == b.tamanio_ && a.modo_ == b.modo_ && a.enlaces_ == b.enlaces_ &&
         a.mtime_.tv_sec == b.mtime_.tv_sec && a.mtime_.tv_nsec == b.mtime_.tv_nsec &&
         a.ctime_.tv_sec == b.ctime_.tv_sec && a.ctime_.tv_nsec == b.ctime_.tv_nsec;
}

timespec AhoraArchivos() {
  timespec t{};
  ::clock_gettime(CLOCK_REALTIME, &t);
  return t;
}

}  // namespace quelva
