// The data range: detecting the block, switching between the two ways, the end-column list, the mode box.
#include <utility>

#include "platform/ui/wait_cursor.h"

#include "tests/ui/export_run/rows_fixture.h"

namespace rc {
namespace {

using Texts = std::vector<Text>;
using DataRangeTest = RowsTest;

// One single-letter text per letter, both ends included: 'C' to 'Z' gives 24 entries, 'Z' to 'Z'
// one.
Texts Letters(char from, char to) {
  Texts letters;
  for (char c = from; c <= to; ++c) letters.emplace_back(1, c);
  return letters;
}

// Runs the detection on one sheet layout per case. The columns are counted in the row two above
// the last one, 21 for a last row of 23, but in the last row itself when that is 1 or 2.
TEST_F(DataRangeTest, DetectionFindsTheLastRowOfColumnAAndCountsTheColumnsTwoRowsAboveIt) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, int>> columnA;  // filled runs of rows
    int scanRow;
    std::string scanColumns;  // the filled cells of the scan row besides A
    const char* last;
    const char* endColumn;
  };
  // The cases with gaps show where the scan begins. With rows 200-250 filled A200 is a hit, so the
  // scan starts beyond the gap and ends at 250. With row 50 empty and A100 empty it starts at the
  // top and ends at 49.
  const Case cases[] = {
      {"rows 1-23, A100 empty", {{1, 23}}, 21, "BCDEF", "23", "F"},
      {"rows 1-150: A100 filled, A200 empty", {{1, 150}}, 148, "BCDEFGHIJKLMNOPQRSTUVWXYZ", "150", "Z"},
      {"rows 1-120 and 200-250: the gap is not seen", {{1, 120}, {200, 250}}, 248, "BC", "250", "C"},
      {"rows 1-49 and 51-99", {{1, 49}, {51, 99}}, 47, "B", "49", "B"},
      {"the count stops at the first empty cell", {{1, 23}}, 21, "BCDEFH", "23", "F"},
      {"last 2: counted in row 2", {{1, 2}}, 2, "BCD", "2", "D"},
      {"last 1: counted in row 1", {{1, 1}}, 1, "B", "1", "B"},
      {"last 0: row 0 is no cell", {}, 0, "", "0", "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case has its own server, so cells filled for one case are not answered in the next.
    testing::ScriptedServer excel;
    excel.Register("Excel.Application");
    excel_.ClearTranscript();
    LoadMain();
    OpenWorkbook();
    for (auto [from, to] : c.columnA)
      for (int r = from; r <= to; ++r)
        excel.Answer(CellLine(1, "A" + std::to_string(r)), Variant::FromText("x"));
    for (char column : c.scanColumns)
      excel.Answer(CellLine(1, column + std::to_string(c.scanRow)), Variant::Double(1));
    // Filled cells in other rows must not count.
    excel.Answer(CellLine(1, "Z" + std::to_string(c.scanRow + 1)), Variant::Double(1));
    // For a last row of 23 this fills B23. Counting in the last row instead of row 21 would then
    // end at B and not at F.
    excel.Answer(CellLine(1, "B" + std::to_string(c.scanRow + 2)), Variant::Double(1));

    Click("选择框_自动");
    EXPECT_EQ(Get<EditBox>("编辑框6").Content(), "1");
    EXPECT_EQ(Get<EditBox>("编辑框5").Content(), c.last);
    EXPECT_EQ(Items("组合框_头1"), Texts{"A"});
    EXPECT_EQ(Items("组合框_尾1"), Texts{c.endColumn});
    EXPECT_EQ(Get<ComboBox>("组合框_头1").CurrentItem(), 0);
    EXPECT_EQ(Get<ComboBox>("组合框_尾1").CurrentItem(), 0);
    // The next case loads the main window again, so this one is closed first.
    WidgetOf(*main_)->close();
  }
}

// Pins the exact reads, and so the cost of a detection: 56 in column A and 25 in the other
// columns, 81 in all for 150 rows.
TEST_F(DataRangeTest, ALongColumnIsFoundByDoublingProbesAndAShortScan) {
  LoadMain();
  OpenWorkbook();
  FillColumnA(1, 150);
  Click("选择框_自动");
  std::vector<std::string> columnA;
  for (const std::string& address : CellReads())
    if (address[0] == 'A') columnA.push_back(address);
  // A filled A100 rules out a short column, the doubling then starts at A100 again, and the empty
  // A200 ends it.
  std::vector<std::string> expected = {"A100", "A100", "A200"};  // lo = 100
  // The scan goes up to the first empty cell, so 151 is read as well.
  for (int r = 100; r <= 151; ++r) expected.push_back("A" + std::to_string(r));
  expected.push_back("A148");  // the column count starts in column A of row 148
  EXPECT_EQ(columnA, expected);
  // B148 is already empty, yet the letters up to Z are still read. The number of reads in this row
  // does not depend on how many columns are filled.
  EXPECT_EQ(CellReads().size(), expected.size() + 25);  // 26 tests of row 148 in all
}

// Six digits and more, past the five a user may type into the field.
TEST_F(DataRangeTest, TheLastRowOfALongSheetIsShownWhole) {
  LoadMain();
  OpenWorkbook();
  FillColumnA(1, 100000);
  Click("选择框_自动");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "100000");
}

