#include "platform/office/process/office_process.h"

#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <com/sun/star/connection/ConnectionSetupException.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <vector>

#include "platform/office/process/connection.h"
#include "platform/office/process/leftovers.h"
#include "platform/office/process/office_settings.h"
#include "platform/office/process/profile.h"

namespace rc {
namespace uno = css::uno;
using std::chrono::milliseconds;
using std::chrono::steady_clock;

// Without the office's type libraries the client knows only the base types, and the first object-model type
// that crosses the bridge would drop the connection. The bridge writes to the office's pipe without guarding
// against a closed one: a message to an office that has just died (a release at the end, a call after a
// crash) must fail, not end this program.
void PrepareOfficeClient() {
  setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" RC_LO_PROGRAM "/fundamentalrc", 0);
  signal(SIGPIPE, SIG_IGN);
}

uno::Reference<uno::XComponentContext> LocalOfficeContext() {
  static std::mutex mutex;
  static uno::Reference<uno::XComponentContext> context;
  std::lock_guard lock(mutex);
  // Without the bootstrap variable the connection would drop at the first object-model type, which looks
  // like a crash of the office: a main that forgot PrepareOfficeClient() gets no office at all instead.
  if (!context.is() && std::getenv("URE_BOOTSTRAP")) {
    try {
      context = cppu::defaultBootstrap_InitialComponentContext();
    } catch (const uno::Exception&) {
    }
  }
  return context;
}

namespace {

std::string UniquePipeName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  char buffer[96];
  snprintf(buffer, sizeof buffer, "-%d-%08x", ++counter, random());
  return kPipePrefix + OwnerTag() + buffer;
}

}  // namespace

std::shared_ptr<OfficeProcess> OfficeProcess::Start() {
  OfficeSettings settings = CurrentOfficeSettings();
  std::shared_ptr<OfficeProcess> office(new OfficeProcess());
  office->run_ = OfficeRunFolder::Get();
  if (!office->run_ || !LocalOfficeContext().is()) return nullptr;
  office->profileDir_ = MakeOfficeProfile(*office->run_, settings.programFolder);
  if (office->profileDir_.empty()) return nullptr;
  office->pipeName_ = UniquePipeName();
  if (!office->Spawn(settings.programFolder) || !office->Connect(settings.startDeadline)) {
    office->KillGroup(SIGKILL);
    office->Stop();
    return nullptr;
  }
  return office;
}

OfficeProcess::~OfficeProcess() { Stop(); }

bool OfficeProcess::Spawn(const std::string& programFolder) {
  // Every string and descriptor is ready before the fork: the client is multithreaded, so the child may do
  // nothing but async-signal-safe calls before exec.
  std::vector<std::string> args = OfficeCommandLine(
      programFolder, profileDir_, {"--accept=pipe,name=" + pipeName_ + ";urp;StarOffice.ComponentContext"});
  std::vector<char*> argv = ArgumentVector(args);
  // The office's own temporary files go inside its profile, so that they go with it even after a kill.
  std::string tmpVariable;
  std::vector<char*> envp = OfficeEnvironment(profileDir_ + "/tmp", tmpVariable);
  int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
  if (devNull < 0) return false;
  pid_t parent = getpid();

  // The parent-death signal fires when the forking thread ends, so the fork happens on the watcher thread,
  // which lives exactly as long as this process is ours.
  std::mutex spawnMutex;
  std::condition_variable spawned;
  bool done = false;
  watcher_ = std::thread([&, this] {
    pid_t pid = fork();
    if (pid == 0) {
      setpgid(0, 0);
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      if (getppid() != parent) _exit(1);
      sigset_t none;
      sigemptyset(&none);
      sigprocmask(SIG_SETMASK, &none, nullptr);
      signal(SIGPIPE, SIG_DFL);
      dup2(devNull, 0);
      dup2(devNull, 1);
      dup2(devNull, 2);
      syscall(SYS_close_range, 3u, ~0u, 0u);
      execve(argv[0], argv.data(), envp.data());
      _exit(127);
    }
    {
      std::lock_guard lock(spawnMutex);
      pid_ = pid;
      if (pid > 0) setpgid(pid, pid);  // also from this side, so a group kill never misses it
      done = true;
      spawned.notify_one();  // under the lock: Spawn's locals end as soon as it returns
    }
    if (pid > 0) Watch();
  });
  {
    std::unique_lock lock(spawnMutex);
    spawned.wait(lock, [&] { return done; });
  }
  close(devNull);
  if (pid_ <= 0) {
    watcher_.join();
    return false;
  }
  return true;
}

bool OfficeProcess::Connect(milliseconds deadline) {
  auto end = steady_clock::now() + deadline;
  uno::Reference<uno::XComponentContext> local = LocalOfficeContext();
  while (steady_clock::now() < end) {
    if (ReapIfExited()) return false;
    try {
      auto left = std::chrono::duration_cast<milliseconds>(end - steady_clock::now());
      CallGuard guard(*this, std::max(left, milliseconds(1)));
      uno::Reference<uno::XComponentContext> context = ConnectOffice(local, pipeName_, roundTrips_);
      if (context.is()) {
        uno::Reference<css::lang::XMultiComponentFactory> manager = context->getServiceManager();
        if (!manager.is()) return false;
        std::lock_guard lock(mutex_);
        if (dead_) return false;
        context_ = context;
        serviceManager_ = manager;
        return true;
      }
    } catch (const css::connection::NoConnectException&) {
    } catch (const css::connection::ConnectionSetupException&) {
    } catch (const uno::Exception&) {
      if (!Alive()) return false;
    }
    std::this_thread::sleep_for(milliseconds(10));
  }
  return false;
}

