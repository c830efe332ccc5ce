// Range editing: clear, delete, insert, copy, cut and paste, fill, auto-fill, merge and unmerge.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The lines of a call without arguments on ActiveSheet.Range(range).
Lines OnActiveSheetRange(const std::string& range, const std::string& call) {
  // The target text is built once because it appears twice: as the line for fetching the range and
  // as the prefix of the call. "B2:C3" with "ClearComments()" gives ActiveSheet, then
  // ActiveSheet.Range(ref "B2:C3"), then call ActiveSheet.Range(ref "B2:C3").ClearComments(). The
  // order is the order in which the method must reach the server.
  const std::string target = "ActiveSheet.Range(ref \"" + range + "\")";
  return {"ActiveSheet", target, "call " + target + "." + call};
}

// The lines of a call on Range(range) of the application.
Lines OnRange(const std::string& range, const std::string& call) {
  // Methods that go through the application's own Range produce two lines, with no ActiveSheet
  // fetch in front. Choosing between this helper and OnActiveSheetRange therefore states which
  // object a method starts from.
  const std::string target = "Range(ref \"" + range + "\")";
  return {target, "call " + target + "." + call};
}

// Runs an operation on a range text and reports the text left in the caller's variable.
std::function<std::string(ExcelApp&)> OnText(const char* text, void (ExcelApp::*op)(Text&)) {
  // Both captures are by value because the returned function runs after OnText has returned. For
  // text only the pointer is copied, so callers must pass something that lives long enough, such
  // as a string literal.
  return [text, op](ExcelApp& app) {
    // A fresh variable is made on every run, since op takes a non-const reference and may write to
    // it.
    Text range = text;
    (app.*op)(range);
    // Describing the variable after the call checks that the method left the caller's text alone:
    // a case for "B2:C3" expects the quoted "B2:C3" back.
    return Describe(range);
  };
}

// The kind of a paste, by its word and the value passed.
struct PasteCase {
  const char* kind;  // UTF-8; nullptr omits it
  const char* operation;
  // Holds the first two arguments of PasteSpecial, kind then operation, in transcript form. The
  // Pasting test appends the two flags itself.
  std::string expectedArgs;
};

