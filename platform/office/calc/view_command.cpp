/*
 * Turns a command name into a parsed URL and the frame's dispatch for it, once, in the
 * constructor, and then uses that pair for both asking and running. Current learns the status by
 * attaching a short-lived listener, since a dispatch reports status only to listeners. Run
 * executes the command through the same dispatch.
 */
#include "platform/office/calc/view_command.h"

#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <com/sun/star/util/URLTransformer.hpp>
#include <cppuhelper/implbase1.hxx>
#include <rtl/ref.hxx>

#include "platform/office/bridge/uno_properties.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Keeps what the office reports for the command, which it does as soon as the listener is added.
class StatusKeeper : public cppu::WeakImplHelper1<css::frame::XStatusListener> {
 public:
  void SAL_CALL statusChanged(const css::frame::FeatureStateEvent& event) override {
    status.enabled = event.IsEnabled;
    status.state = event.State;
  }
  void SAL_CALL disposing(const css::lang::EventObject&) override {}
  ViewCommand::Status status;
};

}  // namespace

ViewCommand::ViewCommand(const uno::Reference<uno::XComponentContext>& context,
                         const uno::Reference<css::frame::XController>& view, const char* command) {
  url_.Complete = rtl::OUString::createFromAscii(command);
  // Fills the other parts of the URL from Complete, which dispatch providers match on.
  css::util::URLTransformer::create(context)->parseStrict(url_);
  uno::Reference<css::frame::XDispatchProvider> provider(view->getFrame(), uno::UNO_QUERY_THROW);
  dispatch_ = provider->queryDispatch(url_, "_self", 0);
  if (!dispatch_.is()) throw uno::RuntimeException("the view has no " + url_.Complete);
}

ViewCommand::Status ViewCommand::Current() const {
  rtl::Reference<StatusKeeper> keeper = new StatusKeeper;
  const uno::Reference<css::frame::XStatusListener> listener(keeper.get());
  dispatch_->addStatusListener(listener, url_);
  // Removed at once, so the status is a snapshot; with no report it stays disabled with an empty
  // state.
  dispatch_->removeStatusListener(listener, url_);
  return keeper->status;
}

// SynchronMode keeps the call from returning early: NewWindow reads ActiveWindow right after it.
void ViewCommand::Run() const { dispatch_->dispatch(url_, Properties({{"SynchronMode", uno::Any(true)}})); }

}  // namespace rc
