// ColumnWidth written on the columns' own width: the object model's write of it now and then takes the
// office down, while its read is sound and gives the unit (characters of the standard font) of the
// column it reads.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <vector>

#include "platform/office/calc_cell_formats.h"
#include "platform/office/office_session.h"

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

}  // namespace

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
