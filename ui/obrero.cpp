#include "obrero.h"

namespace quelva::vista {

Obrero& Obrero::Comun() {
  static Obrero obrero;
  return obrero;
}

Obrero::~Obrero() {
  {
    std::lock_guard<std::mutex> l(m_);
    fin_ = true;
  }
  cv_.notify_one();
  if (hilo_.joinable()) hilo_.join();
}

std::shared_future<QImage> Obrero::Encarga(std::function<QImage()> tarea) {
  std::packaged_task<QImage()> t(std::move(tarea));
  std::shared_future<QImage> f = t.get_future().share();
  {
    std::lock_guard<std::mutex> l(m_);
    cola_.push_back(std::move(t));
    if (!hilo_.joinable()) hilo_ = std::thread([this] { Trabaja(); });
  }
  cv_.notify_one();
  return f;
}

void Obrero::Trabaja() {
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    cv_.wait(l, [this] { return fin_ || !cola_.empty(); });
    if (fin_) return;
    std::packaged_task<QImage()> tarea = std::move(cola_.front());
    cola_.pop_front();
    l.unlock();
    tarea();
    l.lock();
  }
}

}  // namespace quelva::vista
