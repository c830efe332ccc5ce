#include "app/pickers.h"

#include "app/globals.h"
#include "app/word_unit_types.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/units.h"
#include "platform/ui/wait_timer.h"
#include "platform/ui/window.h"

namespace rc {
namespace {

// Everything before the last "/" of path, without it: the folder of the picked file ("" for a file in "/").
Text FolderOf(const Text& path) { return LeftPart(path, FindTextBackward(path, "/") - 1); }

// Adds the folder of a picked file to the save folders unless an equal item (byte for byte) is listed; a
// new item becomes current, an existing one is left as it is.
void OfferFolder(Window& w, const Text& path) {
  const Text folder = FolderOf(path);
  ComboBox& folders = w.Get<ComboBox>(T("组合框5"));
  for (int i = 0; i < folders.ItemCount(); ++i)
    if (folders.ItemText(i) == folder) return;
  folders.AddItem(folder);
  folders.SetCurrentItem(folders.ItemCount() - 1);
}

void PrepareOpenDialog(CommonDlg& dialog, const char* filter, const char* title) {
  dialog.InitialDirectory = ProgramFolder();
  dialog.Filter = T(filter);
  dialog.Title = T(title);
}

void ShowError(EditBox& box, const char* message) {
  box.SetContent(T(message));
  box.SetTextColor(255);
}

}  // namespace

void PickExcelTemplate(const Event& event) {
  Window& w = event.window;
  PicBox& icon = w.Get<PicBox>(T("图片框1"));
  EditBox& name = w.Get<EditBox>(T("编辑框1"));
  icon.SetDisabled(true);
  CommonDlg& dialog = w.Get<CommonDlg>(T("通用对话框1"));
  PrepareOpenDialog(dialog, "Excel工作簿（*.xls;*.xlsx）|*.xls;*.xlsx", "请选择Excel模板");
  if (!dialog.Open()) {
    icon.SetDisabled(false);
    return;
  }
  if (!ExcelInstance->CreateApplication()) {
    ShowError(name, "Excel程序创建失败，请检查Excel安装环境或程序版本。");
    icon.SetDisabled(false);
    return;
  }
  Text path = dialog.FileName();
  ComObject workbook = ExcelInstance->OpenWorkbook(path);
  ComboBox& sheets = w.Get<ComboBox>(T("组合框1"));
  if (workbook.IsEmpty()) {
    // Showing the name of whatever else is active would pass a failed open off as a picked workbook.
    ShowError(name, "Excel工作簿打开失败。");
    sheets.Clear();
    icon.SetDisabled(false);
    return;
  }
  workbook.Clear();
  WorkbookPath = path;
  name.SetTextColor(0x8000);
  name.SetContent(ExcelInstance->GetActiveWorkbookName());
  ExcelInstance->GetSheetNames(SheetNames);
  ExcelInstance->SetApplicationVisible(false);
  sheets.Clear();
  for (const Text& sheet : SheetNames) sheets.AddItem(sheet);
  sheets.SetCurrentItem(0);
  OfferFolder(w, path);
  icon.SetDisabled(false);
}

void PickWordTemplate(const Event& event) {
  Window& w = event.window;
  PicBox& icon = w.Get<PicBox>(T("图片框2"));
  EditBox& name = w.Get<EditBox>(T("编辑框2"));
  icon.SetDisabled(true);
  CommonDlg& dialog = w.Get<CommonDlg>(T("通用对话框1"));
  PrepareOpenDialog(dialog, "Word文档（*.doc;*.docx）|*.doc;*.docx", "请选择Word模板");
  if (!dialog.Open()) {
    icon.SetDisabled(false);
    return;
  }
  WordApp& word = WordAppOf(w, T("Word程序1"));
  WordDocuments& documents = WordDocumentsOf(w, T("Word文档集1"));
  if (!word.Create() || !documents.Attach(word, true)) {
    ShowError(name, "Word程序创建失败，请检查Word安装环境或程序版本。");
    icon.SetDisabled(false);
    return;
  }
  const Text path = dialog.FileName();
  if (!documents.Open(path)) {
    ShowError(name, "Word文档打开失败。");
    icon.SetDisabled(false);
    return;
  }
  name.SetTextColor(0x800000);
  WordTemplatePath = path;
  name.SetContent(RightPart(path, TextLength(path) - FindTextBackward(path, "/")));
  OfferFolder(w, path);
  WindowGuard guard(w);
  WaitPumpingMessages(1000);
  // Closed inside the wait: its destroying handler has let go of Word, and its units are gone.
  if (!guard) return;
  documents.Close();
  icon.SetDisabled(false);
}

void BrowseSaveFolder(const Event& event) {
  const Text folder = BrowseForFolder(T("请选择导出的路径"), false);
  if (folder.empty()) return;
  ComboBox& folders = event.window.Get<ComboBox>(T("组合框5"));
  folders.SetCurrentItem(folders.AddItem(folder));
}

bool WaitPumpingMessages(int time, OptionalParameter<int64_t> unit) {
  int64_t factor = unit.value();
  switch (unit.value()) {
    case 0:
      factor = 1;
      break;
    case 1:
      factor = 1000;
      break;
    case 2:
      factor = 60000;
      break;
    case 3:
      factor = 3600000;
      break;
  }
  const auto dueTime =
      static_cast<int64_t>(static_cast<double>(time) * static_cast<double>(factor) * -10000.0);
  WaitTimer timer;
  timer.Set(dueTime);
  while (WaitForTimerOrEvents(timer) != 0) ProcessEvents();
  return true;
}

}  // namespace rc
