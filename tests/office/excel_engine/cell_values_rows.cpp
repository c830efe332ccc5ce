// Cell values, reads and selections: values and formulas written and read back from the document, range
// properties against the office's own, the used range, the active cell, selections, the Variant builders,
// text parsed into columns and worksheet functions.
#include <cmath>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

using Bounds = WorkbookReader::Bounds;
const Bounds kWholeSheet{1, 1, 16384, 1048576};

// std::stod throws when the text does not begin with a number, so an empty answer ends the row
// instead of passing as 0.
double Number(const Text& text) { return std::stod(ToUtf8(text)); }

// The value of a Variant that holds a range, read through the range.
std::string ValueOf(const Variant& range) { return ToUtf8(ComObject(range.AsObject()).ReadText("Value")); }

// Expected values rest on the workbook a row starts with: on sheet 1, A1 reads 姓名, A2 张三, B2 holds
// 90 and B4 holds 70, and there are three sheets. Changing that workbook moves the numbers below.
// Bounds are written first column, first row, last column, last row.
const EngineRow kRows[] = {
    {"SetCellValue",
     [](EngineTable& t) {
       struct Case {
         int sheet, row, column;
         const char* text;
         const char* address;
       } cases[] = {{1, 5, 1, "赵六", "A5"}, {2, 2, 3, "12", "C2"}, {1, 2, 2, "", "B2"}};
       // The call takes the row before the column, so row 2 and column 3 mean C2. The empty text
       // is a valid write that leaves B2 blank.
       for (const Case& c : cases) {
         Text text = T(c.text);
         EXPECT_TRUE(t.Excel().SetCellValue(c.sheet, c.row, c.column, text)) << c.address;
         EXPECT_EQ(t.Read().CellText(c.sheet, c.address), c.text) << c.address;
       }
       // CellText reads "12" for a text and for a number alike; only the numeric value tells them
       // apart.
       EXPECT_EQ(t.Read().CellValue(2, "C2"), 12);  // a number text becomes a number
       Text lost = "x";
       // Sheet 7 is beyond the three sheets, and row 0 is invalid because rows count from 1.
       EXPECT_FALSE(t.Excel().SetCellValue(7, 1, 1, lost));
       EXPECT_FALSE(t.Excel().SetCellValue(1, 0, 1, lost));
       // The refused write to row 0 must not land in the first row instead.
       EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名");
     }},
    {"SetRangeValue",
     [](EngineTable& t) {
       Text c1 = "C1", beijing = T("北京"), block = "D1:E2", number = "7";
       t.Excel().SetRangeValue(c1, beijing);
       EXPECT_EQ(AutomationLastError(), 0);
       t.Excel().SetRangeValue(block, number);
       WorkbookReader now(t.Office());
       EXPECT_EQ(now.CellText(1, "C1"), "北京");
       // One value given for a block fills each of its four cells, again as a number.
       for (const char* cell : {"D1", "E1", "D2", "E2"}) EXPECT_EQ(now.CellValue(1, cell), 7) << cell;
     }},
    {"SetRangeFormula",
     [](EngineTable& t) {
       Text c2 = "C2", formula = "=B2*2", block = "D2:D4", arrayFormula = "=B2:B4+1";
       t.Excel().SetRangeFormula(c2, formula);
       EXPECT_EQ(AutomationLastError(), 0);
       // The true flag enters one array formula over the whole block rather than a separate
       // formula in each cell.
       t.Excel().SetRangeFormula(block, arrayFormula, true);
       EXPECT_EQ(AutomationLastError(), 0);
       WorkbookReader now(t.Office());
       EXPECT_EQ(now.CellFormula(1, "C2"), "=B2*2");
       // B2 holds 90, so =B2*2 gives 180.
       EXPECT_EQ(now.CellValue(1, "C2"), 180);
       // The braces mark a member of an array formula. D4 is the third member and takes the third
       // element, B4 + 1 = 71.
       EXPECT_EQ(now.CellFormula(1, "D3"), "{=B2:B4+1}");
       EXPECT_EQ(now.CellValue(1, "D4"), 71);
     }},
    {"GetRangeFormula",
     [](EngineTable& t) {
       Text c2 = "C2", formula = "=SUM(B2:B4)";
       t.Excel().SetRangeFormula(c2, formula);
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeFormula(c2)), t.Read().CellFormula(1, "C2"));
       Text a2 = "A2";
       // A cell without a formula answers with its content, so A2 gives its text.
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeFormula(a2)), t.Read().CellText(1, "A2"));
     }},
    {"GetCellValue",
     [](EngineTable& t) {
       struct Case {
         int row, column;
         const char* address;
       } cases[] = {{2, 2, "B2"}, {3, 1, "A3"}, {9, 9, "I9"}};
       for (const Case& c : cases) {
         Variant cell = t.Excel().GetCellValue(1, c.row, c.column);
         // The result is the cell's range object and not its value, which is why ValueOf reads it.
         // The assertion stops the row before AsObject is used on another type. I9 shows that a
         // blank cell still yields an object.
         ASSERT_EQ(cell.Type(), VariantType::Object) << c.address;
         EXPECT_EQ(ValueOf(cell), t.Read().CellText(1, c.address)) << c.address;
       }
       // A missing sheet gives an Empty Variant and sets the error, unlike a blank cell on an
       // existing sheet.
       EXPECT_EQ(t.Excel().GetCellValue(7, 1, 1).Type(), VariantType::Empty);
       EXPECT_NE(AutomationLastError(), 0);
     }},
    {"GetRangeObject",
     [](EngineTable& t) {
       Text range = "A2";
       t.Excel().GetRangeObject(range, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       t.Excel().GetRangeObject(range, 9);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");  // reads only
       // Fetching a range must not move the selection, which is still A1.
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{1, 1, 1, 1}));
     }},
    {"GetRangeColumnWidthText",
     [](EngineTable& t) {
       WorkbookReader now(t.Office());
       // Column B is set to twice column A, so the check needs only a ratio and does not depend on
       // the default width.
       now.SetColumnWidth(1, 2, 2 * now.ColumnWidth(1, 1));
       Text a1 = "A1", b1 = "B1";
       const double a = Number(t.Excel().GetRangeColumnWidthText(1, a1, 0, 0, 0));
       const double b = Number(t.Excel().GetRangeColumnWidthText(1, b1, 0, 0, 0));
       EXPECT_GT(a, 0);
       // Characters of the standard font, with a part of one on top of the native width.
       const double extra = 182.0 / 256.0;
       // The fixed part has to be added before doubling. If a is 8.29, a + extra is about 9, twice
       // that is 18, and b should be near 17.29. The tolerance covers rounding.
       EXPECT_NEAR(b + extra, 2 * (a + extra), 0.1);
       Text lost = "A1";
       // Compared as text, because Number would throw on the empty answer for a missing sheet.
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeColumnWidthText(9, lost, 0, 0, 0)), "");
     }},
    {"GetRangeRowHeightText",
     [](EngineTable& t) {
       WorkbookReader now(t.Office());
       now.SetRowHeight(1, 3, 1000);  // 10 mm
       for (int row : {2, 3}) {
         Text cell = "A" + std::to_string(row);
         const double points = Number(t.Excel().GetRangeRowHeightText(1, cell, 0, 0, 0));
         // Native heights are in hundredths of a millimetre, 2540 to the inch, and points are 72
         // to the inch: 1000 * 72 / 2540 is about 28.3. Row 2 keeps the height it had, so an
         // untouched row is covered too.
         EXPECT_NEAR(points, now.RowHeight(1, row) * 72.0 / 2540.0, 0.5) << row;
       }
     }},
    {"GetRangeInteriorColor",
     [](EngineTable& t) {
       struct Case {
         sal_Int32 native;  // red in the high byte
         int color;         // red in the low byte
       } cases[] = {{0xFF0000, 0x0000FF}, {0x00FF00, 0x00FF00}, {0x123456, 0x563412}};
       for (const Case& c : cases) {
         // The fill is set through the document and not through SetRangeInteriorColor, so a
         // matching mistake in both directions cannot cancel out.
         t.Read().SetRangeProperty(1, "A1", "CellBackColor", css::uno::Any(c.native));
         Text a1 = "A1";
         EXPECT_EQ(t.Excel().GetRangeInteriorColor(a1, 1), c.color) << std::hex << c.native;
       }
       Text a1 = "A1";
       // A1 on sheet 1 still holds the last fill of the loop, so 0 shows that a missing sheet does
       // not fall back to the first one.
       EXPECT_EQ(t.Excel().GetRangeInteriorColor(a1, 9), 0);
     }},
    {"GetRangeFontColorIndex",
     [](EngineTable& t) {
       struct Case {
         sal_Int32 native;
         int index;  // in the 56-colour palette
       } cases[] = {{0x000000, 1}, {0xFF0000, 3}, {0x0000FF, 5}, {0xFFFF00, 6}};
       for (const Case& c : cases) {
         t.Read().SetRangeProperty(1, "B2", "CharColor", css::uno::Any(c.native));
         Text b2 = "B2";
         // Palette indexes start at 1, which is why black gives 1 and not 0.
         EXPECT_EQ(t.Excel().GetRangeFontColorIndex(b2, 1), c.index) << std::hex << c.native;
       }
     }},
    {"GetWindowHandle",
     [](EngineTable& t) {
       // The office runs without windows: there is no handle to give.
       ComObject application = t.Excel().GetApplication();
       EXPECT_EQ(t.Excel().GetWindowHandle(application), 0);
       // The exact code is expected here, where other rows accept any non-zero error.
       EXPECT_EQ(AutomationLastError(), -3);
       EXPECT_EQ(t.Read().SheetNames().size(), 3u);
     }},
    {"GetUsedRangeSize",
     [](EngineTable& t) {
       Text far = "D9", value = "x";
       // A value in D9 stretches the used range, so the size differs from that of the starting
       // data.
       t.Excel().SetRangeValue(far, value);
       // Starting at -1 shows that the call really writes both results, including the zeros
       // expected after the close.
       int rows = -1, columns = -1;
       // An empty text means success; a failure returns its message instead.
       EXPECT_EQ(t.Excel().GetUsedRangeSize(rows, columns), "");
       const Bounds used = t.Read().UsedArea(1);
       // Both ends count: rows 1 to 9 give 9 - 1 + 1 = 9.
       EXPECT_EQ(rows, used.lastRow - used.firstRow + 1);
       EXPECT_EQ(columns, used.lastColumn - used.firstColumn + 1);
       EXPECT_EQ(rows, 9);
       // Closing comes last because the checks above need the document. Afterwards the call must
       // report the missing object and reset both sizes to 0.
       CloseAllDocuments(t.Office());
       EXPECT_EQ(ToUtf8(t.Excel().GetUsedRangeSize(rows, columns)), "对象为空");
       EXPECT_EQ(rows, 0);
       EXPECT_EQ(columns, 0);
     }},
    {"GetActiveCellRow",
     [](EngineTable& t) {
       // Without an address the call reports on the current selection and leaves it alone.
       EXPECT_EQ(t.Excel().GetActiveCellRow(), t.Read().SelectedCells().firstRow);
       Text b3 = "B3";
       // With an address the cell is selected first, so asking for the row also moves the
       // selection.
       EXPECT_EQ(t.Excel().GetActiveCellRow(b3, 1), 3);
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{2, 3, 2, 3}));
       Text block = "C7:D9";
       // For a block the top row is returned, while the whole of C7:D9 becomes selected.
       EXPECT_EQ(t.Excel().GetActiveCellRow(block), 7);  // the active sheet's
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{3, 7, 4, 9}));
     }},
    {"GetActiveCellColumn",
     [](EngineTable& t) {
       Text ab5 = "AB5";
       // AB is column 1 * 26 + 2 = 28, a two-letter name that a single-letter conversion would get
       // wrong.
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveCellColumn(ab5, 1)), t.Read().ColumnName(1, 28));
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{28, 5, 28, 5}));
       // The last argument asks for the number instead of the letters. This call and the next give
       // no address and rely on AB5 still being selected.
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveCellColumn({}, {}, 1)), "28");
       EXPECT_EQ(ToUtf8(t.Excel().GetActiveCellColumn()), "AB");
     }},
    {"SelectRange",
     [](EngineTable& t) {
       Text block = "A2:B3";
       ComObject selection = t.Excel().SelectRange(block);
       // The assertion keeps the read of Address below from running on an empty object.
       ASSERT_FALSE(selection.IsEmpty()) << AutomationLastError();
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{1, 2, 2, 3}));
       EXPECT_EQ(ToUtf8(selection.ReadText("Address")), "$A$2:$B$3");
     }},
    {"SelectRangeOnSheet",
     [](EngineTable& t) {
       Text c5 = "C5";
       t.Excel().SelectRangeOnSheet(1, c5);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().SelectedCells(), (Bounds{3, 5, 3, 5}));
       EXPECT_EQ(t.Read().ActiveSheetName(), "数据");
     }},
    {"SelectColumns",
     [](EngineTable& t) {
       // left is what the call leaves in the caller's text: a single name is upper-cased and
       // doubled, so "c" becomes "C:C", while a span such as "B:D" stays as given.
       struct Case {
         const char* given;
         const char* left;
         Bounds selected;
       } cases[] = {{"c", "C:C", {3, 1, 3, 1048576}},
                    {"ab", "AB:AB", {28, 1, 28, 1048576}},
                    {"B:D", "B:D", {2, 1, 4, 1048576}}};
       for (const Case& c : cases) {
         // The text is an in-out argument, so each pass needs one of its own.
         Text columns = c.given;
         t.Excel().SelectColumns(1, columns);
         EXPECT_EQ(ToUtf8(columns), c.left);
         // A whole column runs from row 1 to row 1048576, the last row of a sheet.
         EXPECT_EQ(t.Read().SelectedCells(), c.selected) << c.given;
       }
     }},
    {"SelectRows",
     [](EngineTable& t) {
       // As with columns, a single row is rewritten as a span, "3" to "3:3". A whole row reaches
       // column 16384.
       struct Case {
         const char* given;
         const char* left;
         Bounds selected;
       } cases[] = {{"3", "3:3", {1, 3, 16384, 3}}, {"2:4", "2:4", {1, 2, 16384, 4}}};
       for (const Case& c : cases) {
         Text rows = c.given;
         t.Excel().SelectRows(1, rows);
         EXPECT_EQ(ToUtf8(rows), c.left);
         EXPECT_EQ(t.Read().SelectedCells(), c.selected) << c.given;
       }
     }},
    {"MakeVariant",
     [](EngineTable& t) {
       // Each Variant written into a cell and read back from the document.
       Text text = T("文本");
       // The cases show the order of choice: a text wins over a number, the number is used when
       // the text is empty, then the truth value, and with nothing given the result is 0. A text
       // cell has the numeric value 0, and TRUE counts as 1.
       struct Case {
         Variant value;
         const char* cell;
         double number;
         const char* shown;
       } cases[] = {{t.Excel().MakeVariant(text, 2.5), "C1", 0, "文本"},
                    {t.Excel().MakeVariant({}, 2.5), "C2", 2.5, "2.5"},
                    {t.Excel().MakeVariant({}, {}, true), "C3", 1, "TRUE"},
                    {t.Excel().MakeVariant(), "C4", 0, "0"}};
       // The reference makes the Clear at the end of the pass act on the table's own Variant and
       // not on a copy.
       for (Case& c : cases) {
         ComObject cell = t.Excel().GetApplication().ReadObject("Range", {c.cell});
         EXPECT_TRUE(cell.Write("Value", {}, c.value)) << c.cell;
         EXPECT_EQ(t.Read().CellText(1, c.cell), c.shown) << c.cell;
         EXPECT_EQ(t.Read().CellValue(1, c.cell), c.number) << c.cell;
         c.value.Clear();
       }
     }},
    {"GetRangeVariant",
     [](EngineTable& t) {
       Text a2 = "A2", from = "B2", to = "B3";
       Variant one = t.Excel().GetRangeVariant(a2);
       ASSERT_EQ(one.Type(), VariantType::Object);
       EXPECT_EQ(ValueOf(one), t.Read().CellText(1, "A2"));
       Variant two = t.Excel().GetRangeVariant(from, to);
       ASSERT_EQ(two.Type(), VariantType::Object);
       // The Variant refers to the live range: writing 5 through it changes B2 and B3 in the
       // document, and B4 keeps its 70.
       EXPECT_TRUE(ComObject(two.AsObject()).Write("Value", {}, Variant::Int(5)));
       EXPECT_EQ(t.Read().CellValue(1, "B2"), 5);
       EXPECT_EQ(t.Read().CellValue(1, "B3"), 5);
       EXPECT_EQ(t.Read().CellValue(1, "B4"), 70);
       CloseAllDocuments(t.Office());
       // With no document open the result is Empty, not an object.
       EXPECT_EQ(t.Excel().GetRangeVariant(a2).Type(), VariantType::Empty);
     }},
    {"ParseText",
     [](EngineTable& t) {
       // The name and sheet are new, so the later steps rely only on these cells. C1 holds a parse
       // line for the second step.
       ASSERT_TRUE(t.OpenNew("分列.xlsx", {{"表",
                                            {TextCell("A1", "ABC DEFGH"), TextCell("A2", "XYZ 12345"),
                                             TextCell("A3", "QQ"), TextCell("C1", "[xx] [x]"),
                                             TextCell("A5", "2024 01 abc"), TextCell("A6", "1999 12 x")}}}));
       // The selected cells, cut where the parse line's brackets stand; the text past the last break
       // stays whole.
       Text block = "A1:A3", line = "[xxx] [xxxxx]";
       // ParseText takes its source from the selection, so the range has to be selected before
       // each call.
       t.Excel().SelectRange(block);
       EXPECT_EQ(t.Excel().ParseText(line).Type(), VariantType::Empty);
       EXPECT_EQ(AutomationLastError(), 0);
       {
         WorkbookReader now(t.Office());
         // Brackets take no width, and the blank between two groups stands for a character that is
         // dropped: three characters make ABC, the space goes, and DEFGH follows.
         EXPECT_EQ(now.CellText(1, "A1"), "ABC");
         EXPECT_EQ(now.CellText(1, "B1"), "DEFGH");
         EXPECT_EQ(now.CellText(1, "A2"), "XYZ");
         // Pieces are entered like typed values, so a piece made of digits becomes a number.
         EXPECT_EQ(now.CellValue(1, "B2"), 12345);
         EXPECT_EQ(now.CellText(1, "A3"), "QQ");
         // QQ ends before the first break, so nothing is left for column B.
         EXPECT_EQ(now.CellText(1, "B3"), "");
       }
       // The parse line read from a cell, the pieces written from a destination's top left.
       Text dates = "A5:A6", lineCell = "C1", destination = "E5";
       t.Excel().SelectRange(dates);
       t.Excel().ParseText(lineCell, destination);
       EXPECT_EQ(AutomationLastError(), 0);
       {
         WorkbookReader now(t.Office());
         // With "[xx] [x]" the text "2024 01 abc" gives 20, loses the third character, 2, and
         // leaves "4 01 abc". The last group has one x but still takes all the rest.
         EXPECT_EQ(now.CellValue(1, "E5"), 20);
         EXPECT_EQ(now.CellText(1, "F5"), "4 01 abc");
         EXPECT_EQ(now.CellValue(1, "E6"), 19);
         EXPECT_EQ(now.CellText(1, "F6"), "9 12 x");
         EXPECT_EQ(now.CellText(1, "A5"), "2024 01 abc");  // the source stays
       }
       // Without a parse line, the breaks follow the spacing of the first cell.
       t.Excel().SelectRange(dates);
       // The first cell, "2024 01 abc", has words starting at characters 1, 6 and 9, and "1999 12
       // x" is cut at the same places. No destination is given, so the pieces overwrite the source
       // from A5 on.
       t.Excel().ParseText();
       EXPECT_EQ(AutomationLastError(), 0);
       WorkbookReader now(t.Office());
       EXPECT_EQ(now.CellValue(1, "A5"), 2024);
       // The piece "01" is stored as the number 1, so its leading zero is gone.
       EXPECT_EQ(now.CellValue(1, "B5"), 1);
       EXPECT_EQ(now.CellText(1, "C5"), "abc");
       EXPECT_EQ(now.CellValue(1, "A6"), 1999);
       EXPECT_EQ(now.CellValue(1, "B6"), 12);
       EXPECT_EQ(now.CellText(1, "C6"), "x");
       // Only one column is parsed: a wider selection is refused whole.
       Text wide = "A5:B6";
       t.Excel().SelectRange(wide);
       t.Excel().ParseText(line);
       EXPECT_NE(AutomationLastError(), 0);
       // These are the values left by the parse before, so a refusal that had already cut some
       // cells would show here.
       EXPECT_EQ(t.Read().CellValue(1, "A5"), 2024);
       EXPECT_EQ(t.Read().CellValue(1, "B5"), 1);
     }},
    {"EvaluateWorksheetFunction",
     [](EngineTable& t) {
       WorkbookReader now(t.Office());
       // The inputs are read from the document, so the expected results follow the data instead of
       // repeating it.
       const double b2 = now.CellValue(1, "B2"), b3 = now.CellValue(1, "B3"), b4 = now.CellValue(1, "B4");
       struct Case {
         const char* words;
         double value;
       } cases[] = {{"", b2 + b3 + b4},
                    {"加总", b2 + b3 + b4},
                    {"计数", 3},
                    {"数字计数", 3},
                    {"最大值", std::fmax(b2, std::fmax(b3, b4))},
                    {"最小值", std::fmin(b2, std::fmin(b3, b4))},
                    {"平均值", (b2 + b3 + b4) / 3},
                    {"中位数", 0}};
       // An empty word means the sum, the same as 加总. A word that is not known, here 中位数, gives 0.
       // Results are compared exactly, without a tolerance.
       for (const Case& c : cases) {
         Text range = "B2:B4", function = T(c.words);
         EXPECT_EQ(t.Excel().EvaluateWorksheetFunction(range, function), c.value) << c.words;
       }
       Text all = "A1:B4", countAll = T("计数"), countNumbers = T("数字计数");
       // B2:B4 cannot separate the two counts, as both give 3 there. Over A1:B4, 计数 counts all 4 *
       // 2 = 8 filled cells, and 数字计数 only the three numbers.
       EXPECT_EQ(t.Excel().EvaluateWorksheetFunction(all, countAll), 8);
       EXPECT_EQ(t.Excel().EvaluateWorksheetFunction(all, countNumbers), 3);
     }},
};

RC_ENGINE_ROWS(cell_values, kRows);

}  // namespace
}  // namespace rc::testing
