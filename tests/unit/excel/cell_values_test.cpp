// Cell values: values and formulas, range properties, the used range and the active cell, selections,
// worksheet functions and the two Variant builders.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The reads expected when a call leaves the sheet out: the active sheet, its name, then its Index.
// The scripted Index answer becomes the sheet number in the lines that follow, so Variant::Int(2)
// leads to worksheets.item(ref int 2). Cases that omit the sheet Join this list in front of their
// own lines.
const Lines kActiveSheetDefault = {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"};

// The reads down to Sheets.Item(sheet) of the active workbook, then what follows on that sheet.
Lines OnSheet(int sheet, const Lines& after) {
  // The word "ref" or "var" is part of the compared text. The sheet number is expected as "ref
  // int", while a cell's row and column are expected as "var int", so changing how a wrapper
  // passes an argument breaks the transcript even when the value stays the same.
  const std::string item = "ActiveWorkbook.Sheets.Item(ref int " + std::to_string(sheet) + ")";
  Lines lines = {"ActiveWorkbook", "ActiveWorkbook.Sheets", item};
  // A suffix gets the sheet's full path in front, so ".Cells" on sheet 1 becomes
  // "ActiveWorkbook.Sheets.Item(ref int 1).Cells". A line that starts with "call " is kept as it
  // is, because the path would land before that word; such a line has to spell out its own path.
  // substr stops at the end of a string, so suffixes shorter than five characters are fine.
  for (const std::string& line : after) lines.push_back(line.substr(0, 5) == "call " ? line : item + line);
  return lines;
}

TEST(CellValues, ValuesAndFormulas) {
  // Each case gives its name, an optional script for the server (nullptr scripts nothing), the
  // action, the expected lines in order, the text the action returns and, where an error is
  // expected, its number.
  ExpectTranscripts({
      {"SetCellValue writes Item with row and column in Variants", nullptr,
       [](ExcelApp& app) {
         Text text = T("张三");
         return Describe(app.SetCellValue(1, 3, 2, text));
       },
       OnSheet(1, {".Cells", ".Cells.Cells", ".Cells.Cells.Item(var int 3, var int 2) := ref \"张三\""}),
       "true"},
      {"SetCellValue reports a rejected write",
       [](ScriptedServer& s) {
         // The key has to be the whole line of the write, with its arguments and the value after
         // ":=". A key without ":= ref \"x\"" would name the read of that cell, not the write.
         s.Fail("ActiveWorkbook.Sheets.Item(ref int 9).Cells.Cells.Item(var int 1, var int 1) := ref \"x\"",
                InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text text = "x";
         return Describe(app.SetCellValue(9, 1, 1, text));
       },
       OnSheet(9, {".Cells", ".Cells.Cells", ".Cells.Cells.Item(var int 1, var int 1) := ref \"x\""}),
       "false", -11},
      {"SetRangeValue",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A2";
         Text text = T("北京");
         app.SetRangeValue(range, text);
         // The action returns an empty string because the transcript is the real check here; the
         // method's own result is not examined.
         return std::string();
       },
       {"Range(ref \"A2\")", "Range(ref \"A2\").Value := ref \"北京\""},
       ""},
      {"SetRangeFormula writes Formula when array is omitted",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C1";
         Text formula = "=SUM(A1:B1)";
         app.SetRangeFormula(range, formula);
         return std::string();
       },
       {"Range(ref \"C1\")", "Range(ref \"C1\").Formula := ref \"=SUM(A1:B1)\""},
       ""},
      {"SetRangeFormula writes FormulaArray when array is true",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C1:C3";
         Text formula = "=A1:A3*2";
         // The third argument picks the property that is written: true goes to FormulaArray, and
         // leaving it out, as in the case before, goes to Formula.
         app.SetRangeFormula(range, formula, true);
         return std::string();
       },
       {"Range(ref \"C1:C3\")", "Range(ref \"C1:C3\").FormulaArray := ref \"=A1:A3*2\""},
       ""},
      {"GetRangeFormula",
       [](ScriptedServer& s) { s.Answer("Range(ref \"C1\").Formula", Variant::FromText("=A1+B1")); },
       [](ExcelApp& app) {
         Text range = "C1";
         return Describe(app.GetRangeFormula(range));
       },
       {"Range(ref \"C1\")", "Range(ref \"C1\").Formula"},
       "\"=A1+B1\""},
      {"GetCellValue gives the value as a Variant",
       [](ScriptedServer& s) {
         // Without ":=" the same kind of path stands for a read. The script answers a double and
         // the expected text keeps that type, "double 1.5", so the value must come back
         // unconverted.
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 2).Cells.Cells.Item(var int 3, var int 4)",
                  Variant::Double(1.5));
       },
       [](ExcelApp& app) { return Describe(app.GetCellValue(2, 3, 4)); },
       OnSheet(2, {".Cells", ".Cells.Cells", ".Cells.Cells.Item(var int 3, var int 4)"}), "double 1.5"},
      {"GetRangeObject with the sheet omitted reads the active sheet's range",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Int(2)); },
       [](ExcelApp& app) {
         Text range = "A1";
         app.GetRangeObject(range);
         return std::string();
       },
       Join({kActiveSheetDefault,
             {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).range(ref \"A1\")"}}),
       ""},
  });
}

