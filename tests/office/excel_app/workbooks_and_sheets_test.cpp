// Workbooks and sheets on the real spreadsheet server: each operation's effect read back from the document
// (or from the stored file), and the code that the operations which the engine lacks fail with.
#include <gtest/gtest.h>

#include "platform/office/office_servers.h"
#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

using Names = std::vector<std::string>;

class WorkbooksAndSheetsLive : public LiveExcel {
 protected:
  Names SheetNamesNow() { return WorkbookReader(Office()).SheetNames(); }
  std::string ActiveSheetNow() { return WorkbookReader(Office()).ActiveSheetName(); }
};

TEST_F(WorkbooksAndSheetsLive, AddsRenamesActivatesAndDeletesSheets) {
  ASSERT_TRUE(OpenStandard());
  Text added = T("新表");
  EXPECT_TRUE(Excel().AddWorksheetAtEnd(added));
  EXPECT_EQ(SheetNamesNow(), (Names{"数据", "Sheet2", "第三页", "新表"}));
  EXPECT_EQ(Excel().GetSheetCount(), 4);

  Text third = T("第三页");
  Excel().ActivateSheet(0, third);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(ActiveSheetNow(), "第三页");
  Text name;
  EXPECT_EQ(Excel().GetActiveSheetIndex(name), 3);
  EXPECT_EQ(ToUtf8(name), "第三页");

  Text otherCase = "sheet2";  // the name compares byte for byte
  Excel().ActivateSheet(0, otherCase);
  EXPECT_EQ(ActiveSheetNow(), "第三页");
  Excel().ActivateSheet(2, third);  // the index decides
  EXPECT_EQ(ActiveSheetNow(), "Sheet2");

  Text renamed = T("改名");
  Excel().RenameActiveSheet(renamed);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(SheetNamesNow(), (Names{"数据", "改名", "第三页", "新表"}));

  EXPECT_EQ(ToUtf8(Excel().ActivateSheetByIndex(1)), "数据");
  EXPECT_EQ(ActiveSheetNow(), "数据");
  EXPECT_EQ(ToUtf8(Excel().GetSheetName(3)), "第三页");
  EXPECT_EQ(ToUtf8(Excel().GetSheetName()), "");

  Excel().DeleteSheet(4);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(SheetNamesNow(), (Names{"数据", "改名", "第三页"}));

  Excel().GetSheetObject(2, 0, 0, 0, 0, 0);
  EXPECT_EQ(AutomationLastError(), 0);
  Excel().GetSheetObject(9, 0, 0, 0, 0, 0);
  EXPECT_NE(AutomationLastError(), 0);
}

// The sheet cannot take the empty name: it keeps the name the engine gave it, and the write fails.
TEST_F(WorkbooksAndSheetsLive, AddsASheetWithoutANameAtTheEnd) {
  ASSERT_TRUE(OpenStandard());
  EXPECT_FALSE(Excel().AddWorksheetAtEnd());
  EXPECT_EQ(SheetNamesNow(), (Names{"数据", "Sheet2", "第三页", "Sheet4"}));
}

TEST_F(WorkbooksAndSheetsLive, SelectsSheets) {
  ASSERT_TRUE(OpenStandard());
  Excel().SelectSheet(2);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(ActiveSheetNow(), "Sheet2");
  Excel().SelectSheet2(3, true);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(ActiveSheetNow(), "第三页");
  Excel().SelectAllSheets();
  EXPECT_EQ(AutomationLastError(), 0);
}

TEST_F(WorkbooksAndSheetsLive, HidesASheet) {
  ASSERT_TRUE(OpenStandard());
  Excel().SetSheetHidden(2);
  EXPECT_EQ(AutomationLastError(), 0);
  {
    WorkbookReader now(Office());
    EXPECT_FALSE(now.SheetVisible(2));
    EXPECT_TRUE(now.SheetVisible(1));
    EXPECT_TRUE(now.SheetVisible(3));
  }
  // A hidden sheet cannot be selected, so showing it writes to the sheets that stay selected.
  Excel().SetSheetHidden(2, false);
  EXPECT_FALSE(WorkbookReader(Office()).SheetVisible(2));
}

TEST_F(WorkbooksAndSheetsLive, SavesOverTheOwnFileAndUnderANewName) {
  ASSERT_TRUE(OpenStandard("存.xlsx"));
  Text range = "C1", value = T("保存的");
  Excel().SetRangeValue(range, value);
  Excel().SaveActiveWorkbook();
  EXPECT_EQ(AutomationLastError(), 0);
  Text copy = FromUtf8(PathOf("另存.xls"));
  Excel().SaveActiveWorkbookAs(copy);
  EXPECT_EQ(AutomationLastError(), 0);
  CloseAllDocuments(Office());
  for (const char* file : {"存.xlsx", "另存.xls"}) {
    WorkbookReader stored(Office(), PathOf(file));
    ASSERT_TRUE(stored.IsOpen()) << file;
    EXPECT_EQ(stored.SheetNames(), (Names{"数据", "Sheet2", "第三页"})) << file;
    EXPECT_EQ(stored.CellText(1, "C1"), "保存的") << file;
    EXPECT_EQ(stored.CellText(1, "A2"), "张三") << file;
  }
}

