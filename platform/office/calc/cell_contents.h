// The contents of a block of cells held apart from their formats, so that either can be copied alone.
#pragma once

#include <com/sun/star/sheet/FormulaToken.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <vector>

namespace rc {

// One filled cell of a block: its offset in the block and what it holds.
struct CellContent {
  sal_Int32 column, row;
  css::table::CellContentType type;
  double value;
  rtl::OUString text;                                   // a text
  css::uno::Sequence<css::sheet::FormulaToken> tokens;  // a formula, its references relative to the cell
};

// The filled cells of the area on sheet (only the sheet's used area is visited); with results, a formula
// gives the value or text it shows instead (inside a Call).
std::vector<CellContent> ReadContents(const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                      const css::table::CellRangeAddress& area, bool results = false);

// How contents are written over the cells already there.
struct ContentWrite {
  int operation = 0;        // 0 none, 2 add, 3 subtract, 4 multiply, 5 divide (a number onto a number)
  bool skipBlanks = false;  // an empty cell of the contents leaves the cell under it alone
  bool transpose = false;   // rows become columns
};

// Writes contents into the block of sheet whose top left cell is at (column, row), its formats untouched;
// a cell of the block that the contents leave empty is cleared unless blanks are skipped (inside a Call).
void WriteContents(const css::uno::Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 column,
                   sal_Int32 row, sal_Int32 columns, sal_Int32 rows, const std::vector<CellContent>& contents,
                   const ContentWrite& how = {});

}  // namespace rc
