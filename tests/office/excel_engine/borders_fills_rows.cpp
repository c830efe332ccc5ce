// Colours, fills and frames of cells: a colour from its parts, fills by palette index, colour and
// pattern, a sheet's tab colour, borders and grids.
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>

#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

using css::table::BorderLine2;
namespace line = css::table::BorderLineStyle;

// Reads the fill as the document stores it, red in the high byte. A cell without a fill gives -1,
// and the start value 0 stays if the Any holds no matching integer.
sal_Int32 Fill(EngineTable& t, const char* cell, int sheet = 1) {
  sal_Int32 colour = 0;
  t.Read().RangeProperty(sheet, cell, "CellBackColor") >>= colour;
  return colour;
}

// Looks on sheet 1 only; side is the name of the border property, such as "TopBorder". If nothing
// can be extracted, the struct keeps its zero widths and Drawn answers false.
BorderLine2 Border(EngineTable& t, const char* cell, const char* side) {
  BorderLine2 border;
  t.Read().RangeProperty(1, cell, side) >>= border;
  return border;
}

// A single line may carry its width in just one of the two fields, so the sum is tested. An absent
// border has zero in both.
bool Drawn(const BorderLine2& border) { return border.OuterLineWidth + border.InnerLineWidth > 0; }

// Every line of the grid over A1:C3: the outline continuous, the inside lines in insideStyle, all in colour.
void ExpectGrid(EngineTable& t, sal_Int16 insideStyle, sal_Int32 colour) {
  for (const char* cell : {"A1", "B1", "C1"}) EXPECT_EQ(Border(t, cell, "TopBorder").LineStyle, line::SOLID);
  for (const char* cell : {"A3", "C3"}) EXPECT_EQ(Border(t, cell, "BottomBorder").LineStyle, line::SOLID);
  EXPECT_EQ(Border(t, "A2", "LeftBorder").LineStyle, line::SOLID);
  EXPECT_EQ(Border(t, "C2", "RightBorder").LineStyle, line::SOLID);
  // B2 is the middle cell of A1:C3, so its top and left borders are inside lines and not part of
  // the outline.
  EXPECT_EQ(Border(t, "B2", "TopBorder").LineStyle, insideStyle);
  EXPECT_EQ(Border(t, "B2", "LeftBorder").LineStyle, insideStyle);
  for (const char* side : {"TopBorder", "LeftBorder"}) {
    // The width is tested beside the colour because an untouched BorderLine2 also has colour 0,
    // which is what a black grid expects.
    EXPECT_TRUE(Drawn(Border(t, "B2", side))) << side;
    EXPECT_EQ(Border(t, "B2", side).Color, colour) << side;
  }
  // D2 touches the grid on its left, so its far side is the one that shows whether lines spilled
  // past column C.
  EXPECT_FALSE(Drawn(Border(t, "D2", "RightBorder")));
}

