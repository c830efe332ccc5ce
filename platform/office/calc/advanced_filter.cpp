// Range.AdvancedFilter, which the object model lacks: the native filter made from a criteria range, in place
// (rows that do not match are hidden) or copied to another place, with or without repeated rows.
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetFilterDescriptor.hpp>
#include <com/sun/star/sheet/XSheetFilterable.hpp>
#include <com/sun/star/sheet/XSheetFilterableEx.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr int kFilterInPlace = 1;
constexpr int kFilterCopy = 2;

}  // namespace

// Its sheet's name and its address read through the object.
InvokeStatus NativeRangeOf(OfficeSession& session,
                           const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                           const Variant& object, uno::Reference<css::table::XCellRange>& range) {
  if (object.Type() != VariantType::Object || !object.AsObject()) return InvokeStatus::TypeMismatch;
  Variant sheet, name, address;
  InvokeStatus status = ReadMember(object.AsObject(), "Worksheet", {}, sheet);
  if (status == InvokeStatus::Ok && (sheet.Type() != VariantType::Object || !sheet.AsObject()))
    status = InvokeStatus::Exception;
  if (status == InvokeStatus::Ok) status = ReadMember(sheet.AsObject(), "Name", {}, name);
  if (status == InvokeStatus::Ok) status = ReadMember(object.AsObject(), "Address", {}, address);
  if (status != InvokeStatus::Ok) return status;
  if (name.Type() != VariantType::String || address.Type() != VariantType::String)
    return InvokeStatus::Exception;
  return session.Call([&] {
    uno::Reference<css::container::XNameAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
    uno::Reference<css::table::XCellRange> owner(sheets->getByName(FromU16(name.AsString())),
                                                 uno::UNO_QUERY_THROW);
    range = owner->getCellRangeByName(FromU16(address.AsString()));
  });
}

InvokeStatus AdvancedFilter(OfficeSession& session,
                            const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                            const uno::Reference<css::table::XCellRange>& range,
                            std::vector<InvokeArg>& args) {
  double action;
  if (!ArgAt(args, 0).ConvertToNumber(action)) return InvokeStatus::TypeMismatch;
  if (action != kFilterInPlace && action != kFilterCopy) return InvokeStatus::Exception;
  bool unique = false;
  const Variant& uniqueArg = ArgAt(args, 3);
  if (!uniqueArg.IsMissing() && !uniqueArg.IsEmpty() && !uniqueArg.ConvertToBool(unique))
    return InvokeStatus::TypeMismatch;
  uno::Reference<css::table::XCellRange> criteria, copyTo;
  const Variant& criteriaArg = ArgAt(args, 1);
  InvokeStatus status = InvokeStatus::Ok;
  if (!criteriaArg.IsMissing() && !criteriaArg.IsEmpty())
    status = NativeRangeOf(session, document, criteriaArg, criteria);
  if (status != InvokeStatus::Ok) return status;
  if (action == kFilterCopy) {
    status = NativeRangeOf(session, document, ArgAt(args, 2), copyTo);
    if (status != InvokeStatus::Ok) return status;
  }
  return session.Call([&] {
    uno::Reference<css::sheet::XSheetFilterable> filterable(range, uno::UNO_QUERY_THROW);
    uno::Reference<css::sheet::XSheetFilterDescriptor> descriptor =
        criteria.is() ? uno::Reference<css::sheet::XSheetFilterableEx>(criteria, uno::UNO_QUERY_THROW)
                            ->createFilterDescriptorByObject(filterable)
                      : filterable->createFilterDescriptor(true);
    if (!descriptor.is()) throw uno::RuntimeException("the criteria range gives no filter");
    uno::Reference<css::beans::XPropertySet> props(descriptor, uno::UNO_QUERY_THROW);
    props->setPropertyValue("ContainsHeader", uno::Any(true));
    props->setPropertyValue("SkipDuplicates", uno::Any(unique));
    props->setPropertyValue("CopyOutputData", uno::Any(copyTo.is()));
    if (copyTo.is()) {
      css::table::CellRangeAddress target =
          uno::Reference<css::sheet::XCellRangeAddressable>(copyTo, uno::UNO_QUERY_THROW)->getRangeAddress();
      props->setPropertyValue("OutputPosition", uno::Any(css::table::CellAddress(
                                                    target.Sheet, target.StartColumn, target.StartRow)));
    }
    filterable->filter(descriptor);
  });
}

}  // namespace rc
