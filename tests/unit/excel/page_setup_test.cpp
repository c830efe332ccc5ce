// Page setup and printing: the four page-setup writers, page breaks, the printed page count, preview and
// print-out, the active printer and the page-break display.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// Common prefix of the page-setup paths. The writers reach the page setup through ActiveSheet, not
// through the sheet's own path, so the same prefix serves whichever sheet number a case passes.
const std::string kPageSetup = "ActiveSheet.PageSetup";

// The steps of a page-setup writer on a given sheet before its writes.
Lines OnPageSetup(int sheet) {
  // The sheet is selected first and the page setup is then taken from ActiveSheet, so the order
  // matters: OnPageSetup(2) ends with the Select of item 2, ActiveSheet and ActiveSheet.PageSetup.
  // A selection that fails leaves the following writes on the sheet that was active before.
  const std::string item = "Worksheets.Item(ref int " + std::to_string(sheet) + ")";
  return {"Worksheets", item, "call " + item + ".Select()", "ActiveSheet", kPageSetup};
}

// The page-setup writes, each "Member := value".
Lines Writes(const Lines& writes) {
  Lines lines;
  for (const std::string& w : writes) lines.push_back(kPageSetup + "." + w);
  return lines;
}

// For methods without a return value: the case has no server script and an empty outcome, so the
// list of steps carries the check.
TranscriptCase NoResult(std::string name, std::function<void(ExcelApp&)> run, Lines lines) {
  return {std::move(name), nullptr, NoOutcome(std::move(run)), std::move(lines), ""};
}

