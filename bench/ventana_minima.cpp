// The yardstick of start-up: the least a Qt Widgets program does before its
// first paint, a maximized main window with nothing in it. Where no window
// manager acts on the request (the bench's bare X server), the window is
// sized to the screen first, as the game's window is, so that both paint
// the same area.
#include <QApplication>
#include <QMainWindow>
#include <QScreen>

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  QMainWindow ventana;
  ventana.setWindowTitle(QStringLiteral("ventana_minima"));
  if (QScreen* pantalla = ventana.screen()) ventana.setGeometry(pantalla->availableGeometry());
  ventana.showMaximized();
  return app.exec();
}
