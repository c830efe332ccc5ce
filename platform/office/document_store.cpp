#include "platform/office/document_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <cstdio>
#include <filesystem>
#include <osl/file.hxx>
#include <random>

#include "platform/office/office_session.h"
#include "platform/office/uno_properties.h"
#include "platform/office/uno_text.h"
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
  std::random_device random;
  fs::path temp = target.parent_path() /
                  (".~" + target.filename().string() + "." + std::to_string(random() % 1000000) + ".tmp");
  // The temporary file is made here first, without a call into the office: that reserves its name and
  // proves the folder takes new files. The office would create a missing folder, and its Word 97 and
  // Excel 97 exports never return from a file they cannot write.
  int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return InvokeStatus::Exception;
  close(fd);
  const uno::Sequence<css::beans::PropertyValue> props =
      Properties({{"FilterName", uno::Any(FromUtf8String(filter))}, {"Overwrite", uno::Any(true)}});
  InvokeStatus status = session.Call([&] { document->storeToURL(FileUrl(temp.string()), props); });
  std::error_code ec;
  if (status == InvokeStatus::Ok) {
    fs::rename(temp, target, ec);
    if (ec) status = InvokeStatus::Exception;
  }
  if (status != InvokeStatus::Ok) fs::remove(temp, ec);
  return status;
}

}  // namespace rc
