// The main window's own handlers: filling it when it is created, letting go of Word and Excel when it goes.
#pragma once

#include "platform/ui/runtime.h"

namespace rc {

// Fills ColumnLetters with "A" to "Z" and puts the program folder into the save-folder list, current.
void OnMainWindowCreated(const Event& event);
// Releases the Word units and asks Word to quit, then asks Excel to quit.
void OnMainWindowDestroyed(const Event& event);

}  // namespace rc
