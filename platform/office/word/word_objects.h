// The objects of the word-processor server, each answering the members the program uses, as the word
// processor would: Application, Documents, Document, its Content range, the range's Find and the find's
// Replacement. They live in this process; only real work (open, replace, store, close) reaches the office.
#pragma once

#include <memory>

#include "platform/automation/declared_object.h"
#include "platform/office/word/word_session.h"
#include "platform/office/word/writer_document.h"

namespace rc {

// Application: Visible (read, write), Documents, Quit().
class WordApplicationObject : public DeclaredObject {
 public:
  explicit WordApplicationObject(std::shared_ptr<WordSession> session);
  WordSession& Session() { return *session_; }

 private:
  std::shared_ptr<WordSession> session_;
};

// Documents: Add() a blank document, Open(FileName) read-only as a new document, Count of the open ones.
class WordDocumentsObject : public DeclaredObject {
 public:
  explicit WordDocumentsObject(std::shared_ptr<WordSession> session);

 private:
  // Loads url as a new document (read-only for one opened from a file) and answers its object.
  InvokeStatus Load(const rtl::OUString& url, bool readOnly, Variant& result);

  std::shared_ptr<WordSession> session_;
};

// Document: SaveAs(FileName), Close(), Content.
class WordDocumentObject : public DeclaredObject {
 public:
  WordDocumentObject(std::shared_ptr<WordSession> session, std::shared_ptr<WriterDocument> document);

 private:
  std::shared_ptr<WordSession> session_;
  std::shared_ptr<WriterDocument> document_;
};

// The settings of one find object, shared with its Replacement.
struct WordFindSettings {
  WordSearch search;
  bool format = false;
  std::u16string replacement;
};

// The document's main text (Content): Find.
class WordRangeObject : public DeclaredObject {
 public:
  WordRangeObject(std::shared_ptr<WordSession> session, std::shared_ptr<WriterDocument> document);

 private:
  std::shared_ptr<WordSession> session_;
  std::shared_ptr<WriterDocument> document_;
  std::shared_ptr<WordFindSettings> find_ = std::make_shared<WordFindSettings>();
};

// Find: Text, MatchCase, MatchWholeWord, Format (read, write), Replacement, and Execute with the word
// processor's 15 positional parameters.
class WordFindObject : public DeclaredObject {
 public:
  WordFindObject(std::shared_ptr<WordSession> session, std::shared_ptr<WriterDocument> document,
                 std::shared_ptr<WordFindSettings> settings);

 private:
  InvokeStatus Execute(std::vector<InvokeArg>& args, Variant& result);

  std::shared_ptr<WordSession> session_;
  std::shared_ptr<WriterDocument> document_;
  std::shared_ptr<WordFindSettings> settings_;
};

// Replacement: Text (read, write).
class WordReplacementObject : public DeclaredObject {
 public:
  explicit WordReplacementObject(std::shared_ptr<WordFindSettings> settings);

 private:
  std::shared_ptr<WordFindSettings> settings_;
};

}  // namespace rc
