/*
 * Turns caller arguments into plain C++ values, telling an argument that was not given from one
 * that does not convert.
 */
#include "platform/office/word/word_arguments.h"

namespace rc {

const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i) {
  // The bounds test must stand first, as callers may pass fewer arguments than a member has
  // positions.
  if (i >= args.size() || args[i].value.IsMissing() || args[i].value.IsEmpty()) return nullptr;
  return &args[i].value;
}

bool ArgString(const Variant& value, std::u16string& out) {
  if (value.Type() == VariantType::String) {
    out = value.AsString();
    return true;
  }
  Text text;
  // On failure out keeps its old value.
  if (!value.ConvertToText(text)) return false;
  out = ToUtf16(text);
  return true;
}

bool ArgBool(const Variant& value, bool& out) { return value.ConvertToBool(out); }

bool ArgNumber(const Variant& value, double& out) { return value.ConvertToNumber(out); }

}  // namespace rc
