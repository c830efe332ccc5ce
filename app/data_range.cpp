#include "app/data_range.h"

#include "app/globals.h"
#include "platform/ui/units.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/window.h"

namespace rc {
namespace {

// A cell is filled when it reads as a non-empty text on the sheet the sheet list shows (read again at each
// cell; no current sheet gives index 0, which names no sheet).
bool Filled(const Window& w, const Text& letter, int row) {
  Text address = letter + ToText(row);
  const int sheet = w.Get<ComboBox>(T("组合框1")).CurrentItem() + 1;
  return !ExcelInstance->GetRangeText(address, sheet).empty();
}

void SetManualRowEnabled(const Window& w, bool enabled) {
  for (const char* name : {"组合框_头", "组合框_尾", "编辑框3", "编辑框4"})
    w.Get<Control>(T(name)).SetDisabled(!enabled);
}

// The last row of the block: the row above the first empty cell of column A at or below a rough end found
// by probing rows 100, 200, 400 ... so that a long column costs few reads.
int DetectLastRow(const Window& w) {
  const Text& a = ColumnLetters[0];
  int lo = 1;
  if (Filled(w, a, 100)) {
    int probe = 100;
    while (Filled(w, a, probe)) probe *= 2;
    lo = probe / 2;
  }
  int r = lo;
  while (Filled(w, a, r)) ++r;
  return r - 1;
}

// The filled cells of the row counted from column A up to the first empty one; at least 1, at most 26.
int CountColumns(const Window& w, int row) {
  int cols = 1;
  for (int k = 0; k < 26; ++k)
    if (Filled(w, ColumnLetters[cols - 1], row)) ++cols;
  cols -= 1;
  return cols == 0 ? 1 : cols;
}

}  // namespace

void DetectDataRange(const Event& event) {
  const Window& w = event.window;
  const bool automatic = w.Get<CheckBox>(T("选择框_自动")).Checked();
  w.Get<CheckBox>(T("选择框_手动")).SetChecked(!automatic);
  SetManualRowEnabled(w, !automatic);

  // A long column takes thousands of reads, during which the windows cannot answer.
  const WaitCursor waiting;
  const int last = DetectLastRow(w);
  const int cols = CountColumns(w, last >= 3 ? last - 2 : last);
  ComboBox& head = w.Get<ComboBox>(T("组合框_头1"));
  ComboBox& tail = w.Get<ComboBox>(T("组合框_尾1"));
  head.Clear();
  tail.Clear();
  head.AddItem(ColumnLetters[0]);
  tail.AddItem(ColumnLetters[cols - 1]);
  head.SetCurrentItem(0);
  tail.SetCurrentItem(0);
  w.Get<EditBox>(T("编辑框6")).SetContent("1");
  w.Get<EditBox>(T("编辑框5")).SetContent(ToText(last));
}

void OnManualRangeClicked(const Event& event) {
  const Window& w = event.window;
  const bool manual = w.Get<CheckBox>(T("选择框_手动")).Checked();
  w.Get<CheckBox>(T("选择框_自动")).SetChecked(!manual);
  DetectDataRange(event);
}

void FillEndColumnList(const Event& event) {
  const Window& w = event.window;
  ComboBox& tail = w.Get<ComboBox>(T("组合框_尾"));
  tail.Clear();
  const int h = w.Get<ComboBox>(T("组合框_头")).CurrentItem();
  for (int k = 1; k <= 26 - h; ++k) tail.AddItem(ColumnLetters[h + k - 1]);
  tail.SetCurrentItem(0);
}

void OnOneDocumentPerRowClicked(const Event& event) {
  event.window.Get<CheckBox>(T("选择框1")).SetChecked(true);
}

}  // namespace rc
