/*
 * Message, input and folder requests pass through free functions to one Dialogs object held for
 * the whole process. SetDialogs replaces that object, destroying the previous one, so a reference
 * from CurrentDialogs must not be kept across it. ParseFileFilter stands apart and only turns text
 * into pairs.
 */
#include "platform/ui/dialogs.h"

#include "platform/ui/qt_dialogs.h"

namespace rc {
namespace {

std::unique_ptr<Dialogs>& Installed() {
  static std::unique_ptr<Dialogs> dialogs;
  return dialogs;
}

}  // namespace

void SetDialogs(std::unique_ptr<Dialogs> dialogs) { Installed() = std::move(dialogs); }

Dialogs& CurrentDialogs() {
  // Created on first use, so an installed replacement means no QtDialogs is built; installing null
  // brings the Qt ones back.
  if (!Installed()) Installed() = std::make_unique<QtDialogs>();
  return *Installed();
}

int ShowMessageBox(const Text& message, int style, const Text& caption) {
  return CurrentDialogs().MessageBox(message, style, caption.empty() ? T("信息：") : caption);
}

bool ShowInputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value, int mode) {
  return CurrentDialogs().InputBox(prompt, caption, initial, value, mode);
}

Text BrowseForFolder(const Text& prompt, bool includeFiles) {
  return CurrentDialogs().BrowseForFolder(prompt, includeFiles);
}

std::vector<FileFilter> ParseFileFilter(const Text& filter) {
  std::vector<FileFilter> out;
  // Without this return the split would yield one empty piece and so one blank filter.
  if (filter.empty()) return out;
  // Split in UTF-8, where "|" is never the second byte of a character.
  std::vector<Text> pieces;
  const std::string utf8 = ToUtf8(filter);
  size_t start = 0;
  for (size_t bar; (bar = utf8.find('|', start)) != std::string::npos; start = bar + 1)
    pieces.push_back(FromUtf8(utf8.substr(start, bar - start)));
  pieces.push_back(FromUtf8(utf8.substr(start)));
  // "A|*.a|B" gives three pieces, hence {A, *.a} and {B, empty}.
  for (size_t i = 0; i < pieces.size(); i += 2)
    out.push_back({pieces[i], i + 1 < pieces.size() ? pieces[i + 1] : Text()});
  return out;
}

}  // namespace rc
