// Numbers read from the front of a text, and numbers written as texts, independent of the C locale.
#include <locale.h>
#include <stdlib.h>

#include <algorithm>
#include <charconv>
#include <climits>

#include "platform/text/text.h"

namespace rc {
namespace {

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

size_t SkipDigits(std::string_view s, size_t i) {
  while (i < s.size() && IsDigit(s[i])) ++i;
  return i;
}

// Offset of the first byte after leading blanks and an optional sign.
size_t SkipBlanksAndSign(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  return i;
}

}  // namespace

int ToInt(std::string_view text) {
  Text half = ToHalfWidth(text);
  size_t i = SkipBlanksAndSign(half);
  bool negative = i > 0 && half[i - 1] == '-';
  const long long limit = negative ? -static_cast<long long>(INT_MIN) : INT_MAX;
  long long value = 0;
  for (; i < half.size() && IsDigit(half[i]); ++i)
    if (value < limit) value = std::min(limit, value * 10 + (half[i] - '0'));
  return static_cast<int>(negative ? -value : value);
}

double ToNumber(std::string_view text) {
  Text half = ToHalfWidth(text);
  size_t begin = 0;
  while (begin < half.size() && IsBlank(half[begin])) ++begin;
  size_t i = SkipBlanksAndSign(half);
  size_t intEnd = SkipDigits(half, i);
  size_t end = intEnd;
  bool hasDigits = intEnd > i;
  if (end < half.size() && half[end] == '.') {
    end = SkipDigits(half, end + 1);
    hasDigits = hasDigits || end > intEnd + 1;
  }
  if (!hasDigits) return 0;
  if (end < half.size() && (half[end] == 'e' || half[end] == 'E')) {
    size_t e = end + 1;
    if (e < half.size() && (half[e] == '+' || half[e] == '-')) ++e;
    if (SkipDigits(half, e) > e) end = SkipDigits(half, e);
  }
  static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", nullptr);
  std::string number = half.substr(begin, end - begin);
  return strtod_l(number.c_str(), nullptr, cLocale);
}

Text ToText(int value) { return std::to_string(value); }

Text ToText(double value) {
  if (value == 0) return "0";  // -0 too
  // As printf's %.15g in the C locale: 15 significant digits, trailing zeros dropped, an exponent only
  // below 1e-4 or from 1e15 on.
  char buf[32];
  auto result = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::general, 15);
  return Text(buf, result.ptr);
}

}  // namespace rc
