// The GUI runtime: start, exit routines, window loading, the message loop, the fatal runtime error.
// Qt stays behind this header; texts are code-page-936 rc::Text.
#pragma once

#include <functional>
#include <string_view>

#include "platform/text/text.h"

namespace rc {

class Window;
class Unit;

// What a handler learns about the event that called it. x, y and keys only for mouse events.
struct Event {
  Window& window;
  Unit* unit;  // the unit that fired, nullptr for window and menu events
  int x = 0;
  int y = 0;
  int keys = 0;  // 1 left button, 2 right button, 4 Shift, 8 Ctrl, 16 middle button
};

using Handler = std::function<void(const Event&)>;

// Binds a handler name of the window descriptions to a function; a later binding replaces an earlier one, an
// empty function unbinds the name. A window that names an unbound handler does not load.
void RegisterHandler(std::string_view name, Handler handler);

// The process's entry into the runtime: creates the application object (unless one exists), calls start, then
// the exit routines once; returns start's result as the exit code.
int RunProgram(int argc, char** argv, int (*start)());

// Program folder known and made current, fonts mapped, Qt's Chinese texts loaded, window descriptions read.
void StartRuntime();

// Called once at the end of a normal run; registering the same routine again keeps one entry.
void RegisterExitRoutine(void (*routine)());

// Loads the start window; a failure is the fatal runtime error "载入启动窗口失败".
void LoadStartWindow(std::string_view window);

// Creates the window from its description, runs its created event, then shows it; a window already loaded is
// only activated (restored first when minimised). False when the description is missing or invalid.
bool LoadWindow(std::string_view window);

// The loaded window of that name, nullptr when it is not loaded.
Window* FindLoadedWindow(std::string_view window);

// Dispatches events until no loaded window remains (returns at once when none is loaded).
void RunMessageLoop();

// Dispatches the pending events; handlers may run inside.
void ProcessEvents();

// The program file's folder, without a trailing "/".
Text ProgramFolder();

// The fatal runtime error: no handler runs any more; a box titled "错误" whose text begins "运行时出错!";
// then the process ends with exit code -1, without the exit routines.
[[noreturn]] void RaiseRuntimeError(const Text& message);

}  // namespace rc
