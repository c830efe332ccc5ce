// A scripted automation server for transcript tests: objects that declare members, answer with scripted
// results, and record every invocation as one line of a shared transcript.
//
// Line format (one string per invocation), built from the object's label and the step:
//   property get   Worksheets.Item(ref int 2)          a get without arguments: Worksheets
//   method         call Worksheets.Item(ref int 2).Range(ref "A1").Delete(int -4159)
//                                                      a method without arguments: call Range(...).Interior()
//   property put   Worksheets.Item(ref int 1).Name := ref "Data"
//   put by ref     set Range(ref "A1").Font := obj <Font>
// The root's label is empty; an object that a step returns is labelled with that step's path, without the
// "call " prefix (a method without arguments keeps its "()").
// An argument is a form prefix, then its value:
//   forms    nothing (by value), "ref " (by reference), "var " (inside a Variant), "obj " (a plain object),
//            "-" alone (omitted)
//   values   int 2, short 2, byte 2, double 1.5, float 1.5, bool true, "text" (as UTF-8), date 2024/1/2,
//            empty, null, - (missing), error 0x80004005, <label> (an object; <nothing> for a null one,
//            <object> for one not scripted here), bytes[3], array[2x3]
// So an empty Variant argument reads "var -", a MakeVariant-style integer 0 "var int 0".
//
// A transcript test:
//   ScriptedServer server;                          // lenient: every member path is accepted
//   server.Answer("Worksheets.Count", Variant::Int(3));
//   ... run the operation on server.Application() ...
//   EXPECT_EQ(server.Paths(), (Lines{"call Range(ref \"A1\").Delete(int -4159)"}));
//   EXPECT_EQ(server.LiveObjects(), 1);  // every intermediate object was released
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/com_object.h"
#include "platform/automation/dispatch_object.h"

namespace rc::testing {

class ScriptedObject;
struct ServerState;

using Lines = std::vector<std::string>;

// Parameter declarations for ScriptedObject::Declare.
inline constexpr ParamInfo kVariantParam{};
inline constexpr ParamInfo kObjectParam{ParamType::Dispatch};
inline constexpr ParamInfo kUnknownParam{ParamType::Unknown};
inline constexpr ParamInfo kOptionalParam{ParamType::Variant, false, false, true};
inline constexpr ParamInfo kOutputParam{ParamType::Variant, true, true, false};

// One recorded invocation.
struct Step {
  std::string object;                    // label of the invoked object
  std::string member;                    // as the caller spelled it
  MemberKind kind = MemberKind::Method;  // as bound
  std::vector<InvokeArg> args;
  std::string line;  // the one-line form above
  bool operator==(const Step& other) const { return line == other.line; }
};

// How a member answers: a result (a value or Variant::Object(child)), or a failure status; values left in
// by-reference parameters, by 0-based argument position.
struct Response {
  Variant result;
  InvokeStatus status = InvokeStatus::Ok;
  std::map<int, Variant> outputs;
};

class ScriptedServer {
 public:
  // A lenient root accepts every member name (see ScriptedObject::SetLenient).
  explicit ScriptedServer(bool lenient = true);
  ~ScriptedServer();  // unregisters what Register registered
  ScriptedServer(const ScriptedServer&) = delete;
  ScriptedServer& operator=(const ScriptedServer&) = delete;

  // The root object, labelled "".
  const std::shared_ptr<ScriptedObject>& root() const { return root_; }
  // A new reference to the root.
  ComObject Application() const;
  // ComObject::Create(cell, progid) hands out the root while this server lives.
  void Register(std::string_view progid = "Excel.Application");

  // Scripting by line: an invocation whose line (exactly as in Lines()) equals line answers so. These take
  // precedence over what the invoked object itself scripts.
  void Answer(std::string_view line, const Variant& result);
  void Fail(std::string_view line, InvokeStatus status);
  void Script(std::string_view line, Response response);
  // The object that the invocation with this line returns, created (lenient, labelled with the line without
  // its "call " prefix) on first use; script or declare its members before the code under test runs.
  std::shared_ptr<ScriptedObject> Object(std::string_view line);

  // The transcript: every invocation on any object of this server, in order.
  const std::vector<Step>& Steps() const;
  std::vector<std::string> Lines() const;
  // Only the invocations whose returned object no later invocation used: each a whole member path.
  std::vector<std::string> Paths() const;
  void ClearTranscript();

  // Objects of this server still alive (the root included): shows that intermediate objects were released.
  int LiveObjects() const;

 private:
  std::shared_ptr<ServerState> state_;
  std::shared_ptr<ScriptedObject> root_;
  std::vector<std::string> registered_;
};

class ScriptedObject : public DispatchObject, public std::enable_shared_from_this<ScriptedObject> {
 public:
  ScriptedObject(std::shared_ptr<ServerState> state, std::string label, bool lenient);
  ~ScriptedObject() override;

  const std::string& label() const { return label_; }
  int id() const { return id_; }  // unique within its server

  // Declares a member (one entry per kind; declare the same name again for another kind).
  ScriptedObject& Declare(std::string name, MemberKind kind, std::vector<ParamInfo> params = {},
                          bool varArgs = false);
  // Lenient: a name that is not declared binds as a property get and as a method with a variable list of
  // Variant arguments, and answers with a new lenient child object labelled with the step's path; a declared
  // member that is not scripted answers empty. Strict objects know only their declared members (-3).
  void SetLenient(bool lenient) { lenient_ = lenient; }
  // Lack of a dispatch interface (-2) or of type information (-4).
  void SetNoDispatch() { hasDispatch_ = false; }
  void SetNoTypeInfo() { hasTypeInfo_ = false; }

  // Scripting by member name (any case, any kind bound, any arguments).
  ScriptedObject& Answer(std::string_view member, const Variant& result);
  ScriptedObject& Fail(std::string_view member, InvokeStatus status);
  ScriptedObject& Script(std::string_view member, Response response);
  // A child answering the member; created (lenient, labelled with the member name) on first use.
  std::shared_ptr<ScriptedObject> Child(std::string_view member);

  bool HasDispatch() const override { return hasDispatch_; }
  bool HasTypeInfo() const override { return hasTypeInfo_; }
  // Entries come back spelled as asked, so the transcript shows the caller's spelling.
  std::vector<MemberInfo> FindMembers(std::string_view name) override;
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override;

 private:
  std::shared_ptr<ServerState> state_;
  std::string label_;
  int id_ = 0;
  bool lenient_;
  bool hasDispatch_ = true;
  bool hasTypeInfo_ = true;
  std::vector<MemberInfo> members_;
  std::map<std::string, Response> answers_;  // by lower-case member name
};

// The text forms used in lines, for tests that build expectations piecewise.
std::string DescribeValue(const Variant& value);
std::string DescribeArg(const InvokeArg& arg);

}  // namespace rc::testing
