/*
 * Handlers work with units through Text and plain integers, while Qt widgets do the work
 * underneath. The property methods of the controls call RequireLoaded before they touch the
 * widget, and that call does not return once the window is closed. A control owns a ControlState
 * that leads to its widget, and the derived types cast this widget to the Qt class they expect.
 * CommonDlg has no widget: its public fields are gathered into a request when Open is called.
 */
#include "platform/ui/units.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QValidator>

#include "platform/ui/dialogs.h"
#include "platform/ui/runtime.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"

namespace rc {
namespace {

// The cast is unchecked: W must be the class the widget was created with. EditBox can have one of
// two classes and therefore tests with qobject_cast first.
template <class W>
W* As(const Control& control) {
  return static_cast<W*>(control.State().widget.data());
}

// The lowest byte is red: 0x00FF8000 gives red 0, green 128, blue 255. Bits above the lowest 24
// are ignored.
QColor FromBgr(int color) { return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF); }

}  // namespace

Unit::Unit(Window& window, Text name, std::string type)
    : window_(window), name_(std::move(name)), type_(std::move(type)) {}

Unit::~Unit() = default;

// RaiseRuntimeError does not return, so callers need no check of their own after this call.
void Unit::RequireLoaded() const {
  if (!window_.IsLoaded()) RaiseRuntimeError(T("窗口未载入：") + window_.Name() + " " + name_);
}

Control::Control(Window& window, Text name, std::string type, std::unique_ptr<ControlState> state)
    : Unit(window, std::move(name), std::move(type)), state_(std::move(state)) {}

// Defined here because the header only declares ControlState, and destroying the unique_ptr needs
// the complete type.
Control::~Control() = default;

QWidget* WidgetOf(const Control& control) { return control.State().widget.data(); }

int Control::Left() const {
  RequireLoaded();
  return state_->widget->x();
}
// Qt moves both coordinates at once, so the current one is passed for the axis that stays. SetTop
// and SetWidth work the same way.
void Control::SetLeft(int left) {
  RequireLoaded();
  state_->widget->move(left, state_->widget->y());
}
int Control::Top() const {
  RequireLoaded();
  return state_->widget->y();
}
void Control::SetTop(int top) {
  RequireLoaded();
  state_->widget->move(state_->widget->x(), top);
}
int Control::Width() const {
  RequireLoaded();
  return state_->widget->width();
}
void Control::SetWidth(int width) {
  RequireLoaded();
  state_->widget->resize(width, state_->widget->height());
}
int Control::Height() const {
  RequireLoaded();
  return state_->widget->height();
}
// Qt counts hidden parents too. In a created handler this is still false after SetVisible(true),
// because LoadWindow shows the window only afterwards.
bool Control::Visible() const {
  RequireLoaded();
  return state_->widget->isVisible();
}
void Control::SetVisible(bool visible) {
  RequireLoaded();
  state_->widget->setVisible(visible);
}
// Also true when a parent is disabled, even if this control never was.
bool Control::Disabled() const {
  RequireLoaded();
  return !state_->widget->isEnabled();
}
void Control::SetDisabled(bool disabled) {
  RequireLoaded();
  state_->widget->setEnabled(!disabled);
}

Text Label::Caption() const {
  RequireLoaded();
  return FromQt(As<QLabel>(*this)->text());
}
void Label::SetCaption(const Text& caption) {
  RequireLoaded();
  As<QLabel>(*this)->setText(ToQt(caption));
}

// Multi-line boxes keep line breaks as "\r\n" at the API and "\n" inside Qt.
Text EditBox::Content() const {
  RequireLoaded();
  if (auto* line = qobject_cast<QLineEdit*>(state_->widget)) return FromQt(line->text());
  QString text = As<QPlainTextEdit>(*this)->toPlainText();
  // Every "\n" becomes "\r\n", so a lone "\n" given to SetContent is read back as "\r\n".
  return FromQt(text.replace('\n', "\r\n"));
}
void EditBox::SetContent(const Text& content) {
  RequireLoaded();
  if (auto* line = qobject_cast<QLineEdit*>(state_->widget)) {
    // The typing limit is the user's, not the program's.
    const QValidator* limit = line->validator();
    // The edit does not own its validator, so taking it off does not delete it and the same object
    // can be put back.
    line->setValidator(nullptr);
    line->setText(ToQt(content));
    line->setValidator(limit);
    return;
  }
  As<QPlainTextEdit>(*this)->setPlainText(ToQt(content).replace("\r\n", "\n"));
}
int EditBox::TextColor() const {
  RequireLoaded();
  // The stored number is returned, not the palette's colour, so a caller reads back exactly what
  // it set.
  return state_->textColor;
}
void EditBox::SetTextColor(int color) {
  RequireLoaded();
  state_->textColor = color;
  QPalette palette = state_->widget->palette();
  // The disabled group is left out: a disabled box keeps the palette's own grey or other disabled
  // colour.
  for (auto group : {QPalette::Active, QPalette::Inactive})
    palette.setColor(group, QPalette::Text, FromBgr(color));
  state_->widget->setPalette(palette);
}

