// The frames of the engine's steps, kept for the next steps on lists by
// size, on each thread that runs a game.
#include <cstddef>
#include <new>

#include "paso.h"

namespace quelva {

// Under AddressSanitizer every frame goes back to the allocator, so that a
// step used after its end is still found.
#if defined(__SANITIZE_ADDRESS__)
#define QUELVA_MARCOS_DEL_ASIGNADOR 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUELVA_MARCOS_DEL_ASIGNADOR 1
#endif
#endif

namespace detalle {

namespace {

// Frames are kept by size in steps of kGrano bytes; a larger frame than the
// lists hold goes to the allocator and back.
constexpr std::size_t kGrano = 64;
constexpr std::size_t kClases = 64;

struct Marcos {
  // The first word of a kept frame points to the next one of its size.
  void* libres[kClases] = {};
  Marcos() = default;
  Marcos(const Marcos&) = delete;
  Marcos& operator=(const Marcos&) = delete;
  ~Marcos() {
    for (void* p : libres)
      while (p) {
        void* siguiente = *static_cast<void**>(p);
        ::operator delete(p);
        p = siguiente;
      }
  }
};

thread_local Marcos marcos;

std::size_t Clase(std::size_t n) { return (n + kGrano - 1) / kGrano; }

}  // namespace

void* TomaMarco(std::size_t n) {
#ifdef QUELVA_MARCOS_DEL_ASIGNADOR
  return ::operator new(n);
#else
  const std::size_t c = Clase(n);
  if (c >= kClases) return ::operator new(n);
  void*& libre = marcos.libres[c];
  if (void* p = libre) {
    libre = *static_cast<void**>(p);
    return p;
  }
  return ::operator new(c * kGrano);
#endif
}

void DejaMarco(void* p, [[maybe_unused]] std::size_t n) noexcept {
#ifdef QUELVA_MARCOS_DEL_ASIGNADOR
  ::operator delete(p);
#else
  const std::size_t c = Clase(n);
  if (c >= kClases) {
    ::operator delete(p);
    return;
  }
  *static_cast<void**>(p) = marcos.libres[c];
  marcos.libres[c] = p;
#endif
}

}  // namespace detalle
}  // namespace quelva
