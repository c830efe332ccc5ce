/*
 * Matches member names against a declared table and turns call arguments into plain values. An
 * object's lookup goes through MemberTable::Find, and its Invoke then picks arguments with
 * GivenArg and converts them with the Arg functions, which report failure by returning false.
 * Nothing here keeps state between calls.
 */
#include "platform/office/word/word_members.h"

namespace rc {
namespace {

// Only ASCII letters are folded: "matchcase" equals "MatchCase", while other bytes must be
// identical.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
    if (x != y) return false;
  }
  return true;
}

}  // namespace

// Returns every match in table order, so a name declared for get and put gives two entries; an
// unknown name gives none.
std::vector<MemberInfo> MemberTable::Find(std::string_view name) const {
  std::vector<MemberInfo> found;
  for (const MemberInfo& member : members_)
    if (SameName(member.name, name)) found.push_back(member);
  return found;
}

std::vector<ParamInfo> OptionalParams(int count) {
  ParamInfo param;
  param.optional = true;
  return std::vector<ParamInfo>(count, param);
}

ParamInfo RequiredParam() { return ParamInfo{}; }

// The pointer leads into args and holds only while that vector is unchanged.
const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i) {
  if (i >= args.size() || args[i].value.IsMissing() || args[i].value.IsEmpty()) return nullptr;
  return &args[i].value;
}

bool ArgString(const Variant& value, std::u16string& out) {
  if (value.Type() == VariantType::String) {
    out = value.AsString();
    return true;
  }
  // Values that are not strings go through their text form; when there is none, out keeps its old
  // value.
  Text text;
  if (!value.ConvertToText(text)) return false;
  out = ToUtf16(text);
  return true;
}

bool ArgBool(const Variant& value, bool& out) { return value.ConvertToBool(out); }

bool ArgNumber(const Variant& value, double& out) { return value.ConvertToNumber(out); }

}  // namespace rc
