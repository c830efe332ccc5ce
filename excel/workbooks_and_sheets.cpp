// Workbooks and sheets: create, open, save and close workbooks; add, find, activate, select, rename,
// hide, move and delete sheets.
#include <vector>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"
#include "excel/message_boxes.h"

namespace rc {
namespace {

// The one behaviour behind both selection entries.
void SelectWorksheet(const ComObject& application, int sheet, bool allCells) {
  ComObject worksheets = application.ReadObject("Worksheets");
  // The number counts worksheets only. If a chart sheet stands first, worksheet 1 here is item 2
  // of the Sheets collection that the activating and deleting methods use.
  ComObject worksheet = worksheets.ReadObject("Item", {Arg::Ref(sheet)});
  worksheets.Clear();
  // Selecting one sheet dissolves any group of selected sheets and makes this one active. The
  // cells can be selected only after that, because Excel refuses to select cells on a sheet that
  // isn't active.
  worksheet.CallBool("Select");
  if (allCells) {
    // Cells is a property; a call looks for a method first and then falls back to reading a
    // property of that name.
    ComObject cells = worksheet.CallObject("Cells");
    cells.Call("Select");
    cells.Clear();
  }
  worksheet.Clear();
}

// Calls Activate on collection.Item(index), the index by reference.
void ActivateItem(const ComObject& application, const char* collection, int index) {
  MemberPath(application).Read(collection).Read("Item", {Arg::Ref(index)}).object().Call("Activate");
}

}  // namespace

// False has two sources: the application could not be created, which shows the message box, or the
// Add call gave false. In the second case the application is already running and visible, and it
// stays in the shared application object.
bool ExcelApp::CreateApplicationWithWorkbook() {
  if (!ComObject::Create(*application, "Excel.Application")) {
    ShowMessageBox(T("此计算机还没来得及安装Excel软件！"), 16, T("运行错误"));
    return false;
  }
  application->Write("visible", Arg(true));
  ComObject workbooks = application->ReadObject("Workbooks");
  const bool added = workbooks.CallBool("Add");
  workbooks.Clear();
  return added;
}

void ExcelApp::OpenNewWindowOnActiveWorkbook() {
  MemberPath(*application).Read("ActiveWorkbook").object().Call("NewWindow");
}

bool ExcelApp::AddWorksheetAtEnd(OptionalParameter<Text&> name) {
  ComObject worksheets = application->ReadObject("Worksheets");
  ComObject sheets = application->ReadObject("Sheets");
  std::vector<Text> names;
  // Only the count is wanted, but GetSheetNames fills its list unconditionally, so it has to be
  // given one. The count includes chart sheets and therefore fits the Sheets collection used next.
  const int count = GetSheetNames(names);
  names.clear();
  // The last sheet is held as a Variant on purpose. The binding replaces an object argument with a
  // null object when the parameter is declared as Variant, while a Variant argument passes through
  // with its content.
  Variant last = sheets.ReadVariant("Item", {Arg(count)});
  sheets.Clear();
  // The first position, before, is omitted and the second, after, holds the last sheet: with three
  // sheets the new one follows item 3 and becomes the fourth.
  ComObject added = worksheets.CallObject("Add", {Arg::Omitted(), Arg(last)});
  worksheets.Clear();
  last.Clear();
  // The result tells only whether the name was accepted. If Excel refuses it, for instance because
  // another sheet already has it, the new sheet remains under its default name.
  const bool named = added.Write("name", Arg::Ref(name.value()));
  added.Clear();
  return named;
}

void ExcelApp::ActivateSheet(OptionalParameter<int> index, OptionalParameter<Text&> name) {
  // A nonzero index wins and the name is not looked at; index 0 or no index leads to the search by
  // name. If no sheet matches, the active sheet stays as it is.
  if (index.value() != 0) {
    ActivateItem(*application, "Sheets", index.value());
    return;
  }
  const int count = GetSheetCount();
  for (int i = 1; i <= count; ++i) {
    // Every sheet of that name is activated: the loop does not stop at a match.
    if (GetSheetName(i) == name.value()) ActivateItem(*application, "Sheets", i);
  }
}

void ExcelApp::ActivateWorkbook(OptionalParameter<int> index, OptionalParameter<Text&> name) {
  if (index.value() != 0) {
    ActivateItem(*application, "Workbooks", index.value());
    return;
  }
  const int count = TruncateToInt(MemberPath(*application).Read("Workbooks").object().ReadNumber("Count"));
  for (int i = 1; i <= count; ++i) {
    Text workbookName =
        MemberPath(*application).Read("Workbooks").Read("Item", {Arg::Ref(i)}).object().ReadText("name");
    // Excel's workbook name holds no folder but does include the extension once the file is saved,
    // so a caller has to pass Book1.xlsx and not Book1.
    if (workbookName == name.value()) ActivateItem(*application, "Workbooks", i);
  }
}

ComObject ExcelApp::OpenXmlWorkbook(Text& path) {
  ComObject workbooks = application->ReadObject("Workbooks");
  ComObject workbook = workbooks.CallObject("OpenXML", {Arg::Ref(path)});
  workbooks.Clear();
  return workbook;
}

// Excel's OpenText hands back no workbook object; the opened file becomes the active workbook and
// is reached that way.
bool ExcelApp::OpenTextFile(Text& path) {
  return MemberPath(*application).Read("Workbooks").object().CallBool("OpenText", {Arg::Ref(path)});
}

void ExcelApp::SaveActiveWorkbook() { MemberPath(*application).Read("ActiveWorkbook").object().Call("Save"); }

void ExcelApp::SaveActiveWorkbookAs(Text& fileName) {
  Variant name;
  name.Set(fileName);  // an empty text stays an empty string, not an omitted argument
  // Only the file name is passed, so the format and the other settings are left to Excel's
  // defaults.
  MemberPath(*application).Read("ActiveWorkbook").object().Call("SaveAs", {Arg(name)});
  name.Clear();
}

// Excel asks about unsaved changes as it closes the workbooks, and the application itself keeps
// running.
void ExcelApp::CloseAllWorkbooks() { MemberPath(*application).Read("Workbooks").object().Call("Close"); }

// Later sheets move down by one: after deleting sheet 2 of 4, the former sheet 3 is number 2.
// Delete several from the highest number downwards. Excel asks for confirmation unless its alerts
// are off, and it keeps the last visible sheet.
void ExcelApp::DeleteSheet(int sheet) {
  MemberPath(*application)
      .Read("ActiveWorkbook")
      .Read("Sheets")
      .Read("Item", {Arg::Ref(sheet)})
      .object()
      .Call("Delete");
}

void ExcelApp::RenameActiveSheet(Text& name) {
  MemberPath(*application).Read("ActiveSheet").object().Write("Name", Arg::Ref(name));
}

void ExcelApp::GetSheetObject(int sheet, int /*notRead1*/, int /*notRead2*/, int /*notRead3*/,
                              int /*notRead4*/, int /*notRead5*/) {
  MemberPath(*application).Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(sheet)});
}

