// The production automation servers, backed by LibreOffice.
#pragma once

#include <memory>

#include "platform/automation/dispatch_object.h"

namespace rc {

class OfficeProcess;

// Registers "Excel.Application" (LibreOffice Calc) and "Word.Application" (LibreOffice Writer) in the ProgID
// registry.
void RegisterOfficeServers();

// The office process behind an application object of these servers (the word processor's current one);
// null for any other object.
OfficeProcess* OfficeProcessOf(const std::shared_ptr<DispatchObject>& application);

}  // namespace rc