TEST(PageSetup, PageSetupWriters) {
  // Empty braces stand for an omitted argument, which produces no write of its own; false, 0 and
  // the empty text count as given and are written. Either fit value is preceded by Zoom := false,
  // so with zoom 80 and one page wide the 80 is overwritten before FitToPagesWide is written.
  ExpectTranscripts({
      NoResult(
          "SetPageSetup with everything given but the fit values",
          [](ExcelApp& app) { app.SetPageSetup(2, 80, {}, {}, 9, 3, 2); },
          Join({OnPageSetup(2), Writes({"Orientation := ref int 2", "Zoom := ref int 80",
                                        "PaperSize := ref int 9", "FirstPageNumber := ref int 3"})})),
      NoResult(
          "SetPageSetup with zoom 80 and fit to pages wide 1: the zoom is switched off again",
          [](ExcelApp& app) { app.SetPageSetup({}, 80, 1, {}, {}, {}, 1); },
          Join({OnPageSetup(1),
                Writes({"Zoom := ref int 80", "Zoom := var bool false", "FitToPagesWide := ref int 1"})})),
      NoResult(
          "SetPageSetup with only fit to pages tall",
          [](ExcelApp& app) { app.SetPageSetup({}, {}, {}, 2, {}, {}, 1); },
          Join({OnPageSetup(1), Writes({"Zoom := var bool false", "FitToPagesTall := ref int 2"})})),
      NoResult(
          "SetPageSetup with both fit values switches the zoom off before each",
          [](ExcelApp& app) { app.SetPageSetup({}, {}, 1, 3, {}, {}, 1); },
          Join({OnPageSetup(1), Writes({"Zoom := var bool false", "FitToPagesWide := ref int 1",
                                        "Zoom := var bool false", "FitToPagesTall := ref int 3"})})),
      {"SetPageSetup with the sheet omitted selects the active sheet and writes nothing else",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Double(4)); },
       [](ExcelApp& app) {
         // With no sheet number, the index of the active sheet is read first and used as if it had
         // been passed: the scripted Double 4 arrives as the int 4 in Worksheets.Item.
         app.SetPageSetup();
         return std::string();
       },
       Join({{"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"}, OnPageSetup(4)}), ""},
      NoResult(
          "SetHeaderFooter writes the given texts and switches in order",
          [](ExcelApp& app) {
            Text left = "&D";
            Text centre = T("工资表");
            Text rightFooter = "&P/&N";
            // The six texts come in the order left, centre and right header, then left, centre and
            // right footer, followed by four switches and the sheet. The two switches given as
            // false are still written, whereas the three omitted texts leave no step.
            app.SetHeaderFooter(left, centre, {}, {}, {}, rightFooter, true, false, true, false, 2);
          },
          Join({OnPageSetup(2),
                Writes({"LEFTHeader := ref \"&D\"", "CenterHeader := ref \"工资表\"",
                        "RIGHTFooter := ref \"&P/&N\"", "OddAndEvenPagesHeaderFooter := ref bool true",
                        "DifferentFirstPageHeaderFooter := ref bool false",
                        "ScaleWithDocHeaderFooter := ref bool true",
                        "AlignMarginsHeaderFooter := ref bool false"})})),
      NoResult(
          "SetHeaderFooter with all six texts, an empty one included",
          [](ExcelApp& app) {
            // The empty c must still appear as a write of "" to RIGHTHeader; if empty texts were
            // skipped, a header could not be cleared through this method.
            Text a = "a", b = "b", c = "", d = "d", e = "e", f = "f";
            app.SetHeaderFooter(a, b, c, d, e, f, {}, {}, {}, {}, 1);
          },
          Join({OnPageSetup(1), Writes({"LEFTHeader := ref \"a\"", "CenterHeader := ref \"b\"",
                                        "RIGHTHeader := ref \"\"", "LEFTFooter := ref \"d\"",
                                        "CenterFooter := ref \"e\"", "RIGHTFooter := ref \"f\""})})),
      NoResult(
          "SetPrintOptions with everything given, over then down",
          [](ExcelApp& app) {
            Text area = "A1:F40";
            Text rows = "$1:$2";
            Text columns = "$A:$A";
            // Order is derived, not passed through: the eighth argument true becomes the double 2,
            // false becomes 1, and an omitted one writes nothing. Its step also comes before
            // PrintComments and PrintErrors, which take the two integers as given.
            app.SetPrintOptions(area, rows, columns, true, false, true, false, true, -4186, 2, 1);
          },
          Join({OnPageSetup(1),
                Writes({"PrintArea := ref \"A1:F40\"", "PrintTitleRows := ref \"$1:$2\"",
                        "PrintTitleColumns := ref \"$A:$A\"", "PrintGridlines := ref bool true",
                        "BlackAndWhite := ref bool false", "Draft := ref bool true",
                        "PrintHeadings := ref bool false", "Order := double 2",
                        "PrintComments := ref int -4186", "PrintErrors := ref int 2"})})),
      NoResult(
          "SetPrintOptions with the over-then-down switch false writes Order 1",
          [](ExcelApp& app) { app.SetPrintOptions({}, {}, {}, {}, {}, {}, {}, false, {}, {}, 3); },
          Join({OnPageSetup(3), Writes({"Order := double 1"})})),
      NoResult(
          "SetPrintOptions with the switch omitted writes no Order",
          [](ExcelApp& app) {
            Text area = "A1:B2";
            app.SetPrintOptions(area, {}, {}, {}, {}, {}, {}, {}, {}, {}, 3);
          },
          Join({OnPageSetup(3), Writes({"PrintArea := ref \"A1:B2\""})})),
      NoResult(
          "SetPageMargins converts centimetres to points of 0.035 cm and centres by doubles",
          [](ExcelApp& app) { app.SetPageMargins(0.7, 1.4, 2.5, 3.5, 1.75, 0, true, false, 2); },
          Join({OnPageSetup(2),
                Writes({"HeaderMargin := double 20", "FooterMargin := double 40",
                        "TopMargin := double 71.4285714285714", "BottomMargin := double 100",
                        "LeftMargin := double 50", "RightMargin := double 0",
                        "CenterHorizontally := double 57.1428571428571", "CenterVertically := double 0"})})),
      NoResult(
          "SetPageMargins with only the top margin",
          [](ExcelApp& app) { app.SetPageMargins({}, {}, 2.5, {}, {}, {}, {}, {}, 1); },
          Join({OnPageSetup(1), Writes({"TopMargin := double 71.4285714285714"})})),
      {"A page-setup writer on a sheet that cannot be selected works on the active sheet",
       [](ScriptedServer& s) { s.Fail("Worksheets.Item(ref int 9)", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The failing item stops the selection, not the method: no Select step follows
         // Worksheets.Item, yet the orientation is written to the sheet that is active at that
         // moment.
         app.SetPageSetup(1, {}, {}, {}, {}, {}, 9);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 9)", "ActiveSheet", kPageSetup,
        kPageSetup + ".Orientation := ref int 1"},
       ""},
  });
}

