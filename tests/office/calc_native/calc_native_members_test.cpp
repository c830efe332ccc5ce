// Borders in every line style, the application's Cells, tab colours, the page count, zoom and fit to pages,
// the page-break display, removing duplicates and the sheet's sort object on the real spreadsheet server:
// each through its ExcelApp operation (or the member path it walks), read back from the document.
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <set>

#include "tests/support/office/live_excel.h"

namespace rc::testing {
namespace {

namespace uno = css::uno;
namespace LineStyle = css::table::BorderLineStyle;
using css::table::BorderLine2;

// The tests write through the server's operations and then look at the document by the office's
// own API, through a WorkbookReader or the Document, SheetProperties and ViewShowsPageBreaks
// helpers. PageSetup is the exception: it goes through the server, to check what a member reads
// back.
class CalcNativeMembers : public LiveExcel {
 protected:
  // The side is the name of a cell property such as "TopBorder2". If it yields no line, the
  // default BorderLine2 with zero widths is returned, which Drawn counts as no line.
  static BorderLine2 Line(const WorkbookReader& book, int sheet, const char* cell, const char* side) {
    BorderLine2 line;
    book.RangeProperty(sheet, cell, side) >>= line;
    return line;
  }
  // The widths decide, not the style: SOLID is 0, the same as in an empty BorderLine2, so a check
  // of the style alone could not tell a solid line from a missing one.
  static bool Drawn(const BorderLine2& line) { return line.LineWidth > 0 || line.OuterLineWidth > 0; }
  // This is whatever document the desktop holds as current, so the workbook under test must be
  // open. The query throws when there is none, so a caller does not get an empty reference.
  static uno::Reference<css::frame::XModel> Document() {
    auto desktop = css::frame::Desktop::create(Office().Context());
    return uno::Reference<css::frame::XModel>(desktop->getCurrentComponent(), uno::UNO_QUERY_THROW);
  }
  // sheet is 1-based.
  static uno::Reference<css::beans::XPropertySet> SheetProperties(int sheet) {
    uno::Reference<css::sheet::XSpreadsheetDocument> document(Document(), uno::UNO_QUERY_THROW);
    uno::Reference<css::container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
    // The office counts sheets from 0, so sheet 1 is index 0. An index out of range throws.
    return uno::Reference<css::beans::XPropertySet>(sheets->getByIndex(sheet - 1), uno::UNO_QUERY_THROW);
  }
  // The document view's own setting.
  static bool ViewShowsPageBreaks() {
    // The setting belongs to the controller, the view on the document, and is not a property of
    // the document model.
    uno::Reference<css::beans::XPropertySet> view(Document()->getCurrentController(), uno::UNO_QUERY_THROW);
    bool show = false;
    view->getPropertyValue("ShowPageBreaks") >>= show;
    return show;
  }
  // Follows the active sheet at the time of the call and reads the object anew, so it fits the
  // sheet number 1 used by its callers only while that sheet is active.
  static ComObject PageSetup() {
    return Excel().application->ReadObject("ActiveSheet").ReadObject("PageSetup");
  }
};

TEST_F(CalcNativeMembers, DottedGridHasDottedInsideLinesAndASolidOutline) {
  ASSERT_TRUE(OpenStandard());
  Text first = "B2", last = "D4";
  // The grid is B2:D4. Of the lines checked below, the bottom of B2 and the right of C3 lie inside
  // it, and the other four are one from each outer edge.
  Excel().DrawRangeGridDotted(first, last, 2, Excel().RgbColor(255, 0, 0));
  WorkbookReader book(Office());
  for (auto [cell, side, style] : {std::tuple{"B2", "BottomBorder2", LineStyle::DOTTED},
                                   {"C3", "RightBorder2", LineStyle::DOTTED},
                                   {"B2", "TopBorder2", LineStyle::SOLID},
                                   {"D3", "RightBorder2", LineStyle::SOLID},
                                   {"C4", "BottomBorder2", LineStyle::SOLID},
                                   {"B3", "LeftBorder2", LineStyle::SOLID}}) {
    BorderLine2 line = Line(book, 1, cell, side);
    EXPECT_TRUE(Drawn(line)) << cell << " " << side;
    EXPECT_EQ(line.LineStyle, style) << cell << " " << side;
    // RgbColor follows the application's order, with red in the low byte, while the office keeps
    // red in the high byte. Full red is therefore 255 on the server's side and 0xFF0000 in the
    // document.
    EXPECT_EQ(line.Color, 0xFF0000) << cell << " " << side;
  }
  // The far side of E3 is looked at because its left edge is shared with D3, where the outline is.
  EXPECT_FALSE(Drawn(Line(book, 1, "E3", "RightBorder2"))) << "outside the grid";
  // Item 12 of the collection is the inside horizontal lines, so the dotted style must also be
  // found through the server and not just in the cells.
  ComObject inside =
      Excel().application->ReadObject("Range", {"B2:D4"}).ReadObject("Borders").ReadObject("Item", {12});
  EXPECT_EQ(inside.ReadNumber("LineStyle"), -4118);

  // Without a weight the grid goes.
  Excel().DrawRangeGridDotted(first, last);
  for (auto [cell, side] : {std::pair{"B2", "BottomBorder2"},
                            {"C3", "RightBorder2"},
                            {"B2", "TopBorder2"},
                            {"D3", "RightBorder2"}})
    EXPECT_FALSE(Drawn(Line(book, 1, cell, side))) << cell << " " << side;
}

TEST_F(CalcNativeMembers, BorderStylesOfOneItemAndRemovingAll) {
  ASSERT_TRUE(OpenStandard());
  Text range = "B2:C3";
  // Each of these calls writes one item of the collection on sheet 2: 9 is the bottom edge, 7 the
  // left, 5 a diagonal and 8 the top. A later call must not wipe out what an earlier one drew.
  Excel().SetRangeBorders(range, 2, -4118, 9, 0, 2);
  Excel().SetRangeBorders(range, 2, -4115, 7, 0, 2);
  Excel().SetRangeBorders(range, 2, 1, 5, 0, 2);
  Excel().SetRangeBorders(range, 2, -4119, 8, 0, 2);
  WorkbookReader book(Office());
  // An edge of the range is looked for in a cell that touches it: the bottom in row 3, the left in
  // column B, the top in row 2.
  EXPECT_EQ(Line(book, 2, "C3", "BottomBorder2").LineStyle, LineStyle::DOTTED);
  EXPECT_EQ(Line(book, 2, "B2", "LeftBorder2").LineStyle, LineStyle::DASHED);
  EXPECT_EQ(Line(book, 2, "C2", "TopBorder2").LineStyle, LineStyle::DOUBLE);
  // A diagonal is not an edge of the whole range but is drawn in the cells themselves, so C3 has
  // one as well; B2 is checked when the lines are removed.
  EXPECT_TRUE(Drawn(Line(book, 2, "C3", "DiagonalTLBR2")));
  EXPECT_TRUE(Drawn(Line(book, 2, "C3", "BottomBorder2")));
  // Despite its name this holds the range B2:C3. Its Borders are read again for each check, so the
  // last one, after the removal, sees the new state.
  ComObject borders =
      Excel().application->ReadObject("Worksheets").ReadObject("Item", {2}).ReadObject("Range", {"B2:C3"});
  EXPECT_EQ(borders.ReadObject("Borders").ReadObject("Item", {9}).ReadNumber("LineStyle"), -4118);
  EXPECT_EQ(borders.ReadObject("Borders").ReadObject("Item", {7}).ReadNumber("LineStyle"), -4115);

  // The whole collection: edges and inside lines, not the diagonals.
  Text block = "E5:F6";
  // Item 13 stands for the collection as a whole. The weight is -4138 and the style -4118, and
  // both must hold together: the document shows a dotted line and the weight reads back as given.
  Excel().SetRangeBorders(block, -4138, -4118, 13, Excel().RgbColor(255, 0, 0), 2);
  for (auto [cell, side] :
       {std::pair{"E5", "BottomBorder2"}, {"E5", "RightBorder2"}, {"F6", "RightBorder2"}}) {
    BorderLine2 line = Line(book, 2, cell, side);
    EXPECT_EQ(line.LineStyle, LineStyle::DOTTED) << cell << " " << side;
    EXPECT_EQ(line.Color, 0xFF0000) << cell << " " << side;
  }
  EXPECT_FALSE(Drawn(Line(book, 2, "E5", "DiagonalTLBR2")));
  ComObject whole =
      Excel().application->ReadObject("Worksheets").ReadObject("Item", {2}).ReadObject("Range", {"E5:F6"});
  EXPECT_EQ(whole.ReadObject("Borders").ReadObject("Item", {12}).ReadNumber("Weight"), -4138);
  // The red that the document holds as 0xFF0000 comes back in the application's byte order.
  EXPECT_EQ(whole.ReadObject("Borders").ReadObject("Item", {12}).ReadNumber("Color"), 255);

  // With weight, style and colour left out, item 15 clears the range: the edges drawn one by one
  // go, and so do the diagonals, which item 13 leaves alone. A removed line reads back as style
  // -4142.
  Excel().SetRangeBorders(range, {}, {}, 15, {}, 2);
  for (auto [cell, side] : {std::pair{"C3", "BottomBorder2"},
                            {"B2", "LeftBorder2"},
                            {"C2", "TopBorder2"},
                            {"C3", "DiagonalTLBR2"},
                            {"B2", "DiagonalTLBR2"}})
    EXPECT_FALSE(Drawn(Line(book, 2, cell, side))) << cell << " " << side;
  EXPECT_EQ(borders.ReadObject("Borders").ReadObject("Item", {9}).ReadNumber("LineStyle"), -4142);
}

TEST_F(CalcNativeMembers, InteriorColourThroughTheApplicationsCells) {
  ASSERT_TRUE(OpenStandard());
  Text range = "B2:C3";
  Excel().SetRangeInteriorColor(range, Excel().RgbColor(255, 0, 0));
  WorkbookReader book(Office());
  sal_Int32 colour = 0;
  book.RangeProperty(1, "C3", "CellBackColor") >>= colour;
  EXPECT_EQ(colour, 0xFF0000);
  // The variable still holds the red of C3, so the -1 expected next, the office's value for no
  // fill, has to come from D4 itself.
  book.RangeProperty(1, "D4", "CellBackColor") >>= colour;
  EXPECT_EQ(colour, -1) << "outside the range";
}

TEST_F(CalcNativeMembers, SheetTabColour) {
  ASSERT_TRUE(OpenStandard());
  ComObject tab = Excel().application->ReadObject("Worksheets").ReadObject("Item", {2}).CallObject("Tab");
  // Without a colour the member gives a Bool and not a number, so a caller has to look at the type
  // before using the value.
  Variant none = tab.ReadVariant("Color");
  EXPECT_EQ(none.Type(), VariantType::Bool) << "no colour yet";
  Excel().SetSheetTabColor(2, Excel().RgbColor(0, 0, 255));
  sal_Int32 colour = 0;
  SheetProperties(2)->getPropertyValue("TabColor") >>= colour;
  EXPECT_EQ(colour, 0x0000FF);
  // The tab object was fetched before the colour was set and still reports the new one. The number
  // is in the application's byte order, unlike the 0x0000FF found in the document.
  EXPECT_EQ(tab.ReadNumber("Color"), Excel().RgbColor(0, 0, 255));
  Excel().SetSheetTabColor(3);
  EXPECT_EQ(Excel()
                .application->ReadObject("Worksheets")
                .ReadObject("Item", {3})
                .CallObject("Tab")
                .ReadNumber("Color"),
            0)
      << "an omitted colour is black";
}

// A column of 200 numbers prints on several pages at full size.
std::vector<FixtureSheet> TallSheet() {
  std::vector<FixtureCell> cells;
  // Row n holds the number n, so the used range runs from A1 to A200. The second sheet has a
  // single cell and fits on one page.
  for (int row = 1; row <= 200; ++row) cells.push_back(Number(("A" + std::to_string(row)).c_str(), row));
  return {{"长表", cells}, {"短表", {Number("A1", 1)}}};
}

TEST_F(CalcNativeMembers, PrintedPageCountByMacroAndByPages) {
  ASSERT_TRUE(OpenNew("tall.xlsx", TallSheet()));
  const int macro = Excel().GetPrintedPageCount();
  // Only a lower bound, as the exact count depends on paper, margins and row height. What must
  // match exactly is the count by the other way, checked next.
  EXPECT_GE(macro, 3);
  EXPECT_EQ(Excel().GetPrintedPageCount(2002), macro) << "Pages.Count";
  // The count is that of the active sheet, so selecting the short sheet brings it to 1 by both
  // ways. The tall sheet must be selected again before its fit is tested, or the final 1 would
  // prove nothing.
  Excel().SelectSheet(2);
  EXPECT_EQ(Excel().GetPrintedPageCount(), 1);
  EXPECT_EQ(Excel().GetPrintedPageCount(2010), 1);
  Excel().SelectSheet(1);
  // Fitted on one page wide and one tall, it prints as one page.
  Excel().SetPageSetup({}, {}, 1, 1, {}, {}, 1);
  EXPECT_EQ(Excel().GetPrintedPageCount(), 1);
}

TEST_F(CalcNativeMembers, ZoomAndFitToPagesReadBackAsWritten) {
  ASSERT_TRUE(OpenNew("zoom.xlsx", TallSheet()));
  // Both a zoom of 80 and a fit of 2 by 3 pages are given. They exclude each other, and the fit
  // wins: the zoom then reads as False.
  Excel().SetPageSetup({}, 80, 2, 3, {}, {}, 1);
  // One reader serves the whole test, since it reads the page style at each call and so sees the
  // later changes.
  WorkbookReader book(Office());
  EXPECT_EQ(book.PageStyleProperty(1, "ScaleToPagesX").get<sal_Int16>(), 2);
  EXPECT_EQ(book.PageStyleProperty(1, "ScaleToPagesY").get<sal_Int16>(), 3);
  ComObject setup = PageSetup();
  EXPECT_EQ(setup.ReadNumber("FitToPagesWide"), 2);
  EXPECT_EQ(setup.ReadNumber("FitToPagesTall"), 3);
  Variant zoom = setup.ReadVariant("Zoom");
  EXPECT_EQ(zoom.Type(), VariantType::Bool) << "the zoom is off while the fit holds";
  EXPECT_FALSE(zoom.AsBool());

  // A zoom alone takes the fit away.
  Excel().SetPageSetup({}, 75, {}, {}, {}, {}, 1);
  EXPECT_EQ(book.PageStyleProperty(1, "PageScale").get<sal_Int16>(), 75);
  // A value of 0 means no fit in this direction, so the 2 pages from the first call are really
  // gone. The step after this relies on it: the 1 found there cannot be left over from before.
  EXPECT_EQ(book.PageStyleProperty(1, "ScaleToPagesX").get<sal_Int16>(), 0);
  EXPECT_EQ(PageSetup().ReadNumber("Zoom"), 75);
  // Only the tall fit given: the wide one starts from one page.
  Excel().SetPageSetup({}, {}, {}, 4, {}, {}, 1);
  EXPECT_EQ(book.PageStyleProperty(1, "ScaleToPagesX").get<sal_Int16>(), 1);
  EXPECT_EQ(book.PageStyleProperty(1, "ScaleToPagesY").get<sal_Int16>(), 4);
  // The other members are still the object model's.
  Excel().SetPageSetup(2, {}, {}, {}, {}, {}, 1);
  // Only the orientation was passed this time, and 2 stands for landscape.
  EXPECT_TRUE(book.PageStyleProperty(1, "IsLandscape").get<bool>());
}

// The display is switched on and then off, so whatever the view starts with, at least one of the
// two calls has to change it. Each time the view's own setting and the server's answer must agree.
TEST_F(CalcNativeMembers, PageBreakDisplay) {
  ASSERT_TRUE(OpenStandard());
  EXPECT_TRUE(Excel().SetDisplayPageBreaks(true));
  EXPECT_TRUE(ViewShowsPageBreaks());
  EXPECT_TRUE(Excel().GetDisplayPageBreaks());
  EXPECT_TRUE(Excel().SetDisplayPageBreaks(false));
  EXPECT_FALSE(ViewShowsPageBreaks());
  EXPECT_FALSE(Excel().GetDisplayPageBreaks());
}

// Column A alone is the key, although the range has two columns: the numbers in B all differ, so
// with B in the key no row would be a duplicate. Rows 3, 4 and 6 go, because 苹果, Pear and 7 have
// come before, and B keeps 1, 2, 5 and 7.
TEST_F(CalcNativeMembers, RemoveDuplicatesKeepsTheFirstOfEachKey) {
  ASSERT_TRUE(OpenNew("dups.xlsx", {{"表", {TextCell("A1", "苹果"),  Number("B1", 1), Number("C1", 10),
                                            TextCell("A2", "pear"),  Number("B2", 2), Number("C2", 20),
                                            TextCell("A3", "苹果"),  Number("B3", 3), Number("C3", 30),
                                            TextCell("A4", "Pear"),  Number("B4", 4), Number("C4", 40),
                                            Number("A5", 7),         Number("B5", 5), Number("C5", 50),
                                            Number("A6", 7),         Number("B6", 6), Number("C6", 60),
                                            TextCell("A7", "桃"),    Number("B7", 7), Number("C7", 70),
                                            TextCell("A9", "below"), Number("B9", 9)}}}));
  Text range = "A1:B7";
  Excel().RemoveDuplicatesInRange(1, range);
  WorkbookReader book(Office());
  std::string a, b, c;
  // Goes on to row 9 to show that the kept rows close up within the range only: rows 5 to 8 are
  // empty and "below" stays in row 9. Column C does not move, so the kept 7 now stands beside the
  // 30 of row 3.
  for (int row = 1; row <= 9; ++row) {
    const std::string r = std::to_string(row);
    a += book.CellText(1, "A" + r) + ",";
    b += book.CellText(1, "B" + r) + ",";
    c += book.CellText(1, "C" + r) + ",";
  }
  EXPECT_EQ(a, "苹果,pear,7,桃,,,,,below,") << "texts compare without regard to case";
  EXPECT_EQ(b, "1,2,5,7,,,,,9,");
  EXPECT_EQ(c, "10,20,30,40,50,60,70,,,") << "columns outside the range stay";
}

// Six rows of a name, a group and a score from row 2, under a header row.
const std::vector<FixtureSheet> kScores = {
    {"成绩", {TextCell("A1", "姓名"), TextCell("B1", "组"),  TextCell("C1", "分数"), TextCell("A2", "Eve"),
              TextCell("B2", "b"),    Number("C2", 70),      TextCell("A3", "Bob"),  TextCell("B3", "a"),
              Number("C3", 85),       TextCell("A4", "Dan"), TextCell("B4", "b"),    Number("C4", 90),
              TextCell("A5", "Cid"),  TextCell("B5", "a"),   Number("C5", 60),       TextCell("A6", "Fay"),
              TextCell("B6", "c"),    Number("C6", 85),      TextCell("A7", "Ann"),  TextCell("B7", "a"),
              Number("C7", 85)}}};

// An empty cell leaves its comma, so a text that ends in a comma says that the last row asked for
// is empty. The default rows 1 to 7 are those of kScores, header included.
std::string Column(const WorkbookReader& book, char column, int firstRow = 1, int lastRow = 7) {
  std::string out;
  for (int row = firstRow; row <= lastRow; ++row)
    out += (row > firstRow ? "," : "") + book.CellText(1, std::string(1, column) + std::to_string(row));
  return out;
}

TEST_F(CalcNativeMembers, SortObjectByValuesWithAGuessedHeader) {
  ASSERT_TRUE(OpenNew("sortvalues.xlsx", kScores));
  // Keys are separated by "|" and their parts by ":". The last part gives the order: 1 sorts C
  // downwards, 0 sorts A upwards. The three rows with 85 are therefore settled by name: Ann, Bob,
  // Fay.
  Text range = "A1:C7", keys = "C:0::1|A:0::0";
  Excel().SortRangeByValueOrColor(range, keys, 1);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'C'), "分数,90,85,85,85,70,60");
  EXPECT_EQ(Column(book, 'A'), "姓名,Dan,Ann,Bob,Fay,Eve,Cid");
  ComObject sort = Excel().GetSortObject();
  EXPECT_EQ(sort.ReadObject("SortFields").ReadNumber("Count"), 2) << "the sheet keeps its sort fields";
  // The header is left to be guessed, which reads as 0, and the title row still stays on top of
  // the sorted rows.
  EXPECT_EQ(sort.ReadNumber("Header"), 0);
}

