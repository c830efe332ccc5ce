// Filtering: the drop-down filter, the advanced filter plainly and with criteria built from a list on a
// temporary sheet, and the filter mode of the active sheet.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// Sheet 1 is fixed here, so the cases below pass sheet 1 or make the active sheet answer index 1.
const std::string kBlock = "Worksheets.Item(ref int 1).Range(ref \"A1:D20\")";

// args is the argument list as the transcript shows it; an empty text gives the bare AutoFilter()
// call.
Lines AutoFilterLines(const std::string& args) {
  return {"Worksheets", "Worksheets.Item(ref int 1)", kBlock, "call " + kBlock + ".AutoFilter(" + args + ")"};
}

// The cases settle which arguments reach AutoFilter: none without a first criterion, two with it
// alone, and four once the second criterion is given as well.
TEST(Filtering, AutoFilterRange) {
  ExpectTranscripts({
      {"criteria1 alone, the field omitted: column 1", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:D20", criteria = ">100";
         app.AutoFilterRange(range, 1, {}, criteria);
         return std::string();
       },
       AutoFilterLines("ref int 1, ref \">100\""), ""},
      {"a field of 0 becomes 1", nullptr,
       [](ExcelApp& app) {
         // 0 is treated like an omitted field and becomes column 1.
         Text range = "A1:D20", criteria = T("北京");
         app.AutoFilterRange(range, 1, 0, criteria);
         return std::string();
       },
       AutoFilterLines("ref int 1, ref \"北京\""), ""},
      {"any other field is passed as it is", nullptr,
       [](ExcelApp& app) {
         // Only 0 and omission are replaced, so -1 goes through unchanged. The empty criterion
         // counts as given: it is passed as "", whereas an omitted one would empty the whole
         // argument list.
         Text range = "A1:D20", criteria = "";
         app.AutoFilterRange(range, 1, -1, criteria);
         return std::string();
       },
       AutoFilterLines("ref int -1, ref \"\""), ""},
      {"criteria1 omitted switches the drop-downs, whatever else is given", nullptr,
       [](ExcelApp& app) {
         // Field 3, operator 2 and a second criterion are all given, yet the call has no
         // arguments, because the first criterion decides.
         Text range = "A1:D20", criteria2 = "<5";
         app.AutoFilterRange(range, 1, 3, {}, 2, criteria2);
         return std::string();
       },
       AutoFilterLines(""), ""},
      {"both criteria with the operator omitted pass the operator 0", nullptr,
       [](ExcelApp& app) {
         // The operator 0 appears only because a second criterion follows it; with the first
         // criterion alone the call ends after that criterion.
         Text range = "A1:D20", criteria1 = ">100", criteria2 = "<500";
         app.AutoFilterRange(range, 1, {}, criteria1, {}, criteria2);
         return std::string();
       },
       AutoFilterLines("ref int 1, ref \">100\", ref int 0, ref \"<500\""), ""},
      {"both criteria with a field and the operator or", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:D20", criteria1 = "a*", criteria2 = "b*";
         app.AutoFilterRange(range, 1, 3, criteria1, 2, criteria2);
         return std::string();
       },
       AutoFilterLines("ref int 3, ref \"a*\", ref int 2, ref \"b*\""), ""},
      {"an omitted sheet is the active sheet",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Int(1)); },
       [](ExcelApp& app) {
         // Without a sheet the active sheet's name and index are read first. The scripted index 1
         // then leads to Worksheets.Item(ref int 1), so the remaining lines are the same as for an
         // explicit sheet 1.
         Text range = "A1:D20";
         app.AutoFilterRange(range);
         return std::string();
       },
       Join({{"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"}, AutoFilterLines("")}), ""},
  });
}

const std::string kSource = "Worksheets.Item(ref int 2).Range(ref \"A1:D50\")";

// The plain advanced filter on sheet 2: the block, the Variant ranges read, then the call.
Lines PlainLines(const Lines& variants, const std::string& args) {
  // variants holds the lookups made for the arguments, between the block and the call. When
  // criteria are given, their range is looked up before the copy target.
  return Join({{"Worksheets", "Worksheets.Item(ref int 2)", kSource},
               variants,
               {"call " + kSource + ".AdvancedFilter(" + args + ")"}});
}

