/*
 * Fills the column letters and the first save folder at creation, and shuts down Word, then Excel,
 * at destruction.
 */
#include "app/main_window.h"

#include "app/globals.h"
#include "app/word_unit_types.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"

namespace rc {

void OnMainWindowCreated(const Event& event) {
  std::vector<Text> letters;
  for (char letter = 'A'; letter <= 'Z'; ++letter) letters.emplace_back(1, letter);
  ColumnLetters = std::move(letters);
  ComboBox& folders = event.window.Get<ComboBox>(T("组合框5"));
  folders.AddItem(ProgramFolder());
  folders.SetCurrentItem(0);
}

void OnMainWindowDestroyed(const Event& event) {
  Window& w = event.window;
  WordApp& word = WordAppOf(w, T("Word程序1"));
  // The documents go first, and the reference to Word is dropped only after Quit, which still
  // needs it.
  WordDocumentsOf(w, T("Word文档集1")).Release();
  word.Quit();
  word.Release();
  ExcelInstance->QuitApplication();
}

}  // namespace rc
