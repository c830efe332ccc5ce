// Storing a document under a path with the filter its extension names, through a temporary file in a
// private folder beside the target that is renamed into place, so no half-written file ever stands under
// the final name and a failed store leaves nothing behind.
#pragma once

#include <com/sun/star/frame/XStorable.hpp>
#include <string>

#include "platform/automation/dispatch_object.h"

namespace rc {

class OfficeSession;

// The export filter for the extension of path (".xlsx", ".xls", ".docx", ".doc", ...); "" for none we know.
std::string FilterForPath(const std::string& path);

// path is UTF-8. Ok, or the failure of the store. The stored file gets the mode the umask gives a new file.
InvokeStatus StoreDocument(OfficeSession& session, const css::uno::Reference<css::frame::XStorable>& document,
                           const std::string& path);

// A file URL for a path of this system (relative paths from the current folder).
rtl::OUString FileUrl(const std::string& path);

}  // namespace rc
