/*
 * Reads the state of the office's front document through UNO, so that tests can check the engine's
 * effects independently of the engine. A ViewReader takes hold of the current document when it is
 * constructed and does not follow a later change of document, so a new one is needed after another
 * workbook comes to the front. What concerns the view, its frame or its window goes through
 * Controller(), which throws if there is none, while document-wide state is queried from the
 * model. The free functions need no document and work on the office's configuration and shared
 * settings.
 */
#include "tests/office/excel_engine/application_reader.h"

#include <gtest/gtest.h>
#include <com/sun/star/awt/XTopWindow2.hpp>
#include <com/sun/star/awt/XWindow2.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/document/XUndoManagerSupplier.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/FeatureStateEvent.hpp>
#include <com/sun/star/frame/XDispatchProvider.hpp>
#include <com/sun/star/frame/XModel2.hpp>
#include <com/sun/star/frame/XStatusListener.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/sheet/GlobalSheetSettings.hpp>
#include <com/sun/star/sheet/XCalculatable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/sheet/XViewSplitable.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/util/URLTransformer.hpp>
#include <com/sun/star/util/thePathSettings.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>
#include <cppuhelper/implbase1.hxx>
#include <osl/file.hxx>
#include <rtl/ref.hxx>
#include <stdexcept>

#include "platform/office/bridge/configuration.h"
#include "platform/office/bridge/uno_text.h"

