// Find and replace: the addresses found read against the cells of the document, replacements read back.
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// Fruit names on the first sheet (A1:B3) and one on the second.
bool OpenFruit(EngineTable& t) {
  // 苹果 is contained in A1, B2 and A3 of the first sheet, but is the whole text of A1 only. B3 is
  // empty, yet it is the last cell of the used area A1:B3.
  return t.OpenNew("find.xlsx", {{"数据",
                                  {TextCell("A1", "苹果"), TextCell("B1", "梨"), TextCell("A2", "香蕉"),
                                   TextCell("B2", "青苹果"), TextCell("A3", "苹果派")}},
                                 {"Sheet2", {TextCell("C4", "苹果")}}});
}

const EngineRow kRows[] = {
    {"FindInRange",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenFruit(t));
       // Range and start cell filled in from the used area; the search starts after its last cell.
       Text what = T("苹果"), after, range;
       // Both empty texts are filled in by the call. Starting after B3, the search wraps round and
       // meets A1 first.
       EXPECT_EQ(ToUtf8(t.Excel().FindInRange(what, after, range)), "A1");
       EXPECT_EQ(ToUtf8(range), "A1:B3");
       EXPECT_EQ(ToUtf8(after), "B3");
       struct Case {
         const char* what;
         const char* after;
         const char* range;
         OptionalParameter<int> sheet, lookAt;
         OptionalParameter<bool> rowAbsolute, columnAbsolute;
         const char* found;
       };
       // The search runs row by row: after A1 come B1 and A2 without a match, then B2. Going down
       // the columns would meet A3 first. Each absolute flag sets its own dollar sign, so the row
       // flag alone gives B$2.
       const Case cases[] = {
           {"苹果", "A1", "A1:B3", {}, {}, {}, {}, "B2"},
           {"苹果", "A1", "A1:B3", {}, {}, true, true, "$B$2"},
           {"苹果", "A1", "A1:B3", {}, {}, true, {}, "B$2"},
           {"苹果", "A1", "A1:B3", {}, 1, {}, {}, "A1"},  // the whole cell: only A1 itself, after wrapping
           {"葡萄", "B3", "A1:B3", {}, {}, {}, {}, ""},
           {"苹果", "A1", "A1:D5", 2, {}, {}, {}, "C4"},  // on a sheet that is not the active one
       };
       for (const Case& c : cases) {
         // Fresh texts for each case, because the call takes them by reference and may fill them
         // in.
         Text w = T(c.what), a = c.after, r = c.range;
         EXPECT_EQ(ToUtf8(t.Excel().FindInRange(w, a, r, c.sheet, {}, c.lookAt, {}, {}, {}, c.rowAbsolute,
                                                c.columnAbsolute)),
                   c.found)
             << c.what << " after " << c.after << " in " << c.range;
         EXPECT_EQ(ToUtf8(a), c.after) << "a given start cell stays";
       }
     }},
    {"FindPreviousInRange",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenFruit(t));
       Text what = T("苹果"), after = "B3", range = "A1:B3";
       // The calls below are given no text to look for: they go on with the search that this one
       // starts, so it has to come first.
       ASSERT_EQ(ToUtf8(t.Excel().FindInRange(what, after, range)), "A1");
       Text from = "A3";
       // Backwards from A3 the next match is B2, and from B2 it is A1.
       EXPECT_EQ(ToUtf8(t.Excel().FindPreviousInRange(from, range)), "B2");
       Text second = "B2";
       EXPECT_EQ(ToUtf8(t.Excel().FindPreviousInRange(second, range, true, true)), "$A$1");
     }},
    {"FindNextInRange",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenFruit(t));
       Text what = T("苹果"), after = "B3", range = "A1:B3";
       // Sets the text that the next calls look for; from here the matches follow as A1, B2, A3
       // and then A1 again.
       ASSERT_EQ(ToUtf8(t.Excel().FindInRange(what, after, range)), "A1");
       Text from = "A1";
       EXPECT_EQ(ToUtf8(t.Excel().FindNextInRange(from, range)), "B2");
       Text second = "B2";
       EXPECT_EQ(ToUtf8(t.Excel().FindNextInRange(second, range, true, true)), "$A$3");
       Text last = "A3";
       EXPECT_EQ(ToUtf8(t.Excel().FindNextInRange(last, range)), "A1") << "round from the end";
     }},
    {"ReplaceInRange",
     [](EngineTable& t) {
       ASSERT_TRUE(OpenFruit(t));
       Text range = "A1:B2", what = T("苹果"), replacement = T("桃");
       // Part of a cell is enough for a match, so 青苹果 becomes 青桃. A3 also contains the text, but
       // lies below the range.
       t.Excel().ReplaceInRange(range, what, replacement);
       WorkbookReader book = t.Read();
       EXPECT_EQ(book.CellText(1, "A1"), "桃");
       EXPECT_EQ(book.CellText(1, "B2"), "青桃");
       EXPECT_EQ(book.CellText(1, "A3"), "苹果派") << "outside the range";
       EXPECT_EQ(book.CellText(2, "C4"), "苹果") << "another sheet";
       Text other = "C4";
       // The last argument picks the second sheet, which is written without becoming the active
       // one.
       t.Excel().ReplaceInRange(other, what, replacement, 2);
       EXPECT_EQ(t.Read().CellText(2, "C4"), "桃");
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
     }},
};

// The group name becomes the prefix of the test names, as in
// "find_replace/EngineTable.Row/FindInRange".
RC_ENGINE_ROWS(find_replace, kRows);

}  // namespace
}  // namespace rc::testing
