// GetRangeText on every kind of cell, what a read costs in round trips to the office, and reads after the
// workbook's sheets or the active workbook changed.
#include <gtest/gtest.h>

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/office/bridge/uno_text.h"

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

FixtureCell FormattedText(const char* address, const char* utf8, const char* format) {
  return {address, FixtureCell::Kind::Text, 0, utf8, format};
}

// Writes texts into column H of the active workbook's first sheet by the native API, in the default format
// (a stored workbook gives such texts a text format of their own).
void WriteTextsNatively(OfficeProcess& office, const std::vector<std::string>& texts) {
  namespace uno = css::uno;
  uno::Reference<css::sheet::XSpreadsheetDocument> document(
      css::frame::Desktop::create(office.Context())->getCurrentComponent(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet(
      uno::Reference<css::container::XIndexAccess>(document->getSheets(), uno::UNO_QUERY_THROW)
          ->getByIndex(0),
      uno::UNO_QUERY_THROW);
  for (size_t i = 0; i < texts.size(); ++i)
    uno::Reference<css::text::XTextRange>(sheet->getCellByPosition(7, static_cast<sal_Int32>(i)),
                                          uno::UNO_QUERY_THROW)
        ->setString(FromUtf8String(texts[i]));
}

class RangeTextLive : public LiveExcel {
 protected:
  std::string Read(const char* range, int sheet = 1) {
    Text address = range;
    return ToUtf8(Excel().GetRangeText(address, sheet));
  }
  // The round trips of one read of a cell (read once before, as the export reads row after row).
  unsigned long long TripsOf(const char* range) {
    Read(range);
    const unsigned long long before = Office().RoundTripCount();
    Read(range);
    return Office().RoundTripCount() - before;
  }
};

// A cell's value as text, as the object model reads it, but for a text cell its text without what its
// format adds.
TEST_F(RangeTextLive, ReadsEveryKindOfCellAsItsValue) {
  ASSERT_TRUE(OpenNew("kinds.xlsx", {{"数据",
                                      {TextCell("A1", "张三"),
                                       TextCell("A2", "00123"),
                                       TextCell("A3", "'quoted"),
                                       TextCell("A4", "=1+1"),
                                       TextCell("A5", "第一行\n第二行"),
                                       FormattedText("A6", "abc", "@"),
                                       TextCell("A7", "TRUE"),
                                       FormattedText("A8", "abc", "@\" kg\""),
                                       Number("B1", 3.14),
                                       Number("B2", 13800138000.0),
                                       Number("B3", -7),
                                       Number("B4", 2.5, "0.00"),
                                       Number("B5", 1234567, "#,##0"),
                                       Number("B6", 0.25, "0%"),
                                       Number("B7", 1, "BOOLEAN"),
                                       Number("B8", 0.1 + 0.2),
                                       Number("B9", 1e20),
                                       Number("B10", 1.0 / 3),
                                       Number("C1", 45306, "YYYY-MM-DD"),
                                       Number("C2", 45306.5, "YYYY-MM-DD HH:MM"),
                                       Number("C3", 0.5208333333333334, "HH:MM"),
                                       Number("C4", 45306, "[$-804]YYYY\"年\"M\"月\"D\"日\""),
                                       Formula("D1", "=0.1+0.2"),
                                       Formula("D2", "=\"ab\"&\"c\""),
                                       Formula("D3", "=TRUE()"),
                                       Formula("D4", "=1=1"),
                                       Formula("D5", "=1/0"),
                                       Formula("D6", "=NA()"),
                                       Formula("D7", "=\"\""),
                                       Formula("D8", "=C1+1"),
                                       Formula("D9", "=A1"),
                                       Number("E1", 5),
                                       TextCell("E3", "合并"),
                                       Number("F3", 9)}},
                                     {"Sheet2", {TextCell("A1", "second")}}}));
  WriteTextsNatively(Office(), {"=x", "'lead", "123", "1/2/2024", "=1+1", "TRUE", "''two"});
  for (const char* block : {"E1:F2", "E3:F3"}) {  // F3 keeps its value under the merge
    Text merged = block;
    Excel().MergeRange(merged);
  }
  struct Case {
    const char* range;
    std::string text;
    int error;
    const char* model = nullptr;  // the object model's value where it differs: the text as formatted
  } cases[] = {
      {"A1", "张三", 0},
      {"A2", "00123", 0},
      {"A3", "'quoted", 0},
      {"A4", "=1+1", 0},
      {"A5", "第一行\n第二行", 0},
      {"A6", "abc", 0},
      {"A7", "TRUE", 0},
      {"A8", "abc", 0, "abc kg"},
      {"B1", "3.14", 0},
      {"B2", "13800138000", 0},
      {"B3", "-7", 0},
      {"B4", "2.5", 0},
      {"B5", "1234567", 0},
      {"B6", "0.25", 0},
      {"B7", "True", 0},
      {"B8", "0.3", 0},
      {"B9", "1E+20", 0},
      {"B10", "0.333333333333333", 0},
      {"C1", "2024/1/15", 0},
      {"C2", "2024/1/15 12:00:00", 0},
      {"C3", "12:30:00", 0},
      {"C4", "2024/1/15", 0},
      {"D1", "0.3", 0},
      {"D2", "abc", 0},
      {"D3", "True", 0},
      {"D4", "1", 0},
      {"D5", "0", 0},
      {"D6", "0", 0},
      {"D7", "", 0},
      {"D8", "45307", 0},
      {"D9", "张三", 0},
      {"G1", "", 0},
      {"E1", "5", 0},
      {"F2", "", 0},
      {"E1:F2", "", -8},
      {"E3", "合并", 0},
      {"F3", "9", 0},
      {"E3:F3", "", -8},
      {"H1", "=x", 0},
      {"H2", "'lead", 0},
      {"H3", "123", 0},
      {"H4", "1/2/2024", 0},
      {"H5", "=1+1", 0},
      {"H6", "TRUE", 0},
      {"H7", "''two", 0},
      {"$B$1", "3.14", 0},
      {"b2", "13800138000", 0},
  };
  ComObject sheet = Excel().GetApplication().ReadObject("ActiveSheet");
  for (const Case& c : cases) {
    EXPECT_EQ(Read(c.range), c.text) << c.range;
    EXPECT_EQ(AutomationLastError(), c.error) << c.range;
    const std::string single = c.range;
    if (c.error != 0 || single.find(':') != std::string::npos) continue;
    // The object model's own value of the cell, read as a block of one.
    Text block = single + ":" + single;
    EXPECT_EQ(ToUtf8(sheet.ReadObject("Range", {Arg::Ref(block)}).ReadText("Value")),
              c.model ? c.model : c.text)
        << "model " << c.range;
  }
  EXPECT_EQ(Read("A1", 2), "second");
}

// A read asks the office only what it must answer: the cell, then its kind, format and input form in one
// call, and a number's value.
TEST_F(RangeTextLive, ReadsCostFewRoundTrips) {
  ASSERT_TRUE(OpenNew("trips.xlsx", {{"数据", {TextCell("A1", "张三"), Number("A2", 13800138000.0)}}}));
  const unsigned long long text = TripsOf("A1"), number = TripsOf("A2"), empty = TripsOf("A3");
  Text a1 = "A1";
  Excel().GetRangeText(a1);
  const unsigned long long before = Office().RoundTripCount();
  EXPECT_EQ(ToUtf8(Excel().GetRangeText(a1)), "张三");  // the sheet omitted: the active sheet's index first
  const unsigned long long omitted = Office().RoundTripCount() - before;
  std::printf("round trips per read: text %llu, number %llu, empty %llu, text on the active sheet %llu\n",
              text, number, empty, omitted);
  EXPECT_LE(text, 3u);
  EXPECT_LE(number, 4u);
  EXPECT_LE(empty, 3u);
  EXPECT_GT(text, 0u);
}

// Each read names its sheet by position in the active workbook as it is at the time of the read.
TEST_F(RangeTextLive, ReadsFollowTheSheetsAndTheActiveWorkbook) {
  const std::vector<FixtureSheet> first = {
      {"一", {TextCell("A1", "one")}}, {"二", {TextCell("A1", "two")}}, {"三", {TextCell("A1", "three")}}};
  ASSERT_TRUE(OpenNew("first.xlsx", first));
  auto sheetTexts = [&] {
    std::vector<std::string> texts;
    for (int i = 1; i <= 4; ++i) texts.push_back(Read("A1", i));
    return texts;
  };
  using Texts = std::vector<std::string>;
  ASSERT_EQ(sheetTexts(), (Texts{"one", "two", "three", ""}));

  Text added = T("四");
  ASSERT_TRUE(Excel().AddWorksheetAtEnd(added));
  EXPECT_EQ(sheetTexts(), (Texts{"one", "two", "three", ""}));
  Text a1 = "A1", four = "four";
  ComObject sheets = Excel().GetApplication().ReadObject("ActiveWorkbook").ReadObject("Sheets");
  sheets.ReadObject("Item", {4}).ReadObject("Range", {Arg::Ref(a1)}).Write("Value", Variant::FromText(four));
  EXPECT_EQ(sheetTexts(), (Texts{"one", "two", "three", "four"}));

  Excel().DeleteSheet(2);
  EXPECT_EQ(sheetTexts(), (Texts{"one", "three", "four", ""}));

  sheets.ReadObject("Item", {1}).Call("Move", {Arg::Omitted(), sheets.ReadVariant("Item", {3})});
  ASSERT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(sheetTexts(), (Texts{"three", "four", "one", ""}));

  Text renamed = T("改名");
  Excel().ActivateSheet(3);
  Excel().RenameActiveSheet(renamed);
  EXPECT_EQ(sheetTexts(), (Texts{"three", "four", "one", ""}));
  std::vector<Text> names;
  Excel().GetSheetNames(names);
  ASSERT_EQ(names.size(), 3u);
  EXPECT_EQ(ToUtf8(names[2]), "改名");

  // Another workbook opened becomes the active one; activating the first brings its sheets back.
  ASSERT_TRUE(OpenNew("second.xlsx", {{"甲", {TextCell("A1", "alpha")}}, {"乙", {TextCell("A1", "beta")}}}));
  EXPECT_EQ(sheetTexts(), (Texts{"alpha", "beta", "", ""}));
  Excel().ActivateWorkbook(1);
  EXPECT_EQ(sheetTexts(), (Texts{"three", "four", "one", ""}));
  Excel().ActivateWorkbook(2);
  EXPECT_EQ(sheetTexts(), (Texts{"alpha", "beta", "", ""}));

  // Closed, every workbook reads as empty; one opened then is read afresh.
  Excel().CloseAllWorkbooks();
  EXPECT_EQ(sheetTexts(), (Texts{"", "", "", ""}));
  ASSERT_TRUE(OpenNew("third.xlsx", {{"丙", {TextCell("A1", "gamma")}}}));
  EXPECT_EQ(sheetTexts(), (Texts{"gamma", "", "", ""}));
}

}  // namespace
}  // namespace rc::testing
