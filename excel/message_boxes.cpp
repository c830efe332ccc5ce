/*
 * Forwards each box request to the one implementation installed for the whole program.
 */
#include "excel/message_boxes.h"

namespace rc {
inline namespace excel_boxes {
namespace {

// Borrowed, never deleted here, so it must outlive its installation.
MessageBoxes* installed = nullptr;

}  // namespace

void SetMessageBoxes(MessageBoxes* boxes) { installed = boxes; }

MessageBoxes* GetMessageBoxes() { return installed; }

Text DefaultMessageCaption() { return T("信息："); }

int ShowMessageBox(const Text& text, int style, const Text& caption) {
  return installed ? installed->ShowMessageBox(text, style, caption) : 0;
}

}  // namespace excel_boxes
}  // namespace rc
