// The auditing marks, which the object model lacks, on the sheet's native auditing: precedent arrows of a
// cell, circles around data that breaks its validation, and their removal.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetAuditing.hpp>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The drawing layer that the office keeps its auditing marks on.
constexpr sal_Int16 kAuditingLayer = 2;

// Throws when the sheet doesn't offer the auditing interface. Each use sits within a session.Call,
// so the query and the call on its result run in the same turn.
uno::Reference<css::sheet::XSheetAuditing> Auditing(const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  return uno::Reference<css::sheet::XSheetAuditing>(sheet, uno::UNO_QUERY_THROW);
}

}  // namespace

// Marks a single cell even when the range holds more: its top-left one, so B2:D5 is treated as B2.
// A missing remove argument means the arrows are shown. An argument that doesn't convert to a
// boolean is turned down before the session is entered, with result left as it was.
InvokeStatus ShowPrecedents(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                            const uno::Reference<css::table::XCellRange>& range, const Variant& remove,
                            Variant& result) {
  bool removing = false;
  if (!remove.IsMissing() && !remove.ConvertToBool(removing)) return InvokeStatus::TypeMismatch;
  result = Variant();
  return session.Call([&] {
    const auto address =
        uno::Reference<css::sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
    // The address takes sheet, column and row in that order, counted from 0: B3 on the first sheet
    // is (0, 1, 2).
    const css::table::CellAddress cell(address.Sheet, address.StartColumn, address.StartRow);
    if (removing)
      Auditing(sheet)->hidePrecedents(cell);
    else
      Auditing(sheet)->showPrecedents(cell);
  });
}

// Clearing arrows and circling invalid data are single native calls; any other value of call ends
// in the last branch, which removes circles. Only that branch needs the document, to reach the
// sheet's drawing page.
InvokeStatus SheetAuditing(OfficeSession& session,
                           const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                           const uno::Reference<css::sheet::XSpreadsheet>& sheet, AuditingCall call,
                           Variant& result) {
  result = Variant();
  return session.Call([&] {
    if (call == AuditingCall::ClearArrows) {
      Auditing(sheet)->clearArrows();
    } else if (call == AuditingCall::CircleInvalid) {
      Auditing(sheet)->showInvalid();
    } else {
      // The native removal takes arrows and circles at once: the circles alone go here, the ellipses on
      // the auditing layer.
      const sal_Int32 index = uno::Reference<css::sheet::XCellRangeAddressable>(sheet, uno::UNO_QUERY_THROW)
                                  ->getRangeAddress()
                                  .Sheet;
      // Calc keeps one drawing page per sheet in sheet order, so the sheet's own index picks its
      // page.
      uno::Reference<css::drawing::XShapes> shapes(
          uno::Reference<css::drawing::XDrawPagesSupplier>(document, uno::UNO_QUERY_THROW)
              ->getDrawPages()
              ->getByIndex(index),
          uno::UNO_QUERY_THROW);
      // Circles are gathered first and removed after the loop, since a removal moves the later
      // shapes down. With circles at 1 and 2, removing 1 at once would put the other at 1 while i
      // goes on to 2, and it would be passed over.
      std::vector<uno::Reference<css::drawing::XShape>> circles;
      for (sal_Int32 i = 0; i < shapes->getCount(); ++i) {
        uno::Reference<css::drawing::XShape> shape(shapes->getByIndex(i), uno::UNO_QUERY_THROW);
        uno::Reference<css::lang::XServiceInfo> info(shape, uno::UNO_QUERY_THROW);
        // Stays -1, which matches no auditing mark, if the property holds no value that fits.
        sal_Int16 layer = -1;
        uno::Reference<css::beans::XPropertySet>(shape, uno::UNO_QUERY_THROW)->getPropertyValue("LayerID") >>=
            layer;
        // Both tests are needed: the layer alone would also take the arrows, and the shape alone
        // would take ellipses drawn on other layers.
        if (layer == kAuditingLayer && info->supportsService("com.sun.star.drawing.EllipseShape"))
          circles.push_back(shape);
      }
      for (const auto& circle : circles) shapes->remove(circle);
    }
  });
}

}  // namespace rc
