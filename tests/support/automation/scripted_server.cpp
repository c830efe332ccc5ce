// The scripted server: lenient or declared members, answers by line or by member name, and the transcript.
#include "tests/support/automation/scripted_server.h"
#include "platform/text/ascii_case.h"

#include <cstdio>

namespace rc::testing {

// The server and each of its objects share one instance through shared_ptr. Objects stored in
// byLine or in the arguments of steps hold this state in turn, which makes a cycle that the
// server's destructor breaks by clearing both containers.
struct ServerState {
  std::vector<Step> steps;
  // Per step: the id of the invoked object and of the object it returned (0 for none).
  std::vector<std::pair<int, int>> objectIds;
  // std::less<> lets find take a string_view without building a string. Keys are compared exactly,
  // case and spacing included.
  std::map<std::string, Response, std::less<>> byLine;
  // Ids start at 1 because 0 in objectIds means that no object was returned.
  int nextId = 1;
  int live = 0;
};

namespace {

std::string Join(std::string_view label, std::string_view segment) {
  return label.empty() ? std::string(segment) : std::string(label) + "." + std::string(segment);
}

// count must not exceed args.size(); Segment passes one less than the size to leave out a put's
// value.
std::string ArgList(const std::vector<InvokeArg>& args, size_t count) {
  std::string out;
  for (size_t i = 0; i < count; ++i) out += (i ? ", " : "") + DescribeArg(args[i]);
  return out;
}

// The path of an invocation, without the kind marker and without a put's value.
std::string Segment(const MemberInfo& member, const std::vector<InvokeArg>& args) {
  // A put carries its new value as the last argument, after any index arguments. Cells with the
  // arguments (ref int 1, ref "x") gives count 1 and the segment Cells(ref int 1); LineOf then
  // appends := ref "x".
  bool isPut = member.kind == MemberKind::PropertyPut || member.kind == MemberKind::PropertyPutRef;
  size_t count = isPut && !args.empty() ? args.size() - 1 : args.size();
  if (count == 0 && member.kind != MemberKind::Method) return member.name;
  return member.name + "(" + ArgList(args, count) + ")";
}

std::string LineOf(const std::string& path, const MemberInfo& member, const std::vector<InvokeArg>& args) {
  switch (member.kind) {
    case MemberKind::PropertyGet:
      return path;
    case MemberKind::Method:
      return "call " + path;
    case MemberKind::PropertyPut:
      return path + " := " + (args.empty() ? std::string("-") : DescribeArg(args.back()));
    case MemberKind::PropertyPutRef:
      return "set " + path + " := " + (args.empty() ? std::string("-") : DescribeArg(args.back()));
  }
  return path;
}

// Yields the same label that Invoke gives a lenient child, so call Range(ref "A1") becomes
// Range(ref "A1") and steps on either object read alike.
std::string PathOfLine(std::string_view line) {
  constexpr std::string_view kCall = "call ";
  if (line.substr(0, kCall.size()) == kCall) line.remove_prefix(kCall.size());
  return std::string(line);
}

// Declared ahead because Invoke uses it before its definition further down.
int IdOf(const Variant& v);

Response Returning(const Variant& result) {
  Response out;
  out.result = result;
  return out;
}

Response Failing(InvokeStatus status) {
  Response out;
  out.status = status;
  return out;
}

}  // namespace

// ---- ScriptedServer

ScriptedServer::ScriptedServer(bool lenient)
    : state_(std::make_shared<ServerState>()), root_(std::make_shared<ScriptedObject>(state_, "", lenient)) {}

ScriptedServer::~ScriptedServer() {
  for (const std::string& progid : registered_) UnregisterServer(progid);
  // Objects scripted by line, and objects passed as arguments of recorded steps, hold the state; let them go
  // with the server.
  state_->byLine.clear();
  // Each object released here lowers state_->live in its destructor, which works because the
  // server still holds the state at this point.
  state_->steps.clear();
}

ComObject ScriptedServer::Application() const { return ComObject(root_); }

void ScriptedServer::Register(std::string_view progid) {
  // The factory holds the root weakly, so a registration does not extend its life; once the root
  // is gone, lock yields null.
  std::weak_ptr<ScriptedObject> root = root_;
  RegisterServer(progid, [root]() -> std::shared_ptr<DispatchObject> { return root.lock(); });
  registered_.emplace_back(progid);
}

void ScriptedServer::Answer(std::string_view line, const Variant& result) {
  state_->byLine[std::string(line)] = Returning(result);
}

void ScriptedServer::Fail(std::string_view line, InvokeStatus status) {
  state_->byLine[std::string(line)] = Failing(status);
}

void ScriptedServer::Script(std::string_view line, Response response) {
  state_->byLine[std::string(line)] = std::move(response);
}

std::shared_ptr<ScriptedObject> ScriptedServer::Object(std::string_view line) {
  auto it = state_->byLine.find(line);
  // An object already scripted for this line is returned again, so repeated calls configure the
  // same one. Any other answer is replaced below, along with its status and outputs.
  if (it != state_->byLine.end() && it->second.result.Type() == VariantType::Object)
    if (auto existing = std::dynamic_pointer_cast<ScriptedObject>(it->second.result.AsObject()))
      return existing;
  auto child = std::make_shared<ScriptedObject>(state_, PathOfLine(line), true);
  state_->byLine[std::string(line)] = Returning(Variant::Object(child));
  return child;
}

const std::vector<Step>& ScriptedServer::Steps() const { return state_->steps; }

std::vector<std::string> ScriptedServer::Lines() const {
  std::vector<std::string> out;
  for (const Step& step : state_->steps) out.push_back(step.line);
  return out;
}

// A step is dropped when a later step was invoked on the object it returned. With root id 1, Range
// followed by Delete records (1, 2) and (2, 3): the first is dropped because the second starts at
// 2, and the second stays because nothing starts at 3. An object used only as an argument does not
// count as used. Ids are compared because they stay unique after an object is released, unlike
// addresses.
std::vector<std::string> ScriptedServer::Paths() const {
  std::vector<std::string> out;
  const auto& ids = state_->objectIds;
  for (size_t i = 0; i < ids.size(); ++i) {
    bool used = false;
    for (size_t j = i + 1; j < ids.size() && !used; ++j)
      used = ids[i].second != 0 && ids[j].first == ids[i].second;
    if (!used) out.push_back(state_->steps[i].line);
  }
  return out;
}

void ScriptedServer::ClearTranscript() {
  // steps and objectIds are parallel and must be cleared together, since Paths indexes both with
  // the same i. Scripted answers and nextId stay, so objects obtained earlier keep distinct ids.
  state_->steps.clear();
  state_->objectIds.clear();
}

int ScriptedServer::LiveObjects() const { return state_->live; }

// ---- ScriptedObject

ScriptedObject::ScriptedObject(std::shared_ptr<ServerState> state, std::string label, bool lenient)
    : state_(std::move(state)), label_(std::move(label)), lenient_(lenient) {
  ++state_->live;
  id_ = state_->nextId++;
}

ScriptedObject::~ScriptedObject() { --state_->live; }

ScriptedObject& ScriptedObject::Declare(std::string name, MemberKind kind, std::vector<ParamInfo> params,
                                        bool varArgs) {
  members_.push_back(MemberInfo{std::move(name), kind, std::move(params), varArgs});
  return *this;
}

ScriptedObject& ScriptedObject::Answer(std::string_view member, const Variant& result) {
  // A later script for the same name, in any case, replaces the earlier one.
  answers_[AsciiLower(member)] = Returning(result);
  return *this;
}

ScriptedObject& ScriptedObject::Fail(std::string_view member, InvokeStatus status) {
  answers_[AsciiLower(member)] = Failing(status);
  return *this;
}

ScriptedObject& ScriptedObject::Script(std::string_view member, Response response) {
  answers_[AsciiLower(member)] = std::move(response);
  return *this;
}

std::shared_ptr<ScriptedObject> ScriptedObject::Child(std::string_view member) {
  auto it = answers_.find(AsciiLower(member));
  if (it != answers_.end() && it->second.result.Type() == VariantType::Object)
    if (auto existing = std::dynamic_pointer_cast<ScriptedObject>(it->second.result.AsObject()))
      return existing;
  // The label has no arguments, because one child answers the member whatever is passed. Under the
  // root, Child("Item") gives lines such as Item.Name, not Item(ref int 1).Name.
  auto child = std::make_shared<ScriptedObject>(state_, Join(label_, member), true);
  answers_[AsciiLower(member)] = Returning(Variant::Object(child));
  return child;
}

std::vector<MemberInfo> ScriptedObject::FindMembers(std::string_view name) {
  std::vector<MemberInfo> found;
  std::string key = AsciiLower(name);
  for (const MemberInfo& member : members_) {
    if (AsciiLower(member.name) != key) continue;
    found.push_back(member);
    // Only the returned copy is respelled; the declaration keeps its own spelling.
    found.back().name = std::string(name);
  }
  // One declaration of any kind turns this fallback off for that name, so a lenient object then
  // offers only the declared kinds.
  if (found.empty() && lenient_) {
    for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::PropertyPut, MemberKind::Method})
      found.push_back(MemberInfo{std::string(name), kind, {}, true});
  }
  return found;
}

