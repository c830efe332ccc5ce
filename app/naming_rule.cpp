#include "app/naming_rule.h"

#include <algorithm>

#include "app/globals.h"
#include "app/text_between.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"

namespace rc {
namespace {

constexpr const char* kSerialNotice =
    "程序将以【导出数据范围】的第1行开始，从1开始编号\r\n（根据数据量，首位自动补0）\r\n"
    "比如，一共导出23行，则序号为01-23。\r\n比如，一共导出5918行，则序号为0001-5918。\r\n\r\n"
    "如果你希望以Excel模板里的某种编号命名，请选择【第N列内容】进行指定。";
constexpr const char* kColumnPrompt =
    "将以对应的N列内容作为文件名。请输入从A-Z的列号，比如 A。\r\n注意：为避免文件重名，请确保该列内容不重复，"
    "或添加序号。";

ComboBox& List(const Event& event, const char* name) { return event.window.Get<ComboBox>(T(name)); }

// OK makes the entered text the item's text, and so the part. Cancel leaves the item as it was, still
// current.
void CustomTextInput(ComboBox& list, int item) {
  Text v;
  if (ShowInputBox({}, T("自定义文本"), list.ItemText(item), v, 1)) list.SetItemText(item, v);
}

// The column of item 2: a letter "A" to "Z" (after upper-casing when asked) makes it "第X列内容"; anything
// else is refused with a message, and Cancel too falls back to item 0.
void ColumnInput(ComboBox& list, bool upperCase) {
  Text v;
  if (!ShowInputBox(T(kColumnPrompt), T("第N列内容"), {}, v, 1)) {
    list.SetCurrentItem(0);
    return;
  }
  if (upperCase) v = ToUpper(v);
  if (std::find(ColumnLetters.begin(), ColumnLetters.end(), v) != ColumnLetters.end()) {
    list.SetItemText(2, T("第") + v + T("列内容"));
    return;
  }
  ShowMessageBox(T("输入有误。\r\n请输入A-Z的字母。"), 48, T("第N列内容"));
  list.SetCurrentItem(0);
}

void ColumnPartSelected(ComboBox& list, bool upperCase) {
  switch (list.CurrentItem()) {
    case 1:
      CustomTextInput(list, 1);
      break;
    case 2:
      ColumnInput(list, upperCase);
      break;
  }
}

// A piece of a name taken from outside the program (a custom text, a cell) stays a plain file name: the path
// separator and control characters (NUL included) become "_".
Text SafePart(const Text& part) {
  Text safe;
  for (size_t i = 0; i < part.size();) {
    const int n = UnitLength(part, i);
    const unsigned char c = static_cast<unsigned char>(part[i]);
    if (n == 1 && (c == '/' || c < 0x20 || c == 0x7F))
      safe += '_';
    else
      safe.append(part, i, n);
    i += n;
  }
  return safe;
}

// Part 2 or 3 of a row's name by its list: empty, the custom text of item 1, or the cell of item 2's column
// (failed set when that cell's read reports an error).
Text ColumnPart(const ComboBox& list, int row, int sheet, bool& failed) {
  switch (list.CurrentItem()) {
    case 1:
      return SafePart(list.ItemText(1));
    case 2: {
      Text address = TextBetween(list.ItemText(2), T("第"), T("列")) + ToText(row);
      Text cell = ExcelInstance->GetRangeText(address, sheet);
      if (AutomationLastError() != 0) failed = true;
      return SafePart(cell);
    }
    default:
      return {};
  }
}

}  // namespace

void OnNamePart1Selected(const Event& event) {
  ComboBox& list = List(event, "组合框2");
  switch (list.CurrentItem()) {
    case 1:
      ShowMessageBox(T(kSerialNotice), 64, T("序号"));
      break;
    case 2:
      CustomTextInput(list, 2);
      break;
  }
}

void OnNamePart2Selected(const Event& event) { ColumnPartSelected(List(event, "组合框3"), true); }

void OnNamePart3Selected(const Event& event) { ColumnPartSelected(List(event, "组合框4"), false); }

Text SerialNumber(int position, int count) {
  int zeros = count < 10       ? 0
              : count < 100    ? 1
              : count < 1000   ? 2
              : count < 10000  ? 3
              : count < 100000 ? 4
                               : 5;
  for (int step : {10, 100, 1000, 10000, 100000})
    if (position >= step) --zeros;
  return Text(std::max(zeros, 0), '0') + ToText(position);
}

Text RowFileName(const Window& window, int position, int count, int row, int sheet, bool* readFailed) {
  bool failed = false;
  const ComboBox& first = window.Get<ComboBox>(T("组合框2"));
  Text name;
  if (first.CurrentItem() == 1) name = SerialNumber(position, count);
  if (first.CurrentItem() == 2) name = SafePart(first.ItemText(2));
  name += ColumnPart(window.Get<ComboBox>(T("组合框3")), row, sheet, failed);
  name += ColumnPart(window.Get<ComboBox>(T("组合框4")), row, sheet, failed);
  if (readFailed) *readFailed = failed;
  if (name == "." || name == "..") return Text(name.size(), '_');
  if (name.empty()) return ToText(row);
  return name;
}

}  // namespace rc
