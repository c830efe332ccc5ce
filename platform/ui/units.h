// The units of a window, with the properties and commands the handlers use. Setting a value never fires an
// event; only the user's action does. Using a unit of a window that is no longer loaded is a fatal error.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/text/text.h"

namespace rc {

class Window;
struct ControlState;

// Every unit: a name in its window description and a type.
class Unit {
 public:
  Unit(Window& window, Text name, std::string type);
  virtual ~Unit();
  const Text& Name() const { return name_; }
  const std::string& Type() const { return type_; }

 protected:
  // Raises the fatal runtime error when the window has been closed.
  void RequireLoaded() const;

 private:
  Window& window_;
  Text name_;
  std::string type_;
};

// A unit that is drawn: position in the parent's client area, size, visibility, enabled state.
class Control : public Unit {
 public:
  Control(Window& window, Text name, std::string type, std::unique_ptr<ControlState> state);
  ~Control() override;

  int Left() const;
  void SetLeft(int left);
  int Top() const;
  void SetTop(int top);
  int Width() const;
  void SetWidth(int width);
  int Height() const;
  // True only while the unit is visible on screen.
  bool Visible() const;
  void SetVisible(bool visible);
  bool Disabled() const;
  void SetDisabled(bool disabled);

  ControlState& State() const { return *state_; }

 protected:
  std::unique_ptr<ControlState> state_;
};

class Label : public Control {
 public:
  using Control::Control;
  Text Caption() const;
  void SetCaption(const Text& caption);
};

class EditBox : public Control {
 public:
  using Control::Control;
  Text Content() const;
  void SetContent(const Text& content);
  // Colours are 0x00BBGGRR.
  int TextColor() const;
  void SetTextColor(int color);
};

class Button : public Control {
 public:
  using Control::Control;
  Text Caption() const;
  void SetCaption(const Text& caption);
};

class CheckBox : public Control {
 public:
  using Control::Control;
  bool Checked() const;
  void SetChecked(bool checked);
};

class ComboBox : public Control {
 public:
  using Control::Control;
  // Appends the item and returns its index; the current item is unchanged.
  int AddItem(const Text& text);
  // Removes every item; no item is current afterwards.
  void Clear();
  int ItemCount() const;
  // The 0-based item's text, "" outside the list.
  Text ItemText(int index) const;
  // Replaces the item's text; position and current item stay; nothing outside the list changes.
  void SetItemText(int index, const Text& text);
  // -1 when no item is current; writing clamps to -1 .. count - 1.
  int CurrentItem() const;
  void SetCurrentItem(int index);
};

class PicBox : public Control {
 public:
  using Control::Control;
};

class ProcessBar : public Control {
 public:
  using Control::Control;
  int Maximum() const;
  void SetMaximum(int maximum);
  int Position() const;
  void SetPosition(int position);
};

class GroupBox : public Control {
 public:
  using Control::Control;
};

// The open-file dialog unit. Filter: "description|pattern" pairs joined by "|"; patterns joined by ";".
class CommonDlg : public Unit {
 public:
  CommonDlg(Window& window, Text name, bool fileMustExist);
  Text InitialDirectory;
  Text Filter;
  Text Title;
  // A modal open-file dialog; true when the user chose a file, which FileName then holds.
  bool Open();
  Text FileName() const;

 private:
  bool file_must_exist_;
  Text file_name_;
};

// Units without a window of their own whose types live outside the runtime (the word-processor units)
// register a factory (an empty one removes the type); a description naming an unregistered type does not
// load.
using UnitFactory = std::function<std::unique_ptr<Unit>(Window& window, const Text& name)>;
void RegisterUnitType(std::string_view type, UnitFactory factory);

}  // namespace rc
