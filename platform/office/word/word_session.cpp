#include "platform/office/word/word_session.h"

#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <system_error>

#include "platform/office/bridge/uno_properties.h"
#include "platform/office/process/office_settings.h"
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

namespace {

// A new office that has loaded url once: the first document of an office loads the word processor's module,
// which takes a second or more. Null when it cannot be started.
std::shared_ptr<OfficeSession> StartWarmOffice(rtl::OUString url) {
  std::shared_ptr<OfficeSession> office = OfficeSession::Start();
  if (!office || url.isEmpty()) return office;
  office->Call([&] {
    uno::Reference<css::frame::XDesktop2> desktop = css::frame::Desktop::create(office->Process().Context());
    uno::Reference<css::util::XCloseable> document(
        desktop->loadComponentFromURL(url, "_blank", 0,
                                      Properties({{"Hidden", uno::Any(true)}, {"ReadOnly", uno::Any(true)}})),
        uno::UNO_QUERY);
    if (document.is()) document->close(true);
  });
  if (!office->Process().Alive()) return nullptr;
  return office;
}

}  // namespace

void WordSession::Loaded(const rtl::OUString& url) {
  ++loaded_;
  lastUrl_ = url;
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
    if (auto fresh = NextOffice()) Replace(std::move(fresh));
    return;
  }
  const int perOffice = CurrentOfficeSettings().documentsPerWordOffice;
  if (perOffice <= 0) return;
  if (!spare_.valid() && loaded_ >= perOffice - kSpareAhead) {
    try {
      spare_ = std::async(std::launch::async, StartWarmOffice, lastUrl_);
    } catch (const std::system_error&) {
      // No thread for it: the renewal starts the office itself.
    }
  }
  if (loaded_ < perOffice) return;
  std::vector<std::shared_ptr<WriterDocument>> open;
  {
    std::lock_guard lock(mutex_);
    open = open_;
  }
  for (auto& document : open)
    if (!document->CanReload()) return;
  // The new office answers before the old one is let go: if it cannot start, the old one goes on.
  auto fresh = NextOffice();
  if (!fresh) return;
  Replace(std::move(fresh));
  for (auto& document : open)
    if (document->Reload(*this) != InvokeStatus::Ok) Closed(document.get());
}

std::shared_ptr<OfficeSession> WordSession::NextOffice() {
  if (std::shared_ptr<OfficeSession> spare = TakeSpare(); spare && spare->Process().Alive()) return spare;
  return OfficeSession::Start();
}

std::shared_ptr<OfficeSession> WordSession::TakeSpare() {
  if (!spare_.valid()) return nullptr;
  // What its start threw is a start that failed; this is also called on the way out of the destructor.
  try {
    return spare_.get();
  } catch (...) {
    return nullptr;
  }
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
  if (std::shared_ptr<OfficeSession> spare = TakeSpare()) spare->Quit();
}

}  // namespace rc
