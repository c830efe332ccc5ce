// The export's road: creating the application, opening a workbook, its names, a cell's text, hiding,
// quitting.
#include "platform/office/office_servers.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

const EngineRow kRows[] = {
    {"CreateApplication",
     [](EngineTable& t) {
       // This office belongs to the row alone and is not the one t holds, so the row has to quit
       // it itself.
       ExcelApp second;
       ASSERT_TRUE(second.CreateApplication());
       EXPECT_TRUE(ProcessOf(second.GetApplication()).Alive());
       EXPECT_NE(ProcessOf(second.GetApplication()).Pid(), t.Office().Pid());  // an office of its own
       second.QuitApplication();
       second.Destroy();
     }},
    {"OpenWorkbook",
     [](EngineTable& t) {
       // The file is written through the same office that later opens it. Its name and its content
       // are both Chinese, so the path conversion and the cell text are tested together.
       ASSERT_TRUE(MakeWorkbook(t.Office(), t.PathOf("打开.xls"), {{"表一", {TextCell("A1", "旧格式")}}}));
       Text path = FromUtf8(t.PathOf("打开.xls"));
       ComObject workbook = t.Excel().OpenWorkbook(path);
       ASSERT_FALSE(workbook.IsEmpty()) << AutomationLastError();
       EXPECT_EQ(t.Read().CellText(1, "A1"), "旧格式");
     }},
    {"GetActiveWorkbookName",
     [](EngineTable& t) { EXPECT_EQ(ToUtf8(t.Excel().GetActiveWorkbookName()), "book.xlsx"); }},
    {"GetSheetNames",
     [](EngineTable& t) {
       // The vector starts with a stale name. A result equal to the office's three names shows
       // that GetSheetNames replaces the content and does not append to it, which would give four.
       std::vector<Text> names = {T("旧的")};
       EXPECT_EQ(t.Excel().GetSheetNames(names), 3);
       std::vector<std::string> utf8;
       for (const Text& n : names) utf8.push_back(ToUtf8(n));
       EXPECT_EQ(utf8, t.Read().SheetNames());
     }},
    {"GetActiveSheetIndex",
     [](EngineTable& t) {
       // The index is the return value, counted from 1, and the name comes back through the
       // argument.
       Text name;
       EXPECT_EQ(t.Excel().GetActiveSheetIndex(name), 1);
       EXPECT_EQ(ToUtf8(name), t.Read().ActiveSheetName());
     }},
    {"SetApplicationVisible",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetApplicationVisible(false));
       EXPECT_EQ(t.Excel().GetApplicationVisible(), 0);
     }},
    {"GetRangeText",
     [](EngineTable& t) {
       Text a2 = "A2", b2 = "B2";
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeText(a2, 1)), t.Read().CellText(1, "A2"));
       // The number 90 comes back as text.
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeText(b2, 1)), "90");
     }},
    {"QuitApplication",
     [](EngineTable& t) {
       // The process id is taken first, because the application object is empty after quitting and
       // the process could no longer be asked for through it.
       const int pid = t.Office().Pid();
       t.Excel().QuitApplication();
       EXPECT_TRUE(t.Excel().GetApplication().IsEmpty());
       EXPECT_FALSE(ProcessExists(pid));  // the next row starts a new office
     }},
};

RC_ENGINE_ROWS(workbook_access, kRows);

}  // namespace
}  // namespace rc::testing
