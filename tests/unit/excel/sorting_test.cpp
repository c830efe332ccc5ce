// Sorting: by key columns through the sort object or Range.Sort, by values or colours, by whole columns,
// and the sort object handed to the caller.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// These path strings serve twice, as the keys under which a server is scripted and as expected
// transcript lines, so they must match the recorded text to the character, "ref int 1" included.
// kSort and kFields are built from the constants above them, and constants of one file are
// initialised in the order written, so kSheet has to stay first.
const std::string kSheet = "Sheets.Item(ref int 1)";
const std::string kSort = kSheet + ".Sort";
const std::string kFields = kSort + ".SortFields";

// The sort members that take objects declare them, so the ranges arrive as objects.
void DeclareSortObject(ScriptedServer& s, const std::string& sort) {
  // Range.Sort gets no such declaration in these tests: its key cells appear as var <...> in
  // RangeSortLines, while the ranges given to SetRange and Add appear as obj <...>.
  s.Object(sort)->Declare("SetRange", MemberKind::Method, {kObjectParam});
  // Add takes the key range, then what to sort on, then the order. The last two stay variants
  // because the callers fill them differently: int 0 and ref int 1 in AddField, an omitted
  // argument and a double in ColumnField.
  s.Object(sort + ".SortFields")
      ->Declare("Add", MemberKind::Method, {kObjectParam, kVariantParam, kVariantParam})
      .Declare("Clear", MemberKind::Method);
}

// A sheet 1 with the given used row count and application version (null: the read fails), its sort
// object declared.
std::function<void(ScriptedServer&)> SortSheet(int usedRows, const char* version) {
  // The script runs later, when the case is played, so both values are captured by copy. For
  // version that copies the pointer alone, which is enough for the string literals passed here.
  return [usedRows, version](ScriptedServer& s) {
    DeclareSortObject(s, kSort);
    // The count is answered as a double, yet the cases expect whole-number text such as "50" from
    // app.usedRowCount.
    s.Answer(kSheet + ".UsedRange.Rows.Count", Variant::Double(usedRows));
    if (version) {
      s.Answer("Version", Variant::FromText(version));
    } else {
      // A failed read is scripted apart from any version text, so that a case can show which way
      // of sorting is taken when no version is known.
      s.Fail("Version", InvokeStatus::Exception);
    }
  };
}

// The sort sheet, its sort object and its used row count.
Lines Opening() {
  // The sort object is fetched before the used rows are counted, and that holds for version 11
  // too, where the sorting itself then goes through Range.Sort. Each step along a path is a line
  // of its own, so reading one count takes four objects and the value.
  return {"Sheets",
          kSheet,
          kSort,
          kSheet + ".UsedRange",
          kSheet + ".UsedRange.Rows",
          kSheet + ".UsedRange.Rows.Count"};
}

// SortFields is fetched again for the clearing and for each Add, so kFields opens this block and
// every AddField block. Holding on to the collection in the tested code would change the
// transcript.
Lines ClearFields() { return {kFields, "call " + kFields + ".Clear()"}; }

// Order is the application's number: 1 ascends, 2 descends. A key's own 0 or 1 is therefore raised
// by one before it gets here; "A:1" over A2:D50 becomes AddField("A2:A50", 0, 2). The key address
// is passed without ref, unlike the block in ApplyLines.
Lines AddField(const std::string& range, int sortOn, int order) {
  const std::string key = kSheet + ".Range(\"" + range + "\")";
  return {kFields, key,
          "call " + kFields + ".Add(obj <" + key + ">, int " + std::to_string(sortOn) + ", ref int " +
              std::to_string(order) + ")"};
}

// The range set, the four settings as written and the sort applied.
Lines ApplyLines(const std::string& range, const std::string& header,
                 const std::string& matchCase = "bool false", const std::string& method = "int 1") {
  // A setting the caller leaves out is written as a plain value, one the caller gives as a
  // reference, so the expected text also shows where the value came from: "int 1" against "ref int
  // 2". Header has no default here because the two methods differ, SortRangeMultiKey writing 1 and
  // SortRangeByValueOrColor writing 0.
  const std::string block = kSheet + ".Range(ref \"" + range + "\")";
  return {block,
          "call " + kSort + ".SetRange(obj <" + block + ">)",
          kSort + ".Orientation := int 1",
          kSort + ".Header := " + header,
          kSort + ".MatchCase := " + matchCase,
          kSort + ".SortMethod := " + method,
          "call " + kSort + ".Apply()"};
}

