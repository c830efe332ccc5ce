// The layout of cells: alignment, wrapping, shrinking, merging and orientation of ranges, auto-fit, column
// widths, row heights, a sheet's standard width, and hiding whole rows and columns.
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// The one auto-fit kind that fits columns; every other kind fits rows.
constexpr int kFitColumns = 1;

// The cell of a sheet of the caller's object that the orientation family writes on: the range when row and
// column are both 0 and a range text is given, else the cell at row and column.
ComObject TargetOf(const ComObject& object, int& sheet, int& row, int& column, Text& range) {
  MemberPath target(object);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)});
  if (row == 0 && column == 0 && !range.empty()) {
    target.Read("range", {Arg::Ref(range)});
  } else {
    target.Read("cells").Read("item", {Arg::Ref(row), Arg::Ref(column)});
  }
  return target.Take();
}

// Writes a size member on worksheets.item(sheet)[.Range(range)]; an omitted size writes 0.
void WriteSheetSize(const ComObject& application, int& sheet, Text* range, const char* member,
                    const OptionalParameter<double>& size) {
  double value = size.value();
  MemberPath target(application);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)});
  if (range) target.Read("Range", {Arg::Ref(*range)});
  target.object().Write(member, Arg::Ref(value));
}

// Hides (omitted or true) or shows the whole rows or columns of a range.
void WriteEntireHidden(const ComObject& application, int& sheet, Text& range, const char* entire,
                       const OptionalParameter<bool>& hide) {
  MemberPath target(application);
  target.Read("worksheets").Read("item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)}).Call(entire);
  target.object().Write("Hidden", Arg(hide.ValueOr(true)));
}

}  // namespace

void ExcelApp::SetRangeAlignment(int sheet, Text& range, OptionalParameter<int> horizontal,
                                 OptionalParameter<int> indentLevel, OptionalParameter<int> vertical,
                                 OptionalParameter<bool> addIndent, OptionalParameter<bool> wrap,
                                 OptionalParameter<bool> shrinkToFit, OptionalParameter<bool> merge,
                                 OptionalParameter<int> readingOrder, OptionalParameter<int> orientation) {
  // Every member is written: an omitted value writes 0 or false.
  int horizontalValue = horizontal.value();
  int indentValue = indentLevel.value();
  int verticalValue = vertical.value();
  bool addIndentValue = addIndent.value();
  bool wrapValue = wrap.value();
  bool shrinkValue = shrinkToFit.value();
  bool mergeValue = merge.value();
  int readingOrderValue = readingOrder.value();
  int orientationValue = orientation.value();

  MemberPath path(*application);
  path.Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)});
  const ComObject& target = path.object();
  target.Write("HorizontalAlignment", Arg::Ref(horizontalValue));
  target.Write("IndentLevel", Arg::Ref(indentValue));
  target.Write("VerticalAlignment", Arg::Ref(verticalValue));
  target.Write("AddIndent", Arg::Ref(addIndentValue));
  target.Write("WrapText", Arg::Ref(wrapValue));
  target.Write("ShrinkToFit", Arg::Ref(shrinkValue));
  target.Write("MergeCells", Arg::Ref(mergeValue));
  target.Write("ReadingOrder", Arg::Ref(readingOrderValue));
  target.Write("Orientation", Arg::Ref(orientationValue));
}

void ExcelApp::SetRangeHorizontalAlignment(Text& range, int alignment) {
  MemberPath(*application)
      .Read("Range", {Arg::Ref(range)})
      .object()
      .Write("HorizontalAlignment", Arg::Ref(alignment));
}

void ExcelApp::SetRangeVerticalAlignment(Text& range, int alignment) {
  MemberPath(*application)
      .Read("Range", {Arg::Ref(range)})
      .object()
      .Write("VerticalAlignment", Arg::Ref(alignment));
}

void ExcelApp::AutoFitRange(Text& range, int kind) {
  MemberPath lines(*application);
  lines.Read("ActiveSheet").Read("Range", {Arg::Ref(range)}).Read(kind == kFitColumns ? "Columns" : "Rows");
  lines.object().Call("AutoFit");
}

