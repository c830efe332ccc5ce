// Range.Insert and Range.Delete over the native cell movement: the object model's answer nothing that
// converts to true, move nothing for a shift outside their two constants, and insert nothing through a
// range's Rows or Columns with the default shift.
#include <com/sun/star/sheet/CellDeleteMode.hpp>
#include <com/sun/star/sheet/CellInsertMode.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

constexpr int kShiftToLeft = -4159;   // xlShiftToLeft
constexpr int kShiftUp = -4162;       // xlShiftUp
constexpr int kShiftToRight = -4161;  // xlShiftToRight
constexpr int kShiftDown = -4121;     // xlShiftDown

// Whether the shift moves cells sideways: the constant given, or else (omitted or any other value) the
// range's shape decides, as the spreadsheet application does: a range taller than wide moves sideways.
bool Sideways(const Variant& shift, bool insert, const css::table::CellRangeAddress& address) {
  double value = 0;
  if (!shift.IsMissing() && !shift.IsEmpty() && shift.ConvertToNumber(value)) {
    const int code = static_cast<int>(value);
    if (code == (insert ? kShiftToRight : kShiftToLeft)) return true;
    if (code == (insert ? kShiftDown : kShiftUp)) return false;
  }
  return address.EndRow - address.StartRow > address.EndColumn - address.StartColumn;
}

}  // namespace

InvokeStatus MoveCells(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                       const uno::Reference<css::table::XCellRange>& range, bool insert, const Variant& shift,
                       Variant& result) {
  InvokeStatus status = session.Call([&] {
    const css::table::CellRangeAddress address =
        uno::Reference<css::sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
    const css::table::CellRangeAddress all =
        uno::Reference<css::sheet::XCellRangeAddressable>(sheet, uno::UNO_QUERY_THROW)->getRangeAddress();
    // Whole rows and whole columns move as rows and columns, whatever the shift says.
    const bool wholeRows = address.StartColumn == all.StartColumn && address.EndColumn == all.EndColumn;
    const bool wholeColumns = address.StartRow == all.StartRow && address.EndRow == all.EndRow;
    const bool sideways = wholeColumns || (!wholeRows && Sideways(shift, insert, address));
    uno::Reference<css::sheet::XCellRangeMovement> movement(sheet, uno::UNO_QUERY_THROW);
    if (insert)
      movement->insertCells(address, wholeRows      ? css::sheet::CellInsertMode_ROWS
                                     : wholeColumns ? css::sheet::CellInsertMode_COLUMNS
                                     : sideways     ? css::sheet::CellInsertMode_RIGHT
                                                    : css::sheet::CellInsertMode_DOWN);
    else
      movement->removeRange(address, wholeRows      ? css::sheet::CellDeleteMode_ROWS
                                     : wholeColumns ? css::sheet::CellDeleteMode_COLUMNS
                                     : sideways     ? css::sheet::CellDeleteMode_LEFT
                                                    : css::sheet::CellDeleteMode_UP);
  });
  // As the spreadsheet application answers: true.
  if (status == InvokeStatus::Ok) result = Variant::Bool(true);
  return status;
}

}  // namespace rc
