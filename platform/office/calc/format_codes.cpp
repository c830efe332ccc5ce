/*
 * Translates number format codes between the office's spelling and the application's, in both
 * directions. Both public functions hand the code to one walker, Rewrite, which copies quoted,
 * escaped and padding parts untouched and passes the rest to two callbacks, one for bracketed
 * parts and one for plain text. The callbacks swap colour names, indexed colours and the general
 * keyword; towards the application they can also put date and time letters in lower case. No state
 * is kept between calls.
 */
#include "platform/office/calc/format_codes.h"

#include <functional>

namespace rc {
namespace {

constexpr std::u16string_view kExcelGeneral = u"G/通用格式";
constexpr std::u16string_view kOfficeGeneral = u"General";
constexpr std::u16string_view kOfficeIndexedColour = u"COLOR";
constexpr std::u16string_view kChineseIndexedColour = u"颜色";
constexpr std::u16string_view kEnglishIndexedColour = u"Color";

// OfficeFormatCode searches by the chinese name and writes the office one; ExcelFormatCode
// searches by the office keyword and writes chinese or english, as form.local says.
struct ColourName {
  std::u16string_view office;   // the office's keyword
  std::u16string_view english;  // the application's English name
  std::u16string_view chinese;  // the application's name in its Chinese locale
};
constexpr ColourName kColours[] = {{u"BLACK", u"Black", u"黑色"},       {u"BLUE", u"Blue", u"蓝色"},
                                   {u"CYAN", u"Cyan", u"蓝绿色"},       {u"GREEN", u"Green", u"绿色"},
                                   {u"MAGENTA", u"Magenta", u"洋红色"}, {u"RED", u"Red", u"红色"},
                                   {u"WHITE", u"White", u"白色"},       {u"YELLOW", u"Yellow", u"黄色"}};

// Only a to z change, so Chinese characters in a code compare as they stand.
char16_t AsciiUpper(char16_t c) {
  return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}
char16_t AsciiLower(char16_t c) {
  return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c;
}

bool SameIgnoringAsciiCase(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  return true;
}

// Needs at <= text.size(), since the subtraction is unsigned. An empty word never matches: as a
// general keyword it would match everywhere and use no characters, and Rewrite would not move on.
bool StartsWithIgnoringAsciiCase(std::u16string_view text, size_t at, std::u16string_view word) {
  return !word.empty() && text.size() - at >= word.size() &&
         SameIgnoringAsciiCase(text.substr(at, word.size()), word);
}

bool AllDigits(std::u16string_view text) {
  // An indexed colour without its number is thereby no match and stays as written.
  if (text.empty()) return false;
  for (char16_t c : text)
    if (c < u'0' || c > u'9') return false;
  return true;
}

// Walks a code part by part: a quoted text, an escaped character, the character after "_" or "*" (each
// copied as it stands), a bracketed part (handed to bracket, its content without the brackets) and plain
// text (handed to plain, which takes as many characters as it uses, at least one).
std::u16string Rewrite(std::u16string_view code,
                       const std::function<std::u16string(std::u16string_view)>& bracket,
                       const std::function<size_t(std::u16string_view, size_t, std::u16string&)>& plain) {
  std::u16string out;
  size_t i = 0;
  while (i < code.size()) {
    const char16_t c = code[i];
    if (c == u'"') {
      // A quote that is never closed takes the rest of the code as quoted text.
      size_t end = code.find(u'"', i + 1);
      end = end == std::u16string_view::npos ? code.size() : end + 1;
      out += code.substr(i, end - i);
      i = end;
    } else if (c == u'\\' || c == u'_' || c == u'*') {
      // At the very end substr gives just the one character left, and i passing the size ends the
      // loop.
      out += code.substr(i, 2);
      i += 2;
    } else if (c == u'[') {
      const size_t end = code.find(u']', i + 1);
      // Without a closing bracket the rest is copied and the callback is not asked.
      if (end == std::u16string_view::npos) {
        out += code.substr(i);
        break;
      }
      out += u'[';
      out += bracket(code.substr(i + 1, end - i - 1));
      out += u']';
      i = end + 1;
    } else {
      i += plain(code, i, out);
    }
  }
  return out;
}

}  // namespace

// With "General" as the keyword, "[颜色3]G/通用格式" becomes "[COLOR3]General".
std::u16string OfficeFormatCode(std::u16string_view excelCode, std::u16string_view generalKeyword) {
  auto bracket = [](std::u16string_view content) {
    for (const ColourName& colour : kColours)
      if (content == colour.chinese) return std::u16string(colour.office);
    // Names are compared exactly here, and whatever is neither a Chinese name nor an indexed
    // colour, such as "Red", passes through unchanged.
    if (content.substr(0, kChineseIndexedColour.size()) == kChineseIndexedColour &&
        AllDigits(content.substr(kChineseIndexedColour.size())))
      return std::u16string(kOfficeIndexedColour) +
             std::u16string(content.substr(kChineseIndexedColour.size()));
    return std::u16string(content);
  };
  // The office knows its general keyword by the locale's name alone.
  auto plain = [generalKeyword](std::u16string_view code, size_t at, std::u16string& out) -> size_t {
    for (std::u16string_view general : {kExcelGeneral, kOfficeGeneral})
      if (StartsWithIgnoringAsciiCase(code, at, general)) {
        out += generalKeyword;
        return general.size();
      }
    out += code[at];
    return 1;
  };
  return Rewrite(excelCode, bracket, plain);
}

std::u16string ExcelFormatCode(std::u16string_view officeCode, const ExcelCodeForm& form) {
  auto bracket = [&form](std::u16string_view content) {
    for (const ColourName& colour : kColours)
      if (SameIgnoringAsciiCase(content, colour.office))
        return std::u16string(form.local ? colour.chinese : colour.english);
    // The min keeps substr from throwing on content shorter than "COLOR": for "h" the index is
    // empty, which AllDigits turns down.
    const std::u16string_view index = content.substr(std::min(content.size(), kOfficeIndexedColour.size()));
    if (StartsWithIgnoringAsciiCase(content, 0, kOfficeIndexedColour) && AllDigits(index))
      return std::u16string(form.local ? kChineseIndexedColour : kEnglishIndexedColour) +
             std::u16string(index);
    // Elapsed time parts consist of h, m and s alone: "HH" becomes "hh" in a date or time code.
    // The first other character, like the "$" of "$-804", returns the content unchanged.
    std::u16string elapsed(content);
    for (char16_t& c : elapsed) {
      c = AsciiLower(c);
      if (c != u'h' && c != u'm' && c != u's') return std::u16string(content);
    }
    return form.dateTime ? elapsed : std::u16string(content);
  };
  auto plain = [&form](std::u16string_view code, size_t at, std::u16string& out) -> size_t {
    // The keyword may appear in the locale's spelling or in English; both become the same general
    // code, whatever form.local says.
    for (std::u16string_view general : {form.generalKeyword, kOfficeGeneral})
      if (StartsWithIgnoringAsciiCase(code, at, general)) {
        out += kExcelGeneral;
        return general.size();
      }
    // "YYYY-MM-DD AM/PM" becomes "yyyy-mm-dd AM/PM". The marks are tested before single letters,
    // or the M in "AM/PM" would be lowered too. In codes that are no date or time, letters keep
    // their case.
    if (form.dateTime) {
      // The morning and afternoon marks stay as they are; the letters of years, months, days, hours,
      // minutes and seconds are small in the application's codes.
      for (std::u16string_view mark : {u"AM/PM", u"A/P"})
        if (StartsWithIgnoringAsciiCase(code, at, mark)) {
          out += code.substr(at, mark.size());
          return mark.size();
        }
      const char16_t lower = AsciiLower(code[at]);
      if (lower == u'y' || lower == u'm' || lower == u'd' || lower == u'h' || lower == u's') {
        out += lower;
        return 1;
      }
    }
    out += code[at];
    return 1;
  };
  return Rewrite(officeCode, bracket, plain);
}

}  // namespace rc
