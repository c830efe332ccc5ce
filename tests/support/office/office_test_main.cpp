// The main of every office test binary without a window: the office client's process-wide settings first,
// before any thread starts, then the tests.
#include <gtest/gtest.h>

#include "platform/office/process/office_process.h"

int main(int argc, char** argv) {
  rc::PrepareOfficeClient();
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
