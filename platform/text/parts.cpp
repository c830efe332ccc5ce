// Lengths, parts and single bytes of a text, all counted in bytes.
#include "platform/text/text.h"

namespace rc {

int TextLength(std::string_view text) { return static_cast<int>(text.size()); }

// The cut is by bytes, so an odd count can split a double-byte character.
Text LeftPart(std::string_view text, int count) {
  if (count <= 0) return Text();
  return Text(text.substr(0, static_cast<size_t>(count)));
}

Text RightPart(std::string_view text, int count) {
  if (count <= 0) return Text();
  size_t n = static_cast<size_t>(count);
  // Returning here keeps text.size() - n from wrapping below zero.
  if (n >= text.size()) return Text(text);
  return Text(text.substr(text.size() - n));
}

Text MiddlePart(std::string_view text, int start, int count) {
  // substr throws for an offset beyond the end, so such starts leave first. For "abcd", start 3
  // and count 5 give offset 2 and "cd".
  if (start < 1 || count <= 0 || static_cast<size_t>(start) > text.size()) return Text();
  return Text(text.substr(static_cast<size_t>(start) - 1, static_cast<size_t>(count)));
}

int CharCodeAt(std::string_view text, int position) {
  if (position < 1 || static_cast<size_t>(position) > text.size()) return 0;
  // Byte B0 comes back as -80; CharFromCode(-80) masks it to B0 again.
  return static_cast<signed char>(text[static_cast<size_t>(position) - 1]);
}

Text CharFromCode(int code) {
  char byte = static_cast<char>(code & 0xFF);
  if (byte == 0) return Text();
  return Text(1, byte);
}

}  // namespace rc
