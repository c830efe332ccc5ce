// Filtering: the hidden rows, the drop-down filter and the sheets of the document read back natively.
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// Six rows of a name, a group and a score from row 2, under a header row.
const std::vector<FixtureCell> kScores = {
    TextCell("A1", "姓名"), TextCell("B1", "组"),  TextCell("C1", "分数"), TextCell("A2", "Eve"),
    TextCell("B2", "b"),    Number("C2", 70),      TextCell("A3", "Bob"),  TextCell("B3", "a"),
    Number("C3", 85),       TextCell("A4", "Dan"), TextCell("B4", "b"),    Number("C4", 90),
    TextCell("A5", "Cid"),  TextCell("B5", "a"),   Number("C5", 60),       TextCell("A6", "Fay"),
    TextCell("B6", "c"),    Number("C6", 85),      TextCell("A7", "Ann"),  TextCell("B7", "a"),
    Number("C7", 85)};

// Sheets are numbered from 1: 成绩 is 1, Sheet2 is 2, and whatever is passed in more starts at 3.
// Callers assert the result, since the expectations that follow mean nothing on another document.
bool OpenScores(EngineTable& t, std::vector<FixtureSheet> more = {}) {
  std::vector<FixtureSheet> sheets{{"成绩", kScores}, {"Sheet2", {}}};
  sheets.insert(sheets.end(), more.begin(), more.end());
  return t.OpenNew("scores.xlsx", sheets);
}

// The visibility of rows 1 to 7 of the first sheet, one letter a row: v visible, h hidden.
std::string Rows(EngineTable& t) {
  WorkbookReader book = t.Read();
  std::string out;
  for (int row = 1; row <= 7; ++row) out += book.RowVisible(1, row) ? 'v' : 'h';
  return out;
}

