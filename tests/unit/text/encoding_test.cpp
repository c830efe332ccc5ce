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
