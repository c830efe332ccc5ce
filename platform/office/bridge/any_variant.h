// Values between UNO and automation: Any <-> Variant.
#pragma once

#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/XInterface.hpp>
#include <memory>

#include "platform/automation/variant.h"

namespace rc {

class OfficeSession;

// One of our objects that stands for an object of the office; it travels into calls as that object.
class UnoBacked {
 public:
  virtual ~UnoBacked() = default;
  // The office's object as it arrived, typed as its interface (void when there is none); may call into the
  // office. Callees that take any look at the interface type.
  virtual css::uno::Any UnoValue() = 0;
};

// Numbers, strings, bools, oleautomation dates (to Date), sequences and ArrayWrapper values (2-D ones to a
// 2-D array), interfaces (wrapped as objects of this session; null as a null object); the rest is empty.
Variant AnyToVariant(const css::uno::Any& value, const std::shared_ptr<OfficeSession>& session);

// Integers travel in the narrowest type that holds them (callees that take any want the exact type); with
// asIndex, a whole-number double does too. Dates as oleautomation dates, arrays as (nested) sequences.
css::uno::Any VariantToAny(const Variant& value, bool asIndex = false);

}  // namespace rc
