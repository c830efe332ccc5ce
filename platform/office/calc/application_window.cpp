// The active window's panes and the formula bar, on the view's own interfaces and commands, which take
// the office's lock. The object model changes the office's windows for these without that lock, racing the
// office's own painting and layout: the office ended now and then in the middle of such a call or soon after.
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XViewFreezable.hpp>
#include <com/sun/star/sheet/XViewPane.hpp>
#include <com/sun/star/sheet/XViewSplitable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"
#include "platform/office/calc/view_command.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// The view's split has no interface but this old one.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

struct PaneState {
  bool frozen = false;
  sal_Int32 column = 0;  // columns left of the split
  sal_Int32 row = 0;     // rows above it
};

PaneState PanesOf(const uno::Reference<css::frame::XController>& view) {
  uno::Reference<css::sheet::XViewSplitable> split(view, uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XViewFreezable> freeze(view, uno::UNO_QUERY_THROW);
  PaneState state;
  state.frozen = freeze->hasFrozenPanes();
  if (state.frozen || split->getIsWindowSplit()) {
    state.column = split->getSplitColumn();
    state.row = split->getSplitRow();
  }
  return state;
}

// Splits the view (not frozen) after the given columns and rows, counted from the sheet's start; none
// removes the split. The office splits at its cell cursor, which is put back afterwards.
void SplitAt(const uno::Reference<uno::XComponentContext>& context,
             const uno::Reference<css::frame::XController>& view, sal_Int32 column, sal_Int32 row) {
  uno::Reference<css::sheet::XViewSplitable>(view, uno::UNO_QUERY_THROW)->splitAtPosition(0, 0);
  if (column == 0 && row == 0) return;
  uno::Reference<css::sheet::XViewPane> pane(view, uno::UNO_QUERY_THROW);
  pane->setFirstVisibleColumn(0);
  pane->setFirstVisibleRow(0);
  uno::Reference<css::view::XSelectionSupplier> selection(view, uno::UNO_QUERY_THROW);
  const uno::Any kept = selection->getSelection();
  uno::Reference<css::sheet::XSpreadsheetView> sheetView(view, uno::UNO_QUERY_THROW);
  selection->select(uno::Any(sheetView->getActiveSheet()->getCellByPosition(column, row)));
  ViewCommand(context, view, ".uno:SplitWindow").Run();
  selection->select(kept);
}

#pragma GCC diagnostic pop

void FreezeAt(const uno::Reference<uno::XComponentContext>& context,
              const uno::Reference<css::frame::XController>& view, bool frozen) {
  const PaneState state = PanesOf(view);
  if (frozen == state.frozen) return;
  uno::Reference<css::sheet::XViewFreezable> freeze(view, uno::UNO_QUERY_THROW);
  if (frozen)
    freeze->freezeAtPosition(state.column, state.row);
  else
    SplitAt(context, view, state.column, state.row);  // the panes stay where they were, unfrozen
}

}  // namespace

void CalcApplication::DefineWindows() {
  auto office = [this] { return context_->session->Process().Context(); };
  // Runs call on the active document's view; Exception when there is none.
  auto onView = [this](const std::function<void(const uno::Reference<css::frame::XController>&)>& call) {
    return OnActiveCore([&](WorkbookCore& core) {
      uno::Reference<css::frame::XController> view = core.model->getCurrentController();
      if (!view.is()) throw uno::RuntimeException("no view");
      call(view);
    });
  };

  // The application itself, so that its members stay ours when they are reached through it.
  Define("Application", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Object(std::make_shared<CalcApplication>(context_));
    return InvokeStatus::Ok;
  });
  Define("DisplayFormulaBar", MemberKind::PropertyGet, 0,
         [onView, office](std::vector<InvokeArg>&, Variant& result) {
           bool shown = false;
           InvokeStatus status = onView([&](const auto& view) {
             ViewCommand(office(), view, ".uno:InputLineVisible").Current().state >>= shown;
           });
           if (status == InvokeStatus::Ok) result = Variant::Bool(shown);
           return status;
         });
  Define("DisplayFormulaBar", MemberKind::PropertyPut, 1,
         [onView, office](std::vector<InvokeArg>& args, Variant& result) {
           bool show;
           if (ArgAt(args, 0).IsMissing() || !ArgAt(args, 0).ConvertToBool(show))
             return InvokeStatus::TypeMismatch;
           result = Variant();
           return onView([&](const auto& view) {
             ViewCommand command(office(), view, ".uno:InputLineVisible");
             bool shown = false;
             command.Current().state >>= shown;
             if (shown != show) command.Run();
           });
         });

  Define("ActiveWindow", MemberKind::PropertyGet, 0,
         [this, onView, office](std::vector<InvokeArg>&, Variant& result) {
           auto application = context_->application;
           auto window = std::make_shared<CalcNative>(session_, [application](Variant& counterpart) {
             return ReadMember(application, "ActiveWindow", {}, counterpart);
           });
           for (bool rows : {true, false}) {
             const char* name = rows ? "SplitRow" : "SplitColumn";
             window->Define(name, MemberKind::PropertyGet, 0,
                            [onView, rows](std::vector<InvokeArg>&, Variant& out) {
                              PaneState state;
                              InvokeStatus status = onView([&](const auto& view) { state = PanesOf(view); });
                              if (status == InvokeStatus::Ok)
                                out = Variant::Int(rows ? state.row : state.column);
                              return status;
                            });
             window->Define(name, MemberKind::PropertyPut, 1,
                            [onView, office, rows](std::vector<InvokeArg>& args, Variant& out) {
                              double count;
                              if (ArgAt(args, 0).IsMissing() || !ArgAt(args, 0).ConvertToNumber(count))
                                return InvokeStatus::TypeMismatch;
                              if (count < 0) return InvokeStatus::Exception;
                              out = Variant();
                              return onView([&](const auto& view) {
                                const PaneState state = PanesOf(view);
                                const auto n = static_cast<sal_Int32>(count);
                                SplitAt(office(), view, rows ? state.column : n, rows ? n : state.row);
                                if (state.frozen) FreezeAt(office(), view, true);
                              });
                            });
           }
           window->Define("FreezePanes", MemberKind::PropertyGet, 0,
                          [onView](std::vector<InvokeArg>&, Variant& out) {
                            PaneState state;
                            InvokeStatus status = onView([&](const auto& view) { state = PanesOf(view); });
                            if (status == InvokeStatus::Ok) out = Variant::Bool(state.frozen);
                            return status;
                          });
           window->Define("FreezePanes", MemberKind::PropertyPut, 1,
                          [onView, office](std::vector<InvokeArg>& args, Variant& out) {
                            bool frozen;
                            if (ArgAt(args, 0).IsMissing() || !ArgAt(args, 0).ConvertToBool(frozen))
                              return InvokeStatus::TypeMismatch;
                            out = Variant();
                            return onView([&](const auto& view) { FreezeAt(office(), view, frozen); });
                          });
           result = Variant::Object(window);
           return InvokeStatus::Ok;
         });
}

}  // namespace rc
