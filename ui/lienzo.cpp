#include "lienzo.h"

#include <QBackingStore>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QWidget>
#include <QWindow>

#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace quelva::vista {

namespace {

// Faults in the whole pages of [p, p + n) for writing, then reads a byte of
// each. A kernel without the request (before Linux 5.14) refuses it; the
// reads then still bring in what they can.
void TraeMemoria(const unsigned char* p, std::size_t n) {
  const long largo = ::sysconf(_SC_PAGESIZE);
  if (largo <= 0 || n == 0) return;
  const auto pagina = static_cast<std::uintptr_t>(largo);
  const auto inicio = reinterpret_cast<std::uintptr_t>(p);
  const std::uintptr_t desde = (inicio + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t hasta = (inicio + n) & ~(pagina - 1);
  if (hasta <= desde) return;
#ifdef MADV_POPULATE_WRITE
  ::madvise(reinterpret_cast<void*>(desde), hasta - desde, MADV_POPULATE_WRITE);
#endif
  unsigned char suma = 0;
  for (std::uintptr_t a = desde; a < hasta; a += pagina)
    suma += *reinterpret_cast<const volatile unsigned char*>(a);
  (void)suma;
}

}  // namespace

Lienzo::Lienzo(QWidget* ventana, QSize tam) {
  if (!ventana || !ventana->isWindow() || tam.isEmpty()) return;
  // Qt promises the canvas only between the start and the end of a paint.
  // On X11 it is an image made when the backing store is sized, and stays
  // until the store is sized again or goes; other window systems (Wayland
  // makes its buffers as a paint begins) may have nothing to give yet.
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return;
  QBackingStore* lienzo = ventana->backingStore();
  if (!lienzo) return;
  if (lienzo->size() != tam) lienzo->resize(tam);
  QPaintDevice* destino = lienzo->paintDevice();
  if (!destino || destino->devType() != QInternal::Image) return;
  const auto* imagen = static_cast<const QImage*>(destino);
  const unsigned char* bits = imagen->constBits();
  const auto bytes = static_cast<std::size_t>(imagen->sizeInBytes());
  // The host maps pages for several processors at once: the slices come in
  // side by side. Each is whole pages, so no page is brought in twice.
  const long largo = ::sysconf(_SC_PAGESIZE);
  const auto pagina = static_cast<std::uintptr_t>(largo > 0 ? largo : 4096);
  const auto inicio = reinterpret_cast<std::uintptr_t>(bits);
  const std::uintptr_t desde = (inicio + pagina - 1) & ~(pagina - 1);
  const std::uintptr_t hasta = (inicio + bytes) & ~(pagina - 1);
  if (hasta <= desde) return;
  // Whatever could paint or remake the canvas reaches one of these two
  // first, and waits there for the threads.
  ventana_ = ventana;
  nativa_ = ventana->windowHandle();
  ventana->installEventFilter(this);
  if (nativa_) nativa_->installEventFilter(this);
  const std::uintptr_t paginas = (hasta - desde) / pagina;
  const auto hilos = static_cast<std::uintptr_t>(Hilos());
  for (std::uintptr_t i = 0; i < hilos; ++i) {
    const std::uintptr_t a = desde + paginas * i / hilos * pagina;
    const std::uintptr_t b = desde + paginas * (i + 1) / hilos * pagina;
    if (b > a)
      hilos_.emplace_back([a, b] { TraeMemoria(reinterpret_cast<const unsigned char*>(a), b - a); });
  }
}

int Lienzo::Hilos() {
  return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, 4);
}

Lienzo::~Lienzo() { Espera(); }

void Lienzo::Espera() {
  if (hilos_.empty()) return;
  for (std::thread& h : hilos_) h.join();
  hilos_.clear();
  // Nothing is left to wait for: the window's events go by unlooked at.
  if (ventana_) ventana_->removeEventFilter(this);
  if (nativa_) nativa_->removeEventFilter(this);
}

bool Lienzo::eventFilter(QObject* objeto, QEvent* evento) {
  // Whatever reaches the native window may lead to a paint or to a new
  // canvas; on the widget, these may. Building the window sends it many
  // other events, and those go on alongside the thread.
  switch (evento->type()) {
    case QEvent::UpdateRequest:
    case QEvent::Paint:
    case QEvent::Show:
    case QEvent::Hide:
    case QEvent::Close:
    case QEvent::Resize:
    case QEvent::WinIdChange:
      Espera();
      break;
    default:
      if (objeto->isWindowType()) Espera();
      break;
  }
  return false;
}

}  // namespace quelva::vista
