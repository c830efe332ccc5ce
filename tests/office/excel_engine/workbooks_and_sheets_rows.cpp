// Workbooks and sheets: creating, opening, saving and closing workbooks; adding, finding, activating,
// selecting, renaming, hiding, moving and deleting sheets, each read back from the office's documents.
#include <fstream>

#include "platform/office/office_servers.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

using Names = std::vector<std::string>;
// The sheets of the workbook that the rows start with, in order. Sheet numbers count from 1, so
// sheet n is kStandard[n - 1].
const Names kStandard = {"数据", "Sheet2", "第三页"};

// Binary mode keeps line ends and code page bytes exactly as given. The stream is a temporary that
// closes at the end of the statement, so the file is complete before an office opens it.
void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

const EngineRow kRows[] = {
    {"CreateApplicationWithWorkbook",
     [](EngineTable& t) {
       ExcelApp own;
       // Add gives the workbook object, which converts to no bool: false, though the workbook is there.
       EXPECT_FALSE(own.CreateApplicationWithWorkbook());
       EXPECT_EQ(AutomationLastError(), -8);
       ASSERT_FALSE(own.GetApplication().IsEmpty());
       OfficeProcess& office = ProcessOf(own.GetApplication());
       EXPECT_NE(office.Pid(), t.Office().Pid());
       // Counted in the new office, not in the one t holds, so exactly the workbook made by this
       // call is seen.
       EXPECT_EQ(OpenSpreadsheetCount(office), 1);
       EXPECT_EQ(WorkbookReader(office).SheetNames().size(), 1u);
       // A visible application reports -1, not 1; a hidden one reports 0.
       EXPECT_EQ(own.GetApplicationVisible(), -1);
       // The id is copied out before quitting, since it is needed after the application has gone.
       const int pid = office.Pid();
       own.QuitApplication();
       EXPECT_FALSE(ProcessExists(pid));
       own.Destroy();
     }},
    {"OpenNewWindowOnActiveWorkbook",
     [](EngineTable& t) {
       t.Excel().OpenNewWindowOnActiveWorkbook();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 1);  // a second window on the same workbook
       // The document count stays 1 while the view count rises to 2, which tells a new window from
       // a new workbook.
       EXPECT_EQ(t.Read().ViewCount(), 2);
       EXPECT_EQ(t.Read().SheetNames(), kStandard);
       Text c1 = "C1", value = T("两窗");  // either window writes the one workbook
       t.Excel().SetRangeValue(c1, value);
       EXPECT_EQ(t.Read().CellText(1, "C1"), "两窗");
     }},
    {"AddWorksheetAtEnd",
     [](EngineTable& t) {
       Text name = T("新表");
       // The result tells whether the sheet took the name, not whether a sheet was added.
       EXPECT_TRUE(t.Excel().AddWorksheetAtEnd(name));
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "Sheet2", "第三页", "新表"}));
       // The sheet is added whether or not it takes the name: an empty one or one that another sheet has
       // it cannot take, and keeps the name the office gave it.
       EXPECT_FALSE(t.Excel().AddWorksheetAtEnd());
       // The name the office gives follows the number of sheets: the fifth becomes Sheet5, and
       // after the refused duplicate below the sixth becomes Sheet6.
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "Sheet2", "第三页", "新表", "Sheet5"}));
       Text taken = T("数据");
       EXPECT_FALSE(t.Excel().AddWorksheetAtEnd(taken));
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "Sheet2", "第三页", "新表", "Sheet5", "Sheet6"}));
     }},
    {"ActivateSheet",
     [](EngineTable& t) {
       // The cases run in order, and each starts from the sheet the previous one left active. A
       // name works when the index is 0. A name in other letter case matches nothing, so the third
       // page stays active. An index of 2 wins over the name given with it. Index 0 with an empty
       // name changes nothing. Reordering the cases changes what they expect.
       struct Case {
         int index;
         const char* name;
         const char* active;
       } cases[] = {
           {0, "第三页", "第三页"}, {0, "sheet2", "第三页"}, {2, "第三页", "Sheet2"}, {0, "", "Sheet2"}};
       for (const Case& c : cases) {
         Text name = T(c.name);
         t.Excel().ActivateSheet(c.index, name);
         EXPECT_EQ(t.Read().ActiveSheetName(), c.active) << c.index << " " << c.name;
       }
     }},
    {"ActivateWorkbook",
     [](EngineTable& t) {
       // The new workbook becomes the active one, so going back to book.xlsx by name is a visible
       // change.
       ASSERT_TRUE(t.OpenNew("第二本.xls", {{"乙", {}}}));
       Text first = T("book.xlsx");
       t.Excel().ActivateWorkbook(0, first);
       EXPECT_EQ(t.Read().SheetNames(), kStandard);
       // Workbooks count from 1 in the order they were opened, so 2 is the one opened last.
       t.Excel().ActivateWorkbook(2);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"乙"}));
       Text otherCase = T("BOOK.XLSX");  // byte for byte
       // The upper-case name matches no workbook, so the active one stays.
       t.Excel().ActivateWorkbook(0, otherCase);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"乙"}));
     }},
    {"OpenXmlWorkbook",
     [](EngineTable& t) {
       const std::string path = t.PathOf("清单.xml");
       // One sheet with one row holding a text and a number, enough to show that both cell types
       // arrive as what they are.
       WriteFile(path,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<Workbook xmlns=\"urn:schemas-microsoft-com:office:spreadsheet\" "
                 "xmlns:ss=\"urn:schemas-microsoft-com:office:spreadsheet\">\n"
                 " <Worksheet ss:Name=\"清单\"><Table>\n"
                 "  <Row><Cell><Data ss:Type=\"String\">名称</Data></Cell>"
                 "<Cell><Data ss:Type=\"Number\">42</Data></Cell></Row>\n"
                 " </Table></Worksheet>\n"
                 "</Workbook>\n");
       Text xml = FromUtf8(path);
       ComObject workbook = t.Excel().OpenXmlWorkbook(xml);
       ASSERT_FALSE(workbook.IsEmpty()) << AutomationLastError();
       EXPECT_EQ(ToUtf8(workbook.ReadText("Name")), "清单.xml");
       EXPECT_EQ(t.Read().SheetNames(), (Names{"清单"}));
       EXPECT_EQ(t.Read().CellText(1, "A1"), "名称");
       EXPECT_EQ(t.Read().CellValue(1, "B1"), 42);
       // Clear lets go of the object only. The workbook itself stays open, as the count of 2
       // further down shows.
       workbook.Clear();
       // A workbook of another format is no XML data: nothing opens.
       Text xlsx = FromUtf8(t.PathOf("book.xlsx"));
       EXPECT_TRUE(t.Excel().OpenXmlWorkbook(xlsx).IsEmpty());
       EXPECT_NE(AutomationLastError(), 0);
       // The two are book.xlsx and the XML workbook. The failed call added none and, as the next
       // check shows, left the active workbook alone.
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 2);
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName()), "清单.xml");
     }},
    {"OpenTextFile",
     [](EngineTable& t) {
       // The same table in three encodings. The loop expects equal cells from each, so the
       // encoding has to be recognised from the bytes; the call is given nothing but the path.
       struct Case {
         const char* file;
         std::string bytes;
       } cases[] = {
           {"名单.txt", "姓名\t分数\n张三\t90\n李四\t80\n"},        // UTF-8
           {"名单936.txt", T("姓名\t分数\n张三\t90\n李四\t80\n")},  // code page 936
           {"名单bom.txt",
            "\xEF\xBB\xBF"
            "姓名\t分数\n张三\t90\n李四\t80\n"},  // UTF-8, marked
       };
       // The workbooks are not closed between the cases. With the standard one they add up to 1 +
       // 3 = 4, the count checked after the loop.
       for (const Case& c : cases) {
         WriteFile(t.PathOf(c.file), c.bytes);
         Text path = FromUtf8(t.PathOf(c.file));
         // OpenText gives nothing back, so the result says nothing about the file.
         EXPECT_FALSE(t.Excel().OpenTextFile(path)) << c.file;
         EXPECT_EQ(AutomationLastError(), 0) << c.file;
         // Each pass makes a new reader, because the text file just opened is now the active
         // workbook.
         WorkbookReader now(t.Office());
         EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName()), c.file);
         EXPECT_EQ(now.CellText(1, "A1"), "姓名") << c.file;
         EXPECT_EQ(now.CellText(1, "B1"), "分数") << c.file;
         EXPECT_EQ(now.CellText(1, "A3"), "李四") << c.file;
         // Read as a value: the digits in the file must have become a number, not text.
         EXPECT_EQ(now.CellValue(1, "B2"), 90) << c.file;
       }
       Text missing = FromUtf8(t.PathOf("没有.txt"));
       // The result is false for a missing file just as for a good one, so only the error code
       // tells the two apart.
       EXPECT_FALSE(t.Excel().OpenTextFile(missing));
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 4);
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName()), "名单bom.txt");
     }},
    {"SaveActiveWorkbook",
     [](EngineTable& t) {
       Text c1 = "C1", value = T("保存的");
       t.Excel().SetRangeValue(c1, value);
       t.Excel().SaveActiveWorkbook();
       EXPECT_EQ(AutomationLastError(), 0);
       // Everything is closed before reading back, so that the check sees the stored file and not
       // the document still in memory.
       CloseAllDocuments(t.Office());
       WorkbookReader stored(t.Office(), t.PathOf("book.xlsx"));
       ASSERT_TRUE(stored.IsOpen());
       EXPECT_EQ(stored.SheetNames(), kStandard);
       EXPECT_EQ(stored.CellText(1, "C1"), "保存的");
       // An untouched cell is read as well, to show that saving kept the old content beside the
       // change.
       EXPECT_EQ(stored.CellText(1, "A2"), "张三");
     }},
    {"SaveActiveWorkbookAs",
     [](EngineTable& t) {
       Text c1 = "C1", value = T("另存的");
       t.Excel().SetRangeValue(c1, value);
       // The extension alone differs between the calls. All three are saved in a row from the same
       // open workbook, so each file must carry the edit in C1.
       for (const char* file : {"另存.xls", "另存.xlsx", "另存.ods"}) {
         Text name = FromUtf8(t.PathOf(file));
         t.Excel().SaveActiveWorkbookAs(name);
         EXPECT_EQ(AutomationLastError(), 0) << file;
       }
       // Closing has to wait until the last file is saved, since it closes the workbook being
       // saved too. That is why saving and checking are two loops.
       CloseAllDocuments(t.Office());
       for (const char* file : {"另存.xls", "另存.xlsx", "另存.ods"}) {
         WorkbookReader stored(t.Office(), t.PathOf(file));
         ASSERT_TRUE(stored.IsOpen()) << file;
         EXPECT_EQ(stored.SheetNames(), kStandard) << file;
         EXPECT_EQ(stored.CellText(1, "C1"), "另存的") << file;
       }
     }},
    {"CloseAllWorkbooks",
     [](EngineTable& t) {
       ASSERT_TRUE(t.OpenNew("第二本.xlsx", {{"乙", {}}}));
       Text a1 = "A1", changed = "changed";
       // The change makes the second workbook differ from its file, so closing has something to
       // throw away.
       t.Excel().SetRangeValue(a1, changed);
       t.Excel().CloseAllWorkbooks();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 0);
       WorkbookReader stored(t.Office(), t.PathOf("第二本.xlsx"));  // closed without saving
       // An empty A1 in the stored file shows that the change was dropped.
       EXPECT_EQ(stored.CellText(1, "A1"), "");
     }},
    {"DeleteSheet",
     [](EngineTable& t) {
       t.Excel().DeleteSheet(2);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "第三页"}));
       // There is no ninth sheet: the call sets an error and the two sheets left stay as they are.
       t.Excel().DeleteSheet(9);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "第三页"}));
     }},
    {"RenameActiveSheet",
     [](EngineTable& t) {
       Text third = T("第三页");
       // Renaming takes no sheet number and works on the active sheet, so the third one is
       // activated first.
       t.Excel().ActivateSheet(0, third);
       Text renamed = T("改名");
       t.Excel().RenameActiveSheet(renamed);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "Sheet2", "改名"}));
       Text taken = T("数据");  // a name another sheet has
       // The refused name sets an error, and the sheet keeps the name it got before.
       t.Excel().RenameActiveSheet(taken);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SheetNames(), (Names{"数据", "Sheet2", "改名"}));
     }},
    {"GetSheetObject",
     [](EngineTable& t) {
       t.Excel().GetSheetObject(2, 0, 0, 0, 0, 0);
       EXPECT_EQ(AutomationLastError(), 0);
       // Sheet 9 does not exist, which must show in the error code. The checks after it make sure
       // that neither call changed the sheets or the active one.
       t.Excel().GetSheetObject(9, 1, 2, 3, 4, 5);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SheetNames(), kStandard);  // reads only
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
     }},
    {"AddWorkbook",
     [](EngineTable& t) {
       ComObject added = t.Excel().AddWorkbook();
       ASSERT_FALSE(added.IsEmpty()) << AutomationLastError();
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 2);
       // The added workbook is now the active one. It has no file path until it is saved, and its
       // sheets are not those of the standard workbook.
       WorkbookReader now(t.Office());
       EXPECT_NE(now.SheetNames(), kStandard);
       EXPECT_EQ(now.FilePath(), "");
       EXPECT_EQ(ToUtf8(added.ReadText("Name")), ToUtf8(t.Excel().GetActiveWorkbookName()));
     }},
    {"GetSheetCount",
     [](EngineTable& t) {
       // The count is compared with the office's own list, and further down with the fixed number
       // 4, so that two wrong counts cannot simply agree.
       EXPECT_EQ(t.Excel().GetSheetCount(), static_cast<int>(t.Read().SheetNames().size()));
       Text name = T("第四页");
       EXPECT_TRUE(t.Excel().AddWorksheetAtEnd(name));
       EXPECT_EQ(t.Excel().GetSheetCount(), 4);
       EXPECT_EQ(t.Excel().GetSheetCount(), static_cast<int>(t.Read().SheetNames().size()));
       // The documents are closed directly in the office, not through ExcelApp. With no workbook
       // left the count is 0.
       CloseAllDocuments(t.Office());
       EXPECT_EQ(t.Excel().GetSheetCount(), 0);
     }},
    {"ActivateSheetByIndex",
     [](EngineTable& t) {
       // Sheet 1 is active at the start, so with the order 3, 1, 2 each call has to change the
       // sheet. The last one leaves Sheet2 active, which the check after the loop relies on.
       for (int index : {3, 1, 2}) {
         const std::string name = ToUtf8(t.Excel().ActivateSheetByIndex(index));
         EXPECT_EQ(name, kStandard[index - 1]);
         EXPECT_EQ(t.Read().ActiveSheetName(), name);
       }
       // With three sheets, 4 is one past the end: the name comes back empty and the active sheet
       // stays.
       EXPECT_EQ(ToUtf8(t.Excel().ActivateSheetByIndex(4)), "");
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
     }},
    {"GetSheetName",
     [](EngineTable& t) {
       for (int index : {1, 2, 3})
         EXPECT_EQ(ToUtf8(t.Excel().GetSheetName(index)), t.Read().SheetNames()[index - 1]);
       EXPECT_EQ(ToUtf8(t.Excel().GetSheetName()), "");  // 0 names no sheet
       EXPECT_EQ(ToUtf8(t.Excel().GetSheetName(4)), "");
     }},
    {"GetActiveWorkbookName2",
     [](EngineTable& t) {
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName2()), "book.xlsx");
       ASSERT_TRUE(t.OpenNew("第二本.xls", {{"乙", {}}}));
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName2()), "第二本.xls");
       std::string path = t.Read().FilePath();
       // Takes the part after the last slash. Without a slash, rfind gives npos, npos + 1 wraps to
       // 0, and the whole string would be compared.
       EXPECT_EQ(path.substr(path.rfind('/') + 1), "第二本.xls");
     }},
    {"SelectAllSheets",
     [](EngineTable& t) {
       t.Excel().SelectAllSheets();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SelectedSheets(), (std::vector<int>{1, 2, 3}));
     }},
    {"MoveWorksheets",
     [](EngineTable& t) {
       // Moved without a place: into a new workbook, which the workbook it left (with no sheet) makes way
       // for.
       t.Excel().MoveWorksheets(0, 0, 0, 0, 0, 0, 0, 0);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(OpenSpreadsheetCount(t.Office()), 1);
       WorkbookReader now(t.Office());
       // All three sheets move together and keep their order. The cells read below show that texts
       // and numbers came along on more than one sheet.
       EXPECT_EQ(now.SheetNames(), kStandard);
       EXPECT_EQ(now.FilePath(), "");
       EXPECT_EQ(now.CellText(1, "A2"), "张三");
       EXPECT_EQ(now.CellValue(1, "B4"), 70);
       EXPECT_EQ(now.CellText(2, "A1"), "second");
       EXPECT_NE(ToUtf8(t.Excel().GetActiveWorkbookName()), "book.xlsx");
       // Opened from disk by its path, unlike the reader above, which looks at the active
       // workbook.
       WorkbookReader stored(t.Office(), t.PathOf("book.xlsx"));  // the file stays as it was
       EXPECT_EQ(stored.SheetNames(), kStandard);
     }},
    {"SelectSheet",
     [](EngineTable& t) {
       t.Excel().SelectSheet(2);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
       EXPECT_EQ(t.Read().SelectedSheets(), (std::vector<int>{2}));
       // Bounds give the first column and row, then the last column and row. This one is A1 alone.
       EXPECT_EQ(t.Read().SelectedCells(), (WorkbookReader::Bounds{1, 1, 1, 1}));
       // With true the whole sheet is selected: 16384 columns by 1048576 rows, the full size of an
       // xlsx sheet.
       t.Excel().SelectSheet(3, true);
       EXPECT_EQ(t.Read().ActiveSheetName(), "第三页");
       EXPECT_EQ(t.Read().SelectedCells(), (WorkbookReader::Bounds{1, 1, 16384, 1048576}));
     }},
    {"SelectSheet2",
     [](EngineTable& t) {
       t.Excel().SelectSheet2(3, true);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().ActiveSheetName(), "第三页");
       // Sheet 3 becomes the only selected sheet; the earlier selection is replaced, not added to.
       EXPECT_EQ(t.Read().SelectedSheets(), (std::vector<int>{3}));
       EXPECT_EQ(t.Read().SelectedCells(), (WorkbookReader::Bounds{1, 1, 16384, 1048576}));
       t.Excel().SelectSheet2(2);
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
     }},
    {"SetSheetHidden",
     [](EngineTable& t) {
       // Hiding is the default of the second argument; false shows the sheet.
       t.Excel().SetSheetHidden(2);
       EXPECT_EQ(AutomationLastError(), 0);
       WorkbookReader now(t.Office());
       EXPECT_FALSE(now.SheetVisible(2));
       EXPECT_TRUE(now.SheetVisible(1));
       EXPECT_TRUE(now.SheetVisible(3));
       // Sheet 3 was never hidden, so showing it must simply leave it visible.
       t.Excel().SetSheetHidden(3, false);
       EXPECT_TRUE(t.Read().SheetVisible(3));
       // A hidden sheet cannot be selected, so showing it writes to the sheet that stays selected.
       t.Excel().SetSheetHidden(2, false);
       EXPECT_FALSE(t.Read().SheetVisible(2));
     }},
};

RC_ENGINE_ROWS(workbooks_and_sheets, kRows);

}  // namespace
}  // namespace rc::testing
