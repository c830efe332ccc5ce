// Building and comparing Variants.
#include "platform/automation/variant.h"

#include "platform/automation/com_object.h"

namespace rc {

Variant Variant::Null() {
  Variant out;
  out.type_ = VariantType::Null;
  return out;
}

// Like the other factories, starts from an empty Variant and fills only the field its type tag
// selects, so readers must check Type() before using an accessor.
Variant Variant::Int(int32_t v) {
  Variant out;
  out.type_ = VariantType::Int32;
  out.int_ = v;
  return out;
}

Variant Variant::Short(int16_t v) {
  Variant out;
  out.type_ = VariantType::Int16;
  out.int_ = v;
  return out;
}

Variant Variant::Byte(int8_t v) {
  Variant out;
  out.type_ = VariantType::Int8;
  out.int_ = v;
  return out;
}

Variant Variant::Double(double v) {
  Variant out;
  out.type_ = VariantType::Double;
  out.double_ = v;
  return out;
}

// Widening to double is exact, and the Float tag limits text to 7 digits: 0.1f is held as about
// 0.100000001 but still prints "0.1".
Variant Variant::Float(float v) {
  Variant out;
  out.type_ = VariantType::Float;
  out.double_ = v;
  return out;
}

// A true bool travels as -1, as automation servers expect.
Variant Variant::Bool(bool v) {
  Variant out;
  out.type_ = VariantType::Bool;
  out.int_ = v ? -1 : 0;
  return out;
}

Variant Variant::String(std::u16string v) {
  Variant out;
  out.type_ = VariantType::String;
  out.string_ = std::move(v);
  return out;
}

Variant Variant::FromText(const Text& text) { return String(ToUtf16(text)); }

Variant Variant::Date(double serial) {
  Variant out;
  out.type_ = VariantType::Date;
  out.double_ = serial;
  return out;
}

// A null pointer keeps the Object type, which stays distinct from Empty.
Variant Variant::Object(std::shared_ptr<DispatchObject> object) {
  Variant out;
  out.type_ = VariantType::Object;
  out.object_ = std::move(object);
  return out;
}

Variant Variant::Bytes(std::vector<uint8_t> bytes) {
  Variant out;
  out.type_ = VariantType::Bytes;
  out.bytes_ = std::move(bytes);
  return out;
}

// The element count must equal the product of the extents, since VariantToAny indexes by extents
// without checking. With extents {2, 3}, element (2, 1) is at index 1 and (1, 2) at index 2.
Variant Variant::Array(std::vector<Variant> elements, std::vector<int> extents) {
  Variant out;
  out.type_ = VariantType::Array;
  out.elements_ = std::move(elements);
  out.extents_ = std::move(extents);
  return out;
}

Variant Variant::Error(int32_t code) {
  Variant out;
  out.type_ = VariantType::Error;
  out.int_ = code;
  return out;
}

// An empty ComObject gives a null Object, not an empty Variant.
void Variant::Set(const ComObject& v) { *this = Object(v.get()); }

// Compares without converting: Int(1) differs from both Short(1) and Double(1).
bool Variant::operator==(const Variant& other) const {
  if (type_ != other.type_) return false;
  switch (type_) {
    case VariantType::Empty:
    case VariantType::Null:
      return true;
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::Int32:
    case VariantType::Bool:
    case VariantType::Error:
      return int_ == other.int_;
    case VariantType::Double:
    case VariantType::Float:
    case VariantType::Date:
      // Exact comparison, so a NaN does not equal even itself.
      return double_ == other.double_;
    case VariantType::String:
      return string_ == other.string_;
    case VariantType::Object:
      // Compares identity, not content: two wrappers around one remote object are unequal.
      return object_ == other.object_;
    case VariantType::Bytes:
      return bytes_ == other.bytes_;
    case VariantType::Array:
      // Extents matter as well as elements, so a 2x3 and a 3x2 array of the same values differ.
      // Nested arrays compare recursively.
      return extents_ == other.extents_ && elements_ == other.elements_;
  }
  return false;
}

}  // namespace rc