TEST(RangeEditing, SimpleOperations) {
  // An entry gives the case name, a server setup or nullptr, the operation to run, the expected
  // lines in order and the expected outcome text.
  ExpectTranscripts({
      {"ClearRangeComments", nullptr, OnText("B2:C3", &ExcelApp::ClearRangeComments),
       OnActiveSheetRange("B2:C3", "ClearComments()"), "\"B2:C3\""},
      {"ClearRangeFormats", nullptr, OnText("B2", &ExcelApp::ClearRangeFormats),
       OnActiveSheetRange("B2", "ClearFormats()"), "\"B2\""},
      {"ClearRangeContents", nullptr, OnText("A:A", &ExcelApp::ClearRangeContents),
       OnActiveSheetRange("A:A", "ClearContents()"), "\"A:A\""},
      {"ClearRange", nullptr, OnText("3:3", &ExcelApp::ClearRange), OnActiveSheetRange("3:3", "Clear()"),
       "\"3:3\""},
      {"DeleteRange with the shift omitted deletes shifting by 1", nullptr,
       [](ExcelApp& app) {
         // A pointer to a member function carries no default arguments, so a call that leaves out
         // an optional argument is written as a lambda instead of going through OnText. These
         // lambdas return an empty string, and the transcript alone decides the case.
         Text range = "B2:C3";
         app.DeleteRange(range);
         return std::string();
       },
       OnActiveSheetRange("B2:C3", "Delete(int 1)"), ""},
      {"DeleteRange with a shift", nullptr,
       [](ExcelApp& app) {
         Text range = "B2";
         app.DeleteRange(range, -4162);
         return std::string();
       },
       OnActiveSheetRange("B2", "Delete(int -4162)"), ""},
      {"RemoveDuplicatesInRange keys on the first column, without a header",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C20";
         // The sheet index comes before the range here. Neither the 1 nor the 2 in the expected
         // call comes from the caller; the method supplies both.
         app.RemoveDuplicatesInRange(3, range);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 3)", "Worksheets.Item(ref int 3).Range(ref \"A1:C20\")",
        "call Worksheets.Item(ref int 3).Range(ref \"A1:C20\").RemoveDuplicates(int 1, int 2)"},
       ""},
      {"CopyRange", nullptr, OnText("A1:B2", &ExcelApp::CopyRange), OnRange("A1:B2", "Copy()"), "\"A1:B2\""},
      {"CopyUsedRows",
       nullptr,
       [](ExcelApp& app) {
         // The expected lines follow the spelling the method sends, Activesheet and copy in this
         // case, while other methods send ActiveSheet and Copy.
         app.CopyUsedRows();
         return std::string();
       },
       {"Activesheet", "Activesheet.UsedRange", "Activesheet.UsedRange.Rows",
        "call Activesheet.UsedRange.Rows.copy()"},
       ""},
      {"PasteSpecialIntoRange passes no arguments", nullptr, OnText("D1", &ExcelApp::PasteSpecialIntoRange),
       OnRange("D1", "PasteSpecial()"), "\"D1\""},
      {"CutRange", nullptr, OnText("A1", &ExcelApp::CutRange), OnRange("A1", "Cut()"), "\"A1\""},
      {"InsertColumns with the shift omitted inserts with 4",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B:C";
         // The omitted shift becomes 4 for columns and 3 for rows, so the two insert methods can't
         // share one default. The next case shows that a given shift is passed through unchanged.
         app.InsertColumns(range);
         return std::string();
       },
       {"Range(ref \"B:C\")", "Range(ref \"B:C\").Columns", "call Range(ref \"B:C\").Columns.Insert(int 4)"},
       ""},
      {"InsertColumns with a shift",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B1";
         app.InsertColumns(range, -4161);
         return std::string();
       },
       {"Range(ref \"B1\")", "Range(ref \"B1\").Columns", "call Range(ref \"B1\").Columns.Insert(int -4161)"},
       ""},
      {"InsertRows with the shift omitted inserts with 3",
       nullptr,
       [](ExcelApp& app) {
         Text range = "4:5";
         app.InsertRows(range);
         return std::string();
       },
       {"Range(ref \"4:5\")", "Range(ref \"4:5\").Rows", "call Range(ref \"4:5\").Rows.Insert(int 3)"},
       ""},
      {"InsertRows with a shift",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A4";
         app.InsertRows(range, -4121);
         return std::string();
       },
       {"Range(ref \"A4\")", "Range(ref \"A4\").Rows", "call Range(ref \"A4\").Rows.Insert(int -4121)"},
       ""},
      {"InsertRange passes the shift by reference", nullptr,
       [](ExcelApp& app) {
         Text range = "C3:D4";
         // The expected argument is "ref int", whereas DeleteRange, InsertColumns and InsertRows
         // expect a plain "int". The transcript tells the two ways of passing apart, so the
         // distinction has to be kept when a case is edited.
         app.InsertRange(range, -4121);
         return std::string();
       },
       OnActiveSheetRange("C3:D4", "Insert(ref int -4121)"), ""},
      {"UnmergeRange", nullptr, OnText("A1:B1", &ExcelApp::UnmergeRange), OnRange("A1:B1", "UnMerge()"),
       "\"A1:B1\""},
      {"FillRangeDown", nullptr, OnText("A1:A9", &ExcelApp::FillRangeDown),
       OnActiveSheetRange("A1:A9", "FillDown()"), "\"A1:A9\""},
      {"FillRangeLeft", nullptr, OnText("A1:E1", &ExcelApp::FillRangeLeft),
       OnActiveSheetRange("A1:E1", "FillLeft()"), "\"A1:E1\""},
      {"FillRangeRight", nullptr, OnText("A1:E1", &ExcelApp::FillRangeRight),
       OnActiveSheetRange("A1:E1", "FillRight()"), "\"A1:E1\""},
      {"FillRangeUp", nullptr, OnText("A1:A9", &ExcelApp::FillRangeUp),
       OnActiveSheetRange("A1:A9", "FillUp()"), "\"A1:A9\""},
      {"CopyOnApplication copies the selection and reads none of its parameters",
       nullptr,
       [](ExcelApp& app) {
         // Four different numbers are passed so that any of them leaking into the call would show
         // up. The expected lines hold just the selection and a Copy without arguments.
         app.CopyOnApplication(1, 2, 3, 4);
         return std::string();
       },
       {"Selection", "call Selection.Copy()"},
       ""},
  });
}

