/*
 * Keeps late-bound references to Word objects and forwards actions to them by member name.
 * WordDocuments takes its collection from the application WordApp holds, so Create comes before
 * Attach and Attach before Open.
 */
#include "app/word_units.h"

namespace rc {

bool WordApp::Create() {
  application_.Clear();
  return ComObject::Create(application_, "Word.Application");
}

void WordApp::Quit() {
  if (!application_.IsEmpty()) application_.Call("Quit");
}

void WordApp::Release() { application_.Clear(); }

void WordApp::SetApplicationVisible(bool visible) { application_.Write("Visible", visible); }

bool WordDocuments::Attach(const WordApp& application, bool addDocument) {
  Release();
  if (application.Application().IsEmpty()) return false;
  documents_ = application.Application().ReadObject("Documents");
  if (documents_.IsEmpty()) return false;
  if (!addDocument) return true;
  current_ = documents_.CallObject("Add");
  return !current_.IsEmpty();
}

bool WordDocuments::Open(const Text& path) {
  ComObject opened = documents_.CallObject("Open", {path});
  if (opened.IsEmpty()) return false;
  // Replaced only after the check, so a failed open keeps the earlier document current.
  current_ = opened;
  return true;
}

bool WordDocuments::Close() {
  if (current_.IsEmpty()) return false;
  current_.Call("Close");
  // Read straight after the call, whose failure shows here only in this error value.
  return AutomationLastError() == 0;
}

void WordDocuments::SaveAs(const Text& path) { current_.Call("SaveAs", {path}); }

ComObject WordDocuments::GetDocument() const { return current_; }

void WordDocuments::Release() {
  current_.Clear();
  documents_.Clear();
}

}  // namespace rc
