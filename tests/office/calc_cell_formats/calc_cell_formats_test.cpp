// Number formats in the application's codes, the font's underline, column widths and the header guess of a
// sort on the real spreadsheet server: each through its ExcelApp operation (or the member path it walks),
// read back from the document.
#include <gtest/gtest.h>

#include <map>

#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/Size.hpp>

#include "excel/member_path.h"
#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

namespace Underline = css::awt::FontUnderline;

// Each test changes the workbook through the server and checks it from two sides: RangeMember and
// RangeText read the member back through the server, while a WorkbookReader reads what the
// document itself holds. The two can differ on purpose, as with a format code that the office
// spells [RED] and the server [Red].
class CalcCellFormats : public LiveExcel {
 protected:
  // A member of the active sheet's range, read through the server.
  static Variant RangeMember(const char* range, const char* member) {
    return MemberPath(*Excel().application).Read("Range", {Arg(range)}).object().ReadVariant(member);
  }
  // A value of another type, such as the Null of a range with mixed formats, becomes "(not a
  // text)", so the comparison in the test fails with a readable message and no text is taken from
  // a variant that holds none.
  static std::string RangeText(const char* range, const char* member) {
    const Variant value = RangeMember(range, member);
    return value.Type() == VariantType::String ? ToUtf8(value.GetText()) : "(not a text)";
  }
  static int16_t CellUnderline(const WorkbookReader& book, const char* cell) {
    // The extraction leaves the variable alone when the property holds no short. Starting from -1,
    // which is none of the expected styles, keeps such a failure from passing as NONE, which is 0.
    int16_t underline = -1;
    book.RangeProperty(1, cell, "CharUnderline") >>= underline;
    return underline;
  }
};

// The kinds 常规, "" and an omitted one all give the general format. For 数值 the negative section is
// red and in brackets, and omitted decimals count as none: A7 shows -1234.4 as (1234).
TEST_F(CalcCellFormats, EveryKindShowsTheValueInItsFormat) {
  struct Case {
    const char* cell;
    double value;
    const char* kind;  // null: omitted
    OptionalParameter<int> decimals;
    OptionalParameter<bool> separator;
    // Compared to the last character: the "_)" of the positive section leaves a blank as wide as
    // the bracket, so A5 shows "1,234.500 " with a space at its end.
    const char* shown;
    const char* code;       // NumberFormat read back
    const char* localCode;  // NumberFormatLocal read back
  } cases[] = {
      {"A1", -1234.5, "常规", {}, {}, "-1234.5", "G/通用格式", "G/通用格式"},
      {"A2", 0.5, "", {}, {}, "0.5", "G/通用格式", "G/通用格式"},
      {"A3", 42, nullptr, {}, {}, "42", "G/通用格式", "G/通用格式"},
      {"A4", -1234.5, "数值", 3, true, "(1,234.500)", "#,##0.000_);[Red](#,##0.000)",
       "#,##0.000_);[红色](#,##0.000)"},
      {"A5", 1234.5, "数值", 3, true, "1,234.500 ", "#,##0.000_);[Red](#,##0.000)",
       "#,##0.000_);[红色](#,##0.000)"},
      {"A6", -1234.4, "数值", 2, false, "(1234.40)", "0.00_);[Red](0.00)", "0.00_);[红色](0.00)"},
      {"A7", -1234.4, "数值", {}, {}, "(1234)", "0_);[Red](0)", "0_);[红色](0)"},
      {"A8", 1234.4, "数值", 0, true, "1,234 ", "#,##0_);[Red](#,##0)", "#,##0_);[红色](#,##0)"},
      {"A9", 45306, "日期", {}, {}, "2024/1/15", "yyyy/m/d", "yyyy/m/d"},
      {"A10", 0.75, "时间", {}, {}, "18:00:00", "[$-F400]h:mm:ss AM/PM", "[$-F400]h:mm:ss AM/PM"},
      {"A11", 0.25, "百分比", {}, {}, "25.00%", "0.00%", "0.00%"},
  };
  std::vector<FixtureCell> cells;
  // All cells start with three decimals, so the general format expected in A1 to A3 can only come
  // from the operation; left alone, A3 would show 42.000.
  for (const Case& c : cases) cells.push_back(Number(c.cell, c.value, "0.000"));
  ASSERT_TRUE(OpenNew("kinds.xlsx", {{"数据", cells}}));
  for (const Case& c : cases) {
    // The parameter is a reference to a Text, so range and kind must be named variables that
    // outlive the call. A null kind is passed as an omitted parameter, which is a different case
    // from the empty text of A2.
    Text range = c.cell, kind = c.kind ? T(c.kind) : Text();
    Excel().SetRangeNumberFormat(range, c.kind ? OptionalParameter<Text&>(kind) : OptionalParameter<Text&>(),
                                 1, c.decimals, c.separator);
  }
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  // The checks run after all formats are written, so a write that disturbed the cell of an earlier
  // case would show here too.
  for (const Case& c : cases) {
    EXPECT_EQ(book.CellText(1, c.cell), c.shown) << c.cell;
    EXPECT_EQ(RangeText(c.cell, "NumberFormat"), c.code) << c.cell;
    EXPECT_EQ(RangeText(c.cell, "NumberFormatLocal"), c.localCode) << c.cell;
  }
  // The document stores the colour in the office's spelling. The server turns it into [Red] for
  // NumberFormat and [红色] for NumberFormatLocal, as the loop above has checked for the same cell.
  EXPECT_EQ(book.NumberFormatCode(1, "A4"), "#,##0.000_);[RED](#,##0.000)");
}