// The transcript shows doubles with 15 significant digits, which cannot tell neighbouring values
// apart, so this test compares the recorded numbers themselves. A margin is its centimetres
// divided by 0.035: 0.7 gives 20 and 3.5 gives 100.
TEST(PageSetup, MarginsAreExactDoubles) {
  ScriptedServer server;
  server.Register();
  ExcelApp app;
  ASSERT_TRUE(app.CreateApplication());
  app.SetPageMargins({}, {}, 2.5, {}, {}, {}, true, {}, 1);
  std::vector<double> written;
  for (const Step& step : server.Steps())
    if (step.kind == MemberKind::PropertyPut) {
      // The value being put is the last argument of the step. The type is asserted first, so a
      // wrong type ends the test with the step's text instead of being read as a double.
      ASSERT_EQ(step.args.back().value.Type(), VariantType::Double) << step.line;
      written.push_back(step.args.back().value.AsDouble());
    }
  // The order is that of the writes: the top margin, then CenterHorizontally, for which true is
  // expected as 2 / 0.035, about 57.14, and not as a boolean.
  EXPECT_EQ(written, (std::vector<double>{2.5 / 0.035, 2 / 0.035}));
  // The exact conversion would give about 70.87 points against the 71.43 expected here, so
  // replacing the divisor would shift the margins and fail this test.
  EXPECT_NE(written[0], 2.5 * 72 / 2.54);
}

TEST(PageSetup, Transcripts) {
  // The path is in lower case because the transcript keeps member names as the method spells them;
  // other cases in this test expect Workbooks or WorkSheets, so the spelling must not be unified
  // here.
  const std::string range = "worksheets.item(ref int 2).range(ref \"A20\")";
  ExpectTranscripts({
      NoResult("SetRangePageBreak with the switch omitted writes the text 1",
               [](ExcelApp& app) {
                 Text cell = "A20";
                 // Leaving the switch out means true. The value is put as the text 1, or 0 for
                 // false, and not as a number or boolean.
                 app.SetRangePageBreak(2, cell);
               },
               {"worksheets", "worksheets.item(ref int 2)", range, range + ".pagebreak := \"1\""}),
      NoResult("SetRangePageBreak given true writes the text 1",
               [](ExcelApp& app) {
                 Text cell = "A20";
                 app.SetRangePageBreak(2, cell, true);
               },
               {"worksheets", "worksheets.item(ref int 2)", range, range + ".pagebreak := \"1\""}),
      NoResult("SetRangePageBreak given false writes the text 0",
               [](ExcelApp& app) {
                 Text cell = "A20";
                 app.SetRangePageBreak(2, cell, false);
               },
               {"worksheets", "worksheets.item(ref int 2)", range, range + ".pagebreak := \"0\""}),
      NoResult("PrintPreviewWorkbook", [](ExcelApp& app) { app.PrintPreviewWorkbook(2); },
               {"Workbooks", "Workbooks.Item(ref int 2)", "call Workbooks.Item(ref int 2).PrintPreview()"}),
      NoResult("PrintOutSheet", [](ExcelApp& app) { app.PrintOutSheet(3); },
               {"WorkSheets", "WorkSheets.Item(ref int 3)", "call WorkSheets.Item(ref int 3).PrintOut()"}),
      {"PrintOutSheet with the sheet omitted prints the active sheet",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Int(2)); },
       [](ExcelApp& app) {
         // Unlike the page-setup writers, printing with no sheet selects nothing: the active index
         // 2 is resolved and PrintOut is called on that item directly.
         app.PrintOutSheet();
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "WorkSheets", "WorkSheets.Item(ref int 2)",
        "call WorkSheets.Item(ref int 2).PrintOut()"},
       ""},
      {"GetActivePrinter and GetActivePrinter2 give the same text",
       [](ScriptedServer& s) { s.Answer("ActivePrinter", Variant::FromText("PDF on Ne00:")); },
       [](ExcelApp& app) {
         // Both reads leave the same step, so the expected pair of lines holds whichever operand
         // is evaluated first.
         return Describe(app.GetActivePrinter()) + " " + Describe(app.GetActivePrinter2());
       },
       {"ActivePrinter", "ActivePrinter"},
       "\"PDF on Ne00:\" \"PDF on Ne00:\""},
      {"GetActivePrinter that fails gives the empty text",
       [](ScriptedServer& s) { s.Fail("ActivePrinter", InvokeStatus::MemberNotFound); },
       [](ExcelApp& app) { return Describe(app.GetActivePrinter2()); },
       {"ActivePrinter"},
       "\"\"",
       -12},
      {"SetActivePrinter",
       nullptr,
       [](ExcelApp& app) {
         Text name = "Laser";
         return Describe(app.SetActivePrinter(name));
       },
       {"ActivePrinter := ref \"Laser\""},
       "true"},
      {"SetActivePrinter reports a rejected printer",
       [](ScriptedServer& s) { s.Fail("ActivePrinter := ref \"None\"", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text name = "None";
         return Describe(app.SetActivePrinter(name));
       },
       {"ActivePrinter := ref \"None\""},
       "false",
       -11},
      {"GetDisplayPageBreaks reads the active sheet's switch",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.DisplayPageBreaks", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.GetDisplayPageBreaks()); },
       {"ActiveSheet", "ActiveSheet.DisplayPageBreaks"},
       "true"},
      {"SetDisplayPageBreaks writes the active sheet's switch",
       nullptr,
       [](ExcelApp& app) { return Describe(app.SetDisplayPageBreaks(false)); },
       {"ActiveSheet", "ActiveSheet.DisplayPageBreaks := ref bool false"},
       "true"},
  });
}

