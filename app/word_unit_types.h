// The word-processor units as units of a window: the descriptions name them by the types "WordApp" and
// "WordDocuments", and the handlers reach the unit behind each name.
#pragma once

#include "app/word_units.h"
#include "platform/ui/window.h"

namespace rc {

// Registers both types with the runtime, so a window naming them loads with a fresh unit of each.
void RegisterWordUnitTypes();

// The unit of that name in the window; a missing one is a fatal runtime error.
WordApp& WordAppOf(const Window& window, const Text& name);
WordDocuments& WordDocumentsOf(const Window& window, const Text& name);

}  // namespace rc
