// The system's font list read on a thread of its own while the program
// starts, so that the window's first text does not wait for it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

namespace quelva::vista {

// Made first thing in main(), before the application object: reading
// fontconfig's configuration and font caches, the largest part of setting
// up the first face, then runs alongside the connection to the display.
// Once told that the application exists (Aplicacion), the same thread has
// Qt build its font database from that list, which Qt allows from any
// thread; the window's first face waits for it, if it must, inside Qt.
// Espera, or the end of the object, waits for the thread; by the time the
// window is built it has long finished.
class FuentesAnticipadas {
 public:
  FuentesAnticipadas();
  ~FuentesAnticipadas();
  FuentesAnticipadas(const FuentesAnticipadas&) = delete;
  FuentesAnticipadas& operator=(const FuentesAnticipadas&) = delete;

  // The application object exists: the font database may be built.
  void Aplicacion();
  // Returns once the thread is over; call it before the application object
  // goes.
  void Espera();

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool aplicacion_ = false;
  bool fin_ = false;
  std::thread hilo_;
};

}  // namespace quelva::vista
