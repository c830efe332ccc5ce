// A Writer document loaded hidden in the session's office, reached over its native API: load, find and
// replace over the whole main text, store, close. Every method runs its office calls through the session.
#pragma once

#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XReplaceDescriptor.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <memory>
#include <string>

#include "platform/office/word/word_session.h"

namespace rc {

// What a find looks for; the search is always literal (no regular expression).
struct WordSearch {
  std::u16string text;
  bool matchCase = false;
  bool matchWholeWord = false;
};

enum class WordReplace { None, One, All };

class WriterDocument {
 public:
  // A new blank document (url "private:factory/swriter") or a file, read-only; opened is null on failure.
  static InvokeStatus Load(WordSession& session, const rtl::OUString& url, bool readOnly,
                           std::shared_ptr<WriterDocument>& opened);

  // Finds search in the main text, table cells included, and replaces the first or every occurrence
  // literally, each keeping the formatting of the text it replaces. found tells whether any occurred.
  InvokeStatus Execute(WordSession& session, const WordSearch& search, WordReplace replace,
                       const std::u16string& replacement, bool& found);

  // Stores under path (UTF-8) with the filter its extension names, through a temporary file in the same
  // folder that is renamed over the target, so no half-written file stands under that name.
  InvokeStatus SaveAs(WordSession& session, const std::string& path);

  // Closes without saving; afterwards every call fails.
  InvokeStatus Close(WordSession& session);

  // A blank document in a new office in place of this one, for an office that is renewed: only a blank
  // document that no replacement has changed can be made again without loss.
  bool CanReload() const { return blank_ && !changed_ && IsOpen(); }
  InvokeStatus Reload(WordSession& session);

  bool IsOpen() const { return component_.is(); }
  // Drops the office references without a call: the office is being ended, and later calls fail as on an
  // application that is gone.
  void Forget();

 private:
  // Holds component's interfaces; false (nothing held) when it is no text document.
  bool Hold(const css::uno::Reference<css::lang::XComponent>& component);
  void Drop();
  InvokeStatus Unusable() const { return ended_ ? InvokeStatus::Other : InvokeStatus::Exception; }

  bool PrepareDescriptor(const WordSearch& search, const std::u16string& replacement);

  css::uno::Reference<css::lang::XComponent> component_;
  css::uno::Reference<css::util::XReplaceable> replaceable_;
  css::uno::Reference<css::frame::XStorable> storable_;
  css::uno::Reference<css::util::XCloseable> closeable_;
  // One descriptor per document, changed only where a search differs from the last one: a repeated find
  // then costs a single call into the office.
  css::uno::Reference<css::util::XReplaceDescriptor> descriptor_;
  WordSearch searchSet_;
  std::u16string replacementSet_;
  // The last replace-all, while a repeat of it is known to find nothing: its replacement cannot form the
  // searched text anew, and the text has not changed since.
  bool settled_ = false;
  WordSearch settledSearch_;
  std::u16string settledReplacement_;
  bool ended_ = false;
  bool blank_ = false;    // made by Add, not loaded from a file
  bool changed_ = false;  // a replacement has been made in it
};

}  // namespace rc
