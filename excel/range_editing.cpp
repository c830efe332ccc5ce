// Range editing: clear, delete, insert, copy, cut and paste, fill, auto-fill, merge and unmerge.
#include <initializer_list>
#include <string_view>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// One option word and the enumeration value it stands for.
struct OptionWord {
  std::string_view utf8;
  int value;
};

// The value of the first word equal to text byte for byte, else fallback.
int LookUpOption(const Text& text, std::initializer_list<OptionWord> words, int fallback) {
  for (const OptionWord& word : words) {
    if (text == T(word.utf8)) return word.value;
  }
  return fallback;
}

// Paste kinds: "" and "值" values, "全部" everything, "格式" formats, "公式" formulas, "列宽" widths.
int PasteKindValue(const Text& kind) {
  return LookUpOption(
      kind, {{"", -4163}, {"值", -4163}, {"全部", -4104}, {"格式", -4122}, {"公式", -4123}, {"列宽", 8}}, 0);
}

// Paste operations: "" none, then add, subtract, multiply, divide.
int PasteOperationValue(const Text& operation) {
  return LookUpOption(operation, {{"", -4142}, {"加", 2}, {"减", 3}, {"乘", 4}, {"除", 5}}, 0);
}

// Fill-across kinds: "内容" contents, "格式" formats, anything else everything.
int FillAcrossKindValue(const Text& kind) {
  return LookUpOption(kind, {{"内容", 2}, {"格式", -4122}}, -4104);
}

// A call without arguments on ActiveSheet.Range(range).
void CallOnActiveSheetRange(const ComObject& application, Text& range, std::string_view member,
                            const Args& args = {}) {
  MemberPath(application).Read("ActiveSheet").Read("Range", {Arg::Ref(range)}).object().Call(member, args);
}

// A call on Range(range) of the application (the active sheet's range).
void CallOnRange(const ComObject& application, Text& range, std::string_view member) {
  MemberPath(application).Read("Range", {Arg::Ref(range)}).object().Call(member);
}

// A short column or row text names whole columns or rows: "b" becomes "B:B", "12" "12:12", "" ":".
// Longer texts are left as the caller wrote them.
void ExpandShortSpan(Text& span) {
  if (TextLength(span) >= 3) return;
  const Text upper = ToUpper(span);
  span = upper + ":" + upper;
}

// Deletes whole columns or rows of a worksheet, the span expanded in the caller's variable when short.
void DeleteSpan(ExcelApp& app, OptionalParameter<Text&> span, OptionalParameter<int> sheet, int shift) {
  int index = ActiveSheetDefault(app, sheet);
  MemberPath path(*app.application);
  path.Read("Worksheets").Read("Item", {Arg::Ref(index)});
  Text& text = span.value();
  ExpandShortSpan(text);
  path.Read("Range", {Arg::Ref(text)}).object().Call("Delete", {shift});
}

}  // namespace

void ExcelApp::ClearRangeComments(Text& range) {
  CallOnActiveSheetRange(*application, range, "ClearComments");
}

void ExcelApp::ClearRangeFormats(Text& range) { CallOnActiveSheetRange(*application, range, "ClearFormats"); }

void ExcelApp::ClearRangeContents(Text& range) {
  CallOnActiveSheetRange(*application, range, "ClearContents");
}

void ExcelApp::DeleteRange(Text& range, OptionalParameter<int> shift) {
  CallOnActiveSheetRange(*application, range, "Delete", {shift.ValueOr(1)});
}

bool ExcelApp::DeleteRangeOnSheet(int sheet, Text& range, OptionalParameter<int> shift) {
  int direction = shift.value();
  MemberPath path(*application);
  path.Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)});
  return path.object().CallBool("Delete", {Arg::Ref(direction)});
}

void ExcelApp::DeleteColumns(OptionalParameter<Text&> columns, OptionalParameter<int> sheet) {
  DeleteSpan(*this, columns, sheet, -4159);  // shift left
}

void ExcelApp::DeleteRows(OptionalParameter<Text&> rows, OptionalParameter<int> sheet) {
  DeleteSpan(*this, rows, sheet, -4162);  // shift up
}

void ExcelApp::ClearRange(Text& range) { CallOnActiveSheetRange(*application, range, "Clear"); }

void ExcelApp::RemoveDuplicatesInRange(int sheet, Text& range) {
  // Rows repeating the first column's value go; the range has no header row.
  MemberPath(*application)
      .Read("Worksheets")
      .Read("Item", {Arg::Ref(sheet)})
      .Read("Range", {Arg::Ref(range)})
      .object()
      .Call("RemoveDuplicates", {1, 2});
}

void ExcelApp::CopyRange(Text& range) { CallOnRange(*application, range, "Copy"); }

void ExcelApp::CopyUsedRows() {
  MemberPath(*application).Read("Activesheet").Read("UsedRange").Read("Rows").object().Call("copy");
}

void ExcelApp::PasteSpecialIntoRange(Text& range) { CallOnRange(*application, range, "PasteSpecial"); }

