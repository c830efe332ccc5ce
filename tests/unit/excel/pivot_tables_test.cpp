// Pivot tables: the builders (target sheet, cache, table, fields), the range trimmed to its filled header
// cells, and the placement and data-field operations on an existing table.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// A build looks its table up again by this fixed name, so the name must equal the one in the
// CreatePivotTable step of BuildLines.
const std::string kTable = "ActiveSheet.PivotTables(var \"数据透视表1\")";

// The pivot table found afresh on the active sheet.
Lines Table() { return {"ActiveSheet", "call " + kTable}; }

// No table object is kept between steps: each single write walks from the sheet to the table to
// the field again, four lines in all. A step that calls a method starts with call, while the path
// built on its result does not repeat the word.
Lines FieldWrite(const std::string& field, const std::string& member, const std::string& value) {
  const std::string path = kTable + ".PivotFields(var " + Quoted(field) + ")";
  return Join({Table(), {"call " + path, path + "." + member + " := " + value}});
}

// Orientation goes first, then Position, each with its own walk, which makes eight lines per
// field. Row fields use orientation 1 and column fields 2; the orientation is passed as a plain
// int but the position as ref int.
Lines PlaceField(const std::string& field, int orientation, int position) {
  return Join({FieldWrite(field, "Orientation", "int " + std::to_string(orientation)),
               FieldWrite(field, "Position", "ref int " + std::to_string(position))});
}

// The walk stands twice because the table is found once for the field and once for AddDataField
// itself. The field goes in as an object, not by name, and the table path is a parameter since
// BuildPivotTable works on the active sheet and AddPivotDataField on a named one.
Lines DataField(const std::string& table, const Lines& walk, const std::string& field,
                const std::string& caption, int constant) {
  const std::string path = table + ".PivotFields(var " + Quoted(field) + ")";
  return Join({walk,
               walk,
               {"call " + path, "call " + table + ".AddDataField(obj <" + path + ">, " + Quoted(caption) +
                                    ", int " + std::to_string(constant) + ")"}});
}

// What a build does, in the order of its steps; each case gives the values it expects literally.
struct Build {
  bool readsVersion = true;  // step 1: only with the version omitted
  Lines target;              // steps 2 and 4
  std::string sourceSheet = "Data";
  std::string source;       // the cache's source text
  bool create = true;       // Create (version 12 on) or Add
  // 4 belongs to application version 14.0, which most rows use; rows with another application
  // version or a given pivot version set their own.
  int version = 4;          // the pivot-table version passed
  std::string destination;  // the table's destination text
  std::vector<std::string> rows, columns, data;
  std::string caption = "求和项";
  int constant = -4157;
  int dataOrientation = 2;
  // One more than the number of fields already placed on the data field's axis: with the single
  // column C it is 2, with rows A and B and the data in rows it is 3. It is a text so that the
  // expected type, double, is spelled out too.
  std::string dataPosition = "double 1";
};

Lines BuildLines(const Build& b) {
  const std::string source = "WorkSheets.Item(var " + Quoted(b.sourceSheet) + ")";
  const std::string caches = "ActiveWorkbook.PivotCaches()";
  // Version 12 and later pass the source as var together with the pivot version; Add takes the
  // source alone. The pivot version still reaches CreatePivotTable in both cases.
  const std::string cache = b.create ? caches + ".Create(int 1, var " + Quoted(b.source) + ", ref int " +
                                           std::to_string(b.version) + ")"
                                     : caches + ".Add(int 1, " + Quoted(b.source) + ")";
  // Version can appear twice: the first read finds the pivot version and falls away when the
  // caller gives one, the second chooses between Create and Add and stays. The used rows are
  // counted even if the range has row numbers of its own, which is why the outcome of such a row
  // still ends in 40.
  Lines lines =
      Join({b.readsVersion ? Lines{"Version"} : Lines{},
            b.target,
            {"WorkSheets", source, source + ".UsedRange", source + ".UsedRange.Rows",
             source + ".UsedRange.Rows.Count", "Version", "ActiveWorkbook", "call " + caches, "call " + cache,
             "call " + cache + ".CreatePivotTable(var " + Quoted(b.destination) +
                 ", \"数据透视表1\", ref int " + std::to_string(b.version) + ")"}});
  // Positions start at 1 on each axis and follow the list order: rows A|B give 1 and 2, and column
  // C starts again at 1.
  for (size_t k = 0; k < b.rows.size(); ++k)
    lines = Join({lines, PlaceField(b.rows[k], 1, static_cast<int>(k) + 1)});
  for (size_t k = 0; k < b.columns.size(); ++k)
    lines = Join({lines, PlaceField(b.columns[k], 2, static_cast<int>(k) + 1)});
  for (const std::string& field : b.data)
    lines = Join({lines, DataField(kTable, Table(), field, b.caption + ":" + field, b.constant)});
  const std::string dataPivot = kTable + ".DataPivotField";
  return Join({lines,
               Table(),
               {dataPivot, dataPivot + ".Orientation := int " + std::to_string(b.dataOrientation)},
               Table(),
               {dataPivot, dataPivot + ".Position := " + b.dataPosition}});
}

