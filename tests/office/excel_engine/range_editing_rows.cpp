// Range editing: clearing, deleting, inserting, the clipboard, filling, auto-fill, merging, each read back
// from the cells of the document.
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XSheetAnnotationsSupplier.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/util/XMergeable.hpp>

#include "platform/office/bridge/uno_text.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {
namespace uno = css::uno;

// The texts of a column of the standard table's first sheet, rows 1 to 4, joined by ",".
std::string Column(EngineTable& t, const char* column, int sheet = 1) {
  // The result has three commas whatever the cells hold, so an empty cell shows as a gap:
  // "姓名,李四,王五," means that row 4 is empty.
  WorkbookReader book = t.Read();
  std::string out;
  for (int row = 1; row <= 4; ++row)
    out += (row > 1 ? "," : "") + book.CellText(sheet, column + std::to_string(row));
  return out;
}

// The sheet counts from 1. The address is converted as ASCII, so it has to be a plain one such as
// "B2:B3".
uno::Reference<css::beans::XPropertySet> Cells(EngineTable& t, int sheet, const char* address) {
  return uno::Reference<css::beans::XPropertySet>(
      t.Read().Sheet(sheet)->getCellRangeByName(rtl::OUString::createFromAscii(address)),
      uno::UNO_QUERY_THROW);
}

// A column of the first sheet, 0-based.
uno::Reference<css::beans::XPropertySet> Column(EngineTable& t, int index) {
  // An int argument selects this overload and a string the one above: Column(t, 3) is the
  // properties of column D, Column(t, "D") its texts.
  return uno::Reference<css::beans::XPropertySet>(
      uno::Reference<css::table::XColumnRowRange>(t.Read().Sheet(1), uno::UNO_QUERY_THROW)
          ->getColumns()
          ->getByIndex(index),
      uno::UNO_QUERY_THROW);
}

// Sets the weight on the document itself and not through the engine, so a row's preparation does
// not depend on the calls it checks.
void MakeBold(EngineTable& t, int sheet, const char* address) {
  Cells(t, sheet, address)->setPropertyValue("CharWeight", uno::Any(css::awt::FontWeight::BOLD));
}

bool IsBold(EngineTable& t, int sheet, const char* address) {
  // Stays 0 when the property yields no float, which then counts as not bold.
  float weight = 0;
  t.Read().RangeProperty(sheet, address, "CharWeight") >>= weight;
  return weight == css::awt::FontWeight::BOLD;
}

// Column and row count from 0, unlike the addresses used elsewhere here: 0, 1 is A2 and 0, 3 is
// A4. The 0 in the CellAddress is the same first sheet that Sheet(1) returns.
void AddNote(EngineTable& t, int column, int row, const char* utf8) {
  uno::Reference<css::sheet::XSheetAnnotationsSupplier> notes(t.Read().Sheet(1), uno::UNO_QUERY_THROW);
  notes->getAnnotations()->insertNew(css::table::CellAddress(0, column, row), FromUtf8String(utf8));
}

// Opens the standard workbook under a file name of its own, for one case of a row's table.
bool OpenCase(EngineTable& t) {
  // Lives as long as the process, so the names run on as case1.xlsx, case2.xlsx across all rows
  // and none is used twice in a run.
  static int cases = 0;
  return t.OpenStandard("case" + std::to_string(++cases) + ".xlsx");
}

// Copies source with CopyRange and pastes it at destination with PasteIntoRange.
void CopyAndPaste(EngineTable& t, const char* source, const char* destination) {
  Text from = source, to = destination;
  t.Excel().CopyRange(from);
  t.Excel().PasteIntoRange(to);
}

