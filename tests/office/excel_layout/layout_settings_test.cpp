// Fills, borders, alignment, sizes, page setup and application settings of ExcelApp against the spreadsheet
// application, each effect read back through the object model.
#include <gtest/gtest.h>

#include "excel/excel_app.h"
#include "platform/office/office_servers.h"
#include "tests/support/office/workbook_fixture.h"

namespace rc {
namespace {

using testing::FixtureCell;
using Kind = FixtureCell::Kind;

// GoogleTest builds a new fixture for each test, so each gets its own application, folder and
// two-sheet workbook, and no setting carries over from one test to the next.
class Layout : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterOfficeServers();
    ASSERT_TRUE(app_.CreateApplication());
    const std::string path = folder_.Path("layout.xlsx");
    // The workbook is made by the process behind app_, so the application has to exist before this
    // point. The file is then opened through app_ itself, which makes First the active sheet.
    ASSERT_TRUE(testing::MakeWorkbook(
        testing::ProcessOf(*app_.application), path,
        {{"First", {{"A1", Kind::Text, 0, "name", ""}, {"B1", Kind::Number, 12, "", ""}}},
         {"Second", {{"A1", Kind::Number, 1, "", ""}}}}));
    Text file = FromUtf8(path);
    ASSERT_FALSE(app_.OpenWorkbook(file).IsEmpty()) << AutomationLastError();
  }
  // GoogleTest runs this even when an ASSERT in SetUp failed, so it can also meet an application
  // with no workbook open.
  void TearDown() override {
    app_.QuitApplication();
    app_.Destroy();
  }

  // Worksheets.Item(sheet).Range(range), read for checking.
  ComObject RangeOn(int sheet, const char* range) {
    // Goes through the object model and not through the setters under test. The sheet is named by
    // number, so the check does not depend on which one is active.
    return app_.application->ReadObject("Worksheets")
        .ReadObject("Item", {sheet})
        .ReadObject("Range", {range});
  }
  ComObject PageSetupOf(int sheet) {
    return app_.application->ReadObject("Worksheets").ReadObject("Item", {sheet}).ReadObject("PageSetup");
  }

  // Members are destroyed in reverse order, so app_ goes before the folder that holds its
  // workbook.
  testing::TempFolder folder_;
  ExcelApp app_;
};

TEST_F(Layout, Fills) {
  Text range = "B2:C3";
  // RgbColor puts red in the lowest byte, so pure red is read back as 255.
  app_.SetRangeInterior(1, range, app_.RgbColor(255, 0, 0));
  EXPECT_EQ(RangeOn(1, "B2").ReadObject("Interior").ReadNumber("Color"), 255);
  app_.SetRangeInterior(1, range, app_.RgbColor(0, 0, 255), app_.RgbColor(0, 255, 0), 2);
  EXPECT_EQ(RangeOn(1, "C3").ReadObject("Interior").ReadNumber("Pattern"), 2);
  // Blue sits in the third byte: 255 * 65536 = 16711680. So Color is the first colour passed, not
  // the green given after it.
  EXPECT_EQ(RangeOn(1, "C3").ReadObject("Interior").ReadNumber("Color"), 16711680);
  Text cell = "D4";
  // This call takes no sheet number; the fill is expected on the first sheet, the active one.
  app_.SetRangeInteriorColorIndex(cell, 6);
  EXPECT_EQ(RangeOn(1, "D4").ReadObject("Interior").ReadNumber("ColorIndex"), 6);
}

