/*
 * Answers the program's dialogs from queues filled by the test. Each dialog method records its
 * call, lets the whileOpen hook run and then takes the front of its own queue, so the hook can
 * still queue the answer for the dialog that is open. An empty queue fails the test without
 * stopping it, and the code under test gets a fallback answer.
 */
#include "tests/support/ui/scripted_dialogs.h"

#include <gtest/gtest.h>

namespace rc {

void ScriptedDialogs::Record(DialogCall call) {
  calls_.push_back(call);
  // The hook gets the local copy, not the element in calls_: a dialog opened from inside the hook
  // would grow the vector and could move its elements.
  if (whileOpen) whileOpen(call);
}

int ScriptedDialogs::MessageBox(const Text& message, int style, const Text& caption) {
  Record({DialogCall::Kind::MessageBox, message, caption, style});
  if (message_boxes_.empty()) {
    ADD_FAILURE() << "unexpected message box: " << ToUtf8(message);
    return kOk;
  }
  int result = message_boxes_.front();
  message_boxes_.pop_front();
  return result;
}

bool ScriptedDialogs::InputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value,
                               int mode) {
  DialogCall call{DialogCall::Kind::InputBox, prompt, caption};
  call.initial = initial;
  call.mode = mode;
  Record(call);
  if (input_boxes_.empty()) {
    ADD_FAILURE() << "unexpected input box: " << ToUtf8(caption);
    return false;
  }
  std::optional<Text> entered = input_boxes_.front();
  input_boxes_.pop_front();
  // An empty optional is a scripted cancel: it is used up like any answer, and value keeps what
  // the caller had in it.
  if (!entered) return false;
  value = *entered;
  return true;
}

bool ScriptedDialogs::OpenFile(const OpenFileRequest& request, Text& fileName) {
  DialogCall call{DialogCall::Kind::OpenFile, {}, request.title};
  call.request = request;
  Record(call);
  if (open_files_.empty()) {
    ADD_FAILURE() << "unexpected open-file dialog: " << ToUtf8(request.title);
    return false;
  }
  std::optional<Text> path = open_files_.front();
  open_files_.pop_front();
  if (!path) return false;
  fileName = *path;
  return true;
}

Text ScriptedDialogs::BrowseForFolder(const Text& prompt, bool includeFiles) {
  DialogCall call{DialogCall::Kind::BrowseForFolder, prompt};
  call.includeFiles = includeFiles;
  Record(call);
  if (folders_.empty()) {
    ADD_FAILURE() << "unexpected folder browser: " << ToUtf8(prompt);
    return {};
  }
  Text folder = folders_.front();
  folders_.pop_front();
  return folder;
}

ScriptedDialogs& InstallScriptedDialogs() {
  auto dialogs = std::make_unique<ScriptedDialogs>();
  // Taken before the move, which leaves the local pointer empty; the object itself stays where it
  // is.
  ScriptedDialogs& ref = *dialogs;
  SetDialogs(std::move(dialogs));
  return ref;
}

}  // namespace rc
