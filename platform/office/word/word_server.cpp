/*
 * Joins a new office session to the application object that drives it, and makes that start
 * available under a ProgID.
 */
#include "platform/office/word/word_server.h"

#include "platform/automation/com_object.h"
#include "platform/office/word/word_objects.h"

namespace rc {

std::shared_ptr<DispatchObject> StartWordApplication() {
  std::shared_ptr<WordSession> session = WordSession::Start();
  if (!session) return nullptr;
  return std::make_shared<WordApplicationObject>(std::move(session));
}

void RegisterWordServer() { RegisterServer("Word.Application", StartWordApplication); }

}  // namespace rc
