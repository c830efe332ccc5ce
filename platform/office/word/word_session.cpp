/*
 * Ties one office process to the list of documents opened in it. Work for the office passes
 * through Call, while the list has its own mutex and is changed by Opened, Closed and Quit. The
 * destructor also runs Quit, so the office ends with the last shared reference.
 */
#include "platform/office/word/word_session.h"

#include <com/sun/star/frame/Desktop.hpp>

#include "platform/office/word/writer_document.h"

namespace rc {
namespace uno = css::uno;

std::shared_ptr<WordSession> WordSession::Start() {
  std::shared_ptr<OfficeSession> office = OfficeSession::Start();
  if (!office) return nullptr;
  return std::shared_ptr<WordSession>(new WordSession(std::move(office)));
}

WordSession::~WordSession() { Quit(); }

InvokeStatus WordSession::Call(const std::function<bool()>& work) {
  bool done = false;
  InvokeStatus status = office_->Call([&] { done = work(); });
  // Only an Ok status is turned into Exception when work returned false; a failure from the office
  // session itself passes unchanged.
  return status == InvokeStatus::Ok && !done ? InvokeStatus::Exception : status;
}

uno::Reference<css::frame::XDesktop2> WordSession::Desktop() {
  // Created on first use and then kept until Quit clears it.
  if (!desktop_.is()) desktop_ = css::frame::Desktop::create(office_->Process().Context());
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
  // The list is emptied under the lock, but the documents are told afterwards, without holding it.
  std::vector<std::shared_ptr<WriterDocument>> open;
  {
    std::lock_guard lock(mutex_);
    open.swap(open_);
  }
  for (auto& document : open) document->Forget();
  desktop_.clear();
  // Ending the office closes what is still open in it before it terminates, so no lock file stays behind.
  office_->Quit();
}

}  // namespace rc
