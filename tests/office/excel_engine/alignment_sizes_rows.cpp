// The layout of cells: alignment, orientation, wrapping and shrinking, auto-fit, widths and heights, the
// standard width, hidden rows and columns.
#include <com/sun/star/table/CellHoriJustify.hpp>
#include <com/sun/star/table/CellOrientation.hpp>
#include <com/sun/star/table/CellVertJustify2.hpp>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

namespace justify = css::table;

// A failed extraction leaves the value-initialised T, so a property of an unexpected type reads as
// 0, false or the enumerator of value 0. T therefore has to fit the UNO type of the property, as
// the readers below choose it.
template <class T>
T Get(const css::uno::Any& any) {
  T value{};
  any >>= value;
  return value;
}

// HoriJustify travels as a UNO enum, and an Any holding an enum extracts into that very enum type,
// not into an integer.
css::table::CellHoriJustify Horizontal(EngineTable& t, const char* cell) {
  return Get<css::table::CellHoriJustify>(t.Read().RangeProperty(1, cell, "HoriJustify"));
}
// VertJustify comes as a plain integer that is matched against the constants of CellVertJustify2,
// hence sal_Int32 here and no enum.
sal_Int32 Vertical(EngineTable& t, const char* cell) {
  return Get<sal_Int32>(t.Read().RangeProperty(1, cell, "VertJustify"));
}
// The native angle is in hundredths of a degree: 90 degrees read back as 9000.
sal_Int32 Rotation(EngineTable& t, const char* cell) {
  return Get<sal_Int32>(t.Read().RangeProperty(1, cell, "RotateAngle"));
}
bool Flag(EngineTable& t, const char* cell, const char* name) {
  return Get<bool>(t.Read().RangeProperty(1, cell, name));
}
// Measures a column of sheet 1, counted from 1 for A, in hundredths of a millimetre. The engine's
// own widths are in characters, so the rows compare these values with one another and not with the
// number they passed in.
sal_Int32 ColumnWidth(EngineTable& t, int column) {
  return Get<sal_Int32>(t.Read().ColumnProperty(1, column, "Width"));
}

// The sheet 数据 with a long text in A1 and two lines in A2, for the auto-fits.
void OpenLongTexts(EngineTable& t) {
  // A1 is far wider than a standard column, so fitting column A has a clear effect, while B1 is
  // short and its column keeps a standard width to compare with. ASSERT_TRUE has to sit in a
  // function returning void, and it ends this helper, not the row that called it.
  ASSERT_TRUE(t.OpenNew("long.xlsx", {{"数据",
                                       {TextCell("A1", "一段相当长的文字，比标准列宽宽得多得多"),
                                        TextCell("A2", "短"), TextCell("B1", "x")}}}));
}