TEST_F(Layout, Borders) {
  Text range = "B2:D4";
  // The arguments after the range are weight 2, line style 1 and border item 9, and the last one
  // is the sheet number.
  app_.SetRangeBorders(range, 2, 1, 9, 255, 1);
  ComObject bottom = RangeOn(1, "B2:D4").ReadObject("Borders").ReadObject("Item", {9});
  EXPECT_EQ(bottom.ReadNumber("LineStyle"), 1);
  EXPECT_EQ(bottom.ReadNumber("Weight"), 2);
  Text first = "F2", last = "H5";
  Text block = "A6:C8";
  app_.SetRangeBorders(block, 2, 1, 13, 255, 1);
  // B7 is the middle cell of A6:C8, so a line on any of its sides can only be one of the inside
  // lines.
  EXPECT_EQ(RangeOn(1, "B7").ReadObject("Borders").ReadObject("Item", {8}).ReadNumber("LineStyle"), 1);
  app_.SetRangeBorders(block, 4, 1, 14, 0, 2);
  // This time the block is on sheet 2, and the weight is read from the range's own edge.
  EXPECT_EQ(RangeOn(2, "A6:C8").ReadObject("Borders").ReadObject("Item", {7}).ReadNumber("Weight"), 4);
  app_.DrawRangeGridContinuous(first, last, 4);
  ComObject borders = RangeOn(1, "F2:H5").ReadObject("Borders");
  // The grid is given by its two corner cells, F2 and H5. Outer edges and inside lines must all
  // have the same style and weight.
  for (int item : {7, 8, 9, 10, 11, 12}) {
    ComObject line = borders.ReadObject("Item", {item});
    EXPECT_EQ(line.ReadNumber("LineStyle"), 1) << item;
    EXPECT_EQ(line.ReadNumber("Weight"), 4) << item;
  }
}

TEST_F(Layout, AlignmentAndSizes) {
  Text range = "A1:B2";
  // The {} arguments are left empty, so only the two alignments and the wrapping are given. Both
  // alignments are read back as the same constants.
  app_.SetRangeAlignment(1, range, -4108, {}, -4160, {}, true);
  ComObject cells = RangeOn(1, "A1:B2");
  EXPECT_EQ(cells.ReadNumber("HorizontalAlignment"), -4108);
  EXPECT_EQ(cells.ReadNumber("VerticalAlignment"), -4160);
  EXPECT_TRUE(cells.ReadBool("WrapText"));
  Text columns = "C:D";
  app_.SetRangeColumnWidth(1, columns, 20);
  // Widths and heights are compared with a tolerance of half a unit, not exactly.
  EXPECT_NEAR(RangeOn(1, "C1").ReadNumber("ColumnWidth"), 20, 0.5);
  Text rows = "3:3";
  app_.SetRangeRowHeight(1, rows, 30);
  EXPECT_NEAR(RangeOn(1, "A3").ReadNumber("RowHeight"), 30, 0.5);
  Text hidden = "5:6";
  // Hiding is the default; the call with false brings the rows back. Hidden is read from the
  // entire row, not from the single cell.
  app_.SetRowsHidden(1, hidden);
  EXPECT_TRUE(RangeOn(1, "A5").ReadObject("EntireRow").ReadBool("Hidden"));
  app_.SetRowsHidden(1, hidden, false);
  EXPECT_FALSE(RangeOn(1, "A5").ReadObject("EntireRow").ReadBool("Hidden"));
  Text hiddenColumns = "E:E";
  app_.SetColumnsHidden(1, hiddenColumns);
  EXPECT_TRUE(RangeOn(1, "E1").ReadObject("EntireColumn").ReadBool("Hidden"));
  Text selected = "F1:G4";
  app_.FormatSelectionLayout(selected, true, -4152, {}, true, true);
  EXPECT_TRUE(RangeOn(1, "G4").ReadBool("WrapText"));
  EXPECT_EQ(RangeOn(1, "F1").ReadNumber("HorizontalAlignment"), -4152);
  // No range is passed: the width goes to the selection, which the FormatSelectionLayout call
  // above left on F1:G4. A call between the two that selects something else would make the F1
  // check fail.
  EXPECT_TRUE(app_.SetColumnWidthOnApplication(14));
  EXPECT_NEAR(RangeOn(1, "F1").ReadNumber("ColumnWidth"), 14, 0.5);
  EXPECT_NEAR(app_.GetColumnWidthOnApplication(), 14, 0.5);
  ComObject application = app_.GetApplication();
  // Here the application object is passed in, and the cell is given by numbers: 1 and 1 on sheet 2
  // is A1.
  app_.SetRangeWrapText(application, 2, true, 1, 1);
  EXPECT_TRUE(RangeOn(2, "A1").ReadBool("WrapText"));
  EXPECT_FALSE(RangeOn(2, "A1").ReadBool("ShrinkToFit"));
}