TEST(CellValues, RangeProperties) {
  // Column and row cases share this path, which mixes the spellings "worksheets.item" and "Range".
  // Scripts and expected lines are both built from it, so they cannot drift apart.
  const std::string width = "worksheets.item(ref int 2).Range(ref \"B:B\")";
  ExpectTranscripts({
      {"GetRangeColumnWidthText",
       [=](ScriptedServer& s) { s.Answer(width + ".ColumnWidth", Variant::Double(8.43)); },
       [](ExcelApp& app) {
         Text range = "B:B";
         // The last three numbers leave no trace in the expected lines; 1, 2, 3 here and 0, 0, 0
         // in the next cases produce the same kind of reads.
         return Describe(app.GetRangeColumnWidthText(2, range, 1, 2, 3));
       },
       {"worksheets", "worksheets.item(ref int 2)", width, width + ".ColumnWidth"},
       "\"8.43\""},
      {"GetRangeColumnWidthText of a property that is no text",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B:B";
         // ColumnWidth has no scripted answer here, so the read ends without usable text. The
         // method then has to return the empty text, and -8 tells this apart from a genuine
         // result. The read itself is still expected in the transcript.
         return Describe(app.GetRangeColumnWidthText(2, range, 0, 0, 0));
       },
       {"worksheets", "worksheets.item(ref int 2)", width, width + ".ColumnWidth"},
       "\"\"",
       -8},
      {"GetRangeRowHeightText",
       [=](ScriptedServer& s) { s.Answer(width + ".RowHeight", Variant::Double(14.25)); },
       [](ExcelApp& app) {
         Text range = "B:B";
         return Describe(app.GetRangeRowHeightText(2, range, 0, 0, 0));
       },
       {"worksheets", "worksheets.item(ref int 2)", width, width + ".RowHeight"},
       "\"14.25\""},
      {"GetRangeInteriorColor truncates the colour",
       [](ScriptedServer& s) {
         // The colour is scripted as a double but expected as the plain integer 255, so the method
         // has to convert the answer and not merely hand it on.
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"A1\").Interior.Color",
                  Variant::Double(255.0));
       },
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeInteriorColor(range, 1));
       },
       OnSheet(1, {".Range(ref \"A1\")", ".Range(ref \"A1\").Interior", ".Range(ref \"A1\").Interior.Color"}),
       "255"},
      {"GetRangeInteriorColor with the sheet omitted, failing, gives 0",
       [](ScriptedServer& s) {
         // Only the last read is scripted to fail. The active sheet's Index, 4, must therefore
         // have reached Sheets.Item before the failure, and the Interior object must have been
         // fetched too. The returned 0 could also be a real colour; the expected -11 marks it as
         // an error.
         s.Answer("ActiveSheet.Index", Variant::Int(4));
         s.Fail("ActiveWorkbook.Sheets.Item(ref int 4).Range(ref \"A1\").Interior.Color",
                InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeInteriorColor(range));
       },
       Join({kActiveSheetDefault, OnSheet(4, {".Range(ref \"A1\")", ".Range(ref \"A1\").Interior",
                                              ".Range(ref \"A1\").Interior.Color"})}),
       "0", -11},
      {"GetRangeFontColorIndex",
       [](ScriptedServer& s) {
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"A1\").Font.ColorIndex", Variant::Int(3));
       },
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeFontColorIndex(range, 1));
       },
       OnSheet(1, {".Range(ref \"A1\")", ".Range(ref \"A1\").Font", ".Range(ref \"A1\").Font.ColorIndex"}),
       "3"},
  });
}

