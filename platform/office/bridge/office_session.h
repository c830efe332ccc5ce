// One running office as the automation objects of an application share it: the process, the calls into it
// under the deadline, the remote Invocation adapters and the member cache. The last holder ends the process.
#pragma once

#include <atomic>
#include <com/sun/star/lang/XSingleServiceFactory.hpp>
#include <com/sun/star/script/XInvocation2.hpp>
#include <com/sun/star/uno/XInterface.hpp>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/automation/dispatch_object.h"
#include "platform/office/process/office_process.h"

namespace rc {

class OfficeSession {
 public:
  // Null, with nothing left running, when the office cannot be started.
  static std::shared_ptr<OfficeSession> Start();
  ~OfficeSession();

  OfficeProcess& Process() { return *process_; }

  // Runs one or more calls into the office under the call deadline and maps what they throw: a raised
  // exception, a conversion or argument failure, an unknown member; a broken connection or a dead office
  // gives Other, and so does every call after it.
  InvokeStatus Call(const std::function<void()>& call);
  // The same for calls that only read: what the server keeps of the office's state stays valid.
  InvokeStatus Read(const std::function<void()>& call);
  // Calls made so far that may have changed the office's documents (every Call, none of the Reads): what
  // the server keeps of their state holds while this stays the same.
  unsigned long long Changes() const { return changes_; }

  // A service of the office, created inside it (null when that fails; only inside Call).
  css::uno::Reference<css::uno::XInterface> CreateService(const char* name);

  // The remote Invocation of object in "FromOLE" mode (only inside Call).
  css::uno::Reference<css::script::XInvocation2> Adapt(
      const css::uno::Reference<css::uno::XInterface>& object);

  // Members per (type, lower-case name), so that a name is looked up in the office once per type.
  std::optional<std::vector<MemberInfo>> CachedMembers(const std::string& key);
  void CacheMembers(const std::string& key, const std::vector<MemberInfo>& members);

  // Closes every document and ends the office; later calls fail.
  void Quit();

 private:
  explicit OfficeSession(std::shared_ptr<OfficeProcess> process) : process_(std::move(process)) {}

  InvokeStatus Run(const std::function<void()>& call);

  std::shared_ptr<OfficeProcess> process_;
  std::atomic<unsigned long long> changes_{0};
  css::uno::Reference<css::lang::XSingleServiceFactory> invocation_;
  std::mutex cacheMutex_;
  std::map<std::string, std::vector<MemberInfo>> cache_;
};

}  // namespace rc
