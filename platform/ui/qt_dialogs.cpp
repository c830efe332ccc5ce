/*
 * Each dialog is built on the stack, made application-modal and run through exec(), so the caller
 * waits for the answer while Qt dispatches events in a nested loop. Text is converted on the way
 * in with ToQt and on the way out with FromQt. The message box decodes its integer style by
 * nibbles: the lowest picks the buttons, the next the icon, the third the default button. The
 * input and open-file dialogs write the caller's output variable only when the user accepts.
 */
#include "platform/ui/qt_dialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <vector>

#include "platform/ui/window_state.h"

namespace rc {
namespace {

// The program's texts break lines with "\r\n"; Qt's labels with "\n".
QString Lines(const Text& text) { return ToQt(text).replace("\r\n", "\n"); }

struct ButtonChoice {
  QMessageBox::StandardButton button;
  int result;
};

// The order of each list matters: the default-button number in the style is an index into it. A
// low nibble outside 1 to 5 gives OK alone.
std::vector<ButtonChoice> ButtonsOf(int style) {
  using B = QMessageBox;
  switch (style & 0xF) {
    case 1:
      return {{B::Ok, kOk}, {B::Cancel, kCancel}};
    case 2:
      return {{B::Abort, kAbort}, {B::Retry, kRetry}, {B::Ignore, kIgnore}};
    case 3:
      return {{B::Yes, kYes}, {B::No, kNo}, {B::Cancel, kCancel}};
    case 4:
      return {{B::Yes, kYes}, {B::No, kNo}};
    case 5:
      return {{B::Retry, kRetry}, {B::Cancel, kCancel}};
    default:
      return {{B::Ok, kOk}};
  }
}

// The masked value is compared unshifted. Style 52 (0x34) gives 52 & 0xF0 = 48, the warning icon,
// while its low nibble 4 asks for Yes and No.
QMessageBox::Icon IconOf(int style) {
  switch (style & 0xF0) {
    case 16:
      return QMessageBox::Critical;
    case 32:
      return QMessageBox::Question;
    case 48:
      return QMessageBox::Warning;
    case 64:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// A description "Texts" with the patterns "*.txt;*.log" becomes "Texts (*.txt *.log)". Entries are
// joined with ";;", and an empty list gives an empty string.
QString NameFilters(const std::vector<FileFilter>& filters) {
  QStringList out;
  for (const FileFilter& f : filters) {
    // Qt reads the patterns from the parentheses at the end, separated by blanks.
    QString patterns = ToQt(f.patterns);
    patterns.replace(';', ' ');
    out << ToQt(f.description) + " (" + patterns + ")";
  }
  return out.join(";;");
}

}  // namespace

int QtDialogs::MessageBox(const Text& message, int style, const Text& caption) {
  QMessageBox box(IconOf(style), ToQt(caption), Lines(message));
  box.setWindowModality(Qt::ApplicationModal);
  const std::vector<ButtonChoice> choices = ButtonsOf(style);
  std::vector<QAbstractButton*> buttons;
  for (const ButtonChoice& c : choices) buttons.push_back(box.addButton(c.button));
  // Style 0x104 gives index 1, so No is the default of a Yes/No box. An index past the last button
  // falls back to the first.
  const size_t defaultIndex = (style >> 8) & 0xF;
  box.setDefaultButton(static_cast<QPushButton*>(buttons[defaultIndex < buttons.size() ? defaultIndex : 0]));
  // Esc and the close box give Cancel where there is one, and OK on a box with OK alone.
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].result == kCancel || choices.size() == 1) box.setEscapeButton(buttons[i]);
  box.exec();
  for (size_t i = 0; i < choices.size(); ++i)
    if (box.clickedButton() == buttons[i]) return choices[i].result;
  // Reached when the clicked button matches none of those added. The result is then kCancel even
  // for a set without a Cancel button, such as Yes and No.
  return choices.size() == 1 ? kOk : kCancel;
}

// The unnamed last parameter has no effect. An accepted empty field returns true with an empty
// value, so the return value alone tells it from a cancel.
bool QtDialogs::InputBox(const Text& prompt, const Text& caption, const Text& initial, Text& value, int) {
  QInputDialog dialog;
  dialog.setWindowTitle(ToQt(caption));
  dialog.setLabelText(Lines(prompt));
  dialog.setInputMode(QInputDialog::TextInput);
  dialog.setTextValue(ToQt(initial));
  dialog.setWindowModality(Qt::ApplicationModal);
  if (prompt.empty()) {  // the layout without prompt: the field alone
    for (QLabel* label : dialog.findChildren<QLabel*>()) label->hide();
  }
  if (dialog.exec() != QDialog::Accepted) return false;
  value = FromQt(dialog.textValue());
  return true;
}

bool QtDialogs::OpenFile(const OpenFileRequest& request, Text& fileName) {
  QFileDialog dialog(nullptr, ToQt(request.title), ToQt(request.initialDirectory),
                     NameFilters(request.filters));
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  // The program's descriptions name their patterns already; Qt would show them a second time.
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  // AnyFile also accepts a typed name that does not exist yet.
  dialog.setFileMode(request.fileMustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = FromQt(dialog.selectedFiles().first());
  return true;
}

Text QtDialogs::BrowseForFolder(const Text& prompt, bool includeFiles) {
  QFileDialog dialog(nullptr, ToQt(prompt), QDir::homePath());
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setFileMode(QFileDialog::Directory);
  // With includeFiles the files are listed too, but the Directory mode still makes a folder the
  // result.
  dialog.setOption(QFileDialog::ShowDirsOnly, !includeFiles);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  // The size check keeps the root: "/home/u/" becomes "/home/u", while "/" stays as it is.
  QString folder = dialog.selectedFiles().first();
  while (folder.size() > 1 && folder.endsWith('/')) folder.chop(1);
  return FromQt(folder);
}

}  // namespace rc