// The four arguments of the expected call are the action, the criteria range, the copy target and
// the unique text. A missing argument shows as "-", and the omitted action is sent as 2.
TEST(Filtering, AdvancedFilterPlain) {
  ExpectTranscripts({
      {"action, criteria and unique omitted: copy, no criteria, unique rows", nullptr,
       [](ExcelApp& app) {
         // In plain mode first is the block to filter, on sheet 2, and second is the copy target.
         // The target is looked up as Range(...) on the application, not under that sheet.
         Text first = "A1:D50", second = "H1";
         app.AdvancedFilterRange(first, second, 0, 2);
         return std::string();
       },
       PlainLines({"Range(ref \"H1\")"}, "ref int 2, -, var <Range(ref \"H1\")>, ref \"True\""), ""},
      {"a given unique text is rewritten with True", nullptr,
       [](ExcelApp& app) {
         // unique is written back: the caller's text is replaced by the "True" that the call
         // receives.
         Text first = "A1:D50", second = "H1", unique = T("唯一");
         app.AdvancedFilterRange(first, second, 0, 2, {}, {}, unique);
         return Describe(unique);
       },
       PlainLines({"Range(ref \"H1\")"}, "ref int 2, -, var <Range(ref \"H1\")>, ref \"True\""), "\"True\""},
      {"重复 keeps duplicate rows: False", nullptr,
       [](ExcelApp& app) {
         // Among the texts tried here this is the one that gives False; 唯一 and the empty text both
         // give True.
         Text first = "A1:D50", second = "H1", unique = T("重复");
         app.AdvancedFilterRange(first, second, 0, 2, {}, {}, unique);
         return Describe(unique);
       },
       PlainLines({"Range(ref \"H1\")"}, "ref int 2, -, var <Range(ref \"H1\")>, ref \"False\""),
       "\"False\""},
      {"the empty unique text gives True", nullptr,
       [](ExcelApp& app) {
         // A given but empty text ends up as "True", like an omitted one, and here the caller's
         // variable shows the rewriting too.
         Text first = "A1:D50", second = "H1", unique = "";
         app.AdvancedFilterRange(first, second, 0, 2, {}, {}, unique);
         return Describe(unique);
       },
       PlainLines({"Range(ref \"H1\")"}, "ref int 2, -, var <Range(ref \"H1\")>, ref \"True\""), "\"True\""},
      {"action and criteria given; multi given false", nullptr,
       [](ExcelApp& app) {
         // An explicit false for multi keeps the plain mode. The criteria text is used to find a
         // range and comes back unchanged, while unique is rewritten to "False".
         Text first = "A1:D50", second = "H1", criteria = "J1:J3", unique = T("重复");
         app.AdvancedFilterRange(first, second, 0, 2, 1, criteria, unique, false);
         return Describe(criteria) + " " + Describe(unique);
       },
       PlainLines({"Range(ref \"J1:J3\")", "Range(ref \"H1\")"},
                  "ref int 1, var <Range(ref \"J1:J3\")>, var <Range(ref \"H1\")>, ref \"False\""),
       "\"J1:J3\" \"False\""},
      {"a criteria text that names no range reaches the filter as a missing argument",
       [](ScriptedServer& s) { s.Fail("Range(ref \"nowhere\")", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The failed lookup does not stop the operation: H1 is still looked up and the filter
         // still called. The criteria place then shows "var -", where an omitted criteria text
         // shows "-".
         Text first = "A1:D50", second = "H1", criteria = "nowhere";
         app.AdvancedFilterRange(first, second, 0, 2, 2, criteria);
         return std::string();
       },
       PlainLines({"Range(ref \"nowhere\")", "Range(ref \"H1\")"},
                  "ref int 2, var -, var <Range(ref \"H1\")>, ref \"True\""),
       ""},
  });
}

// Multi-condition mode on sheet 1 of a workbook of one sheet, 数据, active at first. After the addition the
// active sheet is the one named afterName, at index afterIndex.
const std::string kCriteriaSheet = "多条件筛选临时工作表";

std::function<void(ScriptedServer&)> MultiScript(const std::string& afterName, int afterIndex) {
  return [afterName, afterIndex](ScriptedServer& s) {
    // The same path has to answer differently before and after the sheet is added, which a single
    // scripted answer cannot do. The first read gives 数据 and 1, the second afterName and
    // afterIndex, and later reads would repeat the second pair.
    auto activeSheet = std::make_shared<AnswersInTurn>(
        s.Object("ActiveSheet"),
        std::map<std::string, std::vector<Variant>>{
            {"name", {Variant::FromText(T("数据")), Variant::FromText(T(afterName))}},
            {"Index", {Variant::Int(1), Variant::Int(afterIndex)}}});
    s.Answer("ActiveSheet", Variant::Object(activeSheet));
    // The text of the header cell B1, which the operation copies to A1 of the criteria sheet.
    s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"B1\").Value", Variant::FromText(T("城市")));
    // The count is read in two spellings, ActiveWorkbook.Sheets.Count and
    // activeworkbook.sheets.count, and each has its own answer.
    s.Answer("ActiveWorkbook.Sheets.Count", Variant::Int(1));
    s.Answer("activeworkbook.sheets.count", Variant::Int(1));
  };
}

