/*
 * Drives one Writer document over UNO: loading, finding and replacing, storing, closing. Load and
 * Reload obtain a component inside a session call, and Hold turns it into the interfaces the other
 * methods use. Execute keeps one replace descriptor in step with the current search and remembers
 * the last replace-all, so a repeat known to find nothing returns without a call. Execute, SaveAs
 * and Close first check IsOpen, which turns false once Drop has released the references.
 */
#include "platform/office/word/writer_document.h"
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/word/replacement_overlap.h"

namespace rc {
namespace uno = css::uno;
using css::beans::PropertyValue;

InvokeStatus WriterDocument::Load(WordSession& session, const rtl::OUString& url, bool readOnly,
                                  std::shared_ptr<WriterDocument>& opened) {
  opened.reset();
  auto document = std::make_shared<WriterDocument>();
  InvokeStatus status = session.Call([&] {
    const uno::Sequence<PropertyValue> properties =
        Properties({{"Hidden", uno::Any(true)}, {"ReadOnly", uno::Any(readOnly)}});
    return document->Hold(session.Desktop()->loadComponentFromURL(url, "_blank", 0, properties));
  });
  if (status != InvokeStatus::Ok) return status;
  // Set only after a successful load. CanReload relies on it, since a document read from a file
  // cannot be made again as an empty one.
  document->blank_ = url.startsWith("private:factory/");
  opened = document;
  return status;
}

// The old references go first, descriptor included, so the next Execute builds its descriptor from
// the new document. CanReload has to be asked before this, as it needs the component still held.
InvokeStatus WriterDocument::Reload(WordSession& session) {
  Drop();
  settled_ = false;
  InvokeStatus status = session.Call([&] {
    return Hold(session.Desktop()->loadComponentFromURL("private:factory/swriter", "_blank", 0,
                                                        Properties({{"Hidden", uno::Any(true)}})));
  });
  // From here on Unusable answers Other, as for an office that has ended, instead of Exception.
  if (status != InvokeStatus::Ok) Forget();
  return status;
}

bool WriterDocument::Hold(const uno::Reference<css::lang::XComponent>& component) {
  if (!component.is()) return false;
  // A file that loads as anything but a text document (a workbook, a drawing) is not a word document.
  uno::Reference<css::text::XTextDocument> text(component, uno::UNO_QUERY);
  uno::Reference<css::util::XReplaceable> replaceable(component, uno::UNO_QUERY);
  uno::Reference<css::frame::XStorable> storable(component, uno::UNO_QUERY);
  uno::Reference<css::util::XCloseable> closeable(component, uno::UNO_QUERY);
  // A component lacking one of these three is closed at once, since no member keeps it. closeable_
  // alone may stay null, and the call in Close then returns false.
  if (!text.is() || !replaceable.is() || !storable.is()) {
    if (closeable.is()) closeable->close(true);
    return false;
  }
  component_ = component;
  replaceable_ = replaceable;
  storable_ = storable;
  closeable_ = closeable;
  return true;
}

// Sends only what differs from the last search: after "a" to "b", a call for "a" to "c" sets just
// the replacement string. A fresh descriptor gets every value, because searchSet_ and
// replacementSet_ describe the previous one.
bool WriterDocument::PrepareDescriptor(const WordSearch& search, const std::u16string& replacement) {
  bool fresh = !descriptor_.is();
  if (fresh) {
    descriptor_ = replaceable_->createReplaceDescriptor();
    if (!descriptor_.is()) return false;
  }
  if (fresh || search.text != searchSet_.text) descriptor_->setSearchString(FromU16(search.text));
  if (fresh || replacement != replacementSet_) descriptor_->setReplaceString(FromU16(replacement));
  uno::Reference<css::beans::XPropertySet> properties(descriptor_, uno::UNO_QUERY_THROW);
  if (fresh || search.matchCase != searchSet_.matchCase)
    properties->setPropertyValue("SearchCaseSensitive", uno::Any(search.matchCase));
  if (fresh || search.matchWholeWord != searchSet_.matchWholeWord)
    properties->setPropertyValue("SearchWords", uno::Any(search.matchWholeWord));
  if (fresh) properties->setPropertyValue("SearchRegularExpression", uno::Any(false));
  // Recorded once every setter has gone through; after a throw above, Execute discards the
  // descriptor, so the older values are not compared again.
  searchSet_ = search;
  replacementSet_ = replacement;
  return true;
}

InvokeStatus WriterDocument::Execute(WordSession& session, const WordSearch& search, WordReplace replace,
                                     const std::u16string& replacement, bool& found) {
  // Stays false on each early return, so a skipped repeat reports Ok with nothing found.
  found = false;
  if (!IsOpen()) return Unusable();
  // An empty search finds nothing, as in the word processor without formatting to look for.
  if (search.text.empty()) return InvokeStatus::Ok;
  // The export repeats each replace-all ten times; the repeats need no call when nothing can be found.
  if (replace == WordReplace::All && settled_ && search.text == settledSearch_.text &&
      search.matchCase == settledSearch_.matchCase &&
      search.matchWholeWord == settledSearch_.matchWholeWord && replacement == settledReplacement_)
    return InvokeStatus::Ok;
  return session.Call([&] {
    // A descriptor left half-prepared by a failed call is made afresh by the next one.
    try {
      if (!PrepareDescriptor(search, replacement)) {
        descriptor_.clear();
        return false;
      }
    } catch (...) {
      descriptor_.clear();
      throw;
    }
    uno::Reference<css::util::XSearchDescriptor> descriptor(descriptor_.get());
    if (replace == WordReplace::All) {
      // Cleared before the call, so a throw from replaceAll leaves no outdated claim about the
      // text.
      settled_ = false;
      found = replaceable_->replaceAll(descriptor) > 0;
      changed_ = changed_ || found;
      // Replacing "a" with "aa" leaves new matches behind, so a repeat of it must reach the office
      // again.
      settled_ = ReplacementCannotFormSearch(search.text, replacement);
      settledSearch_ = search;
      settledReplacement_ = replacement;
      return true;
    }
    uno::Reference<css::text::XTextRange> first(replaceable_->findFirst(descriptor), uno::UNO_QUERY);
    found = first.is();
    if (found && replace == WordReplace::One) {
      // The inserted text may contain the settled search. Both flags change before setString, so a
      // throw there still keeps CanReload false.
      settled_ = false;
      changed_ = true;
      first->setString(FromU16(replacement));
    }
    return true;
  });
}

InvokeStatus WriterDocument::SaveAs(WordSession& session, const std::string& path) {
  if (!IsOpen()) return Unusable();
  return StoreDocument(session.Office(), storable_, path);
}

InvokeStatus WriterDocument::Close(WordSession& session) {
  if (!IsOpen()) return Unusable();
  InvokeStatus status = session.Call([&] {
    if (!closeable_.is()) return false;
    // Passing true hands ownership to whoever vetoes the close, who must then close the document
    // later.
    closeable_->close(true);
    return true;
  });
  // Whatever the office answered, the document is gone for its caller: a veto or a dead office leaves
  // nothing that could still be used.
  Drop();
  session.Closed(this);
  return status;
}

void WriterDocument::Forget() {
  Drop();
  ended_ = true;
}

void WriterDocument::Drop() {
  descriptor_.clear();
  replaceable_.clear();
  storable_.clear();
  closeable_.clear();
  component_.clear();
}

}  // namespace rc
