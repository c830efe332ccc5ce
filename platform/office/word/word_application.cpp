// Application and its Documents collection.
#include <filesystem>
#include <osl/file.hxx>

#include "platform/office/word/word_objects.h"

namespace rc {
namespace {

MemberInfo Member(const char* name, MemberKind kind, std::vector<ParamInfo> params = {}) {
  return MemberInfo{name, kind, std::move(params), false};
}

// The file URL of a path given as a text; "" when it names no existing file.
std::string FileUrl(const Variant& path) {
  std::u16string utf16;
  if (!ArgString(path, utf16)) return "";
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(ToUtf8(FromUtf16(utf16)), ec);
  if (ec || !std::filesystem::is_regular_file(file, ec)) return "";
  std::string system = file.string();
  rtl::OUString url;
  if (osl::FileBase::getFileURLFromSystemPath(
          rtl::OUString(system.data(), system.size(), RTL_TEXTENCODING_UTF8), url) != osl::FileBase::E_None)
    return "";
  return rtl::OUStringToOString(url, RTL_TEXTENCODING_UTF8).getStr();
}

}  // namespace

std::vector<MemberInfo> WordApplication::FindMembers(std::string_view name) {
  static const MemberTable table{
      Member("Visible", MemberKind::PropertyGet),
      Member("Visible", MemberKind::PropertyPut, {RequiredParam()}),
      Member("Documents", MemberKind::PropertyGet),
      Member("Quit", MemberKind::Method),
  };
  return table.Find(name);
}

InvokeStatus WordApplication::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args,
                                     Variant& result) {
  if (member.name == "Visible" && member.kind == MemberKind::PropertyGet) {
    result = Variant::Bool(session_->Visible());
  } else if (member.name == "Visible") {
    bool visible = false;
    if (args.empty() || !ArgBool(args.back().value, visible)) return InvokeStatus::TypeMismatch;
    session_->SetVisible(visible);
  } else if (member.name == "Documents") {
    result = Variant::Object(std::make_shared<WordDocuments>(session_));
  } else {
    session_->Quit();
  }
  return InvokeStatus::Ok;
}

std::vector<MemberInfo> WordDocuments::FindMembers(std::string_view name) {
  static const MemberTable table{
      Member("Add", MemberKind::Method),
      Member("Open", MemberKind::Method, {RequiredParam()}),
      Member("Count", MemberKind::PropertyGet),
  };
  return table.Find(name);
}

InvokeStatus WordDocuments::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  if (member.name == "Count") {
    result = Variant::Int(session_->OpenCount());
    return InvokeStatus::Ok;
  }
  std::string url = "private:factory/swriter";
  if (member.name == "Open") {
    const Variant* path = GivenArg(args, 0);
    if (!path) return InvokeStatus::ParamNotOptional;
    url = FileUrl(*path);
    // A missing file fails here, without a call into the office.
    if (url.empty()) return InvokeStatus::Exception;
  }
  std::shared_ptr<WriterDocument> document;
  InvokeStatus status = WriterDocument::Load(*session_, url, member.name == "Open", document);
  if (status != InvokeStatus::Ok) return status;
  session_->Opened(document);
  result = Variant::Object(std::make_shared<WordDocument>(session_, document));
  return InvokeStatus::Ok;
}

}  // namespace rc
