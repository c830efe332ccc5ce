// Where and in which format a document is stored: the filter a file name names, and the temporary file beside
// the target that is renamed into place.
#pragma once

#include <string>
#include <string_view>

namespace rc {

// The export filter for path: ".doc" Word 97; ".docx", and any other name, Word 2007 XML (the word
// processor's own default format). The extension matches without regard to case.
std::string FilterForPath(std::string_view path);

// A name for a temporary file in the folder of path that no other store of this program uses.
std::string TemporaryPathBeside(const std::string& path);

}  // namespace rc
