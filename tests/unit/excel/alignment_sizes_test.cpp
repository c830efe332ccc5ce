// The layout of cells: alignment, the selection's layout, orientation, shrinking and wrapping on a caller's
// object, auto-fit, widths and heights, and hidden rows and columns.
#include <gtest/gtest.h>

#include <functional>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// Recorded lines keep the spelling the method used, so this path has a capital W while the width,
// height and hiding methods record "worksheets". The comparison is exact.
const std::string kAligned = "Worksheets.Item(ref int 2).Range(ref \"B2:C5\")";
// The steps that open every FormatSelectionLayout transcript here: the range is fetched and
// selected, then Selection is read back as the object to format.
const Lines kSelect = {"Range(ref \"A1:C3\")", "call Range(ref \"A1:C3\").select()", "Selection"};

// Each entry gives a name, an optional preparation of the server, the call, the expected lines and
// the expected result. A last number, where present, is the automation error code expected
// afterwards. Methods without a result return an empty string to fit the same shape.
TEST(AlignmentSizes, Transcripts) {
  ExpectTranscripts({
      {"SetRangeAlignment writes all nine members, in order",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B2:C5";
         // The arguments follow the order of the writes below: horizontal, indent, vertical,
         // add-indent, wrap, shrink, merge, reading order, orientation. The Range object is
         // fetched once and used for all nine writes.
         app.SetRangeAlignment(2, range, -4108, 2, -4160, true, true, false, true, -5002, 90);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 2)", kAligned,
        kAligned + ".HorizontalAlignment := ref int -4108", kAligned + ".IndentLevel := ref int 2",
        kAligned + ".VerticalAlignment := ref int -4160", kAligned + ".AddIndent := ref bool true",
        kAligned + ".WrapText := ref bool true", kAligned + ".ShrinkToFit := ref bool false",
        kAligned + ".MergeCells := ref bool true", kAligned + ".ReadingOrder := ref int -5002",
        kAligned + ".Orientation := ref int 90"},
       ""},
      {"SetRangeAlignment with only the horizontal alignment writes zeros and falses for the rest",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B2:C5";
         // Omitted arguments are written, not skipped. Setting the horizontal alignment alone this
         // way also writes false to MergeCells and WrapText and 0 to Orientation.
         app.SetRangeAlignment(2, range, -4108);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 2)", kAligned,
        kAligned + ".HorizontalAlignment := ref int -4108", kAligned + ".IndentLevel := ref int 0",
        kAligned + ".VerticalAlignment := ref int 0", kAligned + ".AddIndent := ref bool false",
        kAligned + ".WrapText := ref bool false", kAligned + ".ShrinkToFit := ref bool false",
        kAligned + ".MergeCells := ref bool false", kAligned + ".ReadingOrder := ref int 0",
        kAligned + ".Orientation := ref int 0"},
       ""},
      {"SetRangeHorizontalAlignment",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1";
         // No sheet number is taken: the range is read from the application itself, so it lies on
         // the active sheet. This method touches one property, unlike SetRangeAlignment.
         app.SetRangeHorizontalAlignment(range, -4152);
         return std::string();
       },
       {"Range(ref \"A1\")", "Range(ref \"A1\").HorizontalAlignment := ref int -4152"},
       ""},
      {"SetRangeVerticalAlignment",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1";
         // Also a single write, leaving the other alignment members as they were.
         app.SetRangeVerticalAlignment(range, -4107);
         return std::string();
       },
       {"Range(ref \"A1\")", "Range(ref \"A1\").VerticalAlignment := ref int -4107"},
       ""},
      {"AutoFitRange kind 1 fits the columns",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A:C";
         // Kind 1 selects Columns. The sheet is the active one, read through ActiveSheet.
         app.AutoFitRange(range, 1);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Range(ref \"A:C\")", "ActiveSheet.Range(ref \"A:C\").Columns",
        "call ActiveSheet.Range(ref \"A:C\").Columns.AutoFit()"},
       ""},
      {"AutoFitRange kind 0 fits the rows",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A:C";
         // The kind decides, not the shape of the range: A:C names whole columns, yet its rows are
         // fitted.
         app.AutoFitRange(range, 0);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Range(ref \"A:C\")", "ActiveSheet.Range(ref \"A:C\").Rows",
        "call ActiveSheet.Range(ref \"A:C\").Rows.AutoFit()"},
       ""},
      {"AutoFitRange kind 2 fits the rows",
       nullptr,
       [](ExcelApp& app) {
         Text range = "2:4";
         // Together with kind 0 this shows that the rows are the fallback, not a kind with a
         // number of its own.
         app.AutoFitRange(range, 2);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Range(ref \"2:4\")", "ActiveSheet.Range(ref \"2:4\").Rows",
        "call ActiveSheet.Range(ref \"2:4\").Rows.AutoFit()"},
       ""},
      {"SetSheetStandardWidth",
       nullptr,
       [](ExcelApp& app) {
         // The width belongs to the sheet, so no range is fetched.
         app.SetSheetStandardWidth(3, 12.5);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 3)",
        "worksheets.item(ref int 3).StandardWidth := ref double 12.5"},
       ""},
      {"SetSheetStandardWidth with the width omitted writes 0",
       nullptr,
       [](ExcelApp& app) {
         // The omitted width does not turn the call into a no-op; a 0 is written to the sheet.
         app.SetSheetStandardWidth(3);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 3)",
        "worksheets.item(ref int 3).StandardWidth := ref double 0"},
       ""},
      {"SetRangeColumnWidth",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B:D";
         // The caller's sheet number, range and width all travel by reference, which is why each
         // is marked ref in the lines.
         app.SetRangeColumnWidth(1, range, 20.25);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 1)", "worksheets.item(ref int 1).Range(ref \"B:D\")",
        "worksheets.item(ref int 1).Range(ref \"B:D\").ColumnWidth := ref double 20.25"},
       ""},
      {"SetRangeColumnWidth with the width omitted writes 0",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B:D";
         // As with the standard width, leaving the argument out writes 0. A caller who wants the
         // present width kept must not make this call.
         app.SetRangeColumnWidth(1, range);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 1)", "worksheets.item(ref int 1).Range(ref \"B:D\")",
        "worksheets.item(ref int 1).Range(ref \"B:D\").ColumnWidth := ref double 0"},
       ""},
      {"SetRangeRowHeight",
       nullptr,
       [](ExcelApp& app) {
         Text range = "3:3";
         // The whole number 30 is recorded as a double, because the height parameter is one.
         app.SetRangeRowHeight(2, range, 30);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).Range(ref \"3:3\")",
        "worksheets.item(ref int 2).Range(ref \"3:3\").RowHeight := ref double 30"},
       ""},
      {"SetRowsHidden with the switch omitted hides the rows",
       nullptr,
       [](ExcelApp& app) {
         Text range = "3:5";
         // The omitted switch means true here, unlike the omitted flags of SetRangeAlignment,
         // which mean false.
         app.SetRowsHidden(1, range);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 1)", "worksheets.item(ref int 1).Range(ref \"3:5\")",
        "call worksheets.item(ref int 1).Range(ref \"3:5\").EntireRow()",
        "worksheets.item(ref int 1).Range(ref \"3:5\").EntireRow().Hidden := bool true"},
       ""},
      {"SetRowsHidden given false shows the rows",
       nullptr,
       [](ExcelApp& app) {
         Text range = "3:5";
         // EntireRow is made as a method call, hence "call" and the parentheses in its path.
         // Hidden is written by value, so its line has no ref.
         app.SetRowsHidden(1, range, false);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 1)", "worksheets.item(ref int 1).Range(ref \"3:5\")",
        "call worksheets.item(ref int 1).Range(ref \"3:5\").EntireRow()",
        "worksheets.item(ref int 1).Range(ref \"3:5\").EntireRow().Hidden := bool false"},
       ""},
      {"SetColumnsHidden given true hides the columns",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C:D";
         // Follows the same steps as the rows, through EntireColumn.
         app.SetColumnsHidden(2, range, true);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).Range(ref \"C:D\")",
        "call worksheets.item(ref int 2).Range(ref \"C:D\").EntireColumn()",
        "worksheets.item(ref int 2).Range(ref \"C:D\").EntireColumn().Hidden := bool true"},
       ""},
      {"SetColumnsHidden with the switch omitted hides the columns",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C:D";
         // Omitting the switch has to give the same lines as passing true in the case above.
         app.SetColumnsHidden(2, range);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).Range(ref \"C:D\")",
        "call worksheets.item(ref int 2).Range(ref \"C:D\").EntireColumn()",
        "worksheets.item(ref int 2).Range(ref \"C:D\").EntireColumn().Hidden := bool true"},
       ""},
      {"FormatSelectionLayout with only the range only selects it", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C3";
         // Even with nothing to format, the selection is changed and read once, so the call is not
         // without effect.
         app.FormatSelectionLayout(range);
         return std::string();
       },
       kSelect, ""},
      {"FormatSelectionLayout with everything given: rows fitted before columns, orientation last", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C3";
         // The fifth argument fits the columns and the sixth the rows, yet the rows are fitted
         // first. CurrentRegion is read anew for each fit, and Orientation is written after both,
         // so fitting happens before the text is turned.
         app.FormatSelectionLayout(range, true, -4108, -4160, true, true, 45);
         return std::string();
       },
       Join({kSelect,
             {"Selection.WrapText := ref bool true", "Selection.HorizontalAlignment := ref int -4108",
              "Selection.VerticalAlignment := ref int -4160", "Selection.CurrentRegion",
              "Selection.CurrentRegion.Rows", "call Selection.CurrentRegion.Rows.AutoFit()",
              "Selection.CurrentRegion", "Selection.CurrentRegion.Columns",
              "call Selection.CurrentRegion.Columns.AutoFit()", "Selection.Orientation := ref int 45"}}),
       ""},
      {"FormatSelectionLayout with the fit-rows switch given false still fits the rows", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C3";
         // For the row fit, being given is what counts, not the value: the false in sixth place
         // still runs AutoFit. Arguments passed as {} leave no line, so neither alignment is
         // written and the columns are not fitted. The wrap switch is different, as its false is
         // written as a value.
         app.FormatSelectionLayout(range, false, {}, {}, {}, false);
         return std::string();
       },
       Join({kSelect,
             {"Selection.WrapText := ref bool false", "Selection.CurrentRegion",
              "Selection.CurrentRegion.Rows", "call Selection.CurrentRegion.Rows.AutoFit()"}}),
       ""},
      {"FormatSelectionLayout goes on quietly when the selection cannot be read",
       [](ScriptedServer& s) { s.Fail("Selection", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text range = "A1:C3";
         // The alignment and the column fit are requested but leave no lines, because they run on
         // an empty Selection object. Those later calls also explain the final code: -1 for an
         // empty object, not the -11 of the failed read.
         app.FormatSelectionLayout(range, {}, 1, {}, true);
         return std::string();
       },
       kSelect, "", -1},
      {"GetColumnWidthOnApplication reads the selection's column width",
       [](ScriptedServer& s) { s.Answer("Selection.ColumnWidth", Variant::Double(8.43)); },
       [](ExcelApp& app) { return Describe(app.GetColumnWidthOnApplication()); },
       {"Selection", "Selection.ColumnWidth"},
       "8.43"},
      {"GetColumnWidthOnApplication of columns of different widths gives 0",
       [](ScriptedServer& s) { s.Answer("Selection.ColumnWidth", Variant::Null()); },
       [](ExcelApp& app) { return Describe(app.GetColumnWidthOnApplication()); },
       {"Selection", "Selection.ColumnWidth"},
       "0"},
      {"SetColumnWidthOnApplication writes the selection's column width",
       nullptr,
       [](ExcelApp& app) { return Describe(app.SetColumnWidthOnApplication(15)); },
       {"Selection", "Selection.ColumnWidth := ref double 15"},
       "true"},
      {"SetColumnWidthOnApplication reports a rejected width",
       [](ScriptedServer& s) { s.Fail("Selection.ColumnWidth := ref double 300", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.SetColumnWidthOnApplication(300)); },
       {"Selection", "Selection.ColumnWidth := ref double 300"},
       "false",
       -11},
  });
}

