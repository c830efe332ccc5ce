// Range editing, find, validation and protection on the real spreadsheet server, each effect read back
// from the document.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include "platform/office/bridge/uno_text.h"
#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

// Makes one edit or a few through Excel(), then compares cells, or the office's own cell
// properties, with what the edit should leave. The fixture opens no workbook itself, so each test
// first opens the standard one or builds a small one, under ASSERT_TRUE so that no edit runs
// without it. Text arguments are named variables, as some calls write the address they settled on
// back into them. Neighbouring cells are often checked too, to show that an edit stayed within its
// range.
class EditingLive : public LiveExcel {};

// The names down column A of the standard table's first sheet, rows 1 to 4.
std::string ColumnA(const WorkbookReader& book) {
  std::string out;
  // The comma goes before every row but the first, giving "姓名,张三,李四,王五" for the untouched table,
  // so one comparison shows a lost, moved or changed name.
  for (int row = 1; row <= 4; ++row)
    out += (row > 1 ? "," : "") + book.CellText(1, "A" + std::to_string(row));
  return out;
}

TEST_F(EditingLive, DeleteColumnsExpandsALetterAndShiftsLeft) {
  ASSERT_TRUE(OpenStandard());
  Text columns = "a";
  // The lower-case letter is widened to "A:A" and written back. With the names gone, the scores
  // move from column B to A.
  Excel().DeleteColumns(columns);
  EXPECT_EQ(ToUtf8(columns), "A:A");
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellText(1, "A1"), "分数");
  EXPECT_EQ(book.CellText(1, "A2"), "90");
}

TEST_F(EditingLive, DeleteRangeOnSheetPastTheLastSheetDeletesNothing) {
  ASSERT_TRUE(OpenStandard());
  Text range = "A2:B2";
  // The missing sheet must make the call fail, not fall back to the first sheet, whose names are
  // checked below.
  EXPECT_FALSE(Excel().DeleteRangeOnSheet(9, range, -4162));
  WorkbookReader book(Office());
  EXPECT_EQ(ColumnA(book), "姓名,张三,李四,王五");
}

TEST_F(EditingLive, ClearRangeContentsKeepsTheRest) {
  ASSERT_TRUE(OpenStandard());
  Text scores = "B2:B3";
  Excel().ClearRangeContents(scores);
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellText(1, "B2"), "");
  EXPECT_EQ(book.CellText(1, "B3"), "");
  // B4 still in its place shows that the cells were emptied, not removed with the rest moved up.
  EXPECT_EQ(book.CellText(1, "B4"), "70");
  EXPECT_EQ(ColumnA(book), "姓名,张三,李四,王五");
}

TEST_F(EditingLive, AutoFillRangeContinuesASeries) {
  ASSERT_TRUE(OpenNew("series.xlsx", {{"数据", {Number("A1", 1), Number("A2", 2)}}}));
  Text source = "A1:A2";
  Text destination = "A1:A5";
  // The seeds 1 and 2 set a step of 1, so A5 becomes 5; plain repetition of the two would leave 1
  // there. The destination includes the source cells.
  Variant result = Excel().AutoFillRange(source, destination, 1);
  EXPECT_EQ(AutomationLastError(), 0);
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellValue(1, "A5"), 5);
}

TEST_F(EditingLive, FillRangeDownCopiesTheFirstRow) {
  ASSERT_TRUE(OpenStandard());
  Text fill = "B2:B4";
  Excel().FillRangeDown(fill);
  WorkbookReader book(Office());
  EXPECT_EQ(book.CellText(1, "B3"), "90");
  EXPECT_EQ(book.CellText(1, "B4"), "90");
  EXPECT_EQ(book.CellText(1, "A4"), "王五");
}