// Two ways to count pages are told apart by their scripted answers: 3 comes from the Excel 4 macro
// and 5 from PageSetup.Pages.Count, so the outcome and the steps both show which way was taken.
TEST(PageSetup, PrintedPageCount) {
  const Lines macro = {"call ExecuteExcel4Macro(\"GET.DOCUMENT(50)\")"};
  const Lines pages = {"ActiveSheet", "ActiveSheet.PageSetup", "ActiveSheet.PageSetup.Pages",
                       "ActiveSheet.PageSetup.Pages.Count"};
  auto answers = [](ScriptedServer& s, const char* version) {
    // The cases that pass a year script no version, because the expected steps then contain no
    // read of Version.
    if (version) s.Answer("Version", Variant::FromText(version));
    s.Answer("call ExecuteExcel4Macro(\"GET.DOCUMENT(50)\")", Variant::Double(3));
    s.Answer("ActiveSheet.PageSetup.Pages.Count", Variant::Int(5));
  };
  std::vector<TranscriptCase> cases;
  // The application's own version decides when no year is given.
  // An unknown version (16.0, or none read) gives the year text "版本未知", which counts as 0.
  const std::pair<const char*, bool> versions[] = {{"8.0", true},   {"9.0", true},   {"10.0", true},
                                                   {"11.0", true},  {"16.0", true},  {"", true},
                                                   {"12.0", false}, {"14.0", false}, {"15.0", false}};
  // Without a year, versions 8.0 to 11.0 take the macro and 12.0, 14.0 and 15.0 take the page
  // count. 16.0 and an empty version land on the macro side because their year counts as 0, which
  // sorts with the early years.
  for (const auto& [version, old] : versions) {
    // The lambdas copy what they need, since they run in ExpectTranscripts after the loop
    // variables are gone.
    cases.push_back({std::string("without a year on version ") + version,
                     [answers, version](ScriptedServer& s) { answers(s, version); },
                     [](ExcelApp& app) { return Describe(app.GetPrintedPageCount()); },
                     Join({{"Version"}, old ? macro : pages}), old ? "3" : "5"});
  }
  // A given year decides alone: the macro for exactly 2003, the page count for every other year.
  for (int year : {97, 2000, 2002, 2003, 2007, 2010, 2013, 2016}) {
    // The rule for a given year is narrower than the one for a detected version: 2000 goes to the
    // page count here, while version 9.0 without a year uses the macro. Treating the two alike
    // would change the result for early years.
    const bool old = year == 2003;
    cases.push_back({"with the year " + std::to_string(year),
                     [answers](ScriptedServer& s) { answers(s, nullptr); },
                     [year](ExcelApp& app) { return Describe(app.GetPrintedPageCount(year)); },
                     old ? macro : pages, old ? "3" : "5"});
  }
  cases.push_back({"a macro answer that is no number counts 0",
                   [](ScriptedServer& s) {
                     s.Answer("call ExecuteExcel4Macro(\"GET.DOCUMENT(50)\")", Variant::FromText("#N/A"));
                   },
                   [](ExcelApp& app) { return Describe(app.GetPrintedPageCount(2003)); }, macro, "0"});
  // The walk ends at the failing member: Count is not asked for, and the caller sees 0, which does
  // not tell a failure from a count of zero.
  cases.push_back({"a page count that cannot be read counts 0",
                   [](ScriptedServer& s) { s.Fail("ActiveSheet.PageSetup.Pages", InvokeStatus::Exception); },
                   [](ExcelApp& app) { return Describe(app.GetPrintedPageCount(2010)); },
                   {"ActiveSheet", "ActiveSheet.PageSetup", "ActiveSheet.PageSetup.Pages"},
                   "0",
                   -1});
  // 2.9 gives 2, so the count is cut off and not rounded to 3.
  cases.push_back(
      {"a fractional page count is truncated",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.PageSetup.Pages.Count", Variant::Double(2.9)); },
       [](ExcelApp& app) { return Describe(app.GetPrintedPageCount(2013)); }, pages, "2"});
  ExpectTranscripts(cases);
}

