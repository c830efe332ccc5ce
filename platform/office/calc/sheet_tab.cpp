// A sheet's tab, which the object model lacks: its colour on the sheet's native tab colour.
#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The native tab colour that means none.
constexpr sal_Int32 kAutomatic = -1;

// The application's colours are 0xBBGGRR, the office's 0xRRGGBB.
sal_Int32 SwapRedBlue(sal_Int32 colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace

std::shared_ptr<CalcNative> SheetTab(std::shared_ptr<OfficeSession> session,
                                     uno::Reference<css::sheet::XSpreadsheet> sheet) {
  auto tab = std::make_shared<CalcNative>(session, nullptr);
  OfficeSession* s = session.get();
  // A tab without a colour reads as false, as in the application.
  tab->Define("Color", MemberKind::PropertyGet, 0, [s, sheet](std::vector<InvokeArg>&, Variant& result) {
    sal_Int32 colour = kAutomatic;
    InvokeStatus status = s->Call([&] {
      uno::Reference<css::beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)->getPropertyValue("TabColor") >>=
          colour;
    });
    if (status == InvokeStatus::Ok)
      result = colour == kAutomatic ? Variant::Bool(false) : Variant::Int(SwapRedBlue(colour));
    return status;
  });
  tab->Define("Color", MemberKind::PropertyPut, 1, [s, sheet](std::vector<InvokeArg>& args, Variant& result) {
    double colour;
    if (!ArgAt(args, 0).ConvertToNumber(colour)) return InvokeStatus::TypeMismatch;
    if (colour < 0 || colour > 0xFFFFFF) return InvokeStatus::Exception;
    result = Variant();
    return s->Call([&] {
      uno::Reference<css::beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)
          ->setPropertyValue("TabColor", uno::Any(SwapRedBlue(static_cast<sal_Int32>(colour))));
    });
  });
  return tab;
}

}  // namespace rc
