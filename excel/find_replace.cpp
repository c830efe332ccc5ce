// Find and replace: a search with filled-in defaults, its continuation in both directions, and replacing.
#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// The address of a found cell as the flags ask for it; releases the cell. "" for an empty one.
Text AddressOfFound(ComObject& found, OptionalParameter<bool> rowAbsolute,
                    OptionalParameter<bool> columnAbsolute) {
  const Text address = found.ReadText("Address", {rowAbsolute.value(), columnAbsolute.value()});
  found.Clear();
  return address;
}

// Continues the last search from a cell with FindNext or FindPrevious.
Text ContinueSearch(const ComObject& application, std::string_view member, Text& after, Text& range,
                    OptionalParameter<bool> rowAbsolute, OptionalParameter<bool> columnAbsolute) {
  ComObject area = application.ReadObject("Range", {Arg::Ref(range)});
  Variant start = application.ReadVariant("Range", {Arg::Ref(after)});
  ComObject found = area.CallObject(member, {Arg(start)});
  area.Clear();
  start.Clear();
  return AddressOfFound(found, rowAbsolute, columnAbsolute);
}

}  // namespace

Text ExcelApp::FindInRange(Text& what, OptionalParameter<Text&> after, OptionalParameter<Text&> range,
                           OptionalParameter<int> sheet, OptionalParameter<int> lookIn,
                           OptionalParameter<int> lookAt, OptionalParameter<int> searchOrder,
                           OptionalParameter<int> searchDirection, OptionalParameter<bool> matchCase,
                           OptionalParameter<bool> rowAbsolute, OptionalParameter<bool> columnAbsolute) {
  int rows = 0;
  int columns = 0;
  GetUsedRangeSize(rows, columns);
  // The filled-in area and start cell come from the counts alone: the used area as if it began at A1.
  Text& area = range.value();
  if (area.empty()) area = "A1:" + ColumnNumberToLetters(columns) + ToText(rows);
  Text& start = after.value();
  if (start.empty()) start = ColumnNumberToLetters(columns) + ToText(rows);
  int index = ActiveSheetDefault(*this, sheet);

  MemberPath path(*application);
  path.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)});
  ComObject searchSheet = path.Take();
  ComObject searchRange = searchSheet.ReadObject("Range", {Arg::Ref(area)});
  Variant startCell = application->ReadVariant("Range", {Arg::Ref(start)});
  bool caseMatters = matchCase.value();
  ComObject found = searchRange.CallObject(
      "FIND", {Arg::Ref(what), Arg(startCell), lookIn.ValueOr(-4163), lookAt.ValueOr(2),
               searchOrder.ValueOr(1), searchDirection.ValueOr(1), Arg::Ref(caseMatters), false});
  searchRange.Clear();
  startCell.Clear();
  Text address = AddressOfFound(found, rowAbsolute, columnAbsolute);
  searchSheet.Clear();
  return address;
}

Text ExcelApp::FindPreviousInRange(Text& after, Text& range, OptionalParameter<bool> rowAbsolute,
                                   OptionalParameter<bool> columnAbsolute) {
  return ContinueSearch(*application, "FindPrevious", after, range, rowAbsolute, columnAbsolute);
}

Text ExcelApp::FindNextInRange(Text& after, Text& range, OptionalParameter<bool> rowAbsolute,
                               OptionalParameter<bool> columnAbsolute) {
  return ContinueSearch(*application, "FindNext", after, range, rowAbsolute, columnAbsolute);
}

void ExcelApp::ReplaceInRange(Text& range, Text& what, Text& replacement, OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath path(*application);
  path.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)}).Read("Range", {Arg::Ref(range)});
  // Every further option is left out, so the server's current find settings apply.
  path.object().CallBool("Replace", {Arg::Ref(what), Arg::Ref(replacement)});
}

}  // namespace rc
