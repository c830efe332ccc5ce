// The program itself on an X server of its own: the main window appears, closes as a window manager closes
// it, and the process ends cleanly with no office process left behind.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Last: Xlib defines macros (None, Status) that would clash with the names above.
#include <X11/Xlib.h>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
            posix_spawn_file_actions_t* actions = nullptr) {
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0], actions, nullptr, args.data(), envp.data()) != 0) return -1;
  return pid;
}

// The exit status once the process has ended within the deadline; nothing when it is still running.
std::optional<int> WaitFor(pid_t pid, std::chrono::seconds deadline) {
  const auto until = Clock::now() + deadline;
  for (;;) {
    int status = 0;
    if (waitpid(pid, &status, WNOHANG) == pid)
      return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    if (Clock::now() > until) return std::nullopt;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

void Stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (!WaitFor(pid, std::chrono::seconds(10))) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
}

// Every process whose command line mentions text (the office processes keep their profiles under it).
std::vector<std::string> ProcessesMentioning(const std::string& text) {
  std::vector<std::string> found;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "cmdline", std::ios::binary);
    std::string cmdline((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (cmdline.find(text) != std::string::npos && cmdline.find("soffice") != std::string::npos)
      found.push_back(entry.path().filename().string() + ": " + cmdline);
  }
  return found;
}

class ProgramOnXTest : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/rowcaster-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    work_ = pattern;
    fs::create_directories(work_ / "runtime");
    fs::create_directories(work_ / "tmp");
    chmod((work_ / "runtime").c_str(), 0700);

    // The server picks a free display itself and names it on the pipe.
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addopen(&actions, 2, (work_ / "xvfb.log").c_str(), O_WRONLY | O_CREAT, 0600);
    xvfb_ = Spawn(
        {"Xvfb", "-displayfd", std::to_string(fds[1]), "-nolisten", "tcp", "-screen", "0", "1280x1024x24"},
        {"PATH=/usr/bin:/bin"}, &actions);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    ASSERT_GT(xvfb_, 0) << "Xvfb could not be started";
    std::string number;
    char c;
    while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
    close(fds[0]);
    ASSERT_FALSE(number.empty()) << "Xvfb named no display";
    display_ = ":" + number;
  }

  void TearDown() override {
    Stop(program_);
    Stop(xvfb_);
    std::error_code ec;
    fs::remove_all(work_, ec);
  }

  std::vector<std::string> Environment() const {
    return {"DISPLAY=" + display_,
            "QT_QPA_PLATFORM=xcb",
            "XDG_RUNTIME_DIR=" + (work_ / "runtime").string(),
            "TMPDIR=" + (work_ / "tmp").string(),
            "HOME=" + work_.string(),
            "PATH=/usr/bin:/bin",
            "LANG=C.UTF-8"};
  }

  // xdotool's window id of the visible window with that exact title, waiting up to a minute.
  std::optional<unsigned long> FindWindow(const std::string& title) const {
    const std::string out = (work_ / "xdotool.out").string();
    const std::string command = "DISPLAY=" + display_ +
                                " timeout 60 xdotool search --sync --onlyvisible --name '^" + title +
                                "$' > " + out + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) return std::nullopt;
    std::ifstream in(out);
    unsigned long id = 0;
    if (!(in >> id)) return std::nullopt;
    return id;
  }

  // What a window manager does on the close box: WM_DELETE_WINDOW through WM_PROTOCOLS.
  void CloseAsAWindowManagerWould(unsigned long window) const {
    Display* display = XOpenDisplay(display_.c_str());
    ASSERT_NE(display, nullptr);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
  }

  fs::path work_;
  std::string display_;
  pid_t xvfb_ = -1;
  pid_t program_ = -1;
};

TEST_F(ProgramOnXTest, TheMainWindowAppearsAndClosesCleanly) {
  program_ = Spawn({RC_ROWCASTER}, Environment());
  ASSERT_GT(program_, 0);
  const std::optional<unsigned long> window = FindWindow("Rowcaster");
  ASSERT_TRUE(window.has_value()) << "no window titled Rowcaster appeared";
  EXPECT_FALSE(WaitFor(program_, std::chrono::seconds(1)).has_value()) << "the program ended by itself";
  CloseAsAWindowManagerWould(*window);
  const std::optional<int> status = WaitFor(program_, std::chrono::seconds(60));
  ASSERT_TRUE(status.has_value()) << "the program did not end after its window closed";
  program_ = -1;
  EXPECT_EQ(*status, 0);
  EXPECT_EQ(ProcessesMentioning(work_.string()), std::vector<std::string>{});
}

}  // namespace