InvokeStatus ScriptedObject::Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) {
  const std::string path = Join(label_, Segment(member, args));
  // The arguments are copied and the line is built before any outputs are written, so the
  // transcript shows what the caller passed in.
  Step step{label_, member.name, member.kind, args, LineOf(path, member, args)};

  Response answer;
  bool isPut = member.kind == MemberKind::PropertyPut || member.kind == MemberKind::PropertyPutRef;
  bool declared = false;
  for (const MemberInfo& m : members_) declared = declared || AsciiLower(m.name) == AsciiLower(member.name);
  // A script for the whole line wins over one for the member name. With neither, the answer stays
  // Ok with a default result, as for puts and declared members.
  if (auto byLine = state_->byLine.find(step.line); byLine != state_->byLine.end()) {
    answer = byLine->second;
  } else if (auto byName = answers_.find(AsciiLower(member.name)); byName != answers_.end()) {
    answer = byName->second;
  } else if (lenient_ && !declared && !isPut) {
    // Each invocation creates a new object with its own id. The transcript keeps only that id, so
    // the object's life depends on whoever holds the result.
    answer.result = Variant::Object(std::make_shared<ScriptedObject>(state_, path, true));
  }

  state_->steps.push_back(std::move(step));
  // Failed invocations are recorded too, with 0 as the returned object.
  state_->objectIds.emplace_back(id_, answer.status == InvokeStatus::Ok ? IdOf(answer.result) : 0);
  if (answer.status != InvokeStatus::Ok) return answer.status;
  // Reached only on success: a failure leaves args and result untouched. Positions outside args
  // are skipped, and an argument keeps its form.
  for (const auto& [index, value] : answer.outputs)
    if (index >= 0 && static_cast<size_t>(index) < args.size()) args[index].value = value;
  result = answer.result;
  return InvokeStatus::Ok;
}

