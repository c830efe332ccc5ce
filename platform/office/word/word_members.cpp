/*
 * Looks members up by name, builds their parameter descriptions and reads the arguments of a call
 * into plain C++ values.
 */
#include "platform/office/word/word_members.h"
#include "platform/text/ascii_case.h"

namespace rc {

// Gives copies of every match in declaration order, so a name listed more than once yields all its
// entries; an unknown name gives an empty list.
std::vector<MemberInfo> MemberTable::Find(std::string_view name) const {
  std::vector<MemberInfo> found;
  for (const MemberInfo& member : members_)
    if (EqualsIgnoringAsciiCase(member.name, name)) found.push_back(member);
  return found;
}

std::vector<ParamInfo> OptionalParams(int count) {
  ParamInfo param;
  param.optional = true;
  // count must not be negative, because the vector takes it as an unsigned size.
  return std::vector<ParamInfo>(count, param);
}

ParamInfo RequiredParam() { return ParamInfo{}; }

const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i) {
  if (i >= args.size() || args[i].value.IsMissing() || args[i].value.IsEmpty()) return nullptr;
  return &args[i].value;
}

bool ArgString(const Variant& value, std::u16string& out) {
  if (value.Type() == VariantType::String) {
    out = value.AsString();
    return true;
  }
  Text text;
  // When the value has no text form, out is not written.
  if (!value.ConvertToText(text)) return false;
  out = ToUtf16(text);
  return true;
}

bool ArgBool(const Variant& value, bool& out) { return value.ConvertToBool(out); }

bool ArgNumber(const Variant& value, double& out) { return value.ConvertToNumber(out); }

}  // namespace rc