// The orientation family works on the caller's object; the held application sees nothing of it.
struct ObjectCase {
  std::string name;
  // Gets the app under test and the object to work on, which comes from another server than the
  // app's own.
  std::function<void(ExcelApp&, ComObject&)> run;
  // What the caller's server must have recorded, from the first step to the last.
  Lines lines;
};

TEST(AlignmentSizes, TheCallersObjectFamily) {
  // Target used when no cell is chosen. The range text is passed by reference, and the member is
  // spelled in lower case here.
  const std::string range = "worksheets.item(ref int 2).range(ref \"B2:C3\")";
  // Item takes the row before the column, so 3 and 2 mean cell B3.
  const std::string cell = "worksheets.item(ref int 2).cells.item(ref int 3, ref int 2)";
  const Lines rangeSteps = {"worksheets", "worksheets.item(ref int 2)", range};
  const Lines cellSteps = {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).cells",
                           cell};
  // Target when row, column and range are all left out: the missing numbers are passed on as 0,
  // not rejected.
  const std::string origin = "worksheets.item(ref int 2).cells.item(ref int 0, ref int 0)";
  const Lines originSteps = {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).cells",
                             origin};
  const std::vector<ObjectCase> cases = {
      {"SetRangeOrientation with row and column given ignores the range text",
       [](ExcelApp& app, ComObject& object) {
         Text text = "B2:C3";
         // The order is object, sheet, value, row, column, range text. A given row and column win
         // over the text, so B2:C3 does not appear in the lines.
         app.SetRangeOrientation(object, 2, 90, 3, 2, text);
       },
       Join({cellSteps, {cell + ".Orientation := ref int 90"}})},
      {"SetRangeOrientation with row and column 0 writes on the range",
       [](ExcelApp& app, ComObject& object) {
         Text text = "B2:C3";
         // Zeros count as no cell, so the text decides.
         app.SetRangeOrientation(object, 2, -4171, 0, 0, text);
       },
       Join({rangeSteps, {range + ".Orientation := ref int -4171"}})},
      {"SetRangeOrientation with only the row 0 given and a range still writes on the range",
       [](ExcelApp& app, ComObject& object) {
         Text text = "B2:C3";
         // A row of 0 with no column is treated the same way as two zeros.
         app.SetRangeOrientation(object, 2, 45, 0, {}, text);
       },
       Join({rangeSteps, {range + ".Orientation := ref int 45"}})},
      {"SetRangeOrientation with row, column and range omitted writes on cells.item(0, 0)",
       [](ExcelApp& app, ComObject& object) { app.SetRangeOrientation(object, 2, 45); },
       Join({originSteps, {origin + ".Orientation := ref int 45"}})},
      {"SetRangeShrinkToFit on a cell",
       [](ExcelApp& app, ComObject& object) { app.SetRangeShrinkToFit(object, 2, true, 3, 2); },
       Join({cellSteps, {cell + ".ShrinkToFit := ref bool true"}})},
      {"SetRangeShrinkToFit on a range",
       [](ExcelApp& app, ComObject& object) {
         Text text = "B2:C3";
         // Omitted row and column also lead to the range. The value is false, which is still
         // written.
         app.SetRangeShrinkToFit(object, 2, false, {}, {}, text);
       },
       Join({rangeSteps, {range + ".ShrinkToFit := ref bool false"}})},
      {"SetRangeWrapText turns shrinking off, then reads the target afresh and wraps",
       [](ExcelApp& app, ComObject& object) {
         Text text = "B2:C3";
         // Two complete passes are recorded, 2 * (3 + 1) = 8 lines, since nothing obtained for the
         // first write is reused for the second. The first write is a fixed false without ref; the
         // second passes the caller's value.
         app.SetRangeWrapText(object, 2, true, {}, {}, text);
       },
       Join({Join({rangeSteps, {range + ".ShrinkToFit := bool false"}}),
             Join({rangeSteps, {range + ".WrapText := ref bool true"}})})},
      {"SetRangeWrapText on a cell",
       [](ExcelApp& app, ComObject& object) { app.SetRangeWrapText(object, 2, false, 3, 2); },
       Join({Join({cellSteps, {cell + ".ShrinkToFit := bool false"}}),
             Join({cellSteps, {cell + ".WrapText := ref bool false"}})})},
  };
  for (const ObjectCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Two servers keep the two objects apart: held answers for the app's own application, callers
    // for the object passed in. A step sent to the wrong one shows up in held.Lines().
    ScriptedServer held;
    // Has to come before CreateApplication, which finds its server through the registry.
    held.Register();
    ScriptedServer callers;
    ExcelApp app;
    ASSERT_TRUE(app.CreateApplication());
    ComObject object = callers.Application();
    // The starting count is taken once object exists, so the later comparison concerns just what
    // the method itself obtained.
    const int live = callers.LiveObjects();
    // Clears whatever the setup left, so the 0 checked below belongs to the method's own calls.
    SetAutomationLastError(0);
    c.run(app, object);
    EXPECT_EQ(callers.Lines(), c.lines);
    EXPECT_TRUE(held.Lines().empty()) << "the held application is not used";
    EXPECT_EQ(callers.LiveObjects(), live) << "an object obtained on the way was not released";
    EXPECT_EQ(AutomationLastError(), 0);
    // Comes after the checks, so nothing it may send to the held application can affect them.
    app.Destroy();
  }
}

