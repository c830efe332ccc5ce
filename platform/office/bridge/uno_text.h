// Strings between UNO (OUString) and automation (UTF-16) or this system (UTF-8).
#pragma once

#include <rtl/ustring.hxx>
#include <string>
#include <string_view>

namespace rc {

inline std::u16string ToU16(const rtl::OUString& s) {
  return std::u16string(reinterpret_cast<const char16_t*>(s.getStr()), s.getLength());
}

inline rtl::OUString FromU16(std::u16string_view s) {
  return rtl::OUString(reinterpret_cast<const sal_Unicode*>(s.data()), static_cast<sal_Int32>(s.size()));
}

inline rtl::OUString FromUtf8String(std::string_view s) {
  return rtl::OUString(s.data(), static_cast<sal_Int32>(s.size()), RTL_TEXTENCODING_UTF8);
}

inline std::string ToUtf8String(const rtl::OUString& s) {
  rtl::OString utf8 = s.toUtf8();
  return std::string(utf8.getStr(), utf8.getLength());
}

}  // namespace rc
