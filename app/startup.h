// The program's life: the start routine, the globals' creation and release, the module initialisers.
#pragma once

namespace rc {

// Starts the runtime, creates the globals, registers the exit routine, shows the main window and runs the
// message loop; 0 once no window is left.
int StartProgram();
// A new ExcelApp with an empty application reference, empty sheet names and column letters, no template.
void InitGlobals();
// The exit routine: destroys the ExcelApp (the application is released, not asked to quit), frees the rest.
void ReleaseGlobals();
// The initialisers of the program's two modules; neither has anything to set up.
int InitModule1();
int InitModule2();

}  // namespace rc