// Used both to script the server's reply and to write the expected lines. The two must agree to
// the character, or the scripted reply would belong to a different call from the one expected.
const std::string kSheetRange = "Worksheets.Item(ref int 2).Range(ref \"B2:C3\")";
// Matches InsertCellShiftDown(2, 5, 3): sheet 2, then row 5 and column 3 as the two arguments of
// cells.item. The names are in lower case because that method sends them so.
const std::string kCell = "worksheets.item(ref int 2).cells.item(ref int 5, ref int 3)";

TEST(RangeEditing, DeletingOnAWorksheetAndInsertingACell) {
  ExpectTranscripts({
      {"DeleteRangeOnSheet passes the shift by reference and reports the call",
       [](ScriptedServer& s) {
         // The scripted true is the server's reply to Delete, and the method is expected to hand
         // it on as its own bool.
         s.Answer("call " + kSheetRange + ".Delete(ref int -4159)", Variant::Bool(true));
       },
       [](ExcelApp& app) {
         Text range = "B2:C3";
         return Describe(app.DeleteRangeOnSheet(2, range, -4159));
       },
       {"Worksheets", "Worksheets.Item(ref int 2)", kSheetRange,
        "call " + kSheetRange + ".Delete(ref int -4159)"},
       "true"},
      {"DeleteRangeOnSheet with the shift omitted passes 0",
       [](ScriptedServer& s) { s.Answer("call " + kSheetRange + ".Delete(ref int 0)", Variant::Bool(true)); },
       [](ExcelApp& app) {
         Text range = "B2:C3";
         // The omitted shift still travels as an argument, as 0. DeleteRange differs: it replaces
         // an omitted shift with 1.
         return Describe(app.DeleteRangeOnSheet(2, range));
       },
       {"Worksheets", "Worksheets.Item(ref int 2)", kSheetRange,
        "call " + kSheetRange + ".Delete(ref int 0)"},
       "true"},
      {"DeleteRangeOnSheet past the last sheet deletes nothing and gives false",
       [](ScriptedServer& s) { s.Fail("Worksheets.Item(ref int 9)", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The failed Item lookup ends the chain, so no Range or Delete line may follow it. The
         // last field of the case is -1 where the sheet lookup fails, and -11 further down where
         // the method call itself is rejected.
         Text range = "A1";
         return Describe(app.DeleteRangeOnSheet(9, range, 1));
       },
       {"Worksheets", "Worksheets.Item(ref int 9)"},
       "false",
       -1},
      {"InsertCellShiftDown inserts shifting down and reports the call",
       [](ScriptedServer& s) { s.Answer("call " + kCell + ".Insert(int -4121)", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.InsertCellShiftDown(2, 5, 3)); },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).cells", kCell,
        "call " + kCell + ".Insert(int -4121)"},
       "true"},
      {"InsertCellShiftDown on a sheet that does not exist gives false",
       [](ScriptedServer& s) { s.Fail("worksheets.item(ref int 7)", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.InsertCellShiftDown(7, 1, 1)); },
       {"worksheets", "worksheets.item(ref int 7)"},
       "false",
       -1},
      {"InsertCellShiftDown rejected by the server gives false",
       [](ScriptedServer& s) { s.Fail("call " + kCell + ".Insert(int -4121)", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.InsertCellShiftDown(2, 5, 3)); },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).cells", kCell,
        "call " + kCell + ".Insert(int -4121)"},
       "false",
       -11},
  });
}

