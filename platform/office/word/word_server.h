// The word-processor server: "Word.Application" on LibreOffice Writer, one office process per application.
#pragma once

#include <memory>

#include "platform/automation/dispatch_object.h"

namespace rc {

// A new application on an office of its own; null when the office cannot be started.
std::shared_ptr<DispatchObject> StartWordApplication();

// Registers the server under the ProgID "Word.Application".
void RegisterWordServer();

}  // namespace rc
