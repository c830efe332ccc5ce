// The export's road on the real spreadsheet server: create, open .xlsx and .xls, names, sheets, cell texts,
// hide and quit.
#include <gtest/gtest.h>

#include "platform/office/office_servers.h"
#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

// The first character takes four bytes in UTF-8 and a surrogate pair in UTF-16, so a text path
// that goes through GBK or cuts after one 16-bit unit would change what A6 reads back.
const char* kOutsideGbk = "\xF0\xA0\x80\x80\xE5\xAD\x97";  // U+20000 then 字

// The order of the sheets gives the 1-based numbers used in the cases below: the empty "四" is 4,
// so 5 is the first number past the end. A7 has no entry and stays blank between filled cells.
const std::vector<FixtureSheet> kRoadBook = {
    {"数据",
     {TextCell("A1", "姓名"), Number("A2", 3.14), Number("A3", 13800138000.0), Formula("A4", "=0.1+0.2"),
      Number("A5", 45306, "YYYY-MM-DD"), TextCell("A6", kOutsideGbk), Number("A8", 42), Number("A9", -7),
      Number("A10", 0.5), Number("B1", 1), Number("B2", 2), Number("C1", 3), Number("C2", 4)}},
    {"Sheet2", {TextCell("A1", "第二页的字")}},
    {"第三页", {Number("A1", 30)}},
    {"四", {}}};

// The parameter is the file extension with its dot; it is appended to the file name, so the same
// steps run once for each format.
class WorkbookAccessLive : public LiveExcel, public ::testing::WithParamInterface<const char*> {};

TEST_P(WorkbookAccessLive, OpensAndReadsTheWorkbookAsTheExportDoes) {
  const std::string name = std::string("导出数据") + GetParam();
  ASSERT_TRUE(MakeWorkbook(Office(), PathOf(name), kRoadBook));
  Text path = FromUtf8(PathOf(name));
  ComObject workbook = Excel().OpenWorkbook(path);
  ASSERT_FALSE(workbook.IsEmpty()) << AutomationLastError();
  EXPECT_EQ(ToUtf8(workbook.ReadText("Name")), name);
  // The calls below take no workbook and work on the active one, so none of them needs this
  // reference.
  workbook.Clear();

  EXPECT_EQ(ToUtf8(Excel().GetActiveWorkbookName()), name);

  // The two stale entries show that the list is replaced: appending would leave six names, not
  // four.
  std::vector<Text> names = {T("旧的"), T("列表")};
  EXPECT_EQ(Excel().GetSheetNames(names), 4);
  std::vector<std::string> utf8;
  for (const Text& n : names) utf8.push_back(ToUtf8(n));
  EXPECT_EQ(utf8, (std::vector<std::string>{"数据", "Sheet2", "第三页", "四"}));

  Text activeName = "x";
  EXPECT_EQ(Excel().GetActiveSheetIndex(activeName), 1);
  EXPECT_EQ(ToUtf8(activeName), "数据");

  // error is the code expected from AutomationLastError after the read. A5 holds the day number
  // 45306, which is 15 January 2024, and reads as "2024/1/15" although the cell's format is
  // YYYY-MM-DD, so the format does not decide the text. A4 adds up to slightly more than 0.3 in
  // binary and still reads "0.3". B1:C2 has four cells and no single text, hence -8.
  struct Case {
    const char* range;
    int sheet;
    std::string text;
    int error;
  } cases[] = {
      {"A1", 1, "姓名", 0}, {"A2", 1, "3.14", 0},      {"A3", 1, "13800138000", 0},
      {"A4", 1, "0.3", 0},  {"A5", 1, "2024/1/15", 0}, {"A6", 1, kOutsideGbk, 0},
      {"A7", 1, "", 0},     {"A8", 1, "42", 0},        {"A9", 1, "-7", 0},
      {"A10", 1, "0.5", 0}, {"B1:C2", 1, "", -8},      {"A1", 2, "第二页的字", 0},
      {"A1", 3, "30", 0},   {"A1", 4, "", 0},          {"A1", 5, "", -1},
      {"A1", 0, "", -1},
  };
  for (const Case& c : cases) {
    Text range = c.range;
    EXPECT_EQ(ToUtf8(Excel().GetRangeText(range, c.sheet)), c.text) << c.range << " on " << c.sheet;
    // The code tells apart answers that look the same: blank A7 on sheet 1 and A1 on the absent
    // sheet 5 both give "", but with 0 and -1.
    EXPECT_EQ(AutomationLastError(), c.error) << c.range << " on " << c.sheet;
  }
  // Reading sheets 2 to 4 by number did not activate them: without a number the read still lands
  // on the first sheet, where A2 is 3.14.
  Text omitted = "A2";
  EXPECT_EQ(ToUtf8(Excel().GetRangeText(omitted)), "3.14");  // the active sheet

  // The result reports that the property was written, not the new state; the state is read back
  // separately, as 0 for hidden.
  EXPECT_TRUE(Excel().SetApplicationVisible(false));
  EXPECT_EQ(Excel().GetApplicationVisible(), 0);
  // The hidden application still answers.
  Text a1 = "A1";
  EXPECT_EQ(ToUtf8(Excel().GetRangeText(a1, 3)), "30");
}