TEST(CellValues, GetWindowHandleReadsTheCallersObject) {
  // Two servers separate the application that the wrapper holds from the object the caller passes
  // in. This one is registered before CreateApplication, so the wrapper's own application comes
  // from it.
  ScriptedServer held;
  held.Register();
  ExcelApp app;
  ASSERT_TRUE(app.CreateApplication());
  // This server is never registered; its object reaches the wrapper just through the argument
  // below.
  ScriptedServer other;
  // The fraction is chosen to show truncation: 4242.7 has to give 4242, where rounding would give
  // 4243.
  other.Answer("hWnd", Variant::Double(4242.7));
  ComObject window = other.Application();
  EXPECT_EQ(app.GetWindowHandle(window), 4242);
  EXPECT_EQ(other.Lines(), Lines{"hWnd"});
  // No line on the registered server proves that the handle was not read from the wrapper's own
  // application.
  EXPECT_TRUE(held.Lines().empty());
}

TEST(CellValues, UsedRangeAndActiveCell) {
  // ActiveSheet and UsedRange are expected once each, with both counts read from the same
  // UsedRange object, rows before columns. Fetching the range again for the columns would add
  // lines and fail the cases that share this list.
  const Lines usedRange = {"ActiveSheet",
                           "ActiveSheet.UsedRange",
                           "ActiveSheet.UsedRange.Rows",
                           "ActiveSheet.UsedRange.Rows.Count",
                           "ActiveSheet.UsedRange.Columns",
                           "ActiveSheet.UsedRange.Columns.Count"};
  ExpectTranscripts({
      {"GetUsedRangeSize writes both counts and gives the empty text",
       [](ScriptedServer& s) {
         s.Answer("ActiveSheet.UsedRange.Rows.Count", Variant::Double(10));
         s.Answer("ActiveSheet.UsedRange.Columns.Count", Variant::Double(3));
       },
       [](ExcelApp& app) {
         // Starting at 99 makes a method that leaves its output parameters alone visible, because
         // 99 would then show up in the result.
         int rows = 99;
         int columns = 99;
         // The call stands in a statement of its own so that both counts are written before they
         // are described. Inside the concatenation below, C++ would not fix which operand is
         // evaluated first.
         Text error = app.GetUsedRangeSize(rows, columns);
         return Describe(error) + " " + Describe(rows) + " " + Describe(columns);
       },
       usedRange, "\"\" 10 3"},
      {"GetUsedRangeSize with no active sheet writes 0 and 0 and names the error",
       [](ScriptedServer& s) { s.Fail("ActiveSheet", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         int rows = 99;
         int columns = 99;
         Text error = app.GetUsedRangeSize(rows, columns);
         return Describe(error) + " " + Describe(rows) + " " + Describe(columns);
       },
       {"ActiveSheet"},
       "\"对象为空\" 0 0",
       -1},
      {"GetUsedRangeSize reports the column count's error",
       [](ScriptedServer& s) {
         s.Answer("ActiveSheet.UsedRange.Rows.Count", Variant::Double(10));
         // A text cannot serve as a count, so the column count ends as 0 with -8. The message says
         // that the call succeeded but the returned type does not match. The row count was read
         // earlier and keeps its 10.
         s.Answer("ActiveSheet.UsedRange.Columns.Count", Variant::FromText("many"));
       },
       [](ExcelApp& app) {
         int rows = 0;
         int columns = 0;
         Text error = app.GetUsedRangeSize(rows, columns);
         return Describe(error) + " " + Describe(rows) + " " + Describe(columns);
       },
       usedRange, "\"执行成功，但返回值类型不匹配\" 10 0", -8},
      {"GetActiveCellRow without a range selects nothing",
       [](ScriptedServer& s) { s.Answer("ActiveCell.row", Variant::Double(5)); },
       [](ExcelApp& app) { return Describe(app.GetActiveCellRow({}, 3)); },
       {"ActiveCell", "ActiveCell.row"},
       "5"},
      {"GetActiveCellRow with a range and the sheet omitted selects it on the active sheet first",
       [](ScriptedServer& s) {
         // Both answers are needed. Index 2 decides where B5 is selected, and the row is read from
         // ActiveCell afterwards. The selection has to come first, or the row would belong to
         // whatever cell was active before.
         s.Answer("ActiveSheet.Index", Variant::Int(2));
         s.Answer("ActiveCell.row", Variant::Double(5));
       },
       [](ExcelApp& app) {
         Text range = "B5";
         return Describe(app.GetActiveCellRow(range));
       },
       Join({kActiveSheetDefault,
             {"Worksheets", "Worksheets.Item(ref int 2)", "Worksheets.Item(ref int 2).Range(ref \"B5\")",
              "call Worksheets.Item(ref int 2).Range(ref \"B5\").Select()", "ActiveCell", "ActiveCell.row"}}),
       "5"},
      {"GetActiveCellColumn with mode 1 gives the number as digits",
       [](ScriptedServer& s) { s.Answer("ActiveCell.Column", Variant::Double(28)); },
       [](ExcelApp& app) { return Describe(app.GetActiveCellColumn({}, {}, 1)); },
       {"ActiveCell", "ActiveCell.Column"},
       "\"28\""},
      {"GetActiveCellColumn with mode omitted gives letters",
       [](ScriptedServer& s) { s.Answer("ActiveCell.Column", Variant::Double(28)); },
       [](ExcelApp& app) {
         Text range = "AB5";
         // The letters are made from the ActiveCell.Column answer, not cut out of the address
         // "AB5"; the script returns 28 so that the two agree.
         return Describe(app.GetActiveCellColumn(range, 1));
       },
       {"Worksheets", "Worksheets.Item(ref int 1)", "Worksheets.Item(ref int 1).Range(ref \"AB5\")",
        "call Worksheets.Item(ref int 1).Range(ref \"AB5\").Select()", "ActiveCell", "ActiveCell.Column"},
       "\"AB\""},
  });
}

TEST(CellValues, Selections) {
  ExpectTranscripts({
      {"SelectRange gives the selection",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1:B2";
         // The result is the Selection object read after select(), not the Range that was
         // selected, so the order of the three expected lines matters.
         return Describe(app.SelectRange(range));
       },
       {"Range(ref \"A1:B2\")", "call Range(ref \"A1:B2\").select()", "Selection"},
       "<Selection>"},
      {"SelectRangeOnSheet with the range omitted passes the empty text",
       nullptr,
       [](ExcelApp& app) {
         // An omitted range is not skipped as it is in GetActiveCellRow: Range is still fetched,
         // with an empty text, and Select() is still called on it.
         app.SelectRangeOnSheet(2);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 2)", "Worksheets.Item(ref int 2).Range(ref \"\")",
        "call Worksheets.Item(ref int 2).Range(ref \"\").Select()"},
       ""},
  });
  // One row of the table below: which method to call, the text the caller gives, and the address
  // that must reach Range and also end up in the caller's text.
  struct Expansion {
    bool columns;
    std::string given;
    std::string passed;
  };
  std::vector<TranscriptCase> cases;
  // A column text of one or two letters is upper-cased and repeated around a colon, so "c" gives
  // "C:C" and "ab" gives "AB:AB". For rows this holds for a single digit, "7" giving "7:7", while
  // "12" is passed as given. An empty text becomes ":" for both, and texts of three characters
  // pass unchanged.
  for (const Expansion& e : std::vector<Expansion>{{true, "c", "C:C"},
                                                   {true, "ab", "AB:AB"},
                                                   {true, "", ":"},
                                                   {true, "C:E", "C:E"},
                                                   {true, "abc", "abc"},
                                                   {false, "7", "7:7"},
                                                   {false, "", ":"},
                                                   {false, "12", "12"},
                                                   {false, "3:9", "3:9"}}) {
    const std::string range = "Worksheets.Item(ref int 1).Range(ref \"" + e.passed + "\")";
    // Built from the path without "call ". The expected lines use that word twice, once for
    // fetching Range and once for Select(), but it never appears inside the path itself.
    const std::string select = "call " + range + ".Select()";
    cases.push_back({(e.columns ? "SelectColumns " : "SelectRows ") + e.given,
                     [select](ScriptedServer& s) { s.Answer(select, Variant::Bool(true)); },
                     [e](ExcelApp& app) {
                       Text text = e.given;
                       if (e.columns) {
                         app.SelectColumns(1, text);
                       } else {
                         app.SelectRows(1, text);
                       }
                       // The text is described after the call, since both methods rewrite the
                       // caller's variable in place. That is why the expected result is the
                       // expanded address and not the given one.
                       return Describe(text);
                     },
                     {"Worksheets", "Worksheets.Item(ref int 1)", "call " + range, select},
                     "\"" + e.passed + "\""});
  }
  ExpectTranscripts(cases);
}

