// The caller's side of member arguments: objects, by-reference variables and their write-back.
#include <cmath>
#include <limits>

#include "platform/automation/com_object.h"

namespace rc {

Arg::Arg(const ComObject& object) : kind_(Kind::Object), value_(Variant::Object(object.get())) {}

Arg Arg::Ref(Text& var) {
  Arg a(var);
  a.kind_ = Kind::RefText;
  a.target_ = &var;
  return a;
}

Arg Arg::Ref(int& var) {
  Arg a(var);
  a.kind_ = Kind::RefInt;
  a.target_ = &var;
  return a;
}

Arg Arg::Ref(double& var) {
  Arg a(var);
  a.kind_ = Kind::RefDouble;
  a.target_ = &var;
  return a;
}

Arg Arg::Ref(float& var) {
  Arg a(var);
  a.kind_ = Kind::RefFloat;
  a.target_ = &var;
  return a;
}

Arg Arg::Ref(bool& var) {
  Arg a(var);
  a.kind_ = Kind::RefBool;
  a.target_ = &var;
  return a;
}

// The value is converted to the variable's type with the standard conversions (an int rounds to nearest, ties
// to even); a value that does not convert, or an int out of range, leaves the variable as it was.
void Arg::WriteBack(const Variant& v) const {
  switch (kind_) {
    case Kind::RefText: {
      Text text;
      if (v.ConvertToText(text)) *static_cast<Text*>(target_) = text;
      break;
    }
    case Kind::RefInt: {
      double number;
      if (!v.ConvertToNumber(number)) break;
      number = std::nearbyint(number);
      if (number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max())
        *static_cast<int*>(target_) = static_cast<int>(number);
      break;
    }
    case Kind::RefDouble: {
      double number;
      if (v.ConvertToNumber(number)) *static_cast<double*>(target_) = number;
      break;
    }
    case Kind::RefFloat: {
      double number;
      if (v.ConvertToNumber(number)) *static_cast<float*>(target_) = static_cast<float>(number);
      break;
    }
    case Kind::RefBool: {
      bool flag;
      if (v.ConvertToBool(flag)) *static_cast<bool*>(target_) = flag;
      break;
    }
    default:
      break;
  }
}

}  // namespace rc
