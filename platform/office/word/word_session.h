// One running word processor as the objects of one "Word.Application" share it: the office session (process
// and calls under the deadline), its desktop, and the documents it has open. The office behind it may be
// replaced between two documents; the last object to let go ends it.
#pragma once

#include <com/sun/star/frame/XDesktop2.hpp>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/automation/dispatch_object.h"
#include "platform/office/bridge/office_session.h"

namespace rc {

class WriterDocument;

class WordSession {
 public:
  // Null, with nothing left running, when the office cannot be started.
  static std::shared_ptr<WordSession> Start();
  ~WordSession();
  WordSession(const WordSession&) = delete;
  WordSession& operator=(const WordSession&) = delete;

  // Runs work as the office session does (under the call deadline, its failures mapped); work returns false
  // for a failure the office reports without throwing, which gives Exception.
  InvokeStatus Call(const std::function<bool()>& work);
  OfficeSession& Office() { return *office_; }

  // Before a document is loaded: an office that has ended (crashed, killed, or killed at the call deadline)
  // is replaced by a fresh one, at most kMostReplacements times in the life of this application; its open
  // documents are gone. An office that has loaded the settings' number of documents is renewed, invisibly:
  // only while every open document is a blank one that can be made again in the new office. The new office
  // is started beside the current one kSpareAhead documents before, so that the run does not wait for it.
  void PrepareForDocument();
  // A document was loaded from url in the current office.
  void Loaded(const rtl::OUString& url);
  static constexpr int kMostReplacements = 3;
  static constexpr int kSpareAhead = 100;

  // The office's desktop (only inside Call).
  css::uno::Reference<css::frame::XDesktop2> Desktop();

  // The documents open in this application, in the order they were opened.
  void Opened(const std::shared_ptr<WriterDocument>& document);
  void Closed(const WriterDocument* document);
  int OpenCount();

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Closes every document and ends the office; later calls fail.
  void Quit();

 private:
  explicit WordSession(std::shared_ptr<OfficeSession> office) : office_(std::move(office)) {}
  // Puts fresh in place of the current office, which is then ended.
  void Replace(std::shared_ptr<OfficeSession> fresh);
  // The spare office when one is being started (waiting for it); otherwise one started now.
  std::shared_ptr<OfficeSession> NextOffice();
  // The spare office once it has started (waiting for it); null when there is none or it failed.
  std::shared_ptr<OfficeSession> TakeSpare();

  std::shared_ptr<OfficeSession> office_;
  css::uno::Reference<css::frame::XDesktop2> desktop_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<WriterDocument>> open_;
  bool visible_ = false;  // an application made by automation starts hidden; headless it has no window
  bool quit_ = false;
  int loaded_ = 0;        // documents loaded in the current office
  int replacements_ = 0;  // of ended offices
  std::future<std::shared_ptr<OfficeSession>> spare_;
  rtl::OUString lastUrl_;  // the last document loaded, which the spare loads once so it is warm
};

}  // namespace rc