const EngineRow kRows[] = {
    {"AutoFilterRange",
     [](EngineTable& t) {
       // An empty optional or a nullptr stands for an argument left out, which is not the same as
       // passing an empty text.
       struct Case {
         const char* name;
         OptionalParameter<int> field;
         const char* criteria1;  // nullptr: omitted
         OptionalParameter<int> op;
         const char* criteria2;
         const char* rows;
       };
       // The scores in rows 2 to 7 are 70, 85, 90, 60, 85, 85. So ">80" hides rows 2 and 5, "<65"
       // or ">=90" keeps rows 5 and 4, and ">65" and "<90" together hide rows 4 and 5. The header
       // in row 1 stays visible in each case.
       const Case cases[] = {
           {"drop-down only", {}, nullptr, {}, nullptr, "vvvvvvv"},
           {"drop-down only, the second criteria alone", {}, nullptr, {}, ">80", "vvvvvvv"},
           {"one criteria", 3, ">80", {}, nullptr, "vhvvhvv"},
           {"the first column when the field is omitted", {}, "Bob", {}, nullptr, "vhvhhhh"},
           {"two criteria joined by or", 3, "<65", 2, ">=90", "vhhvvhh"},
           {"two criteria joined by and", 3, ">65", 1, "<90", "vvvhhvv"},
       };
       for (const Case& c : cases) {
         // A fresh document for each case, so that no filter or hidden row of the case before
         // counts in this one.
         ASSERT_TRUE(OpenScores(t));
         // The optional parameters below refer to these texts instead of holding their own, so
         // both must live until the call is done.
         Text range = "A1:C7", first = c.criteria1 ? c.criteria1 : "",
              second = c.criteria2 ? c.criteria2 : "";
         OptionalParameter<Text&> criteria1 =
             c.criteria1 ? OptionalParameter<Text&>(first) : OptionalParameter<Text&>();
         OptionalParameter<Text&> criteria2 =
             c.criteria2 ? OptionalParameter<Text&>(second) : OptionalParameter<Text&>();
         t.Excel().AutoFilterRange(range, 1, c.field, criteria1, c.op, criteria2);
         EXPECT_TRUE(t.Read().HasAutoFilter(1)) << c.name;
         EXPECT_EQ(Rows(t), c.rows) << c.name;
         CloseAllDocuments(t.Office());
       }
     }},
    {"AdvancedFilterRange",
     [](EngineTable& t) {
       // Plain: the rows of group a copied under H1, duplicates dropped.
       ASSERT_TRUE(OpenScores(t));
       {
         // The criteria range is a header over a value: 组 in E1 names the column to test, E2 the
         // group wanted. It lies beside the data block, and the copy goes to H1, clear of both.
         Text header = T("组"), value = "a", e1 = "E1", e2 = "E2";
         t.Excel().SetRangeValue(e1, header);
         t.Excel().SetRangeValue(e2, value);
         // unique goes in empty and is filled in by the call, which is checked right after.
         Text block = "A1:C7", copyTo = "H1", criteria = "E1:E2", unique;
         t.Excel().AdvancedFilterRange(block, copyTo, 0, 1, {}, criteria, unique);
         EXPECT_EQ(ToUtf8(unique), "True");
         WorkbookReader book = t.Read();
         EXPECT_EQ(book.CellText(1, "H1"), "姓名");
         // Group a is in rows 3, 5 and 7, copied in that order. The three rows differ from each
         // other, so all stay, and the empty H5 shows that nothing follows them.
         EXPECT_EQ(book.CellText(1, "H2"), "Bob");
         EXPECT_EQ(book.CellText(1, "H3"), "Cid");
         EXPECT_EQ(book.CellText(1, "H4"), "Ann");
         EXPECT_EQ(book.CellText(1, "H5"), "");
         EXPECT_EQ(Rows(t), "vvvvvvv") << "a copy hides nothing";
       }
       // The reader went out of scope with the block above, so it does not outlive the document
       // closed here.
       CloseAllDocuments(t.Office());
       // Multi-condition: the criteria sheet is filled, used and removed; the sheet is active again.
       ASSERT_TRUE(OpenScores(t));
       {
         // B1 is the header of the column to test and the list gives the values wanted. One header
         // and two values make the three criteria cells A1:A3 that come back in criteria, although
         // their sheet is already gone by then. Groups b in rows 2 and 4 are hidden; a and c stay.
         Text first = "B1", second = "A1:C7", criteria, list = "(a,c)";
         t.Excel().AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, list);
         EXPECT_EQ(ToUtf8(criteria), "多条件筛选临时工作表!$A$1:$A$3");
         EXPECT_EQ(Rows(t), "vhvhvvv");
         EXPECT_EQ(t.Read().SheetNames(), (std::vector<std::string>{"成绩", "Sheet2"}));
         EXPECT_EQ(t.Read().ActiveSheetName(), "成绩");
       }
       CloseAllDocuments(t.Office());
       // A sheet of the criteria sheet's name is the workbook's own: it is neither written nor deleted, and
       // the sheet added in its place does not stay behind.
       ASSERT_TRUE(OpenScores(t, {{"多条件筛选临时工作表", {TextCell("A1", "自己的")}}}));
       {
         // The same call as before, now with the name of the criteria sheet taken by sheet 3.
         Text first = "B1", second = "A1:C7", criteria, list = "(a,c)";
         t.Excel().AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, list);
         WorkbookReader book = t.Read();
         EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"成绩", "Sheet2", "多条件筛选临时工作表"}));
         EXPECT_EQ(book.CellText(3, "A1"), "自己的");
         // The first criteria value would have landed in A2, under the header, so an empty A2
         // shows that the sheet was not written.
         EXPECT_EQ(book.CellText(3, "A2"), "");
         EXPECT_EQ(book.ActiveSheetName(), "成绩");
       }
     }},
    {"GetAutoFilterMode",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       EXPECT_FALSE(t.Excel().GetAutoFilterMode());
       Text range = "A1:C7";
       // Without a field or criteria only the drop-downs appear, which is enough for the mode to
       // be on.
       t.Excel().AutoFilterRange(range, 1);
       ASSERT_TRUE(t.Read().HasAutoFilter(1));
       EXPECT_TRUE(t.Excel().GetAutoFilterMode());
     }},
    {"SetAutoFilterMode",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       Text range = "A1:C7", criteria = ">80";
       t.Excel().AutoFilterRange(range, 1, 3, criteria);
       // Rows 2 and 5 must be hidden first, or the check that they come back would pass without
       // any effect.
       ASSERT_EQ(Rows(t), "vhvvhvv");
       EXPECT_TRUE(t.Excel().SetAutoFilterMode(false)) << AutomationLastError();
       EXPECT_FALSE(t.Read().HasAutoFilter(1));
       EXPECT_EQ(Rows(t), "vvvvvvv") << "the rows come back with the filter";
     }},
    {"ShowAllDataOnApplication",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       Text range = "A1:C7", criteria = ">80";
       t.Excel().AutoFilterRange(range, 1, 3, criteria);
       ASSERT_EQ(Rows(t), "vhvvhvv");
       // Unlike switching the mode off, this brings back the rows but keeps the filter on the
       // range, so both are checked.
       t.Excel().ShowAllDataOnApplication();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Rows(t), "vvvvvvv");
       EXPECT_TRUE(t.Read().HasAutoFilter(1)) << "the drop-down filter stays";
     }},
};

RC_ENGINE_ROWS(filtering, kRows);

}  // namespace
}  // namespace rc::testing
