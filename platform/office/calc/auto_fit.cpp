// AutoFit on the native optimal widths and heights of rows and columns: after the object model's AutoFit,
// closing the document now and then takes the office down.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

// Turns on the optimal size for the columns or rows that the cells cross: for B2:C9, the widths of
// B and C, or the heights of rows 2 to 9. It enters the session by itself, so callers pass a plain
// cell range and needn't be inside a call.
InvokeStatus AutoFitLines(OfficeSession& session, const uno::Reference<css::table::XCellRange>& cells,
                          bool columns, Variant& result) {
  result = Variant();
  return session.Call([&] {
    uno::Reference<css::table::XColumnRowRange> lines(cells, uno::UNO_QUERY_THROW);
    if (columns)
      uno::Reference<css::beans::XPropertySet>(lines->getColumns(), uno::UNO_QUERY_THROW)
          ->setPropertyValue("OptimalWidth", uno::Any(true));
    else
      uno::Reference<css::beans::XPropertySet>(lines->getRows(), uno::UNO_QUERY_THROW)
          ->setPropertyValue("OptimalHeight", uno::Any(true));
  });
}

// Builds an object with its own Rows and Columns, whose AutoFit goes through AutoFitLines. Nothing
// is looked up in the sheet here: cells is only the starting point, and the region around it is
// worked out at each AutoFit, so data entered in between counts.
std::shared_ptr<CalcNative> CurrentRegion(std::shared_ptr<OfficeSession> session,
                                          uno::Reference<css::table::XCellRange> cells,
                                          CalcNative::Finder finder) {
  auto region = std::make_shared<CalcNative>(session, finder);
  for (const bool columns : {false, true}) {
    const char* part = columns ? "Columns" : "Rows";
    region->Define(part, MemberKind::PropertyGet, 1,
                   [session, cells, finder, columns, part](std::vector<InvokeArg>& args, Variant& result) {
                     // With an index, as in Rows(2), the request goes to the object model's
                     // counterpart, which finder fetches at that moment; only the unindexed form
                     // gets the native AutoFit.
                     if (!ArgAt(args, 0).IsMissing()) {
                       Variant counterpart;
                       InvokeStatus status = finder(counterpart);
                       if (status != InvokeStatus::Ok) return status;
                       // The type is tested before the object is taken, and an empty object is
                       // refused too, so ReadMember gets a real one.
                       if (counterpart.Type() != VariantType::Object || !counterpart.AsObject())
                         return InvokeStatus::Other;
                       return ReadMember(counterpart.AsObject(), part, {ArgAt(args, 0)}, result);
                     }
                     auto lines = std::make_shared<CalcNative>(session, ChildFinder(finder, part));
                     OfficeSession* s = session.get();
                     lines->Define("AutoFit", MemberKind::Method, 0,
                                   [s, cells, columns](std::vector<InvokeArg>&, Variant& fitted) {
                                     // Declared outside the call because it carries the region
                                     // from the first session call to the second, the one inside
                                     // AutoFitLines.
                                     uno::Reference<css::table::XCellRange> region;
                                     InvokeStatus status = s->Call([&] {
                                       uno::Reference<css::sheet::XSheetCellRange> range(
                                           cells, uno::UNO_QUERY_THROW);
                                       // The cursor starts on the given cells and then grows to
                                       // the block of filled cells around them, bounded by empty
                                       // rows and columns. From A1 in a table filling A1:C10 it
                                       // becomes A1:C10, so Columns fits A to C and Rows fits 1 to
                                       // 10.
                                       uno::Reference<css::sheet::XSheetCellCursor> cursor =
                                           range->getSpreadsheet()->createCursorByRange(range);
                                       cursor->collapseToCurrentRegion();
                                       region.set(cursor, uno::UNO_QUERY_THROW);
                                     });
                                     // After a failure region may still be empty, so the fitting
                                     // must not go ahead.
                                     if (status != InvokeStatus::Ok) return status;
                                     return AutoFitLines(*s, region, columns, fitted);
                                   });
                     result = Variant::Object(lines);
                     return InvokeStatus::Ok;
                   });
  }
  return region;
}

}  // namespace rc