// Colours go into Excel() calls as 0xBBGGRR and come back from the document as 0xRRGGBB, so the
// expected constants are byte-swapped against the arguments.
const EngineRow kRows[] = {
    {"RgbColor",
     [](EngineTable& t) {
       // Red lands in the low byte: 1 + 2 * 256 + 3 * 65536 is 0x030201.
       EXPECT_EQ(t.Excel().RgbColor(1, 2, 3), 0x030201);
       // 300 becomes 0xFF in the low byte, -5 becomes 0 in the middle, and 128 is 0x80 on top.
       EXPECT_EQ(t.Excel().RgbColor(300, -5, 128), 0x8000FF);  // each part kept within 0..255
       Text range = "A1";
       // Three different parts expose a swapped order: the call receives 0x563412, and the
       // document must hold 0x123456.
       t.Excel().SetRangeInteriorColor(range, t.Excel().RgbColor(0x12, 0x34, 0x56));
       EXPECT_EQ(Fill(t, "A1"), 0x123456);
     }},
    {"SetRangeInteriorColorIndex",
     [](EngineTable& t) {
       // The application's palette of 56 colours.
       const struct {
         int index;
         sal_Int32 colour;
       } cases[] = {{3, 0xFF0000}, {5, 0x0000FF}, {6, 0xFFFF00}, {10, 0x008000}, {15, 0xC0C0C0}};
       for (const auto& c : cases) {
         Text range = "A2:B3";
         t.Excel().SetRangeInteriorColorIndex(range, c.index);
         EXPECT_EQ(AutomationLastError(), 0) << c.index;
         // B3 is the last cell of A2:B3, so a fill that reached only the first cell would fail
         // here.
         EXPECT_EQ(Fill(t, "B3"), c.colour) << c.index;
       }
       // The cell just below the range must still have no fill, which reads as -1.
       EXPECT_EQ(Fill(t, "B4"), -1);
     }},
    {"SetRangeInteriorColor",
     [](EngineTable& t) {
       Text range = "B2:B4";
       t.Excel().SetRangeInteriorColor(range, 0x00FFFF);  // yellow, 0xBBGGRR
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Fill(t, "B4"), 0xFFFF00);
       EXPECT_EQ(Fill(t, "A4"), -1);
     }},
    {"SetSheetTabColor",
     [](EngineTable& t) {
       t.Excel().SetSheetTabColor(2, 0x0000FF);  // red
       EXPECT_EQ(AutomationLastError(), 0);
       sal_Int32 colour = 0;
       t.Read().SheetProperty(2, "TabColor") >>= colour;
       EXPECT_EQ(colour, 0xFF0000);
       // colour still holds red from sheet 2 here, so reading -1 shows that a value really came
       // from sheet 1 and that its tab was left alone.
       t.Read().SheetProperty(1, "TabColor") >>= colour;
       EXPECT_EQ(colour, -1);
     }},
    {"SetRangeInterior",
     [](EngineTable& t) {
       Text range = "A1:B1";
       // This call names the sheet first, and the fill is solid even though no pattern is given.
       t.Excel().SetRangeInterior(1, range, 0xFF0000);  // blue
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(Fill(t, "B1"), 0x0000FF);
       Text solid = "A3";
       t.Excel().SetRangeInterior(1, solid, 0x00FF00, 0, 1);  // solid pattern (1), green
       EXPECT_EQ(Fill(t, "A3"), 0x00FF00);
       // A two-colour gradient the office cannot fill a cell with: refused, the fill stays.
       t.Excel().SetRangeInterior(1, range, 0, 0, 4000, 0xFF, 0xFF00, 1);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(Fill(t, "A1"), 0x0000FF);
     }},
    {"SetRangeBorders",
     [](EngineTable& t) {
       Text range = "A1:B4";
       // After the range come the weight, the line style, the choice of borders and the colour.
       t.Excel().SetRangeBorders(range, 2, 1, 13, 0x0000FF);  // thin continuous red lines everywhere
       EXPECT_EQ(AutomationLastError(), 0);
       // The bottoms of A1 and A3 are inside lines of A1:B4, while that of B4 lies on its outline.
       for (const char* cell : {"A1", "B4", "A3"}) {
         EXPECT_TRUE(Drawn(Border(t, cell, "BottomBorder"))) << cell;
         EXPECT_EQ(Border(t, cell, "BottomBorder").Color, 0xFF0000) << cell;
       }
       Text outline = "D2:E3";
       t.Excel().SetRangeBorders(outline, 4, 1, 14, 0);  // thick outline only
       EXPECT_TRUE(Drawn(Border(t, "D2", "TopBorder")));
       EXPECT_TRUE(Drawn(Border(t, "E3", "RightBorder")));
       // The bottom of D2 is the line between the two rows of D2:E3, which an outline must leave
       // out.
       EXPECT_FALSE(Drawn(Border(t, "D2", "BottomBorder")));
       Text one = "G2";
       t.Excel().SetRangeBorders(one, 2, -4115, 9, 0);  // dashed bottom edge
       EXPECT_EQ(Border(t, "G2", "BottomBorder").LineStyle, line::DASHED);
       EXPECT_FALSE(Drawn(Border(t, "G2", "TopBorder")));
       // Weight and style are left empty, since this choice of borders only removes. The checks
       // below look at inside lines, one horizontal and one vertical.
       t.Excel().SetRangeBorders(range, {}, {}, 15);  // every border removed
       EXPECT_FALSE(Drawn(Border(t, "A3", "BottomBorder")));
       EXPECT_FALSE(Drawn(Border(t, "B1", "LeftBorder")));
     }},
    {"DrawRangeGridContinuous",
     [](EngineTable& t) {
       Text first = "A1", last = "C3";
       t.Excel().DrawRangeGridContinuous(first, last, 2, 0xFF0000);
       EXPECT_EQ(AutomationLastError(), 0);
       ExpectGrid(t, line::SOLID, 0x0000FF);
       // The grid drawn above has to be there first, otherwise the two checks below would hold
       // without any removal.
       t.Excel().DrawRangeGridContinuous(first, last);  // without a weight: removed
       EXPECT_FALSE(Drawn(Border(t, "B2", "TopBorder")));
       EXPECT_FALSE(Drawn(Border(t, "A1", "TopBorder")));
     }},
    {"DrawRangeGridDotted",
     [](EngineTable& t) {
       Text first = "A1", last = "C3";
       t.Excel().DrawRangeGridDotted(first, last, 2);  // black when no colour is given
       EXPECT_EQ(AutomationLastError(), 0);
       ExpectGrid(t, line::DOTTED, 0);
     }},
};

RC_ENGINE_ROWS(borders_fills, kRows);

}  // namespace
}  // namespace rc::testing
