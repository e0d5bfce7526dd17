#include "archivo.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <thread>

namespace quelva {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() { Cierra(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }
  bool Cierra() {
    if (fd_ < 0) return true;
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
  }

 private:
  int fd_;
};

bool EscribeTodo(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

constexpr std::string_view kMarcaTemporal = ".~quelva-";
// Keeps the new file's name within the system's limit for a long name.
constexpr std::size_t kNombreMax = 200;

std::string NombreDe(const std::string& ruta) {
  const auto barra = ruta.find_last_of('/');
  return barra == std::string::npos ? ruta : ruta.substr(barra + 1);
}

bool SoloDigitos(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (c < '0' || c > '9') return false;
  return true;
}

// A new file beside the destination, created by this call alone and locked
// while it is written, so that LimpiaTemporales in another program leaves it
// alone; -1 when none can be made.
int CreaTemporal(const std::string& destino, std::string& temporal) {
  static std::atomic<unsigned> contador{0};
  const std::string carpeta = CarpetaDe(destino);
  const std::string prefijo = (carpeta == "/" ? "" : carpeta) + "/." +
                              NombreDe(destino).substr(0, kNombreMax) + std::string(kMarcaTemporal) +
                              std::to_string(::getpid()) + "-";
  for (int intento = 0; intento < 100; ++intento) {
    temporal = prefijo + std::to_string(contador++);
    const int fd =
        ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    // Between its creation and the lock, a cleaner may have taken the new
    // file for a leftover; only one still under its name is used.
    struct stat propio {}, nombrado {};
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && ::fstat(fd, &propio) == 0 &&
        ::lstat(temporal.c_str(), &nombrado) == 0 && propio.st_dev == nombrado.st_dev &&
        propio.st_ino == nombrado.st_ino)
      return fd;
    ::close(fd);
  }
  return -1;
}

// The rename is only durable once the folder itself reaches the disk; a
// folder that refuses is no reason to report the save as failed.
void SincronizaCarpeta(const std::string& carpeta) {
  const int fd = ::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool LeeArchivoRegular(const std::string& ruta, std::size_t max, std::string& bytes) {
  struct stat st {};
  if (ruta.empty() || ::stat(ruta.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  if (static_cast<unsigned long long>(st.st_size) > max) return false;
  // Non-blocking in case a pipe took the file's place since the check.
  Descriptor f(::open(ruta.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (f.fd() < 0) return false;
  if (::fstat(f.fd(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  std::string leido;
  char buf[16384];
  for (;;) {
    const ssize_t n = ::read(f.fd(), buf, sizeof buf);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    if (n == 0) break;
    leido.append(buf, static_cast<std::size_t>(n));
    if (leido.size() > max) return false;
  }
  bytes = std::move(leido);
  return true;
}

std::string CarpetaDe(const std::string& ruta) {
  const auto barra = ruta.find_last_of('/');
  if (barra == std::string::npos) return ".";
  if (barra == 0) return "/";
  return ruta.substr(0, barra);
}

bool EsTemporalDeEscritura(std::string_view nombre) {
  if (nombre.size() < 2 || nombre[0] != '.') return false;
  const auto marca = nombre.rfind(kMarcaTemporal);
  if (marca == std::string_view::npos || marca < 2) return false;
  const std::string_view resto = nombre.substr(marca + kMarcaTemporal.size());
  const auto guion = resto.find('-');
  return guion != std::string_view::npos && SoloDigitos(resto.substr(0, guion)) &&
         SoloDigitos(resto.substr(guion + 1));
}

int LimpiaTemporales(const std::string& carpeta) {
  DIR* dir = ::opendir(carpeta.c_str());
  if (!dir) return 0;
  const int dfd = ::dirfd(dir);
  int quitados = 0;
  while (const dirent* e = ::readdir(dir)) {
    if (!EsTemporalDeEscritura(e->d_name)) continue;
    Descriptor f(::openat(dfd, e->d_name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY));
    struct stat abierto {}, nombrado {};
    if (f.fd() < 0 || ::fstat(f.fd(), &abierto) != 0 || !S_ISREG(abierto.st_mode)) continue;
    // Locked: a program is writing it now.
    if (::flock(f.fd(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::fstatat(dfd, e->d_name, &nombrado, AT_SYMLINK_NOFOLLOW) != 0 ||
        nombrado.st_dev != abierto.st_dev || nombrado.st_ino != abierto.st_ino)
      continue;
    if (::unlinkat(dfd, e->d_name, 0) == 0) ++quitados;
  }
  ::closedir(dir);
  return quitados;
}

BloqueoCarpeta::BloqueoCarpeta(const std::string& carpeta)
    : fd_(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (fd_ < 0) return;
  // A holder keeps it for one read and one small write; one that keeps it
  // far longer is stopped or stuck, and the game must not hang behind it.
  for (int intento = 0; intento < 300; ++intento) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      tomado_ = true;
      return;
    }
    if (errno != EWOULDBLOCK && errno != EINTR) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

BloqueoCarpeta::~BloqueoCarpeta() {
  if (fd_ >= 0) ::close(fd_);
}

bool EscribeAtomico(const std::string& ruta, std::string_view bytes) {
  if (ruta.empty()) return false;
  std::string destino = ruta;
  struct stat st {};
  if (::lstat(destino.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char real[PATH_MAX];
    if (::realpath(destino.c_str(), real)) destino = real;
  }
  const bool existe = ::stat(destino.c_str(), &st) == 0;
  if (existe && !S_ISREG(st.st_mode)) return false;

  LimpiaTemporales(CarpetaDe(destino));
  std::string temporal;
  const int fd = CreaTemporal(destino, temporal);
  if (fd < 0) return false;
  Descriptor f(fd);
  // The replacement keeps the permissions the player gave the old file.
  if (existe) ::fchmod(f.fd(), st.st_mode & 07777);
  // The lock lasts until the new file has its place: closing comes last.
  const bool escrito = EscribeTodo(f.fd(), bytes) && ::fsync(f.fd()) == 0;
  if (!escrito || ::rename(temporal.c_str(), destino.c_str()) != 0) {
    ::unlink(temporal.c_str());
    return false;
  }
  f.Cierra();
  SincronizaCarpeta(CarpetaDe(destino));
  return true;
}

}  // namespace quelva
