// Address and column conversions: pure computation, so each case also checks that the automation error
// code is left as it was.
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// One conversion of a text: the result and what the caller's variable holds afterwards (UTF-8).
struct TextCase {
  std::string given;
  std::string result;
  // Several conversions write the upper-cased, narrowed text back through the reference, so the
  // caller sees a changed variable.
  std::string leftInVariable;
};

using TextConversion = std::function<std::string(ExcelApp&, Text&)>;

// Runs each case on a fresh ExcelApp, so no state passes between cases. usedRowCount matters to
// the conversions that fill in a missing last row.
void ExpectTextConversions(const TextConversion& convert, const std::vector<TextCase>& cases,
                           int usedRowCount = 0) {
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.given);
    ExcelApp app;
    app.usedRowCount = usedRowCount;
    Text variable = T(c.given);
    // -7 is a marker: a conversion that made an automation call, or reset the code, would change
    // it.
    SetAutomationLastError(-7);
    EXPECT_EQ(convert(app, variable), c.result);
    EXPECT_EQ(ToUtf8(variable), c.leftInVariable);
    EXPECT_EQ(AutomationLastError(), -7);
  }
}

// Letters are built from the character code 64 plus a number, with two places at most. 703 gives
// 702 / 26 = 27, which is '[', and remainder 0, which is 'A'. 729 likewise gives 28 and 0, so
// "\A". Columns after ZZ therefore do not get three letters.
TEST(AddressConversions, ColumnNumberToLetters) {
  struct Case {
    int column;
    std::string letters;
    // Differs from letters for column 0 alone, where it is empty instead of "@".
    std::string letters2;
  };
  for (const Case& c : std::vector<Case>{{1, "A", "A"},
                                         {26, "Z", "Z"},
                                         {27, "AA", "AA"},
                                         {28, "AB", "AB"},
                                         {52, "AZ", "AZ"},
                                         {53, "BA", "BA"},
                                         {256, "IV", "IV"},
                                         {701, "ZY", "ZY"},
                                         {702, "ZZ", "ZZ"},
                                         {703, "[A", "[A"},
                                         {729, "\\A", "\\A"},
                                         {0, "@", ""},
                                         {-1, "?", "?"},
                                         {-64, "", ""}}) {
    SCOPED_TRACE(c.column);
    ExcelApp app;
    EXPECT_EQ(app.ColumnNumberToLetters(c.column), c.letters);
    EXPECT_EQ(app.ColumnNumberToLetters2(c.column), c.letters2);
  }
}

// Each character counts as its code minus 64 in base 26, with no check that it is a letter. XFD is
// 24 * 676 + 6 * 26 + 4 = 16384, A1 is 26 - 15 = 11 and $A is -28 * 26 + 1 = -727. The full-width
// letter is counted as two signed GBK bytes, -93 and -31: -157 * 26 - 95 = -4177.
TEST(AddressConversions, ColumnLettersToNumber) {
  ExpectTextConversions(
      [](ExcelApp& app, Text& letters) { return Describe(app.ColumnLettersToNumber(letters)); },
      {{"A", "1", "A"},
       {"ZZ", "702", "ZZ"},
       {"IV", "256", "IV"},
       {"XFD", "16384", "XFD"},
       {"", "0", ""},
       {"az", "52", "AZ"},
       {"A1", "11", "A1"},
       {"$A", "-727", "$A"},
       {"ａ", "-4177", "ａ"}});
}

// Letters and digits are gathered separately wherever they stand, and $ is dropped: B2C has the
// letters BC, 2 * 26 + 3 = 55, and row 2. The row is copied as text, so A007 keeps its zeros.
TEST(AddressConversions, CellToR1C1) {
  struct Case {
    std::string cell;
    // Matters when the cell has no row: 1 gives row 1, while any other value here, or none, gives
    // usedRowCount.
    OptionalParameter<int> end;
    std::string result;
    std::string left;
  };
  for (const Case& c : std::vector<Case>{{"A1", 1, "R1C1", "A1"},
                                         {"b12", {}, "R12C2", "B12"},
                                         {"$C$7", 2, "R7C3", "$C$7"},
                                         {"C", 1, "R1C3", "C"},
                                         {"C", 2, "R50C3", "C"},
                                         {"C", {}, "R50C3", "C"},
                                         {"C", 7, "R50C3", "C"},
                                         {"A007", {}, "R007C1", "A007"},
                                         {"AB10", {}, "R10C28", "AB10"},
                                         {"B2C", {}, "R2C55", "B2C"},
                                         {"Ａ１", 1, "R1C1", "A1"},
                                         {"", 1, "R1C0", ""}}) {
    SCOPED_TRACE(c.cell);
    ExcelApp app;
    app.usedRowCount = 50;
    Text cell = T(c.cell);
    EXPECT_EQ(app.CellToR1C1(cell, c.end), c.result);
    EXPECT_EQ(ToUtf8(cell), c.left);
  }
  // A new ExcelApp has usedRowCount 0, so a column without a row ends in R0.
  ExcelApp fresh;
  Text cell = "C";
  EXPECT_EQ(fresh.CellToR1C1(cell, 2), "R0C3") << "usedRowCount is 0 until a sort or pivot stores it";
}

