// The main window's word-processor units: WordApp holds a word-processor application, WordDocuments its
// documents collection and current document. Both reach the application only by late-bound calls.
#pragma once

#include "platform/automation/com_object.h"
#include "platform/text/text.h"

namespace rc {

class WordApp {
 public:
  // Releases the held application (no quit request), then creates a new one from "Word.Application"; true
  // when it was created.
  bool Create();
  // Asks the held application to quit, its optional arguments omitted; errors are swallowed and the
  // reference stays held. Nothing happens when none is held.
  void Quit();
  // Drops the application reference without asking it to quit.
  void Release();
  // The application's Visible property.
  void SetApplicationVisible(bool visible);

  const ComObject& Application() const { return application_; }

 private:
  ComObject application_;
};

class WordDocuments {
 public:
  // Drops the earlier references, binds to the application's documents collection and, with addDocument,
  // adds a blank document that becomes the current one. False when application holds none, when no
  // collection comes back, or when no new document does.
  bool Attach(const WordApp& application, bool addDocument);
  // Opens path as a new document, which becomes the current one (the previous one stays open); false, the
  // current document unchanged, when it was not opened.
  bool Open(const Text& path);
  // Closes the current document, its options omitted; false when there is none or the close failed. The
  // unit keeps referring to the closed document until the next open.
  bool Close();
  // Saves the current document under path, every other option omitted; errors are not reported.
  void SaveAs(const Text& path);
  // A new reference to the current document, empty when there is none.
  ComObject GetDocument() const;
  // Drops the current document and collection references; closes nothing.
  void Release();

 private:
  ComObject documents_;
  ComObject current_;
};

}  // namespace rc
