// Workbooks and sheets: create, open, save and close workbooks; add, find, activate, select, rename, hide,
// move and delete sheets.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The reads of GetSheetNames over count sheets.
Lines SheetNameReads(int count) {
  // Three lines fetch the count and each sheet then adds two, so a count of 3 gives nine lines and
  // a count of 0 only these three.
  Lines lines = {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Count"};
  for (int i = 1; i <= count; ++i) {
    const std::string item = "ActiveWorkbook.Sheets.Item(ref int " + std::to_string(i) + ")";
    lines.push_back(item);
    lines.push_back(item + ".name");
  }
  return lines;
}

// Names the sheets of Sheets.Item(i) and gives the count that GetSheetCount reads.
void ScriptSheets(ScriptedServer& s, const std::vector<std::string>& names) {
  // The key is in lower case because it follows the path in SheetCountReads. The path listed by
  // SheetNameReads is spelled ActiveWorkbook.Sheets.Count, so a case built on GetSheetNames
  // scripts its count under that key instead.
  s.Answer("activeworkbook.sheets.count", Variant::Int(static_cast<int>(names.size())));
  // The vector counts from 0 and the sheets from 1, so names[0] becomes the name of Item 1.
  for (size_t i = 0; i < names.size(); ++i)
    s.Answer("Sheets.Item(ref int " + std::to_string(i + 1) + ").name", Variant::FromText(T(names[i])));
}

// Kept in lower case to match what GetSheetCount sends, and used as the opening of the searches by
// name.
Lines SheetCountReads() { return {"activeworkbook", "activeworkbook.sheets", "activeworkbook.sheets.count"}; }

// The path starts at the application's own Sheets, not at ActiveWorkbook, and fetches that
// collection again for every name. A search over two sheets therefore holds "Sheets" twice, even
// before anything is activated.
Lines SheetNameRead(int i) {
  const std::string item = "Sheets.Item(ref int " + std::to_string(i) + ")";
  return {"Sheets", item, item + ".name"};
}

// Works for both Sheets and Workbooks. The collection is fetched afresh before activating, so
// these three lines follow the name read in full instead of reusing its item.
Lines Activation(const std::string& collection, int i) {
  const std::string item = collection + ".Item(ref int " + std::to_string(i) + ")";
  return {collection, item, "call " + item + ".Activate()"};
}

// Shared by the SelectSheet, SelectSheet2 and SetSheetHidden cases. The index is part of the text,
// so those cases must all act on sheet 2.
const Lines kSelectSheet2 = {"Worksheets", "Worksheets.Item(ref int 2)",
                             "call Worksheets.Item(ref int 2).Select()"};

void AnswerSelect(ScriptedServer& s) {
  // Gives Select a bool result. An unscripted call gives back an object instead, as the
  // AddWorkbook case shows. The key has to stay equal to the last line of kSelectSheet2.
  s.Answer("call Worksheets.Item(ref int 2).Select()", Variant::Bool(true));
}

// The first two cases send the same lines and differ only in what Add answers. Scripted as True it
// makes the method true; left unscripted it gives an object, which does not convert to bool, so
// the result is false although a workbook was added.
TEST(WorkbooksAndSheets, CreatingAndOpening) {
  ExpectTranscripts({
      {"CreateApplicationWithWorkbook shows the application and adds a workbook",
       [](ScriptedServer& s) { s.Answer("call Workbooks.Add()", Variant::Bool(true)); },
       [](ExcelApp& app) { return Describe(app.CreateApplicationWithWorkbook()); },
       {"visible := bool true", "Workbooks", "call Workbooks.Add()"},
       "true"},
      {"CreateApplicationWithWorkbook is true only when Add's result converts to true",
       nullptr,
       [](ExcelApp& app) { return Describe(app.CreateApplicationWithWorkbook()); },
       {"visible := bool true", "Workbooks", "call Workbooks.Add()"},
       "false",
       -8},
      {"OpenNewWindowOnActiveWorkbook",
       nullptr,
       [](ExcelApp& app) {
         app.OpenNewWindowOnActiveWorkbook();
         // Methods that give nothing back end their lambda with an empty string, so these cases
         // rest on the recorded lines alone.
         return std::string();
       },
       {"ActiveWorkbook", "call ActiveWorkbook.NewWindow()"},
       ""},
      {"OpenXmlWorkbook",
       nullptr,
       [](ExcelApp& app) {
         // The object that comes back is described by the call that produced it, so the expected
         // result repeats the path.
         Text path = "/data/list.xml";
         return Describe(app.OpenXmlWorkbook(path));
       },
       {"Workbooks", "call Workbooks.OpenXML(ref \"/data/list.xml\")"},
       "<Workbooks.OpenXML(ref \"/data/list.xml\")>"},
      {"OpenTextFile gives the call's result as bool",
       [](ScriptedServer& s) {
         // The answer is keyed by the whole call, path included, and the bool scripted here is
         // passed on as the method's result.
         s.Answer("call Workbooks.OpenText(ref \"/data/a.csv\")", Variant::Bool(true));
       },
       [](ExcelApp& app) {
         Text path = "/data/a.csv";
         return Describe(app.OpenTextFile(path));
       },
       {"Workbooks", "call Workbooks.OpenText(ref \"/data/a.csv\")"},
       "true"},
      {"OpenTextFile is false when the call fails",
       [](ScriptedServer& s) {
         // A refused call gives false, the same value as a call that answers False. The closing
         // number is what marks the failure.
         s.Fail("call Workbooks.OpenText(ref \"/data/a.csv\")", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text path = "/data/a.csv";
         return Describe(app.OpenTextFile(path));
       },
       {"Workbooks", "call Workbooks.OpenText(ref \"/data/a.csv\")"},
       "false",
       -11},
      {"AddWorkbook gives the new workbook",
       nullptr,
       [](ExcelApp& app) { return Describe(app.AddWorkbook()); },
       {"Workbooks", "call Workbooks.Add()"},
       "<Workbooks.Add()>"},
      {"SaveActiveWorkbook",
       nullptr,
       [](ExcelApp& app) {
         app.SaveActiveWorkbook();
         return std::string();
       },
       {"ActiveWorkbook", "call ActiveWorkbook.Save()"},
       ""},
      {"SaveActiveWorkbookAs passes the name inside a Variant",
       nullptr,
       [](ExcelApp& app) {
         // The line shows var where OpenWorkbook's path shows ref: the name travels by value
         // inside a Variant, not as a reference to the caller's text.
         Text name = T("/data/结果.xlsx");
         app.SaveActiveWorkbookAs(name);
         return std::string();
       },
       {"ActiveWorkbook", "call ActiveWorkbook.SaveAs(var \"/data/结果.xlsx\")"},
       ""},
      {"SaveActiveWorkbookAs with an empty name passes the empty string, not an omitted argument",
       nullptr,
       [](ExcelApp& app) {
         // An omitted argument would be recorded as "-", or not at all at the end of the list. The
         // expected var "" shows that the empty name is really sent.
         Text name;
         app.SaveActiveWorkbookAs(name);
         return std::string();
       },
       {"ActiveWorkbook", "call ActiveWorkbook.SaveAs(var \"\")"},
       ""},
      {"CloseAllWorkbooks",
       nullptr,
       [](ExcelApp& app) {
         // One Close on the Workbooks collection covers all workbooks; they are neither counted
         // nor closed one by one.
         app.CloseAllWorkbooks();
         return std::string();
       },
       {"Workbooks", "call Workbooks.Close()"},
       ""},
  });
}

TEST(WorkbooksAndSheets, CreateApplicationWithWorkbookTellsTheUserWhenThereIsNoApplication) {
  // Collects the message boxes that the call raises, so that the test can compare them afterwards.
  // It has to be in place before CreateApplicationWithWorkbook runs.
  RecordedMessageBoxes boxes;
  ScriptedServer held;
  ExcelApp app;
  ComObject object = held.Application();
  // The ExcelApp holds a working application here, but no server is registered, so creating a new
  // one fails. The test shows that the held one is not used in its place.
  app.AttachApplication(object);
  EXPECT_FALSE(app.CreateApplicationWithWorkbook());
  // Comparing the whole list also rules out a second box.
  EXPECT_EQ(boxes.shown, Lines{"运行错误 | 16 | 此计算机还没来得及安装Excel软件！"});
  EXPECT_EQ(app.application->get(), held.root());
  // The method stops once creation fails: neither the visible write nor Workbooks.Add may reach
  // the application that is still held.
  EXPECT_TRUE(held.Lines().empty());
}

TEST(WorkbooksAndSheets, AddingFindingAndActivatingSheets) {
  ExpectTranscripts({
      {"AddWorksheetAtEnd adds after the last of three sheets and names the new one",
       [](ScriptedServer& s) { s.Answer("ActiveWorkbook.Sheets.Count", Variant::Int(3)); },
       [](ExcelApp& app) {
         Text name = T("汇总");
         return Describe(app.AddWorksheetAtEnd(name));
       },
       Join({{"Worksheets", "Sheets"},
             SheetNameReads(3),
             {"Sheets.Item(int 3)", "call Worksheets.Add(-, var <Sheets.Item(int 3)>)",
              "Worksheets.Add(-, var <Sheets.Item(int 3)>).name := ref \"汇总\""}}),
       "true"},
      {"AddWorksheetAtEnd with the name omitted writes the empty text",
       [](ScriptedServer& s) { s.Answer("ActiveWorkbook.Sheets.Count", Variant::Int(1)); },
       [](ExcelApp& app) { return Describe(app.AddWorksheetAtEnd()); },
       Join({{"Worksheets", "Sheets"},
             SheetNameReads(1),
             {"Sheets.Item(int 1)", "call Worksheets.Add(-, var <Sheets.Item(int 1)>)",
              "Worksheets.Add(-, var <Sheets.Item(int 1)>).name := ref \"\""}}),
       "true"},
      {"AddWorksheetAtEnd with no workbook open fails at every step",
       [](ScriptedServer& s) {
         // All three starting points fail, yet the method asks for each of them before giving up.
         // With no objects in hand it sends no Item, Add or name line, and the result is false.
         s.Fail("Worksheets", InvokeStatus::Exception);
         s.Fail("Sheets", InvokeStatus::Exception);
         s.Fail("ActiveWorkbook", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text name = "New";
         return Describe(app.AddWorksheetAtEnd(name));
       },
       {"Worksheets", "Sheets", "ActiveWorkbook"},
       "false",
       -1},
      {"GetSheetCount truncates the count",
       [](ScriptedServer& s) { s.Answer("activeworkbook.sheets.count", Variant::Double(4)); },
       [](ExcelApp& app) { return Describe(app.GetSheetCount()); }, SheetCountReads(), "4"},
      {"GetSheetName reads through the application's Sheets",
       [](ScriptedServer& s) { s.Answer("Sheets.Item(ref int 2).name", Variant::FromText("Data")); },
       [](ExcelApp& app) { return Describe(app.GetSheetName(2)); }, SheetNameRead(2), "\"Data\""},
      {"GetSheetName with the index omitted asks for item 0",
       [](ScriptedServer& s) { s.Fail("Sheets.Item(ref int 0)", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.GetSheetName()); },
       {"Sheets", "Sheets.Item(ref int 0)"},
       "\"\"",
       -1},
      {"GetActiveWorkbookName2",
       [](ScriptedServer& s) { s.Answer("ActiveWorkbook.Name", Variant::FromText("a.xlsx")); },
       [](ExcelApp& app) { return Describe(app.GetActiveWorkbookName2()); },
       {"ActiveWorkbook", "ActiveWorkbook.Name"},
       "\"a.xlsx\""},
      {"ActivateSheetByIndex activates the sheet and gives its name",
       [](ScriptedServer& s) {
         // The name is read after Activate, from the same item, so the result names the sheet that
         // was just activated.
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 2).name", Variant::FromText(T("第二页")));
       },
       [](ExcelApp& app) { return Describe(app.ActivateSheetByIndex(2)); },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)",
        "call ActiveWorkbook.Sheets.Item(ref int 2).Activate()",
        "ActiveWorkbook.Sheets.Item(ref int 2).name"},
       "\"第二页\""},
      {"ActivateSheet by index ignores the name", [](ScriptedServer& s) { ScriptSheets(s, {"Data"}); },
       [](ExcelApp& app) {
         Text name = "Data";
         // A nonzero index wins. Sheet 1 does carry the given name, but the expected lines hold no
         // count and no name reads, only the activation of sheet 3.
         app.ActivateSheet(3, name);
         return std::string();
       },
       Activation("Sheets", 3), ""},
      {"ActivateSheet by name activates every sheet of that name, byte for byte",
       [](ScriptedServer& s) {
         // The search does not stop at the first hit. Sheet 1 matches and is activated, sheet 2
         // differs in case and is only read, and sheet 3 matches and is activated in turn, so it
         // ends up as the active one.
         ScriptSheets(s, {"Data", "data", "Data"});
       },
       [](ExcelApp& app) {
         Text name = "Data";
         // Index 0 selects the search by name.
         app.ActivateSheet(0, name);
         return std::string();
       },
       Join({SheetCountReads(), SheetNameRead(1), Activation("Sheets", 1), SheetNameRead(2), SheetNameRead(3),
             Activation("Sheets", 3)}),
       ""},
      {"ActivateSheet by a name that differs in case activates nothing",
       [](ScriptedServer& s) {
         ScriptSheets(s, {"Data", "Sum"});
       },
       [](ExcelApp& app) {
         Text name = "DATA";
         // An empty index argument behaves like 0 and leads to the search by name. Both sheets are
         // read, and since "DATA" equals neither "Data" nor "Sum", no activation follows.
         app.ActivateSheet({}, name);
         return std::string();
       },
       Join({SheetCountReads(), SheetNameRead(1), SheetNameRead(2)}), ""},
      {"ActivateSheet with both omitted compares every name with the empty text",
       [](ScriptedServer& s) {
         // The second sheet has an empty name on purpose. With no name given the search looks for
         // "", so sheet 1 is passed over and sheet 2 is activated.
         ScriptSheets(s, {"Data", ""});
       },
       [](ExcelApp& app) {
         app.ActivateSheet();
         return std::string();
       },
       Join({SheetCountReads(), SheetNameRead(1), SheetNameRead(2), Activation("Sheets", 2)}), ""},
      {"ActivateSheet by name with no workbook does nothing",
       [](ScriptedServer& s) { s.Fail("activeworkbook", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text name = "Data";
         // With the workbook missing the count is 0, as GetSheetCount also gives on an empty
         // application, so the loop over the sheets never starts and no name is read.
         app.ActivateSheet(0, name);
         return std::string();
       },
       {"activeworkbook"},
       "",
       -1},
      {"ActivateWorkbook by index", nullptr,
       [](ExcelApp& app) {
         Text name = "a.xlsx";
         // The same rule as in ActivateSheet: a nonzero index goes straight to the item, and the
         // name is never compared.
         app.ActivateWorkbook(2, name);
         return std::string();
       },
       Activation("Workbooks", 2), ""},
      {"ActivateWorkbook by name compares the names the server reports",
       [](ScriptedServer& s) {
         // The count arrives as a double and gives two rounds. Workbooks is fetched again for the
         // count, for each name and for the activation, so it appears four times in the expected
         // lines.
         s.Answer("Workbooks.Count", Variant::Double(2));
         s.Answer("Workbooks.Item(ref int 1).name", Variant::FromText("a.xlsx"));
         s.Answer("Workbooks.Item(ref int 2).name", Variant::FromText(T("名单.xlsx")));
       },
       [](ExcelApp& app) {
         Text name = T("名单.xlsx");
         app.ActivateWorkbook(0, name);
         return std::string();
       },
       Join({{"Workbooks", "Workbooks.Count"},
             {"Workbooks", "Workbooks.Item(ref int 1)", "Workbooks.Item(ref int 1).name"},
             {"Workbooks", "Workbooks.Item(ref int 2)", "Workbooks.Item(ref int 2).name"},
             Activation("Workbooks", 2)}),
       ""},
  });
}

TEST(WorkbooksAndSheets, ChangingSheets) {
  ExpectTranscripts({
      {"DeleteSheet",
       nullptr,
       [](ExcelApp& app) {
         // Only the lookup and Delete are sent; no other setting of the application is touched
         // before or after.
         app.DeleteSheet(2);
         return std::string();
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 2)",
        "call ActiveWorkbook.Sheets.Item(ref int 2).Delete()"},
       ""},
      {"RenameActiveSheet writes the caller's text by reference",
       nullptr,
       [](ExcelApp& app) {
         Text name = T("汇总");
         // Recorded as ref, unlike the SaveAs name, which goes as var. Wrapping this text in a
         // Variant would change the line.
         app.RenameActiveSheet(name);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Name := ref \"汇总\""},
       ""},
      {"GetSheetObject only reads",
       nullptr,
       [](ExcelApp& app) {
         // Only the first argument, 3, shows up in the lines. The other five have no effect on
         // what is sent.
         app.GetSheetObject(3, 1, 2, 3, 4, 5);
         return std::string();
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 3)"},
       ""},
      {"SelectAllSheets",
       nullptr,
       [](ExcelApp& app) {
         app.SelectAllSheets();
         return std::string();
       },
       {"Sheets", "call Sheets.select()"},
       ""},
      {"MoveWorksheets passes none of its parameters",
       nullptr,
       [](ExcelApp& app) {
         // Eight different values make any argument that is passed on visible; Move is expected
         // with an empty list.
         app.MoveWorksheets(1, 2, 3, 4, 5, 6, 7, 8);
         return std::string();
       },
       {"Worksheets", "call Worksheets.Move()"},
       ""},
      {"SelectSheet selects only the sheet", AnswerSelect,
       [](ExcelApp& app) {
         // With allCells omitted the lines end at the sheet's Select, so the default is not to
         // select the cells.
         app.SelectSheet(2);
         return std::string();
       },
       kSelectSheet2, ""},
      {"SelectSheet with allCells selects its cells too", AnswerSelect,
       [](ExcelApp& app) {
         // The sheet is selected before its cells. Excel can select cells only on the active
         // sheet, so the reverse order would fail when another sheet is in front.
         app.SelectSheet(2, true);
         return std::string();
       },
       Join(
           {kSelectSheet2,
            {"call Worksheets.Item(ref int 2).Cells()", "call Worksheets.Item(ref int 2).Cells().Select()"}}),
       ""},
      {"SelectSheet2 behaves as SelectSheet", AnswerSelect,
       [](ExcelApp& app) {
         // The expected lines are the same as in the case above, so a change to either method has
         // to be made in both or the two cases drift apart.
         app.SelectSheet2(2, true);
         return std::string();
       },
       Join(
           {kSelectSheet2,
            {"call Worksheets.Item(ref int 2).Cells()", "call Worksheets.Item(ref int 2).Cells().Select()"}}),
       ""},
      {"SetSheetHidden with hide omitted writes False", AnswerSelect,
       [](ExcelApp& app) {
         // Hiding goes through the selection: sheet 2 is selected first, then Visible is written
         // on the sheets selected in the active window. Without the Select the write would land on
         // whatever was selected before.
         app.SetSheetHidden(2);
         return std::string();
       },
       Join({kSelectSheet2,
             {"ActiveWindow", "call ActiveWindow.SelectedSheets()",
              "ActiveWindow.SelectedSheets().Visible := bool false"}}),
       ""},
      {"SetSheetHidden with hide false writes True", AnswerSelect,
       [](ExcelApp& app) {
         // The flag is inverted on its way out, so hide false becomes Visible true and this call
         // shows the sheet again.
         app.SetSheetHidden(2, false);
         return std::string();
       },
       Join({kSelectSheet2,
             {"ActiveWindow", "call ActiveWindow.SelectedSheets()",
              "ActiveWindow.SelectedSheets().Visible := bool true"}}),
       ""},
      {"SetSheetHidden with hide true writes False", AnswerSelect,
       [](ExcelApp& app) {
         // Gives the same lines as the case with hide omitted, which fixes the default of hide as
         // true.
         app.SetSheetHidden(2, true);
         return std::string();
       },
       Join({kSelectSheet2,
             {"ActiveWindow", "call ActiveWindow.SelectedSheets()",
              "ActiveWindow.SelectedSheets().Visible := bool false"}}),
       ""},
  });
}

