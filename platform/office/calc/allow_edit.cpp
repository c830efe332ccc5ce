// A sheet's Protection.AllowEditRanges.Add, which the object model lacks: the office keeps cells that are
// not locked editable on a protected sheet, so the range's cells are unlocked. A range that its own password
// would open cannot be had that way, and is refused rather than left open to everyone.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/util/CellProtection.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Title, Range, Passwords
constexpr size_t kAddParams = 3;
constexpr size_t kRange = 1;
constexpr size_t kPassword = 2;

}  // namespace

std::shared_ptr<CalcNative> SheetProtection(std::shared_ptr<OfficeSession> session,
                                            CalcNative::Finder sheetFinder) {
  auto protection = std::make_shared<CalcNative>(session, ChildFinder(sheetFinder, "Protection"));
  protection->Define("AllowEditRanges", MemberKind::PropertyGet, 0,
                     [session, sheetFinder](std::vector<InvokeArg>&, Variant& result) {
                       auto ranges = std::make_shared<CalcNative>(
                           session, ChildFinder(ChildFinder(sheetFinder, "Protection"), "AllowEditRanges"));
                       OfficeSession* s = session.get();
                       ranges->Define(
                           "Add", MemberKind::Method, kAddParams,
                           [s](std::vector<InvokeArg>& args, Variant& added) {
                             uno::Reference<css::table::XCellRange> range = CellsOfRange(ArgAt(args, kRange));
                             if (!range.is()) return InvokeStatus::TypeMismatch;
                             const Variant& password = ArgAt(args, kPassword);
                             if (password.Type() == VariantType::String && !password.AsString().empty())
                               return InvokeStatus::Exception;
                             added = Variant();
                             return s->Call([&] {
                               uno::Reference<css::beans::XPropertySet> props(range, uno::UNO_QUERY_THROW);
                               css::util::CellProtection cells;
                               props->getPropertyValue("CellProtection") >>= cells;
                               cells.IsLocked = false;
                               props->setPropertyValue("CellProtection", uno::Any(cells));
                             });
                           },
                           {kRange});
                       result = Variant::Object(ranges);
                       return InvokeStatus::Ok;
                     });
  return protection;
}

}  // namespace rc
