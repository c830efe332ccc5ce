// One soffice process per application: started on its own profile and pipe, connected over UNO, watched so
// that no call into it can hang, and stopped (always reaped, profile and pipe removed).
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <com/sun/star/lang/XMultiComponentFactory.hpp>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rc {

class OfficeRunFolder;

// The settings of this whole process that the office client needs (where the office's type libraries are;
// SIGPIPE ignored, so a write to an office that has just died fails instead of ending the program). Made once
// in main, before any thread starts: neither can be changed safely while other threads run.
void PrepareOfficeClient();

// This program's own component context (bootstrapped once with the office's type libraries); null when the
// UNO runtime cannot start.
css::uno::Reference<css::uno::XComponentContext> LocalOfficeContext();

class OfficeProcess {
 public:
  // Starts soffice and connects; null, with nothing left behind, when it is missing or does not answer in
  // time.
  static std::shared_ptr<OfficeProcess> Start();
  ~OfficeProcess();
  OfficeProcess(const OfficeProcess&) = delete;
  OfficeProcess& operator=(const OfficeProcess&) = delete;

  // The office's own component context and service manager (empty once stopped).
  css::uno::Reference<css::uno::XComponentContext> Context() const;
  css::uno::Reference<css::lang::XMultiComponentFactory> ServiceManager() const;

  // False once stopped, after soffice died or after a call into it ran past the deadline.
  bool Alive();
  // Called when the connection broke: no further call is attempted.
  void MarkDead();

  // Closes every document, terminates, waits, escalates to SIGTERM and SIGKILL, reaps, removes the profile
  // and the pipe. Safe to call more than once.
  void Stop();

  // Round trips to the office so far: requests that waited for its answer.
  unsigned long long RoundTripCount() const { return *roundTrips_; }

  pid_t Pid() const { return pid_; }
  const std::string& ProfileDir() const { return profileDir_; }
  const std::string& PipeName() const { return pipeName_; }
  // The socket files of our pipe and of the office's single-instance pipe, removed with the process.
  std::string PipePath() const;
  std::string InstancePipePath() const;

  // While one lives, a call into soffice is in flight; if it is not back by the deadline, soffice is killed,
  // which breaks the connection and makes the call fail instead of hanging.
  class CallGuard {
   public:
    explicit CallGuard(OfficeProcess& office);
    CallGuard(OfficeProcess& office, std::chrono::milliseconds deadline);
    ~CallGuard();
    CallGuard(const CallGuard&) = delete;
    CallGuard& operator=(const CallGuard&) = delete;

   private:
    OfficeProcess& office_;
    long id_;
  };

 private:
  OfficeProcess() = default;
  bool Spawn(const std::string& programFolder);
  bool Connect(std::chrono::milliseconds deadline);
  bool ReapIfExited();
  void WaitForExit(std::chrono::milliseconds deadline);
  void KillGroup(int signal);
  void Watch();
  void Cleanup();

  std::shared_ptr<OfficeRunFolder> run_;
  std::string profileDir_;
  std::string pipeName_;
  pid_t pid_ = -1;

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  bool exited_ = false;  // reaped
  bool dead_ = false;
  bool stopped_ = false;
  bool quitWatch_ = false;
  long nextGuard_ = 0;
  std::map<long, std::chrono::steady_clock::time_point> inFlight_;
  std::thread watcher_;

  css::uno::Reference<css::uno::XComponentContext> context_;
  css::uno::Reference<css::lang::XMultiComponentFactory> serviceManager_;
  std::shared_ptr<std::atomic<unsigned long long>> roundTrips_ =
      std::make_shared<std::atomic<unsigned long long>>(0);
};

}  // namespace rc