// A count of 0 gives a code without a point, as A8 shows in the test above, but -1 gives "0." with
// no digit after it. The point is seen in the code read back; the cell's text is still (7).
TEST_F(CalcCellFormats, ANegativeCountOfDecimalsKeepsTheDecimalPoint) {
  ASSERT_TRUE(OpenNew("point.xlsx", {{"数据", {Number("B2", -7)}}}));
  Text range = "B2", kind = T("数值");
  Excel().SetRangeNumberFormat(range, kind, 1, -1);
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(book.CellText(1, "B2"), "(7)");
  EXPECT_EQ(RangeText("B2", "NumberFormatLocal"), "0._);[红色](0.)");
}

// Showing the contents again does not bring back the formats from before they were hidden: B4
// started as 0.00, which shows 3.00, and ends in the general format as 3.
TEST_F(CalcCellFormats, ContentsShownAgainInTheGeneralFormat) {
  ASSERT_TRUE(OpenNew("shown.xlsx", {{"数据", {Number("B3", 80.25, "0.0"), Number("B4", 3, "0.00")}}}));
  Text hidden = "B3:B4";
  ASSERT_TRUE(Excel().SetRangeContentHidden(hidden, true)) << AutomationLastError();
  {
    WorkbookReader book(Office());
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(book.CellText(1, "B3"), "");
    // All sections of this code are empty, so numbers and texts alike show nothing while the
    // values stay in the cells.
    EXPECT_EQ(RangeText("B3", "NumberFormatLocal"), ";;;");
  }
  Text shown = "B3:B4";
  EXPECT_TRUE(Excel().SetRangeContentHidden(shown, false)) << AutomationLastError();
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(book.CellText(1, "B3"), "80.25");
  EXPECT_EQ(book.CellText(1, "B4"), "3");
  // A range of two cells gives one text here because both now have the same format; with different
  // formats it would read as Null.
  EXPECT_EQ(RangeText("B3:B4", "NumberFormatLocal"), "G/通用格式");
  // The selection that the operation wrote through reads the same.
  const Variant selected =
      MemberPath(*Excel().application).Read("Selection").object().ReadVariant("NumberFormatLocal");
  EXPECT_EQ(ToUtf8(selected.GetText()), "G/通用格式");
}