TEST(CellValues, VariantBuilders) {
  ExpectTranscripts({
      {"MakeVariant with nothing given is the integer 0 and reaches a member as a value",
       nullptr,
       [](ExcelApp& app) {
         Variant value = app.MakeVariant();
         // Passing the Variant on to a member checks that the default is a real argument: it is
         // recorded as "var int 0". An empty Variant would show as "var -", as in the failing
         // GetRangeVariant case below.
         app.application->Call("Run", {Arg(value)});
         return Describe(value);
       },
       {"call Run(var int 0)"},
       "int 0"},
      {"MakeVariant takes the first given value",
       nullptr,
       [](ExcelApp& app) {
         Text text = T("数据");
         // The parameters are tried in order: text, number, boolean, date, bytes, object. With
         // both a text and 1.5 given, the text wins; {} stands for an omitted one. A given false
         // still counts, so it yields "bool false" and not the integer 0. The date 45000.5 is
         // 45000 days after 30 December 1899 plus half a day, which is noon on 15 March 2023.
         return Describe(app.MakeVariant(text, 1.5)) + " | " + Describe(app.MakeVariant({}, 1.5, true)) +
                " | " + Describe(app.MakeVariant({}, {}, true)) + " | " +
                Describe(app.MakeVariant({}, {}, false)) + " | " +
                Describe(app.MakeVariant({}, {}, {}, 45000.5)) + " | " +
                Describe(app.MakeVariant({}, {}, {}, {}, std::vector<uint8_t>{1, 2, 3}));
       },
       {},
       "\"数据\" | double 1.5 | bool true | bool false | date 2023/3/15 12:00:00 | bytes[3]"},
      {"MakeVariant with an empty text gives the empty string",
       nullptr,
       [](ExcelApp& app) {
         // A text that is given but empty counts as given, so the result is an empty string and
         // not the default integer 0.
         Text text;
         return Describe(app.MakeVariant(text));
       },
       {},
       "\"\""},
      {"MakeVariant of an object",
       nullptr,
       [](ExcelApp& app) {
         // The single expected line comes from this ReadObject. Putting the object into a Variant
         // must not touch the server again.
         ComObject sheet = app.application->ReadObject("ActiveSheet");
         return Describe(app.MakeVariant({}, {}, {}, {}, {}, sheet));
       },
       {"ActiveSheet"},
       "<ActiveSheet>"},
      {"GetRangeVariant holds the range",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeVariant(range));
       },
       {"Range(ref \"A1\")"},
       "<Range(ref \"A1\")>"},
      {"GetRangeVariant of two addresses",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1";
         Text second = "C3";
         // Both addresses go into one Range call as two arguments; they are not joined into a text
         // such as "A1:C3".
         return Describe(app.GetRangeVariant(range, second));
       },
       {"Range(ref \"A1\", ref \"C3\")"},
       "<Range(ref \"A1\", ref \"C3\")>"},
      {"GetRangeVariant that fails is empty and reaches a member as omitted",
       [](ScriptedServer& s) { s.Fail("Range(ref \"A1\")", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text range = "A1";
         Variant value = app.GetRangeVariant(range);
         // The failed range still fills the first position, shown as "var -", so the 1 stays the
         // second argument. The plain 1 is recorded as "int 1", without "var", because it was not
         // passed as a Variant.
         app.application->Call("Run", {Arg(value), 1});
         return Describe(value);
       },
       {"Range(ref \"A1\")", "call Run(var -, int 1)"},
       "empty"},
  });
}

