// Number formats, hidden contents and fonts on the real spreadsheet server, each read back from the document.
#include <gtest/gtest.h>

#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

// Applies number formats and fonts through Excel(), then reads back the shown text, the stored
// value, the format code or the font properties. Each test opens the workbook it needs: small ones
// with chosen numbers for the formats, the standard one for the fonts. The Property template
// fetches a font property in its own type.
class NumberFormatsFontsLive : public LiveExcel {};

template <class T>
T Property(const WorkbookReader& book, const char* address, const char* name) {
  // Extraction leaves the value as it was when the property holds an unsuitable type, so a
  // mismatch yields zero instead of an exception. T must therefore fit the property: float for a
  // weight or height, int16_t for an underline or strikeout.
  T value{};
  book.RangeProperty(1, address, name) >>= value;
  return value;
}

TEST_F(NumberFormatsFontsLive, KindsWriteTheirFormats) {
  ASSERT_TRUE(
      OpenNew("formats.xlsx", {{"数据", {Number("A1", 0.25), Number("A2", 45306), Number("A3", 42)}}}));
  struct Case {
    const char* range;
    const char* kind;
    // Empty means the argument is omitted, so the kind's own default applies: 0.25 as a percentage
    // gets two decimals, "25.00%".
    OptionalParameter<int> decimals;
    OptionalParameter<bool> separator;
  } cases[] = {
      {"A1", "百分比", {}, {}},
      {"A2", "日期", {}, {}},
      {"A3", "文本", {}, {}},
  };
  for (Case& c : cases) {
    Text range = c.range, kind = T(c.kind);
    Excel().SetRangeNumberFormat(range, kind, 1, c.decimals, c.separator);
  }
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(book.CellText(1, "A1"), "25.00%");
  // The serial counts days, and 45306 is 15 January 2024.
  EXPECT_EQ(book.CellText(1, "A2"), "2024/1/15");
  // The code is compared because the shown text would be "42" with or without the text format.
  EXPECT_EQ(book.NumberFormatCode(1, "A3"), "@");
}

TEST_F(NumberFormatsFontsLive, AnUnknownKindChangesNothing) {
  ASSERT_TRUE(OpenNew("unknown.xlsx", {{"数据", {Number("A1", 0.5, "0.0")}}}));
  Text range = "A1", kind = T("数值 ");
  // The kind, with its trailing space, matches none, so the 3 decimals and the separator are
  // ignored too and the cell keeps the "0.0" it was built with.
  Excel().SetRangeNumberFormat(range, kind, 1, 3, true);
  WorkbookReader book(Office());
  EXPECT_EQ(book.NumberFormatCode(1, "A1"), "0.0");
}

TEST_F(NumberFormatsFontsLive, ContentsHiddenKeepTheirValues) {
  ASSERT_TRUE(OpenNew("hidden.xlsx", {{"数据", {Number("B3", 80, "0.00")}}}));
  Text range = "B3";
  EXPECT_TRUE(Excel().SetRangeContentHidden(range, true)) << AutomationLastError();
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellText(1, "B3"), "");
  // Only the display is blanked; the number stays in the cell for formulas to use.
  EXPECT_EQ(book.CellValue(1, "B3"), 80);
}

TEST_F(NumberFormatsFontsLive, FontInFull) {
  ASSERT_TRUE(OpenStandard());
  Text range = "A1:B1", name = "DejaVu Serif";
  // The range has two cells and the checks alternate between A1 and B1, so the font must reach
  // both. The size is 14 points.
  Excel().SetRangeFont(1, range, name, 5, 14, 2, 255, 1, false);
  WorkbookReader book(Office());
  EXPECT_TRUE(Property<rtl::OUString>(book, "B1", "CharFontName") == "DejaVu Serif");
  EXPECT_EQ(Property<float>(book, "A1", "CharWeight"), css::awt::FontWeight::BOLD);
  EXPECT_EQ(Property<css::awt::FontSlant>(book, "A1", "CharPosture"), css::awt::FontSlant_ITALIC);
  EXPECT_EQ(Property<float>(book, "B1", "CharHeight"), 14.0f);
  EXPECT_EQ(Property<int16_t>(book, "A1", "CharUnderline"), css::awt::FontUnderline::SINGLE);
  EXPECT_EQ(Property<int32_t>(book, "A1", "CharColor"), 0xFF0000);  // the colour's red is its low byte
  EXPECT_EQ(Property<int16_t>(book, "B1", "CharStrikeout"), css::awt::FontStrikeout::SINGLE);
  // The rest of the sheet keeps its font.
  EXPECT_EQ(Property<float>(book, "A2", "CharWeight"), css::awt::FontWeight::NORMAL);
}

TEST_F(NumberFormatsFontsLive, FontInFullWithTheOptionsOmittedSwitchesEverythingOff) {
  ASSERT_TRUE(OpenStandard());
  Text bold = "A2";
  // Gives the cell a font that differs from the default first, so that the second call has
  // something to undo.
  Excel().SetRangeFont(1, bold, {}, 3, 12);
  Text range = "A2";
  // An omitted option means off, not "leave as it is": weight, slant and underline all return to
  // plain.
  Excel().SetRangeFont(1, range);
  WorkbookReader book(Office());
  EXPECT_EQ(Property<float>(book, "A2", "CharWeight"), css::awt::FontWeight::NORMAL);
  EXPECT_EQ(Property<css::awt::FontSlant>(book, "A2", "CharPosture"), css::awt::FontSlant_NONE);
  EXPECT_EQ(Property<int16_t>(book, "A2", "CharUnderline"), css::awt::FontUnderline::NONE);
}

TEST_F(NumberFormatsFontsLive, FontBasicOnTheActiveSheet) {
  ASSERT_TRUE(OpenStandard());
  Text range = "A3", name = "DejaVu Sans Mono";
  // This call takes no sheet and works on the active one, which is the first after opening, where
  // the reader looks. The size may be a fraction of a point. Red is the low byte of the colour
  // passed, so 0xFF0000 is blue and the document must show 0x0000FF.
  Excel().SetRangeFontBasic(range, name, 10.5f, 0xFF0000, true, true, true, false);
  WorkbookReader book(Office());
  EXPECT_EQ(Property<float>(book, "A3", "CharHeight"), 10.5f);
  EXPECT_EQ(Property<float>(book, "A3", "CharWeight"), css::awt::FontWeight::BOLD);
  EXPECT_EQ(Property<css::awt::FontSlant>(book, "A3", "CharPosture"), css::awt::FontSlant_ITALIC);
  EXPECT_EQ(Property<int32_t>(book, "A3", "CharColor"), 0x0000FF);  // blue: 65536 * 255
}

}  // namespace
}  // namespace rc::testing
