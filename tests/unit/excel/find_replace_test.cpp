// Find and replace: the search with its filled-in area and start cell, its continuation, and replacing.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The reads of GetUsedRangeSize on the active sheet.
const Lines kUsedRange = {"ActiveSheet",
                          "ActiveSheet.UsedRange",
                          "ActiveSheet.UsedRange.Rows",
                          "ActiveSheet.UsedRange.Rows.Count",
                          "ActiveSheet.UsedRange.Columns",
                          "ActiveSheet.UsedRange.Columns.Count"};
// The reads of the active sheet's index for an omitted sheet.
const Lines kActiveSheet = {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"};

// The counts and the index are answered as doubles, yet the expected lines show the sheet as `ref
// int` and the area as cell text, so the code under test has to convert them. A script of 10, 3, 1
// leads to the area A1:C10, the start cell C10 and sheet 1.
void ScriptUsedRange(ScriptedServer& s, int rows, int columns, int activeSheet) {
  s.Answer("ActiveSheet.UsedRange.Rows.Count", Variant::Double(rows));
  s.Answer("ActiveSheet.UsedRange.Columns.Count", Variant::Double(columns));
  s.Answer("ActiveSheet.Index", Variant::Double(activeSheet));
}

// One search: where it looks, how, and the address the server gives for the found cell.
struct Search {
  int sheet;
  std::string area;
  std::string start;
  std::string options;  // lookIn to matchCase as the line shows them
  // Row first, then column: "bool true, bool false" belongs to an address such as B$5.
  std::string flags;    // the two Address arguments
  // The initialisers below stop after five values, so each search looks for x.
  std::string what = "x";

  // The methods build on each other's text, so a change of sheet or area carries through to the
  // call line and the address line.
  std::string Item() const { return "ActiveWorkbook.Sheets.Item(ref int " + std::to_string(sheet) + ")"; }
  std::string Area() const { return Item() + ".Range(ref \"" + area + "\")"; }
  // The start cell is asked of the application itself, so its text has no sheet prefix even when
  // the area lies on sheet 2 or 3.
  std::string Start() const { return "Range(ref \"" + start + "\")"; }
  std::string Find() const {
    // The start cell goes in as an object, shown as `var <...>`, not as text. The closing false
    // follows the match-case value and stays false even where match case is true.
    return Area() + ".FIND(ref \"" + what + "\", var <" + Start() + ">, " + options + ", bool false)";
  }
  // The text repeats the whole FIND call because the address is read from that call's result.
  // Scripts use the same text as the key of their answer, which ties the answer to these exact
  // arguments.
  std::string Address() const { return Find() + ".Address(" + flags + ")"; }
  Lines Steps() const {
    // The area and the start cell are fetched before the call that needs them both, and the
    // address comes last. The list holds for a search that finds something; one that finds nothing
    // ends at the call line.
    return {"ActiveWorkbook", "ActiveWorkbook.Sheets", Item(), Area(), Start(), "call " + Find(), Address()};
  }
};

// These are the values sent when the caller omits the options. The first four go by value and
// match case by reference, the same as when they are given.
const std::string kDefaultOptions = "int -4163, int 2, int 1, int 1, ref bool false";
// Excel's Address gives an absolute address unless told otherwise, so omitted flags have to be
// sent as two explicit falses to get B5 instead of $B$5.
const std::string kRelative = "bool false, bool false";

TEST(FindReplace, FindInRange) {
  // Excel starts looking in the cell after the start cell and wraps around, so starting from the
  // last cell, C10, makes A1 the first cell examined.
  const Search defaults{1, "A1:C10", "C10", kDefaultOptions, kRelative};
  // B2:D10 spans rows 2 to 10 and columns B to D, which is 9 rows and 3 columns; counted from A1
  // that gives A1:C9 with C9 as the start cell.
  const Search shifted{1, "A1:C9", "C9", kDefaultOptions, kRelative};
  const Search otherSheet{3, "A1:C10", "C10", kDefaultOptions, kRelative};
  // Each option differs from its default above, so a given value replaced by the default would
  // show in the call line.
  const Search given{2, "B2:F30", "F30", "int -4123, int 1, int 2, int 2, ref bool true",
                     "bool true, bool true"};
  const Search rowOnly{2, "B2:F30", "B2", kDefaultOptions, "bool true, bool false"};
  ExpectTranscripts({
      {"range and after omitted search the used area from A1, starting after its last cell",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 10, 3, 1);
         s.Answer(defaults.Address(), Variant::FromText("B5"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         return Describe(app.FindInRange(what));
       },
       Join({kUsedRange, kActiveSheet, defaults.Steps()}), "\"B5\""},
      {"empty range and after texts are filled in and stored back",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 10, 3, 1);
         s.Answer(defaults.Address(), Variant::FromText("B5"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         Text after;
         Text range;
         // Both texts are passed in empty, which counts the same as omitting them: the expected
         // lines equal those of the case before. The difference is that the caller's variables now
         // receive the area and the start cell.
         const Text found = app.FindInRange(what, after, range);
         return Describe(found) + " " + Describe(range) + " " + Describe(after);
       },
       Join({kUsedRange, kActiveSheet, defaults.Steps()}), "\"B5\" \"A1:C10\" \"C10\""},
      {"the filled-in area comes from the counts alone: a used range B2:D10 gives A1:C9",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 9, 3, 1);
         s.Answer(shifted.Address(), Variant::FromText("C9"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         Text after;
         Text range;
         const Text found = app.FindInRange(what, after, range);
         return Describe(found) + " " + Describe(range) + " " + Describe(after);
       },
       Join({kUsedRange, kActiveSheet, shifted.Steps()}), "\"C9\" \"A1:C9\" \"C9\""},
      {"a given sheet is searched with the area and start cell of the active sheet",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 10, 3, 1);
         s.Answer(otherSheet.Address(), Variant::FromText("A7"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         // With the sheet given as 3, the index of the active sheet is not read, but the counts
         // still come from the active sheet, so its A1:C10 and C10 are applied to sheet 3.
         return Describe(app.FindInRange(what, {}, {}, 3));
       },
       Join({kUsedRange, otherSheet.Steps()}), "\"A7\""},
      {"given texts and options are used as given and nothing is stored back",
       [&](ScriptedServer& s) {
         // The used range is read even though both texts are given and its counts go unused, so
         // the expected lines still begin with kUsedRange.
         ScriptUsedRange(s, 10, 3, 1);
         s.Answer(given.Address(), Variant::FromText("$B$5"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         Text after = "F30";
         Text range = "B2:F30";
         // After the sheet come the four search values, match case, and then the row and column
         // flags.
         const Text found = app.FindInRange(what, after, range, 2, -4123, 1, 2, 2, true, true, true);
         return Describe(found) + " " + Describe(range) + " " + Describe(after);
       },
       Join({kUsedRange, given.Steps()}), "\"$B$5\" \"B2:F30\" \"F30\""},
      {"only the row absolute",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 10, 3, 1);
         s.Answer(rowOnly.Address(), Variant::FromText("B$5"));
       },
       [](ExcelApp& app) {
         Text what = "x";
         Text after = "B2";
         Text range = "B2:F30";
         return Describe(app.FindInRange(what, after, range, 2, {}, {}, {}, {}, {}, true));
       },
       Join({kUsedRange, rowOnly.Steps()}), "\"B$5\""},
      {"a text found nowhere gives the empty text",
       [&](ScriptedServer& s) {
         ScriptUsedRange(s, 10, 3, 1);
         // Answering the call itself with an empty value stands for a search without a hit. No
         // address line may follow, since there is no cell to ask.
         s.Answer("call " + defaults.Find(), Variant());
       },
       [](ExcelApp& app) {
         Text what = "x";
         return Describe(app.FindInRange(what));
       },
       Join({kUsedRange,
             kActiveSheet,
             {"ActiveWorkbook", "ActiveWorkbook.Sheets", defaults.Item(), defaults.Area(), defaults.Start(),
              "call " + defaults.Find()}}),
       "\"\"", -1},
      {"without an active sheet the filled-in texts name no range and the search fails",
       [](ScriptedServer& s) {
         // ActiveSheet is tried twice, once for the counts and once for the index. Both counts end
         // up 0, and as '@' is the character before 'A', column 0 with row 0 is written "@0". The
         // start cell is still requested after the workbook has failed, but no FIND follows.
         s.Fail("ActiveSheet", InvokeStatus::Exception);
         s.Fail("ActiveWorkbook", InvokeStatus::Exception);
         s.Fail("Range(ref \"@0\")", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text what = "x";
         Text after;
         Text range;
         const Text found = app.FindInRange(what, after, range);
         return Describe(found) + " " + Describe(range) + " " + Describe(after);
       },
       {"ActiveSheet", "ActiveSheet", "ActiveWorkbook", "Range(ref \"@0\")"},
       "\"\" \"A1:@0\" \"@0\"",
       -1},
  });
}

// The lines of FindNext or FindPrevious from a start cell in an area, and the address read.
Lines Continuation(const std::string& member, const std::string& flags) {
  // Area and start cell are both asked of the application, without a sheet prefix. A continued
  // search also reads no used range, because both texts are given.
  const std::string call = "Range(ref \"A1:C10\")." + member + "(var <Range(ref \"B5\")>)";
  return {"Range(ref \"A1:C10\")", "Range(ref \"B5\")", "call " + call, call + ".Address(" + flags + ")"};
}

TEST(FindReplace, ContinuingASearch) {
  std::vector<TranscriptCase> cases;
  for (const char* member : {"FindNext", "FindPrevious"}) {
    const bool next = std::string(member) == "FindNext";
    // The cases run only after the loop has ended, so the lambdas hold their values by copy; a
    // reference to a loop variable would dangle by then.
    auto run = [next](OptionalParameter<bool> row, OptionalParameter<bool> column) {
      return [next, row, column](ExcelApp& app) {
        Text after = "B5";
        Text range = "A1:C10";
        return Describe(next ? app.FindNextInRange(after, range, row, column)
                             : app.FindPreviousInRange(after, range, row, column));
      };
    };
    const std::string prefix = std::string(member) + " ";
    // This equals the last line of Continuation with the relative flags, which makes the answer
    // belong to the address read and not to the call.
    const std::string relative = "Range(ref \"A1:C10\")." + std::string(member) +
                                 "(var <Range(ref \"B5\")>).Address(bool false, bool false)";
    const std::string absolute = "Range(ref \"A1:C10\")." + std::string(member) +
                                 "(var <Range(ref \"B5\")>).Address(bool true, bool true)";
    Lines notFound = Continuation(member, kRelative);
    notFound.pop_back();  // the address read on the empty result reaches no object
    cases.push_back({prefix + "with the flags omitted gives a relative address",
                     [relative](ScriptedServer& s) { s.Answer(relative, Variant::FromText("C8")); },
                     run({}, {}), Continuation(member, kRelative), "\"C8\""});
    cases.push_back({prefix + "with both flags gives an absolute address",
                     [absolute](ScriptedServer& s) { s.Answer(absolute, Variant::FromText("$C$8")); },
                     run(true, true), Continuation(member, "bool true, bool true"), "\"$C$8\""});
    cases.push_back({prefix + "with nothing more found gives the empty text",
                     [member](ScriptedServer& s) {
                       // The empty answer is given to the call line, so the expected list has to
                       // lose its address line.
                       s.Answer(
                           "call Range(ref \"A1:C10\")." + std::string(member) + "(var <Range(ref \"B5\")>)",
                           Variant());
                     },
                     run({}, {}), notFound, "\"\"", -1});
  }
  ExpectTranscripts(cases);
}

TEST(FindReplace, ReplaceInRange) {
  const std::string onSheet2 = "ActiveWorkbook.Sheets.Item(ref int 2).Range(ref \"A1:B9\")";
  const std::string onSheet5 = "ActiveWorkbook.Sheets.Item(ref int 5).Range(ref \"A:A\")";
  ExpectTranscripts({
      {"on a given sheet, with the server's own settings for every further option",
       [=](ScriptedServer& s) {
         // Replace receives just the two texts. Any further argument would change this line, and
         // Excel would then no longer apply its own settings for it.
         s.Answer("call " + onSheet2 + ".Replace(ref \"旧\", ref \"新\")", Variant::Bool(true));
       },
       [](ExcelApp& app) {
         Text range = "A1:B9";
         Text what = T("旧");
         Text replacement = T("新");
         app.ReplaceInRange(range, what, replacement, 2);
         return std::string();
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)", onSheet2,
        "call " + onSheet2 + ".Replace(ref \"旧\", ref \"新\")"},
       ""},
      {"with the sheet omitted on the active sheet",
       [=](ScriptedServer& s) {
         // The index is an integer here and a double in the search cases; both have to arrive as
         // `ref int`.
         s.Answer("ActiveSheet.Index", Variant::Int(5));
         // An empty replacement is still passed as an argument, which deletes the matched text.
         // The server answers false here and true in the case above, and neither answer affects
         // what the case expects.
         s.Answer("call " + onSheet5 + ".Replace(ref \"a\", ref \"\")", Variant::Bool(false));
       },
       [](ExcelApp& app) {
         Text range = "A:A";
         Text what = "a";
         Text replacement;
         app.ReplaceInRange(range, what, replacement);
         return std::string();
       },
       Join({kActiveSheet,
             {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 5)", onSheet5,
              "call " + onSheet5 + ".Replace(ref \"a\", ref \"\")"}}),
       ""},
  });
}

TEST(FindReplace, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"FindInRange stores the texts of zero counts",
       [](ExcelApp& app) {
         Text what = "x";
         Text after;
         Text range;
         // The filled-in texts are stored before the search is tried, so the caller's variables
         // change even though nothing is found.
         const Text found = app.FindInRange(what, after, range);
         return Describe(found) + " " + Describe(range) + " " + Describe(after);
       },
       "\"\" \"A1:@0\" \"@0\""},
      {"FindNextInRange",
       [](ExcelApp& app) {
         Text after = "A1";
         Text range = "A1:B2";
         return Describe(app.FindNextInRange(after, range));
       },
       "\"\""},
      {"FindPreviousInRange",
       [](ExcelApp& app) {
         Text after = "A1";
         Text range = "A1:B2";
         return Describe(app.FindPreviousInRange(after, range, true, true));
       },
       "\"\""},
      {"ReplaceInRange",
       [](ExcelApp& app) {
         Text range = "A1";
         Text what = "a";
         Text replacement = "b";
         // The call gives nothing to compare, so the case returns an empty text and checks only
         // that the failure stays quiet.
         app.ReplaceInRange(range, what, replacement);
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
