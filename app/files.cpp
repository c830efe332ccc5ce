/*
 * Paths go to the system calls as UTF-8, and a stat that fails for whatever reason reads as "no".
 */
#include "app/files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <string>

namespace rc {

bool FileExists(const Text& path) {
  struct stat info {};
  return stat(ToUtf8(path).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool FolderExists(const Text& path) {
  struct stat info {};
  return stat(ToUtf8(path).c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool SameFile(const Text& a, const Text& b) {
  struct stat first {};
  struct stat second {};
  // Inode numbers are unique only within one device, so both must match.
  return stat(ToUtf8(a).c_str(), &first) == 0 && stat(ToUtf8(b).c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

Text FitFileName(const Text& folder, const Text& name, const Text& ending) {
  const long limit = pathconf(ToUtf8(folder).c_str(), _PC_NAME_MAX);
  // pathconf returns -1 on an error or when no limit is set.
  const size_t room = limit > 0 ? static_cast<size_t>(limit) : 255;
  const std::string utf8 = ToUtf8(name);
  const size_t tail = ToUtf8(ending).size();
  if (utf8.size() + tail <= room) return name;
  // With room 255 and an 8-byte ending, cut starts at 247; in a name of 3-byte characters it steps
  // back to 246, keeping 82.
  size_t cut = tail < room ? room - tail : 0;
  // Back to the first byte of a character: continuation bytes are 10xxxxxx.
  while (cut > 0 && (static_cast<unsigned char>(utf8[cut]) & 0xC0) == 0x80) --cut;
  return FromUtf8(utf8.substr(0, cut));
}

}  // namespace rc
