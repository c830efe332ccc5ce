#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace rc {
namespace {

TEST(ToUpper, RaisesAsciiLettersOnly) {
  struct Case {
    Text text, expected;
  } cases[] = {
      {"", ""},
      {"abz", "ABZ"},
      {"a1:c10", "A1:C10"},
      {"`{@[", "`{@["},
      {"Mixed Case", "MIXED CASE"},
      {T("中文abc"), T("中文ABC")},
      {T("乤a"), T("乤A")},  // 乤 is 81 61: its trail byte "a" stays
      {T("ａ"), T("ａ")},    // full-width letters are not ASCII
      {"a\x81", "A\x81"},    // a lead byte at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToUpper(c.text), c.expected);
  }
}

TEST(ToHalfWidth, MapsFullWidthAsciiAndTheIdeographicSpace) {
  struct Case {
    Text text, expected;
  } cases[] = {
      {"", ""},
      {"A1:C10", "A1:C10"},
      {T("Ａ１"), "A1"},
      {T("ａ１：ｃ１０"), "a1:c10"},
      {"\xA3\xA4" + T("Ｂ") + "\xA3\xA4" + T("２"), "$B$2"},  // A3A4 (the full-width yen) maps with its row
      {T("＄"), T("＄")},                                     // A1E7 is outside the mapped rows
      {T("－１２"), "-12"},
      {T("１．５"), "1.5"},
      {"\xA3\xA1", "!"},  // the first full-width character
      {"\xA3\xFE", "~"},  // the last one
      {"\xA1\xA1", " "},  // ideographic space
      {"\xA1\xAB", "~"},
      {"\xA1\xEE\xA1\xEF", "**"},
      {"\xA3\xA0\xA3\xFF\xA1\xA2", "\xA3\xA0\xA3\xFF\xA1\xA2"},  // neighbours stay
      {T("中文"), T("中文")},
      {T("第Ｂ列"), T("第B列")},
      {"\xB1\xA3\xA3\xC1",
       "\xB1\xA3"
       "A"},                                     // A3 as a trail byte does not start a character
      {"\x95\x32\x82\x36", "\x95\x32\x82\x36"},  // a four-byte character
      {"a\xA3", "a\xA3"},                        // a lead byte at the end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToHalfWidth(c.text), c.expected);
  }
}

TEST(ToHalfWidth, MapsEveryFullWidthAsciiCharacter) {
  for (int trail = 0xA1; trail <= 0xFE; ++trail) {
    Text full = {'\xA3', static_cast<char>(trail)};
    EXPECT_EQ(ToHalfWidth(full), Text(1, static_cast<char>(trail - 0x80))) << trail;
  }
}

}  // namespace
}  // namespace rc