// One look at the active sheet reads name and Index once each, so it uses up one answer of both
// lists in MultiScript. MultiOpening contains two looks, matching the two values scripted there.
Lines ActiveSheetReads() { return {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"}; }

// Step 2 on the filtered sheet, the header read on the active sheet (still sheet 1), the sheets counted, the
// criteria sheet added and the active sheet looked at again.
Lines MultiOpening() {
  const std::string header = "ActiveWorkbook.Sheets.Item(ref int 1)";
  // Common to every multi-condition case, since the outcome of the addition is known only from the
  // second look at the active sheet. Add leaves its first argument out and gives sheet 1 as the
  // second, placing the new sheet behind the only one, hence at index 2.
  return Join(
      {{"Worksheets", "Worksheets.Item(ref int 1)", "Worksheets.Item(ref int 1).Range(ref \"B1\")"},
       ActiveSheetReads(),
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", header, header + ".Range(ref \"B1\")",
        header + ".Range(ref \"B1\").Value"},
       {"activeworkbook", "activeworkbook.sheets", "activeworkbook.sheets.count"},
       {"Worksheets", "Sheets", "ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Count",
        "ActiveWorkbook.Sheets.Item(ref int 1)", "ActiveWorkbook.Sheets.Item(ref int 1).name",
        "Sheets.Item(int 1)", "call Worksheets.Add(-, var <Sheets.Item(int 1)>)",
        "Worksheets.Add(-, var <Sheets.Item(int 1)>).name := ref \"" + kCriteriaSheet + "\""},
       ActiveSheetReads()});
}

// The values written to the active sheet, A1 first.
Lines Writes(const std::vector<std::string>& values) {
  Lines lines;
  for (size_t i = 0; i < values.size(); ++i) {
    // Row numbers start at 1, so index 0 is A1, the header. The values 城市 and 北京 give four lines:
    // A1 fetched and written, then A2 fetched and written. The range has no sheet in its path, so
    // the criteria sheet must be active by then.
    const std::string cell = "Range(ref \"A" + std::to_string(i + 1) + "\")";
    lines.push_back(cell);
    lines.push_back(cell + ".Value := ref \"" + values[i] + "\"");
  }
  return lines;
}

// The in-place filter of A1:D200 by the criteria text, the criteria sheet (index 2) deleted, sheet 1
// activated.
Lines MultiClosing(const std::string& criteria) {
  const std::string block = "Worksheets.Item(ref int 1).Range(ref \"A1:D200\")";
  const std::string criteriaRange = "Range(ref \"" + criteria + "\")";
  const std::string deleted = "ActiveWorkbook.Sheets.Item(ref int 2)";
  // The filter has to run before the deletion because its criteria range lies on the sheet being
  // deleted. The call holds 1 and "False" whatever the caller gave: the rows below pass the action
  // 2 and the unique text "x". Sheet 1 is activated last, so the user is back on the filtered
  // sheet.
  return {"Worksheets",
          "Worksheets.Item(ref int 1)",
          block,
          criteriaRange,
          "call " + block + ".AdvancedFilter(int 1, var <" + criteriaRange + ">, \"False\")",
          "ActiveWorkbook",
          "ActiveWorkbook.Sheets",
          deleted,
          "call " + deleted + ".Delete()",
          "Sheets",
          "Sheets.Item(ref int 1)",
          "call Sheets.Item(ref int 1).Activate()"};
}

struct MultiRow {
  std::string name;
  const char* list;
  std::vector<std::string> values;  // A1 (the header) and the rows below
  std::string criteria;             // the criteria text afterwards
};

// The table covers how the list is split and how far the criteria range reaches; the two cases
// after it cover an addition that failed and one that only half succeeded.
TEST(Filtering, AdvancedFilterMultiCondition) {
  const std::string header = "城市";
  // The row number completes the range and equals the number of values plus one for the header:
  // three cities end at $A$4.
  const std::string sheetRange = kCriteriaSheet + "!$A$1:$A$";
  // The first and last bytes are cut off before the split at commas. So (a,b,) leaves "a,b," with
  // an empty third value, a,b,c leaves ",b," with empty values on both sides of b, and () leaves
  // one empty value. An empty list is not split at all: only the header is written, and the filter
  // uses the caller's own K1:K3.
  const std::vector<MultiRow> rows = {
      {"three values in brackets", "(北京,上海,广州)", {header, "北京", "上海", "广州"}, sheetRange + "4"},
      {"a trailing comma gives an empty last value", "(a,b,)", {header, "a", "b", ""}, sheetRange + "4"},
      {"without brackets the first and last bytes are dropped all the same",
       "a,b,c",
       {header, "", "b", ""},
       sheetRange + "4"},
      {"one value", "(北京)", {header, "北京"}, sheetRange + "2"},
      {"empty brackets give one empty value", "()", {header, ""}, sheetRange + "2"},
      {"values are not trimmed", "( a , b )", {header, " a ", " b "}, sheetRange + "3"},
      {"an empty list writes only the header and keeps the caller's criteria", "", {header}, "K1:K3"},
  };
  std::vector<TranscriptCase> cases;
  for (const MultiRow& row : rows) {
    // The pointer is copied into the lambda because the cases run after the loop; it points to a
    // string literal, which lives for the whole program.
    cases.push_back({row.name, MultiScript(kCriteriaSheet, 2),
                     [list = row.list](ExcelApp& app) {
                       // The first two ranges change roles in this mode: first is the header cell
                       // of the column to match, and second is the block to filter.
                       Text first = "B1", second = "A1:D200", criteria = "K1:K3", unique = "x",
                            values = T(list);
                       app.AdvancedFilterRange(first, second, 0, 1, 2, criteria, unique, true, values);
                       // criteria is replaced by the address on the temporary sheet, but unique
                       // keeps its "x", unlike in plain mode.
                       return Describe(criteria) + " " + Describe(unique);
                     },
                     Join({MultiOpening(), Writes(row.values), MultiClosing(row.criteria)}),
                     "\"" + row.criteria + "\" \"x\""});
  }
  // The second look at the active sheet gives the same 数据 at index 1, which means that nothing was
  // added. No value may be written, no filter run and above all no sheet deleted, since index 1 is
  // the user's own data.
  cases.push_back(
      {"a criteria sheet that cannot be added leaves the workbook's own sheets alone", MultiScript("数据", 1),
       [](ExcelApp& app) {
         Text first = "B1", second = "A1:D200", criteria = "K1:K3", values = T("(北京,上海)");
         app.AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, values);
         return Describe(criteria);
       },
       Join({MultiOpening(), {"Sheets", "Sheets.Item(ref int 1)", "call Sheets.Item(ref int 1).Activate()"}}),
       "\"K1:K3\""});
  // The active sheet has moved to index 2 but is called Sheet2, so the addition worked and the
  // naming did not. The new sheet is removed without being written to, the filter is not run, and
  // criteria stays K1:K3.
  cases.push_back({"a criteria sheet added but not named is deleted again, unwritten",
                   MultiScript("Sheet2", 2),
                   [](ExcelApp& app) {
                     Text first = "B1", second = "A1:D200", criteria = "K1:K3", values = T("(北京,上海)");
                     app.AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, values);
                     return Describe(criteria);
                   },
                   Join({MultiOpening(),
                         {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)",
                          "call ActiveWorkbook.Sheets.Item(ref int 2).Delete()", "Sheets",
                          "Sheets.Item(ref int 1)", "call Sheets.Item(ref int 1).Activate()"}}),
                   "\"K1:K3\""});
  ExpectTranscripts(cases);
}

