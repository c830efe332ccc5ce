// Cell values, reads and selections on the real spreadsheet server: values and formulas written and read
// back from the document, the used range, the active cell, selections and worksheet functions.
#include <gtest/gtest.h>

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

// Drives the spreadsheet through the wrapper that Excel() returns and checks the outcome by two
// routes: a WorkbookReader over the office document, or addresses and values asked of the object
// model. Each test starts on the standard workbook, whose first sheet has a heading row, names in
// A2:A4 and the scores 90, 80 and 70 in B2:B4; the expected numbers follow from these. Failures
// show in return values and in AutomationLastError, which is read straight after the call it
// concerns, before another call can change it.
class CellValuesLive : public LiveExcel {
 protected:
  // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a workbook
  // that did not open.
  void SetUp() override {
    LiveExcel::SetUp();
    ASSERT_TRUE(OpenStandard());
  }
  // Asks the application for its selection anew on each call, so the answer follows the latest
  // select call. The address comes in absolute form, such as "$B$3".
  std::string SelectionAddress() {
    return ToUtf8(Excel().GetApplication().ReadObject("Selection").ReadText("Address"));
  }
};

TEST_F(CellValuesLive, WritesValuesAndFormulasIntoTheWorkbook) {
  Text c1 = "C1", beijing = T("北京");
  Excel().SetRangeValue(c1, beijing);
  EXPECT_EQ(AutomationLastError(), 0);
  Text c2 = "C2", formula = "=B2*2";
  Excel().SetRangeFormula(c2, formula);
  EXPECT_EQ(AutomationLastError(), 0);
  // One array formula covers the three cells and each takes its own element: D3 gets 80 + 1 = 81
  // and D4 gets 70 + 1 = 71.
  Text block = "D2:D4", arrayFormula = "=B2:B4+1";
  Excel().SetRangeFormula(block, arrayFormula, true);
  EXPECT_EQ(AutomationLastError(), 0);

  WorkbookReader now(Office());
  EXPECT_EQ(now.CellText(1, "C1"), "北京");
  EXPECT_EQ(now.CellFormula(1, "C2"), "=B2*2");
  EXPECT_EQ(now.CellValue(1, "C2"), 180);
  EXPECT_EQ(now.CellValue(1, "D3"), 81);
  EXPECT_EQ(now.CellValue(1, "D4"), 71);
  EXPECT_EQ(ToUtf8(Excel().GetRangeFormula(c2)), "=B2*2");
}

// Item(row, column) := text sets the cell's value, as Value would: a number text becomes a number.
TEST_F(CellValuesLive, SetsCellValuesThroughItem) {
  struct Case {
    int sheet, row, column;
    const char* text;
    const char* address;
    // The text the reader finds in the cell afterwards.
    std::string stored;
  } cases[] = {{1, 5, 1, "赵六", "A5", "赵六"}, {2, 2, 3, "12", "C2", "12"}, {1, 2, 2, "", "B2", ""}};
  // The cases are a new text below the table, a number text on the second sheet, and an empty
  // text, which empties the score in B2.
  for (const Case& c : cases) {
    Text text = T(c.text);
    EXPECT_TRUE(Excel().SetCellValue(c.sheet, c.row, c.column, text)) << c.address;
    EXPECT_EQ(AutomationLastError(), 0) << c.address;
    EXPECT_EQ(WorkbookReader(Office()).CellText(c.sheet, c.address), c.stored) << c.address;
  }
  // CellText gives "12" for a text and for a number alike; the numeric value shows that the text
  // was converted.
  EXPECT_EQ(WorkbookReader(Office()).CellValue(2, "C2"), 12);
  Text lost = "x";
  EXPECT_FALSE(Excel().SetCellValue(7, 1, 1, lost));  // no such sheet
  EXPECT_FALSE(Excel().SetCellValue(1, 0, 1, lost));  // above the first row
  // One past the last row, as an xlsx sheet has 1048576 rows.
  EXPECT_FALSE(Excel().SetCellValue(1, 1048577, 1, lost));
  // The refused writes did not land on the nearest valid cell: A1 keeps its heading.
  EXPECT_EQ(WorkbookReader(Office()).CellText(1, "A1"), "姓名");
  EXPECT_EQ(ToUtf8(ComObject(Excel().GetCellValue(1, 5, 1).AsObject()).ReadText("Value")), "赵六");
}

