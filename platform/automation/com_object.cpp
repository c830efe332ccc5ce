// The late-bound operations of ComObject: one invocation each, and the conversion of its result. A result
// that does not convert to the operation's type sets -8 and gives the failure result.
#include "platform/automation/com_object.h"

#include "platform/automation/binding.h"

namespace rc {
namespace {

// Turns an invocation's outcome into a text. When ok is false the error code is already set by
// InvokeMember, so it is left alone and the empty text is returned.
Text AsText(bool ok, const Variant& result) {
  Text out;
  if (!ok) return out;
  if (!result.ConvertToText(out)) {
    // The member has already run by now. This -8 replaces the success code, so a caller that
    // retries on it would repeat the member's side effects.
    SetAutomationLastError(-8);
    return Text();
  }
  return out;
}

// A 0 is ambiguous: it may be the member's value, an empty result, or a failure, and only
// AutomationLastError tells them apart. The string "12.5" gives 12.5, while "abc" gives 0 with -8.
double AsNumber(bool ok, const Variant& result) {
  double out = 0;
  if (!ok) return 0;
  if (!result.ConvertToNumber(out)) {
    SetAutomationLastError(-8);
    // Returns a literal 0, not out, because a failed conversion can already have written to it:
    // "1e999" parses to infinity before it is rejected.
    return 0;
  }
  return out;
}

// Any nonzero number counts as true, so both -1 and the string "2" give true, while "yes" gives
// false with -8.
bool AsBool(bool ok, const Variant& result) {
  bool out = false;
  if (!ok) return false;
  if (!result.ConvertToBool(out)) {
    SetAutomationLastError(-8);
    return false;
  }
  return out;
}

// An object result, null included, gives its reference; an empty result converts to an empty object, as a
// null reference; any other value is not an object (-8).
ComObject AsObject(bool ok, const Variant& result) {
  if (!ok) return ComObject();
  // A null pointer takes this path too and yields a ComObject whose IsEmpty is true, with no error
  // set.
  if (result.Type() == VariantType::Object) return ComObject(result.AsObject());
  // VariantType::Null is not Empty, so a database null ends here with -8.
  if (result.Type() != VariantType::Empty) SetAutomationLastError(-8);
  return ComObject();
}

}  // namespace

Text ComObject::ReadText(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Read, args, nullptr, result);
  return AsText(ok, result);
}

double ComObject::ReadNumber(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Read, args, nullptr, result);
  return AsNumber(ok, result);
}

bool ComObject::ReadBool(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Read, args, nullptr, result);
  return AsBool(ok, result);
}

ComObject ComObject::ReadObject(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Read, args, nullptr, result);
  return AsObject(ok, result);
}

// Nothing is converted, so -8 is never set here. Callers detect failure through
// AutomationLastError, as an empty Variant can also be a genuine result.
Variant ComObject::ReadVariant(std::string_view name, const Args& args) const {
  Variant result;
  InvokeMember(object_, name, BindMode::Read, args, nullptr, result);
  return result;
}

void ComObject::Call(std::string_view name, const Args& args) const {
  Variant result;
  InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
}

// Call mode tries the method first, so a name that is both a method and a property runs the method
// here but reads the property through ReadText.
Text ComObject::CallText(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
  return AsText(ok, result);
}

double ComObject::CallNumber(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
  return AsNumber(ok, result);
}

bool ComObject::CallBool(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
  return AsBool(ok, result);
}

ComObject ComObject::CallObject(std::string_view name, const Args& args) const {
  Variant result;
  bool ok = InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
  return AsObject(ok, result);
}

Variant ComObject::CallVariant(std::string_view name, const Args& args) const {
  Variant result;
  InvokeMember(object_, name, BindMode::Call, args, nullptr, result);
  return result;
}

// The value travels apart from the index arguments. If the write binds to a method, whatever that
// method returns is dropped.
bool ComObject::Write(std::string_view name, const Args& indexArgs, const Arg& value) const {
  Variant result;
  return InvokeMember(object_, name, BindMode::Write, indexArgs, &value, result);
}

}  // namespace rc