// DeleteColumns or DeleteRows with a span text, on the active sheet (index 4) or a given one.
struct SpanCase {
  std::string name;
  // Selects DeleteColumns when true and DeleteRows when false, and with it the shift expected in
  // the Delete call.
  bool columns;
  const char* span;  // nullptr omits it
  int sheet;         // 0 omits it
  // The text expected inside Range(...), after any expansion of the span.
  std::string rangeArg;
  // The caller's variable as Describe prints it after the call, which shows that the expansion is
  // written back. It is empty when the span is omitted, as there is no variable to report.
  std::string storedBack;
};

TEST(RangeEditing, DeletingWholeColumnsAndRows) {
  // The cases pin the length rule. Up to two bytes, the text is doubled around a colon: "b"
  // becomes "B:B" and "99" becomes "99:99". From three bytes on it is sent as it stands, so "B:D"
  // works as a run, while "abc" and "100" stay without a colon. An empty text follows the short
  // path and leaves just ":".
  const std::vector<SpanCase> spans = {
      {"a column letter is expanded and upper-cased", true, "b", 2, "B:B", "\"B:B\""},
      {"two column letters are expanded", true, "ab", 2, "AB:AB", "\"AB:AB\""},
      {"a column run is used as given", true, "B:D", 2, "B:D", "\"B:D\""},
      {"three bytes are neither upper-cased nor expanded", true, "abc", 2, "abc", "\"abc\""},
      {"an empty text becomes a lone colon", true, "", 2, ":", "\":\""},
      {"an omitted text becomes a lone colon", true, nullptr, 2, ":", ""},
      {"the sheet omitted acts on the active sheet", true, "c", 0, "C:C", "\"C:C\""},
      {"a row number is expanded", false, "3", 2, "3:3", "\"3:3\""},
      {"a two-digit row number is expanded", false, "99", 2, "99:99", "\"99:99\""},
      {"a three-digit row number is used as given", false, "100", 2, "100", "\"100\""},
      {"the rows of the active sheet", false, "12", 0, "12:12", "\"12:12\""},
  };
  std::vector<TranscriptCase> cases;
  for (const SpanCase& c : spans) {
    // An omitted sheet resolves to 4, the index scripted for the active sheet below. The other
    // cases use 2, so acting on the wrong sheet would change the expected lines.
    const std::string sheet = std::to_string(c.sheet ? c.sheet : 4);
    Lines lines;
    // Finding the active sheet costs three reads, its name among them, before the worksheet is
    // looked up by index. With a given sheet none of them may appear.
    if (!c.sheet) lines = {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"};
    const std::string item = "Worksheets.Item(ref int " + sheet + ")";
    const std::string target = item + ".Range(ref \"" + c.rangeArg + "\")";
    // Appended rather than assigned, to keep the active-sheet reads in front. The shift is fixed
    // by the method, -4159 for columns and -4162 for rows, and the caller has no say in it.
    lines.insert(lines.end(), {"Worksheets", item, target,
                               "call " + target + (c.columns ? ".Delete(int -4159)" : ".Delete(int -4162)")});
    // The index is scripted as a Double, yet the expected lookup is "ref int 4", so the conversion
    // to int is covered too. The reply is scripted for every case but matters just for those that
    // omit the sheet.
    cases.push_back({(c.columns ? "DeleteColumns: " : "DeleteRows: ") + c.name,
                     [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Double(4)); },
                     [c](ExcelApp& app) {
                       // A null pointer can't initialise the text, so an omitted span gets an
                       // empty placeholder that is never passed on.
                       Text span = c.span ? c.span : "";
                       // The optional holds a reference to span, so span has to be declared first
                       // and outlive the call. Passing an empty optional differs from passing an
                       // empty text: both send ":", but the latter also changes the caller's
                       // variable.
                       OptionalParameter<Text&> text =
                           c.span ? OptionalParameter<Text&>(span) : OptionalParameter<Text&>();
                       OptionalParameter<int> sheet =
                           c.sheet ? OptionalParameter<int>(c.sheet) : OptionalParameter<int>();
                       if (c.columns) {
                         app.DeleteColumns(text, sheet);
                       } else {
                         app.DeleteRows(text, sheet);
                       }
                       // Read after the call, so it shows the expanded text: "b" comes back as
                       // "B:B".
                       return c.span ? Describe(span) : std::string();
                     },
                     lines, c.storedBack});
  }
  ExpectTranscripts(cases);
}