// Item of a range counts rows and columns from the range's top left cell, and may reach past its end.
TEST_F(CellValuesLive, ItemCountsFromTheRangesTopLeftCell) {
  ComObject block = Excel().GetApplication().ReadObject("Range", {"B2:C3"});
  ASSERT_FALSE(block.IsEmpty()) << AutomationLastError();
  // Indexes start at 1, so (1, 1) is the corner B2 itself and (2, 2) is one row down and one
  // column right, C3.
  EXPECT_EQ(ToUtf8(block.ReadObject("Item", {Arg(1), Arg(1)}).ReadText("Address")), "$B$2");
  EXPECT_EQ(ToUtf8(block.ReadObject("Item", {Arg(2), Arg(2)}).ReadText("Address")), "$C$3");
  // Row 2 + 4 - 1 = 5 gives B5, outside the block and below the last score, hence empty.
  EXPECT_EQ(ToUtf8(block.ReadObject("Item", {Arg(4), Arg(1)}).ReadText("Value")), "");
  EXPECT_TRUE(block.Write("Item", {Arg(2), Arg(2)}, Variant::FromText(T("右下"))));
  // Two rows down and two columns right of B2 is D4; a write past the block's end succeeds like
  // one inside it.
  EXPECT_TRUE(block.Write("Item", {Arg(3), Arg(3)}, 5));
  // Cells of the block counts from the same corner, so (1, 2) is C2.
  EXPECT_TRUE(block.ReadObject("Cells").Write("Item", {Arg(1), Arg(2)}, 1.5));
  WorkbookReader now(Office());
  EXPECT_EQ(now.CellText(1, "C3"), "右下");
  EXPECT_EQ(now.CellValue(1, "D4"), 5);
  EXPECT_EQ(now.CellValue(1, "C2"), 1.5);
  // No write addressed B2; its score shows that none was misplaced onto the corner.
  EXPECT_EQ(now.CellValue(1, "B2"), 90);
}

// Item(row, column) read is the cell itself, so the Variant holds the cell's range object.
TEST_F(CellValuesLive, ReadsCellsAsVariants) {
  struct Case {
    int row, column;
    std::string value;
  } cases[] = {{2, 2, "90"}, {3, 1, "李四"}, {9, 9, ""}};
  for (const Case& c : cases) {
    Variant cell = Excel().GetCellValue(1, c.row, c.column);
    EXPECT_EQ(AutomationLastError(), 0);
    // An empty cell such as (9, 9) still gives an object, whose Value reads as empty text. An
    // Empty variant stands for a sheet that does not exist, as sheet 7 below.
    ASSERT_EQ(cell.Type(), VariantType::Object) << c.row << "," << c.column;
    EXPECT_EQ(ToUtf8(ComObject(cell.AsObject()).ReadText("Value")), c.value) << c.row << "," << c.column;
  }
  EXPECT_EQ(Excel().GetCellValue(7, 1, 1).Type(), VariantType::Empty);
  Text range = "A2";
  Variant object = Excel().GetRangeVariant(range);
  ASSERT_EQ(object.Type(), VariantType::Object);
  EXPECT_EQ(ToUtf8(ComObject(object.AsObject()).ReadText("Value")), "张三");
  Excel().GetRangeObject(range, 1);
  EXPECT_EQ(AutomationLastError(), 0);
  Excel().GetRangeObject(range, 9);
  EXPECT_NE(AutomationLastError(), 0);
}

TEST_F(CellValuesLive, ReadsTheUsedRangeAndRangeProperties) {
  // Starting at -1 makes a size that was never filled in fail the checks. The used range is the
  // heading plus three rows, two columns wide.
  int rows = -1, columns = -1;
  EXPECT_EQ(Excel().GetUsedRangeSize(rows, columns), "");
  EXPECT_EQ(rows, 4);
  EXPECT_EQ(columns, 2);
  Text a1 = "A1";
  // The size comes back as text; std::stod throws if it holds no number, which fails the test.
  const double width = std::stod(Excel().GetRangeColumnWidthText(1, a1, 0, 0, 0));
  const double height = std::stod(Excel().GetRangeRowHeightText(1, a1, 0, 0, 0));
  EXPECT_GT(width, 0);
  EXPECT_GT(height, 0);
  Excel().SetRangeInteriorColor(a1, 255);  // red, red in the low byte
  EXPECT_EQ(Excel().GetRangeInteriorColor(a1, 1), 255);
  // The document keeps red in the high byte, so the object model's 255 (0x0000FF) must arrive as
  // 0xFF0000.
  EXPECT_EQ(WorkbookReader(Office()).RangeProperty(1, "A1", "CellBackColor").get<sal_Int32>(), 0xFF0000);
  Excel().SetRangeFontColor(a1, 255);
  EXPECT_EQ(Excel().GetRangeFontColorIndex(a1, 1), 3);  // red in the palette
}

