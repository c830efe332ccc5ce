// The standard variant conversions to text, number and bool.
#include <gtest/gtest.h>

#include "platform/automation/variant.h"

namespace rc {
namespace {

// Dates are counted in days, so one second is this fraction of a day.
constexpr double kSecond = 1.0 / 86400;

// Doubles keep at most 15 significant digits: 0.1 + 0.2 gives 0.3, and the 16-digit
// 1234567890123456 is rounded and turns to exponent form. Dates count from 1899/12/30 and round to
// whole seconds, so 0.4 s after midnight shows no time and 86399.6 s moves to the next day. For
// -1.25 the day is -1 and the fraction counts forward as 0.25, hence 6:00:00. Day 0 shows the time
// alone.
TEST(Conversions, ToText) {
  const std::pair<Variant, std::string> cases[] = {
      {Variant::Double(3.14), "3.14"},
      {Variant::Double(13800138000.0), "13800138000"},
      {Variant::Double(0.1 + 0.2), "0.3"},
      {Variant::Double(-0.5), "-0.5"},
      {Variant::Double(100), "100"},
      {Variant::Double(-0.0), "0"},
      {Variant::Double(1234567.125), "1234567.125"},
      {Variant::Double(123456789012345.0), "123456789012345"},
      {Variant::Double(1234567890123456.0), "1.23456789012346E+15"},
      {Variant::Double(1e20), "1E+20"},
      {Variant::Double(0.0001), "0.0001"},
      {Variant::Double(0.000015), "1.5E-05"},
      {Variant::Double(2.0 / 3), "0.666666666666667"},
      {Variant::Float(3.14f), "3.14"},
      {Variant::Float(0.1f), "0.1"},
      {Variant::Int(2147483647), "2147483647"},
      {Variant::Int(-42), "-42"},
      {Variant::Short(-300), "-300"},
      {Variant::Byte(-5), "-5"},
      {Variant::Bool(true), "True"},
      {Variant::Bool(false), "False"},
      {Variant(), ""},
      {Variant::FromText(T("导出 A1")), T("导出 A1")},
      {Variant::String(u"\U0001F600"), FromUtf8("\xF0\x9F\x98\x80")},
      {Variant::Date(45292), "2024/1/1"},
      {Variant::Date(45292.5), "2024/1/1 12:00:00"},
      {Variant::Date(45292 + 9 * 3600 * kSecond + 5 * 60 * kSecond + 7 * kSecond), "2024/1/1 9:05:07"},
      {Variant::Date(45292 + kSecond), "2024/1/1 0:00:01"},
      {Variant::Date(45292 + 0.4 * kSecond), "2024/1/1"},
      {Variant::Date(45292 + 86399.6 * kSecond), "2024/1/2"},
      {Variant::Date(45657.75), "2024/12/31 18:00:00"},
      {Variant::Date(2), "1900/1/1"},
      {Variant::Date(60), "1900/2/28"},
      {Variant::Date(61), "1900/3/1"},
      {Variant::Date(36585), "2000/2/29"},
      {Variant::Date(-1), "1899/12/29"},
      {Variant::Date(-1.25), "1899/12/29 6:00:00"},
      {Variant::Date(0.75), "18:00:00"},
      {Variant::Date(0.5 + 30 * kSecond), "12:00:30"},
      {Variant::Date(0), "0:00:00"},
  };
  for (const auto& [value, text] : cases) {
    // Starts non-empty so that the empty Variant has to write "" rather than leave the text alone.
    Text out = "unchanged";
    EXPECT_TRUE(value.ConvertToText(out)) << text;
    EXPECT_EQ(out, text);
    EXPECT_EQ(value.GetText(), text);
  }
}

// None of these values converts to text, number or bool. The Convert methods report that by
// returning false, while GetText and GetNumber fall back to "" and 0 without a signal.
TEST(Conversions, WhatHasNoText) {
  const Variant cases[] = {
      Variant::Null(),          Variant::Error(5),      Variant::Missing(),
      Variant::Object(nullptr), Variant::Bytes({1, 2}), Variant::Array({Variant::Int(1)}, {1}),
  };
  for (const Variant& value : cases) {
    Text text;
    double number = 7;
    bool flag = true;
    EXPECT_FALSE(value.ConvertToText(text)) << static_cast<int>(value.Type());
    EXPECT_FALSE(value.ConvertToNumber(number)) << static_cast<int>(value.Type());
    EXPECT_FALSE(value.ConvertToBool(flag)) << static_cast<int>(value.Type());
    EXPECT_EQ(value.GetText(), "");
    EXPECT_EQ(value.GetNumber(), 0);
  }
}

// An empty Variant converts to 0, but empty text fails. Text may have spaces around it, a sign, a
// bare leading or trailing point, or an exponent; grouping commas, hex, inf, out-of-range values
// and full-width digits are refused as a whole, with no partial result for "12abc".
TEST(Conversions, ToNumber) {
  struct Case {
    Variant value;
    bool ok;
    double number;
  };
  const Case cases[] = {
      {Variant::Double(2.5), true, 2.5},
      {Variant::Float(0.5f), true, 0.5},
      {Variant::Int(-3), true, -3},
      {Variant::Bool(true), true, -1},
      {Variant::Bool(false), true, 0},
      {Variant::Date(45292.5), true, 45292.5},
      {Variant(), true, 0},
      {Variant::FromText("12.5"), true, 12.5},
      {Variant::FromText(" -3 "), true, -3},
      {Variant::FromText("+4"), true, 4},
      {Variant::FromText(".5"), true, 0.5},
      {Variant::FromText("7."), true, 7},
      {Variant::FromText("1e3"), true, 1000},
      {Variant::FromText("13800138000"), true, 13800138000.0},
      {Variant::FromText(""), false, 0},
      {Variant::FromText("abc"), false, 0},
      {Variant::FromText("12abc"), false, 0},
      {Variant::FromText("1,000"), false, 0},
      {Variant::FromText("0x10"), false, 0},
      {Variant::FromText("inf"), false, 0},
      {Variant::FromText("1e999"), false, 0},
      {Variant::FromText("."), false, 0},
      {Variant::FromText("1e"), false, 0},
      {Variant::FromText(T("１２")), false, 0},
  };
  for (const Case& c : cases) {
    double out = 99;
    EXPECT_EQ(c.value.ConvertToNumber(out), c.ok) << ToUtf8(c.value.GetText());
    // After a failure out is not compared. The number in such a row is the 0 that GetNumber falls
    // back to.
    if (c.ok) {
      EXPECT_EQ(out, c.number) << ToUtf8(c.value.GetText());
    }
    EXPECT_EQ(c.value.GetNumber(), c.number) << ToUtf8(c.value.GetText());
  }
}

// Numbers and dates are true unless they are 0. Text may be true or false in any of the letter
// cases listed, or a number; other words such as "yes" fail, and so does empty text, although an
// empty Variant converts to false.
TEST(Conversions, ToBool) {
  struct Case {
    Variant value;
    bool ok;
    bool flag;
  };
  const Case cases[] = {
      {Variant::Bool(true), true, true},
      {Variant::Bool(false), true, false},
      {Variant::Int(2), true, true},
      {Variant::Int(0), true, false},
      {Variant::Double(0.5), true, true},
      {Variant::Date(1), true, true},
      {Variant(), true, false},
      {Variant::FromText("True"), true, true},
      {Variant::FromText("false"), true, false},
      {Variant::FromText("TRUE"), true, true},
      {Variant::FromText("1"), true, true},
      {Variant::FromText("0"), true, false},
      {Variant::FromText("yes"), false, false},
      {Variant::FromText(""), false, false},
  };
  for (const Case& c : cases) {
    // Starts as the opposite of the expected flag, so a conversion that succeeds without writing
    // would be caught.
    bool out = !c.flag;
    EXPECT_EQ(c.value.ConvertToBool(out), c.ok) << ToUtf8(c.value.GetText());
    if (c.ok) {
      EXPECT_EQ(out, c.flag) << ToUtf8(c.value.GetText());
    }
  }
}

// Each Set replaces both the value and the type of the same Variant.
TEST(Variants, SetCopyAndClear) {
  Variant v;
  v.Set(true);
  EXPECT_EQ(v.Type(), VariantType::Bool);
  EXPECT_EQ(v.AsInt(), -1);
  v.Set(T("表"));
  EXPECT_EQ(v.AsString(), u"表");
  v.Set(7);
  EXPECT_EQ(v, Variant::Int(7));
  v.Set(1.5f);
  EXPECT_EQ(v.Type(), VariantType::Float);
  v.SetDate(45292);
  // The copy must survive the Clear of its source.
  Variant copy = v.Copy();
  v.Clear();
  EXPECT_TRUE(v.IsEmpty());
  EXPECT_EQ(copy, Variant::Date(45292));
  // Equality compares the type too: a date and a double with the same number differ.
  EXPECT_NE(copy, Variant::Double(45292));
  // Empty and missing are separate states of a Variant, so neither check can stand in for the
  // other.
  EXPECT_FALSE(Variant().IsMissing());
  EXPECT_TRUE(Variant::Missing().IsMissing());
}

}  // namespace
}  // namespace rc
