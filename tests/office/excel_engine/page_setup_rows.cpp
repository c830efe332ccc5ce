// Page setup and printing: the page style of a sheet, headers and footers, print options, margins, page
// breaks, the page count, preview and print-out, the printer and the page-break display.
#include <com/sun/star/awt/Size.hpp>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

template <class T>
T Page(EngineTable& t, int sheet, const char* name) {
  T value{};
  t.Read().PageStyleProperty(sheet, name) >>= value;
  return value;
}

// The page styles are shared between sheets that use the same one: each sheet of the fixture gets its own,
// so that a write on one sheet shows on that sheet alone.
void OpenPrintable(EngineTable& t) {
  std::vector<FixtureCell> rows;
  for (const char* a : {"A1", "A60", "A120"}) rows.push_back(TextCell(a, "行"));
  ASSERT_TRUE(t.OpenNew("print.xlsx", {{"数据", rows}, {"Sheet2", {TextCell("A1", "second")}}}));
}

const EngineRow kRows[] = {
    {"SetPageSetup",
     [](EngineTable& t) {
       OpenPrintable(t);
       // landscape, 80 %, A4 (9), pages numbered from 3, on sheet 1
       t.Excel().SetPageSetup(2, 80, {}, {}, 9, 3, 1);
       EXPECT_TRUE(Page<bool>(t, 1, "IsLandscape"));
       EXPECT_EQ(Page<sal_Int16>(t, 1, "PageScale"), 80);
       EXPECT_EQ(Page<sal_Int16>(t, 1, "FirstPageNumber"), 3);
       EXPECT_EQ(Page<css::awt::Size>(t, 1, "Size").Width, 29700);  // A4 across
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
       // Fitting to pages replaces the zoom.
       t.Excel().SetPageSetup({}, 50, 1, 2, {}, {}, 1);
       EXPECT_EQ(Page<sal_Int16>(t, 1, "ScaleToPagesX"), 1);
       EXPECT_EQ(Page<sal_Int16>(t, 1, "ScaleToPagesY"), 2);
     }},
    {"SetHeaderFooter",
     [](EngineTable& t) {
       Text left = T("左页眉"), centre = T("中页眉"), right = T("右页脚");
       t.Excel().SetHeaderFooter(left, centre, {}, {}, {}, right, {}, {}, {}, {}, 2);
       EXPECT_EQ(t.Read().HeaderFooterText(2, true, 0), "左页眉");
       EXPECT_EQ(t.Read().HeaderFooterText(2, true, 1), "中页眉");
       EXPECT_EQ(t.Read().HeaderFooterText(2, false, 2), "右页脚");
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
       // Odd and even pages with headers of their own; and back.
       t.Excel().SetHeaderFooter({}, {}, {}, {}, {}, {}, true, {}, {}, {}, 2);
       EXPECT_FALSE(Page<bool>(t, 2, "HeaderIsShared"));
       EXPECT_FALSE(Page<bool>(t, 2, "FooterIsShared"));
       t.Excel().SetHeaderFooter({}, {}, {}, {}, {}, {}, false, {}, {}, {}, 2);
       EXPECT_TRUE(Page<bool>(t, 2, "HeaderIsShared"));
       // A first page of its own the office's sheets have not: refused.
       t.Excel().SetHeaderFooter({}, {}, {}, {}, {}, {}, {}, true, {}, {}, 2);
       EXPECT_NE(AutomationLastError(), 0);
     }},
    {"SetPrintOptions",
     [](EngineTable& t) {
       Text area = "A1:B4", titles = "$1:$1";
       // print area, the first row repeated, gridlines, headings, over then down
       t.Excel().SetPrintOptions(area, titles, {}, true, {}, {}, true, true, {}, {}, 1);
       EXPECT_EQ(t.Read().PrintArea(1), "A1:B4");
       EXPECT_EQ(t.Read().TitleRows(1), "1:1");
       EXPECT_TRUE(Page<bool>(t, 1, "PrintGrid"));
       EXPECT_TRUE(Page<bool>(t, 1, "PrintHeaders"));
       EXPECT_FALSE(Page<bool>(t, 1, "PrintDownFirst"));
       t.Excel().SetPrintOptions({}, {}, {}, {}, {}, {}, {}, {}, 1, {}, 1);  // comments at the end
       EXPECT_TRUE(Page<bool>(t, 1, "PrintAnnotations"));
       t.Excel().SetPrintOptions({}, {}, {}, {}, {}, {}, {}, {}, 16, {}, 1);  // where they stand: not had
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_TRUE(Page<bool>(t, 1, "PrintAnnotations"));
       Text two = "1:2", columns = "$A:$B";
       t.Excel().SetPrintOptions({}, two, columns, {}, {}, {}, {}, {}, {}, {}, 1);
       EXPECT_EQ(t.Read().TitleRows(1), "1:2");
       EXPECT_EQ(t.Read().TitleColumns(1), "A:B");
       Text bad = T("第一行");
       t.Excel().SetPrintOptions({}, bad, {}, {}, {}, {}, {}, {}, {}, {}, 1);
       EXPECT_NE(AutomationLastError(), 0);  // no rows named: refused, the titles stay
       EXPECT_EQ(t.Read().TitleRows(1), "1:2");
       Text none = "";
       t.Excel().SetPrintOptions({}, none, {}, {}, {}, {}, {}, {}, {}, {}, 1);
       EXPECT_EQ(t.Read().TitleRows(1), "");
     }},
    {"SetPageMargins",
     [](EngineTable& t) {
       // centimetres, written as points of 0.035 cm; read back in hundredths of a millimetre. The margins
       // reach to the cells, past the header and the footer that the page style keeps inside its own.
       t.Excel().SetPageMargins({}, {}, 2.5, 1.75, 3.5, {}, true, {}, 1);
       auto band = [&](const char* on, const char* height) {
         return Page<bool>(t, 1, on) ? Page<sal_Int32>(t, 1, height) : 0;
       };
       EXPECT_NEAR(Page<sal_Int32>(t, 1, "TopMargin") + band("HeaderIsOn", "HeaderHeight"), 2520, 3);
       EXPECT_NEAR(Page<sal_Int32>(t, 1, "BottomMargin") + band("FooterIsOn", "FooterHeight"), 1764, 3);
       EXPECT_NEAR(Page<sal_Int32>(t, 1, "LeftMargin"), 3528, 3);
       EXPECT_TRUE(Page<bool>(t, 1, "CenterHorizontally"));
       EXPECT_FALSE(Page<bool>(t, 1, "CenterVertically"));
     }},
    {"SetRangePageBreak",
     [](EngineTable& t) {
       Text range = "A3";
       t.Excel().SetRangePageBreak(1, range);
       EXPECT_EQ(AutomationLastError(), 0);
       bool starts = false;
       t.Read().RowProperty(1, 3, "IsManualPageBreak") >>= starts;
       EXPECT_TRUE(starts);
       t.Excel().SetRangePageBreak(1, range, false);
       t.Read().RowProperty(1, 3, "IsManualPageBreak") >>= starts;
       EXPECT_FALSE(starts);
     }},
    {"GetPrintedPageCount",
     [](EngineTable& t) {
       OpenPrintable(t);
       const int pages = t.Read().PrintedPages(1);
       EXPECT_GT(pages, 1);
       EXPECT_EQ(t.Excel().GetPrintedPageCount(), pages);
       EXPECT_EQ(t.Excel().GetPrintedPageCount(2003), pages);  // through the sheet macro
     }},
    {"PrintPreviewWorkbook",
     [](EngineTable& t) {
       // The office's workbook has no preview that a call could open and close: it fails at once, without
       // waiting for a user, and the document is as it was.
       t.Excel().PrintPreviewWorkbook(1);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_TRUE(t.Office().Alive());
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName()), "book.xlsx");
     }},
    {"PrintOutSheet",
     [](EngineTable& t) {
       // No printer here: the print-out fails quietly instead of waiting for one.
       t.Excel().PrintOutSheet(1);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_TRUE(t.Office().Alive());
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");
     }},
    {"GetActivePrinter",
     [](EngineTable& t) {
       EXPECT_EQ(ToUtf8(t.Excel().GetActivePrinter()), t.Read().PrinterName());
       EXPECT_FALSE(t.Read().PrinterName().empty());
     }},
    {"GetActivePrinter2",
     [](EngineTable& t) {
       EXPECT_EQ(ToUtf8(t.Excel().GetActivePrinter2()), t.Read().PrinterName());
       CloseAllDocuments(t.Office());  // without a workbook, the office's default printer
       EXPECT_FALSE(t.Excel().GetActivePrinter2().empty());
       EXPECT_EQ(AutomationLastError(), 0);
     }},
    {"SetActivePrinter",
     [](EngineTable& t) {
       Text unknown = T("没有这台打印机");
       EXPECT_FALSE(t.Excel().SetActivePrinter(unknown));
       EXPECT_NE(t.Read().PrinterName(), "没有这台打印机");
       Text known = FromUtf8(t.Read().PrinterName());
       EXPECT_TRUE(t.Excel().SetActivePrinter(known));
       EXPECT_EQ(t.Read().PrinterName(), ToUtf8(known));
     }},
    {"GetDisplayPageBreaks",
     [](EngineTable& t) {
       bool shown = true;
       t.Read().ViewProperty("ShowPageBreaks") >>= shown;
       EXPECT_EQ(t.Excel().GetDisplayPageBreaks(), shown);
       EXPECT_TRUE(t.Excel().SetDisplayPageBreaks(!shown));
       EXPECT_EQ(t.Excel().GetDisplayPageBreaks(), !shown);
     }},
    {"SetDisplayPageBreaks",
     [](EngineTable& t) {
       for (bool show : {true, false}) {
         EXPECT_TRUE(t.Excel().SetDisplayPageBreaks(show));
         bool shown = !show;
         t.Read().ViewProperty("ShowPageBreaks") >>= shown;
         EXPECT_EQ(shown, show);
       }
     }},
};

RC_ENGINE_ROWS(page_setup, kRows);

}  // namespace
}  // namespace rc::testing