// Each row pairs the name of an operation with its check. Where an operation returns nothing, the
// check takes success from AutomationLastError() and the effect from the native properties. Rows
// that open no workbook work on the one already there.
const EngineRow kRows[] = {
    {"SetRangeAlignment",
     [](EngineTable& t) {
       Text range = "A1:B2";
       // centred, no indent, top, no added indent, wrapped, not shrunk, not merged, by context, 90 degrees
       t.Excel().SetRangeAlignment(1, range, -4108, 0, -4160, false, true, false, false, -5002, 90);
       // The properties are read from different cells of A1:B2, so a format that reached just the
       // first cell would fail here.
       EXPECT_EQ(Horizontal(t, "B2"), css::table::CellHoriJustify_CENTER);
       EXPECT_EQ(Vertical(t, "B2"), justify::CellVertJustify2::TOP);
       EXPECT_TRUE(Flag(t, "A1", "IsTextWrapped"));
       EXPECT_EQ(Rotation(t, "A2"), 9000);
       EXPECT_FALSE(t.Read().IsMerged(1, "A1:B2"));
       // left with an indent of 2, merged
       t.Excel().SetRangeAlignment(1, range, -4131, 2, -4160, false, false, false, true, -5002, 0);
       EXPECT_TRUE(t.Read().IsMerged(1, "A1:B2"));
       // ParaIndent is a length, not the 2 indent steps passed in, so the check asks just for some
       // indent.
       EXPECT_GT(Get<sal_Int16>(t.Read().RangeProperty(1, "A1", "ParaIndent")), 0);
     }},
    {"SetRangeHorizontalAlignment",
     [](EngineTable& t) {
       // Neighbouring cases expect different values, so a call that changed nothing fails at the
       // next case instead of passing on what the last one left.
       const struct {
         int constant;
         css::table::CellHoriJustify native;
       } cases[] = {{-4152, css::table::CellHoriJustify_RIGHT},
                    {-4108, css::table::CellHoriJustify_CENTER},
                    {-4131, css::table::CellHoriJustify_LEFT}};
       for (const auto& c : cases) {
         Text range = "A1:A4";
         // The call takes no sheet number, while the check reads sheet 1: the range has to be
         // resolved there.
         t.Excel().SetRangeHorizontalAlignment(range, c.constant);
         EXPECT_EQ(AutomationLastError(), 0) << c.constant;
         EXPECT_EQ(Horizontal(t, "A3"), c.native) << c.constant;
       }
     }},
    {"SetRangeVerticalAlignment",
     [](EngineTable& t) {
       // -4108 stands for the centre on this axis as on the horizontal one, but the native values
       // come from another set of constants.
       const struct {
         int constant;
         sal_Int32 native;
       } cases[] = {{-4160, justify::CellVertJustify2::TOP},
                    {-4108, justify::CellVertJustify2::CENTER},
                    {-4107, justify::CellVertJustify2::BOTTOM}};
       for (const auto& c : cases) {
         Text range = "B2:B3";
         t.Excel().SetRangeVerticalAlignment(range, c.constant);
         EXPECT_EQ(AutomationLastError(), 0) << c.constant;
         EXPECT_EQ(Vertical(t, "B3"), c.native) << c.constant;
       }
     }},
    {"AutoFitRange",
     [](EngineTable& t) {
       OpenLongTexts(t);
       // Columns A and B both start at the standard width, so this one measurement serves as the
       // baseline for A and as the expected width of B.
       const sal_Int32 before = ColumnWidth(t, 1);
       Text columns = "A1:A2";
       t.Excel().AutoFitRange(columns, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       // Double the old width is a loose bound on purpose, since the exact fit depends on the
       // fonts at hand.
       EXPECT_GT(ColumnWidth(t, 1), 2 * before);
       EXPECT_EQ(Get<sal_Int32>(t.Read().ColumnProperty(1, 2, "Width")), before);  // column B untouched
       Text tall = "2:2";
       // Makes row 2 much too tall first: 60 points are 60 * 2540 / 72, about 2117 hundredths of a
       // millimetre. The fit has to bring it below 1000, which an untouched row would not show.
       t.Excel().SetRangeRowHeight(1, tall, 60);
       Text rows = "A2";
       t.Excel().AutoFitRange(rows, 2);  // any kind but 1 fits rows
       EXPECT_EQ(AutomationLastError(), 0);
       // OptimalHeight tells that the row follows its content again; the explicit height set above
       // had switched that off.
       EXPECT_TRUE(Get<bool>(t.Read().RowProperty(1, 2, "OptimalHeight")));
       EXPECT_LT(Get<sal_Int32>(t.Read().RowProperty(1, 2, "Height")), 1000);
     }},
    {"SetSheetStandardWidth",
     [](EngineTable& t) {
       // Column C stands for the columns without a width of their own. Column B gets one before
       // the standard changes, because the difference between the two is what this row checks.
       const sal_Int32 before = ColumnWidth(t, 3);
       Text b = "B1";
       t.Excel().SetRangeColumnWidth(1, b, 20);
       const sal_Int32 own = ColumnWidth(t, 2);
       t.Excel().SetSheetStandardWidth(1, 4.5);
       EXPECT_EQ(AutomationLastError(), 0);
       // Columns of the standard width take the new one; a column of its own width keeps it.
       EXPECT_LT(ColumnWidth(t, 3), before * 2 / 3);
       EXPECT_EQ(ColumnWidth(t, 5), ColumnWidth(t, 3));
       EXPECT_EQ(ColumnWidth(t, 2), own);
       Text c = "C1";
       // Read back through the engine, the width is in characters again, so the 4.5 written to the
       // sheet returns for a column that was not set itself.
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeColumnWidthText(1, c, 0, 0, 0)), "4.5");
     }},
    {"SetRangeColumnWidth",
     [](EngineTable& t) {
       const sal_Int32 standard = ColumnWidth(t, 1);
       Text range = "B1:C1";
       t.Excel().SetRangeColumnWidth(1, range, 20);
       EXPECT_EQ(AutomationLastError(), 0);
       // With a standard width of 2258, for instance, the column has to exceed 2258 * 3 / 2 =
       // 3387. Columns B and C must then agree, and D, just outside the range, must keep the
       // standard width.
       EXPECT_GT(ColumnWidth(t, 2), standard * 3 / 2);
       EXPECT_EQ(ColumnWidth(t, 3), ColumnWidth(t, 2));
       EXPECT_EQ(ColumnWidth(t, 4), standard);
       Text b = "B1";
       EXPECT_EQ(ToUtf8(t.Excel().GetRangeColumnWidthText(1, b, 0, 0, 0)), "20");
     }},
    {"SetRangeRowHeight",
     [](EngineTable& t) {
       Text range = "A2:A3";
       t.Excel().SetRangeRowHeight(1, range, 30);  // points
       EXPECT_EQ(AutomationLastError(), 0);
       // A point is 1/72 inch and an inch is 2540 units, so 30 * 2540 / 72 = 1058.3; the tolerance
       // of 2 allows for rounding on the way.
       for (int row : {2, 3})  // 30 points in hundredths of a millimetre
         EXPECT_NEAR(Get<sal_Int32>(t.Read().RowProperty(1, row, "Height")), 1058, 2) << row;
       // Row 4 lies just below the range; a height under 1000 shows that the 1058 did not spill
       // over to it.
       EXPECT_LT(Get<sal_Int32>(t.Read().RowProperty(1, 4, "Height")), 1000);
     }},
    {"FormatSelectionLayout",
     [](EngineTable& t) {
       OpenLongTexts(t);
       const sal_Int32 before = ColumnWidth(t, 1);
       // The operation gets its range as an argument, so nothing has to be selected first.
       Text range = "A1:B2";
       // not wrapped, centred, bottom, columns and rows fitted, 45 degrees
       t.Excel().FormatSelectionLayout(range, false, -4108, -4107, true, true, 45);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Horizontal(t, "B1"), css::table::CellHoriJustify_CENTER);
       EXPECT_EQ(Vertical(t, "B1"), justify::CellVertJustify2::BOTTOM);
       EXPECT_EQ(Rotation(t, "A1"), 4500);
       EXPECT_GT(ColumnWidth(t, 1), 2 * before);
       EXPECT_TRUE(Get<bool>(t.Read().RowProperty(1, 1, "OptimalHeight")));
       // Wrapping alone: the alignment stays as it was.
       t.Excel().FormatSelectionLayout(range, true);
       // The call before had switched wrapping off, so a true here can come only from the second
       // call, which passes nothing but the wrap flag.
       EXPECT_TRUE(Flag(t, "A2", "IsTextWrapped"));
       EXPECT_EQ(Horizontal(t, "B1"), css::table::CellHoriJustify_CENTER);
     }},
    {"SetRangeOrientation",
     [](EngineTable& t) {
       ComObject app = t.Excel().GetApplication();
       // Degrees from -90 to 90 and the application's constants; the native angle runs counter-clockwise.
       const struct {
         int orientation;
         // Hundredths of a degree within one full turn, so a negative input wraps round: -30
         // becomes (360 - 30) * 100 = 33000.
         sal_Int32 angle;
         // Stacked letters are no angle: they show in the separate Orientation property, while the
         // angle stays 0. Both are therefore checked for each case.
         bool stacked;
       } cases[] = {
           {90, 9000, false},     {-90, 27000, false}, {45, 4500, false},
           {-30, 33000, false},   {0, 0, false},       {-4171, 9000, false},  // upward
           {-4170, 27000, false},                                             // downward
           {-4166, 0, true},                                                  // vertical, letters stacked
           {-4128, 0, false},                                                 // horizontal
       };
       for (const auto& c : cases) {
         // Without a range the cell is given by row and then column: 2, 1 is A2.
         t.Excel().SetRangeOrientation(app, 1, c.orientation, 2, 1);
         EXPECT_EQ(AutomationLastError(), 0) << c.orientation;
         EXPECT_EQ(Rotation(t, "A2"), c.angle) << c.orientation;
         EXPECT_EQ(Get<css::table::CellOrientation>(t.Read().RangeProperty(1, "A2", "Orientation")) ==
                       css::table::CellOrientation_STACKED,
                   c.stacked)
             << c.orientation;
       }
       // Beyond a quarter turn is no orientation: refused, and the cell keeps what it had.
       Text range = "A1:B1";
       // A valid 45 degrees goes first, so that after the refusal an unchanged cell (4500) can be
       // told from one reset to 0. Row and column are 0 here, and the range alone names the cells.
       t.Excel().SetRangeOrientation(app, 1, 45, 0, 0, range);
       t.Excel().SetRangeOrientation(app, 1, 91, 0, 0, range);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(Rotation(t, "B1"), 4500);
     }},
    {"SetRangeShrinkToFit",
     [](EngineTable& t) {
       ComObject app = t.Excel().GetApplication();
       Text range = "A1:B2";
       t.Excel().SetRangeShrinkToFit(app, 1, true, 0, 0, range);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_TRUE(Flag(t, "B2", "ShrinkToFit"));
       t.Excel().SetRangeShrinkToFit(app, 1, false, 2, 2, range);  // the cell B2 alone
       EXPECT_FALSE(Flag(t, "B2", "ShrinkToFit"));
       // A2 belongs to the same range and still shrinks, so the row and column given narrowed the
       // call down to one cell.
       EXPECT_TRUE(Flag(t, "A2", "ShrinkToFit"));
     }},
    {"SetRangeWrapText",
     [](EngineTable& t) {
       ComObject app = t.Excel().GetApplication();
       Text range = "A3";
       // Shrinking is switched on first because wrapping has to switch it off again; on a cell
       // that never shrank, the later check would pass by itself.
       t.Excel().SetRangeShrinkToFit(app, 1, true, 3, 1);
       t.Excel().SetRangeWrapText(app, 1, true, 3, 1);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_TRUE(Flag(t, "A3", "IsTextWrapped"));
       EXPECT_FALSE(Flag(t, "A3", "ShrinkToFit"));
       // A4 is the next cell down and shows that the wrapping stayed within A3.
       EXPECT_FALSE(Flag(t, "A4", "IsTextWrapped"));
     }},
    {"SetRowsHidden",
     [](EngineTable& t) {
       Text range = "A2:B3";
       // With the flag omitted the call hides. Every row that the range touches is hidden as a
       // whole, here 2 and 3, and rows 1 and 4 on either side must stay visible.
       t.Excel().SetRowsHidden(1, range);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_TRUE(t.Read().RowVisible(1, 1));
       EXPECT_FALSE(t.Read().RowVisible(1, 2));
       EXPECT_FALSE(t.Read().RowVisible(1, 3));
       EXPECT_TRUE(t.Read().RowVisible(1, 4));
       Text one = "A3";
       // Showing row 3 alone must leave row 2 hidden, so the flag applies to the given range and
       // not to the whole sheet.
       t.Excel().SetRowsHidden(1, one, false);
       EXPECT_FALSE(t.Read().RowVisible(1, 2));
       EXPECT_TRUE(t.Read().RowVisible(1, 3));
     }},
    {"SetColumnsHidden",
     [](EngineTable& t) {
       Text range = "B1:C2";
       t.Excel().SetColumnsHidden(2, range);
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_TRUE(Get<bool>(t.Read().ColumnProperty(2, 1, "IsVisible")));
       EXPECT_FALSE(Get<bool>(t.Read().ColumnProperty(2, 2, "IsVisible")));
       EXPECT_FALSE(Get<bool>(t.Read().ColumnProperty(2, 3, "IsVisible")));
       EXPECT_TRUE(Get<bool>(t.Read().ColumnProperty(1, 2, "IsVisible")));  // only the given sheet
       t.Excel().SetColumnsHidden(2, range, false);
       EXPECT_TRUE(Get<bool>(t.Read().ColumnProperty(2, 2, "IsVisible")));
     }},
    {"GetColumnWidthOnApplication",
     [](EngineTable& t) {
       Text b = "B1";
       t.Excel().SetRangeColumnWidth(1, b, 20);
       // The selection leaves out B1, through which the width was set: a width belongs to the
       // whole column, so any of its cells can be asked.
       Text range = "B2:B3";
       t.Excel().SelectRange(range);
       EXPECT_DOUBLE_EQ(t.Excel().GetColumnWidthOnApplication(), 20);
     }},
    {"SetColumnWidthOnApplication",
     [](EngineTable& t) {
       const sal_Int32 standard = ColumnWidth(t, 1);
       Text range = "C1:D1";
       t.Excel().SelectRange(range);
       EXPECT_TRUE(t.Excel().SetColumnWidthOnApplication(15));
       // The bound is integer arithmetic again: from 2258, 2258 * 5 / 4 = 2822.
       EXPECT_GT(ColumnWidth(t, 3), standard * 5 / 4);
       EXPECT_EQ(ColumnWidth(t, 4), ColumnWidth(t, 3));
       EXPECT_EQ(ColumnWidth(t, 5), standard);
       // C1:D1 is still selected, so the getter reads the columns just written and returns the
       // width in characters.
       EXPECT_DOUBLE_EQ(t.Excel().GetColumnWidthOnApplication(), 15);
     }},
};

RC_ENGINE_ROWS(alignment_sizes, kRows);

}  // namespace
}  // namespace rc::testing