// A Range.Sort call over the block with up to three key cells (each "cell:order") and the trailing
// settings header, match case and method.
Lines RangeSortLines(const std::string& range, const std::vector<std::pair<std::string, int>>& keys,
                     const std::string& settings = "int 0, int 1, bool false, int 1, int 1") {
  // Keys must number three at most, since args holds three pairs of cell and order. Unused places
  // keep the dash that stands for an omitted argument, so one key leaves args[2] to args[5] as
  // dashes.
  Lines lines;
  std::string args[6] = {"-", "-", "-", "-", "-", "-"};
  for (size_t k = 0; k < keys.size(); ++k) {
    // The key cells come from the application's Range, without the sheet in front, while the block
    // to be sorted belongs to the sheet.
    const std::string cell = "Range(ref \"" + keys[k].first + "\")";
    lines.push_back(cell);
    // Key k fills the places 2k and 2k + 1. With {{"C2", 1}, {"A2", 2}}, C2 goes to args[0] with
    // "ref int 1" in args[1], and A2 to args[2] with "ref int 2" in args[3].
    args[2 * k] = "var <" + cell + ">";
    args[2 * k + 1] = "ref int " + std::to_string(keys[k].second);
  }
  const std::string block = kSheet + ".Range(ref \"" + range + "\")";
  // The block is fetched after its key cells, so its line has to follow the loop.
  lines.push_back(block);
  // Key1, Order1, Key2, Type (omitted), Order2, Key3, Order3, then Header and the rest.
  lines.push_back("call " + block + ".Sort(" + args[0] + ", " + args[1] + ", " + args[2] + ", -, " + args[3] +
                  ", " + args[4] + ", " + args[5] + ", " + settings + ", int 0, int 0, int 0)");
  return lines;
}

// One case of SortRangeMultiKey. usedRows is both what the sheet answers and, as text, the outcome
// expected in app.usedRowCount; a null version makes the version read fail; lines is the whole
// transcript, not a part of it.
struct MultiKeyRow {
  std::string name;
  const char* version;
  int usedRows;
  std::function<void(ExcelApp&)> run;
  Lines lines;
};

