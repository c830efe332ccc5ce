/*
 * Looks up a pivot table by sheet and table name over UNO and copies its field names, source
 * address, output corner and output texts into plain strings. A closed reader, an unknown sheet or
 * an unknown table gives an empty optional, while an object that lacks a needed interface throws
 * through UNO_QUERY_THROW. The result is a snapshot, so a table changed afterwards has to be read
 * again.
 */
#include "tests/office/excel_engine/pivot_reader.h"

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotTable.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/office/bridge/uno_text.h"

namespace rc::testing {
namespace uno = css::uno;

namespace {

std::vector<std::string> Names(const uno::Reference<css::container::XIndexAccess>& fields) {
  std::vector<std::string> names;
  for (sal_Int32 i = 0; i < fields->getCount(); ++i)
    names.push_back(ToUtf8String(
        uno::Reference<css::container::XNamed>(fields->getByIndex(i), uno::UNO_QUERY_THROW)->getName()));
  return names;
}

// Turns a 0-based column into its letters, last letter first. Column 27 becomes 28, gives B from
// 27 % 26 = 1, then goes on with 27 / 26 = 1, which gives A: "AB".
std::string ColumnLetters(sal_Int32 column) {
  std::string letters;
  // The letters have no zero digit, hence the column - 1 in both places: column 25 counts as 26,
  // gives Z and ends, where a plain base 26 would carry.
  for (++column; column > 0; column = (column - 1) / 26)
    letters.insert(letters.begin(), 'A' + (column - 1) % 26);
  return letters;
}

}  // namespace

std::vector<std::string> PivotLayout::RowOf(const std::string& first) const {
  for (const auto& row : cells)
    if (!row.empty() && row.front() == first) return row;
  return {};
}

std::optional<PivotLayout> ReadPivot(const WorkbookReader& reader, const std::string& sheet,
                                     const std::string& name) {
  if (!reader.IsOpen()) return {};
  uno::Reference<css::container::XNameAccess> sheets(reader.Document()->getSheets(), uno::UNO_QUERY_THROW);
  // Asked first because getByName throws for an unknown name, and a missing sheet is an ordinary
  // answer here.
  if (!sheets->hasByName(FromUtf8String(sheet))) return {};
  uno::Reference<css::sheet::XSpreadsheet> target(sheets->getByName(FromUtf8String(sheet)),
                                                  uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XNameAccess> tables(
      uno::Reference<css::sheet::XDataPilotTablesSupplier>(target, uno::UNO_QUERY_THROW)
          ->getDataPilotTables(),
      uno::UNO_QUERY_THROW);
  if (!tables->hasByName(FromUtf8String(name))) return {};
  uno::Reference<css::sheet::XDataPilotDescriptor> table(tables->getByName(FromUtf8String(name)),
                                                         uno::UNO_QUERY_THROW);
  PivotLayout layout;
  layout.rows = Names(table->getRowFields());
  layout.columns = Names(table->getColumnFields());
  layout.pages = Names(table->getPageFields());
  layout.data = Names(table->getDataFields());
  const css::table::CellRangeAddress source = table->getSourceRange();
  // UNO addresses count from 0, so columns 0 to 2 and rows 0 to 4 become "A1:C5".
  layout.source = ColumnLetters(source.StartColumn) + std::to_string(source.StartRow + 1) + ":" +
                  ColumnLetters(source.EndColumn) + std::to_string(source.EndRow + 1);
  const css::table::CellRangeAddress out =
      uno::Reference<css::sheet::XDataPilotTable>(table, uno::UNO_QUERY_THROW)->getOutputRange();
  layout.corner = ColumnLetters(out.StartColumn) + std::to_string(out.StartRow + 1);
  // The end row and column belong to the range, hence <= in both loops.
  for (sal_Int32 r = out.StartRow; r <= out.EndRow; ++r) {
    layout.cells.emplace_back();
    for (sal_Int32 c = out.StartColumn; c <= out.EndColumn; ++c)
      layout.cells.back().push_back(ToUtf8String(
          uno::Reference<css::text::XTextRange>(target->getCellByPosition(c, r), uno::UNO_QUERY_THROW)
              ->getString()));
  }
  return layout;
}

}  // namespace rc::testing
