// A declared object answers exactly what it declares: each name without regard to case, each kind by its own
// code, and nothing else.
#include "platform/automation/declared_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rc {
namespace {

class Counter : public DeclaredObject {
 public:
  Counter() {
    Define("Value", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
      result = Variant::Int(value_);
      return InvokeStatus::Ok;
    });
    Define(
        "Value", MemberKind::PropertyPut, 1,
        [this](std::vector<InvokeArg>& args, Variant&) {
          double number = 0;
          if (!args.back().value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
          value_ = static_cast<int>(number);
          return InvokeStatus::Ok;
        },
        {}, 1);
    Define(
        "Attach", MemberKind::Method, 3,
        [](std::vector<InvokeArg>&, Variant& result) {
          result = Variant::String(u"attached");
          return InvokeStatus::Ok;
        },
        {1, 7}, 2);
  }

 private:
  int value_ = 7;
};

// The declaration of each parameter as a letter: v (Variant) or d (object), upper case when it must be given.
std::string Params(const MemberInfo& member) {
  std::string text;
  for (const ParamInfo& param : member.params) {
    char type = param.type == ParamType::Dispatch ? 'd' : 'v';
    text += param.optional ? type : static_cast<char>(type - 'a' + 'A');
  }
  return text;
}

TEST(DeclaredObject, FindsEveryKindOfANameWithoutRegardToCaseAndNothingUndeclared) {
  struct Case {
    const char* name;
    std::vector<std::string> found;  // "name kind params" per entry
  } cases[] = {
      {"Value", {"Value 0 ", "Value 1 V"}},
      {"vALUE", {"Value 0 ", "Value 1 V"}},
      {"attach", {"Attach 3 VDv"}},  // a position past the parameters takes nothing
      {"Valu", {}},
      {"Values", {}},
      {"", {}},
  };
  Counter counter;
  for (const Case& c : cases) {
    std::vector<std::string> found;
    for (const MemberInfo& member : counter.FindMembers(c.name))
      found.push_back(member.name + " " + std::to_string(static_cast<int>(member.kind)) + " " +
                      Params(member));
    EXPECT_EQ(found, c.found) << c.name;
  }
}

TEST(DeclaredObject, InvokesTheCodeOfTheNameAndKindGivenAndFailsAnythingElseAsNotFound) {
  Counter counter;
  std::vector<InvokeArg> args{InvokeArg{Variant::Double(42), ArgForm::ByValue}};
  Variant result;
  EXPECT_EQ(counter.Invoke(MemberInfo{"value", MemberKind::PropertyPut, {}, false}, args, result),
            InvokeStatus::Ok);
  std::vector<InvokeArg> none;
  ASSERT_EQ(counter.Invoke(MemberInfo{"VALUE", MemberKind::PropertyGet, {}, false}, none, result),
            InvokeStatus::Ok);
  EXPECT_EQ(result.AsInt(), 42);
  struct Case {
    const char* name;
    MemberKind kind;
  } unknown[] = {{"Value", MemberKind::Method},
                 {"Value", MemberKind::PropertyPutRef},
                 {"Attach", MemberKind::PropertyGet},
                 {"Detach", MemberKind::Method}};
  for (const Case& c : unknown)
    EXPECT_EQ(counter.Invoke(MemberInfo{c.name, c.kind, {}, false}, none, result),
              InvokeStatus::MemberNotFound)
        << c.name;
}

}  // namespace
}  // namespace rc
