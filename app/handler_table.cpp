/*
 * Pairs handler names with functions in one table and registers them in a loop. It has to run
 * before the start routine loads the main window, whose description refers to its handlers by
 * these names.
 */
#include "app/handler_table.h"

#include <utility>

#include "app/data_range.h"
#include "app/export.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/naming_rule.h"
#include "app/pickers.h"
#include "platform/ui/runtime.h"

namespace rc {

void BindHandlers() {
  // The text is the key that the window descriptions use, so renaming a function changes only the
  // second half of its entry, while a changed text must change in the descriptions too.
  const std::pair<const char*, void (*)(const Event&)> table[] = {
      // main window
      {"OnMainWindowCreated", OnMainWindowCreated},
      {"OnMainWindowDestroyed", OnMainWindowDestroyed},
      {"PickExcelTemplate", PickExcelTemplate},
      {"PickWordTemplate", PickWordTemplate},
      {"BrowseSaveFolder", BrowseSaveFolder},
      {"ShowHelpWindow", ShowHelpWindow},
      {"ShowHelpWindowFromMenu", ShowHelpWindowFromMenu},
      {"DetectDataRange", DetectDataRange},
      {"OnManualRangeClicked", OnManualRangeClicked},
      {"FillEndColumnList", FillEndColumnList},
      {"OnOneDocumentPerRowClicked", OnOneDocumentPerRowClicked},
      {"OnNamePart1Selected", OnNamePart1Selected},
      {"OnNamePart2Selected", OnNamePart2Selected},
      {"OnNamePart3Selected", OnNamePart3Selected},
      {"ExportRows", ExportRows},
      // help window
      {"OnHelpWindowCreated", OnHelpWindowCreated},
      {"ShowNextHelpPage", ShowNextHelpPage},
      {"ShowPreviousHelpPage", ShowPreviousHelpPage},
  };
  for (const auto& [name, handler] : table) RegisterHandler(name, handler);
}

}  // namespace rc
