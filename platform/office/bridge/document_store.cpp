#include "platform/office/bridge/document_store.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <cstdio>
#include <filesystem>
#include <osl/file.hxx>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/text/ascii_case.h"

namespace rc {
namespace uno = css::uno;
namespace fs = std::filesystem;
using rtl::OUString;

std::string FilterForPath(const std::string& path) {
  const std::string ext = AsciiLower(fs::path(path).extension().string());
  if (ext == ".xlsx") return "Calc MS Excel 2007 XML";
  if (ext == ".xls") return "MS Excel 97";
  if (ext == ".docx") return "MS Word 2007 XML";
  if (ext == ".doc") return "MS Word 97";
  if (ext == ".ods") return "calc8";
  if (ext == ".odt") return "writer8";
  return "";
}

OUString FileUrl(const std::string& path) {
  std::string absolute = fs::absolute(fs::path(path)).lexically_normal().string();
  OUString url;
  osl::FileBase::getFileURLFromSystemPath(FromUtf8String(absolute), url);
  return url;
}

InvokeStatus StoreDocument(OfficeSession& session, const uno::Reference<css::frame::XStorable>& document,
                           const std::string& path) {
  std::string filter = FilterForPath(path);
  if (filter.empty() || !document.is()) return InvokeStatus::Exception;
  fs::path target = fs::absolute(fs::path(path)).lexically_normal();
  // The office writes into a private folder of ours beside the target, under a short name, so a target
  // name of any length the file system takes fits, and whatever a failed store leaves (the office's own
  // temporary files too) goes with that folder. Making it here, without a call into the office, proves
  // the target folder takes new entries: the office would create a missing folder, and its Word 97 and
  // Excel 97 exports never return from a file they cannot write.
  std::string pattern = (target.parent_path() / ".~rc-XXXXXX").string();
  if (!mkdtemp(pattern.data())) return InvokeStatus::Exception;
  const fs::path folder = pattern;
  const fs::path temp = folder / ("d" + target.extension().string());
  // A new file gets the mode the user's umask gives; the office's store would leave its own private one.
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  struct stat created {};
  const bool made = fd >= 0 && fstat(fd, &created) == 0;
  if (fd >= 0) close(fd);
  InvokeStatus status = InvokeStatus::Exception;
  if (made) {
    const uno::Sequence<css::beans::PropertyValue> props =
        Properties({{"FilterName", uno::Any(FromUtf8String(filter))}, {"Overwrite", uno::Any(true)}});
    status = session.Call([&] { document->storeToURL(FileUrl(temp.string()), props); });
  }
  if (status == InvokeStatus::Ok &&
      (chmod(temp.c_str(), created.st_mode & 07777) != 0 || rename(temp.c_str(), target.c_str()) != 0))
    status = InvokeStatus::Exception;
  std::error_code ec;
  fs::remove_all(folder, ec);
  return status;
}

}  // namespace rc