// The sign of each value picks the section that is shown: -5 takes the second one, whose minus is
// written out in the code, and 0 in A3 takes the third. There the quoted G/通用格式 has to stay a
// plain text and must not be taken for the general format.
TEST_F(CalcCellFormats, ColourNamesAndQuotedTextsAsTheApplicationWritesThem) {
  ASSERT_TRUE(OpenNew("colours.xlsx",
                      {{"数据", {Number("A1", -5), Number("A2", 5), Number("A3", 0), Number("A4", 6)}}}));
  ComObject application = *Excel().application;
  struct Case {
    const char* cell;
    const char* member;
    const char* code;
    const char* shown;
    const char* officeCode;
  } cases[] = {
      {"A1", "NumberFormatLocal", "[蓝色]0;[洋红色]-0\" 低 low\"", "-5 低 low",
       "[BLUE]0;[MAGENTA]-0\" 低 low\""},
      {"A2", "NumberFormat", "[颜色10]0\" kg\";[黑色]-0", "5 kg", "[COLOR10]0\" kg\";[BLACK]-0"},
      {"A3", "NumberFormatLocal", "0;-0;\"G/通用格式\"", "G/通用格式", "0;-0;\"G/通用格式\""},
      {"A4", "NumberFormat", "[Green]0.0;[Red]-0.0", "6.0", "[GREEN]0.0;[RED]-0.0"},
  };
  // A2 writes Chinese colour names through NumberFormat, the member that is not local, and is
  // expected to succeed as well.
  for (const Case& c : cases)
    EXPECT_TRUE(MemberPath(application).Read("Range", {Arg(c.cell)}).object().Write(c.member, Arg(T(c.code))))
        << c.cell << ": " << AutomationLastError();
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  for (const Case& c : cases) {
    EXPECT_EQ(book.CellText(1, c.cell), c.shown) << c.cell;
    // Whichever member wrote the code and in whichever language, the document holds the English
    // colour names in capitals, and quoted texts come through unchanged.
    EXPECT_EQ(book.NumberFormatCode(1, c.cell), c.officeCode) << c.cell;
  }
  // One stored code is read in two spellings: A1 was written with local names and also reads in
  // English, and A2 was written through NumberFormat and also reads with local names.
  EXPECT_EQ(RangeText("A1", "NumberFormatLocal"), "[蓝色]0;[洋红色]-0\" 低 low\"");
  EXPECT_EQ(RangeText("A1", "NumberFormat"), "[Blue]0;[Magenta]-0\" 低 low\"");
  EXPECT_EQ(RangeText("A2", "NumberFormatLocal"), "[颜色10]0\" kg\";[黑色]-0");
}

TEST_F(CalcCellFormats, MixedFormatsReadAsNullAndABadCodeChangesNothing) {
  ASSERT_TRUE(OpenNew("mixed.xlsx", {{"数据", {Number("A1", 1, "0.00"), Number("A2", 2, "0.0")}}}));
  // Null is how the server says that the cells differ. Reading A1 alone still gives its own code,
  // so the Null comes from the mixture.
  EXPECT_EQ(RangeMember("A1:A2", "NumberFormat").Type(), VariantType::Null);
  EXPECT_EQ(RangeText("A1", "NumberFormat"), "0.00");
  ComObject range = MemberPath(*Excel().application).Read("Range", {Arg("A1")}).object();
  // An unknown colour name, a numbered colour that does not exist and a bracket left open. Each
  // write must return false and also leave an error number behind.
  for (const char* bad : {"[Bogus]0", "[颜色99]0", "0["}) {
    EXPECT_FALSE(range.Write("NumberFormatLocal", Arg(T(bad)))) << bad;
    EXPECT_NE(AutomationLastError(), 0) << bad;
  }
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  // A1 still has its first format after three refused writes, so a bad code is not applied in
  // part.
  EXPECT_EQ(book.NumberFormatCode(1, "A1"), "0.00");
}

// The office has fewer styles than the application has values: 4 is drawn as a single line and 5
// as a double one, so they read back as 2 and -4119. Both 0 and an omitted value mean no underline
// and read back as -4142.
TEST_F(CalcCellFormats, UnderlineValuesAndSwitches) {
  ASSERT_TRUE(OpenStandard());
  Text name = "DejaVu Sans";
  struct Case {
    OptionalParameter<int> underline;
    int16_t native;
    double readBack;
  } cases[] = {{2, Underline::SINGLE, 2},     {-4119, Underline::DOUBLE, -4119}, {4, Underline::SINGLE, 2},
               {5, Underline::DOUBLE, -4119}, {-4142, Underline::NONE, -4142},   {0, Underline::NONE, -4142},
               {{}, Underline::NONE, -4142}};
  // All cases write the same cell in turn, so -4142 has to take away the double line that the case
  // with 5 left there.
  for (Case& c : cases) {
    Text range = "A1";
    Excel().SetRangeFont(1, range, name, 0, 11, c.underline);
    WorkbookReader book(Office());
    ASSERT_TRUE(book.IsOpen());
    // Used only to name the case in a failure message; 1 stands for the omitted value, as no case
    // passes a 1.
    const int given = c.underline.given() ? c.underline.value() : 1;
    EXPECT_EQ(CellUnderline(book, "A1"), c.native) << given;
    // No case expects 0, so a conversion that fails and leaves this untouched fails the comparison
    // below.
    double read = 0;
    MemberPath(*Excel().application)
        .Read("Range", {Arg("A1")})
        .Read("Font")
        .object()
        .ReadVariant("Underline")
        .ConvertToNumber(read);
    EXPECT_EQ(read, c.readBack) << given;
  }
}

