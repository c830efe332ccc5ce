// Document: SaveAs, Close, Content.
#include "platform/office/word/word_objects.h"

namespace rc {

// The object shares both the session and the document, so neither is destroyed while a caller
// still holds it.
WordDocumentObject::WordDocumentObject(std::shared_ptr<WordSession> session,
                                       std::shared_ptr<WriterDocument> document)
    : session_(std::move(session)), document_(std::move(document)) {
  Define(
      "SaveAs", MemberKind::Method, 1,
      [this](std::vector<InvokeArg>& args, Variant&) {
        const Variant* path = GivenArg(args, 0);
        if (!path) return InvokeStatus::ParamNotOptional;
        std::u16string name;
        // A name that converts but is empty is refused here, before any call into the office.
        if (!ArgString(*path, name) || name.empty()) return InvokeStatus::TypeMismatch;
        return document_->SaveAs(*session_, ToUtf8(FromUtf16(name)));
      },
      {}, 1);
  Define("Close", MemberKind::Method, 0,
         [this](std::vector<InvokeArg>&, Variant&) { return document_->Close(*session_); });
  Define("Content", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // Each read of Content makes a range with find settings of its own, so a search text set
    // through one read is not seen through the next; a caller must keep the range to keep them.
    result = Variant::Object(std::make_shared<WordRangeObject>(session_, document_));
    return InvokeStatus::Ok;
  });
}

}  // namespace rc
