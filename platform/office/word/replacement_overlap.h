// Whether a replace-all, repeated with the same texts on a document nothing else changed, can find anything.
#pragma once

#include <string_view>

namespace rc {

// True when replacing every occurrence of search by replacement cannot make a new occurrence: then a second
// replace-all of the same texts finds nothing. A new occurrence would have to overlap an inserted
// replacement, which needs a character the two texts share; so this holds when the replacement is not empty
// (removing text joins its neighbours) and shares no character with a search text of plain ASCII, letters
// compared without case. Replacement characters that a case- or width-insensitive match might take for ASCII
// (Latin, Greek, Cyrillic, letter-like, ligature and full-width forms) or might skip (format, joiner and
// variation characters) count as shared.
bool ReplacementCannotFormSearch(std::u16string_view search, std::u16string_view replacement);

}  // namespace rc