// These operations work on the active sheet directly, without reading its name or index first.
TEST(Filtering, FilterModeOfTheActiveSheet) {
  ExpectTranscripts({
      {"GetAutoFilterMode",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.AutoFilterMode", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.GetAutoFilterMode()); },
       {"ActiveSheet", "ActiveSheet.AutoFilterMode"},
       "true"},
      {"SetAutoFilterMode writes the mode by reference",
       nullptr,
       [](ExcelApp& app) { return Describe(app.SetAutoFilterMode(false)); },
       {"ActiveSheet", "ActiveSheet.AutoFilterMode := ref bool false"},
       "true"},
      {"SetAutoFilterMode reports a refused write",
       [](ScriptedServer& s) {
         // The refused write is recorded all the same, so the result false and the last error -11
         // are what mark the failure.
         s.Fail("ActiveSheet.AutoFilterMode := ref bool true", InvokeStatus::Exception);
       },
       [](ExcelApp& app) { return Describe(app.SetAutoFilterMode(true)); },
       {"ActiveSheet", "ActiveSheet.AutoFilterMode := ref bool true"},
       "false",
       -11},
      {"ShowAllDataOnApplication",
       nullptr,
       [](ExcelApp& app) {
         app.ShowAllDataOnApplication();
         return std::string();
       },
       {"ActiveSheet", "call ActiveSheet.ShowAllData()"},
       ""},
  });
}

