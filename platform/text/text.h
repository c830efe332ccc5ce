// Byte-string texts in code page 936 (GBK, carried as GB18030), as the program counts them: lengths and
// positions in bytes, positions 1-based, searches stepping over double-byte characters.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rc {

using Text = std::string;  // code-page-936 bytes

// A UTF-8 literal as a code-page-936 text (Chinese literals are written as they read).
Text T(std::string_view utf8);

// Conversions used only inside platform/: GB18030 both ways, so no character is lost. An invalid or
// truncated input sequence becomes U+FFFD; IsWellFormed tells a caller beforehand.
std::string ToUtf8(std::string_view text);
Text FromUtf8(std::string_view utf8);
std::u16string ToUtf16(std::string_view text);
Text FromUtf16(std::u16string_view utf16);
// True when every byte of text belongs to a valid GB18030 character.
bool IsWellFormed(std::string_view text);

// Bytes of the unit that starts at zero-based offset i: 2 for a byte of 0x80 or more with a byte after it,
// else 1; 0 past the end. A GB18030 four-byte character thus counts as two units.
int UnitLength(std::string_view text, size_t i);

// Length in bytes.
int TextLength(std::string_view text);
// The first / last count bytes; "" for count <= 0, the whole text when count is larger.
Text LeftPart(std::string_view text, int count);
Text RightPart(std::string_view text, int count);
// count bytes from the 1-based start, cut at the end; "" for start < 1, a start past the end or count <= 0.
Text MiddlePart(std::string_view text, int start, int count);
// 1-based position of the first needle that starts at or after start (below 1 means 1), -1 when absent.
// Matches start only where a unit starts; ignoreCase folds "a" to "z" only.
int FindTextForward(std::string_view text, std::string_view needle, int start = 1, bool ignoreCase = false);
// 1-based position of the last needle that starts at or before start (below 1 means the whole text),
// -1 when absent; stepping and case as FindTextForward.
int FindTextBackward(std::string_view text, std::string_view needle, int start = 0, bool ignoreCase = false);
// "a" to "z" become "A" to "Z"; double-byte characters are left as they are.
Text ToUpper(std::string_view text);
// Full-width ASCII (A3A1..A3FE) and the ideographic space become ASCII; A1AB becomes "~", A1EE/A1EF "*".
Text ToHalfWidth(std::string_view text);
// Leading decimal integer after the half-width conversion: blanks, a sign, digits; 0 without digits,
// clamped to the int range.
int ToInt(std::string_view text);
// Leading decimal number (sign, digits, fraction, exponent) after the half-width conversion; 0 without one.
double ToNumber(std::string_view text);
Text ToText(int value);
// Shortest text that reads back as the value rounded to 15 significant digits: "3.14", "100", "1e+20".
Text ToText(double value);
// Pieces between separators: inner empty pieces kept, an empty last piece dropped, "" gives none;
// an empty separator gives the whole text as one piece.
std::vector<Text> SplitText(std::string_view text, std::string_view separator);
// Every occurrence of from, left to right, replaced by to; replaced text is not searched again.
Text ReplaceSubtext(std::string_view text, std::string_view from, std::string_view to);
// The byte at a 1-based position as a signed value (-128..127); 0 below 1 or past the end.
int CharCodeAt(std::string_view text, int position);
// A one-byte text of the low eight bits of code; "" when they are 0.
Text CharFromCode(int code);

}  // namespace rc
