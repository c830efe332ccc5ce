// Case folding of ASCII names (member names, ProgIDs, file extensions): "A" to "Z" only, every other byte
// as it stands.
#pragma once

#include <string>
#include <string_view>

namespace rc {

std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace rc
