// Cell values: write and read values and formulas, read range properties, the used range and the
// active cell, select ranges, rows and columns, evaluate worksheet functions, and build Variants.
#include <string_view>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// Function words and the WorksheetFunction member each calls, compared byte for byte in this order.
struct WorksheetFunctionName {
  std::string_view words;  // UTF-8
  const char* member;
};
constexpr WorksheetFunctionName kWorksheetFunctionNames[] = {
    {"", "Sum"},       {"加总", "Sum"},   {"计数", "CountA"},    {"数字计数", "Count"},
    {"最大值", "Max"}, {"最小值", "Min"}, {"平均值", "AVERAGE"},
};

const char* WorksheetFunctionMember(const Text& words) {
  for (const WorksheetFunctionName& entry : kWorksheetFunctionNames)
    if (T(entry.words) == words) return entry.member;
  return nullptr;
}

// The cells collection of a sheet of the active workbook, addressed by row and column.
MemberPath& WalkToCells(MemberPath& path, int& sheet) {
  return path.Read("ActiveWorkbook")
      .Read("Sheets")
      .Read("Item", {Arg::Ref(sheet)})
      .Read("Cells")
      .Read("Cells");
}

// The reading steps of GetActiveCellRow and GetActiveCellColumn: the active cell's member as an int,
// after selecting the range on the sheet when a range is given.
int ReadActiveCell(ExcelApp& app, const OptionalParameter<Text&>& range, const OptionalParameter<int>& sheet,
                   const char* member) {
  if (range.given()) app.SelectRangeOnSheet(ActiveSheetDefault(app, sheet), range);
  return TruncateToInt(MemberPath(*app.application).Read("ActiveCell").object().ReadNumber(member));
}

// Selects columns or rows of a worksheet, the text expanded in the caller's variable first:
// Worksheets.Item(sheet), then Range(text) called, then Select().
void SelectOnWorksheet(const ComObject& application, int sheet, Text& text, void expand(Text&)) {
  ComObject worksheets = application.ReadObject("Worksheets");
  ComObject worksheet = worksheets.ReadObject("Item", {Arg::Ref(sheet)});
  worksheets.Clear();
  expand(text);
  ComObject range = worksheet.CallObject("Range", {Arg::Ref(text)});
  range.CallBool("Select");
  range.Clear();
  worksheet.Clear();
}

// "c" becomes "C:C"; texts of three bytes or more stay as they are.
void ExpandColumns(Text& columns) {
  if (columns.size() >= 3) return;
  const Text upper = ToUpper(columns);
  columns = upper + ":" + upper;
}

// "7" becomes "7:7"; texts of two bytes or more stay as they are.
void ExpandRows(Text& rows) {
  if (rows.size() < 2) rows = rows + ":" + rows;
}

}  // namespace

bool ExcelApp::SetCellValue(int sheet, int row, int column, Text& text) {
  MemberPath cells(*application);
  WalkToCells(cells, sheet);
  Variant rowVariant = Variant::Int(row);
  Variant columnVariant = Variant::Int(column);
  return cells.object().Write("Item", {Arg(rowVariant), Arg(columnVariant)}, Arg::Ref(text));
}

void ExcelApp::SetRangeValue(Text& range, Text& text) {
  MemberPath(*application).Read("Range", {Arg::Ref(range)}).object().Write("Value", Arg::Ref(text));
}

void ExcelApp::SetRangeFormula(Text& range, Text& formula, OptionalParameter<bool> array) {
  MemberPath target(*application);
  target.Read("Range", {Arg::Ref(range)});
  target.object().Write(array.value() ? "FormulaArray" : "Formula", Arg::Ref(formula));
}

Text ExcelApp::GetRangeFormula(Text& range) {
  return MemberPath(*application).Read("Range", {Arg::Ref(range)}).object().ReadText("Formula");
}

Variant ExcelApp::GetCellValue(int sheet, int row, int column) {
  MemberPath cells(*application);
  WalkToCells(cells, sheet);
  Variant rowVariant = Variant::Int(row);
  Variant columnVariant = Variant::Int(column);
  return cells.object().ReadVariant("Item", {Arg(rowVariant), Arg(columnVariant)});
}

void ExcelApp::GetRangeObject(Text& range, OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath(*application)
      .Read("worksheets")
      .Read("item", {Arg::Ref(index)})
      .Read("range", {Arg::Ref(range)});
}

Text ExcelApp::GetRangeColumnWidthText(int sheet, Text& range, int /*notRead1*/, int /*notRead2*/,
                                       int /*notRead3*/) {
  MemberPath target(*application);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)});
  return target.object().ReadText("ColumnWidth");
}

Text ExcelApp::GetRangeRowHeightText(int sheet, Text& range, int /*notRead1*/, int /*notRead2*/,
                                     int /*notRead3*/) {
  MemberPath target(*application);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)});
  return target.object().ReadText("RowHeight");
}

int ExcelApp::GetRangeInteriorColor(Text& range, OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath interior(*application);
  interior.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)});
  interior.Read("Range", {Arg::Ref(range)}).Read("Interior");
  return TruncateToInt(interior.object().ReadVariant("Color").GetNumber());
}