TEST_F(CalcNativeMembers, SortObjectWithAColourKeySortsNothing) {
  ASSERT_TRUE(OpenNew("sortcolour.xlsx", kScores));
  // The 1 after C asks for a sort by colour. The whole sort is then dropped: going on with the
  // second key would have put Ann first, but the names keep the order they had.
  Text range = "A1:C7", keys = "C:1:255:0|A:0::0";
  Excel().SortRangeByValueOrColor(range, keys, 1);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'A'), "姓名,Eve,Bob,Dan,Cid,Fay,Ann");
}

// Each column of B:C is a key, from left to right and both downwards: group c, then the b rows
// with 90 and 70, then the a rows with 85, 85 and 60.
TEST_F(CalcNativeMembers, SortByARunOfKeyColumns) {
  ASSERT_TRUE(OpenNew("sortcolumns.xlsx", kScores));
  Text key = "B:C";
  Excel().SortByKeyColumns(1, key, 0, 1, 0);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'B'), "组,c,b,b,a,a,a");
  EXPECT_EQ(Column(book, 'C'), "分数,85,90,70,85,85,60");
  // Stops at row 4 because the next two rows, Bob and Ann, are equal in both keys, and their order
  // is not part of the test.
  EXPECT_EQ(Column(book, 'A', 2, 4), "Fay,Dan,Eve") << "rows move whole";
}

