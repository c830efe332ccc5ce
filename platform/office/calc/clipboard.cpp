// Copy, Cut, Paste and PasteSpecial, ours: the object model's go through the office's clipboard and the
// view (the copied cells marked, the selection moved), and the office ended in about one Copy and Paste in
// six, alone as under load: its main thread aborted drawing the view's overlay in its idle time while the
// object model pasted. Ours keep what was copied and paste it with the native cell copy and move, within
// the document, no view involved.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_contents.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

constexpr int kPasteAll = -4104;       // xlPasteAll
constexpr int kPasteValues = -4163;    // xlPasteValues
constexpr int kPasteFormats = -4122;   // xlPasteFormats
constexpr int kPasteFormulas = -4123;  // xlPasteFormulas
constexpr int kPasteColumnWidths = 8;  // xlPasteColumnWidths
constexpr int kOperationNone = -4142;  // xlPasteSpecialOperationNone
constexpr int kOperationAdd = 2;       // ... Subtract 3, Multiply 4, Divide 5
constexpr int kOperationDivide = 5;

// An int argument, or fallback when it is missing; false when it is no number.
bool IntArg(const Variant& arg, int fallback, int& value) {
  double number = fallback;
  if (!arg.IsMissing() && !arg.IsEmpty() && !arg.ConvertToNumber(number)) return false;
  value = static_cast<int>(number);
  return true;
}

bool BoolArg(const Variant& arg, bool& value) {
  value = false;
  return arg.IsMissing() || arg.IsEmpty() || arg.ConvertToBool(value);
}

css::table::CellRangeAddress AddressOf(const uno::Reference<uno::XInterface>& cells) {
  return uno::Reference<css::sheet::XCellRangeAddressable>(cells, uno::UNO_QUERY_THROW)->getRangeAddress();
}

