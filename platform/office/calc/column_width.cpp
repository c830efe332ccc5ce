// ColumnWidth and a sheet's StandardWidth written on the columns' own width: the object model's write of
// the first now and then takes the office down and it has no second, while its read of a column's width is
// sound and gives the unit (characters of the standard font) of the column it reads.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/cell_formats.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The widest column the application takes, in characters.
constexpr double kMaxWidth = 255;
// The object model counts a column's width with this part of a character over the characters it holds
// (native width = unit * (characters + extra)); a width of 0 stays 0.
constexpr double kExtraCharacters = 182.0 / 256.0;

// The column ranges of cells (a cell, a range or several ranges; inside a Call).
std::vector<uno::Reference<css::container::XIndexAccess>> ColumnsOf(
    const uno::Reference<uno::XInterface>& cells) {
  std::vector<uno::Reference<css::container::XIndexAccess>> columns;
  uno::Reference<css::table::XColumnRowRange> one(cells, uno::UNO_QUERY);
  if (one.is()) {
    columns.emplace_back(one->getColumns(), uno::UNO_QUERY_THROW);
    return columns;
  }
  uno::Reference<css::container::XIndexAccess> ranges(cells, uno::UNO_QUERY_THROW);
  for (sal_Int32 i = 0; i < ranges->getCount(); ++i)
    columns.emplace_back(
        uno::Reference<css::table::XColumnRowRange>(ranges->getByIndex(i), uno::UNO_QUERY_THROW)
            ->getColumns(),
        uno::UNO_QUERY_THROW);
  return columns;
}

uno::Reference<css::beans::XPropertySet> Column(const uno::Reference<css::container::XIndexAccess>& columns,
                                                sal_Int32 i) {
  return uno::Reference<css::beans::XPropertySet>(columns->getByIndex(i), uno::UNO_QUERY_THROW);
}

// The letters of a zero-based column.
std::u16string ColumnLetters(sal_Int32 column) {
  std::u16string letters;
  for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  return letters;
}

// The sheet's last column, which nothing sizes, stands for the standard width: its native width, and the
// object model's range over its first cell for the width in characters (inside a Call for the first).
struct StandardColumn {
  uno::Reference<css::container::XIndexAccess> columns;
  sal_Int32 native = 0;
  Variant address;
};

InvokeStatus FindStandardColumn(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                StandardColumn& standard) {
  return session.Call([&] {
    standard.columns.set(
        uno::Reference<css::table::XColumnRowRange>(sheet, uno::UNO_QUERY_THROW)->getColumns(),
        uno::UNO_QUERY_THROW);
    const sal_Int32 last = standard.columns->getCount() - 1;
    Column(standard.columns, last)->getPropertyValue("Width") >>= standard.native;
    standard.address = Variant::String(ColumnLetters(last) + u"1");
  });
}

// The width in characters that the object model reads on the standard column.
InvokeStatus StandardCharacters(const std::shared_ptr<DispatchObject>& counterpart,
                                const StandardColumn& standard, double& characters) {
  if (!counterpart) return InvokeStatus::Other;
  Variant range, width;
  InvokeStatus status = ReadMember(counterpart, "Range", {standard.address}, range);
  if (status != InvokeStatus::Ok) return status;
  if (range.Type() != VariantType::Object || !range.AsObject()) return InvokeStatus::Exception;
  status = ReadMember(range.AsObject(), "ColumnWidth", {}, width);
  if (status != InvokeStatus::Ok) return status;
  return width.ConvertToNumber(characters) ? InvokeStatus::Ok : InvokeStatus::Exception;
}

}  // namespace

InvokeStatus ReadStandardWidth(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                               const std::shared_ptr<DispatchObject>& counterpart, Variant& result) {
  StandardColumn standard;
  InvokeStatus status = FindStandardColumn(session, sheet, standard);
  double characters = 0;
  if (status == InvokeStatus::Ok) status = StandardCharacters(counterpart, standard, characters);
  if (status == InvokeStatus::Ok) result = Variant::Double(characters);
  return status;
}

