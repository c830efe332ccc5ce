// Validation, auditing arrows and protection: list and full validations, invalid-data circles, precedent
// arrows, locked cells, workbook and sheet protection, ranges left editable on a protected sheet.
// Passwords go to the spreadsheet unchanged and are kept nowhere.
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// Worksheets.Item(sheet).Range(range), the collections released on the way.
ComObject WorksheetRange(const ComObject& application, int& sheet, Text& range) {
  // Item takes the sheet by its place among the worksheets alone, since Worksheets leaves out
  // chart sheets. Both arguments go by reference, so if the member declares such a parameter as an
  // output, a successful call may write into the variables passed in here.
  return MemberPath(application)
      .Read("Worksheets")
      .Read("Item", {Arg::Ref(sheet)})
      .Read("Range", {Arg::Ref(range)})
      .Take();
}

}  // namespace

// The range is read from the application instead of from a numbered sheet, so the text is resolved
// on the active sheet. A caller who means another sheet has to activate it first.
void ExcelApp::DeleteRangeValidation(Text& range) {
  MemberPath(*application).Read("range", {Arg::Ref(range)}).Read("Validation").object().Call("Delete");
}

void ExcelApp::SetListValidation(int sheet, Text& range, Text& source, Text& list) {
  ComObject target = MemberPath(*application)
                         .Read("worksheets")
                         .Read("item", {Arg::Ref(sheet)})
                         .Read("range", {Arg::Ref(range)})
                         .Take();
  // A list comes either from a source range or from the list text; with both or neither the old stays.
  const bool fromSource = list.empty() && !source.empty();
  // The two flags exclude each other. A source of $A$1:$A$5 with an empty list sets fromSource; a
  // list of Yes,No with an empty source sets fromList; two filled or two empty texts set neither,
  // and then nothing is deleted or added.
  const bool fromList = !list.empty() && source.empty();
  if (fromSource || fromList) {
    // Excel refuses Add on cells that already carry a validation, so the old one has to go first.
    // That is also why this stands inside the condition: a call without a usable list must not
    // strip the cells.
    MemberPath(target).Read("Validation").object().Call("Delete");
    // 3, 1, 1: a list, stopping invalid entries, between.
    const Arg formula = fromSource ? Arg("=" + source) : Arg::Ref(list);
    // The formula travels as text in both cases. A source $A$1:$A$5 arrives as =$A$1:$A$5, which
    // Excel reads as a reference; without the equals sign it would become a list with that text as
    // its one entry.
    MemberPath(target).Read("Validation").object().Call("Add", {3, 1, 1, formula});
  }
  target.Clear();
}

void ExcelApp::ShowRangePrecedents(int sheet, Text& range, OptionalParameter<bool> show) {
  if (show.ValueOr(true)) {
    ComObject target = WorksheetRange(*application, sheet, range);
    target.Call("ShowPrecedents");
    target.Clear();
  } else {
    // ClearArrows is a method of a worksheet and not of a range, so the range text is not read
    // here; the arrows go from the active sheet as a whole.
    MemberPath(*application).Read("ActiveSheet").object().Call("ClearArrows");
  }
}

void ExcelApp::SetRangeValidation(int sheet, Text& range, OptionalParameter<int> type,
                                  OptionalParameter<int> validationOperator, OptionalParameter<int> formula1,
                                  OptionalParameter<int> formula2, OptionalParameter<bool> ignoreBlank,
                                  OptionalParameter<bool> showInput, OptionalParameter<Text&> inputTitle,
                                  OptionalParameter<Text&> inputMessage, OptionalParameter<bool> showError,
                                  OptionalParameter<int> alertStyle, OptionalParameter<Text&> errorTitle,
                                  OptionalParameter<Text&> errorMessage, OptionalParameter<int> imeMode) {
  // Arg::Ref binds to a variable, so each optional value is first copied into a local. Anything
  // the application writes back lands in these copies and doesn't reach the caller.
  int kind = type.value();
  int comparison = validationOperator.value();
  int first = formula1.value();
  int second = formula2.value();
  bool blanksAllowed = ignoreBlank.value();
  bool inputShown = showInput.value();
  bool errorShown = showError.value();
  int style = alertStyle.value();
  int ime = imeMode.value();
  ComObject target = WorksheetRange(*application, sheet, range);
  // The validation object is fetched once and serves every step below, so the range can be
  // released right away.
  ComObject validation = target.ReadObject("Validation");
  target.Clear();
  // Delete and Add are methods reached by writes: Delete(), Add(type, style, operator, formula1, formula2).
  validation.Write("Delete", Arg::Omitted());
  // The four arguments in braces come first, and the value of the write is appended as the fifth,
  // which makes formula2 the last positional argument. This has to follow the delete and precede
  // the property writes, because those settings belong to a validation that exists.
  validation.Write("Add", {Arg::Ref(kind), Arg::Ref(style), Arg::Ref(comparison), Arg::Ref(first)},
                   Arg::Ref(second));
  validation.Write("IgnoreBlank", Arg::Ref(blanksAllowed));
  validation.Write("InCellDropdown", true);
  // The titles and messages are passed as the caller's own texts, not as copies like the numbers
  // above.
  validation.Write("InputTitle", Arg::Ref(inputTitle.value()));
  validation.Write("ErrorTitle", Arg::Ref(errorTitle.value()));
  validation.Write("InputMessage", Arg::Ref(inputMessage.value()));
  validation.Write("ErrorMessage", Arg::Ref(errorMessage.value()));
  validation.Write("IMEMode", Arg::Ref(ime));
  validation.Write("ShowInput", Arg::Ref(inputShown));
  validation.Write("ShowError", Arg::Ref(errorShown));
  validation.Clear();
}

