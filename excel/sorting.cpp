// Sorting a block of a worksheet: by key columns through the sort object or, on applications older than
// its object model, through Range.Sort; by values or colours; by a run of whole columns.
#include <algorithm>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

constexpr int kSortOnValues = 0;
constexpr int kSortOnCellColor = 1;
constexpr int kSortOnFontColor = 2;
constexpr int kTopToBottom = 1;
constexpr int kPinYin = 1;
constexpr int kHeaderGuess = 0;
constexpr int kHeaderYes = 1;
constexpr int kOrderCustomNormal = 1;
constexpr int kSortNormal = 0;

struct SortKey {
  Text column;
  int order = 1;  // 1 ascending, 2 descending: the caller's order number + 1
};

// The keys of a "|"-list such as "C|A:1". A key without any text names no column and is left out, so
// that a doubled or leading "|" sorts as if it were not there. The order parameter, when given, is the
// order of every key; otherwise a key "column:order" has its own and a key of any other shape ascends.
std::vector<SortKey> ParseSortKeys(const Text& keys, const OptionalParameter<int>& order) {
  std::vector<SortKey> parsed;
  for (const Text& key : SplitText(keys, "|")) {
    if (key.empty()) continue;
    const std::vector<Text> pieces = SplitText(key, ":");
    SortKey sortKey{pieces.front()};
    if (order.given()) {
      sortKey.order = order.value() + 1;
    } else if (pieces.size() == 2) {
      sortKey.order = ToInt(pieces[1]) + 1;
    }
    parsed.push_back(sortKey);
  }
  return parsed;
}

// A key column between the two rows, such as B2:B40.
Text KeyRangeText(const Text& column, int first, int last) {
  return column + ToText(first) + ":" + column + ToText(last);
}

// Adds one sort field for the key column: the key range as an object, the sort-on code, the order by
// reference; the field that Add returns, for a caller that goes on with it.
ComObject AddSortField(const ComObject& sortObject, const ComObject& sortSheet, const Text& keyRange,
                       int sortOn, int& order) {
  ComObject fields = sortObject.ReadObject("SortFields");
  ComObject range = sortSheet.ReadObject("Range", {Arg(keyRange)});
  ComObject field = fields.CallObject("Add", {Arg(range), Arg(sortOn), Arg::Ref(order)});
  range.Clear();
  fields.Clear();
  return field;
}

void ClearSortFields(const ComObject& sortObject) {
  MemberPath(sortObject).Read("SortFields").object().Call("Clear");
}

// The sort object's range, its four settings in this order, and the sort itself.
void ApplySort(const ComObject& sortObject, const ComObject& sortSheet, Text& range,
               OptionalParameter<int> header, int headerDefault, OptionalParameter<bool> matchCase,
               OptionalParameter<int> method) {
  ComObject block = sortSheet.ReadObject("Range", {Arg::Ref(range)});
  sortObject.Call("SetRange", {Arg(block)});
  block.Clear();
  int headerValue = header.value();
  bool matchCaseValue = matchCase.value();
  int methodValue = method.value();
  sortObject.Write("Orientation", Arg(kTopToBottom));
  sortObject.Write("Header", header.given() ? Arg::Ref(headerValue) : Arg(headerDefault));
  sortObject.Write("MatchCase", matchCase.given() ? Arg::Ref(matchCaseValue) : Arg(false));
  sortObject.Write("SortMethod", method.given() ? Arg::Ref(methodValue) : Arg(kPinYin));
  sortObject.Call("Apply");
}

}  // namespace

void ExcelApp::SortRangeMultiKey(Text& range, Text& keys, OptionalParameter<int> sheet,
                                 OptionalParameter<int> order, OptionalParameter<int> method,
                                 OptionalParameter<int> header, OptionalParameter<bool> matchCase) {
  int index = ActiveSheetDefault(*this, sheet);
  ComObject sortSheet = MemberPath(*application).Read("Sheets").Read("Item", {Arg::Ref(index)}).Take();
  ComObject sortObject = sortSheet.ReadObject("Sort");
  usedRowCount =
      TruncateToInt(MemberPath(sortSheet).Read("UsedRange").Read("Rows").object().ReadNumber("Count"));
  int first = 0, last = 0;
  ParseRangeRows(range, first, last);
  if (last == 0) last = usedRowCount;
  std::vector<SortKey> sortKeys = ParseSortKeys(keys, order);

  if (MajorVersion(*application) >= kNewObjectModelVersion) {
    ClearSortFields(sortObject);
    for (SortKey& key : sortKeys)
      AddSortField(sortObject, sortSheet, KeyRangeText(key.column, first, last), kSortOnValues, key.order)
          .Clear();
    ApplySort(sortObject, sortSheet, range, header, kHeaderYes, matchCase, method);
  } else {
    // Range.Sort takes three keys: the list is sorted from its end in threes, so that the group holding
    // its first keys, sorted last, decides the order.
    const int headerValue = header.ValueOr(kHeaderGuess);
    const bool matchCaseValue = matchCase.ValueOr(false);
    const int methodValue = method.ValueOr(kPinYin);
    for (int end = static_cast<int>(sortKeys.size()); end > 0; end -= 3) {
      const int start = std::max(0, end - 3);
      Variant cells[3];
      Args keyArgs[3];
      for (int k = start; k < end; ++k) {
        Text cell = sortKeys[k].column + ToText(first);
        cells[k - start] = GetRangeVariant(cell);
        keyArgs[k - start] = {Arg(cells[k - start]), Arg::Ref(sortKeys[k].order)};
      }
      const int count = end - start;
      ComObject block = sortSheet.ReadObject("Range", {Arg::Ref(range)});
      Variant result =
          block.CallVariant("Sort", {keyArgs[0][0], keyArgs[0][1], count > 1 ? keyArgs[1][0] : Arg(), Arg(),
                                     count > 1 ? keyArgs[1][1] : Arg(), count > 2 ? keyArgs[2][0] : Arg(),
                                     count > 2 ? keyArgs[2][1] : Arg(), Arg(headerValue),
                                     Arg(kOrderCustomNormal), Arg(matchCaseValue), Arg(kTopToBottom),
                                     Arg(methodValue), Arg(kSortNormal), Arg(kSortNormal), Arg(kSortNormal)});
      result.Clear();
      for (Variant& cell : cells) cell.Clear();
      block.Clear();
    }
  }
  sortObject.Clear();
  sortSheet.Clear();
}

