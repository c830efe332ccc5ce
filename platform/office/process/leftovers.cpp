#include "platform/office/process/leftovers.h"

#include <unistd.h>

#include <rtl/digest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <rtl/ustring.hxx>
#include <sstream>
#include <vector>

#include "platform/office/process/profile.h"

namespace rc {
namespace fs = std::filesystem;
namespace {

// The start time of a process (clock ticks since boot, field 22 of its stat); "" when there is no such
// process. The name in parentheses may hold spaces and parentheses itself, so the fields are counted from
// the last ")".
std::string StartTimeOf(const std::string& pid) {
  std::ifstream in("/proc/" + pid + "/stat");
  std::string stat;
  if (!std::getline(in, stat)) return "";
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return "";
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  for (int i = 3; i <= 22; ++i)
    if (!(fields >> field)) return "";
  return field;
}

bool AllDigits(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The owner tag at the start of rest ("<pid>.<start>-..."); false for a name of another form.
bool TagAtStart(const std::string& rest, std::string& pid, std::string& start) {
  const size_t dot = rest.find('.');
  const size_t dash = rest.find('-', dot == std::string::npos ? 0 : dot);
  if (dot == std::string::npos || dash == std::string::npos) return false;
  pid = rest.substr(0, dot);
  start = rest.substr(dot + 1, dash - dot - 1);
  return AllDigits(pid) && AllDigits(start);
}

// True only when the name's owner is known to have ended: no process has its id, or the process that has
// it now started at another time (the id was given anew).
bool OwnerEnded(const std::string& nameAfterPrefix) {
  std::string pid, start;
  if (!TagAtStart(nameAfterPrefix, pid, start)) return false;
  return StartTimeOf(pid) != start;
}

bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

}  // namespace

std::string OwnerTag() { return OwnerTagOf(getpid()); }

std::string OwnerTagOf(int pid) {
  const std::string id = std::to_string(pid);
  const std::string start = StartTimeOf(id);
  return start.empty() ? "" : id + "." + start;
}

std::string TemporaryFolder() {
  const char* tmp = std::getenv("TMPDIR");
  return tmp && *tmp ? tmp : "/tmp";
}

std::string PipeFile(const std::string& name) {
  return "/tmp/OSL_PIPE_" + std::to_string(getuid()) + "_" + name;
}

std::string InstancePipeFile(const std::string& profileDir) {
  const std::string url = ProfileUrl(profileDir);
  const rtl::OUString wide(url.data(), url.size(), RTL_TEXTENCODING_UTF8);
  sal_uInt8 digest[RTL_DIGEST_LENGTH_MD5];
  rtl_digest_MD5(wide.getStr(), wide.getLength() * sizeof(sal_Unicode), digest, sizeof digest);
  // The office hashes the URL in UTF-16 and writes each byte in hex without padding.
  std::string hash;
  char hex[4];
  for (sal_uInt8 byte : digest) {
    snprintf(hex, sizeof hex, "%x", byte);
    hash += hex;
  }
  return PipeFile("SingleOfficeIPC_" + hash);
}

namespace {

void RemoveEndedRunFolders() {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(TemporaryFolder(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!StartsWith(name, kRunFolderPrefix) || !entry.is_directory(ec)) continue;
    if (!OwnerEnded(name.substr(std::char_traits<char>::length(kRunFolderPrefix)))) continue;
    std::error_code inner;
    for (const auto& profile : fs::directory_iterator(entry.path(), inner))
      if (profile.is_directory(inner)) fs::remove(InstancePipeFile(profile.path().string()), inner);
    fs::remove_all(entry.path(), inner);
  }
}

void RemoveEndedPipes() {
  std::error_code ec;
  const std::string pipePrefix = fs::path(PipeFile(kPipePrefix)).filename().string();
  for (const auto& entry : fs::directory_iterator(fs::path(PipeFile("")).parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (!StartsWith(name, pipePrefix)) continue;
    if (!OwnerEnded(name.substr(pipePrefix.size()))) continue;
    std::error_code inner;
    fs::remove(entry.path(), inner);
  }
}

}  // namespace

void RemoveLeftoversOfEndedRuns() {
  // Best effort: other programs change these folders meanwhile, and what cannot be removed now stays for
  // the next start.
  try {
    RemoveEndedRunFolders();
    RemoveEndedPipes();
  } catch (const fs::filesystem_error&) {
  }
}

}  // namespace rc