// The target sheet Report looked up, found (index 2) and activated.
Lines ExistingReport() {
  // The sheet is fetched twice, first for its Index, which shows that it exists, and then to be
  // activated. Activation matters, because the later steps find the table through ActiveSheet.
  const std::string report = "WorkSheets.Item(var \"Report\")";
  return {"WorkSheets", report, report + ".Index", "WorkSheets", report, "call " + report + ".Activate()"};
}

// A sheet added after the lookup (if any), then named, or, with no name, its own name read back.
Lines AddedSheet(const Lines& lookup, const std::string& name) {
  // The new sheet is reached through ActiveSheet right after Sheets.Add. An empty lookup means
  // that the target name was omitted or empty, so there was nothing to search for.
  return Join({lookup,
               {"Sheets", "call Sheets.Add(-, -, int 1, int -4167)", "ActiveSheet",
                name.empty() ? "ActiveSheet.Name" : "ActiveSheet.Name := ref " + Quoted(name)}});
}

// An application of the given version with the sheets Data (40 used rows) and Report (index 2), and a
// new sheet named Sheet4; the pivot table takes its field objects as objects.
std::function<void(ScriptedServer&)> Workbook(const char* version, bool reportExists = true) {
  return [version, reportExists](ScriptedServer& s) {
    s.Answer("Version", Variant::FromText(version));
    if (reportExists) {
      s.Answer("WorkSheets.Item(var \"Report\").Index", Variant::Double(2));
    } else {
      // Failing the item itself makes the sheet look absent: the expected lookup stops there and
      // goes on to Sheets.Add without asking for Index.
      s.Fail("WorkSheets.Item(var \"Report\")", InvokeStatus::Exception);
    }
    // 40 is larger than the 10 rows of the usual range, so a source or target that falls back to
    // the used rows is recognisable.
    s.Answer("WorkSheets.Item(var \"Data\").UsedRange.Rows.Count", Variant::Double(40));
    s.Answer("ActiveSheet.Name", Variant::FromText("Sheet4"));
    s.Object("call " + kTable)
        ->Declare("AddDataField", MemberKind::Method, {kObjectParam, kVariantParam, kVariantParam});
  };
}

// The caller's variables for a build; each row sets what it needs.
struct Call {
  // The lower-case defaults here and in targetCell come back as A1:C10 and B3, so the outcome also
  // shows whether the builder ran and wrote its normalised texts.
  const char* sourceRange = "a1:c10";
  // Three states matter here: a name, the empty text and omitted. The last two both add a sheet,
  // but an omitted parameter has no variable that could receive the new name.
  OptionalParameter<const char*> targetSheet = "Report";
  const char* targetCell = "b3";
  OptionalParameter<const char*> rows = "";
  OptionalParameter<const char*> columns = "";
  const char* data = "Qty";
  OptionalParameter<int> function;
  OptionalParameter<int> version;
  OptionalParameter<bool> dataInColumns;
};

// Runs a builder with the call's variables; the outcome is sourceRange, targetSheet, targetCell and
// usedRowCount afterwards.
// The caller's variable for an optional text: given with the text, or omitted (the variable then stays "").
OptionalParameter<Text&> Variable(const OptionalParameter<const char*>& text, Text& variable) {
  // The variable is filled even when the parameter is omitted, so printing it afterwards shows the
  // empty text. The result refers to the variable, which must therefore outlive the builder call.
  variable = T(text.given() ? text.value() : "");
  return text.given() ? OptionalParameter<Text&>(variable) : OptionalParameter<Text&>();
}