// With no application behind the instance, methods without a result must simply return, and the
// others give their neutral value: 0, the empty text or false. The lambdas of the former return an
// empty string so that they fit the same table.
TEST(PageSetup, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SetPageSetup",
       [](ExcelApp& app) {
         app.SetPageSetup(1, 2, 3, 4, 5, 6);
         return std::string();
       },
       ""},
      {"SetHeaderFooter",
       [](ExcelApp& app) {
         Text text = "x";
         app.SetHeaderFooter(text, text, text, text, text, text, true, true, true, true);
         return std::string();
       },
       ""},
      {"SetPrintOptions",
       [](ExcelApp& app) {
         app.SetPrintOptions({}, {}, {}, true, true, true, true, true, 1, 1, 1);
         return std::string();
       },
       ""},
      {"SetPageMargins",
       [](ExcelApp& app) {
         app.SetPageMargins(1, 1, 1, 1, 1, 1, true, true);
         return std::string();
       },
       ""},
      {"SetRangePageBreak",
       [](ExcelApp& app) {
         Text cell = "A2";
         app.SetRangePageBreak(1, cell);
         return std::string();
       },
       ""},
      {"GetPrintedPageCount", [](ExcelApp& app) { return Describe(app.GetPrintedPageCount()); }, "0"},
      {"GetPrintedPageCount with a late year",
       [](ExcelApp& app) { return Describe(app.GetPrintedPageCount(2010)); }, "0"},
      {"PrintPreviewWorkbook",
       [](ExcelApp& app) {
         app.PrintPreviewWorkbook(1);
         return std::string();
       },
       ""},
      {"PrintOutSheet",
       [](ExcelApp& app) {
         app.PrintOutSheet();
         return std::string();
       },
       ""},
      {"GetActivePrinter", [](ExcelApp& app) { return Describe(app.GetActivePrinter()); }, "\"\""},
      {"SetActivePrinter",
       [](ExcelApp& app) {
         Text name = "x";
         return Describe(app.SetActivePrinter(name));
       },
       "false"},
      {"GetDisplayPageBreaks", [](ExcelApp& app) { return Describe(app.GetDisplayPageBreaks()); }, "false"},
      {"SetDisplayPageBreaks", [](ExcelApp& app) { return Describe(app.SetDisplayPageBreaks(true)); },
       "false"},
  });
}

}  // namespace
}  // namespace rc::testing
