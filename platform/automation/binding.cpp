// Binding a name to a member, converting the caller's arguments into the member's declared parameters and
// writing declared outputs back into the caller's variables.
#include "platform/automation/binding.h"

namespace rc {
namespace {

const std::vector<MemberKind>& OrderOf(BindMode mode) {
  static const std::vector<MemberKind> read = {MemberKind::PropertyGet, MemberKind::Method};
  static const std::vector<MemberKind> write = {MemberKind::PropertyPut, MemberKind::PropertyPutRef,
                                                MemberKind::Method};
  static const std::vector<MemberKind> call = {MemberKind::Method, MemberKind::PropertyGet,
                                               MemberKind::PropertyPut, MemberKind::PropertyPutRef};
  return mode == BindMode::Read ? read : mode == BindMode::Write ? write : call;
}

const MemberInfo* Bind(const std::vector<MemberInfo>& members, BindMode mode) {
  for (MemberKind kind : OrderOf(mode))
    for (const MemberInfo& member : members)
      if (member.kind == kind) return &member;
  return nullptr;
}

ArgForm FormOf(const Arg& arg) {
  switch (arg.kind()) {
    case Arg::Kind::Omitted:
      return ArgForm::Omitted;
    case Arg::Kind::Value:
      return ArgForm::ByValue;
    case Arg::Kind::Variant:
      return ArgForm::AsVariant;
    case Arg::Kind::Object:
      return ArgForm::Object;
    default:
      return ArgForm::ByRef;
  }
}

// An omitted argument and an empty Variant travel as missing; an object reaches only a parameter declared
// with an object type, any other parameter gets a null object.
InvokeArg Convert(const Arg& arg, const ParamInfo& param) {
  InvokeArg out{arg.value(), FormOf(arg)};
  switch (arg.kind()) {
    case Arg::Kind::Omitted:
      out.value = Variant::Missing();
      break;
    case Arg::Kind::Variant:
      if (arg.value().IsEmpty()) out.value = Variant::Missing();
      break;
    case Arg::Kind::Object:
      if (param.type == ParamType::Variant) out.value = Variant::Object(nullptr);
      break;
    default:
      break;
  }
  return out;
}

int CodeOf(InvokeStatus status) {
  switch (status) {
    case InvokeStatus::Ok:
      return 0;
    case InvokeStatus::BadParamCount:
      return -9;
    case InvokeStatus::BadVarType:
      return -10;
    case InvokeStatus::Exception:
      return -11;
    case InvokeStatus::MemberNotFound:
      return -12;
    case InvokeStatus::NoNamedArgs:
      return -13;
    case InvokeStatus::Overflow:
      return -14;
    case InvokeStatus::ParamNotFound:
      return -15;
    case InvokeStatus::TypeMismatch:
      return -16;
    case InvokeStatus::ParamNotOptional:
      return -17;
    case InvokeStatus::Other:
      return -18;
  }
  return -18;
}

bool Fail(int code) {
  SetAutomationLastError(code);
  return false;
}

bool Invoke(const std::shared_ptr<DispatchObject>& object, std::string_view name, BindMode mode,
            const Args& args, const Arg* putValue, Variant& result) {
  if (!object) return Fail(-1);
  if (!object->HasDispatch()) return Fail(-2);
  if (!object->HasTypeInfo()) return Fail(-4);
  std::vector<MemberInfo> members = object->FindMembers(name);
  const MemberInfo* member = Bind(members, mode);
  if (!member) return Fail(-3);
  const bool isPut = member->kind == MemberKind::PropertyPut || member->kind == MemberKind::PropertyPutRef;

  // The caller's arguments in passing order. A property put takes the value apart from its index arguments;
  // a write bound as a method passes the value as its last positional argument.
  std::vector<const Arg*> given;
  for (const Arg& arg : args) given.push_back(&arg);
  if (putValue && !isPut) given.push_back(putValue);
  while (!given.empty() && given.back()->kind() == Arg::Kind::Omitted) given.pop_back();
  if (putValue && isPut) given.push_back(putValue);

  const std::vector<ParamInfo>& params = member->params;
  if (given.size() > params.size() && !member->varArgs) return Fail(-5);

  // Which declared parameter each argument fills: in order; a put's value fills the last one; arguments of a
  // variable list are Variant-typed and by value.
  std::vector<const ParamInfo*> slots(given.size(), nullptr);
  static const ParamInfo kListParam;
  for (size_t i = 0; i < given.size(); ++i) {
    if (isPut && putValue && i + 1 == given.size() && !params.empty())
      slots[i] = &params.back();
    else if (i < params.size() && !(isPut && putValue && i + 1 == params.size()))
      slots[i] = &params[i];
    else
      slots[i] = &kListParam;
  }

  std::vector<InvokeArg> converted;
  converted.reserve(given.size());
  for (size_t i = 0; i < given.size(); ++i) converted.push_back(Convert(*given[i], *slots[i]));

  InvokeStatus status = object->Invoke(*member, converted, result);
  if (status != InvokeStatus::Ok) {
    result.Clear();
    return Fail(CodeOf(status));
  }
  for (size_t i = 0; i < given.size(); ++i)
    if (FormOf(*given[i]) == ArgForm::ByRef && slots[i]->byRef && slots[i]->output)
      given[i]->WriteBack(converted[i].value);
  SetAutomationLastError(0);
  return true;
}

}  // namespace

// The one place where a call enters a server: whatever a server throws (a conversion's runtime_error, a
// filesystem error, a thread that cannot start, an office's exception) fails that call, and never unwinds
// into the caller's event loop.
bool InvokeMember(const std::shared_ptr<DispatchObject>& object, std::string_view name, BindMode mode,
                  const Args& args, const Arg* putValue, Variant& result) {
  result.Clear();
  try {
    return Invoke(object, name, mode, args, putValue, result);
  } catch (...) {
    result.Clear();
    return Fail(-18);
  }
}

}  // namespace rc
