#include "obrero.h"

#include <algorithm>

namespace quelva::vista {

namespace {
int HilosPorDefecto() {
  const int procesadores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(procesadores - 1, 1, 4);
}
}  // namespace

Obrero& Obrero::Comun() {
  static Obrero obrero;
  return obrero;
}

Obrero::Obrero(int hilos) : maximo_(hilos > 0 ? hilos : HilosPorDefecto()) {}

Obrero::~Obrero() {
  {
    std::lock_guard<std::mutex> l(m_);
    fin_ = true;
  }
  cv_.notify_all();
  for (std::thread& h : hilos_) h.join();
}

std::shared_future<QImage> Obrero::Encarga(std::function<QImage()> tarea) {
  std::packaged_task<QImage()> t(std::move(tarea));
  std::shared_future<QImage> f = t.get_future().share();
  {
    std::lock_guard<std::mutex> l(m_);
    cola_.push_back(std::move(t));
    // Another thread only when every one there is has a task already.
    if (libres_ < static_cast<int>(cola_.size()) && static_cast<int>(hilos_.size()) < maximo_)
      hilos_.emplace_back([this] { Trabaja(); });
  }
  cv_.notify_one();
  return f;
}

void Obrero::Trabaja() {
  std::unique_lock<std::mutex> l(m_);
  for (;;) {
    ++libres_;
    cv_.wait(l, [this] { return fin_ || !cola_.empty(); });
    --libres_;
    if (fin_) return;
    std::packaged_task<QImage()> tarea = std::move(cola_.front());
    cola_.pop_front();
    l.unlock();
    tarea();
    l.lock();
  }
}

}  // namespace quelva::vista
