// Worksheets.FillAcrossSheets, ours (the object model has none): the range's cells copied to the same cells
// of every other sheet, contents and formats by the native cell copy, contents or formats alone by keeping
// the other part of the target cells.
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_contents.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr int kFillWithContents = 2;     // xlFillWithContents
constexpr int kFillWithFormats = -4122;  // xlFillWithFormats

// The sheet and address of a range object, read through its own members.
InvokeStatus RangeOf(const Variant& range, OUString& sheetName, OUString& address) {
  // The reads here run before the caller opens its session.Call. sheetName and address are set
  // only once both values have proved to be strings, so a failed status leaves them as they were.
  if (range.Type() != VariantType::Object || !range.AsObject()) return InvokeStatus::TypeMismatch;
  Variant sheet, name, text;
  InvokeStatus status = ReadMember(range.AsObject(), "Worksheet", {}, sheet);
  if (status != InvokeStatus::Ok) return status;
  if (sheet.Type() != VariantType::Object || !sheet.AsObject()) return InvokeStatus::Exception;
  status = ReadMember(sheet.AsObject(), "Name", {}, name);
  if (status == InvokeStatus::Ok) status = ReadMember(range.AsObject(), "Address", {}, text);
  if (status != InvokeStatus::Ok) return status;
  if (name.Type() != VariantType::String || text.Type() != VariantType::String)
    return InvokeStatus::Exception;
  sheetName = FromU16(name.AsString());
  address = FromU16(text.AsString());
  return InvokeStatus::Ok;
}

}  // namespace

// Resolves the range to a sheet name and an address first, then does all the office work in one
// session.Call, sheet by sheet. A failure partway ends the loop, and the sheets already filled
// stay filled.
InvokeStatus FillAcrossSheets(OfficeSession& session,
                              const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                              std::vector<InvokeArg>& args) {
  OUString sheetName, address;
  InvokeStatus status = RangeOf(ArgAt(args, 0), sheetName, address);
  if (status != InvokeStatus::Ok) return status;
  double type = -4104;  // xlFillWithAll
  const Variant& typeArg = ArgAt(args, 1);
  // A missing or empty type keeps -4104, and a value that is no number is refused before the
  // document is touched.
  if (!typeArg.IsMissing() && !typeArg.IsEmpty() && !typeArg.ConvertToNumber(type))
    return InvokeStatus::TypeMismatch;
  const int kind = static_cast<int>(type);
  return session.Call([&] {
    uno::Reference<css::container::XNameAccess> names(document->getSheets(), uno::UNO_QUERY_THROW);
    uno::Reference<css::sheet::XSpreadsheet> source(names->getByName(sheetName), uno::UNO_QUERY_THROW);
    const css::table::CellRangeAddress from = uno::Reference<css::sheet::XCellRangeAddressable>(
                                                  source->getCellRangeByName(address), uno::UNO_QUERY_THROW)
                                                  ->getRangeAddress();
    // Both ends of a range address are inclusive, hence the + 1: columns 1 to 3 give 3 - 1 + 1 =
    // 3.
    const sal_Int32 columns = from.EndColumn - from.StartColumn + 1, rows = from.EndRow - from.StartRow + 1;
    // Read once and reused for every target. Formats alone never write the source's contents, so
    // the list stays empty then.
    const std::vector<CellContent> contents =
        kind == kFillWithFormats ? std::vector<CellContent>() : ReadContents(source, from);
    uno::Reference<css::container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
    uno::Reference<css::sheet::XCellRangeMovement> movement(source, uno::UNO_QUERY_THROW);
    for (sal_Int32 i = 0; i < sheets->getCount(); ++i) {
      // The source range is already as wanted, so its own sheet is passed over.
      if (i == from.Sheet) continue;
      uno::Reference<css::sheet::XSpreadsheet> target(sheets->getByIndex(i), uno::UNO_QUERY_THROW);
      css::table::CellRangeAddress to = from;
      to.Sheet = static_cast<sal_Int16>(i);
      // Contents alone must not go through copyRange, which would bring the source's formats
      // along.
      if (kind == kFillWithContents) {
        WriteContents(target, to.StartColumn, to.StartRow, columns, rows, contents);
        continue;
      }
      // Has to come before copyRange, which overwrites the target's contents. With formats alone,
      // a target cell holding 5 is read here, takes the source's content and format from the copy,
      // and gets its 5 back from the write below.
      const std::vector<CellContent> kept =
          kind == kFillWithFormats ? ReadContents(target, to) : std::vector<CellContent>();
      // The destination is only the top left cell; the size comes from the source range. Its
      // address carries the sheet, so the source sheet's own interface can copy to another one.
      movement->copyRange(css::table::CellAddress(to.Sheet, to.StartColumn, to.StartRow), from);
      if (kind == kFillWithFormats) WriteContents(target, to.StartColumn, to.StartRow, columns, rows, kept);
    }
  });
}

}  // namespace rc
