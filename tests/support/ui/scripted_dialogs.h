// Dialogs for tests: every call is recorded and answered from a script instead of a person.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/dialogs.h"

namespace rc {

struct DialogCall {
  enum class Kind { MessageBox, InputBox, OpenFile, BrowseForFolder };
  DialogCall(Kind k, Text text = {}, Text caption = {}, int style = 0)
      : kind(k), text(std::move(text)), caption(std::move(caption)), style(style) {}
  Kind kind;
  Text text;  // message or prompt
  Text caption;
  int style = 0;
  Text initial;
  int mode = 0;
  OpenFileRequest request;
  bool includeFiles = false;
};

class ScriptedDialogs : public Dialogs {
 public:
  // Answers are used in order, one queue per kind of dialog. A dialog without a queued answer fails the test
  // and is answered as if cancelled (OK for a message box).
  void AnswerMessageBox(int result) { message_boxes_.push_back(result); }
  void AnswerInputBox(std::optional<Text> entered) { input_boxes_.push_back(std::move(entered)); }
  void AnswerOpenFile(std::optional<Text> path) { open_files_.push_back(std::move(path)); }
  void AnswerBrowseForFolder(Text folder) { folders_.push_back(std::move(folder)); }

  // Runs while a dialog is "open", after it was recorded and before it answers.
  std::function<void(const DialogCall&)> whileOpen;

  const std::vector<DialogCall>& Calls() const { return calls_; }

  int MessageBox(const Text& message, int style, const Text& caption) override;
  bool InputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value, int mode) override;
  bool OpenFile(const OpenFileRequest& request, Text& fileName) override;
  Text BrowseForFolder(const Text& prompt, bool includeFiles) override;

 private:
  void Record(DialogCall call);
  std::vector<DialogCall> calls_;
  std::deque<int> message_boxes_;
  std::deque<std::optional<Text>> input_boxes_;
  std::deque<std::optional<Text>> open_files_;
  std::deque<Text> folders_;
};

// Installs a fresh scripted implementation and returns it (it stays installed until replaced).
ScriptedDialogs& InstallScriptedDialogs();

}  // namespace rc
