// Reads what the application settings change, straight from the office's native API: the view and window
// of the document in front, its default cell style and undo stack, and the office's own configuration.
#pragma once

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XGlobalSheetSettings.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <string>

#include "platform/office/process/office_process.h"

namespace rc::testing {

// The panes of a view: split or frozen, and the first row and column below and right of the split.
struct Panes {
  bool split = false;
  bool frozen = false;
  int row = 0;
  int column = 0;
};

class ViewReader {
 public:
  // The office's current document and its view; IsOpen() is false without either.
  explicit ViewReader(OfficeProcess& office);

  bool IsOpen() const { return model_.is() && model_->getCurrentController().is(); }
  // The title of the document's frame, which stands in the window's caption.
  std::string FrameTitle() const;
  bool AutomaticCalculation() const;
  // Whether the document's views are locked against showing changes.
  bool ControllersLocked() const;
  // A property of the view (ShowGrid, HasColumnRowHeaders, ZoomValue ...).
  css::uno::Any ViewProperty(const char* name) const;
  Panes ViewPanes() const;
  // How many views (windows) the document has.
  int ViewCount() const;
  // Whether the document's window takes input, and whether it is shown.
  bool WindowEnabled() const;
  bool WindowVisible() const;
  bool WindowMaximized() const;
  bool WindowMinimized() const;
  // Whether the view shows the formula bar (the state of its command).
  bool FormulaBarShown() const;
  css::uno::Any DefaultCellStyleProperty(const char* name) const;
  bool UndoPossible() const;
  // Selects a range of the active sheet in the view (a fixture step).
  void Select(const std::string& address) const;

 private:
  // The view; throws when there is none (a test reading a view that is gone fails, not crashes).
  css::uno::Reference<css::frame::XController> Controller() const;
  OfficeProcess& office_;
  css::uno::Reference<css::frame::XModel> model_;
};

// One value of the office's configuration, and writing one (a fixture step).
css::uno::Any OfficeSetting(OfficeProcess& office, const char* path, const char* name);
void SetOfficeSetting(OfficeProcess& office, const char* path, const char* name, const css::uno::Any& value);
// The spreadsheet settings that the whole office shares (move after Enter, sort lists ...).
css::uno::Reference<css::sheet::XGlobalSheetSettings> GlobalSheetSettings(OfficeProcess& office);
// The office's work folder, where its file dialogs start, as a path.
std::string WorkFolder(OfficeProcess& office);

}  // namespace rc::testing