// The run starts and ends in the same column, so B serves as first and last key at once. Rows of
// one group are ties and may come in any order, so each row is looked up whole among the six
// original ones, for example "Fay c 85", and only B is compared in sequence.
TEST_F(CalcNativeMembers, SortByOneColumnNamedTwiceKeepsItsRowsWhole) {
  ASSERT_TRUE(OpenNew("sortonecolumn.xlsx", kScores));
  Text key = "B:B";
  Excel().SortByKeyColumns(1, key, 0, 1, 0);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'B'), "组,c,b,b,a,a,a");
  const std::set<std::string> rows = {"Eve b 70", "Bob a 85", "Dan b 90", "Cid a 60", "Fay c 85", "Ann a 85"};
  for (int row = 2; row <= 7; ++row) {
    const std::string r = std::to_string(row);
    EXPECT_EQ(rows.count(book.CellText(1, "A" + r) + " " + book.CellText(1, "B" + r) + " " +
                         book.CellText(1, "C" + r)),
              1u)
        << "row " << row << " was torn apart";
  }
}

TEST_F(CalcNativeMembers, ProtectSheetWithItsDefaultsOnlyAsTheOfficeProtectsWholeSheets) {
  ASSERT_TRUE(OpenStandard());
  Text password = "pw";
  EXPECT_TRUE(Excel().ProtectSheet(1, password));
  uno::Reference<css::util::XProtectable> first(SheetProperties(1), uno::UNO_QUERY_THROW);
  EXPECT_TRUE(first->isProtected());
  // The office throws on a wrong password. The call with "pw" at the end must go through, which
  // shows that the sheet was locked with the password given.
  EXPECT_ANY_THROW(first->unprotect("wrong")) << "the password is the one given";
  // Allowing the formatting of cells cannot be honoured: nothing is protected.
  EXPECT_FALSE(Excel().ProtectSheet(2, password, {}, true));
  uno::Reference<css::util::XProtectable> second(SheetProperties(2), uno::UNO_QUERY_THROW);
  EXPECT_FALSE(second->isProtected());
  first->unprotect("pw");
}