void ExcelApp::SortRangeByValueOrColor(Text& range, Text& keys, OptionalParameter<int> sheet,
                                       OptionalParameter<int> method, OptionalParameter<int> header,
                                       OptionalParameter<bool> matchCase) {
  int index = ActiveSheetDefault(*this, sheet);
  ComObject sortSheet = MemberPath(*application).Read("Sheets").Read("Item", {Arg::Ref(index)}).Take();
  ComObject sortObject = sortSheet.ReadObject("Sort");
  usedRowCount =
      TruncateToInt(MemberPath(sortSheet).Read("UsedRange").Read("Rows").object().ReadNumber("Count"));
  ClearSortFields(sortObject);
  int first = 0, last = 0;
  ParseRangeRows(range, first, last);
  if (last == 0) last = usedRowCount;

  for (const Text& key : SplitText(keys, "|")) {
    const std::vector<Text> pieces = SplitText(key, ":");
    if (pieces.size() < 4) continue;
    const Text& sortOn = pieces[1];
    const Text& colour = pieces[2];
    int order = ToInt(pieces[3]) + 1;
    int code;
    if (sortOn == "0") {
      code = kSortOnValues;
    } else if (sortOn == "1") {
      code = kSortOnCellColor;
    } else if (sortOn == "2" && !colour.empty()) {
      code = kSortOnFontColor;
    } else {
      continue;
    }
    ComObject field = AddSortField(sortObject, sortSheet, KeyRangeText(pieces[0], first, last), code, order);
    if (code != kSortOnValues && !colour.empty())
      MemberPath(field).Read("SortOnValue").object().Write("Color", Arg(ToInt(colour)));
    field.Clear();
  }
  ApplySort(sortObject, sortSheet, range, header, kHeaderGuess, matchCase, method);
  sortObject.Clear();
  sortSheet.Clear();
}

namespace {

// Adds a sort field keyed on the application's range of the text, the sort-on code left out.
void AddColumnSortField(const ComObject& application, const ComObject& sortObject, const Arg& rangeText,
                        double order) {
  ComObject fields = sortObject.ReadObject("SortFields");
  ComObject range = application.ReadObject("Range", {rangeText});
  fields.CallObject("Add", {Arg(range), Arg(), Arg(order)}).Clear();
  range.Clear();
  fields.Clear();
}

// The settings of a sort by key columns, then the sort: no header guess, top to bottom, pinyin order.
void ApplyColumnSort(const ComObject& sortObject, const ComObject& block) {
  sortObject.Call("SetRange", {Arg(block)});
  sortObject.Write("Header", Arg(kHeaderGuess));
  sortObject.Write("Orientation", Arg(kTopToBottom));
  sortObject.Write("SortMethod", Arg(kPinYin));
  sortObject.Call("Apply");
}

}  // namespace

void ExcelApp::SortByKeyColumns(int sheet, OptionalParameter<Text&> key, int, int order, int) {
  ComObject sortObject =
      MemberPath(*application).Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("Sort").Take();
  ClearSortFields(sortObject);
  const double fieldOrder = order + 1.0;
  if (key.given()) {
    Text& keyText = key.value();
    const int colon = FindTextForward(keyText, ":", 1, true);
    const Text a = LeftPart(keyText, colon - 1);
    const Text b = MiddlePart(keyText, colon + 1, 10);
    // A key naming one column twice (B:B) is not first sorted on that column alone: that would tear the
    // column's cells from their rows. The final sort below takes the column as its field, rows kept whole.
    // Only the first letter of each end counts: the run of single-letter columns between them.
    const int from = CharCodeAt(ToUpper(a), 1);
    const int to = CharCodeAt(ToUpper(b), 1);
    for (int code = from; code <= to; ++code) {
      const Text letter = CharFromCode(code);
      AddColumnSortField(*application, sortObject, Arg(letter + ":" + letter), fieldOrder);
    }
  }
  // The fields cover whole columns, so the final sort takes in every used cell of the sheet.
  ComObject block =
      MemberPath(*application).Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("UsedRange").Take();
  ApplyColumnSort(sortObject, block);
  block.Clear();
  sortObject.Clear();
}

ComObject ExcelApp::GetSortObject() {
  // The application has no sort object of its own; the active sheet's is the one a caller means.
  return MemberPath(*application).Read("ActiveSheet").Read("Sort").Take();
}

}  // namespace rc
