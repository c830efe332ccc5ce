// One command of a document view's frame (".uno:Repeat" ...): whether the office enables it now, its state,
// and running it, all through the frame's dispatch, which takes the office's lock (only inside a Call).
#pragma once

#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XDispatch.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <com/sun/star/util/URL.hpp>

namespace rc {

class ViewCommand {
 public:
  // Throws when the view offers no such command.
  ViewCommand(const css::uno::Reference<css::uno::XComponentContext>& context,
              const css::uno::Reference<css::frame::XController>& view, const char* command);
  struct Status {
    bool enabled = false;
    css::uno::Any state;  // a switch's bool, for one
  };
  Status Current() const;
  // Runs the command and returns when it is done.
  void Run() const;

 private:
  css::util::URL url_;
  css::uno::Reference<css::frame::XDispatch> dispatch_;
};

}  // namespace rc
