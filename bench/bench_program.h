// The program as the benches drive it: offscreen, with scripted dialogs, both servers registered and the main
// window loaded, as its start routine would leave it.
#pragma once

#include <QApplication>
#include <cstdio>
#include <cstdlib>

#include "app/globals.h"
#include "app/handler_table.h"
#include "app/startup.h"
#include "app/word_unit_types.h"
#include "platform/office/office_servers.h"
#include "platform/ui/window.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc::bench {

struct BenchProgram {
  // The offscreen platform must be chosen before the application object exists.
  static int& Offscreen(int& argc) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    return argc;
  }

  BenchProgram(const char* name, int& argc, char** argv) : qt(Offscreen(argc), argv) {
    StartRuntime();
    dialogs = &InstallScriptedDialogs();
    RegisterOfficeServers();
    RegisterWordUnitTypes();
    BindHandlers();
    InitGlobals();
    if (LoadWindow("main_window")) window = FindLoadedWindow("main_window");
    if (!window) std::fprintf(stderr, "%s: the main window could not be loaded\n", name);
  }

  QApplication qt;
  ScriptedDialogs* dialogs = nullptr;
  Window* window = nullptr;  // null when the main window could not be loaded
};

}  // namespace rc::bench
