// What the handlers may ask of the file system, with paths as texts.
#pragma once

#include "platform/text/text.h"

namespace rc {

// True when a regular file stands at path.
bool FileExists(const Text& path);
// True when a folder stands at path (a symbolic link to one counts).
bool FolderExists(const Text& path);

}  // namespace rc
