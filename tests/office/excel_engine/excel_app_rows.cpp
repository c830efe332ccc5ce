// The object and its held reference: destroying, copying, attaching and handing out the application, each
// checked on the office that the reference reaches.
#include "platform/office/office_servers.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

// Writes text into C1 of the active sheet through excel and reads it back natively.
void ExpectWritesThrough(EngineTable& t, ExcelApp& excel, const char* text) {
  Text c1 = "C1", value = T(text);
  excel.SetRangeValue(c1, value);
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(t.Read().CellText(1, "C1"), text);
}

const EngineRow kRows[] = {
    {"Destroy",
     [](EngineTable& t) {
       ExcelApp attached;
       ComObject application = t.Excel().GetApplication();
       attached.AttachApplication(application);
       application.Clear();
       attached.Destroy();  // lets go of its reference only: the office and its workbook stay
       EXPECT_TRUE(t.Office().Alive());
       EXPECT_EQ(t.Read().SheetNames(), (std::vector<std::string>{"数据", "Sheet2", "第三页"}));
       ExpectWritesThrough(t, t.Excel(), "仍在");
       ExcelApp empty;
       empty.Destroy();  // nothing held: nothing to release
     }},
    {"Clone",
     [](EngineTable& t) {
       t.Excel().usedRowCount = 12;
       std::unique_ptr<ExcelApp> copy = t.Excel().Clone();
       t.Excel().usedRowCount = 0;
       EXPECT_EQ(copy->usedRowCount, 12);
       ExpectWritesThrough(t, *copy, "副本");
       copy->Destroy();  // its own count: the source's reference stays
       ExpectWritesThrough(t, t.Excel(), "原本");
     }},
    {"AttachApplication",
     [](EngineTable& t) {
       ExcelApp attached;
       ComObject application = t.Excel().GetApplication();
       SetAutomationLastError(0);
       EXPECT_TRUE(attached.AttachApplication(application));
       ExpectWritesThrough(t, attached, "附上");
       SetAutomationLastError(-3);  // reports the last call made before it
       ComObject empty;
       EXPECT_FALSE(attached.AttachApplication(empty));
       EXPECT_TRUE(attached.GetApplication().IsEmpty());
       EXPECT_TRUE(t.Office().Alive());
       attached.Destroy();
     }},
    {"GetApplication",
     [](EngineTable& t) {
       ComObject first = t.Excel().GetApplication();
       ComObject second = t.Excel().GetApplication();
       ASSERT_FALSE(first.IsEmpty());
       first.Clear();  // each reference is the caller's own
       ComObject range = second.ReadObject("Range", {"D2"});
       EXPECT_TRUE(range.Write("Value", {}, Variant::FromText(T("引用"))));
       EXPECT_EQ(t.Read().CellText(1, "D2"), "引用");
       EXPECT_EQ(ProcessOf(second).Pid(), t.Office().Pid());
     }},
};

RC_ENGINE_ROWS(excel_app, kRows);

}  // namespace
}  // namespace rc::testing
