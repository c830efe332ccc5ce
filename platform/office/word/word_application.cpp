// Application and its Documents collection.
#include <filesystem>

#include "platform/office/bridge/document_store.h"
#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

// The file URL of a path given as a text; empty when it names no existing file.
rtl::OUString ExistingFileUrl(const Variant& path) {
  std::u16string utf16;
  // Any value that converts to text is taken as a path, not only a string.
  if (!ArgString(path, utf16) || utf16.empty()) return rtl::OUString();
  std::string file = ToUtf8(FromUtf16(utf16));
  std::error_code ec;
  // The error_code form does not throw, so a path that cannot be examined counts as no file. A
  // folder gives an empty URL too.
  if (!std::filesystem::is_regular_file(file, ec)) return rtl::OUString();
  return FileUrl(file);
}

}  // namespace

WordApplicationObject::WordApplicationObject(std::shared_ptr<WordSession> session)
    : session_(std::move(session)) {
  Define("Visible", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Bool(session_->Visible());
    return InvokeStatus::Ok;
  });
  Define(
      "Visible", MemberKind::PropertyPut, 1,
      [this](std::vector<InvokeArg>& args, Variant&) {
        bool visible = false;
        // The value being assigned is the last argument.
        if (args.empty() || !args.back().value.ConvertToBool(visible)) return InvokeStatus::TypeMismatch;
        session_->SetVisible(visible);
        return InvokeStatus::Ok;
      },
      {}, 1);
  Define("Documents", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // Every read makes a new object, but all of them share the session, so Count is the same
    // through each.
    result = Variant::Object(std::make_shared<WordDocumentsObject>(session_));
    return InvokeStatus::Ok;
  });
  Define("Quit", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant&) {
    session_->Quit();
    return InvokeStatus::Ok;
  });
}

WordDocumentsObject::WordDocumentsObject(std::shared_ptr<WordSession> session)
    : session_(std::move(session)) {
  Define("Add", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // This URL is the office's own name for a new, blank Writer document; there is no file behind
    // it to check.
    return Load(rtl::OUString("private:factory/swriter"), false, result);
  });
  Define(
      "Open", MemberKind::Method, 1,
      [this](std::vector<InvokeArg>& args, Variant& result) {
        const Variant* path = GivenArg(args, 0);
        if (!path) return InvokeStatus::ParamNotOptional;
        rtl::OUString url = ExistingFileUrl(*path);
        // A missing file fails here, without a call into the office.
        if (url.isEmpty()) return InvokeStatus::Exception;
        return Load(url, true, result);
      },
      {}, 1);
  Define("Count", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Int(session_->OpenCount());
    return InvokeStatus::Ok;
  });
}

// PrepareForDocument has to come first, since it may put another office in place, and the document
// must load in the one that stays. When loading fails, result is untouched and the session neither
// counts nor lists the document.
InvokeStatus WordDocumentsObject::Load(const rtl::OUString& url, bool readOnly, Variant& result) {
  session_->PrepareForDocument();
  std::shared_ptr<WriterDocument> document;
  InvokeStatus status = WriterDocument::Load(*session_, url, readOnly, document);
  if (status != InvokeStatus::Ok) return status;
  // The count decides when the office is renewed: with 500 documents per office, a spare is
  // started once 400 are loaded (kSpareAhead is 100), and the change is tried before the next load
  // after 500.
  session_->Loaded(url);
  // From here on the session holds the document too, for Count and for reloading or forgetting it
  // when the office changes.
  session_->Opened(document);
  result = Variant::Object(std::make_shared<WordDocumentObject>(session_, document));
  return InvokeStatus::Ok;
}

}  // namespace rc
