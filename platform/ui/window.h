// A loaded window: its units by name, its outer size, and a guard for handlers that pump events.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace rc {

class Unit;
struct WindowState;

class Window : public std::enable_shared_from_this<Window> {
 public:
  explicit Window(std::unique_ptr<WindowState> state);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  const std::string& Name() const;
  // True from loading until the window is closed.
  bool IsLoaded() const;

  // Outer width and height in pixels; writing the width keeps the left edge and the top.
  int Width() const;
  void SetWidth(int width);
  int Height() const;

  // The unit of that name, nullptr when the window has none.
  Unit* Find(const Text& name) const;
  // The unit of that name and type; a missing unit is a fatal runtime error.
  template <class U>
  U& Get(const Text& name) const {
    U* unit = dynamic_cast<U*>(Find(name));
    if (!unit) FailMissingUnit(name);
    return *unit;
  }

  WindowState& State() const { return *state_; }

 private:
  [[noreturn]] void FailMissingUnit(const Text& name) const;
  std::unique_ptr<WindowState> state_;
};

// True while the window it was made for is still loaded; check it after every ProcessEvents or wait.
class WindowGuard {
 public:
  explicit WindowGuard(Window& window) : window_(window.weak_from_this()) {}
  explicit operator bool() const {
    auto window = window_.lock();
    return window && window->IsLoaded();
  }

 private:
  std::weak_ptr<Window> window_;
};

}  // namespace rc