TEST(Sorting, SortRangeMultiKeyThroughTheSortObject) {
  // The order parameter is left out here, so the number after the colon in each key decides. Cases
  // that test the later parameters spell out their own call instead.
  auto sort = [](const char* range, const char* keys) {
    return [range, keys](ExcelApp& app) {
      Text r = range, k = T(keys);
      app.SortRangeMultiKey(r, k, 1);
    };
  };
  // The rows of a key range come from the sorted range and the column from the key: "C|A:1" over
  // A2:D50 gives C2:C50 ascending and A2:A50 with order 1 + 1 = 2. If the range has no pair of
  // rows, as in B3 or B:D, row 1 to the used row count is taken, so B3 with 40 used rows gives
  // B1:B40, while SetRange still receives B3 unchanged.
  const std::vector<MultiKeyRow> rows = {
      {"two keys, the second descending", "14.0", 50, sort("A2:D50", "C|A:1"),
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("C2:C50", 0, 1),
             AddField("A2:A50", 0, 2),
             ApplyLines("A2:D50", "int 1")})},
      {"the order parameter is the order of every key", "14.0", 50,
       [](ExcelApp& app) {
         // The trailing 0 overrides the 1 written in "A:1", so both fields ascend with order 1.
         Text range = "A2:D50", keys = "C|A:1";
         app.SortRangeMultiKey(range, keys, 1, 0);
       },
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("C2:C50", 0, 1),
             AddField("A2:A50", 0, 1),
             ApplyLines("A2:D50", "int 1")})},
      {"an order parameter of 1 sorts every key descending", "14.0", 50,
       [](ExcelApp& app) {
         // The trailing 1 overrides the 0 written in "C:0" and also reaches A, which has no
         // number, so both fields get order 2.
         Text range = "A2:D50", keys = "C:0|A";
         app.SortRangeMultiKey(range, keys, 1, 1);
       },
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("C2:C50", 0, 2),
             AddField("A2:A50", 0, 2),
             ApplyLines("A2:D50", "int 1")})},
      {"version 12 already uses the sort object", "12.0", 9, sort("B2:C9", "B"),
       Join({Opening(), {"Version"}, ClearFields(), AddField("B2:B9", 0, 1), ApplyLines("B2:C9", "int 1")})},
      {"a range of one cell takes the rows 1 to the used row count", "14.0", 40, sort("B3", "B"),
       Join({Opening(), {"Version"}, ClearFields(), AddField("B1:B40", 0, 1), ApplyLines("B3", "int 1")})},
      {"whole columns take the rows 1 to the used row count", "14.0", 40, sort("B:D", "C"),
       Join({Opening(), {"Version"}, ClearFields(), AddField("C1:C40", 0, 1), ApplyLines("B:D", "int 1")})},
      {"a key of three pieces ascends", "14.0", 50, sort("A2:D50", "B:1:x"),
       Join(
           {Opening(), {"Version"}, ClearFields(), AddField("B2:B50", 0, 1), ApplyLines("A2:D50", "int 1")})},
      {"an order number in full-width digits counts", "14.0", 50, sort("A2:D50", "AA:１"),
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("AA2:AA50", 0, 2),
             ApplyLines("A2:D50", "int 1")})},
      {"an order number outside 0 and 1 is passed + 1", "14.0", 50, sort("A2:D50", "B:5"),
       Join(
           {Opening(), {"Version"}, ClearFields(), AddField("B2:B50", 0, 6), ApplyLines("A2:D50", "int 1")})},
      {"an order that is no number ascends", "14.0", 50, sort("A2:D50", "B:down"),
       Join(
           {Opening(), {"Version"}, ClearFields(), AddField("B2:B50", 0, 1), ApplyLines("A2:D50", "int 1")})},
      {"empty keys in the list are left out", "14.0", 50, sort("A2:D50", "|C||A:1|"),
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("C2:C50", 0, 1),
             AddField("A2:A50", 0, 2),
             ApplyLines("A2:D50", "int 1")})},
      {"no keys: the fields are cleared, the range set and the sort applied", "14.0", 50, sort("A2:D50", ""),
       Join({Opening(), {"Version"}, ClearFields(), ApplyLines("A2:D50", "int 1")})},
      {"header, match case and method given go by reference", "16.0", 50,
       [](ExcelApp& app) {
         // After the sheet come order, method, header and match case. The order is skipped with
         // {}, so D keeps its default of ascending, and the values 2, 0 and true turn up in the
         // transcript as header 0, match case true and method 2.
         Text range = "A2:D50", keys = "D";
         app.SortRangeMultiKey(range, keys, 1, {}, 2, 0, true);
       },
       Join({Opening(),
             {"Version"},
             ClearFields(),
             AddField("D2:D50", 0, 1),
             ApplyLines("A2:D50", "ref int 0", "ref bool true", "ref int 2")})},
  };
  std::vector<TranscriptCase> cases;
  for (const MultiKeyRow& row : rows) {
    // The callable is copied into the case, so the case does not depend on the row it was made
    // from.
    cases.push_back({row.name, SortSheet(row.usedRows, row.version),
                     [run = row.run](ExcelApp& app) {
                       // The row count is read after the sort has run, because the method leaves
                       // it in the application object and the outcome is meant to show that.
                       run(app);
                       return Describe(app.usedRowCount);
                     },
                     row.lines, std::to_string(row.usedRows)});
  }
  ExpectTranscripts(cases);
}

