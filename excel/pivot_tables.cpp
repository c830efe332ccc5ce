// Pivot tables: built in one call from a source range (or from the part of it whose header cells are
// filled), and arranged afterwards by placing their fields and adding data fields.
#include <functional>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"
#include "excel/message_boxes.h"

namespace rc {
namespace {

// Drives Excel's pivot-table objects by member name. The full builder settles the target sheet,
// makes a cache from the source range, creates the table under a fixed name, then places row and
// column fields, adds data fields and finally positions the data field group. The auto-range
// builder first narrows the source by its headers, then hands over to the full builder. The later
// operations find an existing table by sheet and name. The full builder's steps after creation
// count on the target sheet staying active.
constexpr int kRowField = 1;
constexpr int kColumnField = 2;
constexpr int kDatabase = 1;
constexpr int kWorksheet = -4167;
constexpr int kAnswerYes = 5;
constexpr int kQuestionYesNoDefaultNo = 292;

// Caption and constant share a row, so one function index picks both and they cannot drift apart.
struct SummaryFunction {
  const char* caption;  // UTF-8; a data field's caption begins with it
  int constant;
};

// The summary functions by index, with the caption of their data fields.
constexpr SummaryFunction kSummaryFunctions[] = {
    {"计数项", -4112},         {"求和项", -4157}, {"平均值项", -4106},   {"最大值项", -4136},
    {"最小值项", -4139},       {"乘积项", -4149}, {"只计数值项", -4113}, {"标准偏差项", -4155},
    {"总体标准偏差项", -4156}, {"方差项", -4164}, {"总体方差项", -4165}, {"其它统计项", 1000},
};
// Index 1 is the 求和项 row. The table has twelve rows, and CheckedFunction's limit of 11 is its last
// index, so a row added at the end also needs that limit raised.
constexpr int kDefaultFunction = 1;

// A function index outside the table is the default one, the sum.
int CheckedFunction(int function) { return function < 0 || function > 11 ? kDefaultFunction : function; }

// The name under which the builders create their table and find it again.
Text DefaultPivotTableName() { return T("数据透视表1"); }

// The pivot-table version argument for the application's major version.
int PivotTableVersion(int majorVersion) {
  switch (majorVersion) {
    case 15:
      return 5;
    case 14:
      return 4;
    case 12:
      return 3;
    case 11:
      return 2;
    default:
      return 1;
  }
}

// Adds a data field to the pivot table that walkToTable reaches, the table and the field each found afresh
// along it: the field object as an object, the caption of the function followed by ":" and the field's
// name, and the function's constant.
void AddDataField(ExcelApp& app, const std::function<void(MemberPath&)>& walkToTable, Text& field,
                  int function) {
  // Two paths are needed because each moves along as it is read: this one stops at the table,
  // which receives the call, while the other goes on to the field passed as its argument.
  MemberPath pivotTable(*app.application);
  walkToTable(pivotTable);
  MemberPath fieldObject(*app.application);
  walkToTable(fieldObject);
  Variant fieldName = app.MakeVariant(field);
  fieldObject.Call("PivotFields", {Arg(fieldName)});
  // The index is not checked here; callers must pass one from 0 to 11, as CheckedFunction yields.
  const SummaryFunction& summary = kSummaryFunctions[function];
  // Function 1 with field "Amount" gives "求和项:Amount". The prefix also keeps the caption apart
  // from the source field's name, which Excel does not accept for a data field.
  const Text caption = T(summary.caption) + ":" + field;
  pivotTable.object()
      .CallObject("AddDataField", {Arg(fieldObject.object()), Arg(caption), Arg(summary.constant)})
      .Clear();
}

}  // namespace

void ExcelApp::BuildPivotTable(Text& sourceSheet, Text& sourceRange, OptionalParameter<Text&> targetSheet,
                               Text& targetCell, OptionalParameter<Text&> rowFields,
                               OptionalParameter<Text&> columnFields, Text& dataFields,
                               OptionalParameter<int> function, OptionalParameter<int> version,
                               OptionalParameter<bool> dataInColumns) {
  // A version named by the caller wins; otherwise it follows from the running application, so
  // major version 14 gives 4.
  int versionValue = version.given() ? version.value() : PivotTableVersion(MajorVersion(*application));

  // A reference, not a copy: a sheet name assigned to it further down reaches the caller's
  // variable, or the parameter's own text when the sheet was omitted.
  Text& target = targetSheet.value();
  bool addSheet = true;
  const bool nameGiven = targetSheet.given() && !target.empty();
  if (nameGiven) {
    Variant name = MakeVariant(target);
    // Excel numbers sheets from 1, so an index below 1 is taken as no sheet of that name. Without
    // a name the lookup is skipped and a sheet is added.
    addSheet = TruncateToInt(MemberPath(*application)
                                 .Read("WorkSheets")
                                 .Read("Item", {Arg(name)})
                                 .object()
                                 .ReadNumber("Index")) < 1;
  }
  const int functionIndex = function.given() ? CheckedFunction(function.value()) : kDefaultFunction;

  if (addSheet) {
    // The two empty arguments are Before and After. Excel then inserts the sheet before the active
    // one and activates it, which is why the name is set or read through ActiveSheet.
    MemberPath(*application)
        .Read("Sheets")
        .object()
        .CallObject("Add", {Arg(), Arg(), Arg(1), Arg(kWorksheet)})
        .Clear();
    if (nameGiven) {
      MemberPath(*application).Read("ActiveSheet").object().Write("Name", Arg::Ref(target));
    } else {
      // The destination text needs a sheet name, so the one Excel chose is taken over.
      target = MemberPath(*application).Read("ActiveSheet").object().ReadText("Name");
    }
  } else {
    // An existing sheet must be activated, since the steps after creation look for the table on
    // the active sheet.
    Variant name = MakeVariant(target);
    MemberPath(*application).Read("WorkSheets").Read("Item", {Arg(name)}).object().Call("Activate");
  }

  Variant sourceName = MakeVariant(sourceSheet);
  // Kept in a member, so the value outlives this call. It is the number of rows in the used range,
  // not the last row's number: data in rows 3 to 10 gives 8.
  usedRowCount = TruncateToInt(MemberPath(*application)
                                   .Read("WorkSheets")
                                   .Read("Item", {Arg(sourceName)})
                                   .Read("UsedRange")
                                   .Read("Rows")
                                   .object()
                                   .ReadNumber("Count"));

  const int major = MajorVersion(*application);
  ComObject caches = MemberPath(*application).Read("ActiveWorkbook").Call("PivotCaches").Take();
  Text sourceText = sourceSheet + "!" + RangeToR1C1DefaultRows(sourceRange);
  ComObject cache;
  // PivotCaches.Create came with Excel 2007. The older Add takes no version, so on that branch
  // versionValue is passed only to CreatePivotTable.
  if (major < kNewObjectModelVersion) {
    cache = caches.CallObject("Add", {Arg(kDatabase), Arg(sourceText)});
  } else {
    Variant sourceVariant = MakeVariant(sourceText);
    cache = caches.CallObject("Create", {Arg(kDatabase), Arg(sourceVariant), Arg::Ref(versionValue)});
  }
  caches.Clear();

  // target is filled on each branch by now: given by the caller or read back from the new sheet.
  Text destination = target + "!" + CellToR1C1(targetCell);
  Variant destinationVariant = MakeVariant(destination);
  cache
      .CallObject("CreatePivotTable",
                  {Arg(destinationVariant), Arg(DefaultPivotTableName()), Arg::Ref(versionValue)})
      .Clear();
  cache.Clear();

  Text tableName = DefaultPivotTableName();
  // Every step below starts afresh at the active sheet, now the target sheet, and its table by name.
  auto walkToTable = [this, &tableName](MemberPath& path) {
    Variant name = MakeVariant(tableName);
    path.Read("ActiveSheet").Call("PivotTables", {Arg(name)});
  };
  auto writeOnField = [&](Text& field, std::string_view member, const Arg& value) {
    MemberPath path(*application);
    walkToTable(path);
    Variant fieldName = MakeVariant(field);
    path.Call("PivotFields", {Arg(fieldName)});
    path.object().Write(member, value);
  };
  // Fields are separated by "|" and placed in the order written: "Region|City" puts Region at
  // position 1 and City at 2. The count returned later positions the data field group.
  auto placeFields = [&](const Text& fields, int orientation) {
    std::vector<Text> names = SplitText(fields, "|");
    for (int k = 1; k <= static_cast<int>(names.size()); ++k) {
      // Orientation comes first because a position counts within the area the field already
      // belongs to.
      writeOnField(names[k - 1], "Orientation", Arg(orientation));
      writeOnField(names[k - 1], "Position", Arg::Ref(k));
    }
    return static_cast<int>(names.size());
  };
  // An omitted list reads as an empty text, so value() needs no check of the given flag.
  const int rowCount = placeFields(rowFields.value(), kRowField);
  const int columnCount = placeFields(columnFields.value(), kColumnField);

  for (Text& field : SplitText(dataFields, "|")) AddDataField(*this, walkToTable, field, functionIndex);

  const bool inColumns = dataInColumns.ValueOr(true);
  const int orientation = inColumns ? kColumnField : kRowField;
  // The group goes after the fields already in its area: with two column fields and data in
  // columns, the position is 3.
  const double position = (inColumns ? columnCount : rowCount) + 1;
  auto writeOnDataField = [&](std::string_view member, const Arg& value) {
    MemberPath path(*application);
    walkToTable(path);
    path.Read("DataPivotField").object().Write(member, value);
  };
  writeOnDataField("Orientation", Arg(orientation));
  writeOnDataField("Position", Arg(position));
}

// Builds nothing when the headers have a gap or the user declines to overwrite. The caller's
// sourceRange is changed in place: upper-cased, and shortened when trailing headers are empty.
void ExcelApp::BuildPivotTableAutoRange(Text& sourceSheet, Text& sourceRange,
                                        OptionalParameter<Text&> targetSheet, Text& targetCell,
                                        OptionalParameter<Text&> rowFields,
                                        OptionalParameter<Text&> columnFields, Text& dataFields,
                                        OptionalParameter<int> function, OptionalParameter<int> version,
                                        OptionalParameter<bool> dataInColumns) {
  sourceRange = ToUpper(sourceRange);
  const int colon = FindTextForward(sourceRange, ":");
  // "A1:D20" splits into "A1" and "D20"; at most ten characters are taken for the right end.
  Text left = LeftPart(sourceRange, colon - 1);
  Text right = MiddlePart(sourceRange, colon + 1, 10);

  // An end with anything but letters is selected, and the active cell's column letters replace it.
  auto reduceToLetters = [this](Text& end) {
    for (int i = 1; i <= TextLength(end); ++i) {
      const int code = CharCodeAt(end, i);
      if (code < 'A' || code > 'Z') {
        end = GetActiveCellColumn(end);
        return;
      }
    }
  };
  // The letter test accepts only A to Z, so it depends on the upper-casing above. The left end
  // goes last, so its selection is the one that remains if both ends are selected.
  reduceToLetters(right);
  reduceToLetters(left);
  const int first = ColumnLettersToNumber(left);
  const int last = ColumnLettersToNumber(right);

  // The source ends at the first column whose header cell in row 1 is empty; a filled one after it is a gap.
  bool cut = false;
  // With A:E and only A1 to C1 filled, the source becomes A:C at column D. An empty E1 changes
  // nothing more, while a filled E1 stops the build. If no header is empty, the range keeps its
  // rows.
  for (int n = first; n <= last; ++n) {
    Text header = ColumnNumberToLetters(n) + "1";
    const bool empty = GetRangeText(header).empty();
    if (empty && !cut) {
      sourceRange = left + ":" + ColumnNumberToLetters(n - 1);
      cut = true;
    } else if (!empty && cut) {
      ShowMessageBox(T("第一行有字段无资料，请检查"), 0);
      return;
    }
  }

  Variant name = MakeVariant(targetSheet.value());
  const int existing = TruncateToInt(
      MemberPath(*application).Read("WorkSheets").Read("Item", {Arg(name)}).object().ReadNumber("Index"));
  name.Clear();
  // Answering yes does not delete the sheet; BuildPivotTable finds it by name, activates it and
  // builds there.
  if (existing >= 1) {
    if (ShowMessageBox(T("已存在与设定的透视表名称一致的工作表，是否覆盖？"), kQuestionYesNoDefaultNo,
                       T("询问")) != kAnswerYes)
      return;
    // Must precede the build, so that Excel's own prompts do not interrupt it after the user has
    // agreed.
    SetDisplayAlerts(false);
  }
  BuildPivotTable(sourceSheet, sourceRange, targetSheet, targetCell, rowFields, columnFields, dataFields,
                  function, version, dataInColumns);
}

void ExcelApp::SetPivotDataFieldPlacement(Text& sheet, Text& pivotName, int mode, int position) {
  auto write = [&](std::string_view member, const Arg& value) {
    Variant sheetName = MakeVariant(sheet);
    Variant tableName = MakeVariant(pivotName);
    MemberPath path(*application);
    path.Read("Sheets").Read("Item", {Arg(sheetName)}).Call("PivotTables", {Arg(tableName)});
    path.Read("DataPivotField").object().Write(member, value);
  };
  // Mode 1 means columns and any other value rows. It is written before the position, which counts
  // within that area.
  write("Orientation", Arg(mode == 1 ? kColumnField : kRowField));
  write("Position", Arg::Ref(position));
}

void ExcelApp::SetPivotFieldPlacement(Text& sheet, Text& pivotName, Text& field, int mode, int position) {
  // Each write walks from the application to the field again, so the second does not depend on an
  // object obtained before the field moved.
  auto write = [&](std::string_view member, const Arg& value) {
    Variant sheetName = MakeVariant(sheet);
    Variant tableName = MakeVariant(pivotName);
    Variant fieldName = MakeVariant(field);
    MemberPath path(*application);
    path.Read("Sheets").Read("Item", {Arg(sheetName)}).Call("PivotTables", {Arg(tableName)});
    path.Call("PivotFields", {Arg(fieldName)}).object().Write(member, value);
  };
  write("Orientation", Arg(mode == 1 ? kColumnField : kRowField));
  write("Position", Arg::Ref(position));
}

// The last parameter is unnamed and has no effect on the result.
void ExcelApp::AddPivotDataField(Text& sheet, Text& pivotName, Text& field, int function, int) {
  // AddDataField calls this twice, so it must be repeatable: it only captures the names and builds
  // its variants anew on each call.
  auto walkToTable = [this, &sheet, &pivotName](MemberPath& path) {
    Variant sheetName = MakeVariant(sheet);
    Variant tableName = MakeVariant(pivotName);
    path.Read("Sheets").Read("Item", {Arg(sheetName)}).Call("PivotTables", {Arg(tableName)});
  };
  AddDataField(*this, walkToTable, field, CheckedFunction(function));
}

}  // namespace rc
