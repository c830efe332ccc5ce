// The dialogs on Qt: message box, one-line input, open-file and folder dialogs (Qt's own, not the desktop's).
#pragma once

#include "platform/ui/dialogs.h"

namespace rc {

class QtDialogs : public Dialogs {
 public:
  int MessageBox(const Text& message, int style, const Text& caption) override;
  bool InputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value, int mode) override;
  bool OpenFile(const OpenFileRequest& request, Text& fileName) override;
  Text BrowseForFolder(const Text& prompt, bool includeFiles) override;
};

}  // namespace rc
