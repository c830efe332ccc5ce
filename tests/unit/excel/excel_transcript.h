// Transcript tests of ExcelApp operations: each case runs one operation on a fresh instance whose
// application is a scripted server, then compares the server's transcript and the operation's outcome.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

#include "excel/excel_app.h"
#include "excel/message_boxes.h"
#include "tests/support/automation/scripted_server.h"

namespace rc::testing {

using Lines = std::vector<std::string>;

// The parts' lines one after the other, for expected transcripts built from shared steps.
Lines Join(std::initializer_list<Lines> parts);

struct TranscriptCase {
  std::string name;
  // Scripts the server's answers before the operation runs; may be empty.
  std::function<void(ScriptedServer&)> script;
  // Runs the operation; the outcome as text (results, written-back variables), built with Describe.
  std::function<std::string(ExcelApp&)> run;
  Lines lines;          // the expected transcript, in order
  std::string outcome;  // the expected outcome
  int lastError = 0;    // AutomationLastError expected after the operation
};

// Runs every case on its own server and instance; also checks that every object the operation obtained
// was released by the time it returned (the outcome's objects included, since run drops them).
void ExpectTranscripts(const std::vector<TranscriptCase>& cases);

// A case on an instance whose application reference is empty: the outcome and the last error.
struct EmptyApplicationCase {
  std::string name;
  std::function<std::string(ExcelApp&)> run;
  std::string outcome;
};

// An operation that gives nothing back as a case's run: its outcome is "".
std::function<std::string(ExcelApp&)> NoOutcome(std::function<void(ExcelApp&)> operation);

// Runs every case on an instance that holds no application: each must give its failure result with -1.
void ExpectQuietFailures(const std::vector<EmptyApplicationCase>& cases);

// Outcome texts: bools and numbers as written, texts quoted in UTF-8, Variants as the transcript shows
// values, objects as "<label>" of the scripted object (or "<nothing>").
std::string Describe(bool value);
std::string Describe(int value);
std::string Describe(double value);
std::string Describe(const Text& text);
std::string Describe(const char* text) = delete;  // describe a Text, not a literal
std::string Describe(const Variant& value);
std::string Describe(const ComObject& object);
std::string Describe(const std::vector<Text>& texts);

// A scripted object whose members answer with the next of their values each time they are invoked (the
// last value again once the list is used up); every invocation still goes to the scripted object, which
// records it and answers the members that have no values here. Answer a path's object with it:
//   s.Answer("ActiveCell", Variant::Object(std::make_shared<AnswersInTurn>(
//       s.Object("ActiveCell"), std::map<std::string, std::vector<Variant>>{{"Column", {...}}})));
class AnswersInTurn : public DispatchObject {
 public:
  AnswersInTurn(std::shared_ptr<ScriptedObject> inner, std::map<std::string, std::vector<Variant>> values);
  std::vector<MemberInfo> FindMembers(std::string_view name) override;
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override;

 private:
  std::shared_ptr<ScriptedObject> inner_;
  std::map<std::string, std::vector<Variant>> values_;  // by member name as the caller spells it
  std::map<std::string, size_t> next_;
};

// Records the message boxes shown while it lives and answers each with answer.
class RecordedMessageBoxes : public MessageBoxes {
 public:
  explicit RecordedMessageBoxes(int answer = 1);
  ~RecordedMessageBoxes() override;
  int ShowMessageBox(const Text& text, int style, const Text& caption) override;

  // Each box as "caption | style | text", in UTF-8.
  Lines shown;

 private:
  int answer_;
  MessageBoxes* previous_;
};

}  // namespace rc::testing
