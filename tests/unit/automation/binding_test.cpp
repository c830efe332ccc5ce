// Binding orders, argument conversions, write-back and result conversions of the late-bound operations.
#include <gtest/gtest.h>

#include "tests/support/automation/scripted_server.h"

namespace rc::testing {
namespace {

using Kinds = std::vector<MemberKind>;

// This and the next constant each set just one of the two flags for passing by reference and for
// output. The write-back table uses them to show that neither flag alone lets the server change
// the caller's variable.
constexpr ParamInfo kByRefOnly{ParamType::Variant, true, false, false};
constexpr ParamInfo kOutputByValue{ParamType::Variant, false, true, false};

enum class Op { Read, Write, Call };

// Runs one operation of the given binding mode on root and returns the code it left.
int RunOp(const ComObject& object, Op op, std::string_view name) {
  // The results are thrown away on purpose: these cases look only at the code and at the steps the
  // server recorded.
  switch (op) {
    case Op::Read:
      object.ReadVariant(name);
      break;
    case Op::Write:
      object.Write(name, 1);
      break;
    case Op::Call:
      object.Call(name);
      break;
  }
  return AutomationLastError();
}

// The declared kinds are listed in varying order to show that the order of declaration does not
// decide. Where code is not 0, bound is left as {} and is not looked at.
struct BindCase {
  Kinds declared;
  Op op;
  int code;
  MemberKind bound;
};

// Read tries PropertyGet, then Method. Write tries PropertyPut, PropertyPutRef, then Method. Call
// tries Method, PropertyGet, PropertyPut, then PropertyPutRef. The first kind that is declared
// wins, and if none fits the code is -3. For example, {PropertyGet, Method} gives PropertyGet to a
// Read but Method to a Write.
TEST(Binding, OrdersOfReadWriteAndCall) {
  using K = MemberKind;
  const BindCase cases[] = {
      {{K::PropertyGet, K::Method}, Op::Read, 0, K::PropertyGet},
      {{K::Method, K::PropertyGet}, Op::Read, 0, K::PropertyGet},
      {{K::Method}, Op::Read, 0, K::Method},
      {{K::PropertyPut, K::PropertyPutRef}, Op::Read, -3, {}},
      {{K::PropertyPut, K::PropertyPutRef, K::Method}, Op::Write, 0, K::PropertyPut},
      {{K::Method, K::PropertyPutRef}, Op::Write, 0, K::PropertyPutRef},
      {{K::PropertyGet, K::Method}, Op::Write, 0, K::Method},
      {{K::PropertyGet}, Op::Write, -3, {}},
      {{K::PropertyPutRef, K::PropertyPut, K::PropertyGet, K::Method}, Op::Call, 0, K::Method},
      {{K::PropertyPutRef, K::PropertyPut, K::PropertyGet}, Op::Call, 0, K::PropertyGet},
      {{K::PropertyPutRef, K::PropertyPut}, Op::Call, 0, K::PropertyPut},
      {{K::PropertyPutRef}, Op::Call, 0, K::PropertyPutRef},
      {{}, Op::Call, -3, {}},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const BindCase& c = cases[i];
    // A server made with false binds only what the test declares. The default one also accepts
    // undeclared names, which other tests here rely on.
    ScriptedServer server(false);
    // The last argument lifts the limit on the argument count, so Read with no argument and Write
    // with one both pass and only the kind matters.
    for (MemberKind kind : c.declared) server.root()->Declare("Visible", kind, {kVariantParam}, true);
    EXPECT_EQ(RunOp(server.Application(), c.op, "Visible"), c.code) << "case " << i;
    if (c.code == 0) {
      // One step means that the kinds passed over were never invoked. The assertion also protects
      // the index on the next line.
      ASSERT_EQ(server.Steps().size(), 1u) << "case " << i;
      EXPECT_EQ(server.Steps()[0].kind, c.bound) << "case " << i;
    } else {
      EXPECT_TRUE(server.Steps().empty()) << "case " << i;
    }
  }
}

TEST(Binding, NamesMatchWithoutRegardToCase) {
  for (std::string_view name : {"ActiveSheet", "activesheet", "ACTIVESHEET", "aCTIVEsHEET"}) {
    ScriptedServer server(false);
    server.root()->Declare("ActiveSheet", MemberKind::PropertyGet).Answer("ActiveSheet", Variant::Int(7));
    EXPECT_EQ(server.Application().ReadNumber(name), 7) << name;
    EXPECT_EQ(AutomationLastError(), 0) << name;
  }
}

// Each failure arises before anything is invoked, so all operations must behave alike: return
// their empty result, leave the same code and send nothing to the server.
TEST(Binding, FailuresBeforeTheInvocationGiveTheFailureResults) {
  struct Case {
    const char* what;
    int code;
  };
  // The code also selects what gets broken below: -1 clears the handle, -2 and -4 strip the server
  // object, -3 misspells the name.
  for (Case c :
       {Case{"empty", -1}, Case{"no dispatch", -2}, Case{"unknown name", -3}, Case{"no type info", -4}}) {
    ScriptedServer server(false);
    // The member would answer 5 if it were reached, so the empty and zero results below cannot
    // have come from the server.
    server.root()->Declare("Name", MemberKind::PropertyGet).Answer("Name", Variant::Int(5));
    ComObject object = server.Application();
    if (c.code == -1) object.Clear();
    if (c.code == -2) server.root()->SetNoDispatch();
    if (c.code == -4) server.root()->SetNoTypeInfo();
    const char* name = c.code == -3 ? "Nmae" : "Name";
    // Each operation overwrites the code, so it has to be checked straight after the call it
    // belongs to.
    auto expectCode = [&](const char* op) {
      EXPECT_EQ(AutomationLastError(), c.code) << c.what << ", " << op;
    };
    EXPECT_EQ(object.ReadText(name), "");
    expectCode("ReadText");
    EXPECT_EQ(object.ReadNumber(name), 0);
    expectCode("ReadNumber");
    EXPECT_FALSE(object.ReadBool(name));
    expectCode("ReadBool");
    EXPECT_TRUE(object.ReadObject(name).IsEmpty());
    expectCode("ReadObject");
    EXPECT_TRUE(object.ReadVariant(name).IsEmpty());
    expectCode("ReadVariant");
    object.Call(name);
    expectCode("Call");
    EXPECT_EQ(object.CallText(name), "");
    expectCode("CallText");
    EXPECT_EQ(object.CallNumber(name), 0);
    expectCode("CallNumber");
    EXPECT_FALSE(object.CallBool(name));
    expectCode("CallBool");
    EXPECT_TRUE(object.CallObject(name).IsEmpty());
    expectCode("CallObject");
    EXPECT_TRUE(object.CallVariant(name).IsEmpty());
    expectCode("CallVariant");
    EXPECT_FALSE(object.Write(name, 1));
    expectCode("Write");
    EXPECT_TRUE(server.Steps().empty()) << c.what;
  }
}

TEST(Binding, SuccessResetsTheCode) {
  ScriptedServer server;
  // An empty object leaves -1, and a later success on a different object sets the code back to 0.
  // The code is therefore shared between objects: read it before the next operation, whichever
  // object that uses.
  ComObject().ReadText("Name");
  ASSERT_EQ(AutomationLastError(), -1);
  server.Application().Call("Calculate");
  EXPECT_EQ(AutomationLastError(), 0);
}

// A property put takes the indices first and the value last, and the log prints that value behind
// the := sign.
TEST(Binding, WriteAsPropertyPassesTheValueAsThePutArgument) {
  ScriptedServer server(false);
  server.root()->Declare("Cells", MemberKind::PropertyPut, {kVariantParam, kVariantParam, kVariantParam});
  ComObject app = server.Application();
  EXPECT_TRUE(app.Write("Cells", {1, 2}, "x"));
  EXPECT_TRUE(app.Write("Cells", {1, Arg::Omitted()}, "y"));  // a trailing omitted index is dropped
  EXPECT_TRUE(app.Write("Cells", 5));
  EXPECT_EQ(server.Lines(),
            (Lines{"Cells(int 1, int 2) := \"x\"", "Cells(int 1) := \"y\"", "Cells := int 5"}));
  // The put value counts among the arguments: index 1 and "y" remain after the omitted index is
  // dropped.
  EXPECT_EQ(server.Steps()[1].args.size(), 2u);
}

// Bound to a method, the value is simply the last argument. The omitted index now stands before it
// and is no longer trailing, so it must stay as a placeholder; dropping it would move "v" into the
// second parameter.
TEST(Binding, WriteAsMethodPassesAllArgumentsInOrder) {
  ScriptedServer server(false);
  server.root()->Declare("SetValue", MemberKind::Method, {kVariantParam, kVariantParam, kVariantParam});
  ComObject app = server.Application();
  EXPECT_TRUE(app.Write("SetValue", {1, Arg::Omitted()}, "v"));
  EXPECT_EQ(server.Lines(), (Lines{"call SetValue(int 1, -, \"v\")"}));
  EXPECT_TRUE(server.Steps()[0].args[1].value.IsMissing());
}

TEST(Binding, WriteIsFalseWhenUnboundAndWhenRejected) {
  ScriptedServer server(false);
  server.root()
      ->Declare("Value", MemberKind::PropertyPut, {kVariantParam})
      .Fail("Value", InvokeStatus::TypeMismatch);
  ComObject app = server.Application();
  // The misspelled name finds no member and never reaches the server. The second write is sent and
  // then rejected there, so both return false but only the second leaves a line in the log.
  EXPECT_FALSE(app.Write("Valeu", 1));
  EXPECT_EQ(AutomationLastError(), -3);
  EXPECT_FALSE(app.Write("Value", 1));
  EXPECT_EQ(AutomationLastError(), -16);
  EXPECT_EQ(server.Lines(), (Lines{"Value := int 1"}));
}

TEST(Arguments, OmittedAndEmptyVariantArguments) {
  struct Case {
    Args args;
    std::string line;
  };
  Variant empty;
  // Only omitted arguments at the end are cut off. In {Omitted, 2} the gap is kept, printed as a
  // dash, because the 2 must stay second; in {Omitted, Omitted} both go and the call has no
  // arguments.
  const Case cases[] = {
      {{1, Arg::Omitted(), Arg::Omitted()}, "call Add(int 1)"},
      {{Arg::Omitted(), 2}, "call Add(-, int 2)"},
      {{Arg::Omitted(), Arg::Omitted()}, "call Add()"},
      {{empty, 2}, "call Add(var -, int 2)"},
      {{1, empty}, "call Add(int 1, var -)"},  // an empty Variant is passed, as missing, not dropped
      {{Variant::Int(0)}, "call Add(var int 0)"},
  };
  for (const Case& c : cases) {
    ScriptedServer server(false);
    server.root()->Declare("Add", MemberKind::Method, {kVariantParam, kVariantParam, kVariantParam});
    server.Application().Call("Add", c.args);
    EXPECT_EQ(AutomationLastError(), 0) << c.line;
    EXPECT_EQ(server.Lines(), Lines{c.line});
  }
}

TEST(Arguments, MissingArgumentsCarryTheParamNotFoundError) {
  ScriptedServer server(false);
  server.root()->Declare("Add", MemberKind::Method, {kVariantParam, kVariantParam, kVariantParam});
  // The zero at the end is a real argument, so the two before it are not trailing and all three
  // arrive.
  server.Application().Call("Add", {Arg::Omitted(), Variant(), Variant::Int(0)});
  const std::vector<InvokeArg>& args = server.Steps().at(0).args;
  ASSERT_EQ(args.size(), 3u);
  EXPECT_EQ(args[0].form, ArgForm::Omitted);
  // This is the COM code DISP_E_PARAMNOTFOUND, the usual mark for an argument left out. It does
  // not fit a signed 32-bit literal, hence the cast, which gives -2147352572.
  EXPECT_EQ(args[0].value, Variant::Error(static_cast<int32_t>(0x80020004u)));
  // An omitted argument and an empty Variant both arrive as missing, and only the form tells them
  // apart.
  EXPECT_EQ(args[1].form, ArgForm::AsVariant);
  EXPECT_TRUE(args[1].value.IsMissing());
  EXPECT_EQ(args[2].form, ArgForm::AsVariant);
  EXPECT_EQ(args[2].value, Variant::Int(0));
}

TEST(Arguments, ValuesBecomeTheirAutomationTypes) {
  ScriptedServer server;
  Text text = T("甲");
  int i = 3;
  double d = 2.5;
  float f = 0.5f;
  bool b = true;
  // The first six arguments are plain values and the other five are references to variables, which
  // is what the k < 6 check below relies on. A float stays Float and a double stays Double.
  server.Application().Call("M", {T("乙"), 7, true, false, 1.25f, 0.1, Arg::Ref(text), Arg::Ref(i),
                                  Arg::Ref(d), Arg::Ref(f), Arg::Ref(b)});
  const std::vector<InvokeArg>& args = server.Steps().at(0).args;
  const std::vector<Variant> expected = {
      Variant::String(u"乙"), Variant::Int(7),      Variant::Bool(true),    Variant::Bool(false),
      Variant::Float(1.25f),  Variant::Double(0.1), Variant::String(u"甲"), Variant::Int(3),
      Variant::Double(2.5),   Variant::Float(0.5f), Variant::Bool(true),
  };
  ASSERT_EQ(args.size(), expected.size());
  for (size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(args[k].value, expected[k]) << k;
    EXPECT_EQ(args[k].form, k < 6 ? ArgForm::ByValue : ArgForm::ByRef) << k;
  }
  // Automation represents true as -1, not 1, so a Bool read as an integer gives -1.
  EXPECT_EQ(args[2].value.AsInt(), -1);
}

// An object passed directly arrives only where the parameter is declared as an object type. For a
// Variant parameter it turns into a null object, still with the form Object. To get an object
// through there, wrap it in a Variant first, as the fourth argument does.
TEST(Arguments, AnObjectReachesOnlyObjectTypedParameters) {
  ScriptedServer server(false);
  server.root()->Declare("Take", MemberKind::Method,
                         {kObjectParam, kUnknownParam, kVariantParam, kVariantParam});
  ComObject range(server.Object("Range"));
  Variant wrapped;
  wrapped.Set(range);
  server.Application().Call("Take", {range, range, range, wrapped});
  const std::vector<InvokeArg>& args = server.Steps().at(0).args;
  ASSERT_EQ(args.size(), 4u);
  EXPECT_EQ(args[0].value, Variant::Object(range.get()));
  EXPECT_EQ(args[1].value, Variant::Object(range.get()));
  EXPECT_EQ(args[2].value, Variant::Object(nullptr));
  EXPECT_EQ(args[2].form, ArgForm::Object);
  EXPECT_EQ(args[3].value, Variant::Object(range.get()));
  EXPECT_EQ(args[3].form, ArgForm::AsVariant);
  EXPECT_EQ(server.Lines(), (Lines{"call Take(obj <Range>, obj <Range>, obj <nothing>, var <Range>)"}));
}

TEST(Arguments, MoreArgumentsThanDeclaredFailWithMinusFive) {
  struct Case {
    bool varArgs;
    Args args;
    int code;
  };
  // The count is taken after trailing omitted arguments are cut: {1, 2, Omitted} is two and fits,
  // while {1, 2, empty Variant} is three against two declared and gives -5. A member with variable
  // arguments has no upper limit.
  const Case cases[] = {
      {false, {1, 2}, 0},
      {false, {1, 2, 3}, -5},
      {false, {1, 2, Arg::Omitted()}, 0},  // trailing omitted arguments do not count
      {false, {1, 2, Variant()}, -5},      // an empty Variant does
      {true, {1, 2, 3, 4}, 0},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    ScriptedServer server(false);
    server.root()->Declare("Two", MemberKind::Method, {kVariantParam, kVariantParam}, cases[i].varArgs);
    server.Application().Call("Two", cases[i].args);
    EXPECT_EQ(AutomationLastError(), cases[i].code) << "case " << i;
    // A call with too many arguments is refused before it is sent.
    EXPECT_EQ(server.Steps().size(), cases[i].code == 0 ? 1u : 0u) << "case " << i;
  }
  ScriptedServer server(false);
  server.root()->Declare("Value", MemberKind::PropertyPut, {kVariantParam, kVariantParam});
  // The put value takes up a declared parameter too. One index plus the value fills both, while
  // two indices plus the value make three and fail.
  EXPECT_TRUE(server.Application().Write("Value", {1}, 2));
  EXPECT_FALSE(server.Application().Write("Value", {1, 2}, 3));
  EXPECT_EQ(AutomationLastError(), -5);
}

TEST(Arguments, WriteBackOnlyForDeclaredOutputsIntoTheCallersVariable) {
  struct Case {
    ParamInfo param;
    bool byRef;
    InvokeStatus status;
    bool written;
  };
  // All conditions must hold together: the parameter is by reference and an output, the caller
  // passed Arg::Ref, and the call succeeded. Each other row breaks one of them and expects the
  // variable to keep "old".
  const Case cases[] = {
      {kOutputParam, true, InvokeStatus::Ok, true},   {kOutputParam, false, InvokeStatus::Ok, false},
      {kByRefOnly, true, InvokeStatus::Ok, false},    {kOutputByValue, true, InvokeStatus::Ok, false},
      {kVariantParam, true, InvokeStatus::Ok, false}, {kOutputParam, true, InvokeStatus::Exception, false},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    ScriptedServer server(false);
    server.root()->Declare("Find", MemberKind::Method, {c.param});
    Response response;
    response.status = c.status;
    // The server offers "new" for argument 0 in each case, so only the conditions decide whether
    // it is stored.
    response.outputs[0] = Variant::FromText("new");
    server.root()->Script("Find", response);
    Text what = "old";
    server.Application().Call("Find", {c.byRef ? Arg::Ref(what) : Arg(what)});
    EXPECT_EQ(what, c.written ? "new" : "old") << "case " << i;
  }
}

TEST(Arguments, WrittenBackValuesTakeTheVariablesType) {
  ScriptedServer server(false);
  server.root()->Declare(
      "Out", MemberKind::Method,
      {kOutputParam, kOutputParam, kOutputParam, kOutputParam, kOutputParam, kOutputParam});
  Response response;
  // The keys are argument positions, counted from 0 in the order the caller wrote them.
  response.outputs = {{0, Variant::Double(2.5)},  {1, Variant::FromText("3.5")},
                      {2, Variant::Int(4)},       {3, Variant::FromText("True")},
                      {4, Variant::Double(0.25)}, {5, Variant::Array({}, {0})}};
  server.root()->Script("Out", response);
  int rounded = 0, fromText = 0;
  Text text;
  bool flag = false;
  float single = 0;
  double untouched = 9;
  // Each value is converted to the type of the variable behind its reference: Int 4 becomes the
  // text "4", and the text "True" becomes a true flag.
  server.Application().Call("Out", {Arg::Ref(rounded), Arg::Ref(fromText), Arg::Ref(text), Arg::Ref(flag),
                                    Arg::Ref(single), Arg::Ref(untouched)});
  // The array for the last argument cannot be stored in a double. That variable keeps its 9 and
  // the call still counts as a success, so the code does not reveal a failed write-back.
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(rounded, 2);   // to nearest, ties to even
  EXPECT_EQ(fromText, 4);  // 3.5 -> 4
  EXPECT_EQ(text, "4");
  EXPECT_TRUE(flag);
  EXPECT_EQ(single, 0.25f);
  EXPECT_EQ(untouched, 9);  // an array does not convert to a number
}

// A result that cannot be converted gives the empty value of the wanted type and code -8. Since 0,
// false or "" can also be genuine answers, only the code tells the two apart.
TEST(Results, ConversionsAndTheirFailures) {
  ScriptedServer server(false);
  auto& root = *server.root();
  const std::pair<const char*, Variant> members[] = {
      {"Number", Variant::Double(12.5)},
      {"NumericText", Variant::FromText("12.5")},
      {"Word", Variant::FromText("abc")},
      {"Truth", Variant::FromText("True")},
      {"Block", Variant::Array({Variant::Int(1), Variant::Int(2)}, {2, 1})},
      {"Sheet", Variant::Object(server.Object("Sheet"))},
      {"Nothing", Variant::Object(nullptr)},
      {"Void", Variant()},
      {"Missing", Variant::Null()},
  };
  for (const auto& [name, value] : members) root.Declare(name, MemberKind::PropertyGet).Answer(name, value);
  ComObject app = server.Application();
  auto code = [] { return AutomationLastError(); };

  EXPECT_EQ(app.ReadText("Number"), "12.5");
  EXPECT_EQ(code(), 0);
  // Conversion works in both directions: a number reads as text above, and text holding a number
  // reads as a number here. Text such as "abc" fails instead of passing as a plain 0.
  EXPECT_EQ(app.ReadNumber("NumericText"), 12.5);
  EXPECT_EQ(code(), 0);
  EXPECT_EQ(app.ReadNumber("Word"), 0);
  EXPECT_EQ(code(), -8);
  EXPECT_TRUE(app.ReadBool("Truth"));
  EXPECT_EQ(code(), 0);
  EXPECT_FALSE(app.ReadBool("Word"));
  EXPECT_EQ(code(), -8);
  EXPECT_EQ(app.ReadText("Block"), "");
  EXPECT_EQ(code(), -8);
  EXPECT_EQ(app.ReadNumber("Block"), 0);
  EXPECT_EQ(code(), -8);
  // ReadVariant converts nothing, so the array that text and number refuse comes through with its
  // dimensions intact.
  EXPECT_EQ(app.ReadVariant("Block"), Variant::Array({Variant::Int(1), Variant::Int(2)}, {2, 1}));
  EXPECT_EQ(code(), 0);
  EXPECT_EQ(app.ReadText("Sheet"), "");
  EXPECT_EQ(code(), -8);
  // Null and an empty result differ: Null cannot become text and gives -8, while a member that
  // returns nothing reads as "" with code 0.
  EXPECT_EQ(app.ReadText("Missing"), "");
  EXPECT_EQ(code(), -8);
  EXPECT_EQ(app.ReadText("Void"), "");
  EXPECT_EQ(code(), 0);
  EXPECT_EQ(app.ReadObject("Sheet").get(), server.Object("Sheet"));
  EXPECT_EQ(code(), 0);
  // A null object is a successful answer. The handle is empty here as it is for the number below,
  // but the code is 0 instead of -8.
  EXPECT_TRUE(app.ReadObject("Nothing").IsEmpty());
  EXPECT_EQ(code(), 0);
  EXPECT_TRUE(app.ReadObject("Void").IsEmpty());
  EXPECT_EQ(code(), 0);
  EXPECT_TRUE(app.ReadObject("Number").IsEmpty());
  EXPECT_EQ(code(), -8);
  // Word is declared only as PropertyGet, so the Call operations fall back to that kind and then
  // convert results by the same rules as the reads.
  EXPECT_TRUE(app.CallObject("Word").IsEmpty());
  EXPECT_EQ(code(), -8);
  EXPECT_EQ(app.CallText("Number"), "12.5");
  EXPECT_EQ(code(), 0);
}

TEST(Results, InvocationStatusesBecomeCodes) {
  // Each status has its own code, from -9 down to -18, separate from the codes for failures before
  // the invocation (-1 to -5) and for failed conversion (-8).
  const std::pair<InvokeStatus, int> cases[] = {
      {InvokeStatus::BadParamCount, -9},     {InvokeStatus::BadVarType, -10},
      {InvokeStatus::Exception, -11},        {InvokeStatus::MemberNotFound, -12},
      {InvokeStatus::NoNamedArgs, -13},      {InvokeStatus::Overflow, -14},
      {InvokeStatus::ParamNotFound, -15},    {InvokeStatus::TypeMismatch, -16},
      {InvokeStatus::ParamNotOptional, -17}, {InvokeStatus::Other, -18},
  };
  for (const auto& [status, code] : cases) {
    ScriptedServer server;
    Response response;
    // The server supplies a result along with the failing status. It must be discarded, so both
    // reads below come back empty.
    response.result = Variant::FromText("ignored");
    response.status = status;
    server.root()->Script("Name", response);
    EXPECT_EQ(server.Application().ReadText("Name"), "") << code;
    EXPECT_EQ(AutomationLastError(), code);
    EXPECT_TRUE(server.Application().ReadVariant("Name").IsEmpty()) << code;
    EXPECT_FALSE(server.Application().Write("Name", 1)) << code;
  }
}

}  // namespace
}  // namespace rc::testing
