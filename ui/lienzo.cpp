#include "lienzo.h"

#include <QBackingStore>
#include <QImage>
#include <QWidget>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace quelva::vista {

namespace {

// Faults in the whole pages of [p, p + n) for writing. A kernel without the
// request (before Linux 5.14) refuses it, and the pages come in as they are
// touched, as they always did.
void TraeMemoria(const void* p, qsizetype n) {
#ifdef MADV_POPULATE_WRITE
  const long largo = ::sysconf(_SC_PAGESIZE);
  if (largo <= 0 || n <= 0) return;
  const auto pagina = static_cast<std::uintptr_t>(largo);
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t desde = (inicio + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t hasta = (inicio + static_cast<std::uintptr_t>(n)) & ~(pagina - 1);
  if (hasta > desde) ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_POPULATE_WRITE);
#else
  (void)p;
  (void)n;
#endif
}

}  // namespace

void PreparaLienzo(QWidget* ventana) {
  if (!ventana || !ventana->isWindow()) return;
  QBackingStore* lienzo = ventana->backingStore();
  if (!lienzo) return;
  // The size the first paint asks for: made now, it is not made again then.
  if (lienzo->size() != ventana->size()) lienzo->resize(ventana->size());
  QPaintDevice* destino = lienzo->paintDevice();
  if (!destino || destino->devType() != QInternal::Image) return;
  const QImage* imagen = static_cast<const QImage*>(destino);
  TraeMemoria(imagen->constBits(), imagen->sizeInBytes());
}

}  // namespace quelva::vista
