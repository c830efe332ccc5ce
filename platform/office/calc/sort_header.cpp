// The header guess of a sort, which the object model gets wrong (it keeps the first row out of the sort
// whatever that row holds).
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>

#include "platform/office/calc/cell_formats.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

bool IsText(const uno::Any& cell) {
  OUString text;
  return (cell >>= text) && !text.isEmpty();
}

// A number, a date or a truth value (an empty cell or a text is neither).
bool IsValue(const uno::Any& cell) { return cell.getValueTypeClass() == uno::TypeClass_DOUBLE; }

uno::Sequence<uno::Any> FontStyle(const uno::Reference<css::table::XCellRange>& range, sal_Int32 column,
                                  sal_Int32 row) {
  const OUString names[] = {"CharWeight", "CharPosture", "CharUnderline"};
  uno::Reference<css::beans::XMultiPropertySet> cell(range->getCellByPosition(column, row),
                                                     uno::UNO_QUERY_THROW);
  return cell->getPropertyValues(uno::Sequence<OUString>(names, 3));
}

}  // namespace

bool GuessHeader(const uno::Reference<css::table::XCellRange>& range) {
  const uno::Sequence<uno::Sequence<uno::Any>> rows =
      uno::Reference<css::sheet::XCellRangeData>(range, uno::UNO_QUERY_THROW)->getDataArray();
  if (rows.getLength() < 2) return false;
  for (const uno::Any& cell : rows[0])
    if (!IsText(cell)) return false;
  for (sal_Int32 row = 1; row < rows.getLength(); ++row)
    for (const uno::Any& cell : rows[row])
      if (IsValue(cell)) return true;
  for (sal_Int32 column = 0; column < rows[0].getLength(); ++column)
    if (FontStyle(range, column, 0) != FontStyle(range, column, 1)) return true;
  return false;
}

}  // namespace rc
