// The statistics run without a display: one core application for Qt SQL.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "modulo.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  QCoreApplication app(argc, argv);
  // The history module is loaded from the build's program folder.
  quelva::estadisticas::PonerCarpetaModulos(QUELVA_BIN_DIR);
  return RUN_ALL_TESTS();
}