// Each entry pairs a method's name with a body that calls it through t.Excel() and checks the
// document through t.Read(). Bodies that open no workbook count on the standard one: headers in
// row 1, names in A2:A4, and the scores 90, 80 and 70 in B2:B4.
const EngineRow kRows[] = {
    {"ClearRangeComments",
     [](EngineTable& t) {
       // One note lies inside A2:A3 and one just below it, so the checks show both that the range
       // is cleared and that the clearing stops at its end.
       AddNote(t, 0, 1, "备注");
       AddNote(t, 0, 3, "留下");
       Text range = "A2:A3";
       t.Excel().ClearRangeComments(range);
       EXPECT_EQ(t.Read().CommentText(1, "A2"), "");
       EXPECT_EQ(t.Read().CommentText(1, "A4"), "留下");
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");
     }},
    {"ClearRangeFormats",
     [](EngineTable& t) {
       // Two cells are made bold and one is cleared: B3 shows that the neighbour keeps its format.
       MakeBold(t, 1, "B2:B3");
       Text range = "B2";
       t.Excel().ClearRangeFormats(range);
       EXPECT_FALSE(IsBold(t, 1, "B2"));
       EXPECT_TRUE(IsBold(t, 1, "B3"));
       EXPECT_EQ(t.Read().CellText(1, "B2"), "90");
     }},
    {"ClearRangeContents",
     [](EngineTable& t) {
       MakeBold(t, 1, "B2");
       Text range = "B2:B3";
       t.Excel().ClearRangeContents(range);
       // 70 is still in row 4. Clearing leaves the cells where they are, where a deletion would
       // have moved it up.
       EXPECT_EQ(Column(t, "B"), "分数,,,70");
       EXPECT_TRUE(IsBold(t, 1, "B2")) << "the format stays";
     }},
    {"DeleteRange",
     [](EngineTable& t) {
       // Shift up, shift left, and omitted: then the range's shape decides (a row of cells shifts up).
       struct Case {
         const char* range;
         OptionalParameter<int> shift;
         const char* columnA;
         const char* columnB;
       };
       // The last case omits the shift for a range taller than wide, so the cells to its right
       // move left: 90 and 80 come from B2:B3 into A2:A3 and leave their own places empty, while
       // row 4 is untouched.
       const Case cases[] = {{"A2:B2", -4162, "姓名,李四,王五,", "分数,80,70,"},
                             {"A2", -4159, "姓名,90,李四,王五", "分数,,80,70"},
                             {"A2:B2", {}, "姓名,李四,王五,", "分数,80,70,"},
                             {"A2:A3", {}, "姓名,90,80,王五", "分数,,,70"}};
       for (const Case& c : cases) {
         // Each case needs an untouched workbook, because the deletion before it has already moved
         // the cells.
         ASSERT_TRUE(OpenCase(t));
         Text range = c.range;
         t.Excel().DeleteRange(range, c.shift);
         EXPECT_EQ(Column(t, "A"), c.columnA) << c.range;
         EXPECT_EQ(Column(t, "B"), c.columnB) << c.range;
         CloseAllDocuments(t.Office());
       }
     }},
    {"DeleteRangeOnSheet",
     [](EngineTable& t) {
       Text range = "A2:B2";
       EXPECT_TRUE(t.Excel().DeleteRangeOnSheet(1, range, -4162)) << AutomationLastError();
       EXPECT_EQ(Column(t, "A"), "姓名,李四,王五,");
       // The call reports failure for index 9, and the same column text afterwards shows that it
       // did not fall back to the active sheet: a second deletion there would have left "姓名,王五,,".
       EXPECT_FALSE(t.Excel().DeleteRangeOnSheet(9, range, -4162));
       EXPECT_EQ(Column(t, "A"), "姓名,李四,王五,");
       Text first = "A1";
       EXPECT_TRUE(t.Excel().DeleteRangeOnSheet(2, first, -4162));
       EXPECT_EQ(t.Read().CellText(2, "A1"), "") << "a sheet that is not the active one";
     }},
    {"DeleteColumns",
     [](EngineTable& t) {
       // A single lower-case letter is accepted, and the call writes the full form "A:A" back into
       // the argument, which is why it is a named variable.
       Text columns = "a";
       t.Excel().DeleteColumns(columns);
       EXPECT_EQ(ToUtf8(columns), "A:A");
       EXPECT_EQ(Column(t, "A"), "分数,90,80,70");
       Text other = "A";
       // The second argument selects the sheet. The deletion there must not activate it, which the
       // sheet name below checks.
       t.Excel().DeleteColumns(other, 2);
       EXPECT_EQ(t.Read().CellText(2, "A1"), "");
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
     }},
    {"DeleteRows",
     [](EngineTable& t) {
       Text rows = "2";
       t.Excel().DeleteRows(rows);
       EXPECT_EQ(ToUtf8(rows), "2:2");
       EXPECT_EQ(Column(t, "A"), "姓名,李四,王五,");
       Text threeBytes = "100";
       t.Excel().DeleteRows(threeBytes);
       EXPECT_EQ(Column(t, "A"), "姓名,李四,王五,") << "100 names no range";
     }},
    {"ClearRange",
     [](EngineTable& t) {
       // Combines the two checks above: B2 loses both its text and its weight, while B3 keeps
       // both.
       MakeBold(t, 1, "B2:B3");
       Text range = "B2";
       t.Excel().ClearRange(range);
       EXPECT_EQ(Column(t, "B"), "分数,,80,70");
       EXPECT_FALSE(IsBold(t, 1, "B2"));
       EXPECT_TRUE(IsBold(t, 1, "B3"));
     }},
    {"RemoveDuplicatesInRange",
     [](EngineTable& t) {
       ASSERT_TRUE(t.OpenNew("duplicates.xlsx", {{"数据",
                                                  {TextCell("A1", "a"), Number("B1", 1), TextCell("A2", "b"),
                                                   Number("B2", 2), TextCell("A3", "a"), Number("B3", 3),
                                                   TextCell("A4", "c"), Number("B4", 4)}}}));
       // Only column 1 is compared: row 3 repeats "a" and goes although its number differs. The
       // first "a" is kept and the row of "c" moves up, so column B reads 1, 2, 4.
       Text range = "A1:B4";
       t.Excel().RemoveDuplicatesInRange(1, range);
       EXPECT_EQ(Column(t, "A"), "a,b,c,");
       EXPECT_EQ(Column(t, "B"), "1,2,4,");
     }},
    {"CopyRange",
     [](EngineTable& t) {
       CopyAndPaste(t, "A2:B2", "D1");
       EXPECT_EQ(t.Read().CellText(1, "D1"), "张三");
       EXPECT_EQ(t.Read().CellText(1, "E1"), "90");
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三") << "the source stays";
     }},
    {"CopyUsedRows",
     [](EngineTable& t) {
       // Takes no range: the four filled rows are copied, so pasting at D1 puts column A in D and
       // column B in E.
       t.Excel().CopyUsedRows();
       Text to = "D1";
       t.Excel().PasteIntoRange(to);
       EXPECT_EQ(Column(t, "D"), "姓名,张三,李四,王五");
       EXPECT_EQ(Column(t, "E"), "分数,90,80,70");
     }},
    {"PasteSpecialIntoRange",
     [](EngineTable& t) {
       MakeBold(t, 1, "B2");
       // The destination is one cell but the source has two. The paste takes the size of the
       // source, so D3 is filled as well.
       Text from = "B2:B3", to = "D2";
       t.Excel().CopyRange(from);
       t.Excel().PasteSpecialIntoRange(to);
       EXPECT_EQ(t.Read().CellText(1, "D2"), "90");
       EXPECT_EQ(t.Read().CellText(1, "D3"), "80");
       EXPECT_TRUE(IsBold(t, 1, "D2")) << "everything is pasted";
     }},
    {"PasteIntoRange",
     [](EngineTable& t) {
       MakeBold(t, 1, "A3");
       // A block of two rows and two columns goes to C1:D2, so rows 3 and 4 of both columns stay
       // empty.
       CopyAndPaste(t, "A3:B4", "C1");
       EXPECT_EQ(Column(t, "C"), "李四,王五,,");
       EXPECT_EQ(Column(t, "D"), "80,70,,");
       EXPECT_TRUE(IsBold(t, 1, "C1"));
       // Cells copied in another workbook are not pasted: the paste fails quietly.
       ASSERT_TRUE(t.OpenNew("other.xlsx", {{"表", {TextCell("B1", "留下")}}}));
       Text to = "A1";
       t.Excel().PasteIntoRange(to);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().CellText(1, "A1"), "");
       // B1 would lie inside the pasted block of two columns, so its surviving text shows that
       // nothing was written.
       EXPECT_EQ(t.Read().CellText(1, "B1"), "留下");
     }},
    {"PasteSpecialWithOptions",
     [](EngineTable& t) {
       struct Case {
         const char* name;
         const char* source;
         const char* destination;
         // Left as {} these parameters count as omitted, which lets a case check the method's own
         // default.
         OptionalParameter<Text&> kind, operation;
         OptionalParameter<bool> skipBlanks, transpose;
         const char* cell;
         const char* text;
         const char* formula;  // "" for a value
         bool bold;            // the bold of B2 pasted
       };
       // The kinds and operations are passed as these words. The cases take them as Text&, so they
       // are declared ahead of the table that uses them.
       Text values = T("值"), formats = T("格式"), formulas = T("公式"), all = T("全部"), add = T("加"),
            subtract = T("减");
       // C2 holds =B2*2, so its value is 180, and as a formula in C3 it turns into =B3*2, which is
       // 160. Adding 90 to the 80 in B3 gives 170, and subtracting it from an empty cell gives
       // -90. C3 is the blank of C2:C3: pasted over B3 it erases the 80, skipped it leaves it.
       // Transposed, A1:B1 runs down from D1, so 分数 lands in D2.
       const Case cases[] = {
           {"values by default", "C2", "D2", {}, {}, {}, {}, "D2", "180", "", false},
           {"values", "C2", "D2", values, {}, {}, {}, "D2", "180", "", false},
           {"formulas", "C2", "C3", formulas, {}, {}, {}, "C3", "160", "=B3*2", false},
           {"everything", "C2", "C3", all, {}, {}, {}, "C3", "160", "=B3*2", false},
           {"formats only", "B2", "D2", formats, {}, {}, {}, "D2", "", "", true},
           {"values added", "B2", "B3", values, add, {}, {}, "B3", "170", "", false},
           {"values subtracted from an empty cell",
            "B2",
            "D2",
            values,
            subtract,
            {},
            {},
            "D2",
            "-90",
            "",
            false},
           {"a blank pasted", "C2:C3", "B2", values, {}, false, {}, "B3", "", "", false},
           {"blanks skipped", "C2:C3", "B2", values, {}, true, {}, "B3", "80", "", false},
           {"transposed", "A1:B1", "D1", values, {}, {}, true, "D2", "分数", "", false},
       };
       for (const Case& c : cases) {
         ASSERT_TRUE(OpenCase(t));
         Text formula = "=B2*2", c2 = "C2";
         // The formula has to be in place before the copy. C3 is left empty on purpose, as the
         // blank that two of the cases paste or skip.
         t.Excel().SetRangeFormula(c2, formula);
         // Only B2 is bold, so a value pasted from it must arrive without the weight, and the case
         // for formats alone must bring the weight without the text.
         MakeBold(t, 1, "B2");
         Text from = c.source, to = c.destination;
         t.Excel().CopyRange(from);
         t.Excel().PasteSpecialWithOptions(to, c.kind, c.operation, c.skipBlanks, c.transpose);
         WorkbookReader book = t.Read();
         EXPECT_EQ(book.CellText(1, c.cell), c.text) << c.name;
         // A pasted value is no formula: the cell's formula is its text.
         EXPECT_EQ(book.CellFormula(1, c.cell), *c.formula ? c.formula : c.text) << c.name;
         EXPECT_EQ(IsBold(t, 1, c.cell), c.bold) << c.name;
         CloseAllDocuments(t.Office());
       }
       // The column widths alone.
       ASSERT_TRUE(OpenCase(t));
       Cells(t, 1, "B1")->setPropertyValue("CharWeight", uno::Any(css::awt::FontWeight::BOLD));
       // Gives column B a width of its own. With equal widths in B and D the comparison below
       // would hold without any paste.
       Column(t, 1)->setPropertyValue("Width", uno::Any(sal_Int32(5000)));
       // B1 has a text and a bold weight and is pasted on the single cell D3: the width has to
       // reach the whole column D, while neither the text nor the weight may follow.
       Text from = "B1", to = "D3", widths = T("列宽");
       t.Excel().CopyRange(from);
       t.Excel().PasteSpecialWithOptions(to, widths);
       sal_Int32 width = 0, wanted = 0;
       Column(t, 3)->getPropertyValue("Width") >>= width;
       Column(t, 1)->getPropertyValue("Width") >>= wanted;
       // Compared with the width read back from B and not with 5000, as both columns go through
       // the same rounding. The next check makes sure that the value was read at all and is not
       // the initial 0.
       EXPECT_EQ(width, wanted);
       EXPECT_NEAR(width, 5000, 2);  // the office keeps widths in its own unit
       EXPECT_EQ(t.Read().CellText(1, "D3"), "");
       EXPECT_FALSE(IsBold(t, 1, "D3"));
     }},
    {"CutRange",
     [](EngineTable& t) {
       // The paste has to follow the cut, as the source is checked for being emptied by the pair.
       // Row 2 stays as a gap and the rows below do not close up.
       Text from = "A2:B2", to = "D5";
       t.Excel().CutRange(from);
       t.Excel().PasteIntoRange(to);
       EXPECT_EQ(t.Read().CellText(1, "D5"), "张三");
       EXPECT_EQ(t.Read().CellText(1, "E5"), "90");
       EXPECT_EQ(Column(t, "A"), "姓名,,李四,王五") << "the source is emptied";
     }},
    {"InsertColumns",
     [](EngineTable& t) {
       // One new column moves the scores from B to C. The two inserted next at A move the names
       // from A to C and the scores on from C to E.
       Text columns = "B:B";
       t.Excel().InsertColumns(columns);
       EXPECT_EQ(Column(t, "B"), ",,,");
       EXPECT_EQ(Column(t, "C"), "分数,90,80,70");
       Text two = "A:B";
       t.Excel().InsertColumns(two, -4161);
       EXPECT_EQ(Column(t, "A"), ",,,");
       EXPECT_EQ(Column(t, "C"), "姓名,张三,李四,王五");
       EXPECT_EQ(Column(t, "E"), "分数,90,80,70");
     }},
    {"InsertRows",
     [](EngineTable& t) {
       Text rows = "2:2";
       t.Excel().InsertRows(rows);
       // Four rows are read, so 王五, now in row 5, is no longer in the text.
       EXPECT_EQ(Column(t, "A"), "姓名,,张三,李四");
       EXPECT_EQ(Column(t, "B"), "分数,,90,80");
     }},
    {"InsertRange",
     [](EngineTable& t) {
       Text down = "A2:B2";
       t.Excel().InsertRange(down, -4121);
       EXPECT_EQ(Column(t, "A"), "姓名,,张三,李四");
       // Only row 1 moves right here: 姓名 goes to B1 and 分数 to C1. 张三 is in A3 because of the
       // insertion before, and stays in column A.
       Text right = "A1";
       t.Excel().InsertRange(right, -4161);
       EXPECT_EQ(t.Read().CellText(1, "B1"), "姓名");
       EXPECT_EQ(t.Read().CellText(1, "C1"), "分数");
       EXPECT_EQ(t.Read().CellText(1, "A3"), "张三") << "row 3 stays";
     }},
    {"AutoFillSelection",
     [](EngineTable& t) {
       // The source lies within the destination. 90 and 80 set a step of -10, which goes on as 70,
       // 60 and 50 down to B6.
       Text source = "B2:B3", destination = "B2:B6";
       t.Excel().AutoFillSelection(source, destination);
       EXPECT_EQ(t.Read().CellText(1, "B5"), "60");
       EXPECT_EQ(t.Read().CellText(1, "B6"), "50");
     }},
    {"AutoFillRange",
     [](EngineTable& t) {
       ASSERT_TRUE(t.OpenNew("series.xlsx", {{"数据", {Number("A1", 1), Number("A2", 2)}}, {"二", {}}}));
       Text source = "A1:A2", destination = "A1:A5";
       Variant result = t.Excel().AutoFillRange(source, destination, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       // The series 1, 2 goes on to 5 in A5, where repeating the two cells would have put 1 there.
       EXPECT_EQ(t.Read().CellValue(1, "A5"), 5);
       result.Clear();
     }},
    {"MergeRange",
     [](EngineTable& t) {
       // Without a second argument the range is merged, with 2 it is split and with 1 merged
       // again. Each call starts from the opposite state, so none of the checks can hold by a call
       // that does nothing.
       Text range = "A1:B1";
       t.Excel().MergeRange(range);
       EXPECT_TRUE(t.Read().IsMerged(1, "A1:B1"));
       t.Excel().MergeRange(range, 2);
       EXPECT_FALSE(t.Read().IsMerged(1, "A1:B1"));
       t.Excel().MergeRange(range, 1);
       EXPECT_TRUE(t.Read().IsMerged(1, "A1:B1"));
     }},
    {"UnmergeRange",
     [](EngineTable& t) {
       // Merged through UNO, so that this row does not depend on MergeRange. The assertion after
       // it matters: if the merge had failed, the last check would hold without the call.
       uno::Reference<css::util::XMergeable>(Cells(t, 1, "A1:B1"), uno::UNO_QUERY_THROW)->merge(true);
       ASSERT_TRUE(t.Read().IsMerged(1, "A1:B1"));
       Text range = "A1:B1";
       t.Excel().UnmergeRange(range);
       EXPECT_FALSE(t.Read().IsMerged(1, "A1:B1"));
     }},
    {"FillRangeDown",
     [](EngineTable& t) {
       // The top cell of the range is the source: its 90 replaces 80 and 70, while the header in
       // B1 lies outside.
       Text range = "B2:B4";
       t.Excel().FillRangeDown(range);
       EXPECT_EQ(Column(t, "B"), "分数,90,90,90");
     }},
    {"FillRangeLeft",
     [](EngineTable& t) {
       // The rightmost cell is the source, so the score 90 replaces the name in A2. A3 shows that
       // the row below is not touched.
       Text range = "A2:B2";
       t.Excel().FillRangeLeft(range);
       EXPECT_EQ(t.Read().CellText(1, "A2"), "90");
       EXPECT_EQ(t.Read().CellText(1, "A3"), "李四");
     }},
    {"FillRangeRight",
     [](EngineTable& t) {
       // Each row is filled from its own first cell, 张三 in row 2 and 李四 in row 3. Row 4 is outside
       // and keeps 70.
       Text range = "A2:B3";
       t.Excel().FillRangeRight(range);
       EXPECT_EQ(Column(t, "B"), "分数,张三,李四,70");
     }},
    {"FillRangeUp",
     [](EngineTable& t) {
       // The reverse of filling down: the bottom cell's 70 replaces the two scores above it.
       Text range = "B2:B4";
       t.Excel().FillRangeUp(range);
       EXPECT_EQ(Column(t, "B"), "分数,70,70,70");
     }},
    {"InsertCellShiftDown",
     [](EngineTable& t) {
       // The arguments are sheet, row and column, in this order: 1, 2, 1 is A2 on the first sheet,
       // whose names move down by one. Sheet 9 makes the call return false.
       EXPECT_TRUE(t.Excel().InsertCellShiftDown(1, 2, 1)) << AutomationLastError();
       EXPECT_EQ(Column(t, "A"), "姓名,,张三,李四");
       EXPECT_EQ(Column(t, "B"), "分数,90,80,70") << "only the one cell moves";
       EXPECT_FALSE(t.Excel().InsertCellShiftDown(9, 1, 1));
     }},
    {"FillRangeAcrossSheets",
     [](EngineTable& t) {
       // Everything (the kind omitted or unknown), the contents alone, the formats alone.
       struct Case {
         const char* name;
         OptionalParameter<Text&> kind;
         bool contents, formats;
       };
       Text empty, contents = T("内容"), formats = T("格式");
       const Case cases[] = {{"omitted", {}, true, true},
                             {"empty", empty, true, true},
                             {"contents", contents, true, false},
                             {"formats", formats, false, true}};
       for (const Case& c : cases) {
         ASSERT_TRUE(OpenCase(t));
         MakeBold(t, 1, "A1");
         Text range = "A1:B2";
         t.Excel().FillRangeAcrossSheets(range, c.kind);
         // Both other sheets have to receive the fill. When only formats are filled, A1 keeps what
         // the sheet had before: "second" on sheet 2 and nothing on sheet 3.
         for (int sheet : {2, 3}) {
           EXPECT_EQ(t.Read().CellText(sheet, "A1"), c.contents   ? "姓名"
                                                     : sheet == 2 ? "second"
                                                                  : "")
               << c.name << " sheet " << sheet;
           EXPECT_EQ(t.Read().CellText(sheet, "B2"), c.contents ? "90" : "") << c.name << " sheet " << sheet;
           EXPECT_EQ(IsBold(t, sheet, "A1"), c.formats) << c.name << " sheet " << sheet;
           EXPECT_EQ(t.Read().CellText(sheet, "A3"), "") << "outside the range";
         }
         // The sheet the fill starts from keeps its own text in each case.
         EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名");
         CloseAllDocuments(t.Office());
       }
     }},
    {"CopyOnApplication",
     [](EngineTable& t) {
       Text selection = "A3:B3", to = "D1";
       // The selection has to be set first, because CopyOnApplication gets no range: with four
       // zeros it copies what is selected.
       t.Excel().SelectRange(selection);
       t.Excel().CopyOnApplication(0, 0, 0, 0);
       t.Excel().PasteIntoRange(to);
       EXPECT_EQ(t.Read().CellText(1, "D1"), "李四");
       EXPECT_EQ(t.Read().CellText(1, "E1"), "80");
     }},
};

RC_ENGINE_ROWS(range_editing, kRows);

}  // namespace
}  // namespace rc::testing