TEST_F(DataRangeTest, TheSheetIsTheOneTheSheetListShows) {
  LoadMain();
  OpenWorkbook({"一", "二"});
  FillColumnA(1, 5, 1);
  FillColumnA(1, 8, 2);
  // Row 6 is the counted row for sheet 2, whose last row is 8. Reading sheet 1 by mistake would
  // give 5 and end column A.
  Cell("B6", "y", 2);
  // List positions start at 0 and sheet numbers at 1, so this picks sheet 2.
  Get<ComboBox>("组合框1").SetCurrentItem(1);
  Click("选择框_自动");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "8");
  EXPECT_EQ(Items("组合框_尾1"), Texts{"B"});
}

// Each cell read of the detection notes whether the wait cursor is shown.
class CursorNotingExcel : public ExcelApp {
 public:
  // Counts the read and then forwards it, so the detection gets the same answers as without the
  // subclass.
  Text GetRangeText(Text& range, OptionalParameter<int> sheet) override {
    (WaitCursorShown() ? waiting : notWaiting)++;
    return ExcelApp::GetRangeText(range, sheet);
  }
  int waiting = 0, notWaiting = 0;
};

TEST_F(DataRangeTest, TheWaitCursorIsShownWhileTheDetectionReads) {
  std::unique_ptr<ExcelApp> noting = std::make_unique<CursorNotingExcel>();
  auto& excel = static_cast<CursorNotingExcel&>(*noting);
  // Swapped in before the window is loaded, so the detection's reads go through the counting
  // object. The reference stays valid because only ownership moves. The checks below do not abort
  // the test, so the swap back at the end is reached.
  std::swap(ExcelInstance, noting);
  LoadMain();
  OpenWorkbook();
  FillColumnA(1, 150);
  EXPECT_FALSE(WaitCursorShown());
  Click("选择框_自动");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "150");
  // The lower bound shows that reads were counted at all; without it, zero reads would also pass
  // the next check.
  EXPECT_GT(excel.waiting, 50);
  EXPECT_EQ(excel.notWaiting, 0);
  EXPECT_FALSE(WaitCursorShown());
  std::swap(ExcelInstance, noting);
}

TEST_F(DataRangeTest, WithoutWorkbookOrCurrentSheetEveryCellIsEmpty) {
  LoadMain();
  Click("选择框_自动");  // no Excel at all
  EXPECT_EQ(Items("组合框_头1"), Texts{"A"});
  EXPECT_EQ(Items("组合框_尾1"), Texts{"A"});
  EXPECT_EQ(Get<EditBox>("编辑框6").Content(), "1");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "0");

  OpenWorkbook();
  FillColumnA(1, 5, 1);
  // No selection is -1, which becomes sheet number 0. The five filled rows of sheet 1 must then
  // not be found.
  Get<ComboBox>("组合框1").SetCurrentItem(-1);  // index 0 names no sheet
  Click("选择框_自动");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "0");
}

