// The help window: opening it from the main window, placing its pages, and paging through them.
#pragma once

#include "platform/ui/runtime.h"

namespace rc {

// Loads the help window, or brings the loaded one to the front on the page it shows.
void ShowHelpWindow(const Event& event);
void ShowHelpWindowFromMenu(const Event& event);
// Narrows the window, moves the three pages into place and shows the first one.
void OnHelpWindowCreated(const Event& event);
// Page 1 -> 2 -> 3 and back; the button that would leave the range is disabled at either end.
void ShowNextHelpPage(const Event& event);
void ShowPreviousHelpPage(const Event& event);

}  // namespace rc