// The new workbook becomes the active one, so the methods that go through ActiveWorkbook work on
// it from here on.
ComObject ExcelApp::AddWorkbook() {
  ComObject workbooks = application->ReadObject("Workbooks");
  ComObject workbook = workbooks.CallObject("Add");
  workbooks.Clear();
  return workbook;
}

int ExcelApp::GetSheetCount() {
  return TruncateToInt(
      MemberPath(*application).Read("activeworkbook").Read("sheets").object().ReadNumber("count"));
}

Text ExcelApp::ActivateSheetByIndex(int sheet) {
  // The path stays on the same sheet for both steps, so the name returned belongs to the sheet
  // asked for even if activating it failed.
  MemberPath path(*application);
  path.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(sheet)});
  path.object().Call("Activate");
  return path.object().ReadText("name");
}

Text ExcelApp::GetSheetName(OptionalParameter<int> index) {
  int item = index.value();  // an omitted index is 0, which names no sheet
  return MemberPath(*application).Read("Sheets").Read("Item", {Arg::Ref(item)}).object().ReadText("name");
}

Text ExcelApp::GetActiveWorkbookName2() {
  return MemberPath(*application).Read("ActiveWorkbook").object().ReadText("Name");
}

// All sheets then form one group, which lasts until a single sheet is selected.
void ExcelApp::SelectAllSheets() { MemberPath(*application).Read("Sheets").object().Call("select"); }

void ExcelApp::MoveWorksheets(int /*notRead1*/, int /*notRead2*/, int /*notRead3*/, int /*notRead4*/,
                              int /*notRead5*/, int /*notRead6*/, int /*notRead7*/, int /*notRead8*/) {
  MemberPath(*application).Read("Worksheets").object().Call("Move");
}

void ExcelApp::SelectSheet(int sheet, OptionalParameter<bool> allCells) {
  SelectWorksheet(*application, sheet, allCells.value());
}

void ExcelApp::SelectSheet2(int sheet, OptionalParameter<bool> allCells) {
  SelectWorksheet(*application, sheet, allCells.value());
}

void ExcelApp::SetSheetHidden(int sheet, OptionalParameter<bool> hide) {
  // The sheet is selected first because the write below goes to every selected sheet; without this
  // step a group selected earlier would be changed instead.
  SelectSheet(sheet);
  ComObject window = application->ReadObject("ActiveWindow");
  ComObject selected = window.CallObject("SelectedSheets");
  window.Clear();
  selected.Write("Visible", Arg(HideFlag(hide)));
  selected.Clear();
}

}  // namespace rc
