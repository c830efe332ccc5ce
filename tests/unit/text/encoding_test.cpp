/*
 * Checks the conversions between Text, which holds GB18030 bytes, and UTF-8 and UTF-16. Expected
 * values are either exact bytes or the result of going there and back. Broken input has to give
 * U+FFFD where the bad bytes stood, while the characters around them survive.
 */
#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace rc {
namespace {

TEST(Encoding, ChineseLiteralBecomesTwoBytesPerCharacter) {
  EXPECT_EQ(T("导出"), std::string("\xB5\xBC\xB3\xF6"));
  EXPECT_EQ(ToUtf8(T("导出")), "导出");
}

TEST(Encoding, CharacterOutsideGbkSurvivesTheRoundTrip) {
  const std::string utf8 = "\xF0\x9F\x98\x80 \xE4\xB8\x80";  // an emoji, then a common character
  Text text = FromUtf8(utf8);
  EXPECT_EQ(ToUtf8(text), utf8);
  EXPECT_EQ(FromUtf16(ToUtf16(text)), text);
  EXPECT_EQ(ToUtf16(text).size(), 4u);  // surrogate pair, space, one character
}

}  // namespace
}  // namespace rc

namespace rc {
namespace {

struct BadInput {
  const char* name;
  std::string text;
  std::string utf8;
};

// In the truncated case 81 30 opens a four-byte sequence that "z" cannot continue. Only 81 is
// replaced; 30 is then read again as "0", so the result is U+FFFD, "0", "z".
TEST(Encoding, InvalidSequencesBecomeReplacementCharactersAndKeepTheRest) {
  const std::string fffd = "\xEF\xBF\xBD";
  const BadInput cases[] = {
      {"a lone lead byte at the end", "ab\x81", "ab" + fffd},
      {"a lead byte before an ASCII byte", std::string("\x81") + "\x20" + "x", fffd + " x"},
      {"0xFF never starts a character", "\xFF" + T("表"), fffd + "表"},
      {"a truncated four-byte sequence inside", std::string("\x81\x30") + "z", fffd + "0z"},
  };
  for (const BadInput& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FALSE(IsWellFormed(c.text));
    EXPECT_EQ(ToUtf8(c.text), c.utf8);
    // Replacement loses the bad bytes, so the way back is compared with the repaired text and not
    // with c.text.
    EXPECT_EQ(FromUtf16(ToUtf16(c.text)), FromUtf8(c.utf8));
  }
}

TEST(Encoding, InvalidUtf8AndUnpairedSurrogatesAreReplacedNotDropped) {
  // C3 announces a two-byte sequence, but "(" is no continuation byte and must not be swallowed
  // with it.
  EXPECT_EQ(ToUtf8(FromUtf8("a\xC3(b")), "a\xEF\xBF\xBD(b");
  const std::u16string lone = {u'x', static_cast<char16_t>(0xD800), u'y'};
  EXPECT_EQ(ToUtf8(FromUtf16(lone)), "x\xEF\xBF\xBDy");
}

TEST(Encoding, WellFormedTextsAreRecognised) {
  EXPECT_TRUE(IsWellFormed(""));
  EXPECT_EQ(ToUtf8(T("𠀀𪚥 😀 ©")), "𠀀𪚥 😀 ©");  // CJK Extension B, an emoji, a Latin-1 sign
  EXPECT_TRUE(IsWellFormed(T("导出 #B# 😀 𠀀")));
}

}  // namespace
}  // namespace rc
