// Throw-away office profiles: one pre-initialised template per program run, copied for every office started.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace rc {

// The private folder of this program run; removed with everything in it when the last holder lets go.
class OfficeRunFolder {
 public:
  static std::shared_ptr<OfficeRunFolder> Get();  // null when no folder can be made
  ~OfficeRunFolder();
  const std::string& Path() const { return path_; }
  explicit OfficeRunFolder(std::string path) : path_(std::move(path)) {}

 private:
  std::string path_;
};

// A new profile folder for one office, copied from the run's template (made on first use by starting the
// office once with an empty profile; office locale zh-CN, macro execution disabled, no document lock files).
// "" on failure.
std::string MakeOfficeProfile(OfficeRunFolder& run, const std::string& programFolder);

// The profile folder as the office's -env:UserInstallation wants it.
std::string ProfileUrl(const std::string& profileDir);

// The command line of soffice.bin in programFolder on the profile at profileDir: headless and invisible,
// with no logo, restore, default document, lock check or first-start wizard; then extra.
std::vector<std::string> OfficeCommandLine(const std::string& programFolder, const std::string& profileDir,
                                           const std::vector<std::string>& extra);
// The command line as exec wants it: pointers into args, then null.
std::vector<char*> ArgumentVector(std::vector<std::string>& args);
// The environment as exec wants it for an office: this process's, with TMPDIR naming tmpDir (made when
// missing) in place of its own; variable holds that entry.
std::vector<char*> OfficeEnvironment(const std::string& tmpDir, std::string& variable);

}  // namespace rc