// The scores with a criteria block in I1:I2: group a.
std::vector<FixtureSheet> ScoresWithCriteria() {
  // A copy, so that the criteria cells do not get into kScores, which the other tests share.
  std::vector<FixtureSheet> sheets = kScores;
  sheets[0].cells.push_back(TextCell("I1", "组"));
  sheets[0].cells.push_back(TextCell("I2", "a"));
  return sheets;
}

// The three columns land in E:G, so E holds the names and G the scores. Bob, Cid and Ann are in
// group a and come in their old order, and the comma at the end shows that row 5 is empty. As this
// is a copy, no row of the source may be hidden.
TEST_F(CalcNativeMembers, AdvancedFilterCopiesTheMatchingRows) {
  ASSERT_TRUE(OpenNew("advancedcopy.xlsx", ScoresWithCriteria()));
  Text first = "A1:C7", second = "E1", criteria = "I1:I2";
  Excel().AdvancedFilterRange(first, second, 0, 1, {}, criteria);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'E', 1, 5), "姓名,Bob,Cid,Ann,");
  EXPECT_EQ(Column(book, 'G', 1, 5), "分数,85,60,85,");
  for (int row = 1; row <= 7; ++row) EXPECT_TRUE(book.RowVisible(1, row)) << "row " << row;
}

