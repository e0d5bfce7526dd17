// A few threads that read pictures ahead of the paint that needs them, the
// oldest asked for first, while the window's own thread goes on with
// building the board. They make QImages only: pixmaps belong to the window's
// thread.
#pragma once

#include <QImage>

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace quelva::vista {

class Obrero {
 public:
  // The one the whole program shares; its threads start as tasks come.
  static Obrero& Comun();

  // Up to `hilos` threads (at least one); by default, one for every
  // processor but the window's, at most four: a deal's pictures are read
  // side by side.
  explicit Obrero(int hilos = 0);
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
  int maximo_;
  int libres_ = 0;  // threads waiting for a task
  std::vector<std::thread> hilos_;
};

}  // namespace quelva::vista
