// Property lists for the office's native calls (loading, storing), built from names and values.
#pragma once

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <com/sun/star/uno/Sequence.hxx>
#include <utility>
#include <vector>

namespace rc {

inline css::uno::Sequence<css::beans::PropertyValue> Properties(
    const std::vector<std::pair<const char*, css::uno::Any>>& list) {
  css::uno::Sequence<css::beans::PropertyValue> properties(static_cast<sal_Int32>(list.size()));
  css::beans::PropertyValue* out = properties.getArray();
  for (const auto& [name, value] : list) {
    out->Name = rtl::OUString::createFromAscii(name);
    out->Value = value;
    ++out;
  }
  return properties;
}

}  // namespace rc
