// Reference counting of ComObject and the ProgID registry behind Create.
#include <gtest/gtest.h>

#include "tests/support/automation/scripted_server.h"

namespace rc::testing {
namespace {

TEST(Lifetime, CopiesCountAndTheServerObjectEndsWithTheLastReference) {
  ScriptedServer server;
  ComObject sheet = server.Application().ReadObject("ActiveSheet");
  ASSERT_FALSE(sheet.IsEmpty());
  // The root and the sheet are the two live objects.
  EXPECT_EQ(server.LiveObjects(), 2);
  // A count of 1 means that the server keeps no owning reference to the sheet, so the last
  // ComObject or Variant decides when it ends.
  EXPECT_EQ(sheet.get().use_count(), 1);
  ComObject copy = sheet;
  ComObject assigned;
  ComObject::Assign(assigned, sheet);
  Variant held;
  held.Set(sheet);
  // The four owners are sheet, copy, assigned and the Variant.
  EXPECT_EQ(sheet.get().use_count(), 4);
  sheet.Clear();
  EXPECT_TRUE(sheet.IsEmpty());
  EXPECT_EQ(copy.get().use_count(), 3);
  copy.Clear();
  assigned.Clear();
  EXPECT_EQ(server.LiveObjects(), 2);  // the Variant still holds it
  held.Clear();
  // With the Variant cleared the sheet is gone and the root alone is left.
  EXPECT_EQ(server.LiveObjects(), 1);
  assigned.Clear();  // clearing an empty object releases nothing
  EXPECT_TRUE(assigned.IsEmpty());
}

TEST(Lifetime, AssignOfAnEmptySourceGivesAnEmptyTarget) {
  ComObject target, source;
  ComObject::Assign(target, source);
  EXPECT_TRUE(target.IsEmpty());
}

TEST(Registry, CreateLooksUpTheProgIdWithoutRegardToCase) {
  ScriptedServer first, second;
  first.Register("Test.First");
  second.Register("{00024500-0000-0000-C000-000000000046}");
  ComObject cell;
  for (std::string_view progid : {"Test.First", "test.first", "TEST.FIRST"}) {
    // Clearing first means that each spelling has to fetch the root itself, not find it left over
    // from the round before.
    cell.Clear();
    EXPECT_TRUE(ComObject::Create(cell, progid)) << progid;
    EXPECT_EQ(cell.get(), first.root());
  }
  EXPECT_TRUE(ComObject::Create(cell, "{00024500-0000-0000-c000-000000000046}"));
  EXPECT_EQ(cell.get(), second.root());  // the old object was released and replaced
  EXPECT_EQ(first.root().use_count(), 1);
}

TEST(Registry, FailedCreationLeavesTheCellAndTheCodeAlone) {
  ScriptedServer held;
  // A factory that returns null stands for a server that cannot start; Test.Unknown below has no
  // factory at all.
  RegisterServer("Test.Down", [] { return std::shared_ptr<DispatchObject>(); });
  ComObject cell = held.Application();
  // A call on an empty object sets -1, which serves as the marker that both failed creations must
  // leave in place.
  ComObject().Call("Quit");
  ASSERT_EQ(AutomationLastError(), -1);
  EXPECT_FALSE(ComObject::Create(cell, "Test.Down"));
  EXPECT_FALSE(ComObject::Create(cell, "Test.Unknown"));
  EXPECT_EQ(cell.get(), held.root());
  EXPECT_EQ(AutomationLastError(), -1);
  UnregisterServer("TEST.DOWN");
  EXPECT_FALSE(ComObject::Create(cell, "Test.Down"));
}

// Unlike a successful member call, a successful Create does not reset the code to 0: the -1 from
// the call on the empty object stays.
TEST(Registry, SuccessfulCreationLeavesTheCodeAlone) {
  ScriptedServer server;
  server.Register("Test.Up");
  ComObject().Call("Quit");
  ComObject cell;
  EXPECT_TRUE(ComObject::Create(cell, "Test.Up"));
  EXPECT_EQ(AutomationLastError(), -1);
}

TEST(Registry, EachCreationCanStartANewServer) {
  int started = 0;
  // Keeps every started server alive after its factory call returns, for as long as a and b are
  // compared.
  std::vector<std::shared_ptr<ScriptedServer>> servers;
  RegisterServer("Test.Fresh", [&]() -> std::shared_ptr<DispatchObject> {
    ++started;
    servers.push_back(std::make_shared<ScriptedServer>());
    return servers.back()->root();
  });
  ComObject a, b;
  EXPECT_TRUE(ComObject::Create(a, "Test.Fresh"));
  EXPECT_TRUE(ComObject::Create(b, "Test.Fresh"));
  EXPECT_EQ(started, 2);
  EXPECT_NE(a.get(), b.get());
  // The factory captures started and servers by reference, so it has to leave the registry before
  // these locals end.
  UnregisterServer("Test.Fresh");
}

}  // namespace
}  // namespace rc::testing