TEST(RangeEditing, Pasting) {
  // An omitted and an empty word give the same default: -4163 for the kind and -4142 for the
  // operation. A word outside the known Chinese ones, such as "values" or "add", does not fall
  // back to that default but is passed as 0.
  const std::vector<PasteCase> pastes = {
      {nullptr, nullptr, "ref int -4163, ref int -4142"},
      {"值", "", "ref int -4163, ref int -4142"},
      {"", nullptr, "ref int -4163, ref int -4142"},
      {"全部", "加", "ref int -4104, ref int 2"},
      {"格式", "减", "ref int -4122, ref int 3"},
      {"公式", "乘", "ref int -4123, ref int 4"},
      {"列宽", "除", "ref int 8, ref int 5"},
      {"values", "add", "ref int 0, ref int 0"},
  };
  std::vector<TranscriptCase> cases;
  for (const PasteCase& c : pastes) {
    // The lambda captures c by value, so the stored case doesn't depend on the loop variable,
    // which is gone when ExpectTranscripts runs.
    cases.push_back(
        {std::string("PasteSpecialWithOptions kind ") + (c.kind ? c.kind : "omitted") + ", operation " +
             (c.operation ? c.operation : "omitted"),
         nullptr,
         [c](ExcelApp& app) {
           Text range = "E5";
           // T turns the UTF-8 word into a Text. The placeholder for an omitted word exists only
           // so that the lambda can describe both variables at the end.
           Text kind = c.kind ? T(c.kind) : "";
           Text operation = c.operation ? T(c.operation) : "";
           app.PasteSpecialWithOptions(
               range, c.kind ? OptionalParameter<Text&>(kind) : OptionalParameter<Text&>(),
               c.operation ? OptionalParameter<Text&>(operation) : OptionalParameter<Text&>());
           // Reports both words after the call; they must come back unchanged, unlike the spans of
           // DeleteColumns and DeleteRows.
           return Describe(kind) + " " + Describe(operation);
         },
         {"Range(ref \"E5\")",
          "call Range(ref \"E5\").PasteSpecial(" + c.expectedArgs + ", var bool false, var bool false)"},
         Describe(c.kind ? T(c.kind) : Text()) + " " + Describe(c.operation ? T(c.operation) : Text())});
  }
  cases.push_back(
      {"PasteSpecialWithOptions skipping blanks and transposing",
       nullptr,
       [](ExcelApp& app) {
         Text range = "E5";
         Text kind = T("全部");
         // The empty braces omit the operation, which gives -4142 as in the table. This case sets
         // the two flags to true; the table cases leave them out and expect false for both.
         app.PasteSpecialWithOptions(range, kind, {}, true, true);
         return std::string();
       },
       {"Range(ref \"E5\")",
        "call Range(ref \"E5\").PasteSpecial(ref int -4104, ref int -4142, var bool true, var bool true)"},
       ""});
  cases.push_back({"PasteIntoRange pastes onto the active sheet with the range as the destination",
                   nullptr,
                   [](ExcelApp& app) {
                     Text range = "C4";
                     // The range is fetched from the sheet first and then handed to paste as an
                     // object inside a Variant, hence "var <...>" in the expected call.
                     app.PasteIntoRange(range);
                     return std::string();
                   },
                   {"activesheet", "activesheet.range(ref \"C4\")",
                    "call activesheet.paste(var <activesheet.range(ref \"C4\")>)"},
                   ""});
  cases.push_back({"PasteIntoRange with a range the sheet rejects pastes without a destination",
                   [](ScriptedServer& s) { s.Fail("activesheet.range(ref \"?\")", InvokeStatus::Exception); },
                   [](ExcelApp& app) {
                     // A failed range lookup does not stop this method, unlike a failed sheet
                     // lookup in DeleteRangeOnSheet. Paste is still called, with its destination
                     // shown as "-".
                     Text range = "?";
                     app.PasteIntoRange(range);
                     return std::string();
                   },
                   {"activesheet", "activesheet.range(ref \"?\")", "call activesheet.paste(var -)"},
                   ""});
  ExpectTranscripts(cases);
}

