// Number format codes between the spreadsheet application's Chinese locale and the office.
#include <gtest/gtest.h>

#include "platform/office/calc/format_codes.h"
#include "platform/text/text.h"

namespace rc {
namespace {

// The tables are written in UTF-8 and the converters take UTF-16, so both helpers go through the
// project's text type.
std::u16string U16(const char* utf8) { return ToUtf16(FromUtf8(utf8)); }
std::string Utf8(const std::u16string& s) { return ToUtf8(FromUtf16(s)); }

// Colour names are translated inside brackets, and conditions such as [>100] pass through beside
// them. English colour names, an unclosed bracket and a [颜色] without a number stay as they are.
TEST(OfficeFormatCode, GeneralAndColourNamesBecomeTheOfficesWords) {
  const struct {
    const char* excel;
    const char* office;
  } cases[] = {
      {"G/通用格式", "常规"},
      {"g/通用格式", "常规"},
      {"General", "常规"},
      {"general;-0", "常规;-0"},
      {"0_);[红色](0)", "0_);[RED](0)"},
      {"#,##0.000_);[红色](#,##0.000)", "#,##0.000_);[RED](#,##0.000)"},
      {"[蓝色]0;[黑色]-0;[绿色]0;[黄色]@", "[BLUE]0;[BLACK]-0;[GREEN]0;[YELLOW]@"},
      {"[洋红色]0;[蓝绿色]0;[白色]0", "[MAGENTA]0;[CYAN]0;[WHITE]0"},
      {"[颜色10]0;[颜色3]-0", "[COLOR10]0;[COLOR3]-0"},
      {"[Red]0;[Blue]-0", "[Red]0;[Blue]-0"},
      {"[>100][红色]0;G/通用格式", "[>100][RED]0;常规"},
      // Quoted texts and escaped characters are the cell's own words, not names of the application.
      {"0\"[红色]G/通用格式\"", "0\"[红色]G/通用格式\""},
      {"\\G/通用格式", "\\G/通用格式"},
      {"0\"General\"", "0\"General\""},
      {"[$-F400]h:mm:ss AM/PM", "[$-F400]h:mm:ss AM/PM"},
      {"yyyy/m/d", "yyyy/m/d"},
      {"0.00%", "0.00%"},
      {"@", "@"},
      {";;;", ";;;"},
      {"[颜色]0;[红色", "[颜色]0;[红色"},
      {"", ""},
  };
  // The second argument is the office's own word for the general format, which replaces G/通用格式 or
  // General in any letter case shown here.
  for (const auto& c : cases) EXPECT_EQ(Utf8(OfficeFormatCode(U16(c.excel), u"常规")), c.office) << c.excel;
}

TEST(ExcelFormatCode, TheOfficesWordsBecomeTheApplications) {
  const struct {
    const char* office;
    // The office's current word for the general format. General is recognised as well, even when
    // this is 常规.
    const char* general;
    // Chooses Chinese colour names over English ones: [RED] becomes [红色] or [Red]. The general
    // format is G/通用格式 either way.
    bool local;
    // Lowers the date and time letters, including those in brackets such as [HH], but leaves
    // AM/PM, A/P and quoted text alone.
    bool dateTime;
    const char* excel;
  } cases[] = {
      {"常规", "常规", false, false, "G/通用格式"},
      {"常规", "常规", true, false, "G/通用格式"},
      {"General", "常规", true, false, "G/通用格式"},
      {"Standard", "Standard", false, false, "G/通用格式"},
      {"0_);[RED](0)", "常规", false, false, "0_);[Red](0)"},
      {"0_);[RED](0)", "常规", true, false, "0_);[红色](0)"},
      {"[COLOR10]0;[CYAN]-0", "常规", true, false, "[颜色10]0;[蓝绿色]-0"},
      {"[COLOR10]0;[CYAN]-0", "常规", false, false, "[Color10]0;[Cyan]-0"},
      {"[>100][MAGENTA]0;常规", "常规", false, false, "[>100][Magenta]0;G/通用格式"},
      {"0\"常规 [RED]\"", "常规", true, false, "0\"常规 [RED]\""},
      {"YYYY/M/D", "常规", false, true, "yyyy/m/d"},
      {"[$-F400]H:MM:SS AM/PM", "常规", true, true, "[$-F400]h:mm:ss AM/PM"},
      {"[HH]:MM:SS A/P \"HMS\"", "常规", false, true, "[hh]:mm:ss A/P \"HMS\""},
      // Outside date and time formats the letters stay as they are.
      {"0 \"M\"", "常规", false, false, "0 \"M\""},
      {"[HH]0", "常规", false, false, "[HH]0"},
      {"0.00%", "常规", false, false, "0.00%"},
      {"@", "常规", true, false, "@"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8(ExcelFormatCode(U16(c.office), {U16(c.general), c.local, c.dateTime})), c.excel)
        << c.office;
}

// The round trip holds for the Chinese spellings with local set. A code such as g/通用格式 would come
// back with a capital G, so it is not listed here.
TEST(FormatCodes, TheApplicationsCodesComeBackAsTheyWent) {
  for (const char* code : {"G/通用格式", "0_);[红色](0)", "#,##0.00_);[红色](#,##0.00)", "[颜色5]0"}) {
    const std::u16string office = OfficeFormatCode(U16(code), u"常规");
    EXPECT_EQ(Utf8(ExcelFormatCode(office, {u"常规", true, false})), code);
  }
}

}  // namespace
}  // namespace rc
