// Sheets.Move without a place, which the object model lacks: the sheets go into a new workbook, in their
// order, with their contents and formats. The collection holds every sheet of its workbook, which cannot
// stay without one, so the new workbook is made from the whole workbook (stored aside and opened as a new,
// untitled one: sheets copied one by one into a workbook just opened now and then end the office), and the
// workbook they left closes (its file stays as it was).
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>

#include "platform/office/calc_objects.h"
#include "platform/office/uno_properties.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr char kOwnFormat[] = "calc8";

}  // namespace

InvokeStatus CalcSheets::Move(std::vector<InvokeArg>& args, Variant& result) {
  if (!ArgAt(args, 0).IsMissing() || !ArgAt(args, 1).IsMissing())
    return Forward("Move", MemberKind::Method, args, result);
  OUString aside;
  if (osl::FileBase::createTempFile(nullptr, nullptr, &aside) != osl::FileBase::E_None)
    return InvokeStatus::Exception;
  const uno::Any format(OUString::createFromAscii(kOwnFormat));
  InvokeStatus status = session_->Call([&] {
    uno::Reference<css::frame::XStorable>(core_->model, uno::UNO_QUERY_THROW)
        ->storeToURL(aside, Properties({{"FilterName", format}, {"Overwrite", uno::Any(true)}}));
    context_->OpenWorkbooks();  // the new workbook is numbered after every earlier one
    uno::Reference<css::lang::XComponent> component = context_->desktop->loadComponentFromURL(
        aside, "_blank", 0,
        Properties({{"FilterName", format}, {"AsTemplate", uno::Any(true)}, {"Hidden", uno::Any(false)}}));
    if (!context_->CoreOf(component)) throw uno::RuntimeException("no new workbook");
    uno::Reference<css::util::XCloseable>(core_->component, uno::UNO_QUERY_THROW)->close(true);
  });
  osl::File::remove(aside);
  if (status == InvokeStatus::Ok) result = Variant();
  return status;
}

}  // namespace rc
