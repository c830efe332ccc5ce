// The wait cursor over every window of the program, for work that keeps the windows from answering.
#pragma once

namespace rc {

// Shows the wait cursor while it lives; nested ones keep it until the outermost ends.
class WaitCursor {
 public:
  WaitCursor();
  ~WaitCursor();
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

// Whether the wait cursor is shown now.
bool WaitCursorShown();

}  // namespace rc
