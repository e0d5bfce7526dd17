// One thread that reads pictures ahead of the paint that needs them, in the
// order they were asked for, while the window's own thread goes on with
// building the board. It makes QImages only: pixmaps belong to the window's
// thread.
#pragma once

#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>

namespace quelva::vista {

class Obrero {
 public:
  // The one the whole program shares; its thread starts with the first task.
  static Obrero& Comun();

  Obrero() = default;
  ~Obrero();  // tasks not yet begun are dropped: the program is ending
  Obrero(const Obrero&) = delete;
  Obrero& operator=(const Obrero&) = delete;

  std::shared_future<QImage> Encarga(std::function<QImage()> tarea);

 private:
  void Trabaja();

  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::packaged_task<QImage()>> cola_;
  bool fin_ = false;
  std::thread hilo_;
};

}  // namespace quelva::vista