TEST(Filtering, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"AutoFilterRange",
       [](ExcelApp& app) {
         // The sheet is omitted as well, so this also covers the lookup of the active sheet with
         // no application behind it.
         Text range = "A1:D20", criteria = "x";
         app.AutoFilterRange(range, {}, {}, criteria);
         return std::string();
       },
       ""},
      {"AdvancedFilterRange in plain mode still rewrites unique",
       [](ExcelApp& app) {
         // The change from 重复 to False is made on the text alone, so it happens even though
         // nothing can be filtered.
         Text first = "A1:D50", second = "H1", unique = T("重复");
         app.AdvancedFilterRange(first, second, 0, {}, {}, {}, unique);
         return Describe(unique);
       },
       "\"False\""},
      {"AdvancedFilterRange in multi-condition mode writes no criteria",
       [](ExcelApp& app) {
         // With a server the two values would have given a range ending at $A$3. Without one no
         // criteria sheet exists, so the caller's K1:K3 must survive.
         Text first = "B1", second = "A1:D200", criteria = "K1:K3", list = "(a,b)";
         app.AdvancedFilterRange(first, second, 0, {}, {}, criteria, {}, true, list);
         return Describe(criteria);
       },
       "\"K1:K3\""},
      {"GetAutoFilterMode", [](ExcelApp& app) { return Describe(app.GetAutoFilterMode()); }, "false"},
      {"SetAutoFilterMode", [](ExcelApp& app) { return Describe(app.SetAutoFilterMode(true)); }, "false"},
      {"ShowAllDataOnApplication",
       [](ExcelApp& app) {
         app.ShowAllDataOnApplication();
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
