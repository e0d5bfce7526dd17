// The keyboard on a real X server: run under xvfb-run.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "bussesion.h"
#include "modulo.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "xcb");
  // A session folder of its own where there is none, as a desktop gives
  // one. With no bus in it, neither these windows nor the game started from
  // here have libdbus fork them to look for dbus-launch: in a sanitized
  // build such a child of a threaded program can hang for good on the
  // allocator's lock, and the window waiting for it never shows.
  QTemporaryDir sesion;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR") && sesion.isValid())
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(sesion.path()));
  quelva::vista::EvitaAutolanzamientoBus();
  QApplication app(argc, argv);
  // The statistics modules are loaded from the build's program folder.
  quelva::estadisticas::PonerCarpetaModulos(QUELVA_BIN_DIR);
  return RUN_ALL_TESTS();
}