// Versions below 12 take this way. The expected lines hold neither SortFields nor Apply: each
// group of up to three keys is one complete Range.Sort call.
TEST(Sorting, SortRangeMultiKeyThroughRangeSort) {
  auto sort = [](const char* range, const char* keys) {
    return [range, keys](ExcelApp& app) {
      Text r = range, k = T(keys);
      app.SortRangeMultiKey(r, k, 1);
    };
  };
  // Range.Sort takes three keys, so longer lists are cut into threes from the end and the most
  // significant group is sorted last. Seven keys A to G give E, F, G, then B, C, D, then A alone.
  // Sorting the first group first would let the later calls override it. A key cell stands in the
  // first row of the range, so A2:E50 with key C gives C2.
  const std::vector<MultiKeyRow> rows = {
      {"five keys: the last three first, then the first two", "11.0", 50, sort("A2:E50", "A|B|C|D|E"),
       Join({Opening(),
             {"Version"},
             RangeSortLines("A2:E50", {{"C2", 1}, {"D2", 1}, {"E2", 1}}),
             RangeSortLines("A2:E50", {{"A2", 1}, {"B2", 1}})})},
      {"seven keys: three sorts, the first key last", "11.0", 50, sort("A2:G50", "A|B|C|D|E|F|G:1"),
       Join({Opening(),
             {"Version"},
             RangeSortLines("A2:G50", {{"E2", 1}, {"F2", 1}, {"G2", 2}}),
             RangeSortLines("A2:G50", {{"B2", 1}, {"C2", 1}, {"D2", 1}}),
             RangeSortLines("A2:G50", {{"A2", 1}})})},
      {"three keys: one sort", "11.0", 50, sort("A2:D50", "C|A:1|B"),
       Join({Opening(), {"Version"}, RangeSortLines("A2:D50", {{"C2", 1}, {"A2", 2}, {"B2", 1}})})},
      {"one descending key", "11.0", 50, sort("A2:D50", "B:1"),
       Join({Opening(), {"Version"}, RangeSortLines("A2:D50", {{"B2", 2}})})},
      {"a range without rows takes its key cells from row 1", "11.0", 40, sort("A:D", "B|C"),
       Join({Opening(), {"Version"}, RangeSortLines("A:D", {{"B1", 1}, {"C1", 1}})})},
      {"no keys: no sort", "11.0", 50, sort("A2:D50", ""), Join({Opening(), {"Version"}})},
      {"a version that cannot be read counts as 0", nullptr, 50, sort("A2:D50", "B"),
       Join({Opening(), {"Version"}, RangeSortLines("A2:D50", {{"B2", 1}})})},
      {"the order, header, match case and method parameters go by value", "11.0", 50,
       [](ExcelApp& app) {
         // The parameters are order 1, method 2, header 1 and match case true. The order beats the
         // 0 in "B:0", so both keys get 2, and the rest lands in the settings text as header int
         // 1, bool true and a final int 2, without ref, unlike the same options on the sort
         // object.
         Text range = "A2:D50", keys = "B:0|C";
         app.SortRangeMultiKey(range, keys, 1, 1, 2, 1, true);
       },
       Join({Opening(),
             {"Version"},
             RangeSortLines("A2:D50", {{"B2", 2}, {"C2", 2}}, "int 1, int 1, bool true, int 1, int 2")})},
  };
  std::vector<TranscriptCase> cases;
  for (const MultiKeyRow& row : rows) {
    cases.push_back({row.name, SortSheet(row.usedRows, row.version),
                     [run = row.run](ExcelApp& app) {
                       run(app);
                       // The count is expected even from the case without keys, where no sort call
                       // follows: it is read before the version is looked at.
                       return Describe(app.usedRowCount);
                     },
                     row.lines, std::to_string(row.usedRows)});
  }
  ExpectTranscripts(cases);
}

