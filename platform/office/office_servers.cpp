/*
 * Hands out application objects by ProgID and, by testing an object's dynamic type, finds the
 * office process behind it.
 */
#include "platform/office/office_servers.h"

#include "platform/automation/com_object.h"
#include "platform/office/calc/objects.h"
#include "platform/office/word/word_objects.h"
#include "platform/office/word/word_server.h"

namespace rc {

void RegisterOfficeServers() {
  RegisterServer("Excel.Application",
                 [] { return std::shared_ptr<DispatchObject>(CalcApplication::Start()); });
  RegisterWordServer();
}

OfficeProcess* OfficeProcessOf(const std::shared_ptr<DispatchObject>& application) {
  // A null application fails both casts and so ends in the null return.
  if (auto calc = std::dynamic_pointer_cast<CalcApplication>(application)) return &calc->Process();
  // Looked up afresh on each call, because the word processor's office is renewed between
  // documents.
  if (auto word = std::dynamic_pointer_cast<WordApplicationObject>(application))
    return &word->Session().Office().Process();
  return nullptr;
}

}  // namespace rc