// The last switch underlines both cells of the range, and A3, just below it, shows that nothing
// spread.
TEST_F(CalcCellFormats, UnderlineSwitchOfTheBasicFont) {
  ASSERT_TRUE(OpenStandard());
  Text range = "A2:B2", name = "DejaVu Sans";
  Excel().SetRangeFontBasic(range, name, 11.0f, 0, false, false, true);
  {
    WorkbookReader book(Office());
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(CellUnderline(book, "A2"), Underline::SINGLE);
    EXPECT_EQ(CellUnderline(book, "B2"), Underline::SINGLE);
    EXPECT_EQ(CellUnderline(book, "A3"), Underline::NONE);
  }
  // Leaving the switch out is the same as passing false: the underline set above is removed, not
  // kept.
  Excel().SetRangeFontBasic(range, name, 11.0f);
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(CellUnderline(book, "B2"), Underline::NONE);
}

TEST_F(CalcCellFormats, AnUnderlineTheApplicationDoesNotKnowFailsAndChangesNothing) {
  ASSERT_TRUE(OpenStandard());
  ComObject font = MemberPath(*Excel().application).Read("Range", {Arg("B1")}).Read("Font").object();
  // The double line is written first so that the end of the test can tell "nothing changed" from
  // "underline cleared". The number 3 and a text are then both refused.
  EXPECT_TRUE(font.Write("Underline", Arg(-4119)));
  EXPECT_FALSE(font.Write("Underline", Arg(3)));
  EXPECT_FALSE(font.Write("Underline", Arg("double")));
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(CellUnderline(book, "B1"), Underline::DOUBLE);
}

// The native width of the column of cell, in 1/100 mm.
sal_Int32 NativeWidth(const WorkbookReader& book, const char* cell) {
  // A new Size is zero, so a property that cannot be read gives a width of 0, which the ASSERT_GT
  // on the first width below would catch.
  css::awt::Size size;
  book.RangeProperty(1, cell, "Size") >>= size;
  return size.Width;
}

TEST_F(CalcCellFormats, ColumnWidthsWrittenOnARangeAndOnTheSelection) {
  ASSERT_TRUE(OpenStandard());
  // Taken before any write. It also serves as the expected width of column E, which lies outside
  // C:D and must keep it throughout.
  const sal_Int32 before = NativeWidth(WorkbookReader(Office()), "C1");
  ASSERT_GT(before, 0);
  struct Case {
    bool onSelection;
    // The order matters: 20 and 8.5 alternate, so each write must change the width, which the
    // comparison with last checks. Each width comes once on the range and once on the selection,
    // so that the two ways can be compared.
    double width;
  } cases[] = {{false, 20}, {false, 8.5}, {true, 20}, {true, 8.5}};
  sal_Int32 last = before;
  std::map<double, sal_Int32> native;  // width in characters -> native width
  for (const Case& c : cases) {
    const std::string name = std::string(c.onSelection ? "selection " : "range ") + std::to_string(c.width);
    Text range = "C:D";
    if (c.onSelection) {
      // The operation below takes no range and works on what is selected, so C:D has to be
      // selected first.
      Excel().SelectRange(range);
      ASSERT_TRUE(Excel().SetColumnWidthOnApplication(c.width)) << name << ": " << AutomationLastError();
      EXPECT_NEAR(Excel().GetColumnWidthOnApplication(), c.width, 0.5) << name;
    } else {
      Excel().SetRangeColumnWidth(1, range, c.width);
    }
    for (const char* column : {"C1", "D1"}) {
      double read = 0;
      ASSERT_TRUE(RangeMember(column, "ColumnWidth").ConvertToNumber(read)) << name << " " << column;
      EXPECT_NEAR(read, c.width, 0.5) << name << " " << column;
    }
    WorkbookReader book(Office());
    ASSERT_TRUE(book.IsOpen());
    const sal_Int32 width = NativeWidth(book, "C1");
    EXPECT_NE(width, last) << name;
    EXPECT_NEAR(NativeWidth(book, "D1"), width, 2) << name;
    EXPECT_NEAR(NativeWidth(book, "E1"), before, 2) << name;
    last = width;
    // The range and the selection give one width the same native width (within the rounding of the
    // widths read, to a hundredth of a character).
    if (native.count(c.width)) {
      // Reached in the third and fourth cases, when the width already has an entry from the range.
      // The tolerance of 10 is a tenth of a millimetre.
      EXPECT_NEAR(native[c.width], width, 10) << name;
    }
    native[c.width] = width;
  }
}

