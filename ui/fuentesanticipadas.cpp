#include "fuentesanticipadas.h"

#include <fontconfig/fontconfig.h>

#include <QFontDatabase>
#include <QStringList>

namespace quelva::vista {

FuentesAnticipadas::FuentesAnticipadas() {
  hilo_ = std::thread([this] {
    // Safe alongside anything else: fontconfig keeps one configuration for
    // the process, and a second caller finds it made.
    FcInit();
    std::unique_lock<std::mutex> l(m_);
    cv_.wait(l, [this] { return aplicacion_ || fin_; });
    if (!aplicacion_) return;
    l.unlock();
    (void)QFontDatabase::families();
  });
}

FuentesAnticipadas::~FuentesAnticipadas() { Espera(); }

void FuentesAnticipadas::Espera() {
  if (!hilo_.joinable()) return;
  {
    std::lock_guard<std::mutex> l(m_);
    fin_ = true;
  }
  cv_.notify_one();
  hilo_.join();
}

void FuentesAnticipadas::Aplicacion() {
  {
    std::lock_guard<std::mutex> l(m_);
    aplicacion_ = true;
  }
  cv_.notify_one();
}

}  // namespace quelva::vista