// The call is copied into the returned function, which lets a temporary such as Call{} be passed.
// The texts behind its const char pointers are not copied, so they have to be string literals or
// other lasting text.
std::function<std::string(ExcelApp&)> RunBuild(const Call& call, bool autoRange = false) {
  return [call, autoRange](ExcelApp& app) {
    // The builder writes back into its text arguments, so each run starts from fresh variables and
    // prints them afterwards. The source sheet is left out of the outcome.
    Text sourceSheet = "Data", sourceRange = T(call.sourceRange), targetCell = T(call.targetCell),
         data = T(call.data), targetSheet, rows, columns;
    OptionalParameter<Text&> target = Variable(call.targetSheet, targetSheet);
    OptionalParameter<Text&> rowFields = Variable(call.rows, rows);
    OptionalParameter<Text&> columnFields = Variable(call.columns, columns);
    if (autoRange) {
      app.BuildPivotTableAutoRange(sourceSheet, sourceRange, target, targetCell, rowFields, columnFields,
                                   data, call.function, call.version, call.dataInColumns);
    } else {
      app.BuildPivotTable(sourceSheet, sourceRange, target, targetCell, rowFields, columnFields, data,
                          call.function, call.version, call.dataInColumns);
    }
    return Describe(sourceRange) + " " + Describe(targetSheet) + " " + Describe(targetCell) + " " +
           Describe(app.usedRowCount);
  };
}

// One row ties the call and the application version to the expected steps and outcome. build holds
// literal expectations and is not computed from call, so the two must be changed together.
struct BuildRow {
  std::string name;
  const char* version;
  bool reportExists;
  Call call;
  Build build;
  std::string outcome;
};

