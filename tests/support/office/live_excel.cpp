/*
 * Keeps one spreadsheet application and one temporary folder in static members for a whole suite,
 * checks before each test that the office still runs, and closes the open documents after it. Test
 * workbooks are first written to the folder through the office's native API and then opened
 * through ExcelApp, with both steps using the same office process.
 */
#include "tests/support/office/live_excel.h"

#include "platform/office/office_servers.h"

namespace rc::testing {

std::unique_ptr<ExcelApp> LiveExcel::excel_;
std::unique_ptr<TempFolder> LiveExcel::folder_;

FixtureCell Number(const char* address, double value, const char* format) {
  return {address, FixtureCell::Kind::Number, value, "", format};
}
FixtureCell TextCell(const char* address, const char* utf8) {
  return {address, FixtureCell::Kind::Text, 0, utf8, ""};
}
FixtureCell Formula(const char* address, const char* formula) {
  return {address, FixtureCell::Kind::Formula, 0, formula, ""};
}

bool LiveExcel::Start() {
  excel_ = std::make_unique<ExcelApp>();
  return excel_->CreateApplication();
}

void LiveExcel::SetUpTestSuite() {
  RegisterOfficeServers();
  folder_ = std::make_unique<TempFolder>();
  // The result is dropped here; SetUp starts again when the application is empty, and its
  // assertion reports a failure.
  Start();
}

void LiveExcel::TearDownTestSuite() {
  if (excel_) {
    excel_->QuitApplication();
    excel_->Destroy();
  }
  excel_.reset();
  folder_.reset();
}

OfficeProcess& LiveExcel::Office() { return ProcessOf(excel_->GetApplication()); }

void LiveExcel::SetUp() {
  // An office that a failed test took down is replaced, so that one fault does not fail every later test.
  if (!excel_ || excel_->GetApplication().IsEmpty() || !Office().Alive()) {
    // Destroy has to come before Start, because make_unique there replaces the old object without
    // calling it.
    if (excel_) excel_->Destroy();
    ASSERT_TRUE(Start()) << "the spreadsheet application could not be created";
  }
}

void LiveExcel::TearDown() {
  if (!excel_->GetApplication().IsEmpty() && Office().Alive()) CloseAllDocuments(Office());
}

bool LiveExcel::OpenNew(const std::string& name, const std::vector<FixtureSheet>& sheets) {
  // MakeWorkbook records a test failure for a UNO exception before it returns false, so nothing is
  // added here.
  if (!MakeWorkbook(Office(), PathOf(name), sheets)) return false;
  Text path = FromUtf8(PathOf(name));
  ComObject workbook = excel_->OpenWorkbook(path);
  EXPECT_FALSE(workbook.IsEmpty()) << name << ": " << AutomationLastError();
  return !workbook.IsEmpty();
}

bool LiveExcel::OpenStandard(const std::string& name) {
  return OpenNew(name,
                 {{"数据",
                   {TextCell("A1", "姓名"), TextCell("B1", "分数"), TextCell("A2", "张三"), Number("B2", 90),
                    TextCell("A3", "李四"), Number("B3", 80), TextCell("A4", "王五"), Number("B4", 70)}},
                  {"Sheet2", {TextCell("A1", "second")}},
                  {"第三页", {}}});
}

}  // namespace rc::testing
