/*
 * Answers for a built window from its state: name, outer size and units by name. The state can
 * outlive the Qt widget, whose guarded pointer then turns null, so the size methods raise a
 * runtime error unless the window is loaded. Sizes are converted between the outer window and the
 * widget inside the frame with the frame constants.
 */
#include "platform/ui/window.h"

#include <algorithm>

#include "platform/ui/runtime.h"
#include "platform/ui/units.h"
#include "platform/ui/window_state.h"

namespace rc {

Window::Window(std::unique_ptr<WindowState> state) : state_(std::move(state)) {}

Window::~Window() {
  // Units refer to their window; they go first.
  state_->byName.clear();
  // byName holds plain pointers into units, so it is emptied before them.
  state_->units.clear();
}

const std::string& Window::Name() const { return state_->name; }

bool Window::IsLoaded() const { return state_->loaded && state_->widget; }

int Window::Width() const {
  if (!IsLoaded()) RaiseRuntimeError(T("窗口未载入：") + Name());
  // A widget 400 wide reports 400 + 2 * 8 = 416, and SetWidth(416) gives 400 again.
  return state_->widget->width() + 2 * kFrameSide;
}

void Window::SetWidth(int width) {
  if (!IsLoaded()) RaiseRuntimeError(T("窗口未载入：") + Name());
  // A fixed border: the size changes only through the program; the top-left corner stays.
  state_->widget->setFixedWidth(std::max(0, width - 2 * kFrameSide));
}

int Window::Height() const {
  if (!IsLoaded()) RaiseRuntimeError(T("窗口未载入：") + Name());
  return state_->widget->height() + kFrameTop + kFrameSide;
}

Unit* Window::Find(const Text& name) const {
  auto it = state_->byName.find(name);
  return it == state_->byName.end() ? nullptr : it->second;
}

void Window::FailMissingUnit(const Text& name) const {
  RaiseRuntimeError(T("窗口 ") + Name() + T(" 没有这个单元：") + name);
}

QMainWindow* WidgetOf(const Window& window) { return window.State().widget.data(); }
QWidget* ClientAreaOf(const Window& window) { return window.State().client.data(); }

}  // namespace rc