TEST(CellValues, ParseText) {
  ExpectTranscripts({
      {"both omitted",
       nullptr,
       [](ExcelApp& app) { return Describe(app.ParseText()); },
       {"Selection", "call Selection.Parse()"},
       "<Selection.Parse()>"},
      {"a parse line",
       nullptr,
       [](ExcelApp& app) {
         // A text in brackets travels as text, "ref". An address such as "A1:A10" in a later case
         // is first turned into a Range object and travels in a Variant in the same first
         // position.
         Text text = "[xx] [yy]";
         return Describe(app.ParseText(text));
       },
       {"Selection", "call Selection.Parse(ref \"[xx] [yy]\")"},
       "<Selection.Parse(ref \"[xx] [yy]\")>"},
      {"a parse line and a destination",
       nullptr,
       [](ExcelApp& app) {
         Text text = "[xx]";
         Text destination = "C1";
         // The destination is resolved to a Range before Selection is read, and it takes the
         // second position. The cases below keep that order, with the first text's range, if there
         // is one, resolved before the destination.
         return Describe(app.ParseText(text, destination));
       },
       {"Range(ref \"C1\")", "Selection", "call Selection.Parse(ref \"[xx]\", var <Range(ref \"C1\")>)"},
       "<Selection.Parse(ref \"[xx]\", var <Range(ref \"C1\")>)>"},
      {"a range",
       nullptr,
       [](ExcelApp& app) {
         Text text = "A1:A10";
         return Describe(app.ParseText(text));
       },
       {"Range(ref \"A1:A10\")", "Selection", "call Selection.Parse(var <Range(ref \"A1:A10\")>)"},
       "<Selection.Parse(var <Range(ref \"A1:A10\")>)>"},
      {"a destination alone",
       nullptr,
       [](ExcelApp& app) {
         Text destination = "C1";
         // The first argument is missing but the second is not, so "-" has to hold its place.
         // Without it the destination would be taken for the parse line.
         return Describe(app.ParseText({}, destination));
       },
       {"Range(ref \"C1\")", "Selection", "call Selection.Parse(-, var <Range(ref \"C1\")>)"},
       "<Selection.Parse(-, var <Range(ref \"C1\")>)>"},
      {"a range and a destination",
       nullptr,
       [](ExcelApp& app) {
         Text text = "A1:A10";
         Text destination = "C1";
         return Describe(app.ParseText(text, destination));
       },
       {"Range(ref \"A1:A10\")", "Range(ref \"C1\")", "Selection",
        "call Selection.Parse(var <Range(ref \"A1:A10\")>, var <Range(ref \"C1\")>)"},
       "<Selection.Parse(var <Range(ref \"A1:A10\")>, var <Range(ref \"C1\")>)>"},
  });
}

