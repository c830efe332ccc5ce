// The block of the sheet to export: automatic detection, manual entry, and the one export mode's check box.
#pragma once

#include "platform/ui/runtime.h"

namespace rc {

// Makes the way that "自动检测" now shows the active one, then detects the block (column A's rows from
// row 1, the columns counted in row last - 2) into the automatic row of controls.
void DetectDataRange(const Event& event);
// Switches the active way to the other check box's, then detects as DetectDataRange does.
void OnManualRangeClicked(const Event& event);
// Refills the manual end-column list with the letters from the chosen start letter to "Z", the first current.
void FillEndColumnList(const Event& event);
// Keeps "每行单独导出一个Word" checked: it is the only export mode.
void OnOneDocumentPerRowClicked(const Event& event);

}  // namespace rc