TEST_F(DataRangeTest, EitherBoxSwitchesTheWayAndBothRunTheDetection) {
  const char* manualRow[] = {"组合框_头", "组合框_尾", "编辑框3", "编辑框4"};
  const char* automaticRow[] = {"组合框_头1", "组合框_尾1", "编辑框5", "编辑框6"};
  const char* labels[] = {"标签6", "标签13", "标签14", "标签5", "标签17", "标签16", "标签15", "标签18"};
  auto labelStates = [&] {
    std::vector<bool> states;
    for (const char* name : labels) states.push_back(Get<Control>(name).Disabled());
    return states;
  };
  LoadMain();
  OpenWorkbook();
  FillColumnA(1, 3);
  // Taken before the first click, since the labels must keep their state through every switch.
  const std::vector<bool> labelsBefore = labelStates();
  EXPECT_TRUE(Get<CheckBox>("选择框_手动").Checked());
  EXPECT_FALSE(Get<CheckBox>("选择框_自动").Checked());

  struct Step {
    const char* box;
    bool automatic;
  };
  // The order matters: each step starts from the state the previous one left.
  const Step steps[] = {
      {"选择框_自动", true},   // automatic detection chosen
      {"选择框_自动", false},  // clicked again: manual entry back
      {"选择框_手动", true},   // the checked manual box clicked: automatic detection
      {"选择框_手动", false},  // and back
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.box) + (s.automatic ? " -> automatic" : " -> manual"));
    excel_.ClearTranscript();
    // Only a new detection replaces this text with "3", which shows that it also runs on the way
    // back to manual entry.
    Get<EditBox>("编辑框5").SetContent("stale");
    Click(s.box);
    EXPECT_EQ(Get<CheckBox>("选择框_自动").Checked(), s.automatic);
    EXPECT_EQ(Get<CheckBox>("选择框_手动").Checked(), !s.automatic);
    for (const char* name : manualRow) EXPECT_EQ(Get<Control>(name).Disabled(), s.automatic) << name;
    // The automatic row only displays results, so it is disabled in both ways; the manual row is
    // disabled only in the automatic one.
    for (const char* name : automaticRow) EXPECT_TRUE(Get<Control>(name).Disabled()) << name;
    EXPECT_EQ(labelStates(), labelsBefore);
    EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "3");
    EXPECT_EQ(CellReads().size(), 31u);  // A100, rows 1 to 4 of column A, 26 tests of row 1
  }
}

TEST_F(DataRangeTest, TheEndColumnListRunsFromTheChosenStartLetterToZ) {
  LoadMain();
  EXPECT_EQ(Items("组合框_尾"), Letters('A', 'Z'));
  // Goes forward, to the very end and back, so the list has to grow again after shrinking to Z
  // alone. The repeated 0 shows that choosing the same letter again also resets the end column.
  const std::pair<int, char> choices[] = {{2, 'C'}, {25, 'Z'}, {0, 'A'}, {0, 'A'}};
  for (auto [index, letter] : choices) {
    SCOPED_TRACE(letter);
    // Moves the end column away from the first entry, to F in the full list, so that the check for
    // 0 below proves a reset.
    Get<ComboBox>("组合框_尾").SetCurrentItem(5);
    Choose("组合框_头", index);
    EXPECT_EQ(Items("组合框_尾"), Letters(letter, 'Z'));
    EXPECT_EQ(Get<ComboBox>("组合框_尾").CurrentItem(), 0);
  }
  // Rebuilding the list needs no call to Excel.
  EXPECT_TRUE(excel_.Steps().empty());
}

// Checked after each of the two clicks, because a box that simply toggled would be unchecked after
// one of them.
TEST_F(DataRangeTest, TheOnlyExportModeStaysChecked) {
  LoadMain();
  Click("选择框1");
  EXPECT_TRUE(Get<CheckBox>("选择框1").Checked());
  Click("选择框1");
  EXPECT_TRUE(Get<CheckBox>("选择框1").Checked());
  EXPECT_TRUE(Get<CheckBox>("选择框2").Disabled());
}

}  // namespace
}  // namespace rc
