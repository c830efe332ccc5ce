// The members an object of the word-processor server declares, looked up without regard to case, and the
// reading of the arguments a caller gave.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/dispatch_object.h"

namespace rc {

class MemberTable {
 public:
  MemberTable(std::initializer_list<MemberInfo> members) : members_(members) {}
  std::vector<MemberInfo> Find(std::string_view name) const;

 private:
  std::vector<MemberInfo> members_;
};

// Declarations: n optional Variant parameters; a required one; a put's value.
std::vector<ParamInfo> OptionalParams(int count);
ParamInfo RequiredParam();

// The argument at position i, or null when it was not given (omitted, missing or past the end).
const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i);

// The argument's value as a string, a switch or a number; false when it does not convert.
bool ArgString(const Variant& value, std::u16string& out);
bool ArgBool(const Variant& value, bool& out);
bool ArgNumber(const Variant& value, double& out);

}  // namespace rc
