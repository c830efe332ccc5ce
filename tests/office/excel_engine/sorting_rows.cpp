// Sorting: the order of the rows read back from the cells of the document.
#include <com/sun/star/beans/XPropertySet.hpp>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// Six rows of a name, a group and a score from row 2, under a header row.
bool OpenScores(EngineTable& t) {
  return t.OpenNew(
      "scores.xlsx",
      {{"成绩", {TextCell("A1", "姓名"), TextCell("B1", "组"),  TextCell("C1", "分数"), TextCell("A2", "Eve"),
                 TextCell("B2", "b"),    Number("C2", 70),      TextCell("A3", "Bob"),  TextCell("B3", "a"),
                 Number("C3", 85),       TextCell("A4", "Dan"), TextCell("B4", "b"),    Number("C4", 90),
                 TextCell("A5", "Cid"),  TextCell("B5", "a"),   Number("C5", 60),       TextCell("A6", "Fay"),
                 TextCell("B6", "c"),    Number("C6", 85),      TextCell("A7", "Ann"),  TextCell("B7", "a"),
                 Number("C7", 85)}},
       {"Sheet2", {}}});
}

std::string Column(EngineTable& t, char column) {
  WorkbookReader book = t.Read();
  std::string out;
  for (int row = 2; row <= 7; ++row)
    out += (row > 2 ? "," : "") + book.CellText(1, std::string(1, column) + std::to_string(row));
  return out;
}

const EngineRow kRows[] = {
    {"SortRangeMultiKey",
     [](EngineTable& t) {
       struct Case {
         const char* keys;
         OptionalParameter<int> order;
         const char* names;
       };
       const Case cases[] = {
           {"C:1", {}, "Dan,Bob,Fay,Ann,Eve,Cid"},        // score descending, ties in their old order
           {"B|C:1", {}, "Bob,Ann,Cid,Dan,Eve,Fay"},      // group, then score descending
           {"B|C:1|A|B", {}, "Ann,Bob,Cid,Dan,Eve,Fay"},  // four keys: two sorts
           {"C|A", 1, "Dan,Fay,Bob,Ann,Eve,Cid"},         // the order given for every key
       };
       for (const Case& c : cases) {
         ASSERT_TRUE(OpenScores(t));
         Text range = "A2:C7", keys = c.keys;
         t.Excel().SortRangeMultiKey(range, keys, 1, c.order, {}, 2);
         EXPECT_EQ(Column(t, 'A'), c.names) << c.keys;
         EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名") << "the header row is outside the range";
         EXPECT_EQ(t.Excel().usedRowCount, 7);
         CloseAllDocuments(t.Office());
       }
     }},
    {"SortRangeByValueOrColor",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       Text range = "A2:C7", byValue = "C:0::1";
       t.Excel().SortRangeByValueOrColor(range, byValue, 1);
       EXPECT_EQ(Column(t, 'C'), "90,85,85,85,70,60");
       EXPECT_EQ(Column(t, 'A'), "Dan,Bob,Fay,Ann,Eve,Cid");
       // A colour cannot be sorted on by the office: such a sort leaves the rows as they are, even with a
       // value key beside it.
       Text byColour = "A:0::0|B:1:255:1";
       t.Excel().SortRangeByValueOrColor(range, byColour, 1);
       EXPECT_EQ(Column(t, 'A'), "Dan,Bob,Fay,Ann,Eve,Cid");
     }},
    {"SortByKeyColumns",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       // Over the used range, whose first row of texts is taken for a header.
       Text key = "B:C";
       t.Excel().SortByKeyColumns(1, key, 0, 0, 0);
       EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名");
       EXPECT_EQ(Column(t, 'B'), "a,a,a,b,b,c");
       EXPECT_EQ(Column(t, 'C'), "60,85,85,70,90,85");
       Text descending = "C:C";
       t.Excel().SortByKeyColumns(1, descending, 0, 1, 0);
       EXPECT_EQ(Column(t, 'C'), "90,85,85,85,70,60");
     }},
    {"GetSortObject",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenScores(t));
       ComObject sort = t.Excel().GetSortObject();
       ASSERT_FALSE(sort.IsEmpty()) << AutomationLastError();
       // The active sheet's: a sort set up on it sorts that sheet.
       ComObject key = t.Excel().application->ReadObject("Range", {Arg("C2:C7")});
       ComObject fields = sort.ReadObject("SortFields");
       fields.Call("Add", {Arg(key), Arg(0), Arg(2)});
       ComObject block = t.Excel().application->ReadObject("Range", {Arg("A2:C7")});
       sort.Call("SetRange", {Arg(block)});
       sort.Call("Apply");
       EXPECT_EQ(Column(t, 'C'), "90,85,85,85,70,60");
     }},
};

RC_ENGINE_ROWS(sorting, kRows);

}  // namespace
}  // namespace rc::testing