namespace rc::testing {
namespace uno = css::uno;

namespace {

// Keeps the state the office reports for a command when the listener is added.
class CommandState : public cppu::WeakImplHelper1<css::frame::XStatusListener> {
 public:
  // Each event overwrites the one before, so the latest state counts.
  void SAL_CALL statusChanged(const css::frame::FeatureStateEvent& event) override { state = event.State; }
  // The interface demands this method; the listener holds no reference to the sender that it would
  // have to drop.
  void SAL_CALL disposing(const css::lang::EventObject&) override {}
  // Stays void if no event arrives, and extracting from it then leaves the target as it was.
  uno::Any state;
};

}  // namespace

// IsOpen() checks the model as well as its controller, so model_ can be dereferenced once this has
// passed.
css::uno::Reference<css::frame::XController> ViewReader::Controller() const {
  if (!IsOpen()) throw std::runtime_error("the office has no document with a view in front");
  return model_->getCurrentController();
}

ViewReader::ViewReader(OfficeProcess& office) : office_(office) {
  try {
    // The current component may be absent or something other than a document. UNO_QUERY then
    // leaves model_ empty instead of throwing, and IsOpen() reports it.
    model_.set(css::frame::Desktop::create(office.Context())->getCurrentComponent(), uno::UNO_QUERY);
  } catch (const uno::Exception& e) {
    // A UNO error becomes a test failure here and does not leave the constructor; the reader
    // exists with an empty model_.
    ADD_FAILURE() << "reading the current document: " << ToUtf8String(e.Message);
  }
}

std::string ViewReader::FrameTitle() const {
  uno::Reference<css::frame::XTitle> title(Controller()->getFrame(), uno::UNO_QUERY_THROW);
  return ToUtf8String(title->getTitle());
}

bool ViewReader::AutomaticCalculation() const {
  // XCalculatable is an interface of spreadsheet documents, so an empty model or another kind of
  // document throws at the query.
  return uno::Reference<css::sheet::XCalculatable>(model_, uno::UNO_QUERY_THROW)
      ->isAutomaticCalculationEnabled();
}

bool ViewReader::ControllersLocked() const {
  // Called for its exception alone: it keeps the next line from going through an empty model_.
  Controller();
  return model_->hasControllersLocked();
}

uno::Any ViewReader::ViewProperty(const char* name) const {
  uno::Reference<css::beans::XPropertySet> view(Controller(), uno::UNO_QUERY_THROW);
  // createFromAscii takes plain ASCII, which the API's property names are.
  return view->getPropertyValue(rtl::OUString::createFromAscii(name));
}

// The view's split has no interface but this old one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
Panes ViewReader::ViewPanes() const {
  uno::Reference<css::sheet::XViewSplitable> split(Controller(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XViewFreezable> freeze(Controller(), uno::UNO_QUERY_THROW);
  // The values follow the field order of Panes: split, frozen, row, column. The comparisons with 0
  // turn UNO's sal_Bool, an unsigned char, into bool, since braces accept no narrowing.
  return {split->getIsWindowSplit() != 0, freeze->hasFrozenPanes() != 0, split->getSplitRow(),
          split->getSplitColumn()};
}
#pragma GCC diagnostic pop

int ViewReader::ViewCount() const {
  uno::Reference<css::frame::XModel2> model(model_, uno::UNO_QUERY_THROW);
  int count = 0;
  // A UNO enumeration has no count, so it is walked to its end; nextElement() is what moves it on
  // and lets the loop finish.
  for (auto views = model->getControllers(); views->hasMoreElements(); views->nextElement()) ++count;
  return count;
}

bool ViewReader::WindowEnabled() const {
  // The container window is the outer window of the frame, with the menus and toolbars around the
  // document, and not the area of the document alone.
  uno::Reference<css::awt::XWindow2> window(Controller()->getFrame()->getContainerWindow(),
                                            uno::UNO_QUERY_THROW);
  return window->isEnabled();
}

bool ViewReader::WindowVisible() const {
  uno::Reference<css::awt::XWindow2> window(Controller()->getFrame()->getContainerWindow(),
                                            uno::UNO_QUERY_THROW);
  return window->isVisible();
}

bool ViewReader::WindowMaximized() const {
  // The maximised and minimised states belong to the top-level window interface; XWindow2 does not
  // offer them.
  uno::Reference<css::awt::XTopWindow2> window(Controller()->getFrame()->getContainerWindow(),
                                               uno::UNO_QUERY_THROW);
  return window->getIsMaximized();
}

bool ViewReader::WindowMinimized() const {
  uno::Reference<css::awt::XTopWindow2> window(Controller()->getFrame()->getContainerWindow(),
                                               uno::UNO_QUERY_THROW);
  return window->getIsMinimized();
}

bool ViewReader::FormulaBarShown() const {
  uno::Reference<css::frame::XDispatchProvider> provider(Controller()->getFrame(), uno::UNO_QUERY_THROW);
  css::util::URL url;
  url.Complete = ".uno:InputLineVisible";
  // Just Complete is filled in so far. parseStrict splits it into protocol, path and the other
  // fields, by which a dispatch provider recognises the command.
  css::util::URLTransformer::create(office_.Context())->parseStrict(url);
  uno::Reference<css::frame::XDispatch> dispatch = provider->queryDispatch(url, "_self", 0);
  // A frame that offers no such command counts as one without a formula bar.
  if (!dispatch.is()) return false;
  // The typed reference keeps the listener alive after it is removed, so its state can still be
  // read below.
  rtl::Reference<CommandState> state = new CommandState;
  const uno::Reference<css::frame::XStatusListener> listener(state.get());
  // The current state arrives during this call, so the listener can be removed at once and the
  // dispatch is left holding nothing of this reader.
  dispatch->addStatusListener(listener, url);
  dispatch->removeStatusListener(listener, url);
  bool shown = false;
  state->state >>= shown;
  return shown;
}

uno::Any ViewReader::DefaultCellStyleProperty(const char* name) const {
  uno::Reference<css::style::XStyleFamiliesSupplier> families(model_, uno::UNO_QUERY_THROW);
  // Both names are the API's programmatic ones, which do not change with the language of the user
  // interface.
  uno::Reference<css::container::XNameAccess> cellStyles(
      families->getStyleFamilies()->getByName("CellStyles"), uno::UNO_QUERY_THROW);
  uno::Reference<css::beans::XPropertySet> style(cellStyles->getByName("Default"), uno::UNO_QUERY_THROW);
  return style->getPropertyValue(rtl::OUString::createFromAscii(name));
}

bool ViewReader::UndoPossible() const {
  return uno::Reference<css::document::XUndoManagerSupplier>(model_, uno::UNO_QUERY_THROW)
      ->getUndoManager()
      ->isUndoPossible();
}

void ViewReader::Select(const std::string& address) const {
  uno::Reference<css::sheet::XSpreadsheetView> view(Controller(), uno::UNO_QUERY_THROW);
  uno::Reference<css::view::XSelectionSupplier> selection(view, uno::UNO_QUERY_THROW);
  // The address is looked up on the sheet that is active at this moment, so a test that means
  // another sheet has to activate it first.
  selection->select(uno::Any(view->getActiveSheet()->getCellRangeByName(FromUtf8String(address))));
}

uno::Any OfficeSetting(OfficeProcess& office, const char* path, const char* name) {
  return ReadOfficeSetting(office.Context(), path, name);
}

void SetOfficeSetting(OfficeProcess& office, const char* path, const char* name, const uno::Any& value) {
  WriteOfficeSetting(office.Context(), path, name, value);
}

uno::Reference<css::sheet::XGlobalSheetSettings> GlobalSheetSettings(OfficeProcess& office) {
  // These settings belong to the office and not to a document, so what a test changes here lasts
  // beyond its workbook unless it is put back.
  return css::sheet::GlobalSheetSettings::create(office.Context());
}

std::string WorkFolder(OfficeProcess& office) {
  rtl::OUString url, path;
  // The setting is a file URL; it is turned into a system path so that it can be compared with the
  // paths the engine gives.
  css::util::thePathSettings::get(office.Context())->getPropertyValue("Work") >>= url;
  osl::FileBase::getSystemPathFromFileURL(url, path);
  return ToUtf8String(path);
}

}  // namespace rc::testing