int ExcelApp::GetRangeFontColorIndex(Text& range, OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath font(*application);
  font.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)});
  font.Read("Range", {Arg::Ref(range)}).Read("Font");
  return TruncateToInt(font.object().ReadVariant("ColorIndex").GetNumber());
}

int ExcelApp::GetWindowHandle(ComObject& object) { return TruncateToInt(object.ReadNumber("hWnd")); }

Text ExcelApp::GetUsedRangeSize(OptionalParameter<int&> rows, OptionalParameter<int&> columns) {
  ComObject sheet = application->ReadObject("ActiveSheet");
  ComObject used = sheet.ReadObject("UsedRange");
  ComObject usedRows = used.ReadObject("Rows");
  rows.value() = TruncateToInt(usedRows.ReadNumber("Count"));
  ComObject usedColumns = used.ReadObject("Columns");
  columns.value() = TruncateToInt(usedColumns.ReadNumber("Count"));
  // What the last read left: "" when the column count could be read.
  Text error = ComObject::LastErrorText();
  usedColumns.Clear();
  usedRows.Clear();
  used.Clear();
  sheet.Clear();
  return error;
}

int ExcelApp::GetActiveCellRow(OptionalParameter<Text&> range, OptionalParameter<int> sheet) {
  return ReadActiveCell(*this, range, sheet, "row");
}

Text ExcelApp::GetActiveCellColumn(OptionalParameter<Text&> range, OptionalParameter<int> sheet,
                                   OptionalParameter<int> mode) {
  const int column = ReadActiveCell(*this, range, sheet, "Column");
  return mode.value() == 1 ? ToText(column) : ColumnNumberToLetters(column);
}

ComObject ExcelApp::SelectRange(Text& range) {
  ComObject target = application->ReadObject("Range", {Arg::Ref(range)});
  target.CallVariant("select");
  target.Clear();
  return application->ReadObject("Selection");
}

void ExcelApp::SelectRangeOnSheet(int sheet, OptionalParameter<Text&> range) {
  MemberPath target(*application);
  target.Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range.value())});
  target.object().Call("Select");
}

void ExcelApp::SelectColumns(int sheet, OptionalParameter<Text&> columns) {
  SelectOnWorksheet(*application, sheet, columns.value(), ExpandColumns);
}

void ExcelApp::SelectRows(int sheet, OptionalParameter<Text&> rows) {
  SelectOnWorksheet(*application, sheet, rows.value(), ExpandRows);
}

Variant ExcelApp::MakeVariant(OptionalParameter<Text&> text, OptionalParameter<double> number,
                              OptionalParameter<bool> boolean, OptionalParameter<double> dateTime,
                              OptionalParameter<std::vector<uint8_t>> bytes,
                              OptionalParameter<ComObject&> object) {
  // Starts as the integer 0, so a Variant with nothing given still reaches a member as a value.
  Variant local = Variant::Int(0);
  if (text.given()) {
    local.Set(text.value());
  } else if (number.given()) {
    local.Set(number.value());
  } else if (boolean.given()) {
    local.Set(boolean.value());
  } else if (dateTime.given()) {
    local.SetDate(dateTime.value());
  } else if (bytes.given()) {
    local = Variant::Bytes(bytes.value());
  } else if (object.given()) {
    local.Set(object.value());
  }
  Variant result = local.Copy();
  local.Clear();
  return result;
}

Variant ExcelApp::GetRangeVariant(Text& range, OptionalParameter<Text&> second) {
  if (second.given()) return application->ReadVariant("Range", {Arg::Ref(range), Arg::Ref(second.value())});
  return application->ReadVariant("Range", {Arg::Ref(range)});
}

Variant ExcelApp::ParseText(OptionalParameter<Text&> text, OptionalParameter<Text&> destination) {
  // Parse belongs to a range; with none named, it parses the cells the user has selected.
  Args args;
  Variant textRange;
  Variant destinationRange;
  if (text.given()) {
    if (LeftPart(text.value(), 1) == "[") {
      args.push_back(Arg::Ref(text.value()));
    } else {
      textRange = GetRangeVariant(text.value());
      args.push_back(Arg(textRange));
    }
  } else if (destination.given()) {
    args.push_back(Arg::Omitted());
  }
  if (destination.given()) {
    destinationRange = GetRangeVariant(destination.value());
    args.push_back(Arg(destinationRange));
  }
  Variant result = MemberPath(*application).Read("Selection").object().CallVariant("Parse", args);
  textRange.Clear();
  destinationRange.Clear();
  return result;
}

double ExcelApp::EvaluateWorksheetFunction(Text& range, OptionalParameter<Text&> function) {
  const char* member = WorksheetFunctionMember(function.value());
  if (!member) return 0;
  ComObject functions = MemberPath(*application).Read("Application").Read("WorksheetFunction").Take();
  Variant cells = application->ReadVariant("Range", {Arg::Ref(range)});
  const double value = functions.CallNumber(member, {Arg(cells)});
  functions.Clear();
  cells.Clear();
  return value;
}

}  // namespace rc
