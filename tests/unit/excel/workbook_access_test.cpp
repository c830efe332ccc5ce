// The export's operations: creating and quitting the application, opening a workbook, its name, its sheet
// names, the active sheet, cell texts and the application's visibility.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// Checks, call by call, what ExcelApp methods send to a scripted server and what they give back. A
// table case may first script answers or failures, then acts on the ExcelApp in a lambda that
// turns the outcome into text, and ends with the lines expected on the server and the expected
// text. Script keys are spelled like the recorded lines, so a changed path must be changed in both
// places. A second table runs the methods on an application that holds nothing, and the last test
// swaps one server for another directly.
const std::string kCell = "ActiveWorkbook.Sheets.Item(ref int 2).Range(ref \"A1\")";

// A null setup leaves the server unscripted. The number that closes some cases goes with a
// failure. In this table it is -11 where the last line sent is itself refused, -1 where an object
// needed for the next step is missing, and -8 where a value does not convert.
TEST(WorkbookAccess, Transcripts) {
  ExpectTranscripts({
      {"OpenWorkbook without a password passes the path alone",
       nullptr,
       [](ExcelApp& app) {
         Text path = "/data/book.xlsx";
         return Describe(app.OpenWorkbook(path));
       },
       {"Workbooks", "call Workbooks.Open(ref \"/data/book.xlsx\")"},
       "<Workbooks.Open(ref \"/data/book.xlsx\")>"},
      {"OpenWorkbook with an empty password passes it in positions 5 and 6",
       nullptr,
       [](ExcelApp& app) {
         Text path = "/data/book.xlsx";
         // A Text that is passed counts as a password even when it is empty. The path is then
         // followed by three skipped positions and the empty text twice, while the case above,
         // with no password argument, sends the path alone.
         Text password;
         return Describe(app.OpenWorkbook(path, password));
       },
       {"Workbooks", "call Workbooks.Open(ref \"/data/book.xlsx\", -, -, -, ref \"\", ref \"\")"},
       "<Workbooks.Open(ref \"/data/book.xlsx\", -, -, -, ref \"\", ref \"\")>"},
      {"OpenWorkbook with a password",
       nullptr,
       [](ExcelApp& app) {
         Text path = "/data/book.xls";
         // One password fills both positions 5 and 6, so the same text has to show up twice in the
         // recorded call.
         Text password = T("密码");
         return Describe(app.OpenWorkbook(path, password));
       },
       {"Workbooks", "call Workbooks.Open(ref \"/data/book.xls\", -, -, -, ref \"密码\", ref \"密码\")"},
       "<Workbooks.Open(ref \"/data/book.xls\", -, -, -, ref \"密码\", ref \"密码\")>"},
      {"OpenWorkbook that fails gives an empty object",
       [](ScriptedServer& s) {
         // The key includes the argument, so it must name the same path that the lambda opens. The
         // refused call still appears among the expected lines.
         s.Fail("call Workbooks.Open(ref \"/nowhere.xlsx\")", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text path = "/nowhere.xlsx";
         return Describe(app.OpenWorkbook(path));
       },
       {"Workbooks", "call Workbooks.Open(ref \"/nowhere.xlsx\")"},
       "<nothing>",
       -11},
      {"GetActiveWorkbookName",
       [](ScriptedServer& s) { s.Answer("ActiveWorkbook.name", Variant::FromText(T("名单.xlsx"))); },
       [](ExcelApp& app) { return Describe(app.GetActiveWorkbookName()); },
       {"ActiveWorkbook", "ActiveWorkbook.name"},
       "\"名单.xlsx\""},
      {"GetSheetNames rebuilds the array in order, a failed name keeping its place",
       [](ScriptedServer& s) {
         // The count arrives as a double and still drives three rounds, with sheets numbered from
         // 1.
         s.Answer("ActiveWorkbook.Sheets.Count", Variant::Double(3));
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).name", Variant::FromText("Data"));
         // Only the name of sheet 2 fails. The loop goes on to sheet 3, and the case closes
         // without a failure number, unlike those where the last step fails.
         s.Fail("ActiveWorkbook.Sheets.Item(ref int 2).name", InvokeStatus::Exception);
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 3).name", Variant::FromText(T("汇总")));
       },
       [](ExcelApp& app) {
         // Four old entries against three sheets: anything left over from the caller's array would
         // show as a fourth element. The expected array has exactly three, with "" in the middle.
         std::vector<Text> names = {"old", "older", "oldest", "more"};
         const int count = app.GetSheetNames(names);
         return Describe(count) + " " + Describe(names);
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Count",
        "ActiveWorkbook.Sheets.Item(ref int 1)", "ActiveWorkbook.Sheets.Item(ref int 1).name",
        "ActiveWorkbook.Sheets.Item(ref int 2)", "ActiveWorkbook.Sheets.Item(ref int 2).name",
        "ActiveWorkbook.Sheets.Item(ref int 3)", "ActiveWorkbook.Sheets.Item(ref int 3).name"},
       "3 [\"Data\", \"\", \"汇总\"]"},
      {"GetSheetNames with no workbook open empties the array",
       [](ScriptedServer& s) { s.Fail("ActiveWorkbook", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The old entry must go even though the count is never read. The lines stop at
         // ActiveWorkbook because there is no object to ask for Sheets.
         std::vector<Text> names = {"old"};
         const int count = app.GetSheetNames(names);
         return Describe(count) + " " + Describe(names);
       },
       {"ActiveWorkbook"},
       "0 []",
       -1},
      {"GetSheetNames with the array omitted still counts",
       [](ScriptedServer& s) {
         // Leaving out the array does not shorten the work: the name of sheet 1 is still read, and
         // only the count comes back.
         s.Answer("ActiveWorkbook.Sheets.Count", Variant::Int(1));
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).name", Variant::FromText("Data"));
       },
       [](ExcelApp& app) { return Describe(app.GetSheetNames()); },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Count",
        "ActiveWorkbook.Sheets.Item(ref int 1)", "ActiveWorkbook.Sheets.Item(ref int 1).name"},
       "1"},
      {"GetActiveSheetIndex stores the name and truncates the index",
       [](ScriptedServer& s) {
         s.Answer("ActiveSheet.name", Variant::FromText(T("第二页")));
         // 2.9 tells truncation from rounding: the expected index is 2, where rounding would give
         // 3.
         s.Answer("ActiveSheet.Index", Variant::Double(2.9));
       },
       [](ExcelApp& app) {
         Text name = "old";
         const int index = app.GetActiveSheetIndex(name);
         return Describe(index) + " " + Describe(name);
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"},
       "2 \"第二页\""},
      {"GetActiveSheetIndex with no active sheet stores the empty text",
       [](ScriptedServer& s) { s.Fail("ActiveSheet", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The caller's text is overwritten on failure too, so "old" must not survive. Neither the
         // name nor the index is requested once ActiveSheet fails.
         Text name = "old";
         const int index = app.GetActiveSheetIndex(name);
         return Describe(index) + " " + Describe(name);
       },
       {"ActiveSheet"},
       "0 \"\"",
       -1},
      {"SetApplicationVisible writes the bool inside a Variant",
       nullptr,
       [](ExcelApp& app) { return Describe(app.SetApplicationVisible(false)); },
       {"Visible := var bool false"},
       "true"},
      {"SetApplicationVisible reports a rejected write",
       [](ScriptedServer& s) { s.Fail("Visible := var bool true", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.SetApplicationVisible(true)); },
       {"Visible := var bool true"},
       "false",
       -11},
      {"GetRangeText on a given sheet",
       [](ScriptedServer& s) { s.Answer(kCell + ".Value", Variant::FromText(T("张三"))); },
       [](ExcelApp& app) {
         // The range and the sheet must agree with kCell, which spells out A1 on sheet 2. With
         // other arguments the answer scripted under kCell would not be the one read.
         Text range = "A1";
         return Describe(app.GetRangeText(range, 2));
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)", kCell,
        kCell + ".Value"},
       "\"张三\""},
      {"GetRangeText converts a number with the standard conversion",
       [](ScriptedServer& s) { s.Answer(kCell + ".Value", Variant::Double(13800138000.0)); },
       [](ExcelApp& app) {
         // The value does not fit in 32 bits, so this also shows that a long number comes out as
         // plain digits, with no exponent or decimal part.
         Text range = "A1";
         return Describe(app.GetRangeText(range, 2));
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)", kCell,
        kCell + ".Value"},
       "\"13800138000\""},
      {"GetRangeText of an empty cell is the empty text without an error",
       [](ScriptedServer& s) { s.Answer(kCell + ".Value", Variant()); },
       [](ExcelApp& app) {
         // An empty Variant converts to "" and counts as success, so this case has no closing
         // number. The case with several cells gives the same text but does have one.
         Text range = "A1";
         return Describe(app.GetRangeText(range, 2));
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)", kCell,
        kCell + ".Value"},
       "\"\""},
      {"GetRangeText of several cells is the empty text",
       [](ScriptedServer& s) {
         // A range of more than one cell answers with an array, here 2 by 2, which has no
         // conversion to a single text.
         s.Answer(
             "ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"A1:B2\").Value",
             Variant::Array({Variant::Int(1), Variant::Int(2), Variant::Int(3), Variant::Int(4)}, {2, 2}));
       },
       [](ExcelApp& app) {
         Text range = "A1:B2";
         return Describe(app.GetRangeText(range, 1));
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 1)",
        "ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"A1:B2\")",
        "ActiveWorkbook.Sheets.Item(ref int 1).Range(ref \"A1:B2\").Value"},
       "\"\"",
       -8},
      {"GetRangeText with the sheet omitted reads the active sheet",
       [](ScriptedServer& s) {
         // With no sheet given, the index comes from the active sheet: 3 is read here and then
         // used in Sheets.Item. The lines also hold ActiveSheet.name, the same reads that
         // GetActiveSheetIndex makes.
         s.Answer("ActiveSheet.Index", Variant::Int(3));
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 3).Range(ref \"B7\").Value", Variant::Bool(true));
       },
       [](ExcelApp& app) {
         Text range = "B7";
         return Describe(app.GetRangeText(range));
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "ActiveWorkbook", "ActiveWorkbook.Sheets",
        "ActiveWorkbook.Sheets.Item(ref int 3)", "ActiveWorkbook.Sheets.Item(ref int 3).Range(ref \"B7\")",
        "ActiveWorkbook.Sheets.Item(ref int 3).Range(ref \"B7\").Value"},
       "\"True\""},
      {"QuitApplication asks to quit and drops the reference",
       nullptr,
       [](ExcelApp& app) {
         app.QuitApplication();
         // The wrapper behind app.application stays in place and only the reference inside it is
         // dropped, which is why it can still be asked whether it is empty.
         return Describe(app.application->IsEmpty());
       },
       {"call Quit()"},
       "true"},
      {"QuitApplication twice: the second fails quietly",
       nullptr,
       [](ExcelApp& app) {
         app.QuitApplication();
         // The first call has already dropped the reference, so the second has nothing to send to
         // and the lines hold a single Quit.
         app.QuitApplication();
         return Describe(app.application != nullptr && app.application->IsEmpty());
       },
       {"call Quit()"},
       "true",
       -1},
      {"QuitApplication drops the reference although Quit fails",
       [](ScriptedServer& s) { s.Fail("call Quit()", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The reference goes whatever Quit answers, so a refused Quit does not leave the ExcelApp
         // attached.
         app.QuitApplication();
         return Describe(app.application->IsEmpty());
       },
       {"call Quit()"},
       "true",
       -11},
  });
}

