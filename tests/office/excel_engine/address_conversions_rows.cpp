// Address and column conversions, held against the office's own reading of the same addresses: its column
// names, the cells its address parser finds, the used area that a sort stores, the workbook's own file.
// They make no call of their own, so each also leaves the automation error code as it was.
#include <algorithm>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

using Bounds = WorkbookReader::Bounds;

constexpr int kUntouched = -7;

// The A1 address of one cell, as the office names its column.
std::string A1Of(EngineTable& t, int column, int row) {
  return t.Read().ColumnName(1, column) + std::to_string(row);
}

// The columns whose names the conversions are held against: one and two letters, their edges.
const int kColumns[] = {1, 2, 26, 27, 28, 52, 53, 256, 701, 702};

// A sort stores the used area's row count, which fills in the missing row at a range's second end.
int StoreUsedRowCount(EngineTable& t) {
  Text range = "A1:B4", keys = "B";
  t.Excel().SortRangeMultiKey(range, keys);
  EXPECT_EQ(t.Excel().usedRowCount, t.Read().UsedArea(1).lastRow);
  return t.Excel().usedRowCount;
}

const EngineRow kRows[] = {
    {"ColumnNumberToLetters",
     [](EngineTable& t) {
       for (int column : kColumns) {
         SetAutomationLastError(kUntouched);
         EXPECT_EQ(ToUtf8(t.Excel().ColumnNumberToLetters(column)), t.Read().ColumnName(1, column)) << column;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       EXPECT_EQ(ToUtf8(t.Excel().ColumnNumberToLetters(0)), "@");
       EXPECT_EQ(ToUtf8(t.Excel().ColumnNumberToLetters(703)), "[A");  // two characters at most
     }},
    {"ColumnNumberToLetters2",
     [](EngineTable& t) {
       for (int column : kColumns) {
         SetAutomationLastError(kUntouched);
         EXPECT_EQ(ToUtf8(t.Excel().ColumnNumberToLetters2(column)), t.Read().ColumnName(1, column))
             << column;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       EXPECT_EQ(ToUtf8(t.Excel().ColumnNumberToLetters2(0)), "");
     }},
    {"ColumnLettersToNumber",
     [](EngineTable& t) {
       for (int column : {1, 28, 256, 702, 16384}) {
         const std::string name = t.Read().ColumnName(1, column);
         std::string lower = name;
         std::transform(lower.begin(), lower.end(), lower.begin(), [](char c) { return c | 0x20; });
         Text letters = T(lower);
         SetAutomationLastError(kUntouched);
         EXPECT_EQ(t.Excel().ColumnLettersToNumber(letters), column) << name;
         EXPECT_EQ(ToUtf8(letters), name);  // upper-cased in the caller's variable
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
     }},
    {"FileNameOfPath",
     [](EngineTable& t) {
       const std::string stored = t.Read().FilePath();
       ASSERT_FALSE(stored.empty());
       Text path = FromUtf8(stored);
       SetAutomationLastError(kUntouched);
       EXPECT_EQ(ToUtf8(t.Excel().FileNameOfPath(path)), "book.xlsx");
       EXPECT_EQ(t.Excel().FileNameOfPath(path), t.Excel().GetActiveWorkbookName());
       Text folder = FromUtf8(stored.substr(0, stored.rfind('/') + 1));
       EXPECT_EQ(ToUtf8(t.Excel().FileNameOfPath(folder)), "");
     }},
    {"CellToR1C1",
     [](EngineTable& t) {
       const int used = StoreUsedRowCount(t);
       struct Case {
         const char* cell;
         int end;
         const char* office;  // the cell as the office would find it
       } cases[] = {{"b3", 1, "B3"}, {"$C$7", 2, "C7"}, {"ab10", 0, "AB10"}, {"Ａ１", 1, "A1"}};
       for (const Case& c : cases) {
         Text cell = T(c.cell);
         SetAutomationLastError(kUntouched);
         const Bounds b = t.Read().RangeBounds(1, c.office);
         EXPECT_EQ(ToUtf8(t.Excel().CellToR1C1(cell, c.end)),
                   "R" + std::to_string(b.firstRow) + "C" + std::to_string(b.firstColumn))
             << c.cell;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       Text column = "C";
       EXPECT_EQ(ToUtf8(t.Excel().CellToR1C1(column, 2)), "R" + std::to_string(used) + "C3");
       EXPECT_EQ(ToUtf8(t.Excel().CellToR1C1(column, 1)), "R1C3");
       EXPECT_EQ(ToUtf8(t.Excel().CellToR1C1(column)), "R" + std::to_string(used) + "C3");
     }},
    {"RangeToR1C1DefaultRows",
     [](EngineTable& t) {
       const int used = StoreUsedRowCount(t);
       Text range = "$b$2:$d$20";
       SetAutomationLastError(kUntouched);
       const Bounds b = t.Read().RangeBounds(1, "B2:D20");
       EXPECT_EQ(ToUtf8(t.Excel().RangeToR1C1DefaultRows(range)),
                 "R" + std::to_string(b.firstRow) + "C" + std::to_string(b.firstColumn) + ":R" +
                     std::to_string(b.lastRow) + "C" + std::to_string(b.lastColumn));
       EXPECT_EQ(ToUtf8(range), "$B$2:$D$20");
       EXPECT_EQ(AutomationLastError(), kUntouched);
       Text columns = "a:b";  // the rows a sort found in use
       EXPECT_EQ(ToUtf8(t.Excel().RangeToR1C1DefaultRows(columns)), "R1C1:R" + std::to_string(used) + "C2");
     }},
    {"RangeToR1C1",
     [](EngineTable& t) {
       struct Case {
         const char* range;
         const char* office;
       } cases[] = {{"a1:c10", "A1:C10"}, {"ＡＢ２:ＡＣ９", "AB2:AC9"}};
       for (const Case& c : cases) {
         Text range = T(c.range);
         SetAutomationLastError(kUntouched);
         const Bounds b = t.Read().RangeBounds(1, c.office);
         EXPECT_EQ(ToUtf8(t.Excel().RangeToR1C1(range)),
                   "R" + std::to_string(b.firstRow) + "C" + std::to_string(b.firstColumn) + ":R" +
                       std::to_string(b.lastRow) + "C" + std::to_string(b.lastColumn))
             << c.range;
         EXPECT_EQ(ToUtf8(range), c.office);
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       Text columns = "A:C";  // no default rows here
       EXPECT_EQ(ToUtf8(t.Excel().RangeToR1C1(columns)), "RC1:RC3");
     }},
    {"R1C1CellToA1",
     [](EngineTable& t) {
       struct Case {
         const char* cell;
         int row, column;
       } cases[] = {{"R1C1", 1, 1}, {"r10c27", 10, 27}, {"R2C702", 2, 702}};
       for (const Case& c : cases) {
         Text cell = T(c.cell);
         SetAutomationLastError(kUntouched);
         const std::string a1 = ToUtf8(t.Excel().R1C1CellToA1(cell));
         EXPECT_EQ(a1, A1Of(t, c.column, c.row)) << c.cell;
         EXPECT_EQ(t.Read().RangeBounds(1, a1), (Bounds{c.column, c.row, c.column, c.row})) << c.cell;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       Text noColumn = "R5";
       EXPECT_EQ(ToUtf8(t.Excel().R1C1CellToA1(noColumn)), "@");
     }},
    {"R1C1RangeToA1",
     [](EngineTable& t) {
       Text range = "r2c2:r30c28";
       SetAutomationLastError(kUntouched);
       const std::string a1 = ToUtf8(t.Excel().R1C1RangeToA1(range));
       EXPECT_EQ(a1, A1Of(t, 2, 2) + ":" + A1Of(t, 28, 30));
       EXPECT_EQ(t.Read().RangeBounds(1, a1), (Bounds{2, 2, 28, 30}));
       EXPECT_EQ(ToUtf8(range), "R2C2:R30C28");
       EXPECT_EQ(AutomationLastError(), kUntouched);
       Text one = "R1C1";
       EXPECT_EQ(ToUtf8(t.Excel().R1C1RangeToA1(one)), "@:@");
     }},
    {"IsAllDigits",
     [](EngineTable& t) {
       struct Case {
         std::string text;
         bool digits;
       } cases[] = {{std::to_string(t.Read().RangeBounds(1, "B1048576").firstRow), true},
                    {t.Read().CellText(1, "B2"), true},
                    {t.Read().CellText(1, "A2"), false},
                    {"12a", false},
                    {"１", false},
                    {"", false}};
       for (const Case& c : cases) {
         Text text = T(c.text);
         SetAutomationLastError(kUntouched);
         EXPECT_EQ(t.Excel().IsAllDigits(text), c.digits) << c.text;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
     }},
    {"IsAllUpperLetters",
     [](EngineTable& t) {
       struct Case {
         std::string text;
         bool letters;
       } cases[] = {{t.Read().ColumnName(1, 16384), true},
                    {t.Read().SheetNames()[1], false},
                    {"Ab", false},
                    {"", false}};
       for (const Case& c : cases) {
         Text text = T(c.text);
         SetAutomationLastError(kUntouched);
         EXPECT_EQ(t.Excel().IsAllUpperLetters(text), c.letters) << c.text;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
     }},
    {"ParseRangeRows",
     [](EngineTable& t) {
       struct Case {
         const char* range;
         int first, last;
       } cases[] = {{"B2:D20", 2, 20}, {"A01:B0020", 1, 20}, {"$C$3:$C$9", 3, 9}};
       for (const Case& c : cases) {
         Text range = c.range;
         int first = 0, last = 0;
         SetAutomationLastError(kUntouched);
         t.Excel().ParseRangeRows(range, first, last);
         const Bounds b = t.Read().RangeBounds(1, c.range);
         EXPECT_EQ(first, b.firstRow) << c.range;
         EXPECT_EQ(last, b.lastRow) << c.range;
         EXPECT_EQ(AutomationLastError(), kUntouched);
       }
       Text columns = "B:D";
       int first = 5, last = 9;
       t.Excel().ParseRangeRows(columns, first, last);
       EXPECT_EQ(first, 1);
       EXPECT_EQ(last, 0);  // no default for the last row here
     }},
};

RC_ENGINE_ROWS(address_conversions, kRows);

}  // namespace
}  // namespace rc::testing