// As no application is attached, only the fallback results are compared: false, 0, "" or an empty
// object, depending on what the method returns.
TEST(WorkbooksAndSheets, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"AddWorksheetAtEnd",
       [](ExcelApp& app) {
         Text name = "New";
         return Describe(app.AddWorksheetAtEnd(name));
       },
       "false"},
      {"OpenXmlWorkbook",
       [](ExcelApp& app) {
         Text path = "/a.xml";
         return Describe(app.OpenXmlWorkbook(path));
       },
       "<nothing>"},
      {"OpenTextFile",
       [](ExcelApp& app) {
         Text path = "/a.csv";
         return Describe(app.OpenTextFile(path));
       },
       "false"},
      {"AddWorkbook", [](ExcelApp& app) { return Describe(app.AddWorkbook()); }, "<nothing>"},
      {"GetSheetCount", [](ExcelApp& app) { return Describe(app.GetSheetCount()); }, "0"},
      {"GetSheetName", [](ExcelApp& app) { return Describe(app.GetSheetName(1)); }, "\"\""},
      {"ActivateSheetByIndex", [](ExcelApp& app) { return Describe(app.ActivateSheetByIndex(1)); }, "\"\""},
      {"GetActiveWorkbookName2", [](ExcelApp& app) { return Describe(app.GetActiveWorkbookName2()); },
       "\"\""},
      {"SetSheetHidden",
       [](ExcelApp& app) {
         // Nothing comes back from this method, so the case shows only that selecting and hiding
         // on an empty application return normally.
         app.SetSheetHidden(1);
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
