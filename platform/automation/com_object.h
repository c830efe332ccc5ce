// A counted reference to an automation object and the late-bound operations on it.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/automation/dispatch_object.h"
#include "platform/automation/variant.h"

namespace rc {

class ComObject;

// A member argument: omitted, by value, by reference to the caller's variable, a Variant, or an object.
class Arg {
 public:
  Arg() = default;  // omitted
  Arg(int v) : kind_(Kind::Value), value_(Variant::Int(v)) {}
  Arg(double v) : kind_(Kind::Value), value_(Variant::Double(v)) {}
  Arg(float v) : kind_(Kind::Value), value_(Variant::Float(v)) {}
  Arg(bool v) : kind_(Kind::Value), value_(Variant::Bool(v)) {}
  Arg(const char* v) : kind_(Kind::Value), value_(Variant::FromText(v)) {}
  Arg(const Text& v) : kind_(Kind::Value), value_(Variant::FromText(v)) {}
  Arg(const Variant& v) : kind_(Kind::Variant), value_(v) {}
  Arg(const ComObject& object);
  static Arg Omitted() { return Arg(); }
  static Arg Ref(Text& var);
  static Arg Ref(int& var);
  static Arg Ref(double& var);
  static Arg Ref(float& var);
  static Arg Ref(bool& var);

  enum class Kind { Omitted, Value, Variant, Object, RefText, RefInt, RefDouble, RefFloat, RefBool };
  Kind kind() const { return kind_; }
  const Variant& value() const { return value_; }
  // Stores a written-back value into the caller's variable (by-reference arguments only).
  void WriteBack(const Variant& v) const;

 private:
  Kind kind_ = Kind::Omitted;
  Variant value_;
  void* target_ = nullptr;
};

using Args = std::vector<Arg>;

class ComObject {
 public:
  ComObject() = default;
  explicit ComObject(std::shared_ptr<DispatchObject> object) : object_(std::move(object)) {}

  // Creates the server registered under progid into cell; false (cell untouched) when that fails.
  static bool Create(ComObject& cell, std::string_view progid);
  // target holds source's object with an added reference.
  static void Assign(ComObject& target, const ComObject& source) { target.object_ = source.object_; }

  bool IsEmpty() const { return !object_; }
  void Clear() { object_.reset(); }
  const std::shared_ptr<DispatchObject>& get() const { return object_; }

  Text ReadText(std::string_view name, const Args& args = {}) const;
  double ReadNumber(std::string_view name, const Args& args = {}) const;
  bool ReadBool(std::string_view name, const Args& args = {}) const;
  ComObject ReadObject(std::string_view name, const Args& args = {}) const;
  Variant ReadVariant(std::string_view name, const Args& args = {}) const;

  void Call(std::string_view name, const Args& args = {}) const;
  Text CallText(std::string_view name, const Args& args = {}) const;
  double CallNumber(std::string_view name, const Args& args = {}) const;
  bool CallBool(std::string_view name, const Args& args = {}) const;
  ComObject CallObject(std::string_view name, const Args& args = {}) const;
  Variant CallVariant(std::string_view name, const Args& args = {}) const;

  // Writes value (last) with the given index arguments; true when AutomationLastError is 0 afterwards.
  bool Write(std::string_view name, const Arg& value) const { return Write(name, {}, value); }
  bool Write(std::string_view name, const Args& indexArgs, const Arg& value) const;

  // The text of AutomationLastError ("" for 0 and for codes outside -1..-18).
  static Text LastErrorText();

 private:
  std::shared_ptr<DispatchObject> object_;
};

// The code of the calling thread's last late-bound call: 0, or -1 .. -18.
int AutomationLastError();
void SetAutomationLastError(int code);

// The ProgID registry behind ComObject::Create. A factory returns null when the server cannot start.
using ServerFactory = std::function<std::shared_ptr<DispatchObject>()>;
void RegisterServer(std::string_view progid, ServerFactory factory);
void UnregisterServer(std::string_view progid);

}  // namespace rc
