// A sheet's Cells and a range's Cells and Item, ours: the object model's Item is a method only, so a write
// of Item(row, column) := value (the spreadsheet application's way of setting one cell) could not bind.
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>

#include "platform/office/calc_objects.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The A1 address of a cell at zero-based column and row.
std::u16string CellAddress(sal_Int32 column, sal_Int32 row) {
  std::u16string address;
  for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
    address.insert(address.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  for (char ch : std::to_string(row + 1)) address += static_cast<char16_t>(ch);
  return address;
}

// A row or column number given as an argument (1-based); false when it is missing or no number.
bool PositionOf(const Variant& arg, sal_Int32& position) {
  double number;
  if (arg.IsMissing() || !arg.ConvertToNumber(number)) return false;
  position = static_cast<sal_Int32>(number);
  return true;
}

}  // namespace

// The cell at row and column counted from the top left cell at (left, top), 1-based, as the spreadsheet
// application counts them (they may lie beyond the range's own rows and columns).
InvokeStatus CalcRange::CellAt(sal_Int32 left, sal_Int32 top, const Variant& row, const Variant& column,
                               Variant& result) {
  sal_Int32 r, c;
  if (!PositionOf(row, r) || !PositionOf(column, c)) return InvokeStatus::TypeMismatch;
  const sal_Int32 x = left + c - 1, y = top + r - 1;
  if (x < 0 || y < 0) return InvokeStatus::Exception;
  uno::Reference<css::table::XCell> cell;
  InvokeStatus status = session_->Call([&] { cell = sheet_->Sheet()->getCellByPosition(x, y); });
  if (status != InvokeStatus::Ok) return status;
  result = Variant::Object(std::make_shared<CalcRange>(context_, core_, sheet_,
                                                       Variant::String(CellAddress(x, y)), nullptr, cell));
  return InvokeStatus::Ok;
}

InvokeStatus CalcRange::ItemAt(const Variant& row, const Variant& column, Variant& result) {
  css::table::CellAddress origin;
  InvokeStatus status = session_->Call([&] {
    if (range_.is()) {
      auto address =
          uno::Reference<css::sheet::XCellRangeAddressable>(range_, uno::UNO_QUERY_THROW)->getRangeAddress();
      origin.Column = address.StartColumn;
      origin.Row = address.StartRow;
    } else {
      origin = uno::Reference<css::sheet::XCellAddressable>(cell_, uno::UNO_QUERY_THROW)->getCellAddress();
    }
  });
  if (status != InvokeStatus::Ok) return status;
  return CellAt(origin.Column, origin.Row, row, column, result);
}

void CalcRange::DefineItems() {
  // RowIndex, ColumnIndex: the cell at that row and column of the range; any other form (one index) is the
  // object model's.
  Define("Item", MemberKind::PropertyGet, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (ArgAt(args, 1).IsMissing()) return Forward("Item", MemberKind::Method, args, result);
    return ItemAt(ArgAt(args, 0), ArgAt(args, 1), result);
  });
  // RowIndex, ColumnIndex, then the value, written as the cell's Value.
  Define("Item", MemberKind::PropertyPut, 3, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (args.size() < 3) return InvokeStatus::BadParamCount;
    Variant cell;
    InvokeStatus status = ItemAt(args[0].value, args[1].value, cell);
    if (status != InvokeStatus::Ok) return status;
    std::vector<InvokeArg> value{args.back()};
    for (const MemberInfo& member : cell.AsObject()->FindMembers("Value"))
      if (member.kind == MemberKind::PropertyPut) {
        Variant ignored;
        status = cell.AsObject()->Invoke(member, value, ignored);
        result = Variant();
        return status;
      }
    return InvokeStatus::MemberNotFound;
  });
  // The range itself, or with a row and column its Item.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (ArgAt(args, 0).IsMissing() && ArgAt(args, 1).IsMissing()) {
      result = Variant::Object(std::make_shared<CalcRange>(context_, core_, sheet_, address_, range_, cell_));
      return InvokeStatus::Ok;
    }
    if (ArgAt(args, 1).IsMissing()) return Forward("Cells", MemberKind::Method, args, result);
    return ItemAt(ArgAt(args, 0), ArgAt(args, 1), result);
  });
}

void CalcWorksheet::DefineCells() {
  // Every cell of the sheet as a range of ours, or with a row and column one cell of it.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    const bool whole = ArgAt(args, 0).IsMissing() && ArgAt(args, 1).IsMissing();
    if (!whole && ArgAt(args, 1).IsMissing()) return Forward("Cells", MemberKind::Method, args, result);
    css::table::CellRangeAddress all;
    InvokeStatus status = session_->Call([&] {
      all =
          uno::Reference<css::sheet::XCellRangeAddressable>(sheet_, uno::UNO_QUERY_THROW)->getRangeAddress();
    });
    if (status != InvokeStatus::Ok) return status;
    Variant address = Variant::String(CellAddress(all.StartColumn, all.StartRow) + u":" +
                                      CellAddress(all.EndColumn, all.EndRow));
    auto cells =
        std::make_shared<CalcRange>(context_, core_, shared_from_this(), address,
                                    uno::Reference<css::table::XCellRange>(sheet_, uno::UNO_QUERY), nullptr);
    if (!whole) return cells->CellAt(0, 0, ArgAt(args, 0), ArgAt(args, 1), result);
    result = Variant::Object(cells);
    return InvokeStatus::Ok;
  });
}

}  // namespace rc
