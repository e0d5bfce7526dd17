// Widget tests need an application object; they never need a display.
#include <gtest/gtest.h>

#include <QApplication>

#include "modulo.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The statistics modules are loaded from the build's program folder.
  quelva::estadisticas::PonerCarpetaModulos(QUELVA_BIN_DIR);
  return RUN_ALL_TESTS();
}