// AutoFillRange goes through Sheets, not Worksheets, so these texts can't be swapped for
// kSheetRange.
const std::string kSource = "Sheets.Item(ref int 2).Range(ref \"A1:A2\")";
const std::string kDestination = "Sheets.Item(ref int 2).Range(ref \"A1:A10\")";

// Declares AutoFill on the source range with an object-typed destination, as the server does.
void DeclareAutoFill(ScriptedServer& s, const std::string& source) {
  // In the cases that declare their method this way the destination is expected as "obj <...>",
  // while the undeclared paste above shows "var <...>". The second parameter is optional, and the
  // fill type goes there.
  s.Object(source)->Declare("AutoFill", MemberKind::Method, {kObjectParam, kOptionalParam});
}

TEST(RangeEditing, AutoFillMergeAndFillAcross) {
  ExpectTranscripts({
      {"AutoFillRange with the type omitted passes 0 and returns the call's Variant",
       [](ScriptedServer& s) {
         DeclareAutoFill(s, kSource);
         s.Answer("call " + kSource + ".AutoFill(obj <" + kDestination + ">, ref int 0)",
                  Variant::Bool(true));
       },
       [](ExcelApp& app) {
         // The sheet is looked up afresh for each of the two ranges, so Sheets and its Item appear
         // twice in the expected lines, source first. The method needs both ranges before it can
         // make the call.
         Text source = "A1:A2";
         Text destination = "A1:A10";
         return Describe(app.AutoFillRange(source, destination, 2));
       },
       {"Sheets", "Sheets.Item(ref int 2)", kSource, "Sheets", "Sheets.Item(ref int 2)", kDestination,
        "call " + kSource + ".AutoFill(obj <" + kDestination + ">, ref int 0)"},
       "bool true"},
      {"AutoFillRange on the active sheet with a type",
       [](ScriptedServer& s) {
         // Scripted as an Int here and as a Double in the column and row test; both must end up as
         // an int sheet number.
         s.Answer("ActiveSheet.Index", Variant::Int(1));
         DeclareAutoFill(s, "Sheets.Item(ref int 1).Range(ref \"B1\")");
       },
       [](ExcelApp& app) {
         Text source = "B1";
         Text destination = "B1:B5";
         // The braces omit the sheet while still giving the type, 2. No reply is scripted for
         // AutoFill, and the outcome is an empty Variant.
         return Describe(app.AutoFillRange(source, destination, {}, 2));
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "Sheets", "Sheets.Item(ref int 1)",
        "Sheets.Item(ref int 1).Range(ref \"B1\")", "Sheets", "Sheets.Item(ref int 1)",
        "Sheets.Item(ref int 1).Range(ref \"B1:B5\")",
        "call Sheets.Item(ref int 1).Range(ref \"B1\").AutoFill(obj <Sheets.Item(ref int 1).Range(ref "
        "\"B1:B5\")>, ref int 2)"},
       "empty"},
      {"AutoFillRange that fails returns an empty Variant",
       [](ScriptedServer& s) {
         DeclareAutoFill(s, kSource);
         s.Fail("call " + kSource + ".AutoFill(obj <" + kDestination + ">, ref int 0)",
                InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text source = "A1:A2";
         Text destination = "A1:A10";
         // An empty Variant is also what an unanswered successful call gives in the case above, so
         // the result alone doesn't reveal the failure; the -11 at the end of this case does.
         return Describe(app.AutoFillRange(source, destination, 2));
       },
       {"Sheets", "Sheets.Item(ref int 2)", kSource, "Sheets", "Sheets.Item(ref int 2)", kDestination,
        "call " + kSource + ".AutoFill(obj <" + kDestination + ">, ref int 0)"},
       "empty",
       -11},
      {"AutoFillSelection selects the source and fills the destination with the default fill",
       [](ScriptedServer& s) {
         // AutoFill is called on Selection rather than on the source range, so the declaration has
         // to be made on that object.
         s.Object("Selection")->Declare("AutoFill", MemberKind::Method, {kObjectParam, kOptionalParam});
       },
       [](ExcelApp& app) {
         Text source = "A1:A2";
         Text destination = "A1:A10";
         // The sheet number applies to the source alone: the source is selected on worksheet 3,
         // while the destination comes from the application's Range with no sheet. Select must
         // come before Selection is read, because the fill starts from whatever is selected.
         app.AutoFillSelection(source, destination, 3);
         return std::string();
       },
       {"Worksheets", "Worksheets.Item(ref int 3)", "Worksheets.Item(ref int 3).Range(ref \"A1:A2\")",
        "call Worksheets.Item(ref int 3).Range(ref \"A1:A2\").Select()", "Selection", "Range(ref \"A1:A10\")",
        "call Selection.AutoFill(obj <Range(ref \"A1:A10\")>, int 0)"},
       ""},
      {"AutoFillSelection with the sheet omitted selects on the active sheet",
       [](ScriptedServer& s) {
         s.Answer("ActiveSheet.Index", Variant::Int(2));
         s.Object("Selection")->Declare("AutoFill", MemberKind::Method, {kObjectParam, kOptionalParam});
       },
       [](ExcelApp& app) {
         Text source = "B1";
         Text destination = "B1:B3";
         // With the sheet omitted, the index 2 scripted above leads to Worksheets.Item(ref int 2),
         // after the same three active-sheet reads as in AutoFillRange.
         app.AutoFillSelection(source, destination);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "Worksheets", "Worksheets.Item(ref int 2)",
        "Worksheets.Item(ref int 2).Range(ref \"B1\")",
        "call Worksheets.Item(ref int 2).Range(ref \"B1\").Select()", "Selection", "Range(ref \"B1:B3\")",
        "call Selection.AutoFill(obj <Range(ref \"B1:B3\")>, int 0)"},
       ""},
      {"MergeRange with the mode omitted merges", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C1";
         // An omitted mode and mode 1 both lead to Merge, and mode 2 leads to UnMerge on the same
         // range. The mode only picks the method and is not sent as an argument.
         app.MergeRange(range);
         return std::string();
       },
       OnRange("A1:C1", "Merge()"), ""},
      {"MergeRange with mode 1 merges", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C1";
         app.MergeRange(range, 1);
         return std::string();
       },
       OnRange("A1:C1", "Merge()"), ""},
      {"MergeRange with mode 2 unmerges", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C1";
         app.MergeRange(range, 2);
         return std::string();
       },
       OnRange("A1:C1", "UnMerge()"), ""},
  });
}

