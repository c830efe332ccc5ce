// The standard variant conversions, as the automation results are turned into texts, numbers and bools.
//
// To text:
// - integers exactly; doubles with up to 15 significant digits, floats with up to 7, no digit grouping, "."
// as
//   the decimal separator, trailing zeros dropped ("3.14", "13800138000", "0.3" for 0.1 + 0.2, "-0.5"); only
//   magnitudes of 1E+15 and above or below 1E-04 take an exponent ("1E+15", "1.5E-05");
// - dates as yyyy/M/d, followed by " H:mm:ss" when the time of day is not midnight; a serial below one day
// (no
//   date part) as the time alone, H:mm:ss; times are rounded to the second;
// - booleans as "True" and "False"; empty as ""; strings from UTF-16 into code page 936.
// To number: numbers and dates as they are, booleans -1 / 0, empty 0, and a string that holds a decimal
// number (blanks around it allowed, optional sign, fraction and exponent). To bool: nonzero numbers and dates
// are true, empty is false, a string "True" / "False" in any case or a numeric string. Null, errors, objects,
// byte arrays and arrays convert to none of them.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/automation/variant.h"
#include "platform/text/ascii_case.h"

namespace rc {
namespace {

Text FormatDouble(double v, int digits) {
  if (v == 0) return "0";  // also for -0
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", digits, v);
  return buf;
}

// Days since 1899-12-30 to a civil date (proleptic Gregorian).
void CivilFromSerialDay(long long day, int& year, int& month, int& dayOfMonth) {
  long long z = day - 25569 + 719468;  // 1899-12-30 is 25569 days before 1970-01-01
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  dayOfMonth = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// A date serial counts whole days from 1899-12-30; its fraction, taken without sign, is the time of day.
Text FormatDate(double serial) {
  long long day = static_cast<long long>(std::trunc(serial));
  long long seconds = std::llround(std::fabs(serial - static_cast<double>(day)) * 86400.0);
  if (seconds >= 86400) {
    seconds -= 86400;
    ++day;
  }
  char time[32];
  std::snprintf(time, sizeof time, "%lld:%02lld:%02lld", seconds / 3600, seconds / 60 % 60, seconds % 60);
  if (day == 0) return time;
  int year, month, dayOfMonth;
  CivilFromSerialDay(day, year, month, dayOfMonth);
  char date[32];
  std::snprintf(date, sizeof date, "%d/%d/%d", year, month, dayOfMonth);
  Text out = date;
  if (seconds != 0) out += std::string(" ") + time;
  return out;
}

// The ASCII form of a UTF-16 string with blanks trimmed; false when it holds anything else.
bool TrimmedAscii(const std::u16string& s, std::string& out) {
  size_t begin = 0, end = s.size();
  while (begin < end && (s[begin] == u' ' || s[begin] == u'\t')) ++begin;
  while (end > begin && (s[end - 1] == u' ' || s[end - 1] == u'\t')) --end;
  out.clear();
  for (size_t i = begin; i < end; ++i) {
    if (s[i] > 0x7F) return false;
    out += static_cast<char>(s[i]);
  }
  return true;
}

// [sign] digits [. digits] [e [sign] digits], at least one digit before the exponent.
bool ParseDecimal(const std::u16string& s, double& out) {
  std::string a;
  if (!TrimmedAscii(s, a)) return false;
  size_t i = 0;
  auto digits = [&] {
    size_t start = i;
    while (i < a.size() && a[i] >= '0' && a[i] <= '9') ++i;
    return i - start;
  };
  if (i < a.size() && (a[i] == '+' || a[i] == '-')) ++i;
  size_t mantissa = digits();
  if (i < a.size() && a[i] == '.') {
    ++i;
    mantissa += digits();
  }
  if (mantissa == 0) return false;
  if (i < a.size() && (a[i] == 'e' || a[i] == 'E')) {
    ++i;
    if (i < a.size() && (a[i] == '+' || a[i] == '-')) ++i;
    if (digits() == 0) return false;
  }
  if (i != a.size()) return false;
  out = std::strtod(a.c_str(), nullptr);
  return std::isfinite(out);
}

}  // namespace

bool Variant::ConvertToText(Text& out) const {
  switch (type_) {
    case VariantType::Empty:
      out.clear();
      return true;
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::Int32:
      out = std::to_string(int_);
      return true;
    case VariantType::Double:
      out = FormatDouble(double_, 15);
      return true;
    case VariantType::Float:
      out = FormatDouble(double_, 7);
      return true;
    case VariantType::Bool:
      out = int_ != 0 ? "True" : "False";
      return true;
    case VariantType::String:
      out = FromUtf16(string_);
      return true;
    case VariantType::Date:
      out = FormatDate(double_);
      return true;
    default:
      return false;
  }
}

bool Variant::ConvertToNumber(double& out) const {
  switch (type_) {
    case VariantType::Empty:
      out = 0;
      return true;
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::Int32:
    case VariantType::Bool:
      out = static_cast<double>(int_);
      return true;
    case VariantType::Double:
    case VariantType::Float:
    case VariantType::Date:
      out = double_;
      return true;
    case VariantType::String:
      return ParseDecimal(string_, out);
    default:
      return false;
  }
}

bool Variant::ConvertToBool(bool& out) const {
  if (type_ == VariantType::String) {
    std::string a;
    if (TrimmedAscii(string_, a) &&
        (EqualsIgnoringAsciiCase(a, "true") || EqualsIgnoringAsciiCase(a, "false"))) {
      out = EqualsIgnoringAsciiCase(a, "true");
      return true;
    }
  }
  double number;
  if (!ConvertToNumber(number)) return false;
  out = number != 0;
  return true;
}

Text Variant::GetText() const {
  Text out;
  return ConvertToText(out) ? out : Text();
}

double Variant::GetNumber() const {
  double out;
  return ConvertToNumber(out) ? out : 0;
}

}  // namespace rc
