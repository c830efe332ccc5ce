// Pivot tables on the office's data pilot: built, trimmed to the filled headers, fields and data fields
// placed.
#include "tests/office/excel_engine/engine_table.h"
#include "tests/office/excel_engine/pivot_reader.h"

namespace rc::testing {
namespace {

using Cells = std::vector<std::string>;

// Sales by region (区) and product (品): 东 甲 1, 西 乙 2, 东 乙 4, 西 甲 8.
const std::vector<FixtureSheet> kSales = {
    {"销售",
     {TextCell("A1", "区"), TextCell("B1", "品"), TextCell("C1", "量"), TextCell("A2", "东"),
      TextCell("B2", "甲"), Number("C2", 1), TextCell("A3", "西"), TextCell("B3", "乙"), Number("C3", 2),
      TextCell("A4", "东"), TextCell("B4", "乙"), Number("C4", 4), TextCell("A5", "西"), TextCell("B5", "甲"),
      Number("C5", 8)}},
    {"报表", {}}};

const char* kTable = "数据透视表1";

// The table on 报表 at B3: the given row fields, the sum of 量 as its data.
void BuildOnReport(EngineTable& t, const char* rows) {
  ASSERT_TRUE(t.OpenNew("pivot.xlsx", kSales));
  Text source = T("销售"), range = "A1:C5", target = T("报表"), cell = "B3", rowFields = T(rows), columns,
       data = T("量");
  t.Excel().BuildPivotTable(source, range, target, cell, rowFields, columns, data);
  ASSERT_EQ(AutomationLastError(), 0);
}

PivotLayout Report(EngineTable& t) {
  std::optional<PivotLayout> pivot = ReadPivot(t.Read(), "报表", kTable);
  EXPECT_TRUE(pivot) << "no pivot table on 报表";
  return pivot.value_or(PivotLayout{});
}

const EngineRow kRows[] = {
    {"BuildPivotTable",
     [](EngineTable& t) {
       ASSERT_TRUE(t.OpenNew("pivot.xlsx", kSales));
       // A target sheet that does not exist is added under that name.
       Text source = T("销售"), range = "a1:c5", target = T("汇总"), cell = "b3", rows = T("区"),
            columns = T("品"), data = T("量");
       t.Excel().BuildPivotTable(source, range, target, cell, rows, columns, data);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(ToUtf8(range), "A1:C5");
       EXPECT_EQ(ToUtf8(cell), "B3");
       std::optional<PivotLayout> pivot = ReadPivot(t.Read(), "汇总", kTable);
       ASSERT_TRUE(pivot);
       EXPECT_EQ(pivot->source, "A1:C5");
       EXPECT_EQ(pivot->corner, "B3");
       EXPECT_EQ(pivot->data, Cells{"求和项:量"});
       EXPECT_EQ(pivot->RowOf("区"), (Cells{"区", "甲", "乙", "Total Result"}));
       EXPECT_EQ(pivot->RowOf("东"), (Cells{"东", "1", "4", "5"}));
       EXPECT_EQ(pivot->RowOf("Total Result"), (Cells{"Total Result", "9", "6", "15"}));
       EXPECT_EQ(t.Read().ActiveSheetName(), "汇总");
     }},
    {"BuildPivotTableAutoRange",
     [](EngineTable& t) {
       ASSERT_TRUE(t.OpenNew("pivot.xlsx", kSales));
       // Row 1 is filled in A to C only: the range is cut there; the new sheet's name comes back.
       Text source = T("销售"), range = "a1:f5", target, cell = "A1", rows = T("品"), data = T("量");
       t.Excel().BuildPivotTableAutoRange(source, range, target, cell, rows, {}, data);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(ToUtf8(range), "A:C");
       ASSERT_FALSE(ToUtf8(target).empty());
       std::optional<PivotLayout> pivot = ReadPivot(t.Read(), ToUtf8(target), kTable);
       ASSERT_TRUE(pivot) << ToUtf8(target);
       EXPECT_EQ(pivot->source, "A1:C5");  // the used rows of 销售
       EXPECT_EQ(pivot->corner, "A1");
       EXPECT_EQ(pivot->RowOf("甲"), (Cells{"甲", "9"}));
       EXPECT_EQ(pivot->RowOf("乙"), (Cells{"乙", "6"}));
     }},
    {"SetPivotDataFieldPlacement",
     [](EngineTable& t) {
       BuildOnReport(t, "区");
       Text sheet = T("报表"), name = T(kTable), field = T("量");
       t.Excel().AddPivotDataField(sheet, name, field, 3, 0);
       // Mode 0: the data captions go to the row area, first.
       t.Excel().SetPivotDataFieldPlacement(sheet, name, 0, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       PivotLayout rows = Report(t);
       EXPECT_EQ(rows.RowOf("Data"), (Cells{"Data", "区", ""}));
       EXPECT_EQ(rows.RowOf("求和项:量"), (Cells{"求和项:量", "东", "5"}));
       EXPECT_EQ(rows.RowOf("最大值项:量"), (Cells{"最大值项:量", "东", "4"}));
       // Mode 1: back to the column area.
       t.Excel().SetPivotDataFieldPlacement(sheet, name, 1, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Report(t).RowOf("区"), (Cells{"区", "求和项:量", "最大值项:量"}));
     }},
    {"SetPivotFieldPlacement",
     [](EngineTable& t) {
       BuildOnReport(t, "区|品");
       EXPECT_EQ(Report(t).RowOf("区"), (Cells{"区", "品", "求和项:量"}));
       Text sheet = T("报表"), name = T(kTable), field = T("品");
       t.Excel().SetPivotFieldPlacement(sheet, name, field, 0, 1);  // first of the rows
       EXPECT_EQ(AutomationLastError(), 0);
       PivotLayout first = Report(t);
       EXPECT_EQ(first.RowOf("品"), (Cells{"品", "区", "求和项:量"}));
       EXPECT_EQ(first.RowOf("甲"), (Cells{"甲", "东", "1"}));
       t.Excel().SetPivotFieldPlacement(sheet, name, field, 1, 1);  // the column area
       EXPECT_EQ(AutomationLastError(), 0);
       PivotLayout columns = Report(t);
       EXPECT_EQ(columns.RowOf("区"), (Cells{"区", "甲", "乙", "Total Result"}));
       EXPECT_EQ(columns.RowOf("西"), (Cells{"西", "8", "2", "10"}));
     }},
    {"AddPivotDataField",
     [](EngineTable& t) {
       BuildOnReport(t, "区");
       Text sheet = T("报表"), name = T(kTable), field = T("量");
       struct Case {
         int function;
         const char* caption;
         const char* east;  // the function over 东's 1 and 4
       } cases[] = {
           {0, "计数项:量", "2"}, {3, "最大值项:量", "4"}, {4, "最小值项:量", "1"}, {12, "求和项:量", "5"}};
       Cells data = {"求和项:量"}, east = {"东", "5"};
       for (const Case& c : cases) {
         t.Excel().AddPivotDataField(sheet, name, field, c.function, 0);
         EXPECT_EQ(AutomationLastError(), 0) << c.function;
         data.push_back(c.caption);
         east.push_back(c.east);
       }
       PivotLayout pivot = Report(t);
       EXPECT_EQ(pivot.data.size(), data.size());
       EXPECT_EQ(pivot.RowOf("区"),
                 (Cells{"区", "求和项:量", "计数项:量", "最大值项:量", "最小值项:量", "求和项:量"}));
       EXPECT_EQ(pivot.RowOf("东"), east);
     }},
};

RC_ENGINE_ROWS(pivot_tables, kRows);

}  // namespace
}  // namespace rc::testing