TEST_F(WorkbooksAndSheetsLive, AddsActivatesAndClosesWorkbooks) {
  ASSERT_TRUE(OpenStandard("第一本.xlsx"));
  ASSERT_TRUE(OpenNew("第二本.xls", {{"乙", {}}}));
  EXPECT_EQ(ToUtf8(Excel().GetActiveWorkbookName2()), "第二本.xls");
  Text first = T("第一本.xlsx");
  Excel().ActivateWorkbook(0, first);
  EXPECT_EQ(ToUtf8(Excel().GetActiveWorkbookName()), "第一本.xlsx");
  EXPECT_EQ(WorkbookReader(Office()).SheetNames()[0], "数据");

  ComObject added = Excel().AddWorkbook();
  ASSERT_FALSE(added.IsEmpty()) << AutomationLastError();
  EXPECT_GE(Excel().GetSheetCount(), 1);
  EXPECT_NE(ToUtf8(Excel().GetActiveWorkbookName()), "第一本.xlsx");
  added.Clear();

  Excel().CloseAllWorkbooks();
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_FALSE(WorkbookReader(Office()).IsOpen());
  EXPECT_EQ(Excel().GetActiveWorkbookName(), "");
}

// Workbooks are numbered in the order they were opened, whichever way they were opened, and a closed one
// leaves the numbering at once.
TEST_F(WorkbooksAndSheetsLive, NumbersWorkbooksInOpeningOrder) {
  ASSERT_TRUE(OpenNew("甲.xlsx", {{"甲表", {}}}));
  ASSERT_TRUE(OpenNew("乙.xlsx", {{"乙表", {}}}));
  ComObject added = Excel().AddWorkbook();
  ASSERT_FALSE(added.IsEmpty()) << AutomationLastError();
  added.Clear();
  ASSERT_TRUE(OpenNew("丙.xls", {{"丙表", {}}}));
  auto count = [] { return Excel().GetApplication().ReadObject("Workbooks").ReadNumber("Count"); };
  EXPECT_EQ(count(), 4);
  struct Case {
    int index;
    std::string firstSheet;
  } cases[] = {{1, "甲表"}, {4, "丙表"}, {2, "乙表"}, {1, "甲表"}};
  for (const Case& c : cases) {
    Excel().ActivateWorkbook(c.index);
    EXPECT_EQ(AutomationLastError(), 0) << c.index;
    EXPECT_EQ(SheetNamesNow()[0], c.firstSheet) << c.index;
  }
  Excel().ActivateWorkbook(3);
  const Names addedSheets = SheetNamesNow();
  EXPECT_FALSE(addedSheets.empty() || addedSheets[0] == "甲表" || addedSheets[0] == "乙表" ||
               addedSheets[0] == "丙表");
  Text second = T("乙.xlsx");
  Excel().ActivateWorkbook(0, second);
  EXPECT_EQ(SheetNamesNow()[0], "乙表");

  Excel().GetApplication().ReadObject("Workbooks").ReadObject("Item", {Arg(2)}).Call("Close", {false});
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(count(), 3);
  Excel().ActivateWorkbook(3);
  EXPECT_EQ(SheetNamesNow()[0], "丙表");
  Excel().ActivateWorkbook(2);
  EXPECT_EQ(SheetNamesNow(), addedSheets);
  Excel().ActivateWorkbook(5);  // past the last: nothing to activate
  EXPECT_NE(AutomationLastError(), 0);
  EXPECT_EQ(SheetNamesNow(), addedSheets);
}

// Members that the spreadsheet engine does not have fail quietly, with nothing changed.
TEST_F(WorkbooksAndSheetsLive, WhatTheEngineLacksFailsQuietly) {
  ASSERT_TRUE(OpenStandard());
  Text notXml = FromUtf8(PathOf("book.xlsx"));  // a workbook, but no XML one
  EXPECT_TRUE(Excel().OpenXmlWorkbook(notXml).IsEmpty());
  EXPECT_NE(AutomationLastError(), 0);
  EXPECT_EQ(SheetNamesNow(), (Names{"数据", "Sheet2", "第三页"}));
  EXPECT_EQ(ToUtf8(Excel().GetActiveWorkbookName()), "book.xlsx");
}

// Its own application: created with a workbook and shown. The result is false all the same: Add gives the
// workbook object, which does not convert to a bool.
TEST(WorkbooksAndSheetsCreateLive, CreatesTheApplicationWithAWorkbook) {
  RegisterOfficeServers();
  ExcelApp excel;
  EXPECT_FALSE(excel.CreateApplicationWithWorkbook());
  EXPECT_EQ(AutomationLastError(), -8);
  ASSERT_FALSE(excel.GetApplication().IsEmpty());
  EXPECT_EQ(excel.GetApplicationVisible(), -1);
  EXPECT_EQ(excel.GetSheetCount(), 1);
  EXPECT_TRUE(WorkbookReader(ProcessOf(excel.GetApplication())).IsOpen());
  const int pid = ProcessOf(excel.GetApplication()).Pid();
  excel.QuitApplication();
  EXPECT_FALSE(ProcessExists(pid));
  excel.Destroy();
}

}  // namespace
}  // namespace rc::testing