InvokeStatus WriteStandardWidth(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                const std::shared_ptr<DispatchObject>& counterpart, const Variant& value,
                                Variant& result) {
  double width;
  if (!value.ConvertToNumber(width)) return InvokeStatus::TypeMismatch;
  if (width < 0 || width > kMaxWidth) return InvokeStatus::Exception;
  StandardColumn standard;
  InvokeStatus status = FindStandardColumn(session, sheet, standard);
  double characters = 0;
  if (status == InvokeStatus::Ok) status = StandardCharacters(counterpart, standard, characters);
  if (status != InvokeStatus::Ok) return status;
  if (characters <= 0 || standard.native <= 0) return InvokeStatus::Exception;
  const double unit = standard.native / (characters + kExtraCharacters);
  const auto hundredths = width == 0 ? 0 : static_cast<sal_Int32>(unit * (width + kExtraCharacters) + 0.5);
  result = Variant();
  // Every column of the standard width takes the new one, a column of its own width keeps it. The office
  // writes all the sheet's columns at once; each column is a call of its own, so only the columns up to
  // the end of the used area are looked at for widths of their own (beyond it they take the new width).
  return session.Call([&] {
    uno::Reference<css::sheet::XSheetCellCursor> cursor = sheet->createCursor();
    uno::Reference<css::sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(false);
    const sal_Int32 used = uno::Reference<css::sheet::XCellRangeAddressable>(cursor, uno::UNO_QUERY_THROW)
                               ->getRangeAddress()
                               .EndColumn;
    std::vector<std::pair<sal_Int32, sal_Int32>> own;
    for (sal_Int32 i = 0; i <= used; ++i) {
      sal_Int32 native = 0;
      Column(standard.columns, i)->getPropertyValue("Width") >>= native;
      if (native != standard.native) own.emplace_back(i, native);
    }
    uno::Reference<css::beans::XPropertySet>(standard.columns, uno::UNO_QUERY_THROW)
        ->setPropertyValue("Width", uno::Any(hundredths));
    for (const auto& [i, native] : own)
      Column(standard.columns, i)->setPropertyValue("Width", uno::Any(native));
  });
}

InvokeStatus WriteColumnWidth(OfficeSession& session, const uno::Reference<uno::XInterface>& cells,
                              const std::shared_ptr<DispatchObject>& counterpart,
                              std::vector<InvokeArg>& args, const ObjectModelWrite& objectModelWrite,
                              Variant& result) {
  double width;
  if (!ArgAt(args, 0).ConvertToNumber(width)) return InvokeStatus::TypeMismatch;
  if (width < 0 || width > kMaxWidth) return InvokeStatus::Exception;
  // The object model's width reads as null over columns of different widths: then its own write decides.
  Variant read;
  double characters = 0;
  if (counterpart && ReadMember(counterpart, "ColumnWidth", {}, read) == InvokeStatus::Ok)
    read.ConvertToNumber(characters);
  bool written = false;
  InvokeStatus status = session.Call([&] {
    const auto ranges = ColumnsOf(cells);
    if (ranges.empty() || ranges.front()->getCount() == 0) return;
    sal_Int32 native = 0;
    Column(ranges.front(), 0)->getPropertyValue("Width") >>= native;
    if (characters <= 0 || native <= 0) return;
    const double unit = native / (characters + kExtraCharacters);
    const auto hundredths = width == 0 ? 0 : static_cast<sal_Int32>(unit * (width + kExtraCharacters) + 0.5);
    for (const auto& columns : ranges)
      for (sal_Int32 i = 0; i < columns->getCount(); ++i)
        Column(columns, i)->setPropertyValue("Width", uno::Any(hundredths));
    written = true;
  });
  if (status != InvokeStatus::Ok) return status;
  if (!written) return objectModelWrite(args, result);
  result = Variant();
  return InvokeStatus::Ok;
}

}  // namespace rc
