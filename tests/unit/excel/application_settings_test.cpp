// The application and its active window: settings, window display, information, dialogs and actions.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

Lines SelectSheet(int sheet) {
  const std::string item = "Worksheets.Item(ref int " + std::to_string(sheet) + ")";
  // Three steps: the collection is read, the item is read, then Select is called on it. For sheet
  // 2 the last one is "call Worksheets.Item(ref int 2).Select()". Only method calls carry the
  // "call " prefix.
  return {"Worksheets", item, "call " + item + ".Select()"};
}

// A case that runs one write and reports its bool.
TranscriptCase Write(std::string name, std::function<bool(ExcelApp&)> run, Lines lines,
                     std::string outcome = "true") {
  // The members are filled by position. The nullptr means the server gets no special script. The
  // lambda holds its own copy of run, because the case is executed after this function has
  // returned and its parameter is gone.
  return {std::move(name), nullptr, [run](ExcelApp& app) { return Describe(run(app)); }, std::move(lines),
          std::move(outcome)};
}

// The expected lines also fix how each value is passed. "ref int -4137" is a value handed on by
// reference, while "int -4105" is one the method picks itself and passes by value. A change from
// one form to the other fails the test even if the number stays the same. SetCalculationMode
// treats 1 alone as automatic; 0 and 2 both end in -4135. SetInteractionBlocked writes the
// opposite of its flag, since the property says whether interaction is allowed: true becomes
// "Interactive := bool false".
TEST(ApplicationSettings, SettingsOfTheApplication) {
  ExpectTranscripts({
      Write("SetApplicationCaption",
            [](ExcelApp& app) {
              // Non-ASCII literals go through T, while plain ASCII texts are assigned directly.
              Text text = T("工资表");
              return app.SetApplicationCaption(text);
            },
            {"Caption := ref \"工资表\""}),
      Write("SetApplicationCaption2",
            [](ExcelApp& app) {
              Text text = "Book";
              return app.SetApplicationCaption2(text);
            },
            {"Caption := ref \"Book\""}),
      Write("SetApplicationCaptionOpt with the text omitted writes the empty text",
            [](ExcelApp& app) { return app.SetApplicationCaptionOpt(); }, {"Caption := ref \"\""}),
      Write("SetApplicationCaptionOpt with a text",
            [](ExcelApp& app) {
              Text text = "Book";
              return app.SetApplicationCaptionOpt(text);
            },
            {"Caption := ref \"Book\""}),
      {"SetApplicationCaption reports a rejected caption",
       [](ScriptedServer& s) { s.Fail("Caption := ref \"x\"", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The rejected write still appears in the transcript, because the step is attempted
         // before it fails. The method turns the failure into false, and the case also expects the
         // code -11.
         Text text = "x";
         return Describe(app.SetApplicationCaption(text));
       },
       {"Caption := ref \"x\""},
       "false",
       -11},
      {"SetStatusBarText with a text",
       nullptr,
       [](ExcelApp& app) {
         Text text = T("正在导出");
         // The second argument leaves no trace in the expected lines; only the text reaches the
         // server.
         app.SetStatusBarText(text, 0);
         return std::string();
       },
       {"StatusBar := ref \"正在导出\""},
       ""},
      {"SetStatusBarText with the text omitted makes no call",
       nullptr,
       [](ExcelApp& app) {
         // An omitted text means no write at all here. SetApplicationCaptionOpt differs: with its
         // text omitted it still writes the empty text.
         app.SetStatusBarText({}, 0);
         return std::string();
       },
       {},
       ""},
      Write("SetApplicationWindowState", [](ExcelApp& app) { return app.SetApplicationWindowState(-4137); },
            {"WindowState := ref int -4137"}),
      Write("SetApplicationWindowState with the state omitted writes 0",
            [](ExcelApp& app) { return app.SetApplicationWindowState(); }, {"WindowState := ref int 0"}),
      Write("SetCalculationMode 1 is automatic", [](ExcelApp& app) { return app.SetCalculationMode(1); },
            {"Calculation := int -4105"}),
      Write("SetCalculationMode 0 is manual", [](ExcelApp& app) { return app.SetCalculationMode(0); },
            {"Calculation := int -4135"}),
      Write("SetCalculationMode 2 is manual", [](ExcelApp& app) { return app.SetCalculationMode(2); },
            {"Calculation := int -4135"}),
      Write("SetDisplayAlerts", [](ExcelApp& app) { return app.SetDisplayAlerts(false); },
            {"DisplayAlerts := ref bool false"}),
      Write("SetSheetsInNewWorkbook", [](ExcelApp& app) { return app.SetSheetsInNewWorkbook(3); },
            {"SheetsInNewWorkbook := ref int 3"}),
      Write("SetScreenUpdating", [](ExcelApp& app) { return app.SetScreenUpdating(true); },
            {"ScreenUpdating := ref bool true"}),
      Write("SetStandardFont",
            [](ExcelApp& app) {
              Text name = T("宋体");
              return app.SetStandardFont(name);
            },
            {"StandardFont := ref \"宋体\""}),
      Write("SetStandardFontSize", [](ExcelApp& app) { return app.SetStandardFontSize(10.5); },
            {"StandardFontSize := ref double 10.5"}),
      Write("SetInteractionBlocked with the flag omitted blocks",
            [](ExcelApp& app) { return app.SetInteractionBlocked(); }, {"Interactive := bool false"}),
      Write("SetInteractionBlocked given true blocks",
            [](ExcelApp& app) { return app.SetInteractionBlocked(true); }, {"Interactive := bool false"}),
      Write("SetInteractionBlocked given false allows",
            [](ExcelApp& app) { return app.SetInteractionBlocked(false); }, {"Interactive := bool true"}),
      Write("SetApplicationCursor", [](ExcelApp& app) { return app.SetApplicationCursor(2); },
            {"Cursor := ref int 2"}),
      Write("SetDefaultFilePath",
            [](ExcelApp& app) {
              Text path = "/home/user/docs";
              return app.SetDefaultFilePath(path);
            },
            {"DefaultFilePath := ref \"/home/user/docs\""}),
      Write("SetShowWindowsInTaskbar", [](ExcelApp& app) { return app.SetShowWindowsInTaskbar(false); },
            {"ShowWindowsInTaskbar := ref bool false"}),
  });
}

// The method always makes two writes in these cases: it switches MoveAfterReturn on, then sets the
// direction. An unknown word does not stop it; the direction is then written as 0.
TEST(ApplicationSettings, MoveAfterReturnDirection) {
  struct Case {
    const char* word;
    int value;
  };
  // The word must match exactly. "下" gives -4121, but "下面", which merely starts with it, gives 0,
  // as do the empty text and the English "right".
  const Case cases[] = {{"下", -4121}, {"左", -4159}, {"右", -4161}, {"上", -4162},
                        {"", 0},       {"下面", 0},   {"right", 0}};
  std::vector<TranscriptCase> transcripts;
  for (const Case& c : cases) {
    // A copy of the word is captured by value below, because the lambda runs only after the loop
    // has ended, when this variable no longer exists.
    const std::string word = c.word;
    transcripts.push_back(Write(
        "SetMoveAfterReturnDirection \"" + word + "\"",
        [word](ExcelApp& app) {
          Text direction = T(word);
          // The bool is expected to be true for unknown words too, since both writes succeed; the
          // result does not say whether the word was recognised.
          return app.SetMoveAfterReturnDirection(direction);
        },
        {"MoveAfterReturn := bool true", "MoveAfterReturnDirection := int " + std::to_string(c.value)}));
  }
  // Only the second write is made to fail. The first has already been carried out and is not taken
  // back, so both lines stay in the transcript while the result is false.
  transcripts.push_back(
      {"SetMoveAfterReturnDirection reports the second write",
       [](ScriptedServer& s) { s.Fail("MoveAfterReturnDirection := int -4162", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text direction = T("上");
         return Describe(app.SetMoveAfterReturnDirection(direction));
       },
       {"MoveAfterReturn := bool true", "MoveAfterReturnDirection := int -4162"},
       "false",
       -11});
  ExpectTranscripts(transcripts);
}

TEST(ApplicationSettings, ReferenceStyle) {
  // The recorder must exist before the calls run, so that it can collect the boxes they show.
  RecordedMessageBoxes boxes;
  ExpectTranscripts({
      Write("SetReferenceStyle A1",
            [](ExcelApp& app) {
              Text style = "A1";
              return app.SetReferenceStyle(style);
            },
            {"ReferenceStyle := int 1"}),
      Write("SetReferenceStyle R1C1",
            [](ExcelApp& app) {
              Text style = "R1C1";
              return app.SetReferenceStyle(style);
            },
            {"ReferenceStyle := int -4150"}),
  });
  // Both accepted styles must pass without a message.
  EXPECT_TRUE(boxes.shown.empty());

  // Each text is a near miss of an accepted one: lower case, a full-width letter, nothing at all,
  // or a trailing space. The method neither trims nor folds case, so all of them are refused.
  for (const char* style : {"r1c1", "a1", "Ａ1", "", "A1 "}) {
    SCOPED_TRACE(style);
    // The list is emptied on each pass because exactly one box is expected per text. Without this
    // the second pass would find two.
    boxes.shown.clear();
    // The empty list of lines shows that the text is checked before the server is touched: a
    // refused style causes no step, and the result is false.
    ExpectTranscripts({Write(
        "SetReferenceStyle with another text tells the user and writes nothing",
        [style](ExcelApp& app) {
          Text text = T(style);
          return app.SetReferenceStyle(text);
        },
        {}, "false")});
    // Comparing the whole list checks the number of boxes as well as their content.
    EXPECT_EQ(boxes.shown, (Lines{"信息： | 0 | 请输入A1或R1C1"}));
  }
}

// ActiveWindow is read again before every write, so it recurs in the lines instead of being held
// across steps. The Hidden setters write the opposite of their flag, because the properties say
// what is displayed. The formula bar is reached through Application, not the window. A failed
// sheet lookup does not end SetWindowZoom: with item 9 rejected, Select is never called, yet zoom
// 75 is written to whichever window is active and the result is true.
TEST(ApplicationSettings, WindowDisplay) {
  ExpectTranscripts({
      {"FreezePanesAt row 3 and column 2 freezes two rows and one column",
       nullptr,
       [](ExcelApp& app) {
         // Row and column name the first cell that stays scrollable, so each is written less one:
         // row 3 becomes splitrow 2 and column 2 becomes splitColumn 1, both as double. Both
         // splits are set before FreezePanes.
         app.FreezePanesAt(0, 3, 2, true);
         return std::string();
       },
       {"ActiveWindow", "ActiveWindow.splitrow := double 2", "ActiveWindow",
        "ActiveWindow.splitColumn := double 1", "ActiveWindow", "ActiveWindow.FreezePanes := ref bool true"},
       ""},
      {"FreezePanesAt with everything omitted only writes FreezePanes false",
       nullptr,
       [](ExcelApp& app) {
         // An omitted row or column skips its write, and an omitted flag counts as false, which
         // leaves a single write.
         app.FreezePanesAt(0);
         return std::string();
       },
       {"ActiveWindow", "ActiveWindow.FreezePanes := ref bool false"},
       ""},
      {"FreezePanesAt with row 0 given leaves the split row alone",
       nullptr,
       [](ExcelApp& app) {
         // A row given as 0 is treated like an omitted one, so -1 is never written; column 4 still
         // becomes 3. The leading 7 causes no sheet selection, just as the 0 in the other cases
         // does not.
         app.FreezePanesAt(7, 0, 4, true);
         return std::string();
       },
       {"ActiveWindow", "ActiveWindow.splitColumn := double 3", "ActiveWindow",
        "ActiveWindow.FreezePanes := ref bool true"},
       ""},
      {"FreezePanesAt with column 1 splits at column 0",
       nullptr,
       [](ExcelApp& app) {
         // The skip depends on the given number, not on the result: column 1 is above 0, so its
         // split is written although it works out to 0.
         app.FreezePanesAt(0, 2, 1);
         return std::string();
       },
       {"ActiveWindow", "ActiveWindow.splitrow := double 1", "ActiveWindow",
        "ActiveWindow.splitColumn := double 0", "ActiveWindow", "ActiveWindow.FreezePanes := ref bool false"},
       ""},
      {"SplitWindowAt selects the sheet, then writes column and row unchanged", nullptr,
       [](ExcelApp& app) {
         // Unlike FreezePanesAt, this method selects the sheet first, writes the column before the
         // row, and passes the numbers on without subtracting 1: row 3 stays 3.
         app.SplitWindowAt(2, 3, 2);
         return std::string();
       },
       Join({SelectSheet(2),
             {"ActiveWindow", "ActiveWindow.SplitColumn := ref int 2", "ActiveWindow",
              "ActiveWindow.SplitRow := ref int 3"}}),
       ""},
      {"SplitWindowAt with row and column omitted writes 0 to both", nullptr,
       [](ExcelApp& app) {
         // Omitted values are written as 0 here, whereas FreezePanesAt leaves them out.
         app.SplitWindowAt(1);
         return std::string();
       },
       Join({SelectSheet(1),
             {"ActiveWindow", "ActiveWindow.SplitColumn := ref int 0", "ActiveWindow",
              "ActiveWindow.SplitRow := ref int 0"}}),
       ""},
      Write(
          "SetGridlinesHidden with the flag omitted hides",
          [](ExcelApp& app) { return app.SetGridlinesHidden(2); },
          Join({SelectSheet(2), {"ActiveWindow", "ActiveWindow.DisplayGridlines := bool false"}})),
      Write(
          "SetGridlinesHidden given false shows",
          [](ExcelApp& app) { return app.SetGridlinesHidden(2, false); },
          Join({SelectSheet(2), {"ActiveWindow", "ActiveWindow.DisplayGridlines := bool true"}})),
      Write(
          "SetFormulaBarHidden with the flag omitted hides, through Application",
          [](ExcelApp& app) { return app.SetFormulaBarHidden(1); },
          Join({SelectSheet(1), {"Application", "Application.DisplayFormulaBar := bool false"}})),
      Write(
          "SetFormulaBarHidden given false shows",
          [](ExcelApp& app) { return app.SetFormulaBarHidden(1, false); },
          Join({SelectSheet(1), {"Application", "Application.DisplayFormulaBar := bool true"}})),
      Write(
          "SetHeadingsHidden given true hides", [](ExcelApp& app) { return app.SetHeadingsHidden(3, true); },
          Join({SelectSheet(3), {"ActiveWindow", "ActiveWindow.DisplayHeadings := bool false"}})),
      Write(
          "SetHeadingsHidden given false shows",
          [](ExcelApp& app) { return app.SetHeadingsHidden(3, false); },
          Join({SelectSheet(3), {"ActiveWindow", "ActiveWindow.DisplayHeadings := bool true"}})),
      Write(
          "SetWindowZoom", [](ExcelApp& app) { return app.SetWindowZoom(2, 75); },
          Join({SelectSheet(2), {"ActiveWindow", "ActiveWindow.Zoom := ref int 75"}})),
      {"SetWindowZoom on a sheet that cannot be selected zooms the active window",
       [](ScriptedServer& s) { s.Fail("Worksheets.Item(ref int 9)", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.SetWindowZoom(9, 75)); },
       {"Worksheets", "Worksheets.Item(ref int 9)", "ActiveWindow", "ActiveWindow.Zoom := ref int 75"},
       "true"},
      {"SetGridlinesHidden reports a rejected write",
       [](ScriptedServer& s) {
         // The scripted text has to equal the whole step, value included. The sheet has already
         // been selected when the write is rejected.
         s.Fail("ActiveWindow.DisplayGridlines := bool false", InvokeStatus::Exception);
       },
       [](ExcelApp& app) { return Describe(app.SetGridlinesHidden(1)); },
       Join({SelectSheet(1), {"ActiveWindow", "ActiveWindow.DisplayGridlines := bool false"}}), "false", -11},
      {"OpenNewWindowOnActiveWindow",
       nullptr,
       [](ExcelApp& app) {
         app.OpenNewWindowOnActiveWindow();
         return std::string();
       },
       {"ActiveWindow", "call ActiveWindow.NewWindow()"},
       ""},
  });
}

// Each getter makes one read, and its conversion shows in the outcome text. Texts are quoted and
// numbers are not. Version "11.0" is cut to 11, while "eleven" gives 0 and the code -8. A true
// Visible becomes -1, the usual automation value for true, so callers should test for nonzero and
// not for 1. A failed read of the user name yields the empty text.
TEST(ApplicationSettings, Information) {
  ExpectTranscripts({
      {"GetApplicationPath",
       [](ScriptedServer& s) { s.Answer("Path", Variant::FromText("/opt/office/program")); },
       [](ExcelApp& app) { return Describe(app.GetApplicationPath()); },
       {"Path"},
       "\"/opt/office/program\""},
      {"GetApplicationUserName",
       [](ScriptedServer& s) { s.Answer("UserName", Variant::FromText(T("张三"))); },
       [](ExcelApp& app) { return Describe(app.GetApplicationUserName()); },
       {"UserName"},
       "\"张三\""},
      {"GetApplicationUserName that fails gives the empty text",
       [](ScriptedServer& s) { s.Fail("UserName", InvokeStatus::MemberNotFound); },
       [](ExcelApp& app) { return Describe(app.GetApplicationUserName()); },
       {"UserName"},
       "\"\"",
       -12},
      {"GetOperatingSystem",
       [](ScriptedServer& s) { s.Answer("OperatingSystem", Variant::FromText("Linux")); },
       [](ExcelApp& app) { return Describe(app.GetOperatingSystem()); },
       {"OperatingSystem"},
       "\"Linux\""},
      {"GetVersionNumber truncates",
       [](ScriptedServer& s) { s.Answer("Version", Variant::FromText("11.0")); },
       [](ExcelApp& app) { return Describe(app.GetVersionNumber()); },
       {"Version"},
       "11"},
      {"GetVersionNumber of a version that is no number gives 0",
       [](ScriptedServer& s) { s.Answer("Version", Variant::FromText("eleven")); },
       [](ExcelApp& app) { return Describe(app.GetVersionNumber()); },
       {"Version"},
       "0",
       -8},
      {"GetDefaultFilePath",
       [](ScriptedServer& s) { s.Answer("DefaultFilePath", Variant::FromText("/home/user")); },
       [](ExcelApp& app) { return Describe(app.GetDefaultFilePath()); },
       {"DefaultFilePath"},
       "\"/home/user\""},
      {"GetDefaultFilePath2",
       [](ScriptedServer& s) { s.Answer("DefaultFilePath", Variant::FromText("/home/user")); },
       [](ExcelApp& app) { return Describe(app.GetDefaultFilePath2()); },
       {"DefaultFilePath"},
       "\"/home/user\""},
      {"GetApplicationVisible of a visible application is -1",
       [](ScriptedServer& s) { s.Answer("Visible", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.GetApplicationVisible()); },
       {"Visible"},
       "-1"},
      {"GetApplicationVisible of a hidden application is 0",
       [](ScriptedServer& s) { s.Answer("Visible", Variant::Bool(false)); },
       [](ExcelApp& app) { return Describe(app.GetApplicationVisible()); },
       {"Visible"},
       "0"},
      {"GetSheetsVariant",
       [](ScriptedServer& s) { s.Answer("Sheets", Variant::Int(3)); },
       [](ExcelApp& app) { return Describe(app.GetSheetsVariant()); },
       {"Sheets"},
       "int 3"},
      {"GetSheetsVariant holds the sheets object",
       nullptr,
       [](ExcelApp& app) {
         // Nothing is scripted for Sheets here, and the server then hands back an object. The
         // check looks at the type alone, whereas the case above shows that a plain value such as
         // int 3 passes through unchanged.
         Variant sheets = app.GetSheetsVariant();
         return Describe(sheets.Type() == VariantType::Object);
       },
       {"Sheets"},
       "true"},
      {"GetCustomListCount",
       [](ScriptedServer& s) { s.Answer("CustomListCount", Variant::Double(4)); },
       [](ExcelApp& app) { return Describe(app.GetCustomListCount()); },
       {"CustomListCount"},
       "4"},
      {"GetCutCopyMode",
       [](ScriptedServer& s) { s.Answer("CutCopyMode", Variant::Int(1)); },
       [](ExcelApp& app) { return Describe(app.GetCutCopyMode()); },
       {"CutCopyMode"},
       "1"},
      {"GetCutCopyMode read as false is 0",
       [](ScriptedServer& s) { s.Answer("CutCopyMode", Variant::Bool(false)); },
       [](ExcelApp& app) { return Describe(app.GetCutCopyMode()); },
       {"CutCopyMode"},
       "0"},
      {"GetInternational passes the caller's index inside a Variant",
       [](ScriptedServer& s) { s.Answer("International(var int 3)", Variant::FromText(",")); },
       [](ExcelApp& app) {
         // The caller's Variant travels wrapped, which the transcript writes as "var int 3" and
         // not as "int 3". The scripted answer has to use the same form to be found.
         Variant index = Variant::Int(3);
         return Describe(app.GetInternational(index));
       },
       {"International(var int 3)"},
       "\",\""},
      {"GetInternational with the index omitted passes a missing argument",
       nullptr,
       [](ExcelApp& app) { return Describe(app.GetInternational().IsEmpty()); },
       {"International(var -)"},
       "false"},
      {"GetShowWindowsInTaskbar",
       [](ScriptedServer& s) { s.Answer("ShowWindowsInTaskbar", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.GetShowWindowsInTaskbar()); },
       {"ShowWindowsInTaskbar"},
       "true"},
  });
}

// The year comes from the complete version text, not from the number that GetVersionNumber
// derives.
TEST(ApplicationSettings, VersionYears) {
  struct Case {
    const char* version;
    const char* year;
  };
  // "11.0" gives 2003, but "11" is unknown because the comparison is exact. The gap at "13.0", the
  // later "16.0" and the empty text also give the unknown text.
  const Case cases[] = {{"8.0", "97"},        {"9.0", "2000"},    {"10.0", "2002"}, {"11.0", "2003"},
                        {"12.0", "2007"},     {"14.0", "2010"},   {"15.0", "2013"}, {"16.0", "版本未知"},
                        {"13.0", "版本未知"}, {"11", "版本未知"}, {"", "版本未知"}};
  std::vector<TranscriptCase> transcripts;
  for (const Case& c : cases) {
    // Copied so that the scripting lambda owns its text when it runs after the loop.
    const std::string version = c.version;
    transcripts.push_back({"GetVersionYear " + version,
                           [version](ScriptedServer& s) { s.Answer("Version", Variant::FromText(version)); },
                           [](ExcelApp& app) { return Describe(app.GetVersionYear()); },
                           {"Version"},
                           "\"" + std::string(c.year) + "\""});
  }
  // A failed read ends in the same text as an unknown version. Only the expected code -11 tells
  // the two apart.
  transcripts.push_back({"GetVersionYear when the version cannot be read",
                         [](ScriptedServer& s) { s.Fail("Version", InvokeStatus::Exception); },
                         [](ExcelApp& app) { return Describe(app.GetVersionYear()); },
                         {"Version"},
                         "\"版本未知\"",
                         -11});
  ExpectTranscripts(transcripts);
}

// Methods without a result return an empty string from their lambda, so for them the transcript
// carries the whole check.
TEST(ApplicationSettings, DialogsAndActions) {
  ExpectTranscripts({
      {"ShowFunctionWizard",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C5";
         // The range is looked up on the active sheet, and the wizard is then called on that
         // range.
         app.ShowFunctionWizard(range);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Range(ref \"C5\")",
        "call ActiveSheet.Range(ref \"C5\").FunctionWizard()"},
       ""},
      {"ShowApplicationInputBox gives the answer as text",
       [](ScriptedServer& s) {
         // A scripted answer to a method call needs the "call " prefix and the exact argument
         // list, including the ref marks.
         s.Answer("call InputBox(ref \"姓名？\", ref \"输入\")", Variant::FromText(T("李四")));
       },
       [](ExcelApp& app) {
         Text prompt = T("姓名？");
         Text title = T("输入");
         return Describe(app.ShowApplicationInputBox(prompt, title));
       },
       {"call InputBox(ref \"姓名？\", ref \"输入\")"},
       "\"李四\""},
      {"ShowApplicationInputBox with the title omitted passes the empty text; a number answer as text",
       [](ScriptedServer& s) { s.Answer("call InputBox(ref \"n?\", ref \"\")", Variant::Double(42)); },
       [](ExcelApp& app) {
         Text prompt = "n?";
         // The omitted title is sent as an empty text by reference. The answer is always turned
         // into text, so the double 42 comes back as "42" without decimals.
         return Describe(app.ShowApplicationInputBox(prompt));
       },
       {"call InputBox(ref \"n?\", ref \"\")"},
       "\"42\""},
      {"ShowApplicationInputBox cancelled with False gives its text",
       [](ScriptedServer& s) { s.Answer("call InputBox(ref \"n?\", ref \"\")", Variant::Bool(false)); },
       [](ExcelApp& app) {
         Text prompt = "n?";
         // A cancelled box answers with the Boolean False, which becomes the text "False". Callers
         // must not expect an empty text for a cancel; that is what a failed call gives in the
         // last test.
         return Describe(app.ShowApplicationInputBox(prompt));
       },
       {"call InputBox(ref \"n?\", ref \"\")"},
       "\"False\""},
      {"ShowApplicationInputBoxTyped with title and type omitted asks for text under \"Input\"",
       [](ScriptedServer& s) {
         // The eight positions are the prompt, the title, the default, four that are left out, and
         // the type. With title and type omitted the method supplies "Input" and 2, both by value.
         s.Answer("call InputBox(ref \"n?\", \"Input\", var -, -, -, -, -, int 2)", Variant::FromText("x"));
       },
       [](ExcelApp& app) {
         Text prompt = "n?";
         // The four zeros do not reach the server; their places show as "-".
         return Describe(app.ShowApplicationInputBoxTyped(prompt, {}, {}, 0, 0, 0, 0));
       },
       {"call InputBox(ref \"n?\", \"Input\", var -, -, -, -, -, int 2)"},
       "\"x\""},
      {"ShowApplicationInputBoxTyped with an empty title, a default and a type",
       [](ScriptedServer& s) {
         s.Answer("call InputBox(ref \"n?\", \"\", var double 1.5, -, -, -, -, int 1)", Variant::Double(7));
       },
       [](ExcelApp& app) {
         Text prompt = "n?";
         Text title;
         Variant initial = Variant::Double(1.5);
         // The four nines vanish just as the zeros did, so these arguments have no effect on the
         // call. A title that is given but empty is sent as "" and not replaced by "Input". The
         // answer stays a Variant, hence "double 7" where the untyped method would give text.
         return Describe(app.ShowApplicationInputBoxTyped(prompt, title, initial, 9, 9, 9, 9, 1));
       },
       {"call InputBox(ref \"n?\", \"\", var double 1.5, -, -, -, -, int 1)"},
       "double 7"},
      {"SendKey wraps the key in braces",
       nullptr,
       [](ExcelApp& app) {
         Text key = "ENTER";
         app.SendKey(key);
         // Describing the key after the call shows that the braces were added to a separate text:
         // "{ENTER}" is sent, while the caller still holds "ENTER".
         return Describe(key);
       },
       {"call SendKeys(\"{ENTER}\")"},
       "\"ENTER\""},
      {"SendKey with an empty key sends {}",
       nullptr,
       [](ExcelApp& app) {
         Text key;
         // An empty key is neither refused nor skipped; the braces are sent with nothing between
         // them.
         app.SendKey(key);
         return std::string();
       },
       {"call SendKeys(\"{}\")"},
       ""},
      {"RepeatLastAction",
       nullptr,
       [](ExcelApp& app) {
         app.RepeatLastAction();
         return std::string();
       },
       {"call Repeat()"},
       ""},
      {"UndoLastAction",
       nullptr,
       [](ExcelApp& app) {
         app.UndoLastAction();
         return std::string();
       },
       {"call Undo()"},
       ""},
  });
}

// With no working application behind it, every method here must return its neutral value: false,
// 0, the empty text, an empty Variant or, for the year, the unknown text. Methods without a result
// must simply return.
TEST(ApplicationSettings, QuietFailuresOnAnEmptyApplication) {
  // Created ahead of the calls so that a box shown by any of them would be noticed at the end.
  RecordedMessageBoxes boxes;
  ExpectQuietFailures({
      {"SetApplicationCaption",
       [](ExcelApp& app) {
         Text text = "x";
         return Describe(app.SetApplicationCaption(text));
       },
       "false"},
      {"SetMoveAfterReturnDirection",
       [](ExcelApp& app) {
         Text direction = T("下");
         return Describe(app.SetMoveAfterReturnDirection(direction));
       },
       "false"},
      {"SetReferenceStyle",
       [](ExcelApp& app) {
         // A valid style is used on purpose, since a wrong one would show its own message and
         // break the check that no box appears.
         Text style = "A1";
         return Describe(app.SetReferenceStyle(style));
       },
       "false"},
      {"SetInteractionBlocked", [](ExcelApp& app) { return Describe(app.SetInteractionBlocked()); }, "false"},
      {"FreezePanesAt",
       [](ExcelApp& app) {
         app.FreezePanesAt(0, 2, 2, true);
         return std::string();
       },
       ""},
      {"SplitWindowAt",
       [](ExcelApp& app) {
         app.SplitWindowAt(1, 2, 2);
         return std::string();
       },
       ""},
      {"SetFormulaBarHidden", [](ExcelApp& app) { return Describe(app.SetFormulaBarHidden(1)); }, "false"},
      {"SetWindowZoom", [](ExcelApp& app) { return Describe(app.SetWindowZoom(1, 50)); }, "false"},
      {"GetVersionYear", [](ExcelApp& app) { return Describe(app.GetVersionYear()); }, "\"版本未知\""},
      {"GetVersionNumber", [](ExcelApp& app) { return Describe(app.GetVersionNumber()); }, "0"},
      {"GetApplicationVisible", [](ExcelApp& app) { return Describe(app.GetApplicationVisible()); }, "0"},
      {"GetSheetsVariant", [](ExcelApp& app) { return Describe(app.GetSheetsVariant()); }, "empty"},
      {"GetCustomListCount", [](ExcelApp& app) { return Describe(app.GetCustomListCount()); }, "0"},
      {"GetInternational", [](ExcelApp& app) { return Describe(app.GetInternational()); }, "empty"},
      {"GetShowWindowsInTaskbar", [](ExcelApp& app) { return Describe(app.GetShowWindowsInTaskbar()); },
       "false"},
      {"ShowApplicationInputBox",
       [](ExcelApp& app) {
         Text prompt = "n?";
         return Describe(app.ShowApplicationInputBox(prompt));
       },
       "\"\""},
      {"ShowApplicationInputBoxTyped",
       [](ExcelApp& app) {
         Text prompt = "n?";
         // This one gives an empty Variant on failure, while ShowApplicationInputBox above gives
         // an empty text.
         return Describe(app.ShowApplicationInputBoxTyped(prompt, {}, {}, 0, 0, 0, 0));
       },
       "empty"},
      {"SendKey",
       [](ExcelApp& app) {
         Text key = "TAB";
         app.SendKey(key);
         return std::string();
       },
       ""},
      {"UndoLastAction",
       [](ExcelApp& app) {
         app.UndoLastAction();
         return std::string();
       },
       ""},
  });
  // Checked once after all the cases, so a single box from any method fails the test.
  EXPECT_TRUE(boxes.shown.empty());
}

}  // namespace
}  // namespace rc::testing
