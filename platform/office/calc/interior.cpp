// A range's interior, whose colour the object model reads once and then keeps in the cells' own attributes,
// so that every later change of the fill reads as the first colour: the colour is read from the cells.
#include <com/sun/star/beans/XPropertySet.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// What a range without a fill reads as: white, as in the application.
constexpr sal_Int32 kNoFill = 0xFFFFFF;

// The application's colours are 0xBBGGRR, the office's 0xRRGGBB.
sal_Int32 SwapRedBlue(sal_Int32 colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

}  // namespace

std::shared_ptr<CalcNative> RangeInterior(std::shared_ptr<OfficeSession> session,
                                          uno::Reference<css::table::XCellRange> cells,
                                          CalcNative::Finder rangeFinder) {
  auto interior = std::make_shared<CalcNative>(session, ChildFinder(std::move(rangeFinder), "Interior"));
  OfficeSession* s = session.get();
  // Cells of different fills read as null, as in the application.
  interior->Define("Color", MemberKind::PropertyGet, 0, [s, cells](std::vector<InvokeArg>&, Variant& result) {
    uno::Any colour;
    bool transparent = false;
    InvokeStatus status = s->Call([&] {
      uno::Reference<css::beans::XPropertySet> props(cells, uno::UNO_QUERY_THROW);
      colour = props->getPropertyValue("CellBackColor");
      props->getPropertyValue("IsCellBackgroundTransparent") >>= transparent;
    });
    if (status != InvokeStatus::Ok) return status;
    sal_Int32 value = 0;
    if (!(colour >>= value)) {
      result = Variant::Null();
      return InvokeStatus::Ok;
    }
    result = Variant::Int(transparent || value < 0 ? kNoFill : SwapRedBlue(value));
    return InvokeStatus::Ok;
  });
  interior->DefineForward("Color", MemberKind::PropertyPut, 1);
  return interior;
}

}  // namespace rc