// FillRangeAcrossSheets with a kind word (nullptr omits it) and the value passed for it.
struct FillAcrossCase {
  const char* kind;
  // Sent by reference as the second argument of FillAcrossSheets.
  int value;
};

TEST(RangeEditing, FillingAcrossWorksheets) {
  std::vector<TranscriptCase> cases;
  // The unknown word "contents" gives -4104, the same as an omitted or empty kind.
  // PasteSpecialWithOptions treats unknown words differently and passes 0, so the two word lookups
  // can't be merged without changing one of them.
  for (FillAcrossCase c :
       {FillAcrossCase{nullptr, -4104}, FillAcrossCase{"", -4104}, FillAcrossCase{"内容", 2},
        FillAcrossCase{"格式", -4122}, FillAcrossCase{"全部", -4104}, FillAcrossCase{"contents", -4104}}) {
    cases.push_back(
        {std::string("FillRangeAcrossSheets kind ") + (c.kind ? c.kind : "omitted"),
         [](ScriptedServer& s) {
           // FillAcrossSheets belongs to the Worksheets collection, so it is declared there and
           // not on a single sheet.
           s.Object("Worksheets")
               ->Declare("FillAcrossSheets", MemberKind::Method, {kObjectParam, kOptionalParam});
         },
         [c](ExcelApp& app) {
           Text range = "A1:B2";
           Text kind = c.kind ? T(c.kind) : "";
           // The range is not passed directly. It is selected first, and the Selection object is
           // then given as the source, so the call changes what the user has selected.
           app.FillRangeAcrossSheets(range,
                                     c.kind ? OptionalParameter<Text&>(kind) : OptionalParameter<Text&>());
           return std::string();
         },
         {"Worksheets", "Range(ref \"A1:B2\")", "call Range(ref \"A1:B2\").select()", "Selection",
          "call Worksheets.FillAcrossSheets(obj <Selection>, ref int " + std::to_string(c.value) + ")"},
         ""});
  }
  ExpectTranscripts(cases);
}

