// Page breaks written on the native rows and columns (the object model's write takes the office down on a
// document without a view and sets no break on one with a view), the active printer (which the object model
// lacks) on the document's own, and a print-out only where a printer is.
#include <com/sun/star/awt/XPrinterServer2.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/view/XPrintable.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

constexpr double kBreakManual = -4135;
constexpr double kBreakNone = -4142;
// The office's own PostScript printer, which it lists where the system has none; it hands the print to a
// command that such a system lacks, and the print-out is lost.
constexpr char kBuiltInPrinter[] = "Generic Printer";
// The last row a sheet has, zero-based.
constexpr sal_Int32 kLastRow = 1048575;

// The name in a printer's descriptor ("" without one).
rtl::OUString PrinterName(const uno::Sequence<css::beans::PropertyValue>& descriptor) {
  rtl::OUString name;
  for (const css::beans::PropertyValue& property : descriptor)
    if (property.Name == "Name") property.Value >>= name;
  return name;
}

}  // namespace

InvokeStatus ActivePrinter(OfficeSession& session, const uno::Reference<css::frame::XModel>& model,
                           const Variant* value, Variant& result) {
  rtl::OUString wanted;
  if (value) {
    if (value->Type() != VariantType::String) return InvokeStatus::TypeMismatch;
    wanted = FromU16(value->AsString());
  }
  bool known = false;
  rtl::OUString name;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::view::XPrintable> printable(model, uno::UNO_QUERY);
    if (!value) {
      if (printable.is()) {
        name = PrinterName(printable->getPrinter());
        return;
      }
      uno::Reference<css::awt::XPrinterServer2> server(
          session.CreateService("com.sun.star.awt.PrinterServer"), uno::UNO_QUERY_THROW);
      name = server->getDefaultPrinterName();
      return;
    }
    uno::Reference<css::awt::XPrinterServer> server(session.CreateService("com.sun.star.awt.PrinterServer"),
                                                    uno::UNO_QUERY_THROW);
    for (const rtl::OUString& printer : server->getPrinterNames()) known = known || printer == wanted;
    if (known && printable.is()) printable->setPrinter(Properties({{"Name", uno::Any(wanted)}}));
  });
  if (status != InvokeStatus::Ok) return status;
  if (value && (!known || !model.is())) return InvokeStatus::Exception;
  result = value ? Variant() : Variant::String(ToU16(name));
  return InvokeStatus::Ok;
}

InvokeStatus RangePageBreak(OfficeSession& session, const uno::Reference<css::table::XCellRange>& range,
                            const Variant* value, Variant& result) {
  double kind = kBreakNone;
  if (value && !value->ConvertToNumber(kind)) return InvokeStatus::TypeMismatch;
  const bool manual = kind != kBreakNone && kind != 0;
  bool set = false;
  InvokeStatus status = session.Call([&] {
    const auto address =
        uno::Reference<css::sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
    uno::Reference<css::table::XColumnRowRange> lines(range, uno::UNO_QUERY_THROW);
    const bool columns = address.StartRow == 0 && address.EndRow >= kLastRow;
    uno::Reference<css::beans::XPropertySet> first(
        columns ? lines->getColumns()->getByIndex(0) : lines->getRows()->getByIndex(0), uno::UNO_QUERY_THROW);
    if (value)
      first->setPropertyValue("IsStartOfNewPage", uno::Any(manual));
    else
      first->getPropertyValue("IsManualPageBreak") >>= set;
  });
  if (status == InvokeStatus::Ok)
    result = value ? Variant() : Variant::Double(set ? kBreakManual : kBreakNone);
  return status;
}

InvokeStatus PrintOut(OfficeSession& session, const std::function<InvokeStatus()>& forward) {
  bool printer = false;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::awt::XPrinterServer> server(session.CreateService("com.sun.star.awt.PrinterServer"),
                                                    uno::UNO_QUERY);
    if (!server.is()) return;
    for (const rtl::OUString& name : server->getPrinterNames())
      if (!name.equalsAscii(kBuiltInPrinter)) printer = true;
  });
  if (status != InvokeStatus::Ok) return status;
  return printer ? forward() : InvokeStatus::Exception;
}

}  // namespace rc