void ExcelApp::PasteIntoRange(Text& range) {
  ComObject reference = GetApplication();
  ComObject sheet = reference.ReadObject("activesheet");
  reference.Clear();
  Variant destination = sheet.ReadVariant("range", {Arg::Ref(range)});
  sheet.Call("paste", {Arg(destination)});
  destination.Clear();
  sheet.Clear();
}

void ExcelApp::PasteSpecialWithOptions(Text& range, OptionalParameter<Text&> kind,
                                       OptionalParameter<Text&> operation, OptionalParameter<bool> skipBlanks,
                                       OptionalParameter<bool> transpose) {
  int kindValue = PasteKindValue(kind.value());
  int operationValue = PasteOperationValue(operation.value());
  Variant skip = Variant::Int(0);
  skip.Set(skipBlanks.value());
  Variant swap = Variant::Int(0);
  swap.Set(transpose.value());
  MemberPath(*application)
      .Read("Range", {Arg::Ref(range)})
      .object()
      .Call("PasteSpecial", {Arg::Ref(kindValue), Arg::Ref(operationValue), Arg(skip), Arg(swap)});
  skip.Clear();
  swap.Clear();
}

void ExcelApp::CutRange(Text& range) { CallOnRange(*application, range, "Cut"); }

void ExcelApp::InsertColumns(Text& range, OptionalParameter<int> shift) {
  MemberPath(*application)
      .Read("Range", {Arg::Ref(range)})
      .Read("Columns")
      .object()
      .Call("Insert", {shift.ValueOr(4)});
}

void ExcelApp::InsertRows(Text& range, OptionalParameter<int> shift) {
  MemberPath(*application)
      .Read("Range", {Arg::Ref(range)})
      .Read("Rows")
      .object()
      .Call("Insert", {shift.ValueOr(3)});
}

void ExcelApp::InsertRange(Text& range, int shift) {
  CallOnActiveSheetRange(*application, range, "Insert", {Arg::Ref(shift)});
}

void ExcelApp::AutoFillSelection(Text& source, Text& destination, OptionalParameter<int> sheet) {
  const int index = ActiveSheetDefault(*this, sheet);
  SelectRangeOnSheet(index, source);
  ComObject selection = application->ReadObject("Selection");
  ComObject target = application->ReadObject("Range", {Arg::Ref(destination)});
  // AutoFill is a method, so the write calls AutoFill(target, 0): the default fill.
  selection.Write("AutoFill", {Arg(target)}, 0);
  selection.Clear();
  target.Clear();
}

Variant ExcelApp::AutoFillRange(Text& source, Text& destination, OptionalParameter<int> sheet,
                                OptionalParameter<int> type) {
  int index = ActiveSheetDefault(*this, sheet);
  int fillType = type.ValueOr(0);
  MemberPath from(*application);
  from.Read("Sheets").Read("Item", {Arg::Ref(index)}).Read("Range", {Arg::Ref(source)});
  MemberPath to(*application);
  to.Read("Sheets").Read("Item", {Arg::Ref(index)}).Read("Range", {Arg::Ref(destination)});
  return from.object().CallVariant("AutoFill", {Arg(to.object()), Arg::Ref(fillType)});
}

void ExcelApp::MergeRange(Text& range, OptionalParameter<int> mode) {
  CallOnRange(*application, range, mode.value() == 2 ? "UnMerge" : "Merge");
}

void ExcelApp::UnmergeRange(Text& range) { CallOnRange(*application, range, "UnMerge"); }

void ExcelApp::FillRangeDown(Text& range) { CallOnActiveSheetRange(*application, range, "FillDown"); }

void ExcelApp::FillRangeLeft(Text& range) { CallOnActiveSheetRange(*application, range, "FillLeft"); }

void ExcelApp::FillRangeRight(Text& range) { CallOnActiveSheetRange(*application, range, "FillRight"); }

void ExcelApp::FillRangeUp(Text& range) { CallOnActiveSheetRange(*application, range, "FillUp"); }

bool ExcelApp::InsertCellShiftDown(int sheet, int row, int column) {
  MemberPath cell(*application);
  cell.Read("worksheets")
      .Read("item", {Arg::Ref(sheet)})
      .Read("cells")
      .Read("item", {Arg::Ref(row), Arg::Ref(column)});
  return cell.object().CallBool("Insert", {-4121});  // shift down
}

void ExcelApp::FillRangeAcrossSheets(Text& range, OptionalParameter<Text&> kind) {
  int kindValue = kind.given() ? FillAcrossKindValue(kind.value()) : -4104;
  ComObject worksheets = application->ReadObject("Worksheets");
  ComObject selection = SelectRange(range);
  worksheets.Call("FillAcrossSheets", {Arg(selection), Arg::Ref(kindValue)});
  worksheets.Clear();
  selection.Clear();
}

void ExcelApp::CopyOnApplication(int, int, int, int) {
  // The application itself has nothing to copy; what a user copies is the current selection.
  MemberPath(*application).Read("Selection").object().Call("Copy");
}

}  // namespace rc
