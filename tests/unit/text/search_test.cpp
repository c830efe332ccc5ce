#include <gtest/gtest.h>

#include "platform/text/text.h"

namespace rc {
namespace {

// 中 D6 D0, 文 CE C4; 乗 81 5C (its second byte is "\"), 亅 81 7C ("|"), 乤 81 61 ("a");
// U+20000 is the GB18030 four-byte sequence 95 32 82 36 ("2" and "6" in its even bytes).
const Text kExtensionB = "\x95\x32\x82\x36";

TEST(UnitLength, StepsOverDoubleByteUnits) {
  const Text text = "a" + T("中") + kExtensionB + "\x81";
  EXPECT_EQ(UnitLength(text, 0), 1);
  EXPECT_EQ(UnitLength(text, 1), 2);
  EXPECT_EQ(UnitLength(text, 3), 2);  // a four-byte character is two double-byte units
  EXPECT_EQ(UnitLength(text, 5), 2);
  EXPECT_EQ(UnitLength(text, 7), 1);  // a lead byte at the very end stands alone
  EXPECT_EQ(UnitLength(text, 8), 0);
  EXPECT_EQ(UnitLength("", 0), 0);
}

struct SearchCase {
  Text text, needle;
  int start;
  bool ignoreCase;
  int expected;
};

TEST(FindTextForward, FindsTheFirstOccurrenceAtAUnitStart) {
  const SearchCase cases[] = {
      {"a,b,c", ",", 1, false, 2},
      {"a,b,c", ",", 2, false, 2},
      {"a,b,c", ",", 3, false, 4},
      {"a,b,c", ",", 5, false, -1},
      {"a,b,c", ",", 0, false, 2},  // a start below 1 means 1
      {"a,b,c", ",", -7, false, 2},
      {"a,b,c", ",", 99, false, -1},
      {"a,b,c", "b,c", 1, false, 3},
      {"a,b,c", "c,", 1, false, -1},  // would run past the end
      {"abc", "abcd", 1, false, -1},
      {"abc", "", 1, false, -1},
      {"", ",", 1, false, -1},
      {"", "", 1, false, -1},
      {T("中文"), "\xD0\xCE", 1, false, -1},  // straddles the two characters
      {T("中文"), T("文"), 1, false, 3},
      {T("中文中"), T("中"), 2, false, 5},
      {T("乗"), "\\", 1, false, -1},
      {T("乗\\"), "\\", 1, false, 3},
      {T("乗\\"), "\\", 2, false, 3},  // a start on a trail byte still steps from the text's first byte
      {T("亅:"), ":", 1, false, 3},
      {kExtensionB + "6", "6", 1, false, 5},
      {kExtensionB, "2", 1, false, -1},
      {kExtensionB, "\x82\x36", 1, false, 3},  // the second half of a four-byte character is a unit
      {T("第B列内容"), T("第"), 0, false, 1},
      {T("第B列内容"), T("列"), 3, false, 4},
      {"abC", "c", 1, false, -1},
      {"abC", "c", 1, true, 3},
      {"ABC", "bc", 1, true, 2},
      {T("中文abc"), T("文A"), 1, true, 3},
      {T("中文abc"), T("文A"), 1, false, -1},
      {T("乤"), "A", 1, true, -1},  // a trail byte is neither searched nor folded
      {T("乤A"), T("乤a"), 1, true, 1},
      {T("乤a"), T("乤A"), 1, false, -1},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.needle + " / " + std::to_string(c.start) +
                 (c.ignoreCase ? " / nocase" : ""));
    EXPECT_EQ(FindTextForward(c.text, c.needle, c.start, c.ignoreCase), c.expected);
  }
}

TEST(FindTextForward, DefaultsToAnExactSearchFromTheFirstByte) {
  EXPECT_EQ(FindTextForward("x:y", ":"), 2);
  EXPECT_EQ(FindTextForward("xAy", "a"), -1);
}

TEST(FindTextBackward, FindsTheLastOccurrenceAtAUnitStart) {
  const SearchCase cases[] = {
      {"a\\b\\c", "\\", 0, false, 4},
      {"a\\b\\c", "\\", 4, false, 4},
      {"a\\b\\c", "\\", 3, false, 2},
      {"a\\b\\c", "\\", 1, false, -1},
      {"a\\b\\c", "\\", -1, false, 4},  // below 1: the whole text
      {"a\\b\\c", "\\", 99, false, 4},
      {"C:\\data\\book.xlsx", "\\", 0, false, 8},
      {"book.xlsx", "\\", 0, false, -1},
      {"C:\\data\\", "\\", 0, false, 8},
      {"", "\\", 0, false, -1},
      {"abc", "", 0, false, -1},
      {"abcabc", "bc", 0, false, 5},
      {"abcabc", "bc", 4, false, 2},
      {T("乗"), "\\", 0, false, -1},
      {T("C:\\数据\\乗.doc"), "\\", 0, false, 8},
      {T("C:\\乗.doc"), "\\", 0, false, 3},
      {T("中文"), "\xD0\xCE", 0, false, -1},
      {T("中文中文"), T("中文"), 0, false, 5},
      {kExtensionB + kExtensionB, "\x82\x36", 0, false, 7},
      {"aXbx", "X", 0, true, 4},
      {"aXbx", "X", 0, false, 2},
      {T("乤a"), "A", 0, true, 3},
  };
  for (const SearchCase& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.needle + " / " + std::to_string(c.start) +
                 (c.ignoreCase ? " / nocase" : ""));
    EXPECT_EQ(FindTextBackward(c.text, c.needle, c.start, c.ignoreCase), c.expected);
  }
}

