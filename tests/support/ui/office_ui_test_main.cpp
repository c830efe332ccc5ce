// The main of the ui test binaries that start real offices: the office client's process-wide settings first,
// before any thread starts, then Qt offscreen unless the caller chose a platform, one application object.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/office/process/office_process.h"

int main(int argc, char** argv) {
  rc::PrepareOfficeClient();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
