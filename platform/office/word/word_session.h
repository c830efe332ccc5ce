// One running word processor as the objects of one "Word.Application" share it: the soffice process, the
// calls into it under the deadline, and the documents it has open. The last object to let go ends it.
#pragma once

#include <com/sun/star/frame/XDesktop2.hpp>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/automation/dispatch_object.h"
#include "platform/office/office_process.h"

namespace rc {

class WriterDocument;

class WordSession {
 public:
  // Null, with nothing left running, when the office cannot be started.
  static std::shared_ptr<WordSession> Start();
  ~WordSession();
  WordSession(const WordSession&) = delete;
  WordSession& operator=(const WordSession&) = delete;

  // Runs work under the call deadline. work returns false for a failure the office reports without
  // throwing; that and a raised exception give Exception. A dead office, a broken connection or a call past
  // the deadline give Other, and so does every call after it.
  InvokeStatus Call(const std::function<bool()>& work);

  // The office's desktop and context (only inside Call).
  css::uno::Reference<css::frame::XDesktop2> Desktop();
  css::uno::Reference<css::uno::XComponentContext> Context() const { return process_->Context(); }

  // The documents open in this application, in the order they were opened.
  void Opened(const std::shared_ptr<WriterDocument>& document);
  void Closed(const WriterDocument* document);
  int OpenCount();

  bool Visible() const { return visible_; }
  void SetVisible(bool visible) { visible_ = visible; }

  // Closes every document and ends the office; later calls fail.
  void Quit();

 private:
  explicit WordSession(std::shared_ptr<OfficeProcess> process) : process_(std::move(process)) {}

  std::shared_ptr<OfficeProcess> process_;
  css::uno::Reference<css::frame::XDesktop2> desktop_;
  std::mutex mutex_;
  std::vector<std::shared_ptr<WriterDocument>> open_;
  bool visible_ = false;  // an application made by automation starts hidden; headless it has no window
};

}  // namespace rc