TEST_F(CellValuesLive, SelectsRangesColumnsAndRows) {
  Text block = "A2:B3";
  ComObject selection = Excel().SelectRange(block);
  ASSERT_FALSE(selection.IsEmpty()) << AutomationLastError();
  EXPECT_EQ(ToUtf8(selection.ReadText("Address")), "$A$2:$B$3");
  Text c5 = "C5";
  Excel().SelectRangeOnSheet(1, c5);
  EXPECT_EQ(Excel().GetActiveCellRow(), 5);
  EXPECT_EQ(Excel().GetActiveCellColumn(), "C");
  // With 1 as the third argument the column comes as a number, C being 3, still in a string.
  EXPECT_EQ(Excel().GetActiveCellColumn({}, {}, 1), "3");
  Text b3 = "B3";
  // Given an address, the call also moves the selection there, as the next check shows.
  EXPECT_EQ(Excel().GetActiveCellRow(b3, 1), 3);
  EXPECT_EQ(SelectionAddress(), "$B$3");
  // The argument is read and written: the letter "c" goes in, and the full column address "C:C"
  // that was selected comes back.
  Text column = "c";
  Excel().SelectColumns(1, column);
  EXPECT_EQ(column, "C:C");
  EXPECT_EQ(SelectionAddress(), "$C:$C");
  Text row = "3";
  Excel().SelectRows(1, row);
  EXPECT_EQ(row, "3:3");
  EXPECT_EQ(SelectionAddress(), "$3:$3");
}

TEST_F(CellValuesLive, EvaluatesWorksheetFunctionsNamedInWords) {
  struct Case {
    const char* words;
    double value;
  } cases[] = {{"", 240},      {"加总", 240},  {"计数", 3},   {"数字计数", 3},
               {"最大值", 90}, {"最小值", 70}, {"平均值", 80}};
  // Over 90, 80 and 70 the sum is 240 and the mean 80. An empty word means the sum, as does
  // leaving the argument out further down. Both counting words give 3 here because the cells hold
  // just numbers.
  for (const Case& c : cases) {
    Text range = "B2:B4", function = T(c.words);
    EXPECT_EQ(Excel().EvaluateWorksheetFunction(range, function), c.value) << c.words;
    EXPECT_EQ(AutomationLastError(), 0) << c.words;
  }
  Text range = "A1:B4", count = T("计数");
  // This word counts filled cells of any kind: 4 rows by 2 columns is 8, headings and names
  // included.
  EXPECT_EQ(Excel().EvaluateWorksheetFunction(range, count), 8);
  Text omitted = "B2:B3";
  EXPECT_EQ(Excel().EvaluateWorksheetFunction(omitted), 170);
}

// What the spreadsheet engine cannot do fails quietly.
TEST_F(CellValuesLive, WhatTheEngineLacksFailsQuietly) {
  ComObject application = Excel().GetApplication();
  // The failure shows as a zero handle and an error code, not as an exception.
  EXPECT_EQ(Excel().GetWindowHandle(application), 0);
  EXPECT_EQ(AutomationLastError(), -3);
  // A block of cells holds no one parse line: nothing is parsed.
  Text block = "A1:B4";
  EXPECT_EQ(Excel().ParseText(block).Type(), VariantType::Empty);
  EXPECT_NE(AutomationLastError(), 0);
  EXPECT_EQ(WorkbookReader(Office()).CellText(1, "A2"), "张三");
  EXPECT_EQ(WorkbookReader(Office()).CellText(1, "B2"), "90");
}

}  // namespace
}  // namespace rc::testing