TEST(CellValues, EvaluateWorksheetFunction) {
  // Pairs the word a caller gives with the worksheet function that must be called for it, in the
  // exact spelling expected in the transcript.
  struct Name {
    std::string words;
    std::string member;
  };
  std::vector<TranscriptCase> cases;
  // The empty word falls back to Sum. The two counting words must stay distinct: the general one
  // maps to CountA, which counts non-empty cells, and the one for numbers maps to Count.
  for (const Name& n : std::vector<Name>{{"", "Sum"},
                                         {"加总", "Sum"},
                                         {"计数", "CountA"},
                                         {"数字计数", "Count"},
                                         {"最大值", "Max"},
                                         {"最小值", "Min"},
                                         {"平均值", "AVERAGE"}}) {
    const std::string call =
        "call Application.WorksheetFunction." + n.member + "(var <Range(ref \"A1:A3\")>)";
    cases.push_back({"function " + n.words,
                     [call](ScriptedServer& s) { s.Answer(call, Variant::Double(2.5)); },
                     [n](ExcelApp& app) {
                       Text range = "A1:A3";
                       Text words = T(n.words);
                       // WorksheetFunction is fetched before the range, as the expected lines
                       // show, and the range is passed as an object in a Variant, not as an
                       // address.
                       return Describe(app.EvaluateWorksheetFunction(range, words));
                     },
                     {"Application", "Application.WorksheetFunction", "Range(ref \"A1:A3\")", call},
                     "2.5"});
  }
  cases.push_back({"function omitted sums",
                   [](ScriptedServer& s) {
                     // Omitting the word is checked apart from the empty word in the table,
                     // because they are different inputs that must both lead to Sum.
                     s.Answer("call Application.WorksheetFunction.Sum(var <Range(ref \"A1:A3\")>)",
                              Variant::Double(6));
                   },
                   [](ExcelApp& app) {
                     Text range = "A1:A3";
                     return Describe(app.EvaluateWorksheetFunction(range));
                   },
                   {"Application", "Application.WorksheetFunction", "Range(ref \"A1:A3\")",
                    "call Application.WorksheetFunction.Sum(var <Range(ref \"A1:A3\")>)"},
                   "6"});
  cases.push_back({"a misspelt name makes no call",
                   nullptr,
                   [](ExcelApp& app) {
                     Text range = "A1:A3";
                     // This is the word for the average without its last character. An unknown
                     // word does not fall back to Sum as an empty one does: no object is read at
                     // all and the result is 0.
                     Text words = T("平均");
                     return Describe(app.EvaluateWorksheetFunction(range, words));
                   },
                   {},
                   "0"});
  cases.push_back({"a failed call gives 0",
                   [](ScriptedServer& s) {
                     // The returned 0 is the same as for an unknown word. The full transcript and
                     // the expected -11 show that here the call was made and failed.
                     s.Fail("call Application.WorksheetFunction.Max(var <Range(ref \"A1:A3\")>)",
                            InvokeStatus::Exception);
                   },
                   [](ExcelApp& app) {
                     Text range = "A1:A3";
                     Text words = T("最大值");
                     return Describe(app.EvaluateWorksheetFunction(range, words));
                   },
                   {"Application", "Application.WorksheetFunction", "Range(ref \"A1:A3\")",
                    "call Application.WorksheetFunction.Max(var <Range(ref \"A1:A3\")>)"},
                   "0",
                   -11});
  ExpectTranscripts(cases);
}