uno::Reference<uno::XComponentContext> OfficeProcess::Context() const {
  std::lock_guard lock(mutex_);
  return context_;
}

uno::Reference<css::lang::XMultiComponentFactory> OfficeProcess::ServiceManager() const {
  std::lock_guard lock(mutex_);
  return serviceManager_;
}

bool OfficeProcess::ReapIfExited() {
  std::lock_guard lock(mutex_);
  if (exited_) return true;
  if (pid_ <= 0) return true;
  int status = 0;
  // ECHILD: the last wait of Stop() has reaped it meanwhile.
  pid_t reaped = waitpid(pid_, &status, WNOHANG);
  if (reaped == pid_ || (reaped < 0 && errno == ECHILD)) {
    exited_ = true;
    dead_ = true;
  }
  return exited_;
}

bool OfficeProcess::Alive() {
  if (ReapIfExited()) return false;
  std::lock_guard lock(mutex_);
  return !dead_ && !stopped_;
}

void OfficeProcess::MarkDead() {
  std::lock_guard lock(mutex_);
  dead_ = true;
}

void OfficeProcess::KillGroup(int signal) {
  std::lock_guard lock(mutex_);
  if (pid_ > 0 && !exited_) kill(-pid_, signal);
}

void OfficeProcess::WaitForExit(milliseconds deadline) {
  auto end = steady_clock::now() + deadline;
  while (!ReapIfExited() && steady_clock::now() < end) std::this_thread::sleep_for(milliseconds(10));
}

void OfficeProcess::Watch() {
  std::unique_lock lock(mutex_);
  while (!quitWatch_) {
    // Calls do not wake the watcher (that would cost every call two thread switches): it looks in at least
    // every quarter second, which is precise enough for deadlines of seconds.
    auto first = steady_clock::now() + milliseconds(250);
    for (auto& [id, due] : inFlight_) first = std::min(first, due);
    if (!inFlight_.empty() && steady_clock::now() >= first) {
      // A hung office: kill it, so that the waiting call returns with a broken connection.
      if (!exited_) kill(-pid_, SIGKILL);
      dead_ = true;
      inFlight_.clear();
      continue;
    }
    wake_.wait_until(lock, first);
  }
}

OfficeProcess::CallGuard::CallGuard(OfficeProcess& office)
    : CallGuard(office, CurrentOfficeSettings().callDeadline) {}

OfficeProcess::CallGuard::CallGuard(OfficeProcess& office, milliseconds deadline) : office_(office) {
  std::lock_guard lock(office_.mutex_);
  id_ = ++office_.nextGuard_;
  office_.inFlight_[id_] = steady_clock::now() + deadline;
}

OfficeProcess::CallGuard::~CallGuard() {
  std::lock_guard lock(office_.mutex_);
  office_.inFlight_.erase(id_);
}

void OfficeProcess::Stop() {
  {
    std::lock_guard lock(mutex_);
    if (stopped_) return;
    stopped_ = true;
  }
  OfficeSettings settings = CurrentOfficeSettings();
  bool dead;
  uno::Reference<uno::XComponentContext> context;
  {
    std::lock_guard lock(mutex_);
    dead = dead_;
    context = context_;
  }
  if (!dead && context.is() && !ReapIfExited()) {
    // Documents are closed first: terminating with documents open leaves their lock files behind.
    try {
      CallGuard guard(*this, settings.stopDeadline);
      uno::Reference<css::frame::XDesktop2> desktop = css::frame::Desktop::create(context);
      uno::Reference<css::container::XEnumeration> documents = desktop->getComponents()->createEnumeration();
      while (documents->hasMoreElements()) {
        uno::Reference<css::util::XCloseable> closeable(documents->nextElement(), uno::UNO_QUERY);
        try {
          if (closeable.is()) closeable->close(true);
        } catch (const uno::Exception&) {
        }
      }
      desktop->terminate();
    } catch (const uno::Exception&) {
      // A disposed connection is the normal answer to terminate().
    }
  }
  context.clear();
  {
    std::lock_guard lock(mutex_);
    context_.clear();
    serviceManager_.clear();
  }
  WaitForExit(settings.stopDeadline);
  if (!ReapIfExited()) {
    KillGroup(SIGTERM);
    WaitForExit(milliseconds(5000));
  }
  bool killed = false;
  if (!ReapIfExited()) {
    KillGroup(SIGKILL);
    killed = true;
  }
  {
    std::lock_guard lock(mutex_);
    dead_ = true;
    quitWatch_ = true;
  }
  wake_.notify_all();
  if (watcher_.joinable()) watcher_.join();
  // The watcher is gone, so nothing signals the group any more: the last wait for the killed child blocks
  // without the lock, and callers of Alive() are not held up behind it.
  if (killed) {
    int status = 0;
    if (waitpid(pid_, &status, 0) == pid_ || errno == ECHILD) {
      std::lock_guard lock(mutex_);
      exited_ = true;
    }
  }
  Cleanup();
}

std::string OfficeProcess::PipePath() const { return PipeFile(pipeName_); }

std::string OfficeProcess::InstancePipePath() const { return InstancePipeFile(profileDir_); }

void OfficeProcess::Cleanup() {
  std::error_code ec;
  if (!profileDir_.empty()) std::filesystem::remove_all(profileDir_, ec);
  if (!pipeName_.empty()) std::filesystem::remove(PipePath(), ec);
  if (!profileDir_.empty()) std::filesystem::remove(InstancePipePath(), ec);
}

}  // namespace rc