// Neither the app nor the object has an application behind it. These methods return nothing, so
// the code -1 is the one sign of failure, and it is set back to 0 before each call to show that
// each method raises it anew.
TEST(AlignmentSizes, TheCallersObjectFamilyOnAnEmptyObject) {
  ExcelApp app;
  ComObject empty;
  Text text = "A1";
  SetAutomationLastError(0);
  app.SetRangeOrientation(empty, 1, 90, {}, {}, text);
  EXPECT_EQ(AutomationLastError(), -1);
  SetAutomationLastError(0);
  app.SetRangeShrinkToFit(empty, 1, true, 1, 1);
  EXPECT_EQ(AutomationLastError(), -1);
  SetAutomationLastError(0);
  // The wrap method makes two passes; the empty object stops neither with a crash, and the code is
  // -1 at the end.
  app.SetRangeWrapText(empty, 1, true, 1, 1);
  EXPECT_EQ(AutomationLastError(), -1);
}

// Each entry gives a name, a call and the expected result when no application was created. Methods
// without a result return an empty string, a width reads as 0 and a write reports false.
TEST(AlignmentSizes, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SetRangeAlignment",
       [](ExcelApp& app) {
         Text range = "A1";
         // Only the required arguments are given; the omitted ones still take part, since this
         // method writes all nine members.
         app.SetRangeAlignment(1, range, 1);
         return std::string();
       },
       ""},
      {"SetRangeHorizontalAlignment",
       [](ExcelApp& app) {
         Text range = "A1";
         app.SetRangeHorizontalAlignment(range, 1);
         return std::string();
       },
       ""},
      {"AutoFitRange",
       [](ExcelApp& app) {
         Text range = "A1";
         // Kind 1 takes the Columns route, which here starts from an ActiveSheet that cannot be
         // read.
         app.AutoFitRange(range, 1);
         return std::string();
       },
       ""},
      {"SetRangeRowHeight",
       [](ExcelApp& app) {
         Text range = "A1";
         app.SetRangeRowHeight(1, range, 3);
         return std::string();
       },
       ""},
      {"SetColumnsHidden",
       [](ExcelApp& app) {
         Text range = "A:A";
         // With the switch omitted this is a request to hide, and it too must fail without a sign
         // to the caller.
         app.SetColumnsHidden(1, range);
         return std::string();
       },
       ""},
      {"FormatSelectionLayout",
       [](ExcelApp& app) {
         Text range = "A1";
         // Every option is given, so each optional step is attempted on an empty selection instead
         // of being skipped.
         app.FormatSelectionLayout(range, true, 1, 1, true, true, 1);
         return std::string();
       },
       ""},
      {"GetColumnWidthOnApplication",
       [](ExcelApp& app) { return Describe(app.GetColumnWidthOnApplication()); }, "0"},
      {"SetColumnWidthOnApplication",
       [](ExcelApp& app) { return Describe(app.SetColumnWidthOnApplication(10)); }, "false"},
  });
}

}  // namespace
}  // namespace rc::testing
