// An automation value as it passes to and from late-bound calls.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/text/text.h"

namespace rc {

class DispatchObject;
class ComObject;

enum class VariantType {
  Empty,
  Null,
  Int8,
  Int16,
  Int32,
  Double,
  Float,
  Bool,
  String,
  Date,
  Object,
  Bytes,
  Array,
  Error
};

// Error codes a Variant of type Error carries (the dispatch error values).
inline constexpr int32_t kParamNotFound = static_cast<int32_t>(0x80020004u);

class Variant {
 public:
  Variant() = default;    // empty
  static Variant Null();  // the database null: converts to nothing
  static Variant Int(int32_t v);
  static Variant Short(int16_t v);
  static Variant Byte(int8_t v);
  static Variant Double(double v);
  static Variant Float(float v);
  static Variant Bool(bool v);
  static Variant String(std::u16string v);
  static Variant FromText(const Text& text);  // code page 936 -> UTF-16
  static Variant Date(double serial);         // OLE date serial: days since 1899-12-30
  static Variant Object(std::shared_ptr<DispatchObject> object);
  static Variant Bytes(std::vector<uint8_t> bytes);
  // Elements in column-major order (first index fastest), each dimension 1-based with the given extent.
  static Variant Array(std::vector<Variant> elements, std::vector<int> extents);
  static Variant Error(int32_t code);
  static Variant Missing() { return Error(kParamNotFound); }

  // Variant.Set: text as UTF-16, bool as -1/0, int 32-bit, double, date, object.
  void Set(int32_t v) { *this = Int(v); }
  void Set(double v) { *this = Double(v); }
  void Set(float v) { *this = Float(v); }
  void Set(bool v) { *this = Bool(v); }
  void Set(const Text& v) { *this = FromText(v); }
  void Set(const char* v) { *this = FromText(v); }
  void Set(const ComObject& v);
  void SetDate(double serial) { *this = Date(serial); }
  Variant Copy() const { return *this; }
  void Clear() { *this = Variant(); }

  VariantType Type() const { return type_; }
  bool IsEmpty() const { return type_ == VariantType::Empty; }
  bool IsMissing() const { return type_ == VariantType::Error && int_ == kParamNotFound; }

  int32_t AsInt() const { return static_cast<int32_t>(int_); }  // Int8/16/32, Bool (-1/0), Error
  double AsDouble() const { return double_; }                   // Double, Float, Date
  bool AsBool() const { return int_ != 0; }
  const std::u16string& AsString() const { return string_; }
  const std::shared_ptr<DispatchObject>& AsObject() const { return object_; }
  const std::vector<uint8_t>& AsBytes() const { return bytes_; }
  const std::vector<Variant>& Elements() const { return elements_; }
  const std::vector<int>& Extents() const { return extents_; }

  // The standard variant conversions; false when the value cannot be converted (arrays, objects ...).
  bool ConvertToText(Text& out) const;
  bool ConvertToNumber(double& out) const;
  bool ConvertToBool(bool& out) const;
  // As the conversions, with "" / 0 for what cannot be converted.
  Text GetText() const;
  double GetNumber() const;

  bool operator==(const Variant& other) const;

 private:
  VariantType type_ = VariantType::Empty;
  int64_t int_ = 0;
  double double_ = 0;
  std::u16string string_;
  std::shared_ptr<DispatchObject> object_;
  std::vector<uint8_t> bytes_;
  std::vector<Variant> elements_;
  std::vector<int> extents_;
};

}  // namespace rc
