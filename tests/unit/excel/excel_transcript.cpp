/*
 * Runs ExcelApp operations against a scripted server, or against an empty application reference,
 * and compares the effects with what each case expects. The scripted path creates the application
 * first, lets the case script its answers, then clears the transcript, so only the operation
 * itself is compared. Results reach the comparison as text built by the Describe overloads.
 * AnswersInTurn and RecordedMessageBoxes stand in for a changing object and for the user.
 */
#include "tests/unit/excel/excel_transcript.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

namespace rc::testing {

// ASSERT_TRUE returns from this function, so a failed creation also skips the cases that follow.
void ExpectTranscripts(const std::vector<TranscriptCase>& cases) {
  for (const TranscriptCase& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedServer server;
    server.Register();
    ExcelApp app;
    ASSERT_TRUE(app.CreateApplication());
    if (c.script) c.script(server);
    server.ClearTranscript();
    // Counted after the script has run, so the objects it made belong to the baseline and are not
    // reported as unreleased.
    const int live = server.LiveObjects();
    // Reset so that a code left by an earlier case cannot pass for this one's.
    SetAutomationLastError(0);
    const std::string outcome = c.run(app);
    EXPECT_EQ(server.Lines(), c.lines);
    EXPECT_EQ(outcome, c.outcome);
    EXPECT_EQ(AutomationLastError(), c.lastError);
    server.ClearTranscript();  // the transcript keeps the objects passed as arguments
    EXPECT_EQ(server.LiveObjects(), live) << "an object obtained on the way was not released";
    app.Destroy();
  }
}

void ExpectQuietFailures(const std::vector<EmptyApplicationCase>& cases) {
  for (const EmptyApplicationCase& c : cases) {
    SCOPED_TRACE(c.name);
    ExcelApp app;
    SetAutomationLastError(0);
    EXPECT_EQ(c.run(app), c.outcome);
    EXPECT_EQ(AutomationLastError(), -1);
    // The operation must not create an application on its own.
    EXPECT_TRUE(app.application->IsEmpty());
  }
}

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

std::function<std::string(ExcelApp&)> NoOutcome(std::function<void(ExcelApp&)> operation) {
  return [operation = std::move(operation)](ExcelApp& app) {
    operation(app);
    return std::string();
  };
}

std::string Describe(bool value) { return value ? "true" : "false"; }

std::string Describe(int value) { return std::to_string(value); }

// Fifteen significant digits hide binary rounding: 0.1 + 0.2 gives "0.3".
std::string Describe(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.15g", value);
  return text;
}

std::string Describe(const Text& text) { return "\"" + ToUtf8(text) + "\""; }

std::string Describe(const Variant& value) { return DescribeValue(value); }

std::string Describe(const ComObject& object) {
  if (object.IsEmpty()) return "<nothing>";
  // Null for a dispatch object of another class, such as AnswersInTurn, which is then shown as
  // "<object>".
  auto scripted = std::dynamic_pointer_cast<ScriptedObject>(object.get());
  return scripted ? "<" + scripted->label() + ">" : "<object>";
}

std::string Describe(const std::vector<Text>& texts) {
  std::string out = "[";
  for (size_t i = 0; i < texts.size(); ++i) out += (i ? ", " : "") + Describe(texts[i]);
  return out + "]";
}

AnswersInTurn::AnswersInTurn(std::shared_ptr<ScriptedObject> inner,
                             std::map<std::string, std::vector<Variant>> values)
    : inner_(std::move(inner)), values_(std::move(values)) {}

std::vector<MemberInfo> AnswersInTurn::FindMembers(std::string_view name) {
  return inner_->FindMembers(name);
}

InvokeStatus AnswersInTurn::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  // The inner object goes first so that it records the call; a failure keeps its status and
  // result.
  const InvokeStatus status = inner_->Invoke(member, args, result);
  auto values = values_.find(member.name);
  if (status == InvokeStatus::Ok && values != values_.end() && !values->second.empty()) {
    size_t& next = next_[member.name];
    // With two values, calls 1, 2 and 3 take indexes 0, 1 and 1.
    result = values->second[std::min(next, values->second.size() - 1)];
    ++next;
  }
  return status;
}

RecordedMessageBoxes::RecordedMessageBoxes(int answer) : answer_(answer), previous_(GetMessageBoxes()) {
  SetMessageBoxes(this);
}

// Nested recorders must end in reverse order to restore the right one.
RecordedMessageBoxes::~RecordedMessageBoxes() { SetMessageBoxes(previous_); }

int RecordedMessageBoxes::ShowMessageBox(const Text& text, int style, const Text& caption) {
  shown.push_back(ToUtf8(caption) + " | " + std::to_string(style) + " | " + ToUtf8(text));
  return answer_;
}

}  // namespace rc::testing
