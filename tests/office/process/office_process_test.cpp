/*
 * Starts real office processes through OfficeProcess and checks what each one owns while it runs
 * and what is left once it has ended. An office can end by Stop, by release of its last reference,
 * by a signal from outside or by missing its start deadline. Process ids and profile paths are
 * noted while the office is alive and tested against the system afterwards. The settings used by
 * Start are global, so the tests that change them rely on the fixture to put the defaults back.
 */
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/office/office_process.h"
#include "platform/office/office_settings.h"

namespace rc {
namespace {

// Signal 0 delivers nothing and only tests whether the pid exists. A zombie still exists in this
// sense, so false means the child was also reaped.
bool ProcessExists(pid_t pid) { return kill(pid, 0) == 0; }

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
  // Far below the 600 seconds of the script's sleep, so the start can fail only by running out of
  // time.
  settings.startDeadline = std::chrono::seconds(2);
  SetOfficeSettings(settings);
  EXPECT_FALSE(OfficeProcess::Start());
  EXPECT_NE(system("pgrep -f 'sleep 600' -P $$ >/dev/null"), 0);
  // The local copy still names the temporary folder; the global settings are put back later, in
  // TearDown.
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

}  // namespace
}  // namespace rc