TEST(RangeEditing, QuietFailuresOnAnEmptyApplication) {
  // These cases list no transcript, just a name, an operation and an outcome. Methods returning
  // nothing are wrapped in NoOutcome and paired with an empty text; the others must report their
  // failure value, "false" or "empty".
  ExpectQuietFailures({
      {"ClearRangeComments", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.ClearRangeComments(r);
       }),
       ""},
      {"DeleteRange", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.DeleteRange(r);
       }),
       ""},
      {"DeleteRangeOnSheet",
       [](ExcelApp& app) {
         Text r = "A1";
         return Describe(app.DeleteRangeOnSheet(1, r, 1));
       },
       "false"},
      {"DeleteColumns still expands the text",
       [](ExcelApp& app) {
         Text c = "b";
         // The expansion does not depend on the server: the caller's text becomes "B:B" even
         // though no column can be deleted.
         app.DeleteColumns(c, 1);
         return Describe(c);
       },
       "\"B:B\""},
      {"DeleteRows on the active sheet",
       [](ExcelApp& app) {
         Text r = "3";
         // Leaving out the sheet adds the active-sheet lookup, which has nothing to find here. The
         // text is still expanded, from "3" to "3:3".
         app.DeleteRows(r);
         return Describe(r);
       },
       "\"3:3\""},
      {"CopyUsedRows", NoOutcome([](ExcelApp& app) { app.CopyUsedRows(); }), ""},
      {"PasteIntoRange", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.PasteIntoRange(r);
       }),
       ""},
      {"PasteSpecialWithOptions", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.PasteSpecialWithOptions(r);
       }),
       ""},
      {"InsertColumns", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.InsertColumns(r);
       }),
       ""},
      {"InsertRange", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.InsertRange(r, 1);
       }),
       ""},
      {"AutoFillRange",
       [](ExcelApp& app) {
         Text s = "A1";
         Text d = "A1:A3";
         // Both the sheet and the type are omitted, so the failure is met while the active sheet
         // is being sought, and the result is the empty Variant.
         return Describe(app.AutoFillRange(s, d));
       },
       "empty"},
      {"MergeRange", NoOutcome([](ExcelApp& app) {
         Text r = "A1:B1";
         app.MergeRange(r);
       }),
       ""},
      {"FillRangeUp", NoOutcome([](ExcelApp& app) {
         Text r = "A1:A3";
         app.FillRangeUp(r);
       }),
       ""},
      {"InsertCellShiftDown", [](ExcelApp& app) { return Describe(app.InsertCellShiftDown(1, 1, 1)); },
       "false"},
      {"AutoFillSelection", NoOutcome([](ExcelApp& app) {
         Text s = "A1";
         Text d = "A1:A3";
         app.AutoFillSelection(s, d);
       }),
       ""},
      {"FillRangeAcrossSheets", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         // With the kind omitted too, this runs the default path against an application that
         // offers neither Worksheets nor a selection.
         app.FillRangeAcrossSheets(r);
       }),
       ""},
      {"CopyOnApplication", NoOutcome([](ExcelApp& app) { app.CopyOnApplication(0, 0, 0, 0); }), ""},
  });
}

}  // namespace
}  // namespace rc::testing
