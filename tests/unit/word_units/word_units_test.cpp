// The word-processor units as transcripts of the late-bound calls they make.
#include "app/word_units.h"

#include <gtest/gtest.h>

#include "tests/support/automation/scripted_server.h"

namespace rc::testing {
namespace {

using Lines = std::vector<std::string>;

// The label of a scripted object: the member path that made it.
std::string LabelOf(const ComObject& object) {
  auto scripted = std::dynamic_pointer_cast<ScriptedObject>(object.get());
  return scripted ? scripted->label() : "<none>";
}

// Each test gets its own server, application unit and documents unit. The transcript therefore
// starts empty, and Lines() can be compared whole.
class WordUnitsTest : public ::testing::Test {
 protected:
  void SetUp() override { server_.Register("Word.Application"); }
  // Members are destroyed in reverse order, so documents_ and app_ drop their references before
  // the server goes away.
  ScriptedServer server_;
  WordApp app_;
  WordDocuments documents_;
};

TEST_F(WordUnitsTest, CreateReleasesTheHeldApplicationWithoutQuitting) {
  ScriptedServer earlier;
  // SetUp has already registered server_ under this name. The latest registration is the one
  // Create uses, so registering again chooses which root app_ receives.
  earlier.Register("Word.Application");
  ASSERT_TRUE(app_.Create());
  EXPECT_EQ(app_.Application().get(), earlier.root());
  server_.Register("Word.Application");
  ASSERT_TRUE(app_.Create());
  EXPECT_EQ(app_.Application().get(), server_.root());
  EXPECT_EQ(earlier.root().use_count(), 1);  // released
  EXPECT_TRUE(earlier.Lines().empty());      // and not asked to quit
  EXPECT_TRUE(server_.Lines().empty());
}

TEST_F(WordUnitsTest, CreateFailsWhenNoApplicationCanBeMade) {
  ASSERT_TRUE(app_.Create());
  // With the name gone the second Create has nothing to make, yet it must not leave app_ holding
  // the application from the first.
  UnregisterServer("Word.Application");
  EXPECT_FALSE(app_.Create());
  EXPECT_TRUE(app_.Application().IsEmpty());  // the earlier one is released all the same
  EXPECT_EQ(server_.root().use_count(), 1);
}

TEST_F(WordUnitsTest, PickAndExportMakeExactlyTheseCalls) {
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  EXPECT_EQ(LabelOf(documents_.GetDocument()), "Documents.Add()");
  Text path = T("/模板/合同.doc");
  // Open takes the place of the document that Attach added without closing it: the transcript
  // below has no Close on Documents.Add().
  ASSERT_TRUE(documents_.Open(path));
  EXPECT_EQ(LabelOf(documents_.GetDocument()), "Documents.Open(\"/模板/合同.doc\")");
  EXPECT_TRUE(documents_.Close());
  ASSERT_TRUE(documents_.Open(path));
  app_.SetApplicationVisible(false);
  documents_.SaveAs("/out/1.doc");
  EXPECT_TRUE(documents_.Close());
  documents_.Release();
  app_.Quit();
  app_.Release();
  // The comparison is exact in content and order, so one extra, missing or moved call fails it.
  // "Documents" appears once because both opens reuse the collection bound by Attach, and
  // GetDocument adds no line.
  EXPECT_EQ(server_.Lines(), (Lines{
                                 "Documents",
                                 "call Documents.Add()",
                                 "call Documents.Open(\"/模板/合同.doc\")",
                                 "call Documents.Open(\"/模板/合同.doc\").Close()",
                                 "call Documents.Open(\"/模板/合同.doc\")",
                                 "Visible := bool false",
                                 "call Documents.Open(\"/模板/合同.doc\").SaveAs(\"/out/1.doc\")",
                                 "call Documents.Open(\"/模板/合同.doc\").Close()",
                                 "call Quit()",
                             }));
  EXPECT_EQ(server_.LiveObjects(), 1);  // only the server's own root: every reference was dropped
}

TEST_F(WordUnitsTest, AttachWithoutAddingBindsOnlyTheCollection) {
  ASSERT_TRUE(app_.Create());
  EXPECT_TRUE(documents_.Attach(app_, false));
  EXPECT_TRUE(documents_.GetDocument().IsEmpty());
  // With no document held, Close returns false and makes no call, as the transcript below shows.
  EXPECT_FALSE(documents_.Close());
  EXPECT_EQ(server_.Lines(), (Lines{"Documents"}));
}

TEST_F(WordUnitsTest, AttachFailsWithoutApplicationCollectionOrNewDocument) {
  EXPECT_FALSE(documents_.Attach(app_, true));  // no application held
  EXPECT_TRUE(server_.Lines().empty());

  ASSERT_TRUE(app_.Create());
  // A failure is keyed by the transcript line of the call. The failing call is still recorded, and
  // Attach stops there without trying Add.
  server_.Fail("Documents", InvokeStatus::Exception);
  EXPECT_FALSE(documents_.Attach(app_, true));
  EXPECT_EQ(server_.Lines(), (Lines{"Documents"}));

  // A second server starts with an empty transcript and no scripted failure, so this Attach gets
  // past "Documents" and fails at Add instead.
  ScriptedServer other;
  other.Register("Word.Application");
  ASSERT_TRUE(app_.Create());
  other.Fail("call Documents.Add()", InvokeStatus::Exception);
  EXPECT_FALSE(documents_.Attach(app_, true));
  EXPECT_TRUE(documents_.GetDocument().IsEmpty());
  EXPECT_EQ(other.Lines(), (Lines{"Documents", "call Documents.Add()"}));
}

TEST_F(WordUnitsTest, AttachDropsTheEarlierReferences) {
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  ASSERT_TRUE(documents_.Open("/a.doc"));
  ScriptedServer second;
  second.Register("Word.Application");
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  // Create let go of the old application, and Attach of the old collection and opened document,
  // which leaves the root alone.
  EXPECT_EQ(server_.LiveObjects(), 1);
  EXPECT_EQ(LabelOf(documents_.GetDocument()), "Documents.Add()");
  EXPECT_EQ(second.LiveObjects(), 3);  // its root, its collection and the new document
}

TEST_F(WordUnitsTest, AFailedOpenKeepsTheCurrentDocument) {
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  ASSERT_TRUE(documents_.Open("/a.doc"));
  ASSERT_TRUE(documents_.Close());
  // The key includes the argument, so only this path fails.
  server_.Fail("call Documents.Open(\"/gone.doc\")", InvokeStatus::Exception);
  EXPECT_FALSE(documents_.Open("/gone.doc"));
  // Still the document closed before: the save and the close go to it and fail there, as they would.
  documents_.SaveAs("/out.doc");
  EXPECT_EQ(server_.Lines().back(), "call Documents.Open(\"/a.doc\").SaveAs(\"/out.doc\")");
}

TEST_F(WordUnitsTest, OpenAndCloseFailWhenUnbound) {
  EXPECT_FALSE(documents_.Open("/a.doc"));
  EXPECT_EQ(AutomationLastError(), -1);
  EXPECT_FALSE(documents_.Close());
  documents_.SaveAs("/out.doc");
  EXPECT_EQ(AutomationLastError(), -1);
}

TEST_F(WordUnitsTest, CloseReportsAFailedClose) {
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  // The document came from Add, so its label, and with it the key of its Close, begins with
  // "Documents.Add()".
  server_.Fail("call Documents.Add().Close()", InvokeStatus::Exception);
  EXPECT_FALSE(documents_.Close());
}

TEST_F(WordUnitsTest, QuitSwallowsErrorsKeepsTheReferenceAndDoesNothingWhenEmpty) {
  app_.Quit();
  EXPECT_TRUE(server_.Lines().empty());
  ASSERT_TRUE(app_.Create());
  server_.Fail("call Quit()", InvokeStatus::Exception);
  // The scripted exception goes no further than Quit, and the reference stays held until Release.
  app_.Quit();
  EXPECT_EQ(server_.Lines(), (Lines{"call Quit()"}));
  EXPECT_EQ(app_.Application().get(), server_.root());
  app_.Release();
  EXPECT_TRUE(app_.Application().IsEmpty());
  EXPECT_EQ(server_.root().use_count(), 1);
}

TEST_F(WordUnitsTest, GetDocumentGivesAnIndependentReference) {
  ASSERT_TRUE(app_.Create());
  ASSERT_TRUE(documents_.Attach(app_, true));
  ComObject first = documents_.GetDocument();
  ComObject second = documents_.GetDocument();
  // Clearing one copy must empty neither the other copy nor the reference held by documents_.
  first.Clear();
  EXPECT_FALSE(second.IsEmpty());
  EXPECT_FALSE(documents_.GetDocument().IsEmpty());
  documents_.Release();
  EXPECT_TRUE(documents_.GetDocument().IsEmpty());
  EXPECT_TRUE(server_.Lines() == (Lines{"Documents", "call Documents.Add()"}));  // Release closes nothing
}

}  // namespace
}  // namespace rc::testing