TEST(SplitText, KeepsInnerEmptyPiecesAndDropsAnEmptyLastOne) {
  struct Case {
    Text text, separator;
    std::vector<Text> expected;
  } cases[] = {
      {"", ":", {}},
      {"a", ":", {"a"}},
      {"a:b", ":", {"a", "b"}},
      {"a::b", ":", {"a", "", "b"}},
      {"a:", ":", {"a"}},
      {"a::", ":", {"a", ""}},
      {":a", ":", {"", "a"}},
      {":", ":", {""}},
      {"B:0::1", ":", {"B", "0", "", "1"}},
      {"C|A:1", "|", {"C", "A:1"}},
      {"A||B", "|", {"A", "", "B"}},
      {"A|B|", "|", {"A", "B"}},
      {T("亅|数量"), "|", {T("亅"), T("数量")}},  // the trail byte 7C of 亅 is no separator
      {T("乗:B"), ":", {T("乗"), "B"}},
      {T("中文"), "\xD0\xCE", {T("中文")}},
      {"a<>b<>", "<>", {"a", "b"}},
      {"ab", "", {"ab"}},
      {"", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.separator);
    EXPECT_EQ(SplitText(c.text, c.separator), c.expected);
  }
}

TEST(ReplaceSubtext, ReplacesEveryOccurrenceOnceFromTheLeft) {
  struct Case {
    Text text, from, to, expected;
  } cases[] = {
      {"#B# and #B#", "#B#", "x", "x and x"},
      {"#b#", "#B#", "x", "#b#"},    // exact in case
      {"aaa", "a", "aa", "aaaaaa"},  // replaced text is not searched again
      {"aaa", "aa", "b", "ba"},
      {"a-b-c", "-", "", "abc"},
      {"abc", "", "x", "abc"},
      {"", "a", "x", ""},
      {"abc", "abc", "", ""},
      {T("#引号第#引号"), T("#引号"), "\"", T("\"第\"")},
      {T("中文"), "\xD0\xCE", "x", T("中文")},
      {T("乗\\"), "\\", "/", T("乗/")},
      {T("亅|亅"), "|", T("或"), T("亅或亅")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text + " / " + c.from + " / " + c.to);
    EXPECT_EQ(ReplaceSubtext(c.text, c.from, c.to), c.expected);
  }
}

}  // namespace
}  // namespace rc