// ---- descriptions

namespace {

// Gives 0 for a non-object, a null object and an object of another class, so no later step can
// match it in Paths.
int IdOf(const Variant& v) {
  if (v.Type() != VariantType::Object) return 0;
  auto* object = dynamic_cast<ScriptedObject*>(v.AsObject().get());
  return object ? object->id() : 0;
}

}  // namespace

std::string DescribeValue(const Variant& value) {
  char buf[64];
  switch (value.Type()) {
    case VariantType::Empty:
      return "empty";
    case VariantType::Null:
      return "null";
    case VariantType::Int8:
      return "byte " + std::to_string(value.AsInt());
    case VariantType::Int16:
      return "short " + std::to_string(value.AsInt());
    case VariantType::Int32:
      return "int " + std::to_string(value.AsInt());
    case VariantType::Double:
      return "double " + value.GetText();
    case VariantType::Float:
      return "float " + value.GetText();
    case VariantType::Bool:
      return value.AsBool() ? "bool true" : "bool false";
    case VariantType::String:
      return "\"" + ToUtf8(FromUtf16(value.AsString())) + "\"";
    case VariantType::Date:
      return "date " + value.GetText();
    case VariantType::Object: {
      if (!value.AsObject()) return "<nothing>";
      auto* object = dynamic_cast<ScriptedObject*>(value.AsObject().get());
      if (!object) return "<object>";
      return "<" + (object->label().empty() ? std::string("root") : object->label()) + ">";
    }
    case VariantType::Bytes:
      return "bytes[" + std::to_string(value.AsBytes().size()) + "]";
    case VariantType::Array: {
      std::string out = "array[";
      for (size_t i = 0; i < value.Extents().size(); ++i)
        out += (i ? "x" : "") + std::to_string(value.Extents()[i]);
      return out + "]";
    }
    // A missing argument is an error value too, so it is tested before the code is printed.
    case VariantType::Error:
      if (value.IsMissing()) return "-";
      // The cast prints a negative code as its 32-bit pattern: -2147467259 becomes 0x80004005.
      std::snprintf(buf, sizeof buf, "error 0x%08X", static_cast<unsigned>(value.AsInt()));
      return buf;
  }
  return "?";
}

// An omitted argument and a missing value passed by value both read "-", so a line does not tell
// them apart.
std::string DescribeArg(const InvokeArg& arg) {
  switch (arg.form) {
    case ArgForm::Omitted:
      return "-";
    case ArgForm::ByValue:
      return DescribeValue(arg.value);
    case ArgForm::ByRef:
      return "ref " + DescribeValue(arg.value);
    case ArgForm::AsVariant:
      return "var " + DescribeValue(arg.value);
    case ArgForm::Object:
      return "obj " + DescribeValue(arg.value);
  }
  return "?";
}

}  // namespace rc::testing