TEST(Sorting, SortRangeMultiKeyEdges) {
  ExpectTranscripts({
      {"an omitted sheet is the active sheet",
       [](ScriptedServer& s) {
         // The index answered here is what turns the omitted sheet into sheet 1. With it, the
         // lines after the three ActiveSheet reads are the same as for a sheet given by number.
         s.Answer("ActiveSheet.Index", Variant::Int(1));
         // SortSheet returns a script, so it is called at once with the same server to add its
         // answers to the one above.
         SortSheet(20, "14.0")(s);
       },
       [](ExcelApp& app) {
         Text range = "A2:B20", keys = "A";
         app.SortRangeMultiKey(range, keys);
         return Describe(app.usedRowCount);
       },
       Join({{"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"},
             Opening(),
             {"Version"},
             ClearFields(),
             AddField("A2:A20", 0, 1),
             ApplyLines("A2:B20", "int 1")}),
       "20"},
      {"a key range the application rejects fails its Add quietly and the sort goes on",
       [](ScriptedServer& s) {
         SortSheet(50, "14.0")(s);
         // The address is the key "?" joined with rows 2 and 50, written without ref as in
         // AddField. Its failure leaves no object, so Add is still called, with obj <nothing>, and
         // key B is handled after it.
         s.Fail(kSheet + ".Range(\"?2:?50\")", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text range = "A2:D50", keys = "?|B";
         app.SortRangeMultiKey(range, keys, 1);
         return Describe(app.usedRowCount);
       },
       Join({Opening(),
             {"Version"},
             ClearFields(),
             {kFields, kSheet + ".Range(\"?2:?50\")",
              "call " + kFields + ".Add(obj <nothing>, int 0, ref int 1)"},
             AddField("B2:B50", 0, 1),
             ApplyLines("A2:D50", "int 1")}),
       "50"},
      {"the used row count is stored even when the sheet has none",
       [](ScriptedServer& s) {
         // SortSheet is not used because it would answer the row count, while here UsedRange
         // itself has to fail. The reads stop at that object, so the expected lines have no Rows
         // and no Count.
         DeclareSortObject(s, kSort);
         s.Fail(kSheet + ".UsedRange", InvokeStatus::Exception);
         s.Answer("Version", Variant::FromText("14.0"));
       },
       [](ExcelApp& app) {
         // The 77 is there so that the expected "0" can come only from the call storing its
         // result, not from a count that was zero beforehand.
         app.usedRowCount = 77;
         Text range = "A2:D9", keys = "";
         app.SortRangeMultiKey(range, keys, 1);
         return Describe(app.usedRowCount);
       },
       Join({{"Sheets", kSheet, kSort, kSheet + ".UsedRange"},
             {"Version"},
             ClearFields(),
             ApplyLines("A2:D9", "int 1")}),
       "0"},
  });
}

// One key list for SortRangeByValueOrColor. An empty fields means that no key was accepted; the
// sort is then still cleared, given its range and applied. script is null when no returned field
// has to be scripted.
struct ColourRow {
  std::string name;
  const char* keys;
  Lines fields;  // the lines between clearing the fields and setting the range
  std::function<void(ScriptedServer&)> script;
};

TEST(Sorting, SortRangeByValueOrColor) {
  // This is the whole Add line, and it also names the object that call returns. It must equal the
  // line AddField("B2:B50", 1, 2) produces, or the colour would be expected on a different object.
  const std::string field255 =
      "call " + kFields + ".Add(obj <" + kSheet + ".Range(\"B2:B50\")>, int 1, ref int 2)";
  const std::string fieldGreen =
      "call " + kFields + ".Add(obj <" + kSheet + ".Range(\"C2:C50\")>, int 2, ref int 1)";
  // The Add calls must return objects here, since the colour is set on the field that Add hands
  // back. The strings are captured by copy because the script is stored in the rows and run later.
  auto returningFields = [field255, fieldGreen](ScriptedServer& s) {
    s.Object(field255);
    s.Object(fieldGreen);
  };
  auto colour = [](const std::string& addLine, const std::string& value) {
    // The first five characters are "call " with its blank. Dropping them turns the transcript
    // line of the call into the path of its result, to which SortOnValue and Color are then
    // appended.
    const std::string field = addLine.substr(5);
    return Lines{field + ".SortOnValue", field + ".SortOnValue.Color := int " + value};
  };
  // A key has four pieces: column, what to sort on, colour and order. "B:1:255:1" therefore reads
  // as column B, cell colour, 255 and descending, and gives an Add with int 1 and ref int 2
  // followed by the colour. A missing colour is treated in two ways: cell colour (1) still adds
  // its field, font colour (2) adds none.
  const std::vector<ColourRow> rows = {
      {"values, descending", "B:0::1", AddField("B2:B50", 0, 2), nullptr},
      {"cell colour without a colour", "B:1::0", AddField("B2:B50", 1, 1), nullptr},
      {"cell colour 255, descending", "B:1:255:1", Join({AddField("B2:B50", 1, 2), colour(field255, "255")}),
       returningFields},
      {"font colour with a colour", "C:2:65280:0",
       Join({AddField("C2:C50", 2, 1), colour(fieldGreen, "65280")}), returningFields},
      {"font colour without a colour adds nothing", "B:2::0", {}, nullptr},
      {"three pieces add nothing", "B:0:0", {}, nullptr},
      {"a blank before the sort-on code matches no case", "B: 0::1", {}, nullptr},
      {"an unknown sort-on code adds nothing", "B:3::0", {}, nullptr},
      {"pieces after the fourth are ignored", "B:0::1:x", AddField("B2:B50", 0, 2), nullptr},
      {"keys in list order, a trailing | adding none", "C:0::0|B:1:255:1|",
       Join({AddField("C2:C50", 0, 1), AddField("B2:B50", 1, 2), colour(field255, "255")}), returningFields},
      {"no keys", "", {}, nullptr},
  };
  std::vector<TranscriptCase> cases;
  for (const ColourRow& row : rows) {
    cases.push_back({row.name,
                     [script = row.script](ScriptedServer& s) {
                       // Version 11.0 is scripted on purpose although no Version line is expected:
                       // this method uses the sort object without asking for the version.
                       SortSheet(50, "11.0")(s);
                       // Calling an empty std::function throws, so rows without a script of their
                       // own are skipped here.
                       if (script) script(s);
                     },
                     [keys = row.keys](ExcelApp& app) {
                       Text range = "A2:D50", k = keys;
                       app.SortRangeByValueOrColor(range, k, 1);
                       return Describe(app.usedRowCount);
                     },
                     Join({Opening(), ClearFields(), row.fields, ApplyLines("A2:D50", "int 0")}), "50"});
  }
  // This case stands outside the table because it passes the later parameters, which the shared
  // call in the loop leaves out. They are method 2, header 1 and match case false; the false
  // equals the default but shows as "ref bool false" because it was given.
  cases.push_back({"header, match case and method given; the sheet omitted",
                   [](ScriptedServer& s) {
                     s.Answer("ActiveSheet.Index", Variant::Int(1));
                     SortSheet(12, "14.0")(s);
                   },
                   [](ExcelApp& app) {
                     Text range = "A1:D12", keys = "D:0::0";
                     app.SortRangeByValueOrColor(range, keys, {}, 2, 1, false);
                     return Describe(app.usedRowCount);
                   },
                   Join({{"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"},
                         Opening(),
                         ClearFields(),
                         AddField("D1:D12", 0, 1),
                         ApplyLines("A1:D12", "ref int 1", "ref bool false", "ref int 2")}),
                   "12"});
  ExpectTranscripts(cases);
}

// SortByKeyColumns on sheet 2.
const std::string kWorksheet = "Worksheets.Item(ref int 2)";
// Sheet 2 is reached through Worksheets here, not through Sheets as above, so these paths cannot
// be derived from kSheet.
const std::string kColumnSort = kWorksheet + ".Sort";
const std::string kColumnFields = kColumnSort + ".SortFields";

// Neither the used row count nor the version is read before the fields are cleared, because the
// keys are whole columns and need no row numbers.
Lines ColumnOpening() {
  return {"Worksheets", kWorksheet, kColumnSort, kColumnFields, "call " + kColumnFields + ".Clear()"};
}

// A field on the application's range: range is the argument as the transcript shows it.
Lines ColumnField(const std::string& range, const std::string& order = "double 1") {
  // The argument brings its own quotation marks, so "\"C:C\"" with "double 2" gives Add(obj
  // <Range("C:C")>, -, double 2). The dash is the omitted sort-on argument.
  const std::string key = "Range(" + range + ")";
  return {kColumnFields, key, "call " + kColumnFields + ".Add(obj <" + key + ">, -, " + order + ")"};
}

// ApplyLines cannot stand in for this: the header is written before the orientation and MatchCase
// is not written at all. The block has no line here, so the caller lists it first.
Lines ColumnApply(const std::string& block) {
  return {"call " + kColumnSort + ".SetRange(obj <" + block + ">)", kColumnSort + ".Header := int 0",
          kColumnSort + ".Orientation := int 1", kColumnSort + ".SortMethod := int 1",
          "call " + kColumnSort + ".Apply()"};
}

// The sheet is fetched a second time for its used range, while the sort object from ColumnOpening
// is used on without a new fetch. The sort is applied once, after the last field has been added.
Lines ColumnFinal() {
  return Join(
      {{"Worksheets", kWorksheet, kWorksheet + ".UsedRange"}, ColumnApply(kWorksheet + ".UsedRange")});
}

TEST(Sorting, SortByKeyColumns) {
  // The outcome is the key text after the call, which shows that the caller's text stays as it
  // was: "b:d" comes back in lower case although columns B, C and D are used.
  auto byKey = [](const char* key, int order) {
    return [key, order](ExcelApp& app) {
      Text k = key;
      app.SortByKeyColumns(2, k, 0, order, 0);
      return Describe(k);
    };
  };
  auto declare = [](ScriptedServer& s) { DeclareSortObject(s, kColumnSort); };
  // The first letter on each side of the colon bounds a run of single columns. "B:D" gives B:B,
  // C:C and D:D, "D:B" ends before it starts, and "AA:AC" runs from A to A, one field. Without a
  // colon both sides are empty, which still gives one field with the address ":".
  ExpectTranscripts({
      {"a run of three columns", declare, byKey("B:D", 0),
       Join({ColumnOpening(), ColumnField("\"B:B\""), ColumnField("\"C:C\""), ColumnField("\"D:D\""),
             ColumnFinal()}),
       "\"B:D\""},
      {"order 1 passes the double 2", declare, byKey("C:D", 1),
       Join({ColumnOpening(), ColumnField("\"C:C\"", "double 2"), ColumnField("\"D:D\"", "double 2"),
             ColumnFinal()}),
       "\"C:D\""},
      {"one column named twice is one field of the final sort, never sorted alone", declare, byKey("B:B", 0),
       Join({ColumnOpening(), ColumnField("\"B:B\""), ColumnFinal()}), "\"B:B\""},
      {"a run backwards adds none", declare, byKey("D:B", 0), Join({ColumnOpening(), ColumnFinal()}),
       "\"D:B\""},
      {"only the first letters count", declare, byKey("AA:AC", 0),
       Join({ColumnOpening(), ColumnField("\"A:A\""), ColumnFinal()}), "\"AA:AC\""},
      {"lower-case letters are upper-cased", declare, byKey("b:d", 0),
       Join({ColumnOpening(), ColumnField("\"B:B\""), ColumnField("\"C:C\""), ColumnField("\"D:D\""),
             ColumnFinal()}),
       "\"b:d\""},
      {"a key without a colon names nothing on either side", declare, byKey("B", 0),
       Join({ColumnOpening(), ColumnField("\":\""), ColumnFinal()}), "\"B\""},
      {"an omitted key adds none", declare,
       [](ExcelApp& app) {
         // The key is omitted with {}, so there is no text of the caller's to describe and the
         // outcome is empty.
         app.SortByKeyColumns(2, {}, 0, 0, 0);
         return std::string();
       },
       Join({ColumnOpening(), ColumnFinal()}), ""},
  });
}

TEST(Sorting, GetSortObject) {
  // In the second case the transcript ends at ActiveSheet: once that object is missing, Sort is
  // not asked for and the caller gets an empty object.
  ExpectTranscripts({
      {"the active sheet's sort object",
       nullptr,
       [](ExcelApp& app) { return Describe(app.GetSortObject()); },
       {"ActiveSheet", "ActiveSheet.Sort"},
       "<ActiveSheet.Sort>"},
      {"no active sheet gives an empty object",
       [](ScriptedServer& s) { s.Fail("ActiveSheet", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.GetSortObject()); },
       {"ActiveSheet"},
       "<nothing>",
       -1},
  });
}

TEST(Sorting, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SortRangeMultiKey",
       [](ExcelApp& app) {
         // Starting from 5 makes the expected "0" meaningful: the count is overwritten even when
         // nothing can be read from the application.
         app.usedRowCount = 5;
         Text range = "A2:D50", keys = "C|A:1";
         app.SortRangeMultiKey(range, keys);
         return Describe(app.usedRowCount);
       },
       "0"},
      {"SortRangeByValueOrColor",
       [](ExcelApp& app) {
         Text range = "A2:D50", keys = "B:1:255:1";
         app.SortRangeByValueOrColor(range, keys);
         return Describe(app.usedRowCount);
       },
       "0"},
      {"SortByKeyColumns",
       [](ExcelApp& app) {
         // The method returns nothing and leaves no count behind, so the outcome is an empty text.
         Text key = "B:D";
         app.SortByKeyColumns(1, key, 0, 0, 0);
         return std::string();
       },
       ""},
      {"GetSortObject", [](ExcelApp& app) { return Describe(app.GetSortObject()); }, "<nothing>"},
  });
}

}  // namespace
}  // namespace rc::testing
