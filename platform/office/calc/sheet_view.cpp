// The page-break display and the comment indicator, which the object model lacks, on the document view's
// own settings.
#include <com/sun/star/frame/XController.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Writes the view's switch name when write is given, else reads it into flag; fails without a document or
// a view.
InvokeStatus ViewSwitch(OfficeSession& session, const uno::Reference<css::frame::XModel>& model,
                        const char* name, bool write, bool& flag) {
  if (!model.is()) return InvokeStatus::Exception;
  bool hasView = true;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::beans::XPropertySet> view(model->getCurrentController(), uno::UNO_QUERY);
    hasView = view.is();
    if (!hasView) return;
    if (write)
      view->setPropertyValue(rtl::OUString::createFromAscii(name), uno::Any(flag));
    else
      view->getPropertyValue(rtl::OUString::createFromAscii(name)) >>= flag;
  });
  if (status != InvokeStatus::Ok) return status;
  return hasView ? InvokeStatus::Ok : InvokeStatus::Exception;
}

}  // namespace

InvokeStatus DisplayPageBreaks(OfficeSession& session, const uno::Reference<css::frame::XModel>& model,
                               const Variant* value, Variant& result) {
  bool show = false;
  if (value && !value->ConvertToBool(show)) return InvokeStatus::TypeMismatch;
  InvokeStatus status = ViewSwitch(session, model, "ShowPageBreaks", value != nullptr, show);
  if (status == InvokeStatus::Ok) result = value ? Variant() : Variant::Bool(show);
  return status;
}

InvokeStatus CommentIndicator(OfficeSession& session, const uno::Reference<css::frame::XModel>& model,
                              const Variant* value, Variant& result) {
  // The application's modes: no indicator 0, the indicator alone -1, the indicator with the comment 1; the
  // view shows the notes' marks or not.
  constexpr double kNone = 0, kIndicatorOnly = -1, kWithComment = 1;
  double mode = kNone;
  if (value) {
    if (!value->ConvertToNumber(mode)) return InvokeStatus::TypeMismatch;
    if (mode != kNone && mode != kIndicatorOnly && mode != kWithComment) return InvokeStatus::Exception;
  }
  bool shown = mode != kNone;
  InvokeStatus status = ViewSwitch(session, model, "ShowNotes", value != nullptr, shown);
  if (status == InvokeStatus::Ok)
    result = value ? Variant() : Variant::Int(shown ? static_cast<int>(kIndicatorOnly) : 0);
  return status;
}

}  // namespace rc