// The sheet is selected first because the circles are then drawn or cleared through ActiveSheet;
// in the reverse order the call would reach whichever sheet was active before.
void ExcelApp::CircleInvalidData(int sheet, OptionalParameter<bool> circle) {
  SelectSheet2(sheet);
  MemberPath(*application)
      .Read("ActiveSheet")
      .object()
      .Call(circle.value() ? "CircleInvalid" : "ClearCircles");
}

void ExcelApp::ProtectWorkbook(Text& password, OptionalParameter<bool> protect) {
  // Protect is a method: the write calls Protect(password).
  MemberPath(*application).Read("ActiveWorkbook").object().Write("Protect", Arg::Ref(password));
  if (!protect.value()) MemberPath(*application).Read("ActiveWorkbook").object().Call("Unprotect");
}

// In Excel both settings take effect only while the sheet is protected, and a protected sheet
// normally refuses to have them changed. Call this before ProtectSheet. Leaving out locked locks
// the range.
void ExcelApp::SetRangeLocked(int sheet, Text& range, OptionalParameter<bool> locked,
                              OptionalParameter<bool> formulaHidden) {
  bool hidden = formulaHidden.value();
  ComObject target = WorksheetRange(*application, sheet, range);
  target.Write("Locked", locked.ValueOr(true));
  target.Write("FormulaHidden", Arg::Ref(hidden));
  target.Clear();
}

bool ExcelApp::ProtectSheet(int sheet, Text& password, OptionalParameter<bool> contents,
                            OptionalParameter<bool> allow1, OptionalParameter<bool> allow2,
                            OptionalParameter<bool> allow3, OptionalParameter<bool> allow4,
                            OptionalParameter<bool> allow5, OptionalParameter<bool> allow6,
                            OptionalParameter<bool> allow7, OptionalParameter<bool> allow8,
                            OptionalParameter<bool> allow9, OptionalParameter<bool> allow10,
                            OptionalParameter<bool> allow11, OptionalParameter<bool> objectsUnprotected,
                            OptionalParameter<bool> scenariosUnprotected) {
  // Arg::Ref keeps the address of each element, so the array has to live until the Protect call
  // has returned.
  bool allows[11] = {allow1.value(), allow2.value(),  allow3.value(), allow4.value(),
                     allow5.value(), allow6.value(),  allow7.value(), allow8.value(),
                     allow9.value(), allow10.value(), allow11.value()};
  // Protect is a method: password, drawing objects, contents, scenarios, user interface only (left out),
  // then the allow switches; the last switch is the write's value.
  Args args = {Arg::Ref(password), !objectsUnprotected.value(), contents.ValueOr(true),
               !scenariosUnprotected.value(), Arg::Omitted()};
  // Only ten of the eleven switches are pushed. Five leading arguments and these ten make fifteen,
  // and the value of the write becomes the sixteenth. Pushing all eleven would pass one argument
  // too many, and the binding rejects a surplus.
  for (int i = 0; i < 10; ++i) args.push_back(Arg::Ref(allows[i]));
  ComObject worksheet = MemberPath(*application).Read("worksheets").Read("item", {Arg::Ref(sheet)}).Take();
  // The omitted fifth argument keeps its position, since the binding drops omitted arguments only
  // from the end of the list; otherwise every switch would move up by one.
  const bool protectedNow = worksheet.Write("Protect", args, Arg::Ref(allows[10]));
  worksheet.Clear();
  return protectedNow;
}

// Excel accepts new editable ranges only while the sheet is unprotected, so this has to run before
// ProtectSheet. The ranges matter once protection is on: their cells can then be changed by
// whoever knows the password given here.
bool ExcelApp::AddAllowEditRange(int sheet, Text& range, Text& title, OptionalParameter<Text&> password) {
  ComObject ranges = MemberPath(*application)
                         .Read("worksheets")
                         .Read("item", {Arg::Ref(sheet)})
                         .Read("Protection")
                         .Read("AllowEditRanges")
                         .Take();
  ComObject target = application->ReadObject("Range", {Arg::Ref(range)});
  // Add is a method: the write calls Add(title, range, password).
  const bool added = ranges.Write("Add", {Arg::Ref(title), Arg(target)}, Arg::Ref(password.value()));
  target.Clear();
  ranges.Clear();
  return added;
}

}  // namespace rc
