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

// Conversions used only inside platform/: GB18030 both ways, so no character is lost.
std::string ToUtf8(std::string_view text);
Text FromUtf8(std::string_view utf8);
std::u16string ToUtf16(std::string_view text);
Text FromUtf16(std::u16string_view utf16);

// Number of bytes of the lead-byte unit that starts at zero-based offset i (1 or 2).
int UnitLength(std::string_view text, size_t i);

int TextLength(std::string_view text);
Text LeftPart(std::string_view text, int count);
Text RightPart(std::string_view text, int count);
// count < 0 means "to the end".
Text MiddlePart(std::string_view text, int start, int count = -1);
// 1-based position of needle at or after start, 0 when absent.
int FindTextForward(std::string_view text, std::string_view needle, int start = 1);
// 1-based position of the last needle that starts at or before start (0 = from the end), 0 when absent.
int FindTextBackward(std::string_view text, std::string_view needle, int start = 0);
Text ToUpper(std::string_view text);
Text ToHalfWidth(std::string_view text);
int ToInt(std::string_view text);
double ToNumber(std::string_view text);
Text ToText(int value);
Text ToText(double value);
std::vector<Text> SplitText(std::string_view text, std::string_view separator);
Text ReplaceSubtext(std::string_view text, std::string_view from, std::string_view to);
// Code of the character at 1-based position: a single byte, or lead * 256 + trail for a double-byte one.
int CharCodeAt(std::string_view text, int position);
Text CharFromCode(int code);

}  // namespace rc
