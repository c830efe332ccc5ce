// The operations on the export's road: create and quit the application, open a workbook, read its
// name, its sheet names, the active sheet and cell texts, and show or hide the application.
#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {

bool ExcelApp::CreateApplication() { return ComObject::Create(*application, "Excel.Application"); }

ComObject ExcelApp::OpenWorkbook(Text& path, OptionalParameter<Text&> password) {
  ComObject workbooks = application->ReadObject("Workbooks");
  ComObject workbook;
  if (password.given()) {
    // The password both for opening and for writing; the positions between stay omitted.
    workbook = workbooks.CallObject("Open", {Arg::Ref(path), Arg::Omitted(), Arg::Omitted(), Arg::Omitted(),
                                             Arg::Ref(password.value()), Arg::Ref(password.value())});
  } else {
    workbook = workbooks.CallObject("Open", {Arg::Ref(path)});
  }
  workbooks.Clear();
  return workbook;
}

Text ExcelApp::GetActiveWorkbookName() {
  return MemberPath(*application).Read("ActiveWorkbook").object().ReadText("name");
}

int ExcelApp::GetSheetNames(OptionalParameter<std::vector<Text>&> names) {
  ComObject workbook = application->ReadObject("ActiveWorkbook");
  ComObject sheets = workbook.ReadObject("Sheets");
  const int count = TruncateToInt(sheets.ReadNumber("Count"));
  std::vector<Text>& list = names.value();
  list.clear();
  for (int i = 1; i <= count; ++i) {
    ComObject sheet = sheets.ReadObject("Item", {Arg::Ref(i)});
    Text name = sheet.ReadText("name");
    sheet.Clear();
    list.push_back(name);  // a failed read keeps its place as ""
  }
  sheets.Clear();
  workbook.Clear();
  return count;
}

int ExcelApp::GetActiveSheetIndex(OptionalParameter<Text&> name) {
  ComObject sheet = application->ReadObject("ActiveSheet");
  name.value() = sheet.ReadText("name");
  const int index = TruncateToInt(sheet.ReadNumber("Index"));
  sheet.Clear();
  return index;
}

bool ExcelApp::SetApplicationVisible(bool visible) {
  Variant value = Variant::Int(0);
  value.Set(visible);
  const bool written = application->Write("Visible", Arg(value));
  value.Clear();
  return written;
}

Text ExcelApp::GetRangeText(Text& range, OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  MemberPath cell(*application);
  cell.Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)}).Read("Range", {Arg::Ref(range)});
  return cell.object().ReadText("Value");
}

void ExcelApp::QuitApplication() {
  application->Call("Quit");
  application->Clear();  // whether or not the application agreed; the cell stays for a later creation
}

}  // namespace rc