void ExcelApp::SetSheetStandardWidth(int sheet, OptionalParameter<double> width) {
  WriteSheetSize(*application, sheet, nullptr, "StandardWidth", width);
}

void ExcelApp::SetRangeColumnWidth(int sheet, Text& range, OptionalParameter<double> width) {
  WriteSheetSize(*application, sheet, &range, "ColumnWidth", width);
}

void ExcelApp::SetRangeRowHeight(int sheet, Text& range, OptionalParameter<double> height) {
  WriteSheetSize(*application, sheet, &range, "RowHeight", height);
}

void ExcelApp::FormatSelectionLayout(Text& range, OptionalParameter<bool> wrap,
                                     OptionalParameter<int> horizontal, OptionalParameter<int> vertical,
                                     OptionalParameter<bool> fitColumns, OptionalParameter<bool> fitRows,
                                     OptionalParameter<int> orientation) {
  ComObject selection = SelectRange(range);
  if (wrap.given()) {
    bool value = wrap.value();
    selection.Write("WrapText", Arg::Ref(value));
  }
  if (horizontal.given()) {
    int value = horizontal.value();
    selection.Write("HorizontalAlignment", Arg::Ref(value));
  }
  if (vertical.given()) {
    int value = vertical.value();
    selection.Write("VerticalAlignment", Arg::Ref(value));
  }
  // Only the given flags decide: a fit switch given as false fits all the same.
  if (fitRows.given()) MemberPath(selection).Read("CurrentRegion").Read("Rows").object().Call("AutoFit");
  if (fitColumns.given())
    MemberPath(selection).Read("CurrentRegion").Read("Columns").object().Call("AutoFit");
  if (orientation.given()) {
    int value = orientation.value();
    selection.Write("Orientation", Arg::Ref(value));
  }
  selection.Clear();
}

void ExcelApp::SetRangeOrientation(ComObject& object, int sheet, int orientation, OptionalParameter<int> row,
                                   OptionalParameter<int> column, OptionalParameter<Text&> range) {
  int rowValue = row.value();
  int columnValue = column.value();
  ComObject target = TargetOf(object, sheet, rowValue, columnValue, range.value());
  target.Write("Orientation", Arg::Ref(orientation));
  target.Clear();
}

void ExcelApp::SetRangeShrinkToFit(ComObject& object, int sheet, bool shrink, OptionalParameter<int> row,
                                   OptionalParameter<int> column, OptionalParameter<Text&> range) {
  int rowValue = row.value();
  int columnValue = column.value();
  ComObject target = TargetOf(object, sheet, rowValue, columnValue, range.value());
  target.Write("ShrinkToFit", Arg::Ref(shrink));
  target.Clear();
}

void ExcelApp::SetRangeWrapText(ComObject& object, int sheet, bool wrap, OptionalParameter<int> row,
                                OptionalParameter<int> column, OptionalParameter<Text&> range) {
  int rowValue = row.value();
  int columnValue = column.value();
  // Shrinking and wrapping exclude each other, so shrinking goes off first.
  ComObject target = TargetOf(object, sheet, rowValue, columnValue, range.value());
  target.Write("ShrinkToFit", Arg(false));
  target.Clear();
  target = TargetOf(object, sheet, rowValue, columnValue, range.value());
  target.Write("WrapText", Arg::Ref(wrap));
  target.Clear();
}

void ExcelApp::SetRowsHidden(int sheet, Text& range, OptionalParameter<bool> hide) {
  WriteEntireHidden(*application, sheet, range, "EntireRow", hide);
}

void ExcelApp::SetColumnsHidden(int sheet, Text& range, OptionalParameter<bool> hide) {
  WriteEntireHidden(*application, sheet, range, "EntireColumn", hide);
}

double ExcelApp::GetColumnWidthOnApplication() {
  // The application itself has no column width: the columns of its selection stand for it.
  Variant width = MemberPath(*application).Read("Selection").object().ReadVariant("ColumnWidth");
  const double number = width.GetNumber();
  width.Clear();
  return number;
}

bool ExcelApp::SetColumnWidthOnApplication(double width) {
  return MemberPath(*application).Read("Selection").object().Write("ColumnWidth", Arg::Ref(width));
}

}  // namespace rc
