#include "platform/office/process/profile.h"

#include "platform/office/process/leftovers.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <thread>
#include <vector>

extern char** environ;

namespace rc {
namespace fs = std::filesystem;
namespace {

// Settings every profile starts with: number and date texts must not follow the environment's locale, a
// document's load macros must never run unasked, and no lock file is written beside a document (one left by
// a killed office would block the next opening of the file).
constexpr const char* kProfileSettings =
    "<item oor:path=\"/org.openoffice.Setup/L10N\"><prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\">"
    "<value>zh-CN</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Security/Scripting\">"
    "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value></prop></item>\n"
    "<item oor:path=\"/org.openoffice.Office.Common/Misc\">"
    "<prop oor:name=\"UseLocking\" oor:op=\"fuse\"><value>false</value></prop></item>\n";

std::mutex templateMutex;

// Runs soffice.bin once on an empty profile so that it initialises it and exits (a first start would
// otherwise exit with a restart request).
bool InitialiseProfile(const std::string& programFolder, const std::string& dir) {
  std::vector<std::string> args = OfficeCommandLine(programFolder, dir, {"--terminate_after_init"});
  std::vector<char*> argv = ArgumentVector(args);
  // Its temporary files stay out of the system's folder: it may leave them behind.
  const std::string tmpDir = dir + ".tmp";
  std::string tmpVariable;
  std::vector<char*> envp = OfficeEnvironment(tmpDir, tmpVariable);
  struct RemoveTmp {
    std::string dir;
    ~RemoveTmp() {
      std::error_code ec;
      fs::remove_all(dir, ec);
    }
  } removeTmp{tmpDir};
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attr, 0);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, args[0].c_str(), nullptr, &attr, argv.data(), envp.data());
  posix_spawnattr_destroy(&attr);
  if (rc != 0) return false;
  auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  int status = 0;
  for (;;) {
    pid_t r = waitpid(pid, &status, WNOHANG);
    if (r == pid) break;
    if (r < 0) return false;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(-pid, SIGKILL);
      waitpid(pid, &status, 0);
      return false;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return false;

  fs::path xcu = fs::path(dir) / "user" / "registrymodifications.xcu";
  std::ifstream in(xcu);
  std::stringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  size_t end = text.rfind("</oor:items>");
  if (end == std::string::npos) return false;
  text.insert(end, kProfileSettings);
  std::ofstream out(xcu, std::ios::trunc);
  out << text;
  return static_cast<bool>(out);
}

}  // namespace

std::shared_ptr<OfficeRunFolder> OfficeRunFolder::Get() {
  static std::mutex mutex;
  static std::shared_ptr<OfficeRunFolder> folder;
  std::lock_guard lock(mutex);
  if (!folder) {
    // A program that was killed could not remove its folder and pipes. The program clears those of ended runs
    // at its start, and so does the first office of any run (a test's, a benchmark's too); the owner tag in
    // this folder's name lets a later run clear it in turn.
    RemoveLeftoversOfEndedRuns();
    std::string pattern = TemporaryFolder() + "/" + kRunFolderPrefix + OwnerTag() + "-XXXXXX";
    if (!mkdtemp(pattern.data())) return nullptr;
    folder = std::make_shared<OfficeRunFolder>(pattern);
  }
  return folder;
}

OfficeRunFolder::~OfficeRunFolder() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

std::string ProfileUrl(const std::string& profileDir) {
  static const char* hex = "0123456789ABCDEF";
  std::string url = "file://";
  for (unsigned char c : profileDir) {
    if (isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      url += static_cast<char>(c);
    } else {
      url += '%';
      url += hex[c >> 4];
      url += hex[c & 15];
    }
  }
  return url;
}

std::vector<std::string> OfficeCommandLine(const std::string& programFolder, const std::string& profileDir,
                                           const std::vector<std::string>& extra) {
  std::vector<std::string> args = {programFolder + "/soffice.bin",
                                   "--headless",
                                   "--invisible",
                                   "--nologo",
                                   "--norestore",
                                   "--nodefault",
                                   "--nolockcheck",
                                   "--nofirststartwizard",
                                   "-env:UserInstallation=" + ProfileUrl(profileDir)};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

std::vector<char*> ArgumentVector(std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  return argv;
}

std::vector<char*> OfficeEnvironment(const std::string& tmpDir, std::string& variable) {
  std::error_code ec;
  fs::create_directories(tmpDir, ec);
  variable = "TMPDIR=" + tmpDir;
  std::vector<char*> envp;
  for (char** e = environ; *e; ++e)
    if (strncmp(*e, "TMPDIR=", 7) != 0) envp.push_back(*e);
  envp.push_back(variable.data());
  envp.push_back(nullptr);
  return envp;
}

std::string MakeOfficeProfile(OfficeRunFolder& run, const std::string& programFolder) {
  static std::atomic<int> counter{0};
  std::error_code ec;
  fs::path templ = fs::path(run.Path()) / "template";
  {
    std::lock_guard lock(templateMutex);
    fs::path ready = fs::path(run.Path()) / "template.ready";
    if (!fs::exists(ready, ec)) {
      fs::remove_all(templ, ec);
      if (!InitialiseProfile(programFolder, templ.string())) {
        fs::remove_all(templ, ec);
        return "";
      }
      std::ofstream{ready};
    }
  }
  fs::path dir = fs::path(run.Path()) / ("profile-" + std::to_string(++counter));
  fs::remove_all(dir, ec);
  fs::copy(templ, dir, fs::copy_options::recursive, ec);
  if (ec) {
    fs::remove_all(dir, ec);
    return "";
  }
  return dir.string();
}

}  // namespace rc
