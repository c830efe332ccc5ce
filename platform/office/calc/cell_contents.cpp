#include "platform/office/calc/cell_contents.h"

#include <algorithm>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XFormulaTokens.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/text/XTextRange.hpp>

namespace rc {
namespace uno = css::uno;

namespace {

constexpr sal_Int32 kContentFlags = css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME |
                                    css::sheet::CellFlags::STRING | css::sheet::CellFlags::FORMULA;

double Combine(int operation, double under, double over) {
  switch (operation) {
    case 2:
      return under + over;
    case 3:
      return under - over;
    case 4:
      return under * over;
    case 5:
      return under / over;
    default:
      return over;
  }
}

}  // namespace

std::vector<CellContent> ReadContents(const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                      const css::table::CellRangeAddress& area, bool results) {
  uno::Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
  uno::Reference<css::sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
  const css::table::CellRangeAddress used =
      uno::Reference<css::sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)->getRangeAddress();
  std::vector<CellContent> contents;
  for (sal_Int32 row = area.StartRow; row <= std::min(area.EndRow, used.EndRow); ++row)
    for (sal_Int32 column = area.StartColumn; column <= std::min(area.EndColumn, used.EndColumn); ++column) {
      uno::Reference<css::table::XCell> cell = sheet->getCellByPosition(column, row);
      CellContent content{column - area.StartColumn, row - area.StartRow, cell->getType(), 0, {}, {}};
      if (content.type == css::table::CellContentType_EMPTY) continue;
      if (content.type == css::table::CellContentType_FORMULA && results) {
        sal_Int32 resultType = css::sheet::FormulaResult::VALUE;
        uno::Reference<css::beans::XPropertySet>(cell, uno::UNO_QUERY_THROW)
            ->getPropertyValue("FormulaResultType2") >>= resultType;
        content.type = resultType == css::sheet::FormulaResult::VALUE ? css::table::CellContentType_VALUE
                                                                      : css::table::CellContentType_TEXT;
      }
      if (content.type == css::table::CellContentType_VALUE)
        content.value = cell->getValue();
      else if (content.type == css::table::CellContentType_TEXT)
        content.text = uno::Reference<css::text::XTextRange>(cell, uno::UNO_QUERY_THROW)->getString();
      else
        content.tokens = uno::Reference<css::sheet::XFormulaTokens>(cell, uno::UNO_QUERY_THROW)->getTokens();
      contents.push_back(content);
    }
  return contents;
}

void WriteContents(const uno::Reference<css::sheet::XSpreadsheet>& sheet, sal_Int32 column, sal_Int32 row,
                   sal_Int32 columns, sal_Int32 rows, const std::vector<CellContent>& contents,
                   const ContentWrite& how) {
  if (how.transpose) std::swap(columns, rows);
  if (!how.skipBlanks && how.operation == 0)
    uno::Reference<css::sheet::XSheetOperation>(
        sheet->getCellRangeByPosition(column, row, column + columns - 1, row + rows - 1),
        uno::UNO_QUERY_THROW)
        ->clearContents(kContentFlags);
  for (const CellContent& content : contents) {
    const sal_Int32 x = column + (how.transpose ? content.row : content.column);
    const sal_Int32 y = row + (how.transpose ? content.column : content.row);
    uno::Reference<css::table::XCell> cell = sheet->getCellByPosition(x, y);
    const css::table::CellContentType under = cell->getType();
    if (content.type == css::table::CellContentType_VALUE)
      // An empty cell counts as 0 in the arithmetic; a text under a number is replaced.
      cell->setValue(how.operation == 0 || under == css::table::CellContentType_TEXT ||
                             under == css::table::CellContentType_FORMULA
                         ? content.value
                         : Combine(how.operation,
                                   under == css::table::CellContentType_VALUE ? cell->getValue() : 0,
                                   content.value));
    else if (content.type == css::table::CellContentType_TEXT)
      uno::Reference<css::text::XTextRange>(cell, uno::UNO_QUERY_THROW)->setString(content.text);
    else
      uno::Reference<css::sheet::XFormulaTokens>(cell, uno::UNO_QUERY_THROW)->setTokens(content.tokens);
  }
}

}  // namespace rc
