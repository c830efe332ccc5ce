// What the handlers may ask of the file system, with paths as texts.
#pragma once

#include "platform/text/text.h"

namespace rc {

// True when a regular file stands at path.
bool FileExists(const Text& path);
// True when a folder stands at path (a symbolic link to one counts).
bool FolderExists(const Text& path);

// True when both paths lead to one existing file as the file system resolves them: symbolic links, "."
// and "..", hard links.
bool SameFile(const Text& a, const Text& b);

// name, or its longest start cut between two characters, such that name + ending (" (2).doc") is a file
// name that the file system of folder takes: at most its limit of bytes in the file system's encoding.
Text FitFileName(const Text& folder, const Text& name, const Text& ending);

}  // namespace rc