// A missing first row becomes 1 and a missing last row usedRowCount, here 40. The text is split at
// the first colon, so A1:B2:C3 has B2:C3 as its second half: letters BC = 55, digits 23. Without a
// colon both halves count as empty, hence column 0.
TEST(AddressConversions, RangeToR1C1DefaultRows) {
  ExpectTextConversions([](ExcelApp& app, Text& range) { return ToUtf8(app.RangeToR1C1DefaultRows(range)); },
                        {{"A1:C10", "R1C1:R10C3", "A1:C10"},
                         {"a:c", "R1C1:R40C3", "A:C"},
                         {"$B$2:$D$20", "R2C2:R20C4", "$B$2:$D$20"},
                         {"A1:B2:C3", "R1C1:R23C55", "A1:B2:C3"},
                         {"A1", "R1C0:R40C0", "A1"},
                         {"ａ１：ｃ１０", "R1C1:R10C3", "A1:C10"}},
                        40);
}

// The variant without default rows: A:C keeps its rows empty, and usedRowCount of 40 has no
// effect.
TEST(AddressConversions, RangeToR1C1) {
  ExpectTextConversions([](ExcelApp& app, Text& range) { return ToUtf8(app.RangeToR1C1(range)); },
                        {{"A1:C10", "R1C1:R10C3", "A1:C10"},
                         {"A:C", "RC1:RC3", "A:C"},
                         {"A1", "RC0:RC0", "A1"},
                         {"b2:d9", "R2C2:R9C4", "B2:D9"}},
                        40);
}

// The column number goes through the same letter arithmetic, so a missing column is 0 and gives
// "@", and 703 gives "[A". Without a C the row is lost too: R5 gives "@", not "@5".
TEST(AddressConversions, R1C1CellToA1) {
  ExpectTextConversions([](ExcelApp& app, Text& cell) { return ToUtf8(app.R1C1CellToA1(cell)); },
                        {{"R1C1", "A1", "R1C1"},
                         {"r10c27", "AA10", "R10C27"},
                         {"R5C", "@5", "R5C"},
                         {"RC3", "C", "RC3"},
                         {"R5", "@", "R5"},
                         {"R2C703", "[A2", "R2C703"},
                         {"", "@", ""},
                         {"C5", "E", "C5"}});
}

// As in the other direction, a range without a colon is converted as two empty halves.
TEST(AddressConversions, R1C1RangeToA1) {
  ExpectTextConversions([](ExcelApp& app, Text& range) { return ToUtf8(app.R1C1RangeToA1(range)); },
                        {{"R1C1:R10C3", "A1:C10", "R1C1:R10C3"},
                         {"r2c2:r3c28", "B2:AB3", "R2C2:R3C28"},
                         {"R1C1", "@:@", "R1C1"}});
}

// Full-width characters do not count and are not narrowed first. An empty text is false for both
// checks.
TEST(AddressConversions, IsAllDigitsAndIsAllUpperLetters) {
  ExpectTextConversions(
      [](ExcelApp& app, Text& text) { return Describe(app.IsAllDigits(text)); },
      {{"0123", "true", "0123"}, {"12a", "false", "12a"}, {"１", "false", "１"}, {"", "false", ""}});
  ExpectTextConversions(
      [](ExcelApp& app, Text& text) { return Describe(app.IsAllUpperLetters(text)); },
      {{"AB", "true", "AB"}, {"Ab", "false", "Ab"}, {"Ａ", "false", "Ａ"}, {"", "false", ""}});
}

// A value of 0 on entry asks for the row to be found; the 5 and 9 passed in come back unchanged,
// even for A1: whose first row is 1. A first row that cannot be found becomes 1, a last row stays
// 0. In A1:B2:C3 the part after the first colon is no plain cell, so neither 2 nor 3 is taken.
TEST(AddressConversions, ParseRangeRows) {
  struct Case {
    std::string range;
    int first;
    int last;
    int firstAfter;
    int lastAfter;
  };
  for (const Case& c : std::vector<Case>{{"B2:D20", 0, 0, 2, 20},
                                         {"B:D", 0, 0, 1, 0},
                                         {":B5", 0, 0, 1, 5},
                                         {"A01:B0020", 0, 0, 1, 20},
                                         {"A1:B2:C3", 0, 0, 1, 0},
                                         {"", 0, 0, 1, 0},
                                         {"Ａ１:Ｂ２", 0, 0, 1, 0},
                                         {"A1:", 5, 9, 5, 9},
                                         {"A1", 5, 9, 5, 9},
                                         {"A1", 0, 9, 1, 9}}) {
    SCOPED_TRACE(c.range);
    ExcelApp app;
    Text range = T(c.range);
    int first = c.first;
    int last = c.last;
    app.ParseRangeRows(range, first, last);
    EXPECT_EQ(first, c.firstAfter);
    EXPECT_EQ(last, c.lastAfter);
    // The full-width range is left as given, which is also why its rows are not read.
    EXPECT_EQ(range, T(c.range));
  }
}

// Takes what follows the last slash: all of the text when there is none, and nothing when the path
// ends in one.
TEST(AddressConversions, FileNameOfPath) {
  ExpectTextConversions([](ExcelApp& app, Text& path) { return ToUtf8(app.FileNameOfPath(path)); },
                        {{"/data/book.xlsx", "book.xlsx", "/data/book.xlsx"},
                         {"book.xlsx", "book.xlsx", "book.xlsx"},
                         {"/data/", "", "/data/"},
                         {"", "", ""},
                         {"/数据/名单.xlsx", "名单.xlsx", "/数据/名单.xlsx"}});
}

}  // namespace
}  // namespace rc::testing
