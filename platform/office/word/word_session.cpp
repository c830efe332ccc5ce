#include "platform/office/word/word_session.h"

#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>

#include "platform/office/word/writer_document.h"

namespace rc {
namespace uno = css::uno;

std::shared_ptr<WordSession> WordSession::Start() {
  std::shared_ptr<OfficeProcess> process = OfficeProcess::Start();
  if (!process) return nullptr;
  return std::shared_ptr<WordSession>(new WordSession(std::move(process)));
}

WordSession::~WordSession() { Quit(); }

InvokeStatus WordSession::Call(const std::function<bool()>& work) {
  if (!process_->Alive()) return InvokeStatus::Other;
  try {
    OfficeProcess::CallGuard guard(*process_);
    return work() ? InvokeStatus::Ok : InvokeStatus::Exception;
  } catch (const css::lang::DisposedException&) {
    process_->MarkDead();
    return InvokeStatus::Other;
  } catch (const uno::Exception&) {
    // A connection that broke under the call surfaces as a runtime exception of the bridge.
    return process_->Alive() ? InvokeStatus::Exception : InvokeStatus::Other;
  }
}

uno::Reference<css::frame::XDesktop2> WordSession::Desktop() {
  if (!desktop_.is()) desktop_ = css::frame::Desktop::create(process_->Context());
  return desktop_;
}

void WordSession::Opened(const std::shared_ptr<WriterDocument>& document) {
  std::lock_guard lock(mutex_);
  open_.push_back(document);
}

void WordSession::Closed(const WriterDocument* document) {
  std::lock_guard lock(mutex_);
  std::erase_if(open_, [&](const auto& open) { return open.get() == document; });
}

int WordSession::OpenCount() {
  std::lock_guard lock(mutex_);
  return static_cast<int>(open_.size());
}

void WordSession::Quit() {
  std::vector<std::shared_ptr<WriterDocument>> open;
  {
    std::lock_guard lock(mutex_);
    open.swap(open_);
  }
  for (auto& document : open) document->Forget();
  desktop_.clear();
  // Stopping closes what is still open in the office before it terminates, so no lock file stays behind.
  process_->Stop();
}

}  // namespace rc
