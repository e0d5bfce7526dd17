// The main window's canvas, made and brought into memory while the window
// is still being built, so that its first paint writes at full speed.
#pragma once

#include <QObject>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <QWindow>

#include <thread>
#include <vector>

namespace quelva::vista {

// Gives the top-level `ventana` (its native window made) a backing store of
// `tam`, the size it is going to be shown at, and brings that memory in on a
// few threads of its own while the window goes on being built. A canvas the
// size of the screen is thousands of pages; faulted in one at a time by the
// first paint, each costs a trap, and on a virtual machine a second one
// when the host first maps it. Here each thread takes a slice: one request
// faults its pages in and a read of each page has the host map it, away
// from the window's thread.
//
// Nothing paints the canvas while that runs: the threads are waited for
// before any event reaches the native window, before the widget is shown,
// hidden, closed, resized, updated or painted, and on destruction, which
// must come before the widget's. Away from X11, where the canvas is not an
// image in this process's memory, or where Qt scales the window for a
// high-density screen (the image it paints into is then only made for each
// paint), nothing is done; where the window ends up at another size, its
// first paint makes the backing store anew, as it always does.
class Lienzo : public QObject {
 public:
  Lienzo(QWidget* ventana, QSize tam);
  ~Lienzo() override;
  Lienzo(const Lienzo&) = delete;
  Lienzo& operator=(const Lienzo&) = delete;

  // Returns once the canvas is in memory (at once when it already is).
  void Espera();
  // How many threads bring the canvas in: one for every processor but the
  // window's, at most four.
  static int Hilos();

 protected:
  bool eventFilter(QObject* objeto, QEvent* evento) override;

 private:
  std::vector<std::thread> hilos_;
  QPointer<QWidget> ventana_;
  QPointer<QWindow> nativa_;
};

}  // namespace quelva::vista
