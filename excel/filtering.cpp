// Filtering a worksheet block's rows: the drop-down filter, the advanced filter plainly or with criteria
// built from a list of values on a temporary sheet, and the filter mode.
#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

constexpr int kFilterInPlace = 1;
constexpr int kFilterCopy = 2;

// The worksheet that holds the criteria of a multi-condition filter while it runs.
Text CriteriaSheetName() { return T("多条件筛选临时工作表"); }

// The unique switch of the plain advanced filter: "重复" keeps duplicate rows, anything else drops them.
Text UniqueText(const OptionalParameter<Text&>& unique) {
  return unique.given() && unique.value() == T("重复") ? "False" : "True";
}

}  // namespace

void ExcelApp::AutoFilterRange(Text& range, OptionalParameter<int> sheet, OptionalParameter<int> field,
                               OptionalParameter<Text&> criteria1, OptionalParameter<int> filterOperator,
                               OptionalParameter<Text&> criteria2) {
  int index = ActiveSheetDefault(*this, sheet);
  ComObject target = MemberPath(*application)
                         .Read("Worksheets")
                         .Read("Item", {Arg::Ref(index)})
                         .Read("Range", {Arg::Ref(range)})
                         .Take();
  int column = field.value() == 0 ? 1 : field.value();
  int operatorValue = filterOperator.value();
  Args args;
  if (criteria1.given()) {
    args = {Arg::Ref(column), Arg::Ref(criteria1.value())};
    if (criteria2.given()) {
      args.push_back(Arg::Ref(operatorValue));
      args.push_back(Arg::Ref(criteria2.value()));
    }
  }
  target.CallVariant("AutoFilter", args).Clear();
  target.Clear();
}

void ExcelApp::AdvancedFilterRange(Text& firstRange, Text& secondRange, int, OptionalParameter<int> sheet,
                                   OptionalParameter<int> action, OptionalParameter<Text&> criteria,
                                   OptionalParameter<Text&> unique, OptionalParameter<bool> multi,
                                   OptionalParameter<Text&> list) {
  int index = ActiveSheetDefault(*this, sheet);
  ComObject filtered = MemberPath(*application)
                           .Read("Worksheets")
                           .Read("Item", {Arg::Ref(index)})
                           .Read("Range", {Arg::Ref(firstRange)})
                           .Take();

  if (!multi.value()) {
    int actionValue = action.ValueOr(kFilterCopy);
    Text& uniqueText = unique.value();
    uniqueText = UniqueText(unique);
    Variant criteriaRange;
    if (criteria.given()) criteriaRange = application->ReadVariant("Range", {Arg::Ref(criteria.value())});
    Variant copyTo = application->ReadVariant("Range", {Arg::Ref(secondRange)});
    Variant result = filtered.CallVariant(
        "AdvancedFilter", {Arg::Ref(actionValue), criteria.given() ? Arg(criteriaRange) : Arg(), Arg(copyTo),
                           Arg::Ref(uniqueText)});
    result.Clear();
    copyTo.Clear();
    criteriaRange.Clear();
    filtered.Clear();
    return;
  }

  // Multi-condition mode: the first range is only the header cell, read on the active sheet.
  filtered.Clear();
  Text header = GetRangeText(firstRange);
  Text sheetName = CriteriaSheetName();
  const int sheetsBefore = GetSheetCount();
  AddWorksheetAtEnd(sheetName);
  // The conditions go to the active sheet and it is deleted afterwards: only when it is the sheet just
  // added (a new sheet comes last and active), never one of the workbook's own sheets left active by a
  // failed addition. Added but not named (the workbook has a sheet of that name already), it is of no use
  // and does not stay behind.
  Text activeName;
  const int criteriaSheet = GetActiveSheetIndex(activeName);
  const bool added = sheetsBefore > 0 && criteriaSheet == sheetsBefore + 1;
  if (added && activeName != sheetName) {
    DeleteSheet(criteriaSheet);
  } else if (added) {
    Text a1 = "A1";
    SetRangeValue(a1, header);
    const Text& values = list.value();
    if (!values.empty()) {
      // The first and last bytes are the brackets; the values between are separated by ",".
      int row = 2;
      int start = 2;
      while (true) {
        const int comma = FindTextForward(values, ",", start);
        Text cell = "A" + ToText(row);
        if (comma != -1) {
          Text value = MiddlePart(values, start, comma - start);
          SetRangeValue(cell, value);
          start = comma + 1;
          ++row;
          continue;
        }
        Text value = MiddlePart(values, start, TextLength(values) - start);
        SetRangeValue(cell, value);
        criteria.value() = sheetName + "!$A$1:$A$" + ToText(row);
        break;
      }
    }
    ComObject target = MemberPath(*application)
                           .Read("Worksheets")
                           .Read("Item", {Arg::Ref(index)})
                           .Read("Range", {Arg::Ref(secondRange)})
                           .Take();
    Variant criteriaRange = application->ReadVariant("Range", {Arg::Ref(criteria.value())});
    target.CallVariant("AdvancedFilter", {Arg(kFilterInPlace), Arg(criteriaRange), Arg("False")}).Clear();
    criteriaRange.Clear();
    target.Clear();
    DeleteSheet(criteriaSheet);
  }
  ActivateSheet(index);
}

bool ExcelApp::GetAutoFilterMode() {
  // The filter mode belongs to a worksheet; the active one is the sheet a caller sees.
  return MemberPath(*application).Read("ActiveSheet").object().ReadBool("AutoFilterMode");
}

bool ExcelApp::SetAutoFilterMode(bool mode) {
  return MemberPath(*application).Read("ActiveSheet").object().Write("AutoFilterMode", Arg::Ref(mode));
}

void ExcelApp::ShowAllDataOnApplication() {
  MemberPath(*application).Read("ActiveSheet").object().Call("ShowAllData");
}

}  // namespace rc