// These cases have no setup and no expected lines: there is no server to talk to, so only the
// result is compared. Each method must fall back to its empty value, such as 0, false or "".
TEST(WorkbookAccess, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"OpenWorkbook",
       [](ExcelApp& app) {
         Text path = "/data/book.xlsx";
         return Describe(app.OpenWorkbook(path));
       },
       "<nothing>"},
      {"GetActiveWorkbookName", [](ExcelApp& app) { return Describe(app.GetActiveWorkbookName()); }, "\"\""},
      {"GetSheetNames",
       [](ExcelApp& app) {
         // Output arguments start with old content here as well, to show that they are reset when
         // nothing is attached.
         std::vector<Text> names = {"old"};
         const int count = app.GetSheetNames(names);
         return Describe(count) + " " + Describe(names);
       },
       "0 []"},
      {"GetActiveSheetIndex",
       [](ExcelApp& app) {
         Text name = "old";
         const int index = app.GetActiveSheetIndex(name);
         return Describe(index) + " " + Describe(name);
       },
       "0 \"\""},
      {"SetApplicationVisible", [](ExcelApp& app) { return Describe(app.SetApplicationVisible(false)); },
       "false"},
      {"GetRangeText",
       [](ExcelApp& app) {
         Text range = "A1";
         return Describe(app.GetRangeText(range));
       },
       "\"\""},
      {"QuitApplication",
       [](ExcelApp& app) {
         app.QuitApplication();
         // QuitApplication gives nothing back, so an empty string stands in as the result and the
         // case only shows that the call returns.
         return std::string();
       },
       ""},
  });
}

TEST(WorkbookAccess, CreateApplicationReplacesTheHeldReferenceOnlyOnSuccess) {
  ScriptedServer first;
  ExcelApp app;
  ComObject held = first.Application();
  app.AttachApplication(held);
  // Once the local reference is cleared, the checks on app.application show that the ExcelApp
  // keeps the first application by itself.
  held.Clear();
  // This has to run before second.Register(), since it relies on there being no server to create
  // from. The failed attempt must leave the first application attached.
  EXPECT_FALSE(app.CreateApplication()) << "no server is registered";
  EXPECT_EQ(app.application->get(), first.root());

  ScriptedServer second;
  second.Register();
  // The count is taken just before the swap and compared as a difference, so other holders of the
  // first root do not matter. Exactly one reference, the one held by the ExcelApp, must be
  // released.
  const long firstCount = first.root().use_count();
  EXPECT_TRUE(app.CreateApplication());
  EXPECT_EQ(app.application->get(), second.root());
  EXPECT_EQ(first.root().use_count(), firstCount - 1);
  EXPECT_TRUE(first.Lines().empty()) << "the application replaced is not asked to quit";
}

}  // namespace
}  // namespace rc::testing
