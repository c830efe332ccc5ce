// How cells show their values: number formats by kind, hidden contents, fonts in full and basic form, the
// font colour.
#include <com/sun/star/awt/FontSlant.hpp>
#include <com/sun/star/awt/FontStrikeout.hpp>
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/awt/FontWeight.hpp>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// Reads one property of a cell on the first sheet. T has to fit the type the office stores: when
// it does not, the extraction leaves value as it was, and the result is a plain zero or an empty
// text.
template <class T>
T Font(EngineTable& t, const char* cell, const char* name) {
  T value{};
  t.Read().RangeProperty(1, cell, name) >>= value;
  return value;
}

const EngineRow kRows[] = {
    {"SetRangeNumberFormat",
     [](EngineTable& t) {
       // The position decides the cell: the first case is in A1, the fifth in A5. 45306 is the day
       // number of 15 January 2024. With no decimals -1234.5 is rounded to 1235 and shown in
       // brackets instead of with a minus. The space after "1,234.50" belongs to the expected
       // text.
       const struct {
         const char* kind;
         OptionalParameter<int> decimals;
         OptionalParameter<bool> separator;
         double value;
         const char* text;
       } cases[] = {
           {"百分比", {}, {}, 0.25, "25.00%"},
           {"日期", {}, {}, 45306, "2024/1/15"},
           {"数值", 2, true, 1234.5, "1,234.50 "},
           {"数值", 0, {}, -1234.5, "(1235)"},
           {"文本", {}, {}, 42, "42"},
           {"常规", {}, {}, 0.5, "0.5"},
       };
       std::vector<FixtureCell> cells;
       std::vector<std::string> addresses;
       // All addresses are built before the first c_str() is taken, because a growing vector can
       // move its strings and would leave earlier pointers dangling.
       for (size_t i = 0; i < std::size(cases); ++i) addresses.push_back("A" + std::to_string(i + 1));
       for (size_t i = 0; i < std::size(cases); ++i)
         cells.push_back(Number(addresses[i].c_str(), cases[i].value, "0.000"));
       ASSERT_TRUE(t.OpenNew("formats.xlsx", {{"数据", cells}}));
       for (size_t i = 0; i < std::size(cases); ++i) {
         Text range = addresses[i], kind = T(cases[i].kind);
         t.Excel().SetRangeNumberFormat(range, kind, 1, cases[i].decimals, cases[i].separator);
         EXPECT_EQ(AutomationLastError(), 0) << cases[i].kind;
         EXPECT_EQ(t.Read().CellText(1, addresses[i]), cases[i].text) << cases[i].kind;
       }
       // A5 is the text case. Its "42" would look the same in the general format, so the format
       // code is checked as well.
       EXPECT_EQ(t.Read().NumberFormatCode(1, "A5"), "@");
     }},
    {"SetRangeContentHidden",
     [](EngineTable& t) {
       // B4 lies just below the range and must keep showing its 70.
       Text range = "B2:B3";
       EXPECT_TRUE(t.Excel().SetRangeContentHidden(range, true));
       EXPECT_EQ(t.Read().CellText(1, "B2"), "");
       EXPECT_EQ(t.Read().CellValue(1, "B3"), 80);  // hidden, not gone
       EXPECT_EQ(t.Read().CellText(1, "B4"), "70");
       EXPECT_TRUE(t.Excel().SetRangeContentHidden(range, false));
       // The text is back once hiding is switched off, so the cell can show its value again.
       EXPECT_EQ(t.Read().CellText(1, "B2"), "90");
     }},
    {"SetRangeFont",
     [](EngineTable& t) {
       Text range = "A1:B1", name = "Liberation Serif";
       // bold italic, 14 points, single underline, red (0xBBGGRR), struck through, no outline
       t.Excel().SetRangeFont(1, range, name, 5, 14, 2, 0x0000FF, 1, false);
       // The checks are spread over A1 and B1, so that both cells of the range are seen to change.
       EXPECT_EQ(Font<rtl::OUString>(t, "B1", "CharFontName"), "Liberation Serif");
       EXPECT_EQ(Font<float>(t, "B1", "CharWeight"), css::awt::FontWeight::BOLD);
       EXPECT_EQ(Font<css::awt::FontSlant>(t, "A1", "CharPosture"), css::awt::FontSlant_ITALIC);
       EXPECT_EQ(Font<float>(t, "A1", "CharHeight"), 14);
       EXPECT_EQ(Font<sal_Int16>(t, "A1", "CharUnderline"), css::awt::FontUnderline::SINGLE);
       // The call takes blue first and the office stores red first: 0x0000FF goes in and 0xFF0000
       // is read back.
       EXPECT_EQ(Font<sal_Int32>(t, "A1", "CharColor"), 0xFF0000);
       EXPECT_EQ(Font<sal_Int16>(t, "A1", "CharStrikeout"), css::awt::FontStrikeout::SINGLE);
       EXPECT_EQ(Font<float>(t, "A2", "CharHeight"), 10);  // outside the range
     }},
    {"SetRangeFontBasic",
     [](EngineTable& t) {
       Text range = "A2:A3", name = "Liberation Mono";
       // Bold and underline are given; italic and strikeout are left out and read back as off.
       t.Excel().SetRangeFontBasic(range, name, 12.5f, 0xFF0000, true, {}, true, {});  // blue
       EXPECT_EQ(Font<rtl::OUString>(t, "A3", "CharFontName"), "Liberation Mono");
       EXPECT_EQ(Font<float>(t, "A3", "CharHeight"), 12.5f);
       EXPECT_EQ(Font<sal_Int32>(t, "A2", "CharColor"), 0x0000FF);
       EXPECT_EQ(Font<float>(t, "A2", "CharWeight"), css::awt::FontWeight::BOLD);
       EXPECT_EQ(Font<css::awt::FontSlant>(t, "A2", "CharPosture"), css::awt::FontSlant_NONE);
       EXPECT_EQ(Font<sal_Int16>(t, "A2", "CharUnderline"), css::awt::FontUnderline::SINGLE);
       EXPECT_EQ(Font<sal_Int16>(t, "A2", "CharStrikeout"), css::awt::FontStrikeout::NONE);
       // Omitted, the colour goes back to black.
       t.Excel().SetRangeFontBasic(range, name, 11);
       EXPECT_EQ(Font<sal_Int32>(t, "A2", "CharColor"), 0);
       EXPECT_EQ(Font<float>(t, "A2", "CharWeight"), css::awt::FontWeight::NORMAL);
     }},
    {"SetRangeFontColor",
     [](EngineTable& t) {
       Text range = "B2:B4";
       // By bytes this is blue 00, green A5 and red FF, which the office holds as 0xFFA500.
       t.Excel().SetRangeFontColor(range, 0x00A5FF);  // orange, 0xBBGGRR
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Font<sal_Int32>(t, "B4", "CharColor"), 0xFFA500);
       // A4 is in the same row but outside the range, so its colour must differ.
       EXPECT_NE(Font<sal_Int32>(t, "A4", "CharColor"), 0xFFA500);
     }},
};

RC_ENGINE_ROWS(number_formats_fonts, kRows);

}  // namespace
}  // namespace rc::testing
