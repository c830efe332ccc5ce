// Upper-case and half-width conversions, both leaving every double-byte unit they do not map untouched.
#include "platform/text/text.h"

namespace rc {

// Stepping by unit keeps a trail byte in the "a" to "z" range unchanged: in 81 61 the 61 is passed
// over. The length never changes, so a position found in the folded text also fits the original.
Text ToUpper(std::string_view text) {
  Text out(text);
  for (size_t i = 0; i < out.size(); i += UnitLength(out, i))
    if (out[i] >= 'a' && out[i] <= 'z') out[i] = static_cast<char>(out[i] - 'a' + 'A');
  return out;
}

Text ToHalfWidth(std::string_view text) {
  Text out;
  out.reserve(text.size());
  // A high byte at the very end counts as one unit and is copied as it is, so text[i + 1] below
  // always exists.
  for (size_t i = 0; i < text.size(); i += UnitLength(text, i)) {
    if (UnitLength(text, i) == 1) {
      out.push_back(text[i]);
      continue;
    }
    unsigned lead = static_cast<unsigned char>(text[i]);
    unsigned trail = static_cast<unsigned char>(text[i + 1]);
    // A3 B1 gives B1 - 80 = 31, the digit "1".
    if (lead == 0xA3 && trail >= 0xA1 && trail <= 0xFE)
      out.push_back(static_cast<char>(trail - 0x80));
    else if (lead == 0xA1 && trail == 0xA1)
      out.push_back(' ');
    else if (lead == 0xA1 && trail == 0xAB)
      out.push_back('~');
    else if (lead == 0xA1 && (trail == 0xEE || trail == 0xEF))
      out.push_back('*');
    else
      out.append(text.substr(i, 2));
  }
  return out;
}

}  // namespace rc