TEST_F(Layout, PageSetup) {
  // Each call fills in one setting and leaves the others empty; the last argument is the sheet
  // number.
  app_.SetPageSetup(2, {}, {}, {}, {}, {}, 2);
  EXPECT_EQ(PageSetupOf(2).ReadNumber("Orientation"), 2);
  app_.SetPageSetup({}, 80, {}, {}, {}, {}, 1);
  EXPECT_EQ(PageSetupOf(1).ReadNumber("Zoom"), 80);
  app_.SetPageSetup({}, {}, {}, 2, {}, {}, 1);
  EXPECT_EQ(PageSetupOf(1).ReadNumber("FitToPagesTall"), 2);
  app_.SetPageMargins({}, {}, 2.5, {}, {}, {}, true, {}, 2);
  // TopMargin is read in points: 2.5 / 0.035 is about 71.4, and half a point of difference is
  // accepted.
  EXPECT_NEAR(PageSetupOf(2).ReadNumber("TopMargin"), 2.5 / 0.035, 0.5);
  EXPECT_TRUE(PageSetupOf(2).ReadBool("CenterHorizontally"));
  Text centre = T("工资表");
  app_.SetHeaderFooter({}, centre, {}, {}, {}, {}, {}, {}, {}, {}, 1);
  EXPECT_EQ(PageSetupOf(1).ReadText("CenterHeader"), centre);
  Text area = "A1:B2";
  app_.SetPrintOptions(area, {}, {}, {}, {}, {}, {}, {}, {}, {}, 1);
  // The area is given in relative form and read back with absolute references.
  EXPECT_EQ(PageSetupOf(1).ReadText("PrintArea"), "$A$1:$B$2");
}

TEST_F(Layout, ApplicationSettings) {
  Text caption = T("导出");
  EXPECT_TRUE(app_.SetApplicationCaption(caption));
  EXPECT_EQ(app_.application->ReadText("Caption"), caption);
  // The mode is mapped to the object model's constants: 0 becomes -4135 and 1 becomes -4105.
  EXPECT_TRUE(app_.SetCalculationMode(0));
  EXPECT_EQ(app_.application->ReadNumber("Calculation"), -4135);
  EXPECT_TRUE(app_.SetCalculationMode(1));
  EXPECT_EQ(app_.application->ReadNumber("Calculation"), -4105);
  EXPECT_TRUE(app_.SetDisplayAlerts(false));
  EXPECT_FALSE(app_.application->ReadBool("DisplayAlerts"));
  EXPECT_EQ(app_.GetVersionYear(), "2003");
  EXPECT_EQ(app_.GetVersionNumber(), 11);
  EXPECT_NE(app_.GetOperatingSystem(), "");
  // A sheet number of 0 leaves the active sheet in place. The split row is the third argument
  // here, while SplitWindowAt below takes the row second and the column third.
  app_.FreezePanesAt(0, 3, 2, true);
  ComObject window = app_.application->ReadObject("ActiveWindow");
  EXPECT_EQ(window.ReadNumber("SplitRow"), 2);
  EXPECT_TRUE(window.ReadBool("FreezePanes"));
  EXPECT_TRUE(app_.SetGridlinesHidden(2));
  // Gridlines belong to the window's view of a sheet, so hiding them on sheet 2 also makes that
  // sheet the active one.
  EXPECT_EQ(app_.application->ReadObject("ActiveSheet").ReadText("Name"), "Second");
  EXPECT_FALSE(app_.application->ReadObject("ActiveWindow").ReadBool("DisplayGridlines"));
  // On the frozen window the split moves and stays frozen.
  app_.SplitWindowAt(1, 4, 3);
  EXPECT_EQ(app_.application->ReadObject("ActiveSheet").ReadText("Name"), "First");
  // The window is fetched again, so that the checks do not rest on the object taken before the
  // sheet changed.
  window = app_.application->ReadObject("ActiveWindow");
  EXPECT_EQ(window.ReadNumber("SplitRow"), 4);
  EXPECT_EQ(window.ReadNumber("SplitColumn"), 3);
  EXPECT_TRUE(window.ReadBool("FreezePanes"));
  // False as the second argument means not hidden, so the headings must show.
  EXPECT_TRUE(app_.SetHeadingsHidden(2, false));
  EXPECT_TRUE(app_.application->ReadObject("ActiveWindow").ReadBool("DisplayHeadings"));
}

}  // namespace
}  // namespace rc
