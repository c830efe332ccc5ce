// Validation, auditing and protection: list and full validations, precedent arrows, circles around invalid
// data, locked cells, workbook and sheet protection, ranges left editable.
#include <com/sun/star/sheet/ConditionOperator.hpp>
#include <com/sun/star/sheet/ValidationAlertStyle.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include "platform/office/bridge/uno_text.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

using css::sheet::ValidationType;

// Reads one validation property of a cell on sheet 1 as the type the caller names. The >>= of a
// UNO Any leaves its target alone when the types do not match, so a T that does not fit the
// property comes back as T{}: false, an empty string or the enumerator with value 0. T must
// therefore be the property's exact UNO type.
template <class T>
T Validation(EngineTable& t, const char* cell, const char* name) {
  T value{};
  t.Read().ValidationProperty(1, cell, name) >>= value;
  return value;
}

// Locked and formula-hidden are two flags of one UNO struct, so the whole struct is fetched and
// the rows pick the flag they need. If nothing is extracted, the default struct comes back with
// its flags false.
css::util::CellProtection Protection(EngineTable& t, const char* cell) {
  css::util::CellProtection protection;
  t.Read().RangeProperty(1, cell, "CellProtection") >>= protection;
  return protection;
}

// A formula in C2 on B2, for the arrows.
void OpenWithFormula(EngineTable& t) {
  // ASSERT_TRUE needs a function returning void, and a failure here leaves only this helper, not
  // the row that called it. B2:B4 hold 90, 80 and 20, so a limit between 20 and 80 splits them,
  // and C2 has exactly one precedent.
  ASSERT_TRUE(t.OpenNew("audit.xlsx", {{"数据",
                                        {TextCell("A1", "姓名"), Number("B2", 90), Number("B3", 80),
                                         Number("B4", 20), Formula("C2", "=B2*2")}}}));
}

