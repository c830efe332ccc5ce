// A range's font with its underline written on the cells: the object model ignores the switch (True or
// False) that the application also takes for a single line or none.
#include <com/sun/star/awt/FontUnderline.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/cell_formats.h"

namespace rc {
namespace uno = css::uno;
namespace Underline = css::awt::FontUnderline;

namespace {

// The application's underline values; a switch counts as its number (True -1, False 0).
constexpr int kTrue = -1;
constexpr int kFalse = 0;
constexpr int kNone = -4142;
constexpr int kSingle = 2;
constexpr int kDouble = -4119;
constexpr int kSingleAccounting = 4;
constexpr int kDoubleAccounting = 5;

// The office has no accounting lines: they become the single and the double line.
InvokeStatus NativeUnderline(const Variant& value, sal_Int16& underline) {
  double number;
  if (!value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
  switch (static_cast<int>(number)) {
    case kTrue:
    case kSingle:
    case kSingleAccounting:
      underline = Underline::SINGLE;
      return InvokeStatus::Ok;
    case kDouble:
    case kDoubleAccounting:
      underline = Underline::DOUBLE;
      return InvokeStatus::Ok;
    case kFalse:
    case kNone:
      underline = Underline::NONE;
      return InvokeStatus::Ok;
    default:
      return InvokeStatus::Exception;
  }
}

}  // namespace

std::shared_ptr<CalcNative> RangeFont(std::shared_ptr<OfficeSession> session,
                                      uno::Reference<uno::XInterface> cells, CalcNative::Finder rangeFinder) {
  auto font = std::make_shared<CalcNative>(session, ChildFinder(std::move(rangeFinder), "Font"));
  OfficeSession* s = session.get();
  font->DefineForward("Underline", MemberKind::PropertyGet, 0);
  font->Define("Underline", MemberKind::PropertyPut, 1,
               [s, cells](std::vector<InvokeArg>& args, Variant& result) {
                 sal_Int16 underline = Underline::NONE;
                 InvokeStatus status = NativeUnderline(ArgAt(args, 0), underline);
                 if (status != InvokeStatus::Ok) return status;
                 result = Variant();
                 return s->Call([&] {
                   uno::Reference<css::beans::XPropertySet>(cells, uno::UNO_QUERY_THROW)
                       ->setPropertyValue("CharUnderline", uno::Any(underline));
                 });
               });
  return font;
}

}  // namespace rc