// B2:B7 holds b, a, b, a, c, a. Each group is copied once, in the order of its first appearance,
// under the heading: b, a, c.
TEST_F(CalcNativeMembers, AdvancedFilterWithoutCriteriaCopiesEachRowOnce) {
  ASSERT_TRUE(OpenNew("advancedunique.xlsx", kScores));
  Text first = "B1:B7", second = "E1";
  Excel().AdvancedFilterRange(first, second, 0, 1);
  WorkbookReader book(Office());
  EXPECT_EQ(Column(book, 'E', 1, 5), "组,b,a,c,");
}

TEST_F(CalcNativeMembers, MultiConditionFilterHidesTheOtherRowsInPlace) {
  ASSERT_TRUE(OpenNew("advancedmulti.xlsx", kScores));
  // The arguments change roles in this mode: the first is now the heading of the column to test
  // and the second the data, where the copying calls above pass data and target. The wanted values
  // come as a list in brackets, so the criteria text stays empty.
  Text first = "B1", second = "A1:C7", criteria, list = "(a,c)";
  Excel().AdvancedFilterRange(first, second, 0, 1, {}, criteria, {}, true, list);
  WorkbookReader book(Office());
  EXPECT_EQ(book.SheetNames(), (std::vector<std::string>{"成绩"})) << "the criteria sheet is gone";
  // Index 0 is row 1, the heading, which stays visible. Rows 2 and 4, Eve and Dan, are in group b
  // and are hidden; the others are in a or c.
  const bool visible[] = {true, false, true, false, true, true, true};
  for (int row = 1; row <= 7; ++row) EXPECT_EQ(book.RowVisible(1, row), visible[row - 1]) << "row " << row;
}

}  // namespace
}  // namespace rc::testing