// The paste itself (inside a Call): the copied block onto the cells from (column, row) of sheet target.
void Paste(const CopiedCells& copied, const PasteOptions& options, sal_Int16 target, sal_Int32 column,
           sal_Int32 row) {
  uno::Reference<css::container::XIndexAccess> sheets(copied.document->getSheets(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> from(sheets->getByIndex(copied.area.Sheet), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> to(sheets->getByIndex(target), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XCellRangeMovement> movement(to, uno::UNO_QUERY_THROW);
  const css::table::CellAddress at(target, column, row);
  const sal_Int32 columns = copied.area.EndColumn - copied.area.StartColumn + 1;
  const sal_Int32 rows = copied.area.EndRow - copied.area.StartRow + 1;
  const bool plain = options.operation == 0 && !options.skipBlanks && !options.transpose;
  if (options.kind == kPasteAll && copied.cut) {
    movement->moveRange(at, copied.area);
  } else if (options.kind == kPasteAll && plain) {
    movement->copyRange(at, copied.area);
  } else if (options.kind == kPasteColumnWidths) {
    auto fromColumns = uno::Reference<css::table::XColumnRowRange>(from, uno::UNO_QUERY_THROW)->getColumns();
    auto toColumns = uno::Reference<css::table::XColumnRowRange>(to, uno::UNO_QUERY_THROW)->getColumns();
    for (sal_Int32 i = 0; i < columns; ++i)
      uno::Reference<css::beans::XPropertySet>(toColumns->getByIndex(column + i), uno::UNO_QUERY_THROW)
          ->setPropertyValue("Width",
                             uno::Reference<css::beans::XPropertySet>(
                                 fromColumns->getByIndex(copied.area.StartColumn + i), uno::UNO_QUERY_THROW)
                                 ->getPropertyValue("Width"));
  } else if (options.kind == kPasteFormats) {
    // The cells' own contents are put back over the copy.
    const css::table::CellRangeAddress under(target, column, row, column + columns - 1, row + rows - 1);
    const std::vector<CellContent> kept = ReadContents(to, under);
    movement->copyRange(at, copied.area);
    WriteContents(to, column, row, columns, rows, kept);
  } else {
    // Values, formulas, or everything with arithmetic, skipped blanks or transposed: the contents alone.
    ContentWrite how{options.operation, options.skipBlanks, options.transpose};
    WriteContents(to, column, row, columns, rows,
                  ReadContents(from, copied.area, options.kind == kPasteValues), how);
  }
}

}  // namespace

InvokeStatus CopyCells(OfficeSession& session, CopiedCells& copied,
                       const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                       const uno::Reference<uno::XInterface>& cells, bool cut, Variant& result) {
  css::table::CellRangeAddress area;
  InvokeStatus status = session.Call([&] { area = AddressOf(cells); });
  if (status != InvokeStatus::Ok) return status;
  copied = CopiedCells{document, area, cut, true};
  result = Variant::Bool(true);
  return InvokeStatus::Ok;
}

InvokeStatus ReadPasteOptions(std::vector<InvokeArg>& args, PasteOptions& options) {
  int operation;
  if (!IntArg(ArgAt(args, 0), kPasteAll, options.kind) ||
      !IntArg(ArgAt(args, 1), kOperationNone, operation) || !BoolArg(ArgAt(args, 2), options.skipBlanks) ||
      !BoolArg(ArgAt(args, 3), options.transpose))
    return InvokeStatus::TypeMismatch;
  if (options.kind != kPasteAll && options.kind != kPasteValues && options.kind != kPasteFormats &&
      options.kind != kPasteFormulas && options.kind != kPasteColumnWidths)
    return InvokeStatus::Exception;
  if (operation != kOperationNone && (operation < kOperationAdd || operation > kOperationDivide))
    return InvokeStatus::Exception;
  options.operation = operation == kOperationNone ? 0 : operation;
  return InvokeStatus::Ok;
}

InvokeStatus PasteCells(OfficeSession& session, CopiedCells& copied,
                        const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                        const uno::Reference<uno::XInterface>& destination, const PasteOptions& options,
                        Variant& result) {
  // Nothing copied, or copied in another workbook: nothing to paste. What was cut goes only once, whole.
  if (!copied.set || copied.document != document) return InvokeStatus::Exception;
  if (copied.cut &&
      (options.kind != kPasteAll || options.operation != 0 || options.skipBlanks || options.transpose))
    return InvokeStatus::Exception;
  InvokeStatus status = session.Call([&] {
    const css::table::CellRangeAddress at = AddressOf(destination);
    Paste(copied, options, at.Sheet, at.StartColumn, at.StartRow);
  });
  if (status != InvokeStatus::Ok) return status;
  if (copied.cut) copied.set = false;
  result = Variant::Bool(true);
  return InvokeStatus::Ok;
}

InvokeStatus PasteInto(OfficeSession& session, CopiedCells& copied,
                       const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                       const uno::Reference<css::sheet::XSpreadsheet>& sheet, const Variant& destination,
                       const uno::Reference<css::frame::XModel>& model, Variant& result) {
  uno::Reference<uno::XInterface> cells;
  InvokeStatus status;
  if (destination.IsMissing() || destination.IsEmpty()) {
    if (!model.is()) return InvokeStatus::Exception;
    status = session.Call([&] { cells = model->getCurrentSelection(); });
  } else {
    if (destination.Type() != VariantType::Object || !destination.AsObject())
      return InvokeStatus::TypeMismatch;
    Variant address;
    status = ReadMember(destination.AsObject(), "Address", {}, address);
    if (status != InvokeStatus::Ok) return status;
    if (address.Type() != VariantType::String) return InvokeStatus::Exception;
    const rtl::OUString name = FromU16(address.AsString());
    status = session.Call([&] { cells = sheet->getCellRangeByName(name); });
  }
  if (status != InvokeStatus::Ok) return status;
  return PasteCells(session, copied, document, cells, PasteOptions{}, result);
}

}  // namespace rc
