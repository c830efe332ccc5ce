// Range.RemoveDuplicates, which the object model lacks: the rows of the range whose key columns repeat an
// earlier row's are taken out of the range and its rows below move up; cells outside the range stay.
#include <com/sun/star/sheet/CellFlags.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XCellRangeMovement.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/sheet/XSheetOperation.hpp>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr int kHeaderYes = 1;
// Every kind of content and formatting a cell can hold.
constexpr sal_Int32 kEverything = css::sheet::CellFlags::VALUE | css::sheet::CellFlags::DATETIME |
                                  css::sheet::CellFlags::STRING | css::sheet::CellFlags::ANNOTATION |
                                  css::sheet::CellFlags::FORMULA | css::sheet::CellFlags::HARDATTR |
                                  css::sheet::CellFlags::STYLES | css::sheet::CellFlags::OBJECTS |
                                  css::sheet::CellFlags::EDITATTR | css::sheet::CellFlags::FORMATTED;

// The key columns, 1-based within the range: one number or an array of them.
bool KeyColumns(const Variant& value, sal_Int32 width, std::vector<sal_Int32>& keys) {
  std::vector<Variant> items;
  if (value.Type() == VariantType::Array)
    items = value.Elements();
  else
    items.push_back(value);
  for (const Variant& item : items) {
    double number;
    if (!item.ConvertToNumber(number) || number < 1 || number > width) return false;
    keys.push_back(static_cast<sal_Int32>(number) - 1);
  }
  return !keys.empty();
}

// Cells compare as the application compares them: numbers by value, texts without regard to case.
bool SameCell(const uno::Any& a, const uno::Any& b) {
  double x, y;
  if ((a >>= x) && (b >>= y)) return x == y;
  OUString s, t;
  if ((a >>= s) && (b >>= t)) return s.equalsIgnoreAsciiCase(t);
  return false;
}

}  // namespace

InvokeStatus RemoveDuplicates(OfficeSession& session, const uno::Reference<css::table::XCellRange>& range,
                              std::vector<InvokeArg>& args) {
  double header = 2;
  const Variant& headerArg = ArgAt(args, 1);
  if (!headerArg.IsMissing() && !headerArg.ConvertToNumber(header)) return InvokeStatus::TypeMismatch;
  bool badColumns = false;
  InvokeStatus status = session.Call([&] {
    css::table::CellRangeAddress address =
        uno::Reference<css::sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
    std::vector<sal_Int32> keys;
    if (!KeyColumns(ArgAt(args, 0), address.EndColumn - address.StartColumn + 1, keys)) {
      badColumns = true;
      return;
    }
    uno::Sequence<uno::Sequence<uno::Any>> data =
        uno::Reference<css::sheet::XCellRangeData>(range, uno::UNO_QUERY_THROW)->getDataArray();
    const sal_Int32 first = static_cast<int>(header) == kHeaderYes ? 1 : 0;
    std::vector<bool> duplicate(data.getLength(), false);
    std::vector<sal_Int32> kept;
    for (sal_Int32 row = first; row < data.getLength(); ++row) {
      for (sal_Int32 earlier : kept) {
        bool same = true;
        for (sal_Int32 key : keys) same = same && SameCell(data[row][key], data[earlier][key]);
        if (same) {
          duplicate[row] = true;
          break;
        }
      }
      if (!duplicate[row]) kept.push_back(row);
    }
    uno::Reference<css::sheet::XCellRangeMovement> movement(
        uno::Reference<css::sheet::XSheetCellRange>(range, uno::UNO_QUERY_THROW)->getSpreadsheet(),
        uno::UNO_QUERY_THROW);
    // From the bottom up, each run of duplicate rows in one step: the rows of the range below the run move
    // up over it, leaving the range's last rows empty; nothing outside the range moves.
    const sal_Int32 last = data.getLength() - 1;
    for (sal_Int32 row = last; row >= first;) {
      if (!duplicate[row]) {
        --row;
        continue;
      }
      sal_Int32 top = row;
      while (top - 1 >= first && duplicate[top - 1]) --top;
      css::table::CellRangeAddress run = address;
      run.StartRow = address.StartRow + top;
      run.EndRow = address.StartRow + row;
      if (row < last) {
        css::table::CellRangeAddress below = address;
        below.StartRow = address.StartRow + row + 1;
        css::table::CellAddress target(address.Sheet, address.StartColumn, run.StartRow);
        movement->moveRange(target, below);
      } else {
        uno::Reference<css::sheet::XSheetOperation>(
            uno::Reference<css::table::XCellRange>(movement, uno::UNO_QUERY_THROW)
                ->getCellRangeByPosition(run.StartColumn, run.StartRow, run.EndColumn, run.EndRow),
            uno::UNO_QUERY_THROW)
            ->clearContents(kEverything);
      }
      row = top - 1;
    }
  });
  if (status == InvokeStatus::Ok && badColumns) return InvokeStatus::Exception;
  return status;
}

}  // namespace rc
