/*
 * Checks the scripted server that the automation tests run ComObject against. Calls made through
 * ComObject reach the server's objects, which record a line for each step and answer with what was
 * scripted for the whole line or for the member name. A server is lenient by default and hands out
 * an object for members nobody scripted; one built with false works from declared members. Lines()
 * gives the full record, while Paths() leaves out steps that merely led to a longer one. The
 * server also counts its live objects and withdraws its ProgID when it ends.
 */
#include "tests/support/automation/scripted_server.h"

#include <gtest/gtest.h>

namespace rc::testing {
namespace {

// Four calls give four lines but one path, because the first three steps are prefixes of the final
// Delete. The number and the text passed by reference are both marked ref, and the text carries no
// type word.
TEST(ScriptedServer, LenientObjectsRecordWholeMemberPaths) {
  ScriptedServer server;
  ComObject app = server.Application();
  int sheet = 2;
  Text range = "A1";
  app.ReadObject("Worksheets")
      .ReadObject("Item", {Arg::Ref(sheet)})
      .ReadObject("Range", {Arg::Ref(range)})
      .Call("Delete", {-4159});
  EXPECT_EQ(server.Lines(), (Lines{
                                "Worksheets",
                                "Worksheets.Item(ref int 2)",
                                "Worksheets.Item(ref int 2).Range(ref \"A1\")",
                                "call Worksheets.Item(ref int 2).Range(ref \"A1\").Delete(int -4159)",
                            }));
  EXPECT_EQ(server.Paths(), (Lines{"call Worksheets.Item(ref int 2).Range(ref \"A1\").Delete(int -4159)"}));
  EXPECT_EQ(AutomationLastError(), 0);
}

TEST(ScriptedServer, LinesShowEveryKindAndArgumentForm) {
  ScriptedServer server;
  ComObject app = server.Application();
  ComObject range = app.ReadObject("Range", {"B2"});
  Text name = T("数据");
  // CallObject is recorded with "call" and parentheses even without arguments, whereas ReadObject
  // records the bare path.
  range.CallObject("Interior");
  range.Write("Value", true);
  range.Write("Item", {1, Arg::Omitted(), 2}, Arg::Ref(name));
  // A default Arg and an omitted one both print as "-", but an empty Variant prints as "var -". An
  // object passed directly prints as "obj <nothing>", not with its path.
  app.Call("Run", {Arg(), 1.5, Variant(), Variant::Int(0), range, Arg::Omitted()});
  app.ReadText("Caption");
  EXPECT_EQ(server.Lines(), (Lines{
                                "Range(\"B2\")",
                                "call Range(\"B2\").Interior()",
                                "Range(\"B2\").Value := bool true",
                                "Range(\"B2\").Item(int 1, -, int 2) := ref \"数据\"",
                                "call Run(-, double 1.5, var -, var int 0, obj <nothing>)",
                                "Caption",
                            }));
}

TEST(ScriptedServer, AnswersByLineTakePrecedenceOverAnswersByName) {
  ScriptedServer server;
  server.Answer("Worksheets.Count", Variant::Int(3));
  // This answer is tied to a name on one object, the other answers and the failure to a complete
  // line. Sheets 1 and 2 show that both ways reach the reader.
  server.Object("Worksheets.Item(int 1)")->Answer("Name", Variant::FromText("Sheet1"));
  server.Answer("Worksheets.Item(int 2).Name", Variant::FromText("Sheet2"));
  server.Fail("Worksheets.Item(int 3).Name", InvokeStatus::Exception);
  ComObject app = server.Application();
  ComObject sheets = app.ReadObject("Worksheets");
  EXPECT_EQ(sheets.ReadNumber("Count"), 3);
  EXPECT_EQ(sheets.ReadObject("Item", {1}).ReadText("Name"), "Sheet1");
  EXPECT_EQ(sheets.ReadObject("Item", {2}).ReadText("Name"), "Sheet2");
  EXPECT_EQ(sheets.ReadObject("Item", {3}).ReadText("Name"), "");
  // InvokeStatus::Exception arrives as -11, and the text read with it is empty.
  EXPECT_EQ(AutomationLastError(), -11);
}

// An unscripted lenient read does not produce a text, so ReadText gives "" and the code becomes
// -8.
TEST(ScriptedServer, UnscriptedLenientReadAsTextIsNotConvertible) {
  ScriptedServer server;
  EXPECT_EQ(server.Application().ReadText("Version"), "");
  EXPECT_EQ(AutomationLastError(), -8);
}

TEST(ScriptedServer, IntermediateObjectsAreCountedUntilReleased) {
  ScriptedServer server;
  ComObject app = server.Application();
  EXPECT_EQ(server.LiveObjects(), 1);
  {
    ComObject sheets = app.ReadObject("Worksheets");
    ComObject sheet = sheets.ReadObject("Item", {1});
    // The root, Worksheets and Item(1) make three; leaving the block releases the last two.
    EXPECT_EQ(server.LiveObjects(), 3);
  }
  EXPECT_EQ(server.LiveObjects(), 1);
}

TEST(ScriptedServer, RegisteredProgIdCreatesTheRootUntilTheServerEnds) {
  // Declared outside the block, so it still holds the root after the server has ended; a new
  // creation fails all the same.
  ComObject cell;
  {
    ScriptedServer server;
    server.Register("Excel.Application");
    ASSERT_TRUE(ComObject::Create(cell, "excel.application"));
    EXPECT_EQ(cell.get(), server.root());
  }
  ComObject other;
  EXPECT_FALSE(ComObject::Create(other, "Excel.Application"));
}

TEST(ScriptedServer, DeclaredOutputsAreLeftInTheCallersVariable) {
  ScriptedServer server(false);
  server.root()->Declare("Find", MemberKind::Method, {kOutputParam});
  Response response;
  response.result = Variant::Bool(true);
  // Output 0 belongs to the first parameter, which was declared as an output, so it replaces "x"
  // in the caller's variable. The line still shows the value that was passed in.
  response.outputs[0] = Variant::FromText("found");
  server.root()->Script("find", response);
  Text what = "x";
  // Find, find and FIND all name the same member; the line keeps the caller's spelling.
  EXPECT_TRUE(server.Application().CallBool("FIND", {Arg::Ref(what)}));
  EXPECT_EQ(what, "found");
  EXPECT_EQ(server.Lines(), (Lines{"call FIND(ref \"x\")"}));
}

TEST(ScriptedServer, DeclaredChildrenAndPutsByReference) {
  ScriptedServer server(false);
  auto font = server.root()->Child("Font");
  font->SetLenient(false);
  font->Declare("Name", MemberKind::PropertyPutRef, {kVariantParam});
  server.root()->Declare("Font", MemberKind::PropertyGet);
  ComObject app = server.Application();
  ComObject f = app.ReadObject("font");
  EXPECT_TRUE(f.Write("Name", app));
  // Size was not declared on the strict font, so the write fails with -3 and leaves no line.
  EXPECT_FALSE(f.Write("Size", 11));
  EXPECT_EQ(AutomationLastError(), -3);
  // A put by reference is recorded with "set". Its path uses the child's own name, Font, although
  // the read was spelled font.
  EXPECT_EQ(server.Lines(), (Lines{"font", "set Font.Name := obj <nothing>"}));
  EXPECT_EQ(server.Paths(), (Lines{"set Font.Name := obj <nothing>"}));
}

TEST(ScriptedServer, AnObjectUsedOnlyAsAnArgumentKeepsItsOwnPath) {
  ScriptedServer server;
  ComObject app = server.Application();
  Variant source;
  // The range is no prefix of the Create call, so Paths() keeps it as an entry of its own, while
  // PivotCaches is folded into the call. Inside a Variant the object prints with its path.
  source.Set(app.ReadObject("Range", {"A1:B2"}));
  app.ReadObject("PivotCaches").CallObject("Create", {1, source});
  EXPECT_EQ(server.Paths(),
            (Lines{"Range(\"A1:B2\")", "call PivotCaches.Create(int 1, var <Range(\"A1:B2\")>)"}));
}

}  // namespace
}  // namespace rc::testing
