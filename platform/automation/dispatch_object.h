// The interface an automation server object implements: type information and one invoke entry point.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/automation/variant.h"

namespace rc {

enum class MemberKind { PropertyGet, PropertyPut, PropertyPutRef, Method };

// Variant-typed, or declared with an object type (a dispatch interface or untyped object; IUnknown).
enum class ParamType { Variant, Dispatch, Unknown };

struct ParamInfo {
  ParamType type = ParamType::Variant;
  bool byRef = false;
  bool output = false;
  bool optional = false;
};

struct MemberInfo {
  std::string name;  // the exact name
  MemberKind kind = MemberKind::Method;
  std::vector<ParamInfo> params;  // for a put, the last one is the value
  bool varArgs = false;           // takes a variable argument list after params
};

// How the caller handed an argument over; servers may ignore it, transcripts record it.
enum class ArgForm { Omitted, ByValue, ByRef, AsVariant, Object };

struct InvokeArg {
  Variant value;  // Variant::Missing() for an omitted argument
  ArgForm form = ArgForm::ByValue;
};

// The outcome of an invocation, as the dispatch errors name it.
enum class InvokeStatus {
  Ok,
  BadParamCount,     // -9
  BadVarType,        // -10
  Exception,         // -11
  MemberNotFound,    // -12
  NoNamedArgs,       // -13
  Overflow,          // -14
  ParamNotFound,     // -15
  TypeMismatch,      // -16
  ParamNotOptional,  // -17
  Other,             // -18
};

class DispatchObject {
 public:
  virtual ~DispatchObject() = default;
  // An object without a dispatch interface fails every call with -2, one without type information with -4.
  virtual bool HasDispatch() const { return true; }
  virtual bool HasTypeInfo() const { return true; }
  // Every member of this name, matched without regard to case, one entry per kind it binds as.
  virtual std::vector<MemberInfo> FindMembers(std::string_view name) = 0;
  // Invokes a member that FindMembers gave. args are in declared order, already converted; a by-reference
  // argument may be changed in place. For a property put the value is the last argument.
  virtual InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) = 0;
};

}  // namespace rc
