// The reading of the arguments a caller gave to a member of the word-processor server.
#pragma once

#include <string>
#include <vector>

#include "platform/automation/dispatch_object.h"

namespace rc {

// The argument at position i, or null when it was not given (omitted, missing or past the end).
const Variant* GivenArg(const std::vector<InvokeArg>& args, size_t i);

// The argument's value as a string, a switch or a number; false when it does not convert.
bool ArgString(const Variant& value, std::u16string& out);
bool ArgBool(const Variant& value, bool& out);
bool ArgNumber(const Variant& value, double& out);

}  // namespace rc
