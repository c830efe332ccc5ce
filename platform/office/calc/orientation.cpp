// Orientation written on the cells' own rotation: the object model takes the application's four constants
// only and reports success for degrees while the cells stay level.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/table/CellOrientation.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/cell_formats.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The application's orientation constants.
constexpr int kHorizontal = -4128;
constexpr int kUpward = -4171;
constexpr int kDownward = -4170;
constexpr int kVertical = -4166;
constexpr int kQuarterTurn = 90;

// The native rotation, in hundredths of a degree counter-clockwise from 0 to 359.99.
sal_Int32 Angle(int degrees) { return degrees < 0 ? 36000 + degrees * 100 : degrees * 100; }

}  // namespace

InvokeStatus WriteOrientation(OfficeSession& session, const uno::Reference<uno::XInterface>& cells,
                              const Variant& value, Variant& result) {
  double number;
  if (!value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
  const int orientation = static_cast<int>(number);
  if (orientation != number) return InvokeStatus::Exception;
  bool stacked = false;
  sal_Int32 angle = 0;
  if (orientation == kUpward)
    angle = Angle(kQuarterTurn);
  else if (orientation == kDownward)
    angle = Angle(-kQuarterTurn);
  else if (orientation == kVertical)
    stacked = true;
  else if (orientation == kHorizontal)
    angle = 0;
  else if (orientation >= -kQuarterTurn && orientation <= kQuarterTurn)
    angle = Angle(orientation);
  else
    return InvokeStatus::Exception;
  result = Variant();
  return session.Call([&] {
    uno::Reference<css::beans::XPropertySet> props(cells, uno::UNO_QUERY_THROW);
    props->setPropertyValue("Orientation", uno::Any(stacked ? css::table::CellOrientation_STACKED
                                                            : css::table::CellOrientation_STANDARD));
    props->setPropertyValue("RotateAngle", uno::Any(angle));
  });
}

}  // namespace rc
