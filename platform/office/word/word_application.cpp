// Application and its Documents collection.
#include <filesystem>

#include "platform/office/document_store.h"
#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

MemberInfo Member(const char* name, MemberKind kind, std::vector<ParamInfo> params = {}) {
  return MemberInfo{name, kind, std::move(params), false};
}

// The file URL of a path given as a text; empty when it names no existing file.
rtl::OUString ExistingFileUrl(const Variant& path) {
  std::u16string utf16;
  if (!ArgString(path, utf16) || utf16.empty()) return rtl::OUString();
  std::string file = ToUtf8(FromUtf16(utf16));
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) return rtl::OUString();
  return FileUrl(file);
}

}  // namespace

std::vector<MemberInfo> WordApplicationObject::FindMembers(std::string_view name) {
  static const MemberTable table{
      Member("Visible", MemberKind::PropertyGet),
      Member("Visible", MemberKind::PropertyPut, {RequiredParam()}),
      Member("Documents", MemberKind::PropertyGet),
      Member("Quit", MemberKind::Method),
  };
  return table.Find(name);
}

InvokeStatus WordApplicationObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args,
                                           Variant& result) {
  if (member.name == "Visible" && member.kind == MemberKind::PropertyGet) {
    result = Variant::Bool(session_->Visible());
  } else if (member.name == "Visible") {
    bool visible = false;
    if (args.empty() || !ArgBool(args.back().value, visible)) return InvokeStatus::TypeMismatch;
    session_->SetVisible(visible);
  } else if (member.name == "Documents") {
    result = Variant::Object(std::make_shared<WordDocumentsObject>(session_));
  } else {
    session_->Quit();
  }
  return InvokeStatus::Ok;
}

std::vector<MemberInfo> WordDocumentsObject::FindMembers(std::string_view name) {
  static const MemberTable table{
      Member("Add", MemberKind::Method),
      Member("Open", MemberKind::Method, {RequiredParam()}),
      Member("Count", MemberKind::PropertyGet),
  };
  return table.Find(name);
}

InvokeStatus WordDocumentsObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args,
                                         Variant& result) {
  if (member.name == "Count") {
    result = Variant::Int(session_->OpenCount());
    return InvokeStatus::Ok;
  }
  rtl::OUString url("private:factory/swriter");
  if (member.name == "Open") {
    const Variant* path = GivenArg(args, 0);
    if (!path) return InvokeStatus::ParamNotOptional;
    url = ExistingFileUrl(*path);
    // A missing file fails here, without a call into the office.
    if (url.isEmpty()) return InvokeStatus::Exception;
  }
  session_->PrepareForDocument();
  std::shared_ptr<WriterDocument> document;
  InvokeStatus status = WriterDocument::Load(*session_, url, member.name == "Open", document);
  if (status != InvokeStatus::Ok) return status;
  session_->Loaded(url);
  session_->Opened(document);
  result = Variant::Object(std::make_shared<WordDocumentObject>(session_, document));
  return InvokeStatus::Ok;
}

}  // namespace rc
