// What each object of the word-processor server declares: the binding reads these entries to convert and
// check the caller's arguments, so a member's name, kind and parameters are part of what the program relies
// on.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

// One entry as "Kind Name(params)": per parameter v (Variant) or d (object), upper case when it must be
// given, & by reference, > output.
std::string Describe(const MemberInfo& member) {
  static const char* const kinds[] = {"Get", "Put", "PutRef", "Method"};
  std::string text = std::string(kinds[static_cast<int>(member.kind)]) + " " + member.name + "(";
  for (const ParamInfo& param : member.params) {
    char type = param.type == ParamType::Variant ? 'v' : param.type == ParamType::Dispatch ? 'd' : 'u';
    text += param.optional ? type : static_cast<char>(type - 'a' + 'A');
    if (param.byRef) text += '&';
    if (param.output) text += '>';
  }
  text += ")";
  if (member.varArgs) text += "...";
  return text;
}

std::vector<std::string> Declared(DispatchObject& object, const std::string& name) {
  std::vector<std::string> found;
  for (const MemberInfo& member : object.FindMembers(name)) found.push_back(Describe(member));
  return found;
}

// The objects as the server makes them; looking members up reaches neither the session nor a document.
struct Object {
  const char* label;
  std::function<std::shared_ptr<DispatchObject>()> make;
};
const Object kObjects[] = {
    {"Application", [] { return std::make_shared<WordApplicationObject>(nullptr); }},
    {"Documents", [] { return std::make_shared<WordDocumentsObject>(nullptr); }},
    {"Document", [] { return std::make_shared<WordDocumentObject>(nullptr, nullptr); }},
    {"Range", [] { return std::make_shared<WordRangeObject>(nullptr, nullptr); }},
    {"Find", [] { return std::make_shared<WordFindObject>(nullptr, nullptr, nullptr); }},
    {"Replacement", [] { return std::make_shared<WordReplacementObject>(nullptr); }},
};

std::shared_ptr<DispatchObject> Make(const std::string& label) {
  for (const Object& object : kObjects)
    if (label == object.label) return object.make();
  ADD_FAILURE() << "no object " << label;
  return nullptr;
}

// Names match without regard to case and answer with the declared spelling; what an object does not
// declare is unknown to it, also a member another of the server's objects has.
TEST(WordMembers, EachObjectDeclaresItsMembersWithTheirKindsAndParameters) {
  const std::string execute = "Method Execute(" + std::string(15, 'v') + ")";
  struct Case {
    const char* object;
    const char* name;
    std::vector<std::string> declared;
  } cases[] = {
      {"Application", "Visible", {"Get Visible()", "Put Visible(V)"}},
      {"Application", "Documents", {"Get Documents()"}},
      {"Application", "Quit", {"Method Quit()"}},
      {"Documents", "Add", {"Method Add()"}},
      {"Documents", "Open", {"Method Open(V)"}},
      {"Documents", "Count", {"Get Count()"}},
      {"Document", "SaveAs", {"Method SaveAs(V)"}},
      {"Document", "Close", {"Method Close()"}},
      {"Document", "Content", {"Get Content()"}},
      {"Range", "Find", {"Get Find()"}},
      {"Find", "Text", {"Get Text()", "Put Text(V)"}},
      {"Find", "MatchCase", {"Get MatchCase()", "Put MatchCase(V)"}},
      {"Find", "MatchWholeWord", {"Get MatchWholeWord()", "Put MatchWholeWord(V)"}},
      {"Find", "Format", {"Get Format()", "Put Format(V)"}},
      {"Find", "Replacement", {"Get Replacement()"}},
      {"Find", "Execute", {execute}},
      {"Replacement", "Text", {"Get Text()", "Put Text(V)"}},
      {"Application", "visible", {"Get Visible()", "Put Visible(V)"}},
      {"Documents", "OPEN", {"Method Open(V)"}},
      {"Document", "saveas", {"Method SaveAs(V)"}},
      {"Find", "matchWHOLEword", {"Get MatchWholeWord()", "Put MatchWholeWord(V)"}},
      {"Replacement", "TEXT", {"Get Text()", "Put Text(V)"}},
      {"Application", "Count", {}},
      {"Application", "Cells", {}},
      {"Application", "", {}},
      {"Documents", "Visible", {}},
      {"Documents", "Item", {}},
      {"Document", "Find", {}},
      {"Document", "Save", {}},
      {"Range", "Text", {}},
      {"Range", "Content", {}},
      {"Find", "Replace", {}},
      {"Find", "Visibl", {}},
      {"Replacement", "Execute", {}},
      {"Replacement", "Replace", {}},
      {"Replacement", "Text ", {}},
  };
  for (const Case& c : cases) {
    auto object = Make(c.object);
    ASSERT_TRUE(object);
    EXPECT_EQ(Declared(*object, c.name), c.declared) << c.object << "." << c.name;
  }
}

}  // namespace
}  // namespace rc