TEST(CellValues, QuietFailuresOnAnEmptyApplication) {
  // These cases list a name, an action and the expected text, with no script or transcript. Each
  // method has to give the neutral value of its result type: false, 0, an empty text, an empty
  // Variant or no object.
  ExpectQuietFailures({
      {"SetCellValue",
       [](ExcelApp& app) {
         Text text = "x";
         return Describe(app.SetCellValue(1, 1, 1, text));
       },
       "false"},
      {"GetCellValue", [](ExcelApp& app) { return Describe(app.GetCellValue(1, 1, 1)); }, "empty"},
      {"GetRangeFormula",
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeFormula(range));
       },
       "\"\""},
      {"GetRangeInteriorColor",
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeInteriorColor(range));
       },
       "0"},
      {"GetUsedRangeSize",
       [](ExcelApp& app) {
         // The counts start at 5 so that the expected zeros prove they were overwritten even
         // though nothing could be read.
         int rows = 5;
         int columns = 5;
         Text error = app.GetUsedRangeSize(rows, columns);
         return Describe(error) + " " + Describe(rows) + " " + Describe(columns);
       },
       "\"对象为空\" 0 0"},
      {"GetActiveCellRow", [](ExcelApp& app) { return Describe(app.GetActiveCellRow()); }, "0"},
      {"GetActiveCellColumn", [](ExcelApp& app) { return Describe(app.GetActiveCellColumn()); }, "\"@\""},
      {"SelectRange",
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.SelectRange(range));
       },
       "<nothing>"},
      {"SelectColumns still rewrites the caller's text",
       [](ExcelApp& app) {
         // The expansion of the text does not depend on the application, so the caller's variable
         // changes to "C:C" although nothing can be selected.
         Text columns = "c";
         app.SelectColumns(1, columns);
         return Describe(columns);
       },
       "\"C:C\""},
      {"GetRangeVariant",
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeVariant(range));
       },
       "empty"},
      {"ParseText", [](ExcelApp& app) { return Describe(app.ParseText()); }, "empty"},
      {"EvaluateWorksheetFunction",
       [](ExcelApp& app) {
         Text range = "A1:A3";
         return Describe(app.EvaluateWorksheetFunction(range));
       },
       "0"},
  });
}

}  // namespace
}  // namespace rc::testing
