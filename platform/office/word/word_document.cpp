// Document: SaveAs, Close, Content.
#include "platform/office/word/word_objects.h"

namespace rc {

std::vector<MemberInfo> WordDocumentObject::FindMembers(std::string_view name) {
  static const MemberTable table{
      MemberInfo{"SaveAs", MemberKind::Method, {RequiredParam()}, false},
      MemberInfo{"Close", MemberKind::Method, {}, false},
      MemberInfo{"Content", MemberKind::PropertyGet, {}, false},
  };
  return table.Find(name);
}

InvokeStatus WordDocumentObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args,
                                        Variant& result) {
  if (member.name == "Content") {
    // Each read of Content makes a range with fresh find settings: a search text set through one
    // Content object is not seen through the next.
    result = Variant::Object(std::make_shared<WordRangeObject>(session_, document_));
    return InvokeStatus::Ok;
  }
  if (member.name == "Close") return document_->Close(*session_);
  // Content and Close have returned by now, so what follows is SaveAs.
  const Variant* path = GivenArg(args, 0);
  if (!path) return InvokeStatus::ParamNotOptional;
  std::u16string name;
  // An empty name is refused as TypeMismatch before the office is called.
  if (!ArgString(*path, name) || name.empty()) return InvokeStatus::TypeMismatch;
  return document_->SaveAs(*session_, ToUtf8(FromUtf16(name)));
}

}  // namespace rc