std::string Column(const WorkbookReader& book, char column, int rows) {
  // An empty cell still gets its comma, so the place of each text in the result tells its row.
  std::string out;
  for (int row = 1; row <= rows; ++row)
    out += (row > 1 ? "," : "") + book.CellText(1, std::string(1, column) + std::to_string(row));
  return out;
}

// Each expected order shows which guess was made. In the first case B holds 70, 85, 60: without a
// header the names become Ann, Eve, Bob, while a header would have kept Eve on top. In the last
// case the row with the empty B1 is sorted as data and goes to the end.
TEST_F(CalcCellFormats, SortGuessesTheHeaderAsTheApplicationDoes) {
  struct Case {
    const char* name;
    std::vector<FixtureCell> cells;
    bool boldFirstRow;
    const char* key;
    const char* sortedA;
  } cases[] = {
      {"numbers in the first row: no header",
       {TextCell("A1", "Eve"), Number("B1", 70), TextCell("A2", "Bob"), Number("B2", 85),
        TextCell("A3", "Ann"), Number("B3", 60)},
       false,
       "B",
       "Ann,Eve,Bob"},
      {"texts over numbers: a header",
       {TextCell("A1", "名"), TextCell("B1", "分"), TextCell("A2", "Bob"), Number("B2", 85),
        TextCell("A3", "Ann"), Number("B3", 60)},
       false,
       "B",
       "名,Ann,Bob"},
      {"texts over texts: no header",
       {TextCell("A1", "Eve"), TextCell("B1", "x"), TextCell("A2", "Bob"), TextCell("B2", "y"),
        TextCell("A3", "Ann"), TextCell("B3", "z")},
       false,
       "A",
       "Ann,Bob,Eve"},
      {"bold texts over texts: a header",
       {TextCell("A1", "Name"), TextCell("B1", "x"), TextCell("A2", "Eve"), TextCell("B2", "y"),
        TextCell("A3", "Ann"), TextCell("B3", "z")},
       true,
       "A",
       "Name,Ann,Eve"},
      {"an empty cell in the first row: no header",
       {TextCell("A1", "名"), TextCell("A2", "Bob"), Number("B2", 85), TextCell("A3", "Ann"),
        Number("B3", 60)},
       false,
       "B",
       "Ann,Bob,名"},
  };
  for (Case& c : cases) {
    ASSERT_TRUE(OpenNew("guess.xlsx", {{"成绩", c.cells}}));
    // The bold font must be there before the sort, because it is all that marks this first row as
    // a header over other texts.
    if (c.boldFirstRow)
      MemberPath(*Excel().application)
          .Read("Range", {Arg("A1:B1")})
          .Read("Font")
          .object()
          .Write("Bold", Arg(true));
    Text range = "A1:B3", keys = c.key;
    Excel().SortRangeMultiKey(range, keys, 1);
    WorkbookReader book(Office());
    ASSERT_TRUE(book.IsOpen());
    EXPECT_EQ(Column(book, 'A', 3), c.sortedA) << c.name;
    // The next case makes and opens guess.xlsx again, so this one must be closed first.
    CloseAllDocuments(Office());
  }
}

// These are the cells of the first case above, where the guess finds no header and would give
// 60,70,85. The header given as the last argument wins: 70 stays on top and only 85 and 60 change
// places.
TEST_F(CalcCellFormats, AHeaderGivenIsKeptAsGiven) {
  ASSERT_TRUE(OpenNew("given.xlsx", {{"成绩",
                                      {TextCell("A1", "Eve"), Number("B1", 70), TextCell("A2", "Bob"),
                                       Number("B2", 85), TextCell("A3", "Ann"), Number("B3", 60)}}}));
  Text range = "A1:B3", keys = "B";
  Excel().SortRangeMultiKey(range, keys, 1, {}, {}, 1);
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(Column(book, 'B', 3), "70,60,85");
}

}  // namespace
}  // namespace rc::testing