TEST(PivotTables, BuildPivotTable) {
  const std::vector<BuildRow> rows = {
      {"an existing target sheet, rows, a column and a data field", "14.0", true,
       [] {
         Call c;
         c.rows = "A|B";
         c.columns = "C";
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         // A1:C10 turns into row and column numbers with the sheet name in front: R1C1 to R10C3.
         // The target cell B3 becomes R3C2 in the same way.
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.rows = {"A", "B"};
         b.columns = {"C"};
         b.data = {"Qty"};
         b.dataPosition = "double 2";
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"the target sheet omitted: a sheet is added and its name used", "14.0", true,
       [] {
         Call c;
         c.targetSheet = {};
         return c;
       }(),
       [] {
         Build b;
         b.target = AddedSheet({}, "");
         b.source = "Data!R1C1:R10C3";
         b.destination = "Sheet4!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"\" \"B3\" 40"},
      {"the target sheet given as the empty text receives the added sheet's name", "14.0", true,
       [] {
         Call c;
         // Unlike the omitted case, there is a variable to write to, so the outcome shows Sheet4
         // and the caller learns the name.
         c.targetSheet = "";
         return c;
       }(),
       [] {
         Build b;
         b.target = AddedSheet({}, "");
         b.source = "Data!R1C1:R10C3";
         b.destination = "Sheet4!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Sheet4\" \"B3\" 40"},
      {"a missing target sheet is added and named", "14.0", false, Call{},
       [] {
         Build b;
         b.target = AddedSheet({"WorkSheets", "WorkSheets.Item(var \"Report\")"}, "Report");
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"version 16 passes 1", "16.0", true, Call{},
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         // 16.0 has no pivot version of its own and gets 1, as does 13.0 below. The cache is still
         // made with Create, because that choice depends on the application being version 12 or
         // later.
         b.version = 1;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"version 15 passes 5", "15.0", true, Call{},
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.version = 5;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"version 13 passes 1", "13.0", true, Call{},
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.version = 1;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"version 12 passes 3 and creates the cache", "12.0", true, Call{},
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.version = 3;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"version 11 passes 2 and adds the cache", "11.0", true, Call{},
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.create = false;
         b.version = 2;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"a given version is passed unchecked; the cache still follows the application", "11.0", true,
       [] {
         Call c;
         c.version = 3;
         return c;
       }(),
       [] {
         Build b;
         // The given 3 makes the first Version read unnecessary. The second read still finds 11.0,
         // so the cache is made with Add although pivot version 3 otherwise goes with Create.
         b.readsVersion = false;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.create = false;
         b.version = 3;
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"an empty field name keeps its place; a trailing | adds none", "14.0", true,
       [] {
         Call c;
         // Splitting at | gives A, the empty name and B at positions 1, 2 and 3; dropping the
         // empty part would move B to 2. In the column list the last | closes D and starts no
         // further field, so the data field gets 3.
         c.rows = "A||B";
         c.columns = "C|D|";
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.rows = {"A", "", "B"};
         b.columns = {"C", "D"};
         b.data = {"Qty"};
         b.dataPosition = "double 3";
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"data in rows goes after the row fields; omitted lists place nothing", "14.0", true,
       [] {
         Call c;
         c.rows = {};
         c.columns = {};
         c.dataInColumns = false;
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         // Orientation 1 puts the data field among the rows. No row field was placed, so its
         // position stays at the default 1.
         b.dataOrientation = 1;
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"data in rows with two row fields", "14.0", true,
       [] {
         Call c;
         c.rows = "A|B";
         c.dataInColumns = false;
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.rows = {"A", "B"};
         b.data = {"Qty"};
         b.dataOrientation = 1;
         b.dataPosition = "double 3";
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"whole columns take the used rows of the source sheet; a cell without a row takes them too", "14.0",
       true,
       [] {
         Call c;
         // A:C has no row numbers, so the source runs from row 1 to the used row count, 40. The
         // target cell b has no row either and takes the same 40, giving R40C2.
         c.sourceRange = "A:C";
         c.targetCell = "b";
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R40C3";
         b.destination = "Report!R40C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A:C\" \"Report\" \"B\" 40"},
      {"a full-width range is normalised in the caller's variable", "14.0", true,
       [] {
         Call c;
         // Full-width letters, digits and colon are turned into their plain upper-case forms, and
         // the caller gets A1:C10 back.
         c.sourceRange = "ａ１：ｃ１０";
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.data = {"Qty"};
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
      {"two data fields with the maximum", "14.0", true,
       [] {
         Call c;
         c.data = "Qty|Price";
         // One function serves both data fields, so Qty and Price share caption prefix and
         // constant. They do not shift the data field's position, which counts the fields in the
         // column list and stays 1.
         c.function = 3;
         return c;
       }(),
       [] {
         Build b;
         b.target = ExistingReport();
         b.source = "Data!R1C1:R10C3";
         b.destination = "Report!R3C2";
         b.data = {"Qty", "Price"};
         b.caption = "最大值项";
         b.constant = -4136;
         return b;
       }(),
       "\"A1:C10\" \"Report\" \"B3\" 40"},
  };
  std::vector<TranscriptCase> cases;
  for (const BuildRow& row : rows)
    cases.push_back({row.name, Workbook(row.version, row.reportExists), RunBuild(row.call),
                     BuildLines(row.build), row.outcome});
  ExpectTranscripts(cases);
}

struct FunctionRow {
  OptionalParameter<int> function;
  std::string caption;
  int constant;
};

// Functions 0 to 11 have their own caption and constant. Omitted, -1 and 12 give the pair of
// function 1, so a number just outside the range falls back to the sum without an error.
TEST(PivotTables, SummaryFunctions) {
  const std::vector<FunctionRow> rows = {
      {{}, "求和项", -4157},    {-1, "求和项", -4157},     {12, "求和项", -4157},
      {0, "计数项", -4112},     {1, "求和项", -4157},      {2, "平均值项", -4106},
      {3, "最大值项", -4136},   {4, "最小值项", -4139},    {5, "乘积项", -4149},
      {6, "只计数值项", -4113}, {7, "标准偏差项", -4155},  {8, "总体标准偏差项", -4156},
      {9, "方差项", -4164},     {10, "总体方差项", -4165}, {11, "其它统计项", 1000},
  };
  std::vector<TranscriptCase> buildCases;
  std::vector<TranscriptCase> addCases;
  for (const FunctionRow& row : rows) {
    const std::string name =
        "function " + (row.function.given() ? std::to_string(row.function.value()) : std::string("omitted"));
    Call call;
    call.function = row.function;
    Build build;
    build.target = ExistingReport();
    build.source = "Data!R1C1:R10C3";
    build.destination = "Report!R3C2";
    build.data = {"Qty"};
    build.caption = row.caption;
    build.constant = row.constant;
    buildCases.push_back({"BuildPivotTable with " + name, Workbook("14.0"), RunBuild(call), BuildLines(build),
                          "\"A1:C10\" \"Report\" \"B3\" 40"});
    if (!row.function.given()) continue;
    const std::string table = "Sheets.Item(var \"Report\").PivotTables(var \"PT\")";
    addCases.push_back({"AddPivotDataField with " + name,
                        [table](ScriptedServer& s) {
                          s.Object("call " + table)
                              ->Declare("AddDataField", MemberKind::Method,
                                        {kObjectParam, kVariantParam, kVariantParam});
                        },
                        [function = row.function.value()](ExcelApp& app) {
                          Text sheet = "Report", pivot = "PT", field = "Qty";
                          app.AddPivotDataField(sheet, pivot, field, function, 0);
                          return std::string();
                        },
                        DataField(table, {"Sheets", "Sheets.Item(var \"Report\")", "call " + table}, "Qty",
                                  row.caption + ":Qty", row.constant),
                        ""});
  }
  ExpectTranscripts(buildCases);
  ExpectTranscripts(addCases);
}

struct PlacementRow {
  int mode;
  int orientation;
};

// Mode 1 selects orientation 2; the other tested modes, 0, 2 and -1, select 1, so the mode is not
// itself an orientation value. The position is passed on as given.
TEST(PivotTables, FieldPlacement) {
  const std::vector<PlacementRow> rows = {{1, 2}, {0, 1}, {2, 1}, {-1, 1}};
  std::vector<TranscriptCase> cases;
  const std::string table = "Sheets.Item(var \"Report\").PivotTables(var \"PT\")";
  const Lines walk = {"Sheets", "Sheets.Item(var \"Report\")", "call " + table};
  for (const PlacementRow& row : rows) {
    const std::string mode = std::to_string(row.mode);
    const std::string orientation = "int " + std::to_string(row.orientation);
    const std::string data = table + ".DataPivotField";
    cases.push_back({"SetPivotDataFieldPlacement with mode " + mode, nullptr,
                     [row](ExcelApp& app) {
                       Text sheet = "Report", pivot = "PT";
                       app.SetPivotDataFieldPlacement(sheet, pivot, row.mode, 4);
                       return std::string();
                     },
                     Join({walk,
                           {data, data + ".Orientation := " + orientation},
                           walk,
                           {data, data + ".Position := ref int 4"}}),
                     ""});
    const std::string field = table + ".PivotFields(var \"地区\")";
    cases.push_back({"SetPivotFieldPlacement with mode " + mode, nullptr,
                     [row](ExcelApp& app) {
                       Text sheet = "Report", pivot = "PT", name = T("地区");
                       app.SetPivotFieldPlacement(sheet, pivot, name, row.mode, 2);
                       return std::string();
                     },
                     Join({walk,
                           {"call " + field, field + ".Orientation := " + orientation},
                           walk,
                           {"call " + field, field + ".Position := ref int 2"}}),
                     ""});
  }
  ExpectTranscripts(cases);
}

// BuildPivotTableAutoRange on an active sheet (index 1) whose row 1 holds the given headers from column A
// and whose active cell is in the given columns, one selection after the other.
std::function<void(ScriptedServer&)> HeaderRow(const std::vector<std::string>& headers,
                                               std::vector<int> activeColumns = {},
                                               bool reportExists = false) {
  return [headers, activeColumns, reportExists](ScriptedServer& s) {
    Workbook("14.0", reportExists)(s);
    s.Answer("ActiveSheet.Index", Variant::Int(1));
    for (size_t i = 0; i < headers.size(); ++i) {
      // The cell name is one letter counted from A plus the row 1, so a header list must stay
      // within 26 entries.
      const std::string cell = std::string(1, static_cast<char>('A' + i)) + "1";
      s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"" + cell + "\").Value",
               Variant::FromText(T(headers[i])));
    }
    // The same ActiveCell.Column path is read after each selection and must answer differently
    // each time. The right end is selected first, so for A1:F20 the list is {6, 1}, not {1, 6}.
    std::vector<Variant> columns;
    for (int column : activeColumns) columns.push_back(Variant::Double(column));
    auto activeCell = std::make_shared<AnswersInTurn>(
        s.Object("ActiveCell"), std::map<std::string, std::vector<Variant>>{{"Column", columns}});
    s.Answer("ActiveCell", Variant::Object(activeCell));
  };
}

// The selection of an end on the active sheet and the read of the active cell's column.
Lines Selected(const std::string& end) {
  // An end that carries a row number is turned into a column number by selecting it and reading
  // ActiveCell.Column. Letters alone need no selection and so no such block.
  const std::string range = "Worksheets.Item(ref int 1).Range(ref " + Quoted(end) + ")";
  return {"ActiveSheet",
          "ActiveSheet.name",
          "ActiveSheet.Index",
          "Worksheets",
          "Worksheets.Item(ref int 1)",
          range,
          "call " + range + ".Select()",
          "ActiveCell",
          "ActiveCell.Column"};
}

// The header cells of row 1 read on the active sheet, one per column letter.
Lines HeaderReads(const std::string& columns) {
  Lines lines;
  // Each header cell is reached by a fresh walk of eight steps, so ABCDEF expands to 48 lines.
  // Column 0 is written as @, the character before A.
  for (char column : columns) {
    const std::string sheet = "ActiveWorkbook.Sheets.Item(ref int 1)";
    const std::string cell = sheet + ".Range(ref \"" + std::string(1, column) + "1\")";
    lines = Join({lines,
                  {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "ActiveWorkbook",
                   "ActiveWorkbook.Sheets", sheet, cell, cell + ".Value"}});
  }
  return lines;
}

// The build that follows the checks: Report missing, so it is added and named.
Lines BuildAfterChecks(const std::string& source) {
  Build b;
  // The range check has already looked for Report once; the builder looks again for itself, so the
  // lookup appears a second time in a full transcript.
  b.target = AddedSheet({"WorkSheets", "WorkSheets.Item(var \"Report\")"}, "Report");
  b.source = source;
  b.destination = "Report!R3C2";
  b.data = {"Qty"};
  return BuildLines(b);
}

// Runs BuildPivotTableAutoRange answering every box with answer; the outcome of RunBuild, then the boxes
// shown.
std::function<std::string(ExcelApp&)> RunAutoRange(const char* sourceRange, int answer = 7) {
  return [sourceRange, answer](ExcelApp& app) {
    // Must be in place before the build, which may ask through a message box; the recorder
    // supplies the answer and keeps the text.
    RecordedMessageBoxes boxes(answer);
    // A marker: a run that stops before the builder leaves 7 in the outcome, and a run that
    // reaches it replaces it with 40.
    app.usedRowCount = 7;
    Call call;
    call.sourceRange = sourceRange;
    std::string outcome = RunBuild(call, true)(app);
    for (const std::string& box : boxes.shown) outcome += " [" + box + "]";
    return outcome;
  };
}

const std::string kGap = " [信息： | 0 | 第一行有字段无资料，请检查]";

TEST(PivotTables, BuildPivotTableAutoRange) {
  const std::string report = "WorkSheets.Item(var \"Report\")";
  // For A1:F20 with headers A to D, the cut range A:D loses its row numbers, so the source ends at
  // used row 40 and not 20. If F is filled behind the empty E, the cut is already stored but no
  // build follows: the cell stays b3 and the row count 7. An empty A1 cuts to the column before A,
  // written @, which becomes column 0 in the source text.
  ExpectTranscripts({
      {"the range is cut before the first empty header; the right end is selected first",
       HeaderRow({"A", "B", "C", "D", "", ""}, {6, 1}), RunAutoRange("a1:f20"),
       Join({Selected("F20"),
             Selected("A1"),
             HeaderReads("ABCDEF"),
             {"WorkSheets", report},
             BuildAfterChecks("Data!R1C1:R40C4")}),
       "\"A:D\" \"Report\" \"B3\" 40"},
      {"a filled header after an empty one stops with a message",
       HeaderRow({"A", "B", "C", "D", "", "F"}, {6, 1}), RunAutoRange("a1:f20"),
       Join({Selected("F20"), Selected("A1"), HeaderReads("ABCDEF")}), "\"A:D\" \"Report\" \"b3\" 7" + kGap},
      {"an empty first header cuts to the column before A at once", HeaderRow({"", "B"}, {6, 1}),
       RunAutoRange("a1:f20"), Join({Selected("F20"), Selected("A1"), HeaderReads("AB")}),
       "\"A:@\" \"Report\" \"b3\" 7" + kGap},
      {"no header at all goes on with the range cut to nothing", HeaderRow({}, {6, 1}),
       RunAutoRange("a1:f20"),
       Join({Selected("F20"),
             Selected("A1"),
             HeaderReads("ABCDEF"),
             {"WorkSheets", report},
             BuildAfterChecks("Data!R1C1:R40C0")}),
       "\"A:@\" \"Report\" \"B3\" 40"},
      {"every header filled keeps the range", HeaderRow({"A", "B", "C", "D", "E", "F"}, {6, 1}),
       RunAutoRange("a1:f20"),
       Join({Selected("F20"),
             Selected("A1"),
             HeaderReads("ABCDEF"),
             {"WorkSheets", report},
             BuildAfterChecks("Data!R1C1:R20C6")}),
       "\"A1:F20\" \"Report\" \"B3\" 40"},
      {"letters alone select nothing", HeaderRow({"A", "B", "C"}), RunAutoRange("a:c"),
       Join({HeaderReads("ABC"), {"WorkSheets", report}, BuildAfterChecks("Data!R1C1:R40C3")}),
       "\"A:C\" \"Report\" \"B3\" 40"},
      {"a range without a colon has empty ends: column 0 is read, found empty and the range cut to :?",
       HeaderRow({"A"}), RunAutoRange("b5"),
       Join({HeaderReads("@"), {"WorkSheets", report}, BuildAfterChecks("Data!R1C0:R40C0")}),
       "\":?\" \"Report\" \"B3\" 40"},
      {"an existing target sheet answered Yes switches the alerts off and builds on it",
       HeaderRow({"A", "B", "C"}, {}, true), RunAutoRange("a:c", 5),
       Join({HeaderReads("ABC"),
             {"WorkSheets", report, report + ".Index", "DisplayAlerts := ref bool false"},
             [] {
               Build b;
               b.target = ExistingReport();
               b.source = "Data!R1C1:R40C3";
               b.destination = "Report!R3C2";
               b.data = {"Qty"};
               return BuildLines(b);
             }()}),
       "\"A:C\" \"Report\" \"B3\" 40 [询问 | 292 | 已存在与设定的透视表名称一致的工作表，是否覆盖？]"},
      {"an existing target sheet answered No builds nothing", HeaderRow({"A", "B", "C"}, {}, true),
       RunAutoRange("a:c", 7), Join({HeaderReads("ABC"), {"WorkSheets", report, report + ".Index"}}),
       "\"A:C\" \"Report\" \"b3\" 7 [询问 | 292 | 已存在与设定的透视表名称一致的工作表，是否覆盖？]"},
  });
}

// The texts are still normalised with no application behind the instance, and the used row count
// ends at 0.
TEST(PivotTables, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"BuildPivotTable names nothing and stores no rows", RunBuild(Call{}),
       "\"A1:C10\" \"Report\" \"B3\" 0"},
      {"BuildPivotTable with the target omitted writes the empty name",
       [](ExcelApp& app) {
         Call call;
         call.targetSheet = "";
         return RunBuild(call)(app);
       },
       "\"A1:C10\" \"\" \"B3\" 0"},
      {"BuildPivotTableAutoRange reduces both ends to column 0 and cuts there", RunBuild(Call{}, true),
       "\"@:?\" \"Report\" \"B3\" 0"},
      {"SetPivotDataFieldPlacement",
       [](ExcelApp& app) {
         Text sheet = "Report", pivot = "PT";
         app.SetPivotDataFieldPlacement(sheet, pivot, 1, 1);
         return std::string();
       },
       ""},
      {"SetPivotFieldPlacement",
       [](ExcelApp& app) {
         Text sheet = "Report", pivot = "PT", field = "A";
         app.SetPivotFieldPlacement(sheet, pivot, field, 1, 1);
         return std::string();
       },
       ""},
      {"AddPivotDataField",
       [](ExcelApp& app) {
         Text sheet = "Report", pivot = "PT", field = "A";
         // 99 lies outside the functions 0 to 11, so this row covers an unlisted number together
         // with the missing application.
         app.AddPivotDataField(sheet, pivot, field, 99, 0);
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
