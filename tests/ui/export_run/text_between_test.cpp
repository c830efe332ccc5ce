// TextBetween: the text between two markers.
#include <gtest/gtest.h>

#include "app/text_between.h"

namespace rc {
namespace {

TEST(TextBetweenTest, GivesWhatStandsBetweenTheFirstLeftMarkerAndTheNextRightOne) {
  struct Case {
    const char* text;
    const char* left;
    const char* right;
    const char* between;
  };
  const Case cases[] = {
      {"第B列内容", "第", "列", "B"},
      {"第列内容", "第", "列", ""},        // the right marker right after the left one
      {"B列内容", "第", "列", ""},         // no left marker
      {"第B内容", "第", "列", ""},         // no right marker
      {"第AB列第C列", "第", "列", "AB"},   // the first pair
      {"列第D列", "第", "列", "D"},        // a right marker before the left one is not the end
      {"a\"x\"b", "#引号", "#引号", "x"},  // "#引号" stands for a double quote
      {"[a]", "[", "]", "a"},
      {"圽塡列", "\\", "列", ""},  // a second byte equal to "\" is no marker
  };
  for (const Case& c : cases)
    EXPECT_EQ(TextBetween(T(c.text), T(c.left), T(c.right)), T(c.between)) << c.text;
}

TEST(TextBetweenTest, StartAndCaseAreOptional) {
  EXPECT_EQ(TextBetween("<a><b>", "<", ">", 2), "b");
  EXPECT_EQ(TextBetween("<a><b>", "<", ">", 0), "a");
  EXPECT_EQ(TextBetween("XaY", "x", "y"), "");
  EXPECT_EQ(TextBetween("XaY", "x", "y", 1, true), "a");
}

}  // namespace
}  // namespace rc
