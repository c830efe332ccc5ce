// An application's office process: started by Create, ended by Quit or by the last release, and calls
// that fail quickly once it is gone or hung.
#include <signal.h>

#include <gtest/gtest.h>
#include <atomic>
#include <filesystem>
#include <thread>

#include "platform/automation/com_object.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_settings.h"
#include "tests/support/office/workbook_fixture.h"

namespace rc {
namespace {
namespace fs = std::filesystem;
using testing::ProcessExists;
using testing::ProcessOf;

// What an office leaves behind unless it is cleaned up.
struct Traces {
  int pid;
  std::string profile, pipe, instancePipe;
  // Must be built while app still has its office. The pid and paths are kept as own members, so
  // AllGone can be asked after app has quit or been cleared.
  explicit Traces(const ComObject& app)
      : pid(ProcessOf(app).Pid()),
        profile(ProcessOf(app).ProfileDir()),
        pipe(ProcessOf(app).PipePath()),
        instancePipe(ProcessOf(app).InstancePipePath()) {}
  // One remaining trace is enough for false: the process, its profile folder or either pipe.
  bool AllGone() const {
    return !ProcessExists(pid) && !fs::exists(profile) && !fs::exists(pipe) && !fs::exists(instancePipe);
  }
};

class Lifecycle : public ::testing::Test {
 protected:
  void SetUp() override { RegisterOfficeServers(); }
  // The settings outlive a test, so a bad program folder or a 3-second deadline set by one would
  // otherwise reach the next.
  void TearDown() override { SetOfficeSettings(DefaultOfficeSettings()); }

  // Makes a workbook with one sheet "S" holding the text "x" in A1, using app's own office, then
  // opens it through the automation interface. An empty result means the open failed.
  ComObject OpenWorkbook(const ComObject& app) {
    path_ = folder_.Path("book.xlsx");
    EXPECT_TRUE(testing::MakeWorkbook(ProcessOf(app), path_,
                                      {{"S", {{"A1", testing::FixtureCell::Kind::Text, 0, "x", ""}}}}));
    Text path = FromUtf8(path_);
    return app.ReadObject("Workbooks").CallObject("Open", {Arg::Ref(path)});
  }

  testing::TempFolder folder_;
  std::string path_;
};

TEST_F(Lifecycle, QuitEndsTheOfficeAndASecondQuitFails) {
  ComObject app;
  ASSERT_TRUE(ComObject::Create(app, "Excel.Application"));
  Traces traces(app);
  EXPECT_TRUE(ProcessExists(traces.pid));
  ASSERT_FALSE(OpenWorkbook(app).IsEmpty());
  app.Call("Quit");
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(traces.AllGone());
  // app still holds its reference here, so the call reaches an application whose office is gone
  // and gives -18. After Clear there is no object at all, which gives -1.
  app.Call("Quit");
  EXPECT_EQ(AutomationLastError(), -18);
  app.Clear();
  app.Call("Quit");
  EXPECT_EQ(AutomationLastError(), -1);
}

TEST_F(Lifecycle, ReleasingTheLastReferenceEndsTheOffice) {
  ComObject app;
  ASSERT_TRUE(ComObject::Create(app, "Excel.Application"));
  Traces traces(app);
  // A second reference into the same office, which has to keep it running once app is cleared.
  ComObject workbooks = app.ReadObject("Workbooks");
  app.Clear();
  EXPECT_TRUE(ProcessExists(traces.pid));  // an object of it is still held
  workbooks.Clear();
  EXPECT_TRUE(traces.AllGone());
}

TEST_F(Lifecycle, TwoApplicationsAreTwoOffices) {
  ComObject first, second;
  ASSERT_TRUE(ComObject::Create(first, "Excel.Application"));
  ASSERT_TRUE(ComObject::Create(second, "Excel.Application"));
  EXPECT_NE(ProcessOf(first).Pid(), ProcessOf(second).Pid());
  Traces traces(first);
  first.Clear();
  EXPECT_TRUE(traces.AllGone());
  EXPECT_EQ(second.ReadText("Version"), "11.0");
}

TEST_F(Lifecycle, MissingOfficeFailsAndLeavesTheCellAlone) {
  ComObject app;
  ASSERT_TRUE(ComObject::Create(app, "Excel.Application"));
  // Changed only after the first Create succeeded, so app holds a working application when the
  // second Create fails.
  OfficeSettings settings = DefaultOfficeSettings();
  settings.programFolder = "/nonexistent/program";
  SetOfficeSettings(settings);
  auto held = app.get();
  EXPECT_FALSE(ComObject::Create(app, "Excel.Application"));
  EXPECT_EQ(app.get(), held);
}

TEST_F(Lifecycle, KilledOfficeMakesCallsFailAndLeavesNothing) {
  ComObject app;
  ASSERT_TRUE(ComObject::Create(app, "Excel.Application"));
  ASSERT_FALSE(OpenWorkbook(app).IsEmpty());
  Traces traces(app);
  EXPECT_FALSE(fs::exists(folder_.Path(".~lock.book.xlsx#")));  // opened for editing, without a lock file
  ComObject sheet = app.ReadObject("ActiveSheet");
  // Killed while calls are being made: every later call fails, none hangs.
  std::thread killer([&] {
    // The delay lets the loop below get some calls through before the office dies.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    kill(traces.pid, SIGKILL);
  });
  Text address = "A1";
  // Has no count or time limit: only a failing call ends it. The kill can land before either call,
  // so an empty range and a value other than "x" both count as the failure.
  for (;;) {
    ComObject range = sheet.ReadObject("Range", {Arg::Ref(address)});
    if (range.IsEmpty()) break;
    if (range.ReadText("Value") != "x") break;
  }
  EXPECT_EQ(AutomationLastError(), -18);
  // The thread uses traces by reference, so it must be joined before the test returns.
  killer.join();
  EXPECT_TRUE(app.ReadObject("ActiveWorkbook").IsEmpty());
  EXPECT_EQ(AutomationLastError(), -18);
  app.Call("Quit");
  app.Clear();
  sheet.Clear();
  EXPECT_TRUE(traces.AllGone());
  EXPECT_FALSE(fs::exists(folder_.Path(".~lock.book.xlsx#")));
}

TEST_F(Lifecycle, HungOfficeIsEndedAtTheCallDeadline) {
  ComObject app;
  ASSERT_TRUE(ComObject::Create(app, "Excel.Application"));
  Traces traces(app);
  OfficeSettings settings = DefaultOfficeSettings();
  // Set after Create, so the office starts under the default settings and only the later calls get
  // 3 seconds.
  settings.callDeadline = std::chrono::seconds(3);
  SetOfficeSettings(settings);
  // A stopped process still exists but answers nothing, so the read below can return only through
  // the deadline.
  kill(traces.pid, SIGSTOP);
  EXPECT_EQ(app.ReadText("Version"), "");
  EXPECT_EQ(AutomationLastError(), -18);
  app.Clear();
  EXPECT_TRUE(traces.AllGone());
}

}  // namespace
}  // namespace rc
