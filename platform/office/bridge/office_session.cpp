/*
 * Calls into the office pass through Run, which refuses them once the process is dead, holds the
 * process's call guard while they run and turns UNO exceptions into a status. Call and Read differ
 * only in whether the change counter moves. CreateService and Adapt throw instead of returning a
 * status, so they belong inside a callback given to one of these two.
 */
#include "platform/office/bridge/office_session.h"

#include <com/sun/star/beans/UnknownPropertyException.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/IllegalArgumentException.hpp>
#include <com/sun/star/reflection/InvocationTargetException.hpp>
#include <com/sun/star/script/CannotConvertException.hpp>

namespace rc {
namespace uno = css::uno;

std::shared_ptr<OfficeSession> OfficeSession::Start() {
  std::shared_ptr<OfficeProcess> process = OfficeProcess::Start();
  if (!process) return nullptr;
  // The constructor is private, which rules out make_shared.
  return std::shared_ptr<OfficeSession>(new OfficeSession(std::move(process)));
}

OfficeSession::~OfficeSession() { Quit(); }

// The destructor calls this too, so Stop runs again after an explicit Quit.
void OfficeSession::Quit() { process_->Stop(); }

InvokeStatus OfficeSession::Call(const std::function<void()>& call) {
  // Counted before the call runs, because a call that fails halfway may already have changed a
  // document.
  ++changes_;
  return Run(call);
}

InvokeStatus OfficeSession::Read(const std::function<void()>& call) { return Run(call); }

InvokeStatus OfficeSession::Run(const std::function<void()>& call) {
  if (!process_->Alive()) return InvokeStatus::Other;
  try {
    // The guard is released by unwinding before a handler below runs, so MarkDead is called
    // without it.
    OfficeProcess::CallGuard guard(*process_);
    call();
    return InvokeStatus::Ok;
  } catch (const css::lang::DisposedException& e) {
    // The bridge's own disposal means the connection is gone; an object of the office may also report
    // that it was disposed (a closed document), which is an ordinary failed call.
    if (e.Message.indexOf("URP bridge") >= 0 || !process_->Alive()) {
      process_->MarkDead();
      return InvokeStatus::Other;
    }
    return InvokeStatus::Exception;
  } catch (const css::reflection::InvocationTargetException&) {
    return InvokeStatus::Exception;
  } catch (const css::script::CannotConvertException&) {
    return InvokeStatus::TypeMismatch;
  } catch (const css::lang::IllegalArgumentException&) {
    return InvokeStatus::TypeMismatch;
  } catch (const css::beans::UnknownPropertyException&) {
    return InvokeStatus::MemberNotFound;
  } catch (const uno::RuntimeException&) {
    // Handlers are tried in order, so the general ones must stay last or they would hide the
    // specific results above. The process is asked again because it may have died during the call.
    return process_->Alive() ? InvokeStatus::Exception : InvokeStatus::Other;
  } catch (const uno::Exception&) {
    return process_->Alive() ? InvokeStatus::Exception : InvokeStatus::Other;
  }
}

uno::Reference<uno::XInterface> OfficeSession::CreateService(const char* name) {
  auto manager = process_->ServiceManager();
  if (!manager.is()) throw uno::RuntimeException("office stopped");
  return manager->createInstanceWithContext(rtl::OUString::createFromAscii(name), process_->Context());
}

uno::Reference<css::script::XInvocation2> OfficeSession::Adapt(
    const uno::Reference<uno::XInterface>& object) {
  // Kept for later adapters once it has been made; if creation or the query throws, it stays empty
  // and the next call tries again.
  if (!invocation_.is())
    invocation_.set(CreateService("com.sun.star.script.Invocation"), uno::UNO_QUERY_THROW);
  uno::Sequence<uno::Any> args(2);
  args.getArray()[0] <<= object;
  args.getArray()[1] <<= rtl::OUString("FromOLE");
  // The Invocation service offers only the old factory interface.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
  uno::Reference<uno::XInterface> adapter = invocation_->createInstanceWithArguments(args);
#pragma GCC diagnostic pop
  return uno::Reference<css::script::XInvocation2>(adapter, uno::UNO_QUERY_THROW);
}

// Returns a copy, so the caller needs no lock. An empty list is a real answer, a name known not to
// exist, while nullopt means the name was never looked up.
std::optional<std::vector<MemberInfo>> OfficeSession::CachedMembers(const std::string& key) {
  std::lock_guard lock(cacheMutex_);
  auto it = cache_.find(key);
  if (it == cache_.end()) return std::nullopt;
  return it->second;
}

void OfficeSession::CacheMembers(const std::string& key, const std::vector<MemberInfo>& members) {
  std::lock_guard lock(cacheMutex_);
  cache_[key] = members;
}

}  // namespace rc
