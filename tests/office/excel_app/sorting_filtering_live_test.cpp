// Sorting, filtering and pivot tables on the real spreadsheet server, each effect read back from the
// document. The server reports version 11, so the sorts by key columns go through Range.Sort; these sorts
// say "no header" (2), the header guess has tests of its own.
#include <gtest/gtest.h>

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

class SortingFilteringLive : public LiveExcel {};

// Six rows of a name, a group and a score from row 2, under a header row.
const std::vector<FixtureSheet> kScores = {
    {"成绩", {TextCell("A1", "姓名"), TextCell("B1", "组"),  TextCell("C1", "分数"), TextCell("A2", "Eve"),
              TextCell("B2", "b"),    Number("C2", 70),      TextCell("A3", "Bob"),  TextCell("B3", "a"),
              Number("C3", 85),       TextCell("A4", "Dan"), TextCell("B4", "b"),    Number("C4", 90),
              TextCell("A5", "Cid"),  TextCell("B5", "a"),   Number("C5", 60),       TextCell("A6", "Fay"),
              TextCell("B6", "c"),    Number("C6", 85),      TextCell("A7", "Ann"),  TextCell("B7", "a"),
              Number("C7", 85)}},
    {"Sheet2", {}}};

std::string Column(const WorkbookReader& book, char column, int firstRow = 2, int lastRow = 7) {
  std::string out;
  for (int row = firstRow; row <= lastRow; ++row)
    out += (row > firstRow ? "," : "") + book.CellText(1, std::string(1, column) + std::to_string(row));
  return out;
}

TEST_F(SortingFilteringLive, SortRangeMultiKeyOneDescendingKey) {
  ASSERT_TRUE(OpenNew("sort1.xlsx", kScores));
  Text range = "A2:C7", keys = "C:1";
  Excel().SortRangeMultiKey(range, keys, 1, {}, {}, 2);
  EXPECT_EQ(Excel().usedRowCount, 7);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'C'), "90,85,85,85,70,60");
  EXPECT_EQ(book.CellText(1, "A1"), "姓名") << "the header row is outside the range";
}

TEST_F(SortingFilteringLive, SortRangeMultiKeyTwoKeysInOneSort) {
  ASSERT_TRUE(OpenNew("sort2.xlsx", kScores));
  Text range = "A2:C7", keys = "B|C:1";
  Excel().SortRangeMultiKey(range, keys, 1, {}, {}, 2);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'B'), "a,a,a,b,b,c");
  EXPECT_EQ(Column(book, 'C'), "85,85,60,90,70,85");
}

TEST_F(SortingFilteringLive, SortRangeMultiKeyFourKeysSortedInTwoGroups) {
  ASSERT_TRUE(OpenNew("sort4.xlsx", kScores));
  // The last three keys first (score descending, then name, then group), then the first key (group): the
  // result is ordered by group, then by score descending, then by name.
  Text range = "A2:C7", keys = "B|C:1|A|B";
  Excel().SortRangeMultiKey(range, keys, 1, {}, {}, 2);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'B'), "a,a,a,b,b,c");
  EXPECT_EQ(Column(book, 'C'), "85,85,60,90,70,85");
  EXPECT_EQ(Column(book, 'A'), "Ann,Bob,Cid,Dan,Eve,Fay");
}

TEST_F(SortingFilteringLive, SortsThroughTheSortObject) {
  ASSERT_TRUE(OpenNew("sortobject.xlsx", kScores));
  Text range = "A2:C7", keys = "C:0::1";
  Excel().SortRangeByValueOrColor(range, keys, 1);
  {
    WorkbookReader book(Office());
    EXPECT_EQ(Column(book, 'C'), "90,85,85,85,70,60");
  }
  // Over the used range, whose first row of texts is taken for a header.
  Text key = "B:C";
  Excel().SortByKeyColumns(1, key, 0, 0, 0);
  EXPECT_FALSE(Excel().GetSortObject().IsEmpty());
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellText(1, "A1"), "姓名");
  EXPECT_EQ(Column(book, 'B'), "a,a,a,b,b,c");
  EXPECT_EQ(Column(book, 'C'), "60,85,85,70,90,85");
}

TEST_F(SortingFilteringLive, AutoFilterHidesTheRowsThatFail) {
  ASSERT_TRUE(OpenNew("autofilter.xlsx", kScores));
  Text range = "A1:C7", criteria = ">80";
  Excel().AutoFilterRange(range, 1, 3, criteria);
  {
    WorkbookReader book(Office());
    EXPECT_TRUE(book.HasAutoFilter(1));
    const bool visible[] = {true, false, true, true, false, true, true};
    for (int row = 1; row <= 7; ++row) EXPECT_EQ(book.RowVisible(1, row), visible[row - 1]) << "row " << row;
  }
  EXPECT_TRUE(Excel().GetAutoFilterMode());
  EXPECT_TRUE(Excel().SetAutoFilterMode(false)) << AutomationLastError();
  WorkbookReader book(Office());
  EXPECT_FALSE(book.HasAutoFilter(1));
  EXPECT_FALSE(Excel().GetAutoFilterMode());
}

TEST_F(SortingFilteringLive, AutoFilterWithTwoCriteria) {
  ASSERT_TRUE(OpenNew("autofilter2.xlsx", kScores));
  Text range = "A1:C7", low = "<65", high = ">=90";
  Excel().AutoFilterRange(range, 1, 3, low, 2, high);
  WorkbookReader book(Office());
  const bool visible[] = {true, false, false, true, true, false, false};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(book.RowVisible(1, row), visible[row - 1]) << "row " << row;
}

TEST_F(SortingFilteringLive, AMultiConditionFilterLeavesNoCriteriaSheetBehind) {
  ASSERT_TRUE(OpenNew("advanced.xlsx", kScores));
  Text first = "B1", second = "A1:C7", criteria, list = "(a,c)";
  Excel().AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, list);
  EXPECT_EQ(ToUtf8(criteria), "多条件筛选临时工作表!$A$1:$A$3");
  WorkbookReader book(Office());
  EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"成绩", "Sheet2"}));
  EXPECT_EQ(book.ActiveSheetName(), "成绩");
}

TEST_F(SortingFilteringLive, APivotTableBuildAddsAndNamesTheTargetSheet) {
  ASSERT_TRUE(OpenNew("pivot.xlsx", kScores));
  Text sourceSheet = T("成绩"), sourceRange = "a1:c7", targetSheet = T("汇总"), targetCell = "a3",
       rows = T("组"), data = T("分数");
  Excel().BuildPivotTable(sourceSheet, sourceRange, targetSheet, targetCell, rows, {}, data);
  EXPECT_EQ(Excel().usedRowCount, 7);
  EXPECT_EQ(sourceRange, "A1:C7");
  EXPECT_EQ(targetCell, "A3");
  WorkbookReader book(Office());
  ASSERT_TRUE(book.IsOpen());
  EXPECT_EQ(book.ActiveSheetName(), "汇总");
}

}  // namespace
}  // namespace rc::testing
