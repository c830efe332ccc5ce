// The instance itself: creation, Destroy, Clone, AttachApplication and GetApplication.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

TEST(ObjectManagement, CreationHoldsAnEmptyCellAndMakesNoCall) {
  ScriptedServer server;
  server.Register();
  // A nonzero code planted before construction shows that the constructor leaves the stored error
  // alone: it must still read -7 afterwards.
  SetAutomationLastError(-7);
  ExcelApp app;
  EXPECT_EQ(app.usedRowCount, 0);
  EXPECT_EQ(app.extraInt, 0);
  ASSERT_NE(app.application, nullptr);
  EXPECT_TRUE(app.application->IsEmpty());
  EXPECT_EQ(AutomationLastError(), -7);
  EXPECT_TRUE(server.Lines().empty());
}

TEST(ObjectManagement, DestroyReleasesWithoutQuitting) {
  ScriptedServer server;
  server.Register();
  ExcelApp app;
  ASSERT_TRUE(app.CreateApplication());
  // Taken after CreateApplication, so the count already includes the instance's own reference;
  // Destroy must lower it by exactly one.
  const long before = server.root().use_count();
  app.Destroy();
  EXPECT_EQ(app.application, nullptr);
  EXPECT_EQ(server.root().use_count(), before - 1);
  EXPECT_TRUE(server.Lines().empty()) << "the application must not be asked to quit";
}

// Destroy drops the cell itself and not just its content: a fresh instance has a non-null but
// empty cell, and afterwards the pointer is null.
TEST(ObjectManagement, DestroyOfAnEmptyInstanceFreesTheCell) {
  ExcelApp app;
  app.Destroy();
  EXPECT_EQ(app.application, nullptr);
}

TEST(ObjectManagement, CloneCopiesTheFieldsAndCountsItsOwnReference) {
  ScriptedServer server;
  server.Register();
  ExcelApp app;
  ASSERT_TRUE(app.CreateApplication());
  app.usedRowCount = 40;
  app.extraInt = 7;
  const long before = server.root().use_count();
  std::unique_ptr<ExcelApp> copy = app.Clone();
  EXPECT_EQ(copy->usedRowCount, 40);
  EXPECT_EQ(copy->extraInt, 7);
  // The clone has its own cell, while both cells refer to one server object; this is why
  // destroying the copy below leaves the original attached.
  EXPECT_NE(copy->application.get(), app.application.get());
  EXPECT_EQ(copy->application->get(), server.root());
  EXPECT_EQ(server.root().use_count(), before + 1);
  copy->Destroy();
  EXPECT_EQ(app.application->get(), server.root());
  EXPECT_EQ(server.root().use_count(), before);
  EXPECT_TRUE(server.Lines().empty());
}

TEST(ObjectManagement, CloneOfAnEmptyInstanceIsEmpty) {
  ExcelApp app;
  std::unique_ptr<ExcelApp> copy = app.Clone();
  EXPECT_TRUE(copy->application->IsEmpty());
  copy->Destroy();
  EXPECT_TRUE(app.application->IsEmpty());
}

// The return value judges the error code left by earlier work, not the attach: -1, -3 and -18 give
// false while 0, -19 and 5 give true. The object is attached in each row, and the code stays as it
// was.
TEST(ObjectManagement, AttachReportsTheLastCallBeforeIt) {
  struct Case {
    int lastError;
    bool attached;
  };
  for (Case c :
       {Case{0, true}, Case{-1, false}, Case{-3, false}, Case{-18, false}, Case{-19, true}, Case{5, true}}) {
    SCOPED_TRACE(c.lastError);
    ScriptedServer server;
    ExcelApp app;
    ComObject object = server.Application();
    SetAutomationLastError(c.lastError);
    EXPECT_EQ(app.AttachApplication(object), c.attached);
    EXPECT_EQ(app.application->get(), server.root());
    EXPECT_EQ(AutomationLastError(), c.lastError);
  }
}

TEST(ObjectManagement, AttachReplacesTheHeldReference) {
  ScriptedServer first;
  ScriptedServer second;
  ExcelApp app;
  ComObject one = first.Application();
  ComObject two = second.Application();
  app.AttachApplication(one);
  const long held = first.root().use_count();
  app.AttachApplication(two);
  EXPECT_EQ(first.root().use_count(), held - 1);
  EXPECT_EQ(app.application->get(), second.root());
  ComObject empty;
  // The result depends on the stored code, so it is set to 0 here; attaching an empty reference
  // then gives true although nothing is held afterwards.
  SetAutomationLastError(0);
  EXPECT_TRUE(app.AttachApplication(empty));
  EXPECT_TRUE(app.application->IsEmpty());
  EXPECT_EQ(second.root().use_count(), 2);  // the server's own and the test's
}

TEST(ObjectManagement, GetApplicationGivesIndependentReferences) {
  ScriptedServer server;
  server.Register();
  ExcelApp app;
  ASSERT_TRUE(app.CreateApplication());
  const long before = server.root().use_count();
  ComObject a = app.GetApplication();
  ComObject b = app.GetApplication();
  EXPECT_EQ(a.get(), server.root());
  EXPECT_EQ(b.get(), server.root());
  EXPECT_EQ(server.root().use_count(), before + 2);
  // Clearing one reference must leave the other usable; the count is back at its starting value
  // once both are cleared.
  a.Clear();
  EXPECT_EQ(b.get(), server.root());
  b.Clear();
  EXPECT_EQ(server.root().use_count(), before);
  EXPECT_TRUE(ExcelApp().GetApplication().IsEmpty());
}

}  // namespace
}  // namespace rc::testing