// Test names may hold only letters, digits and underscores, so the + 1 skips the dot: ".xlsx"
// becomes "xlsx".
INSTANTIATE_TEST_SUITE_P(Formats, WorkbookAccessLive, ::testing::Values(".xlsx", ".xls"),
                         [](const auto& info) { return std::string(info.param + 1); });

class WorkbookAccessFailuresLive : public LiveExcel {};

TEST_F(WorkbookAccessFailuresLive, NothingOpenGivesEmptyAnswers) {
  // The outputs start with old values, so the empty answers prove that a failed call clears them.
  std::vector<Text> names = {"old"};
  EXPECT_EQ(Excel().GetSheetNames(names), 0);
  EXPECT_TRUE(names.empty());
  Text activeName = "old";
  EXPECT_EQ(Excel().GetActiveSheetIndex(activeName), 0);
  EXPECT_EQ(activeName, "");
  EXPECT_EQ(Excel().GetActiveWorkbookName(), "");
  Text range = "A1";
  EXPECT_EQ(Excel().GetRangeText(range, 1), "");
  EXPECT_NE(AutomationLastError(), 0);
}

TEST_F(WorkbookAccessFailuresLive, AMissingOrCorruptFileGivesAnEmptyWorkbook) {
  const std::string corrupt = PathOf("坏的.xlsx");
  FILE* f = fopen(corrupt.c_str(), "w");
  ASSERT_TRUE(f);
  fputs("no workbook here", f);
  fclose(f);
  // One path was never created, the other holds plain text under a workbook's extension. Both must
  // fail alike and leave no active workbook behind.
  for (const std::string& file : {PathOf("没有.xlsx"), corrupt}) {
    Text path = FromUtf8(file);
    EXPECT_TRUE(Excel().OpenWorkbook(path).IsEmpty()) << file;
    EXPECT_NE(AutomationLastError(), 0) << file;
    EXPECT_EQ(Excel().GetActiveWorkbookName(), "") << file;
  }
}

TEST_F(WorkbookAccessFailuresLive, APasswordOpensAnEncryptedWorkbook) {
  const std::string file = PathOf("加密.xls");
  ASSERT_TRUE(MakeWorkbook(Office(), file, {{"机密", {TextCell("A1", "内容")}}}, "口令"));
  Text path = FromUtf8(file), wrong = "wrong", right = T("口令");
  // No password and a wrong one both give an empty workbook. The right one is tried last, which
  // also shows that failed attempts do not block a later open.
  EXPECT_TRUE(Excel().OpenWorkbook(path).IsEmpty());
  EXPECT_TRUE(Excel().OpenWorkbook(path, wrong).IsEmpty());
  ComObject workbook = Excel().OpenWorkbook(path, right);
  ASSERT_FALSE(workbook.IsEmpty()) << AutomationLastError();
  Text a1 = "A1";
  EXPECT_EQ(ToUtf8(Excel().GetRangeText(a1, 1)), "内容");
}

// Its own application: quitting ends the office, and a second quit fails quietly on the empty reference.
TEST(WorkbookAccessQuitLive, QuitEndsTheOffice) {
  RegisterOfficeServers();
  ExcelApp excel;
  ASSERT_TRUE(excel.CreateApplication());
  // The process number has to be taken before quitting, because the application reference needed
  // to find the process is empty afterwards.
  const int pid = ProcessOf(excel.GetApplication()).Pid();
  ASSERT_TRUE(ProcessExists(pid));
  TempFolder folder;
  ASSERT_TRUE(MakeWorkbook(ProcessOf(excel.GetApplication()), folder.Path("q.xlsx"), {{"S", {}}}));
  Text path = FromUtf8(folder.Path("q.xlsx"));
  EXPECT_FALSE(excel.OpenWorkbook(path).IsEmpty());
  excel.QuitApplication();
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(excel.GetApplication().IsEmpty());
  EXPECT_FALSE(ProcessExists(pid));
  excel.QuitApplication();
  EXPECT_EQ(AutomationLastError(), -1);
  // The cell stays: a new application can be created into it.
  ASSERT_TRUE(excel.CreateApplication());
  const int second = ProcessOf(excel.GetApplication()).Pid();
  excel.QuitApplication();
  EXPECT_FALSE(ProcessExists(second));
  excel.Destroy();
}

}  // namespace
}  // namespace rc::testing
