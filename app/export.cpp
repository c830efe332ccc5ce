#include "app/export.h"

#include <algorithm>
#include <set>
#include <vector>

#include "app/files.h"
#include "app/globals.h"
#include "app/naming_rule.h"
#include "app/word_unit_types.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"

namespace rc {
namespace {

// What a run works on, as the window shows it when the start button is clicked.
struct Block {
  int startColumn = 0;  // 1-based positions in ColumnLetters
  int endColumn = 0;
  int startRow = 0;
  int endRow = 0;
  Text folder;
  int Count() const { return endRow - startRow + 1; }  // the rows of the run
};

Text CurrentItemText(const Window& w, const char* list) {
  const ComboBox& box = w.Get<ComboBox>(T(list));
  return box.ItemText(box.CurrentItem());
}

int ColumnNumber(const Text& letter) {
  return static_cast<int>(std::find(ColumnLetters.begin(), ColumnLetters.end(), letter) -
                          ColumnLetters.begin()) +
         1;
}

int Sheet(const Window& w) { return w.Get<ComboBox>(T("组合框1")).CurrentItem() + 1; }

Text CellText(const Window& w, int column, int row) {
  Text address = ColumnLetters[column - 1] + ToText(row);
  return ExcelInstance->GetRangeText(address, Sheet(w));
}

// The row's cells of the block, from the start column to the end column; false as soon as a read reports an
// error (an empty cell reads as "" without one), so that no document is filled from cells never read.
bool ReadRow(const Window& w, const Block& block, int row, std::vector<Text>& cells) {
  cells.clear();
  for (int c = block.startColumn; c <= block.endColumn; ++c) {
    cells.push_back(CellText(w, c, row));
    if (AutomationLastError() != 0) return false;
  }
  return true;
}

// The active way's block, and the message of the first check that fails (nullptr when all pass).
const char* Check(const Window& w, Block& block) {
  if (FindTextForward(w.Get<EditBox>(T("编辑框1")).Content(), ".xls") == -1 ||
      FindTextForward(w.Get<EditBox>(T("编辑框2")).Content(), ".doc") == -1)
    return "尚未导入模板。";
  block.folder = CurrentItemText(w, "组合框5");
  // Checked on the disk too: a folder removed since it was chosen would fail every row.
  if (LeftPart(block.folder, 1) != "/" || !FolderExists(block.folder))
    return "尚未指定导出文件的保存位置或位置有误。";
  if (w.Get<ComboBox>(T("组合框2")).CurrentItem() != 1 && w.Get<ComboBox>(T("组合框3")).CurrentItem() != 2 &&
      w.Get<ComboBox>(T("组合框4")).CurrentItem() != 2)
    return "命名规则存在错误。\r\n如果不带序号，则至少应该包含一个【第N列内容】。";
  const bool manual = w.Get<CheckBox>(T("选择框_手动")).Checked();
  block.startRow = ToInt(w.Get<EditBox>(T(manual ? "编辑框3" : "编辑框6")).Content());
  block.endRow = ToInt(w.Get<EditBox>(T(manual ? "编辑框4" : "编辑框5")).Content());
  if (block.startRow <= 0 || block.endRow <= 0) return "尚未指定导出数据范围。";
  if (block.endRow <= block.startRow) return "导出范围的【行】，结束位置应大于开始位置。";
  block.startColumn = ColumnNumber(CurrentItemText(w, manual ? "组合框_头" : "组合框_头1"));
  block.endColumn = ColumnNumber(CurrentItemText(w, manual ? "组合框_尾" : "组合框_尾1"));
  return nullptr;
}

bool Confirmed(const Window& w, const Block& block) {
  const Text message = T("从") + ToText(block.startRow) + T("行到") + ToText(block.endRow) + T("行，共计") +
                       ToText(block.Count()) + T("条数据。\r\n\r\n保存位置为：") + block.folder +
                       T("\r\n数据首行首列的内容为：") + CellText(w, block.startColumn, block.startRow) +
                       T("。\r\n\r\n确认开始吗？");
  return ShowMessageBox(message, 33, T("导出文件")) == kOk;
}

// Every input of the window, for the rest of the program's run: the block, the rule and the folder stay as
// they were checked, and no second run can start.
void Lock(const Window& w, const Block& block) {
  for (const char* name :
       {"图片框1",   "图片框2",   "组合框1",     "组合框2",     "组合框3", "组合框4", "组合框5",
        "组合框_头", "组合框_尾", "组合框_头1",  "组合框_尾1",  "编辑框3", "编辑框4", "编辑框5",
        "编辑框6",   "选择框1",   "选择框_手动", "选择框_自动", "按钮1",   "开始导出"})
    w.Get<Control>(T(name)).SetDisabled(true);
  w.Get<Button>(T("开始导出")).SetCaption(T("正在导出"));
  w.Get<ProcessBar>(T("进度条1")).SetMaximum(block.Count());
}

// A cell's text as a document can hold it: without the control characters but TAB, LF and CR. The word
// processor keeps some of them as marks of its own and ends on them; its Word 97 files drop the others
// or turn them into other characters.
Text DocumentText(const Text& cell) {
  Text text;
  for (size_t i = 0; i < cell.size();) {
    const int n = UnitLength(cell, i);
    const unsigned char c = static_cast<unsigned char>(cell[i]);
    if (n > 1 || c >= 0x20 || c == '\t' || c == '\n' || c == '\r') text.append(cell, i, n);
    i += n;
  }
  return text;
}

// Delimits the placeholder of a column's text ("\x10B\x10"): a control character, so neither a mark nor
// a document text can hold it or form it.
constexpr char kPlaceholderEnd[] = "\x10";

// Whether text, in place of column's mark, could become part of the mark of a later column of the block
// ("#X#", found in any case): through a "#" of its own, or as the letter between two "#" of the
// template: one letter, or one character outside GBK, which a search that ignores case may take for a
// letter (the Kelvin sign for K). An empty text joins its neighbours, but they form a mark only where
// marks of the template overlap.
bool MayJoinALaterMark(const Text& text, int column, const Block& block) {
  if (column >= block.endColumn) return false;
  if (text.find('#') != Text::npos) return true;
  if (text.size() == 1) {
    const int letter = ColumnNumber(ToUpper(text));
    return letter > column && letter <= block.endColumn;
  }
  return text.size() == 4 && static_cast<unsigned char>(text[0]) >= 0x81 && text[1] >= '0' && text[1] <= '9';
}

Text PathOf(const Text& folder, const Text& name) {
  return folder + (RightPart(folder, 1) == "/" ? "" : "/") + name + ".doc";
}

// The name of a row's document in the folder: cut to what the file system takes, then, where an earlier
// row of this run has written it or it leads to the template or the workbook, with " (2)", " (3)" ... so
// no document of the run replaces another or the files the run reads.
Text UnusedName(const Text& folder, const Text& name, const std::set<Text>& written) {
  const Text base = FitFileName(folder, name, ".doc");
  auto taken = [&](const Text& candidate) {
    const Text path = PathOf(folder, candidate);
    return written.count(candidate) || SameFile(path, WordTemplatePath) || SameFile(path, WorkbookPath);
  };
  Text unused = base;
  for (int n = 2; taken(unused); ++n) {
    const Text suffix = " (" + ToText(n) + ")";
    unused = FitFileName(folder, base, suffix + ".doc") + suffix;
  }
  return unused;
}

// "5、9、12至20": the rows in order, runs of adjacent rows as their first and last.
Text RowList(const std::vector<int>& rows) {
  Text list;
  for (size_t i = 0; i < rows.size();) {
    size_t j = i;
    while (j + 1 < rows.size() && rows[j + 1] == rows[j] + 1) ++j;
    if (!list.empty()) list += T("、");
    list += ToText(rows[i]);
    if (j > i) list += T("至") + ToText(rows[j]);
    i = j + 1;
  }
  return list;
}

// No success is claimed where nothing was written.
Text FinalMessage(int written, const std::vector<int>& failed) {
  Text message = written == 0 ? T("未能导出任何文件。") : T("已成功导出。") + ToText(written) + T("个文件");
  if (!failed.empty())
    message += T("\r\n以下") + ToText(static_cast<int>(failed.size())) + T("行未能导出：第") +
               RowList(failed) + T("行");
  return message;
}

}  // namespace

void ExportRows(const Event& event) {
  Window& w = event.window;
  // A Word pick is still running (its icon stays disabled until it ends) and holds the template open in Word,
  // and will close whatever document is current when its wait ends.
  if (w.Get<PicBox>(T("图片框2")).Disabled()) return;
  Block block;
  if (const char* failed = Check(w, block)) {
    ShowMessageBox(T(failed), 48, T("导出"));
    return;
  }
  if (!Confirmed(w, block)) return;
  Lock(w, block);

  WordApp& word = WordAppOf(w, T("Word程序1"));
  WordDocuments& documents = WordDocumentsOf(w, T("Word文档集1"));
  ProcessBar& bar = w.Get<ProcessBar>(T("进度条1"));
  Label& counter = w.Get<Label>(T("标签19"));
  // The window may be closed inside any dispatch; its destroying handler lets go of Word and Excel, so the
  // run stops at once, touching neither the window nor the units again.
  WindowGuard open(w);
  std::set<Text> written;
  std::vector<int> failed;
  std::vector<Text> cells;
  for (int i = 1; i <= block.Count(); ++i) {
    const int r = block.startRow + i - 1;
    bool nameFailed = false;
    const Text name =
        UnusedName(block.folder, RowFileName(w, i, block.Count(), r, Sheet(w), &nameFailed), written);
    const Text path = PathOf(block.folder, name);
    // Every cell is read before the template is opened: a spreadsheet office that has ended fails each
    // read at once, and such a row costs no work in the word processor.
    const bool read = !nameFailed && ReadRow(w, block, r, cells);
    ProcessEvents();
    if (!open) return;
    bool saved = false;
    // A template that no longer opens leaves the previous row's document current: nothing is done to it.
    if (read && documents.Open(WordTemplatePath)) {
      ProcessEvents();
      if (!open) return;
      word.SetApplicationVisible(false);
      ProcessEvents();
      if (!open) return;
      // A text that could become part of a later column's mark goes in through a placeholder, once every
      // mark is replaced: no text that a cell brought in is replaced again, whatever the columns hold.
      std::vector<std::pair<Text, Text>> deferred;  // placeholder, text
      for (int c = block.startColumn; c <= block.endColumn; ++c) {
        Text cell = DocumentText(cells[c - block.startColumn]);
        Text mark = "#" + ColumnLetters[c - 1] + "#";
        if (MayJoinALaterMark(cell, c, block)) {
          Text placeholder = kPlaceholderEnd + ColumnLetters[c - 1] + kPlaceholderEnd;
          if (ReplaceInDocument(documents, mark, placeholder, 10) > 0)
            deferred.emplace_back(placeholder, cell);
        } else {
          ReplaceInDocument(documents, mark, cell, 10);
        }
        ProcessEvents();
        if (!open) return;
      }
      for (auto& [placeholder, cell] : deferred) {
        ReplaceInDocument(documents, placeholder, cell, 10);
        ProcessEvents();
        if (!open) return;
      }
      documents.SaveAs(path);
      saved = AutomationLastError() == 0 && FileExists(path);
      documents.Close();
      ProcessEvents();
      if (!open) return;
    }
    if (saved)
      written.insert(name);
    else
      failed.push_back(r);
    bar.SetPosition(i);
    counter.SetCaption(ToText(i) + " / " + ToText(block.Count()));
    ProcessEvents();
    if (!open) return;
  }
  w.Get<Button>(T("开始导出")).SetCaption(T("导出结束"));
  // A warning as soon as one row is lost, so that a partial run does not read as a finished one.
  ShowMessageBox(FinalMessage(static_cast<int>(written.size()), failed), failed.empty() ? 64 : 48,
                 T("导出结束"));
}

int ReplaceInDocument(WordDocuments& documents, Text& find, Text& replacement, int tries) {
  int n = 0;
  ComObject document, content, finder, substitute;
  Variant findText, replace, format;
  for (int t = 0; t < tries; ++t) {
    document = documents.GetDocument();
    content = document.ReadObject("Content");
    finder = content.ReadObject("Find");
    substitute = finder.ReadObject("Replacement");
    substitute.Write("Text", Arg::Ref(replacement));
    findText.Set(find);
    replace.Set(true);
    format.Set(false);
    const Arg o;
    if (finder.CallBool("Execute", {findText, o, o, o, o, o, o, o, format, o, replace, o, o, o, o})) {
      ++n;
      // One replace-all has replaced every mark of the template; a further try could only find marks that
      // the cell text itself brought in, and would nest the value into itself ("x#A#y" ten times over).
      break;
    }
  }
  substitute.Clear();
  finder.Clear();
  content.Clear();
  document.Clear();
  findText.Clear();
  replace.Clear();
  format.Clear();
  return n;
}

}  // namespace rc
