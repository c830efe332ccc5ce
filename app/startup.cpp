/*
 * Brings the program up from the runtime to the message loop; the globals exist, and their release
 * is registered, before the main window loads.
 */
#include "app/startup.h"

#include "app/globals.h"
#include "platform/ui/runtime.h"

namespace rc {

int StartProgram() {
  StartRuntime();
  InitGlobals();
  RegisterExitRoutine(ReleaseGlobals);
  InitModule1();
  InitModule2();
  LoadStartWindow("main_window");
  RunMessageLoop();
  return 0;
}

void InitGlobals() {
  ExcelInstance = std::make_unique<ExcelApp>();
  SheetNames = {};
  ColumnLetters = {};
  WordTemplatePath = {};
  WorkbookPath = {};
}

void ReleaseGlobals() {
  ExcelInstance->Destroy();
  ExcelInstance.reset();
  // Swapping with an empty temporary frees the storage, which clear() may keep.
  std::vector<Text>().swap(SheetNames);
  std::vector<Text>().swap(ColumnLetters);
  Text().swap(WordTemplatePath);
  Text().swap(WorkbookPath);
}

int InitModule1() { return 0; }
int InitModule2() { return 0; }

}  // namespace rc
