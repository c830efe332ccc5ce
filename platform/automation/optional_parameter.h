// An optional parameter of an operation (of ExcelApp, of the application): a value beside a given flag. A
// caller omits it with {}.
#pragma once

#include <utility>

namespace rc {

// By value: omitted carries the zero value (0, false, an empty text) with the flag clear.
template <class T>
class OptionalParameter {
 public:
  OptionalParameter() = default;
  OptionalParameter(T value) : value_(std::move(value)), given_(true) {}

  bool given() const { return given_; }
  const T& value() const { return value_; }
  // The given value, or fallback when omitted.
  T ValueOr(T fallback) const { return given_ ? value_ : std::move(fallback); }

 private:
  T value_{};
  bool given_ = false;
};

// Referring to the caller's variable: the operation reads it and, where it writes back, writes there.
// Omitted, it refers to a zero value of its own, so an operation can treat both alike.
template <class T>
class OptionalParameter<T&> {
 public:
  OptionalParameter() : target_(&own_) {}
  OptionalParameter(T& variable) : target_(&variable), given_(true) {}
  OptionalParameter(const OptionalParameter& other)
      : own_(other.own_), target_(other.given_ ? other.target_ : &own_), given_(other.given_) {}
  OptionalParameter& operator=(const OptionalParameter&) = delete;

  bool given() const { return given_; }
  T& value() const { return *target_; }

 private:
  mutable T own_{};
  T* target_;
  bool given_ = false;
};

}  // namespace rc
