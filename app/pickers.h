// Picking the workbook and the Word template, choosing a save folder, and the wait that keeps the window
// responsive.
#pragma once

#include <cstdint>

#include "platform/automation/optional_parameter.h"
#include "platform/ui/runtime.h"

namespace rc {

// Opens the chosen workbook in a new Excel, shows its name and fills the sheet list; offers its folder.
void PickExcelTemplate(const Event& event);
// Opens the chosen template once in a new Word as a check, keeps its path and shows its name; offers its
// folder, waits a second and closes the template again.
void PickWordTemplate(const Event& event);
// Adds the folder the user chooses to the save-folder list and makes it current.
void BrowseSaveFolder(const Event& event);
// Waits time units (0 or omitted ms, 1 s, 2 min, 3 h, any other value: that many ms per unit) while events
// are dispatched; always true.
bool WaitPumpingMessages(int time, OptionalParameter<int64_t> unit = {});

}  // namespace rc
