// Members of the spreadsheet server beyond the export's road: objects of the automation object model that
// arrive as one shared type (every collection arrives as XCollection) keep the members of their own kind,
// and the collections' members that the server answers itself.
#include <gtest/gtest.h>

#include "platform/automation/com_object.h"
#include "platform/office/office_servers.h"
#include "tests/support/office/workbook_fixture.h"

namespace rc {
namespace {

class ObjectModelMembers : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterOfficeServers();
    ASSERT_TRUE(ComObject::Create(app_, "Excel.Application"));
    const std::string path = folder_.Path("book.xlsx");
    ASSERT_TRUE(testing::MakeWorkbook(testing::ProcessOf(app_), path, {{"一", {}}, {"二", {}}}));
    Text text = FromUtf8(path);
    ASSERT_FALSE(app_.ReadObject("Workbooks").CallObject("Open", {Arg::Ref(text)}).IsEmpty());
  }
  void TearDown() override {
    app_.Call("Quit");
    app_.Clear();
  }

  // Worksheets.Add(-, last sheet): four parameters, the new sheet after the last.
  void AddSheetAtEnd() {
    Variant last = app_.ReadObject("Sheets").ReadVariant("Item", {Arg(2)});
    ComObject added = app_.ReadObject("Worksheets").CallObject("Add", {Arg::Omitted(), Arg(last)});
    EXPECT_FALSE(added.IsEmpty()) << AutomationLastError();
    EXPECT_EQ(app_.ReadObject("ActiveWorkbook").ReadObject("Sheets").ReadNumber("Count"), 3);
  }
  // Workbooks.Add(): one parameter.
  void AddWorkbook() {
    ComObject added = app_.ReadObject("Workbooks").CallObject("Add");
    EXPECT_FALSE(added.IsEmpty()) << AutomationLastError();
    EXPECT_EQ(AutomationLastError(), 0);
  }

  testing::TempFolder folder_;
  ComObject app_;
};

TEST_F(ObjectModelMembers, WorksheetsAddThenWorkbooksAdd) {
  AddSheetAtEnd();
  AddWorkbook();
}

TEST_F(ObjectModelMembers, WorkbooksAddThenWorksheetsAdd) {
  // The first workbook is active again before its sheets are added to.
  ComObject first = app_.ReadObject("ActiveWorkbook");
  AddWorkbook();
  first.Call("Activate");
  ASSERT_EQ(ToUtf8(app_.ReadObject("ActiveWorkbook").ReadText("Name")), "book.xlsx");
  AddSheetAtEnd();
}

TEST_F(ObjectModelMembers, TheApplicationsCellsAreTheActiveSheets) {
  app_.ReadObject("Sheets").ReadObject("Item", {2}).Call("Activate");
  ComObject cells = app_.ReadObject("Cells");
  ASSERT_FALSE(cells.IsEmpty()) << AutomationLastError();
  EXPECT_TRUE(cells.ReadObject("Range", {"B1"}).Write("Value", Variant::FromText(T("二的"))));
  EXPECT_TRUE(app_.ReadObject("Cells", {Arg(3), Arg(1)}).Write("Value", 7));
  ComObject second = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets").ReadObject("Item", {2});
  EXPECT_EQ(ToUtf8(second.ReadObject("Range", {"B1"}).ReadText("Value")), "二的");
  EXPECT_EQ(second.ReadObject("Range", {"A3"}).ReadText("Value"), "7");
  app_.ReadObject("ActiveWorkbook").Call("Close", {false});
  EXPECT_TRUE(app_.ReadObject("Cells").IsEmpty());
  EXPECT_EQ(AutomationLastError(), -11);
}

TEST_F(ObjectModelMembers, WorkbooksCloseClosesEveryWorkbook) {
  AddWorkbook();
  ComObject workbooks = app_.ReadObject("Workbooks");
  ASSERT_EQ(workbooks.ReadNumber("Count"), 2);
  workbooks.Call("Close");
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(app_.ReadObject("ActiveWorkbook").IsEmpty());
  EXPECT_EQ(app_.ReadObject("Workbooks").ReadNumber("Count"), 0);
  // With none open it has nothing to do.
  app_.ReadObject("Workbooks").Call("Close");
  EXPECT_EQ(AutomationLastError(), 0);
}

}  // namespace
}  // namespace rc