const EngineRow kRows[] = {
    {"DeleteRangeValidation",
     [](EngineTable& t) {
       Text range = "C1:C4", source = "", list = T("甲,乙");
       t.Excel().SetListValidation(1, range, source, list);
       ASSERT_EQ(Validation<ValidationType>(t, "C2", "Type"), ValidationType::ValidationType_LIST);
       // Only the upper half of C1:C4 is cleared. C2 losing its rule while C3 keeps it shows that
       // a rule is cut at the edge of the given range and not dropped as a whole.
       Text part = "C1:C2";
       t.Excel().DeleteRangeValidation(part);
       EXPECT_EQ(Validation<ValidationType>(t, "C2", "Type"), ValidationType::ValidationType_ANY);
       EXPECT_EQ(Validation<ValidationType>(t, "C3", "Type"), ValidationType::ValidationType_LIST);
     }},
    {"SetListValidation",
     [](EngineTable& t) {
       Text range = "C1:C4", none = "", list = T("甲,乙,丙");
       t.Excel().SetListValidation(1, range, none, list);
       EXPECT_EQ(Validation<ValidationType>(t, "C4", "Type"), ValidationType::ValidationType_LIST);
       // The list goes in as one comma-separated text and is read back as quoted entries joined by
       // semicolons, so 甲,乙,丙 becomes three quoted strings.
       EXPECT_EQ(t.Read().ValidationFormula(1, "C4", 1), "\"甲\";\"乙\";\"丙\"");
       // A source range with an empty list replaces the typed list set before, and it is read back
       // unquoted, as a reference.
       Text source = "$A$2:$A$4";
       t.Excel().SetListValidation(1, range, source, none);
       EXPECT_EQ(t.Read().ValidationFormula(1, "C1", 1), "$A$2:$A$4");
       t.Excel().SetListValidation(1, range, source, list);  // both given: the old one stays
       EXPECT_EQ(t.Read().ValidationFormula(1, "C1", 1), "$A$2:$A$4");
     }},
    {"ShowRangePrecedents",
     [](EngineTable& t) {
       OpenWithFormula(t);
       Text range = "C2";
       t.Excel().ShowRangePrecedents(1, range);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().ShapeCount(1), 1);  // the arrow from B2
       // The third argument set to false takes the arrow away again, so the count returns from 1
       // to 0.
       t.Excel().ShowRangePrecedents(1, range, false);
       EXPECT_EQ(t.Read().ShapeCount(1), 0);
     }},
    {"SetRangeValidation",
     [](EngineTable& t) {
       Text range = "B2:B4", inputTitle = T("输入"), inputMessage = T("0 到 100"), errorTitle = T("错误"),
            errorMessage = T("超出范围");
       // whole numbers between 0 and 100, blanks allowed, both messages, stopping invalid entries
       t.Excel().SetRangeValidation(1, range, 1, 1, 0, 100, true, true, inputTitle, inputMessage, true, 1,
                                    errorTitle, errorMessage, 0);
       // The checks are spread over B2, B3 and B4 on purpose: together they show that the rule
       // reached the whole range and not just its first cell.
       EXPECT_EQ(Validation<ValidationType>(t, "B3", "Type"), ValidationType::ValidationType_WHOLE);
       EXPECT_EQ(t.Read().ValidationOperator(1, "B3"), css::sheet::ConditionOperator_BETWEEN);
       // The numeric limits are stored as formula texts, the lower as formula 1 and the upper as
       // formula 2, hence the comparison with strings.
       EXPECT_EQ(t.Read().ValidationFormula(1, "B3", 1), "0");
       EXPECT_EQ(t.Read().ValidationFormula(1, "B3", 2), "100");
       EXPECT_TRUE(Validation<bool>(t, "B2", "IgnoreBlankCells"));
       EXPECT_TRUE(Validation<bool>(t, "B2", "ShowInputMessage"));
       EXPECT_TRUE(Validation<bool>(t, "B2", "ShowErrorMessage"));
       EXPECT_EQ(ToUtf8String(Validation<rtl::OUString>(t, "B4", "InputTitle")), "输入");
       EXPECT_EQ(ToUtf8String(Validation<rtl::OUString>(t, "B4", "InputMessage")), "0 到 100");
       EXPECT_EQ(ToUtf8String(Validation<rtl::OUString>(t, "B4", "ErrorTitle")), "错误");
       EXPECT_EQ(ToUtf8String(Validation<rtl::OUString>(t, "B4", "ErrorMessage")), "超出范围");
       EXPECT_EQ(Validation<css::sheet::ValidationAlertStyle>(t, "B4", "ErrorAlertStyle"),
                 css::sheet::ValidationAlertStyle_STOP);
       // B5 lies just below the range and must stay without a rule.
       EXPECT_EQ(Validation<ValidationType>(t, "B5", "Type"), ValidationType::ValidationType_ANY);
     }},
    {"CircleInvalidData",
     [](EngineTable& t) {
       OpenWithFormula(t);
       Text range = "B2:B4", none = "";
       // The upper limit is 50 here, so that two of the three numbers break the rule.
       t.Excel().SetRangeValidation(1, range, 1, 1, 0, 50, true, false, none, none, true, 1, none, none, 0);
       Text formula = "C2";
       // The arrow is drawn before the circles, so that the counts below can show that clearing
       // the circles spares other shapes.
       t.Excel().ShowRangePrecedents(1, formula);
       t.Excel().SelectSheet(2);
       t.Excel().CircleInvalidData(1, true);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
       EXPECT_EQ(t.Read().ShapeCount(1), 3);  // 90 and 80 lie outside 0 to 50, 20 inside; and the arrow
       // Without the second argument the call removes circles: 3 shapes less the 2 circles leaves
       // 1.
       t.Excel().CircleInvalidData(1);
       EXPECT_EQ(t.Read().ShapeCount(1), 1);  // the circles go, the arrow stays
     }},
    {"ProtectWorkbook",
     [](EngineTable& t) {
       Text none = "";
       t.Excel().ProtectWorkbook(none);  // protected and at once unprotected
       EXPECT_FALSE(t.Read().DocumentProtected());
       Text password = T("密码");
       // With true the workbook stays protected after the call.
       t.Excel().ProtectWorkbook(password, true);
       EXPECT_TRUE(t.Read().DocumentProtected());
       // The first workbook is still protected by now, so the next case gets a workbook of its
       // own.
       ASSERT_TRUE(t.OpenStandard("second.xlsx"));
       t.Excel().ProtectWorkbook(password, false);  // the unprotect without the password is refused
       EXPECT_TRUE(t.Read().DocumentProtected());
     }},
    {"SetRangeLocked",
     [](EngineTable& t) {
       Text range = "A1:B2";
       // The flags are locked first, formulas hidden second. Both are moved away from the state
       // that the call without flags sets further down, so that each visibly changes back.
       t.Excel().SetRangeLocked(1, range, false, true);
       EXPECT_FALSE(Protection(t, "B2").IsLocked);
       EXPECT_TRUE(Protection(t, "B2").IsFormulaHidden);
       // B3 is just outside A1:B2 and keeps the lock that cells have by default.
       EXPECT_TRUE(Protection(t, "B3").IsLocked);
       t.Excel().SetRangeLocked(1, range);  // locked again, formulas shown
       EXPECT_TRUE(Protection(t, "A1").IsLocked);
       EXPECT_FALSE(Protection(t, "A1").IsFormulaHidden);
     }},
    {"ProtectSheet",
     [](EngineTable& t) {
       Text password = T("密码");
       // Leaving formatting open is more than the office can protect by: refused, the sheet stays open.
       EXPECT_FALSE(t.Excel().ProtectSheet(1, password, true, true));
       // The refused call must leave no half-made protection behind, as the next call starts from
       // an open sheet.
       EXPECT_FALSE(t.Read().SheetProtected(1));
       EXPECT_TRUE(t.Excel().ProtectSheet(1, password));
       EXPECT_TRUE(t.Read().SheetProtected(1));
       // Protection belongs to one sheet: sheet 2 is untouched.
       EXPECT_FALSE(t.Read().SheetProtected(2));
     }},
    {"AddAllowEditRange",
     [](EngineTable& t) {
       Text range = "B2:B4", title = T("分数"), none = "";
       // The range is added while the sheet is still open, and protection comes after it.
       EXPECT_TRUE(t.Excel().AddAllowEditRange(1, range, title, none));
       EXPECT_TRUE(t.Excel().ProtectSheet(1, none));
       EXPECT_TRUE(t.Read().SheetProtected(1));
       // The range is kept editable by taking the lock off its cells, so the Locked flag is what
       // shows it. A3, outside the range, keeps its lock.
       EXPECT_FALSE(Protection(t, "B3").IsLocked);  // still editable on the protected sheet
       EXPECT_TRUE(Protection(t, "A3").IsLocked);
       // A range that only its password would open cannot be had: refused, the cells stay locked.
       Text other = "A2:A4", password = T("密码");
       EXPECT_FALSE(t.Excel().AddAllowEditRange(1, other, title, password));
       EXPECT_TRUE(Protection(t, "A3").IsLocked);
     }},
};

RC_ENGINE_ROWS(validation_protection, kRows);

}  // namespace
}  // namespace rc::testing
