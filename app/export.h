// The export run: the checks before it, the confirmation, and one document per row of the block.
#pragma once

#include "app/word_units.h"
#include "platform/text/text.h"
#include "platform/ui/runtime.h"

namespace rc {

// The start button: checks, confirmation, then for each row of the block the template filled with the row's
// cells and saved under the row's name in the save folder; reports what was written and which rows were not.
void ExportRows(const Event& event);

// Makes up to tries find-and-replace calls of find by replacement in the current document of documents,
// each on freshly fetched objects, until one reports success; how many reported success (0 or 1).
int ReplaceInDocument(WordDocuments& documents, Text& find, Text& replacement, int tries);

}  // namespace rc