TEST_F(EditingLive, FindInTheUsedAreaAndContinue) {
  ASSERT_TRUE(OpenNew("find.xlsx", {{"数据",
                                     {TextCell("A1", "苹果"), TextCell("B1", "梨"), TextCell("A2", "香蕉"),
                                      TextCell("B2", "青苹果"), TextCell("A3", "苹果派")}}}));
  Text what = T("苹果");
  Text after;
  Text range;
  // The empty arguments are filled in by the call. The range becomes the used area, A1:B3, though
  // B3 itself is empty, and the start becomes its last cell. As a search begins after its start
  // cell, it wraps round and A1 is looked at first.
  EXPECT_EQ(ToUtf8(Excel().FindInRange(what, after, range)), "A1");
  EXPECT_EQ(ToUtf8(range), "A1:B3");
  EXPECT_EQ(ToUtf8(after), "B3");
  Text from = "A1";
  Text area = "A1:B3";
  // Going by rows from A1 the search passes B1 and A2 and stops at B2, where the word is only part
  // of the text; going by columns it would meet A3 first. This address has dollar signs, unlike
  // the one from FindInRange.
  EXPECT_EQ(ToUtf8(Excel().FindNextInRange(from, area, true, true)), "$B$2");
  Text missing = T("葡萄");
  Text givenAfter = "B3";
  Text givenRange = "A1:B3";
  EXPECT_EQ(ToUtf8(Excel().FindInRange(missing, givenAfter, givenRange)), "");
}

TEST_F(EditingLive, ListValidationFromAListText) {
  ASSERT_TRUE(OpenStandard());
  Text range = "C2:C4";
  Text source;
  Text list = T("及格,不及格");
  Excel().SetListValidation(1, range, source, list);
  WorkbookReader book(Office());
  css::uno::Reference<css::beans::XPropertySet> validation;
  book.RangeProperty(1, "C3", "Validation") >>= validation;
  ASSERT_TRUE(validation.is());
  // Starting from ANY, a type that could not be read fails the check for LIST.
  css::sheet::ValidationType type = css::sheet::ValidationType_ANY;
  validation->getPropertyValue("Type") >>= type;
  EXPECT_EQ(type, css::sheet::ValidationType_LIST);
  css::uno::Reference<css::sheet::XSheetCondition> condition(validation, css::uno::UNO_QUERY);
  ASSERT_TRUE(condition.is());
  // The second entry is looked for because it contains the first: finding "及格" alone would not
  // show that both arrived.
  EXPECT_NE(ToUtf8String(condition->getFormula1()).find("不及格"), std::string::npos);
}

TEST_F(EditingLive, SetRangeLockedUnlocksAndHidesFormulas) {
  ASSERT_TRUE(OpenStandard());
  Text range = "A1:B2";
  Excel().SetRangeLocked(1, range, false, true);
  WorkbookReader book(Office());
  // A new CellProtection has its flags false, so the hidden flag turning true here, and the locked
  // flag for B3 below, show that the property was really read.
  css::util::CellProtection changed;
  book.RangeProperty(1, "B2", "CellProtection") >>= changed;
  EXPECT_FALSE(changed.IsLocked);
  EXPECT_TRUE(changed.IsFormulaHidden);
  css::util::CellProtection untouched;
  book.RangeProperty(1, "B3", "CellProtection") >>= untouched;
  EXPECT_TRUE(untouched.IsLocked);
  EXPECT_FALSE(untouched.IsFormulaHidden);
}

TEST_F(EditingLive, ProtectWorkbookWithoutAPasswordIsUndoneUnlessKept) {
  ASSERT_TRUE(OpenStandard());
  Text none;
  // Without the second argument the call protects the workbook and then lifts the protection
  // again; passing true leaves it on.
  Excel().ProtectWorkbook(none);
  EXPECT_FALSE(WorkbookReader(Office()).DocumentProtected()) << "protected and at once unprotected";
  Excel().ProtectWorkbook(none, true);
  EXPECT_TRUE(WorkbookReader(Office()).DocumentProtected());
}

TEST_F(EditingLive, ProtectWorkbookWithAPasswordStaysProtected) {
  ASSERT_TRUE(OpenStandard());
  // The unprotect that follows passes no password, so the office refuses it.
  Text password = "pw";
  Excel().ProtectWorkbook(password);
  EXPECT_TRUE(WorkbookReader(Office()).DocumentProtected());
}

}  // namespace
}  // namespace rc::testing
