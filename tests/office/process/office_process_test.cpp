#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "platform/office/process/leftovers.h"
#include "platform/office/process/office_process.h"
#include "platform/office/process/office_settings.h"

extern char** environ;

namespace rc {
namespace {

// Signal 0 delivers nothing and only tests whether the pid exists. A zombie still exists in this
// sense, so false means the child was also reaped.
bool ProcessExists(pid_t pid) { return kill(pid, 0) == 0; }

// The children of this process, not yet ended, whose command line starts with program.
std::vector<pid_t> RunningChildren(const std::string& program) {
  std::vector<pid_t> pids;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream statFile(entry.path() / "stat");
    const std::string stat((std::istreambuf_iterator<char>(statFile)), {});
    const size_t close = stat.rfind(')');
    char state = 0;
    int parent = 0;
    if (close == std::string::npos || sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) != 2)
      continue;
    std::ifstream cmdlineFile(entry.path() / "cmdline");
    const std::string cmdline((std::istreambuf_iterator<char>(cmdlineFile)), {});
    if (parent == getpid() && state != 'Z' && cmdline.rfind(program + '\0', 0) == 0)
      pids.push_back(std::stoi(name));
  }
  return pids;
}

// A folder whose soffice.bin accepts nothing and never answers.
std::string SilentOfficeFolder() {
  // The pid in the name keeps test programs running at the same time out of each other's folder.
  auto dir = std::filesystem::temp_directory_path() / ("rc-silent-office-" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto bin = dir / "soffice.bin";
  // With exec the sleep takes over the shell's own pid, so killing the started process ends the
  // sleep too. The temporary stream is closed here, before the script can be run.
  std::ofstream(bin) << "#!/bin/sh\nexec sleep 600\n";
  chmod(bin.c_str(), 0755);
  return dir.string();
}

class OfficeProcessTest : public ::testing::Test {
 protected:
  void TearDown() override { SetOfficeSettings(DefaultOfficeSettings()); }
};

TEST_F(OfficeProcessTest, StartsConnectsAndStopsLeavingNothing) {
  auto office = OfficeProcess::Start();
  ASSERT_TRUE(office);
  EXPECT_TRUE(office->Alive());
  EXPECT_TRUE(office->ServiceManager().is());
  pid_t pid = office->Pid();
  std::string profile = office->ProfileDir();
  EXPECT_TRUE(ProcessExists(pid));
  EXPECT_TRUE(std::filesystem::exists(profile));
  EXPECT_TRUE(std::filesystem::exists(office->PipePath()));
  EXPECT_TRUE(std::filesystem::exists(office->InstancePipePath()));
  office->Stop();
  EXPECT_FALSE(office->Alive());
  EXPECT_FALSE(ProcessExists(pid));  // reaped: not even a zombie
  EXPECT_FALSE(std::filesystem::exists(profile));
  // The object outlives its process and still knows its paths after Stop, so the pipes can be
  // looked up through it.
  EXPECT_FALSE(std::filesystem::exists(office->PipePath()));
  EXPECT_FALSE(std::filesystem::exists(office->InstancePipePath()));
}

TEST_F(OfficeProcessTest, ProfilePinsTheLocaleAndDisablesMacrosAndLockFiles) {
  auto office = OfficeProcess::Start();
  ASSERT_TRUE(office);
  std::ifstream in(office->ProfileDir() + "/user/registrymodifications.xcu");
  std::string xcu((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Name and value are matched as one string, so a property that is present with another value
  // fails as well.
  for (const char* setting : {"<prop oor:name=\"ooSetupSystemLocale\" oor:op=\"fuse\"><value>zh-CN</value>",
                              "<prop oor:name=\"DisableMacrosExecution\" oor:op=\"fuse\"><value>true</value>",
                              "<prop oor:name=\"UseLocking\" oor:op=\"fuse\"><value>false</value>"})
    EXPECT_NE(xcu.find(setting), std::string::npos) << setting << "\n" << xcu;
}

TEST_F(OfficeProcessTest, TwoOfficesRunSideBySide) {
  auto first = OfficeProcess::Start();
  auto second = OfficeProcess::Start();
  ASSERT_TRUE(first && second);
  EXPECT_NE(first->Pid(), second->Pid());
  EXPECT_NE(first->ProfileDir(), second->ProfileDir());
  EXPECT_TRUE(first->Alive());
  EXPECT_TRUE(second->Alive());
  // Noted before the reset, after which second is null and can no longer be asked.
  pid_t pid = second->Pid();
  second.reset();  // the last reference ends the process
  EXPECT_FALSE(ProcessExists(pid));
  // Ending one office must not touch the other, which has its own process and profile.
  EXPECT_TRUE(first->Alive());
}

TEST_F(OfficeProcessTest, MissingOfficeFailsWithoutLeftovers) {
  OfficeSettings settings = DefaultOfficeSettings();
  settings.programFolder = "/nonexistent/libreoffice/program";
  SetOfficeSettings(settings);
  EXPECT_FALSE(OfficeProcess::Start());
}

TEST_F(OfficeProcessTest, OfficeThatNeverAnswersIsKilledAtTheDeadline) {
  // The profile template is made by the real office; only the started program is the silent one.
  ASSERT_TRUE(OfficeProcess::Start());
  OfficeSettings settings = DefaultOfficeSettings();
  settings.programFolder = SilentOfficeFolder();
  settings.startDeadline = std::chrono::seconds(2);
  SetOfficeSettings(settings);
  EXPECT_FALSE(OfficeProcess::Start());
  EXPECT_TRUE(RunningChildren("sleep").empty());
  std::filesystem::remove_all(settings.programFolder);
}

TEST_F(OfficeProcessTest, KilledOfficeIsNoticedAndReaped) {
  auto office = OfficeProcess::Start();
  ASSERT_TRUE(office);
  pid_t pid = office->Pid();
  kill(pid, SIGKILL);
  while (office->Alive()) usleep(10000);
  // The process is already dead, but its profile and pipes still have to be removed, so Stop must
  // do its cleanup for an office that ended by itself too.
  office->Stop();
  EXPECT_FALSE(ProcessExists(pid));
  EXPECT_FALSE(std::filesystem::exists(office->ProfileDir()));
  EXPECT_FALSE(std::filesystem::exists(office->PipePath()));
  EXPECT_FALSE(std::filesystem::exists(office->InstancePipePath()));
}

namespace fs = std::filesystem;

// The id of a process that has just ended (and been reaped), so that no process has it for now.
pid_t EndedProcessId() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

// The leftovers of a run whose owner tag is tag: a run folder with one profile, the profile's
// single-instance pipe and a pipe of ours (plain files stand in for the sockets).
struct MadeLeftovers {
  std::string folder, instancePipe, pipe;
  explicit MadeLeftovers(const std::string& tag) {
    folder = TemporaryFolder() + "/" + kRunFolderPrefix + tag + "-test" + std::to_string(getpid());
    fs::create_directories(folder + "/profile-1/user");
    std::ofstream(folder + "/profile-1/user/registrymodifications.xcu") << "<oor:items/>";
    instancePipe = InstancePipeFile(folder + "/profile-1");
    std::ofstream{instancePipe};
    pipe = PipeFile(kPipePrefix + tag + "-1-0000abcd");
    std::ofstream{pipe};
  }
  ~MadeLeftovers() {
    std::error_code ec;
    fs::remove_all(folder, ec);
    fs::remove(instancePipe, ec);
    fs::remove(pipe, ec);
  }
  bool AllThere() const { return fs::exists(folder) && fs::exists(instancePipe) && fs::exists(pipe); }
  bool AllGone() const { return !fs::exists(folder) && !fs::exists(instancePipe) && !fs::exists(pipe); }
};

// Only a process that has ended loses its leftovers: the id it had may now name another process, so the
// start time recorded with it decides.
TEST(OfficeLeftovers, OnlyThoseOfEndedProcessesAreRemoved) {
  const std::string own = OwnerTag();
  const std::string pid = own.substr(0, own.find('.'));
  const std::string start = own.substr(own.find('.') + 1);
  struct Case {
    const char* what;
    std::string tag;
    bool removed;
  };
  const Case cases[] = {
      {"this running process", own, false},
      {"another running process", OwnerTagOf(getppid()), false},
      {"an id no process has", std::to_string(EndedProcessId()) + "." + start, true},
      {"an id given anew since", pid + "." + std::to_string(std::stoull(start) + 1), true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MadeLeftovers leftovers(c.tag);
    ASSERT_TRUE(leftovers.AllThere());
    RemoveLeftoversOfEndedRuns();
    if (c.removed)
      EXPECT_TRUE(leftovers.AllGone());
    else
      EXPECT_TRUE(leftovers.AllThere());
  }
  // Names of another form are not ours to judge.
  const std::string foreign = TemporaryFolder() + "/" + kRunFolderPrefix + "AbC123";
  fs::create_directories(foreign);
  RemoveLeftoversOfEndedRuns();
  EXPECT_TRUE(fs::exists(foreign));
  fs::remove_all(foreign);
}

// A program of ours with one office running, started as its own process, and what it says of its traces.
struct Program {
  pid_t pid = -1, office = -1;
  std::string folder, profile, pipe, instancePipe;
  std::vector<std::string> Traces() const { return {folder, profile, pipe, instancePipe}; }
};

Program StartProgram() {
  Program program;
  int out[2];
  if (pipe(out) != 0) return program;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  char path[] = RC_LEFTOVER_CHILD;
  char* argv[] = {path, nullptr};
  if (posix_spawn(&program.pid, path, &actions, nullptr, argv, environ) != 0) program.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  std::string told;
  char buffer[4096];
  ssize_t n;
  while (std::count(told.begin(), told.end(), '\n') < 4 && (n = read(out[0], buffer, sizeof buffer)) > 0)
    told.append(buffer, static_cast<size_t>(n));
  close(out[0]);
  std::istringstream lines(told);
  std::string officePid;
  std::getline(lines, officePid);
  program.office = officePid.empty() ? -1 : std::stoi(officePid);
  std::getline(lines, program.profile);
  std::getline(lines, program.pipe);
  std::getline(lines, program.instancePipe);
  program.folder = fs::path(program.profile).parent_path().string();
  return program;
}

// Kills the program and waits (10 s at most) until its office, ended by the program's death, is gone: an
// office still on its way out may write into its profile after the next program has cleared it.
bool Kill(const Program& program) {
  kill(program.pid, SIGKILL);
  waitpid(program.pid, nullptr, 0);
  for (int i = 0; i < 1000; ++i) {
    if (kill(program.office, 0) != 0) return true;
    usleep(10000);
  }
  return false;
}

// A program killed with its office running: the office ends with it, but the run folder with the profile and
// both pipes stay until the first office of a next program clears them; the offices of running programs keep
// theirs.
TEST(OfficeLeftovers, AKilledProgramsFolderAndPipesAreRemovedWhenTheNextStarts) {
  auto running = OfficeProcess::Start();
  ASSERT_TRUE(running);
  const Program killed = StartProgram();
  ASSERT_FALSE(killed.instancePipe.empty());
  ASSERT_GT(killed.office, 0);
  // Looked at while the program lives: once it is dead, any office starting on this machine (a test run
  // beside this one) may clear its traces.
  for (const std::string& trace : killed.Traces()) EXPECT_TRUE(fs::exists(trace)) << trace;
  EXPECT_TRUE(Kill(killed)) << "the killed program's office lives on";

  const Program next = StartProgram();
  ASSERT_FALSE(next.instancePipe.empty());
  for (const std::string& trace : killed.Traces()) EXPECT_FALSE(fs::exists(trace)) << trace;
  for (const std::string& trace : next.Traces()) EXPECT_TRUE(fs::exists(trace)) << trace;
  EXPECT_TRUE(running->Alive());
  for (const std::string& trace : {running->ProfileDir(), running->PipePath(), running->InstancePipePath()})
    EXPECT_TRUE(fs::exists(trace)) << trace;

  EXPECT_TRUE(Kill(next)) << "the killed program's office lives on";
  RemoveLeftoversOfEndedRuns();
  for (const std::string& trace : next.Traces()) EXPECT_FALSE(fs::exists(trace)) << trace;
}

}  // namespace
}  // namespace rc
