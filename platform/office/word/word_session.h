// One running word processor as the objects of one "Word.Application" share it: the office session (process
// and calls under the deadline), its desktop, and the documents it has open. The last object to let go ends
// it.
#pragma once

#include <com/sun/star/frame/XDesktop2.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/automation/dispatch_object.h"
#include "platform/office/office_session.h"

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

  std::shared_ptr<OfficeSession> office_;
  css::uno::Reference<css::frame::XDesktop2> desktop_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<WriterDocument>> open_;
  bool visible_ = false;  // an application made by automation starts hidden; headless it has no window
};

}  // namespace rc
