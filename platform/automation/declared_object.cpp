/*
 * Answers late-bound calls from a table that Define fills: FindMembers hands out copies of
 * matching entries, and Invoke uses the chosen copy's name and kind to find the handler again.
 * Handlers read their arguments through the free functions at the end.
 */
#include "platform/automation/declared_object.h"

#include "platform/text/ascii_case.h"

namespace rc {

void DeclaredObject::Define(std::string name, MemberKind kind, size_t paramCount, Handler handler,
                            const std::vector<size_t>& objectParams, size_t requiredCount) {
  MemberInfo info{name, kind, std::vector<ParamInfo>(paramCount), false};
  // With paramCount 3 and requiredCount 1, position 0 is required and 1 and 2 are optional.
  for (size_t i = 0; i < paramCount; ++i) info.params[i].optional = i >= requiredCount;
  for (size_t i : objectParams)
    if (i < paramCount) info.params[i].type = ParamType::Dispatch;
  members_.push_back(Member{std::move(info), AsciiLower(name), std::move(handler)});
}

std::vector<MemberInfo> DeclaredObject::FindMembers(std::string_view name) {
  std::string lower = AsciiLower(name);
  std::vector<MemberInfo> found;
  for (const Member& member : members_)
    if (member.lowerName == lower) found.push_back(member.info);
  return found;
}

// The result points into members_, so a later Define can invalidate it; of duplicate declarations
// the first wins.
const DeclaredObject::Handler* DeclaredObject::HandlerOf(const MemberInfo& member) const {
  std::string lower = AsciiLower(member.name);
  for (const Member& declared : members_)
    if (declared.lowerName == lower && declared.info.kind == member.kind) return &declared.handler;
  return nullptr;
}

InvokeStatus DeclaredObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  const Handler* handler = HandlerOf(member);
  return handler ? (*handler)(args, result) : InvokeStatus::MemberNotFound;
}

const Variant& ArgAt(const std::vector<InvokeArg>& args, size_t i) {
  // Static, because the caller receives a reference that must outlive this call.
  static const Variant missing = Variant::Missing();
  return i < args.size() ? args[i].value : missing;
}

const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i) {
  if (i >= args.size() || args[i].value.IsMissing() || args[i].value.IsEmpty()) return nullptr;
  return &args[i].value;
}

bool ArgString(const Variant& value, std::u16string& out) {
  // Strings skip the Text route, whose code page 936 cannot hold every UTF-16 character.
  if (value.Type() == VariantType::String) {
    out = value.AsString();
    return true;
  }
  Text text;
  if (!value.ConvertToText(text)) return false;
  out = ToUtf16(text);
  return true;
}

}  // namespace rc
