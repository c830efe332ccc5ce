#include "platform/office/word/word_session.h"

#include <com/sun/star/frame/Desktop.hpp>

#include "platform/office/office_settings.h"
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
  return status == InvokeStatus::Ok && !done ? InvokeStatus::Exception : status;
}

uno::Reference<css::frame::XDesktop2> WordSession::Desktop() {
  if (!desktop_.is()) desktop_ = css::frame::Desktop::create(office_->Process().Context());
  return desktop_;
}

void WordSession::PrepareForDocument() {
  if (quit_) return;
  if (!office_->Process().Alive()) {
    if (replacements_ >= kMostReplacements) return;
    ++replacements_;
    std::vector<std::shared_ptr<WriterDocument>> open;
    {
      std::lock_guard lock(mutex_);
      open.swap(open_);
    }
    for (auto& document : open) document->Forget();
    if (auto fresh = OfficeSession::Start()) Replace(std::move(fresh));
    return;
  }
  const int perOffice = CurrentOfficeSettings().documentsPerWordOffice;
  if (perOffice <= 0 || loaded_ < perOffice) return;
  std::vector<std::shared_ptr<WriterDocument>> open;
  {
    std::lock_guard lock(mutex_);
    open = open_;
  }
  for (auto& document : open)
    if (!document->CanReload()) return;
  // The new office answers before the old one is let go: if it cannot start, the old one goes on.
  auto fresh = OfficeSession::Start();
  if (!fresh) return;
  Replace(std::move(fresh));
  for (auto& document : open)
    if (document->Reload(*this) != InvokeStatus::Ok) Closed(document.get());
}

void WordSession::Replace(std::shared_ptr<OfficeSession> fresh) {
  std::shared_ptr<OfficeSession> old = std::move(office_);
  office_ = std::move(fresh);
  desktop_.clear();
  loaded_ = 0;
  old->Quit();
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
  quit_ = true;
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
