/*
 * Chooses an export filter by file extension and makes names for temporary files in the target's
 * own folder.
 */
#include "platform/office/word/document_store.h"

#include <unistd.h>

#include <atomic>
#include <filesystem>

namespace rc {

std::string FilterForPath(std::string_view path) {
  std::string extension = std::filesystem::path(path).extension().string();
  for (char& c : extension)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return extension == ".doc" ? "MS Word 97" : "MS Word 2007 XML";
}

// The pid separates processes and the counter separates calls: in process 42 the first call for
// "d/a.docx" gives "d/.~a.docx.42-1.tmp".
std::string TemporaryPathBeside(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path target(path);
  std::string name = ".~" + target.filename().string() + "." + std::to_string(getpid()) + "-" +
                     std::to_string(++counter) + ".tmp";
  return (target.parent_path() / name).string();
}

}  // namespace rc
