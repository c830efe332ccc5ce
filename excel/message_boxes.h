// The message boxes of the GUI runtime as the operations see them; the runtime installs its own.
#pragma once

#include "platform/text/text.h"

namespace rc {
// Apart from the GUI runtime's ShowMessageBox of the same form: the program installs a MessageBoxes that
// forwards to it, and code that sees both headers names neither unqualified.
inline namespace excel_boxes {

class MessageBoxes {
 public:
  virtual ~MessageBoxes() = default;
  // Shows a task-modal box without owner (style: the message-box flags); the answer (Yes is 5).
  virtual int ShowMessageBox(const Text& text, int style, const Text& caption) = 0;
};

// Installs the boxes that ShowMessageBox uses; null (the start) shows nothing.
void SetMessageBoxes(MessageBoxes* boxes);
MessageBoxes* GetMessageBoxes();

// The caption of a box that names none: "信息：".
Text DefaultMessageCaption();

// Shows through the installed boxes; 0 (no answer) when none is installed.
int ShowMessageBox(const Text& text, int style, const Text& caption = DefaultMessageCaption());

}  // namespace excel_boxes
}  // namespace rc
