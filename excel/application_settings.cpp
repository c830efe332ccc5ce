// The application itself and its active window: settings and switches, the display of a sheet's window,
// information about the application, and a few dialogs and actions.
#include <string_view>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"
#include "excel/message_boxes.h"

namespace rc {
namespace {

// The application's calculation modes and reference styles.
constexpr int kCalculationAutomatic = -4105;
// SetCalculationMode sends this for each mode other than 1.
constexpr int kCalculationManual = -4135;
constexpr int kReferenceA1 = 1;
constexpr int kReferenceR1C1 = -4150;

// The title and the answer type of the typed input box when the caller gives none: text.
constexpr const char* kInputBoxTitle = "Input";
constexpr int kInputBoxTextType = 2;

// One row of the word table; ReturnDirectionOf compares the word and hands back the value that
// goes to the application.
struct ReturnDirection {
  const char* word;  // UTF-8, compared as code-page-936 bytes
  int value;
};
// The directions after Enter, by the word that names them: down, left, right, up.
constexpr ReturnDirection kReturnDirections[] = {{"下", -4121}, {"左", -4159}, {"右", -4161}, {"上", -4162}};

// Pairs the application's version text with the year it is known by. The version is kept as text
// because GetVersionYear compares it whole.
struct VersionYear {
  const char* version;
  const char* year;
};
constexpr VersionYear kVersionYears[] = {{"8.0", "97"},    {"9.0", "2000"},  {"10.0", "2002"},
                                         {"11.0", "2003"}, {"12.0", "2007"}, {"14.0", "2010"},
                                         {"15.0", "2013"}};

// The direction value for a word; 0 for a word that names none.
int ReturnDirectionOf(const Text& word) {
  // T converts each table word before the comparison, since the caller's text is in code page 936
  // and the table is in UTF-8.
  for (const ReturnDirection& direction : kReturnDirections)
    if (word == T(direction.word)) return direction.value;
  return 0;
}

// Writes one member of the active window; the bool of the write.
bool WriteActiveWindow(const ComObject& application, std::string_view member, const Arg& value) {
  // The active window is looked up afresh for each write, so a sheet selected just before is the
  // one affected. The temporary path lives until the end of the statement, which keeps the object
  // it returns valid during the write.
  return MemberPath(application).Read("ActiveWindow").object().Write(member, value);
}

}  // namespace

bool ExcelApp::SetApplicationCaption(Text& text) { return application->Write("Caption", Arg::Ref(text)); }

// An omitted text leaves the status bar as it is, while a given text is written even when it is
// empty. The second parameter is not used.
void ExcelApp::SetStatusBarText(OptionalParameter<Text&> text, int) {
  if (text.given()) application->Write("StatusBar", Arg::Ref(text.value()));
}

bool ExcelApp::SetApplicationCaptionOpt(OptionalParameter<Text&> text) {
  return application->Write("Caption", Arg::Ref(text.value()));
}

// The state is copied into a local because Arg::Ref refers to a variable, which has to exist until
// the write is done.
bool ExcelApp::SetApplicationWindowState(OptionalParameter<int> state) {
  int value = state.value();
  return application->Write("WindowState", Arg::Ref(value));
}

// Mode 1 means automatic and every other number means manual, so 0 and 2 both send -4135.
bool ExcelApp::SetCalculationMode(int mode) {
  return application->Write("Calculation", Arg(mode == 1 ? kCalculationAutomatic : kCalculationManual));
}

bool ExcelApp::SetApplicationCaption2(Text& text) { return application->Write("Caption", Arg::Ref(text)); }

bool ExcelApp::SetDisplayAlerts(bool on) { return application->Write("DisplayAlerts", Arg::Ref(on)); }

bool ExcelApp::SetSheetsInNewWorkbook(int count) {
  return application->Write("SheetsInNewWorkbook", Arg::Ref(count));
}

bool ExcelApp::SetMoveAfterReturnDirection(Text& direction) {
  // The direction has an effect only while moving after Enter is switched on, so that switch is
  // set first. Its result is dropped, and the caller learns only how the direction write went.
  application->Write("MoveAfterReturn", Arg(true));
  return application->Write("MoveAfterReturnDirection", Arg(ReturnDirectionOf(direction)));
}

bool ExcelApp::SetScreenUpdating(bool on) { return application->Write("ScreenUpdating", Arg::Ref(on)); }

// A style other than the two names leaves the setting untouched: the user sees a message and the
// caller gets false.
bool ExcelApp::SetReferenceStyle(Text& style) {
  if (style == "A1") return application->Write("ReferenceStyle", Arg(kReferenceA1));
  if (style == "R1C1") return application->Write("ReferenceStyle", Arg(kReferenceR1C1));
  ShowMessageBox(T("请输入A1或R1C1"), 0);
  return false;
}

bool ExcelApp::SetStandardFont(Text& name) { return application->Write("StandardFont", Arg::Ref(name)); }

bool ExcelApp::SetStandardFontSize(double size) {
  return application->Write("StandardFontSize", Arg::Ref(size));
}

// The parameter has the opposite sense of the property: Interactive is true while the application
// accepts input. HideFlag does the conversion, as it does for the hide parameters of the window
// methods.
bool ExcelApp::SetInteractionBlocked(OptionalParameter<bool> blocked) {
  return application->Write("Interactive", Arg(HideFlag(blocked)));
}

bool ExcelApp::SetApplicationCursor(int cursor) { return application->Write("Cursor", Arg::Ref(cursor)); }

bool ExcelApp::SetDefaultFilePath(Text& path) {
  return application->Write("DefaultFilePath", Arg::Ref(path));
}

bool ExcelApp::SetShowWindowsInTaskbar(bool on) {
  return application->Write("ShowWindowsInTaskbar", Arg::Ref(on));
}

// Works on whatever sheet the active window shows, because the first parameter is not used and no
// sheet is selected. A row or column of 0 skips that split and keeps the window's present one. The
// splits are written before FreezePanes, which freezes the panes where the window is split.
void ExcelApp::FreezePanesAt(int, OptionalParameter<int> row, OptionalParameter<int> column,
                             OptionalParameter<bool> freeze) {
  // Row and column name the first row and column that still scroll.
  if (row.value() != 0)
    WriteActiveWindow(*application, "splitrow", Arg(static_cast<double>(row.value()) - 1));
  // The property counts the columns left of the split, hence one less: column 3 sends 2, and two
  // columns stay in place.
  if (column.value() != 0)
    WriteActiveWindow(*application, "splitColumn", Arg(static_cast<double>(column.value()) - 1));
  bool frozen = freeze.value();
  WriteActiveWindow(*application, "FreezePanes", Arg::Ref(frozen));
}

void ExcelApp::SplitWindowAt(int sheet, OptionalParameter<int> row, OptionalParameter<int> column) {
  // The sheet is brought into the active window first, as the other window operations do.
  SelectSheet(sheet);
  // Here the numbers are counts that go out unchanged, unlike the positions in FreezePanesAt: a
  // row of 3 puts three rows above the split. A 0 is written too and takes that split away.
  int columnValue = column.value();
  int rowValue = row.value();
  WriteActiveWindow(*application, "SplitColumn", Arg::Ref(columnValue));
  WriteActiveWindow(*application, "SplitRow", Arg::Ref(rowValue));
}

// Gridlines are a setting of the window for the sheet it shows, so the sheet has to be selected
// before the write. It stays selected afterwards.
bool ExcelApp::SetGridlinesHidden(int sheet, OptionalParameter<bool> hide) {
  SelectSheet(sheet);
  return WriteActiveWindow(*application, "DisplayGridlines", Arg(HideFlag(hide)));
}

// The formula bar belongs to the whole application, so the change shows on every sheet, not just
// the one selected here. The write therefore goes to the application object instead of the active
// window.
bool ExcelApp::SetFormulaBarHidden(int sheet, OptionalParameter<bool> hide) {
  SelectSheet(sheet);
  return MemberPath(*application)
      .Read("Application")
      .object()
      .Write("DisplayFormulaBar", Arg(HideFlag(hide)));
}

bool ExcelApp::SetHeadingsHidden(int sheet, OptionalParameter<bool> hide) {
  SelectSheet(sheet);
  return WriteActiveWindow(*application, "DisplayHeadings", Arg(HideFlag(hide)));
}

// The zoom is a percentage, so 100 is normal size and 50 is half.
bool ExcelApp::SetWindowZoom(int sheet, int zoom) {
  SelectSheet(sheet);
  return WriteActiveWindow(*application, "Zoom", Arg::Ref(zoom));
}

// The new window shows the same workbook and becomes the active one, so later writes to the active
// window go to it.
void ExcelApp::OpenNewWindowOnActiveWindow() {
  MemberPath(*application).Read("ActiveWindow").object().Call("NewWindow");
}

Text ExcelApp::GetApplicationPath() { return application->ReadText("Path"); }

Text ExcelApp::GetApplicationUserName() { return application->ReadText("UserName"); }

Text ExcelApp::GetOperatingSystem() { return application->ReadText("OperatingSystem"); }

// The whole version text has to match: "12.0" gives "2007", while a version outside the table,
// such as "16.0", gives the text for an unknown version.
Text ExcelApp::GetVersionYear() {
  const Text version = application->ReadText("Version");
  for (const VersionYear& entry : kVersionYears)
    if (version == entry.version) return entry.year;
  return T("版本未知");
}

// The version is read as a number and its fraction is cut off, so "15.0" gives 15 and needs no
// table entry.
int ExcelApp::GetVersionNumber() { return TruncateToInt(application->ReadNumber("Version")); }

Text ExcelApp::GetDefaultFilePath() { return application->ReadText("DefaultFilePath"); }

Text ExcelApp::GetDefaultFilePath2() { return application->ReadText("DefaultFilePath"); }

// Visible is a Boolean in the application but is read as a number here; 0 means hidden.
int ExcelApp::GetApplicationVisible() { return TruncateToInt(application->ReadNumber("Visible")); }

Variant ExcelApp::GetSheetsVariant() { return application->ReadVariant("Sheets"); }

int ExcelApp::GetCustomListCount() { return TruncateToInt(application->ReadNumber("CustomListCount")); }

// The result is 0 when no cut or copy is pending, 1 while copying and 2 while cutting.
int ExcelApp::GetCutCopyMode() { return TruncateToInt(application->ReadNumber("CutCopyMode")); }

Variant ExcelApp::GetInternational(OptionalParameter<Variant&> index) {
  // An omitted index is an empty Variant, which reaches the member as a missing argument.
  return application->ReadVariant("International", {Arg(index.value())});
}

bool ExcelApp::GetShowWindowsInTaskbar() { return application->ReadBool("ShowWindowsInTaskbar"); }

// The address is resolved on the active sheet, and the wizard works on the upper-left cell of the
// range.
void ExcelApp::ShowFunctionWizard(Text& range) {
  MemberPath(*application)
      .Read("ActiveSheet")
      .Read("Range", {Arg::Ref(range)})
      .object()
      .Call("FunctionWizard");
}

// No answer type is sent, so the application treats the entry as text. A cancelled box answers
// with the Boolean False, which GetText turns into text like any other answer.
Text ExcelApp::ShowApplicationInputBox(Text& prompt, OptionalParameter<Text&> title) {
  Variant answer = application->CallVariant("InputBox", {Arg::Ref(prompt), Arg::Ref(title.value())});
  Text text = answer.GetText();
  answer.Clear();
  return text;
}

// The four unnamed numbers are not passed on. Omitted arguments fill their places so that the type
// still arrives in the eighth position, where InputBox expects it. The answer is returned as a
// Variant because its kind depends on that type, and a cancelled box gives the Boolean False.
Variant ExcelApp::ShowApplicationInputBoxTyped(Text& prompt, OptionalParameter<Text&> title,
                                               OptionalParameter<Variant&> defaultValue, int, int, int, int,
                                               OptionalParameter<int> type) {
  const Text caption = title.given() ? title.value() : Text(kInputBoxTitle);
  return application->CallVariant(
      "InputBox", {Arg::Ref(prompt), Arg(caption), Arg(defaultValue.value()), Arg::Omitted(), Arg::Omitted(),
                   Arg::Omitted(), Arg::Omitted(), Arg(type.ValueOr(kInputBoxTextType))});
}

// Braces mark a named key for SendKeys, so the caller passes the bare name: "F2" is sent as
// "{F2}".
void ExcelApp::SendKey(Text& key) { application->Call("SendKeys", {Arg("{" + key + "}")}); }

// Like Undo below, this concerns the user's last action in the interface, not changes made through
// automation.
void ExcelApp::RepeatLastAction() { application->Call("Repeat"); }

void ExcelApp::UndoLastAction() { application->Call("Undo"); }

}  // namespace rc
