/*
 * Checks how numbers are read from text and written back. ToInt and ToNumber skip leading blanks,
 * take the numeric prefix, accept full-width digits and give 0 when there is no number to read.
 * ToText rounds a double to fifteen significant digits, so reading its output back gives a close
 * value, not always the same one.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "platform/text/text.h"

namespace rc {
namespace {

// Reading stops at the first character that cannot continue an integer: "1e5" gives 1 because "e"
// ends it, and "- 3" gives 0 because a blank follows the sign. Values beyond the range of int stop
// at INT_MAX or INT_MIN and do not wrap.
TEST(ToInt, ReadsTheLeadingInteger) {
  struct Case {
    Text text;
    int expected;
  } cases[] = {
      {"", 0},
      {"12", 12},
      {"007", 7},
      {"  12", 12},
      {"\t7", 7},
      {"-3", -3},
      {"+5", 5},
      {"12abc", 12},
      {"12.0", 12},
      {"14.0", 14},
      {"abc", 0},
      {"- 3", 0},
      {"-", 0},
      {"1e5", 1},
      {T("１２"), 12},
      {T("－３"), -3},
      {T("　４２"), 42},  // ideographic space
      {T("１２行"), 12},
      {T("第1"), 0},
      {"2147483647", INT_MAX},
      {"-2147483648", INT_MIN},
      {"2147483648", INT_MAX},
      {"99999999999999999999", INT_MAX},
      {"-99999999999", INT_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ToInt(c.text), c.expected);
  }
}

// An exponent counts only if it has digits, so "1e" and "1e+" both fall back to 1. "0x10" stops at
// the "x" and gives 0.
TEST(ToNumber, ReadsTheLeadingDecimalNumber) {
  struct Case {
    Text text;
    double expected;
  } cases[] = {
      {"", 0},
      {"2003", 2003},
      {"97", 97},
      {"12.5x", 12.5},
      {" -0.25", -0.25},
      {"+4", 4},
      {".5", 0.5},
      {"5.", 5},
      {".", 0},
      {"-", 0},
      {"-.e5", 0},
      {"1e3", 1000},
      {"2E-2", 0.02},
      {"1e", 1},
      {"1e+", 1},
      {"1.5e2x", 150},
      {"0x10", 0},
      {"inf", 0},
      {"nan", 0},
      {T("２００７"), 2007},
      {T("１．５"), 1.5},
      {T("版本未知"), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(ToNumber(c.text), c.expected);
  }
  // Unlike ToInt, which clamps, ToNumber lets an overflow become infinity.
  EXPECT_TRUE(std::isinf(ToNumber("1e999")));
}

TEST(ToText, WritesIntegersInDecimal) {
  EXPECT_EQ(ToText(0), "0");
  EXPECT_EQ(ToText(23), "23");
  EXPECT_EQ(ToText(-5), "-5");
  EXPECT_EQ(ToText(INT_MAX), "2147483647");
  // The magnitude of INT_MIN does not fit an int, so negating first and then writing the digits
  // would overflow.
  EXPECT_EQ(ToText(INT_MIN), "-2147483648");
}

// 0.1 + 0.2 is slightly more than 0.3, and rounding to fifteen digits removes the excess.
// 123456789012345 has exactly fifteen digits and stays plain; 1e15 would need sixteen and takes
// the exponent form.
TEST(ToText, WritesTheShortestFormAtFifteenDigits) {
  struct Case {
    double value;
    Text expected;
  } cases[] = {
      {3.14, "3.14"},
      {100.0, "100"},
      {0.0, "0"},
      {-0.0, "0"},
      {-2.5, "-2.5"},
      {0.1 + 0.2, "0.3"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {12345.678, "12345.678"},
      {1234567.0, "1234567"},  // no grouping
      {123456789012345.0, "123456789012345"},
      {1e15, "1e+15"},
      {1e20, "1e+20"},
      {1234567890123456789.0, "1.23456789012346e+18"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {9.9999999999999999, "10"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ToText(c.value), c.expected);
  }
}

TEST(ToText, ReadsBackThroughToNumber) {
  for (double value : {3.14, -2.5, 0.001, 1e20, 123456.789, 1.0 / 7}) {
    double back = ToNumber(ToText(value));
    // Rounding to fifteen digits shifts a value by at most 5e-15 of its size, so a relative
    // tolerance of 1e-14 leaves room for it.
    EXPECT_NEAR(back, value, std::fabs(value) * 1e-14) << value;
  }
}

}  // namespace
}  // namespace rc
