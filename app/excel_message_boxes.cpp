/*
 * Passes message boxes asked for through the MessageBoxes interface to whichever dialogs are
 * current at each call.
 */
#include "app/excel_message_boxes.h"

#include "excel/message_boxes.h"
#include "platform/ui/dialogs.h"

namespace rc {
namespace {

class RuntimeMessageBoxes : public MessageBoxes {
 public:
  int ShowMessageBox(const Text& text, int style, const Text& caption) override {
    return CurrentDialogs().MessageBox(text, style, caption);
  }
};

}  // namespace

void InstallExcelMessageBoxes() {
  // Static, so the address handed over stays valid after return.
  static RuntimeMessageBoxes boxes;
  SetMessageBoxes(&boxes);
}

}  // namespace rc
