// The text between two markers, as the export reads a column letter out of a naming item.
#pragma once

#include "platform/automation/optional_parameter.h"
#include "platform/text/text.h"

namespace rc {

// A new text: what stands between the first left (at or after start) and the next right; "" when either is
// missing. "#引号" in a marker stands for a double quote. The given flags are not read: an omitted start
// searches from the first byte, an omitted caseInsensitive matches exact case.
Text TextBetween(const Text& text, const Text& left, const Text& right, OptionalParameter<int> start = {},
                 OptionalParameter<bool> caseInsensitive = {});

}  // namespace rc
