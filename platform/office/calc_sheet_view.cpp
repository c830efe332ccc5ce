// The page-break display, which the object model lacks, on the document view's own setting.
#include <com/sun/star/frame/XController.hpp>

#include "platform/office/calc_native.h"
#include "platform/office/office_session.h"

namespace rc {
namespace uno = css::uno;

// A null value means a read, which puts the bool in result; otherwise value is written to the view
// and result comes back empty.
InvokeStatus DisplayPageBreaks(OfficeSession& session, const uno::Reference<css::frame::XModel>& model,
                               const Variant* value, Variant& result) {
  bool show = false;
  if (value && !value->ConvertToBool(show)) return InvokeStatus::TypeMismatch;
  bool hasView = true;
  InvokeStatus status = session.Call([&] {
    // A plain query leaves view empty when there is no current controller, instead of throwing;
    // hasView carries that out of the lambda, where it becomes Exception.
    uno::Reference<css::beans::XPropertySet> view(model->getCurrentController(), uno::UNO_QUERY);
    hasView = view.is();
    if (!hasView) return;
    if (value)
      view->setPropertyValue("ShowPageBreaks", uno::Any(show));
    else
      view->getPropertyValue("ShowPageBreaks") >>= show;
  });
  if (status != InvokeStatus::Ok) return status;
  if (!hasView) return InvokeStatus::Exception;
  result = value ? Variant() : Variant::Bool(show);
  return InvokeStatus::Ok;
}

}  // namespace rc
