/*
 * Checks the functions that cut text by position and turn bytes into codes and back. Positions
 * start at 1, and positions and counts are in bytes, so a cut may fall inside a character.
 * Arguments out of range are clamped or give empty text or 0. CharFromCode undoes CharCodeAt for
 * each byte from 1 to 255.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace rc {
namespace {

// 中 is D6 D0, 文 is CE C4; the CJK Extension B character U+20000 is the four bytes 95 32 82 36.
const Text kZhongWen = T("中文");
const Text kExtensionB = "\x95\x32\x82\x36";

TEST(TextLength, CountsBytes) {
  EXPECT_EQ(TextLength(""), 0);
  // A default string_view has a null data pointer, so the length must come from its size and not
  // from a scan for a terminator.
  EXPECT_EQ(TextLength(std::string_view()), 0);
  EXPECT_EQ(TextLength("abc"), 3);
  EXPECT_EQ(TextLength(kZhongWen), 4);
  EXPECT_EQ(TextLength(kExtensionB), 4);
}

// In the path case the text is 17 bytes long. Nine from the left end just after the "b" of the
// file name, and nine from the right are the whole file name, so both parts contain that "b".
TEST(LeftAndRightPart, TakeBytesAndClampTheCount) {
  struct Case {
    Text text;
    int count;
    Text left, right;
  } cases[] = {
      {"abc", 2, "ab", "bc"},
      {"abc", 3, "abc", "abc"},
      {"abc", 5, "abc", "abc"},
      {"abc", 0, "", ""},
      {"abc", -1, "", ""},
      {"", 2, "", ""},
      {kZhongWen, 2, T("中"), T("文")},
      {kZhongWen, 1, "\xD6", "\xC4"},  // counts bytes, even inside a character
      {T("C:\\data\\book.xlsx"), 9, T("C:\\data\\b"), "book.xlsx"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.count));
    EXPECT_EQ(LeftPart(c.text, c.count), c.left);
    EXPECT_EQ(RightPart(c.text, c.count), c.right);
  }
}

// In the mixed text 第 fills bytes 1 and 2, "B" is byte 3 and 列 fills bytes 4 and 5. A start below
// 1 gives nothing even if the count would reach into the text: start 0 with count 2 does not give
// "a".
TEST(MiddlePart, TakesCountBytesFromStartCutAtTheEnd) {
  struct Case {
    Text text;
    int start, count;
    Text expected;
  } cases[] = {
      {"abcdef", 2, 3, "bcd"},
      {"abcdef", 1, 6, "abcdef"},
      {"abcdef", 5, 10, "ef"},
      {"abcdef", 6, 1, "f"},
      {"abcdef", 7, 1, ""},
      {"abcdef", 100, 1, ""},
      {"abcdef", 0, 2, ""},
      {"abcdef", -3, 2, ""},
      {"abcdef", 2, 0, ""},
      {"abcdef", 2, -1, ""},
      {"", 1, 1, ""},
      {T("第B列内容"), 3, 1, "B"},
      {T("第B列内容"), 4, 2, T("列")},
      {T("第B列内容"), 2, 1, "\xDA"},  // a trail byte alone: positions are bytes
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.start) + " / " + std::to_string(c.count));
    EXPECT_EQ(MiddlePart(c.text, c.start, c.count), c.expected);
  }
}

// Bytes from 80 up come out negative: D6 is 214, which reads as 214 - 256 = -42.
TEST(CharCodeAt, GivesTheSignedByteAndZeroOutside) {
  struct Case {
    Text text;
    int position, expected;
  } cases[] = {
      {"A", 1, 65},
      {"AZ", 2, 90},
      {"\x7F", 1, 127},
      {"\x80", 1, -128},
      {"\xFF", 1, -1},
      {kZhongWen, 1, 0xD6 - 256},
      {kZhongWen, 2, 0xD0 - 256},
      {kZhongWen, 4, 0xC4 - 256},
      {kZhongWen, 5, 0},
      {kZhongWen, 0, 0},
      {"A", -1, 0},
      {"", 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + std::to_string(c.position));
    EXPECT_EQ(CharCodeAt(c.text, c.position), c.expected);
  }
}

// Only the low eight bits count: 256 + 65 gives "A", and -42 gives D6, the byte for which
// CharCodeAt returns -42. Since 256 and -256 have a low byte of zero, they give empty text just as
// 0 does.
TEST(CharFromCode, TakesTheLowByteAndGivesNothingForZero) {
  struct Case {
    int code;
    Text expected;
  } cases[] = {
      {65, "A"},     {90, "Z"},       {0x5C, "\\"}, {0xD6, "\xD6"}, {-1, "\xFF"},
      {-42, "\xD6"}, {256 + 65, "A"}, {0, ""},      {256, ""},      {-256, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(CharFromCode(c.code), c.expected);
  }
}

TEST(CharCodes, RoundTripEveryByte) {
  // Starts at 1 because code 0 gives empty text, which has no byte to read back.
  for (int code = 1; code < 256; ++code) {
    Text byte = CharFromCode(code);
    ASSERT_EQ(byte.size(), 1u);
    // The mask undoes the sign, turning -42 back into 214.
    EXPECT_EQ(CharCodeAt(byte, 1) & 0xFF, code);
  }
}

}  // namespace
}  // namespace rc
