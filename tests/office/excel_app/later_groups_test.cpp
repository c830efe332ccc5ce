// A sample of the later groups' operations on the real spreadsheet server, each effect read back from the
// document: merging, borders, alignment and sizes, hidden rows, inserted and deleted rows, find and replace.
#include <gtest/gtest.h>

#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/CellHoriJustify.hpp>

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

// Calls one formatting or editing operation after another on the standard workbook, which SetUp
// opens before each test, and looks at the document after each step that matters.
// AutomationLastError is checked straight after a call, so a failure is pinned to the call that
// caused it. Where a test edits in stages, a new WorkbookReader is made for each stage.
class LaterGroupsLive : public LiveExcel {
 protected:
  void SetUp() override {
    LiveExcel::SetUp();
    ASSERT_TRUE(OpenStandard());
  }
};

TEST_F(LaterGroupsLive, MergesAndUnmerges) {
  Text range = "C1:D2";
  Excel().MergeRange(range);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(WorkbookReader(Office()).IsMerged(1, "C1:D2"));
  // With 2 as the second argument the block ends up unmerged. It is then merged once more so that
  // UnmergeRange has something to undo.
  Excel().MergeRange(range, 2);
  EXPECT_FALSE(WorkbookReader(Office()).IsMerged(1, "C1:D2"));
  Excel().MergeRange(range);
  Excel().UnmergeRange(range);
  EXPECT_FALSE(WorkbookReader(Office()).IsMerged(1, "C1:D2"));
}

TEST_F(LaterGroupsLive, DrawsBorders) {
  Text range = "A1:B4";
  Excel().SetRangeBorders(range, 2, 1, 13, 0);  // thin continuous lines on every border, black
  EXPECT_EQ(AutomationLastError(), 0);
  WorkbookReader now(Office());
  // The bottom edges of A1 and A3 are lines inside the block, that of B4 is on its outline, so
  // both inner and outer borders are covered.
  for (const char* cell : {"A1", "B4", "A3"}) {
    auto line = now.RangeProperty(1, cell, "BottomBorder").get<css::table::BorderLine2>();
    // A line may have its width in either part; the sum is zero just when both are.
    EXPECT_GT(line.OuterLineWidth + line.InnerLineWidth, 0) << cell;
  }
}

TEST_F(LaterGroupsLive, AlignsSizesAndHides) {
  Text range = "A1:A4";
  Excel().SetRangeHorizontalAlignment(range, -4108);  // centred
  EXPECT_EQ(AutomationLastError(), 0);
  Text column = "B1";
  Excel().SetRangeColumnWidth(1, column, 20);
  EXPECT_EQ(AutomationLastError(), 0);
  Text rows = "2:3";
  Excel().SetRowsHidden(1, rows);
  EXPECT_EQ(AutomationLastError(), 0);
  WorkbookReader now(Office());
  EXPECT_EQ(now.RangeProperty(1, "A2", "HoriJustify").get<css::table::CellHoriJustify>(),
            css::table::CellHoriJustify_CENTER);
  Text width = "B1";
  EXPECT_EQ(std::stod(Excel().GetRangeColumnWidthText(1, width, 0, 0, 0)), 20);
  // Rows 1 and 4 border the hidden ones and must stay visible.
  EXPECT_TRUE(now.RowVisible(1, 1));
  EXPECT_FALSE(now.RowVisible(1, 2));
  EXPECT_FALSE(now.RowVisible(1, 3));
  EXPECT_TRUE(now.RowVisible(1, 4));
}

TEST_F(LaterGroupsLive, InsertsAndDeletesRows) {
  Text at = "2:2";
  Excel().InsertRows(at, -4121);  // shifted down
  EXPECT_EQ(AutomationLastError(), 0);
  {
    // This reader ends with its block, before the next edit; the result of the deletion is read by
    // a new one.
    WorkbookReader now(Office());
    EXPECT_EQ(now.CellText(1, "A2"), "");
    EXPECT_EQ(now.CellText(1, "A3"), "张三");
  }
  // The single number is widened to "2:2" and written back. Deleting the blank row returns 张三 from
  // A3 to A2.
  Text rows = "2";
  Excel().DeleteRows(rows, 1);
  EXPECT_EQ(rows, "2:2");
  WorkbookReader now(Office());
  EXPECT_EQ(now.CellText(1, "A2"), "张三");
  EXPECT_EQ(now.CellText(1, "A4"), "王五");
}

TEST_F(LaterGroupsLive, FindsAndReplaces) {
  Text what = T("李四");
  EXPECT_EQ(Excel().FindInRange(what), "A3");
  Text range = "A1:B4", from = T("张三"), to = T("张三丰");
  // The new text contains the old one, so a replacement applied twice would leave "张三丰丰".
  Excel().ReplaceInRange(range, from, to, 1);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(WorkbookReader(Office()).CellText(1, "A2"), "张三丰");
}

}  // namespace
}  // namespace rc::testing