Text Button::Caption() const {
  RequireLoaded();
  return FromQt(As<QPushButton>(*this)->text());
}
void Button::SetCaption(const Text& caption) {
  RequireLoaded();
  As<QPushButton>(*this)->setText(ToQt(caption));
}

bool CheckBox::Checked() const {
  RequireLoaded();
  return As<QCheckBox>(*this)->isChecked();
}
void CheckBox::SetChecked(bool checked) {
  RequireLoaded();
  As<QCheckBox>(*this)->setChecked(checked);
}

int ComboBox::AddItem(const Text& text) {
  RequireLoaded();
  auto* box = As<QComboBox>(*this);
  const int current = box->currentIndex();
  box->addItem(ToQt(text));
  // Qt makes the first item of an empty list current; the list's selection stays as it was.
  if (box->currentIndex() != current) box->setCurrentIndex(current);
  return box->count() - 1;
}
void ComboBox::Clear() {
  RequireLoaded();
  As<QComboBox>(*this)->clear();
}
int ComboBox::ItemCount() const {
  RequireLoaded();
  return As<QComboBox>(*this)->count();
}
Text ComboBox::ItemText(int index) const {
  RequireLoaded();
  auto* box = As<QComboBox>(*this);
  // An index outside the list is not an error: reading gives an empty text, and SetItemText does
  // nothing.
  if (index < 0 || index >= box->count()) return {};
  return FromQt(box->itemText(index));
}
void ComboBox::SetItemText(int index, const Text& text) {
  RequireLoaded();
  auto* box = As<QComboBox>(*this);
  if (index < 0 || index >= box->count()) return;
  box->setItemText(index, ToQt(text));
}
int ComboBox::CurrentItem() const {
  RequireLoaded();
  return As<QComboBox>(*this)->currentIndex();
}
void ComboBox::SetCurrentItem(int index) {
  RequireLoaded();
  auto* box = As<QComboBox>(*this);
  // With three items 7 becomes 2 and -5 becomes -1. On an empty list both bounds are -1, so
  // nothing is selected.
  box->setCurrentIndex(std::clamp(index, -1, box->count() - 1));
}

int ProcessBar::Maximum() const {
  RequireLoaded();
  return As<QProgressBar>(*this)->maximum();
}
void ProcessBar::SetMaximum(int maximum) {
  RequireLoaded();
  auto* bar = As<QProgressBar>(*this);
  // Read before the range changes, because Qt resets the bar when its value no longer fits.
  // Lowering the maximum from 100 to 50 at position 80 thus ends at 50 instead of an empty bar.
  const int position = bar->value();
  bar->setMaximum(maximum);
  bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}
int ProcessBar::Position() const {
  RequireLoaded();
  return As<QProgressBar>(*this)->value();
}
void ProcessBar::SetPosition(int position) {
  RequireLoaded();
  auto* bar = As<QProgressBar>(*this);
  // Qt ignores a value outside the range; the bar shows the nearest end instead.
  bar->setValue(std::clamp(position, bar->minimum(), bar->maximum()));
}

CommonDlg::CommonDlg(Window& window, Text name, bool fileMustExist)
    : Unit(window, std::move(name), "CommonDlg"), file_must_exist_(fileMustExist) {}

// The fields are read anew at each call, so changes count from the next Open. A cancelled dialog
// keeps the file name chosen earlier.
bool CommonDlg::Open() {
  RequireLoaded();
  OpenFileRequest request;
  request.title = Title;
  request.initialDirectory = InitialDirectory;
  request.filters = ParseFileFilter(Filter);
  request.fileMustExist = file_must_exist_;
  Text chosen;
  if (!CurrentDialogs().OpenFile(request, chosen)) return false;
  file_name_ = chosen;
  return true;
}

// Does not require a loaded window, unlike Open; it is empty until a file has been chosen.
Text CommonDlg::FileName() const { return file_name_; }

}  // namespace rc
