// The dialogs of the platform behind one interface: the Qt one by default, a scripted one in tests.
#pragma once

#include <memory>
#include <vector>

#include "platform/text/text.h"

namespace rc {

// Results of ShowMessageBox: the pressed button.
enum MessageBoxResult { kOk = 0, kCancel = 1, kAbort = 2, kRetry = 3, kIgnore = 4, kYes = 5, kNo = 6 };

// Styles are the sum of buttons (0 OK, 1 OK/Cancel, 2 Abort/Retry/Ignore, 3 Yes/No/Cancel, 4 Yes/No,
// 5 Retry/Cancel), icon (16 error, 32 question, 48 exclamation, 64 information) and default button
// (256 the second, 512 the third).

struct FileFilter {
  Text description;
  Text patterns;  // "*.xls;*.xlsx"
};

struct OpenFileRequest {
  Text title;
  Text initialDirectory;
  std::vector<FileFilter> filters;
  bool fileMustExist = true;
};

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Task-modal, without owner.
  virtual int MessageBox(const Text& message, int style, const Text& caption) = 0;
  // OK stores the entered text in value and gives true; Cancel gives false and leaves value alone.
  virtual bool InputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value,
                        int mode) = 0;
  // The chosen file's full path, or false when cancelled.
  virtual bool OpenFile(const OpenFileRequest& request, Text& fileName) = 0;
  // The chosen folder's path, "" when cancelled.
  virtual Text BrowseForFolder(const Text& prompt, bool includeFiles) = 0;
};

// Installs the dialogs in use (the Qt ones until something else is installed).
void SetDialogs(std::unique_ptr<Dialogs> dialogs);
Dialogs& CurrentDialogs();

// An empty caption gives "信息：".
int ShowMessageBox(const Text& message, int style = 0, const Text& caption = {});
// mode 1: plain text.
bool ShowInputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value, int mode = 1);
Text BrowseForFolder(const Text& prompt, bool includeFiles);

// "description|pattern|description|pattern..." as pairs; an odd last piece is a description without patterns.
std::vector<FileFilter> ParseFileFilter(const Text& filter);

}  // namespace rc
