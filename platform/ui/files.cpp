/*
 * Converts each path to UTF-8 for stat, which follows symbolic links; any stat failure gives
 * false.
 */
#include "platform/ui/files.h"

#include <sys/stat.h>

namespace rc {

bool FileExists(const Text& path) {
  struct stat info {};
  return stat(ToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const Text& path) {
  struct stat info {};
  return stat(ToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace rc
