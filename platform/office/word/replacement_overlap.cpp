#include "platform/office/word/replacement_overlap.h"

#include <bitset>

namespace rc {
namespace {

char16_t Fold(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// Latin, Greek and Cyrillic letters, letter-like symbols, ligatures and full-width forms may match ASCII
// when case or width is ignored; format, joiner and variation characters may be skipped by a match.
bool MayLookAscii(char16_t c) {
  return (c >= 0x0080 && c <= 0x052F) || (c >= 0x1E00 && c <= 0x214F) || (c >= 0xFB00 && c <= 0xFB4F) ||
         (c >= 0xFE00 && c <= 0xFE0F) || (c >= 0xFEFF && c <= 0xFFEF);
}

}  // namespace

bool ReplacementCannotFormSearch(std::u16string_view search, std::u16string_view replacement) {
  if (search.empty() || replacement.empty()) return false;
  std::bitset<128> inSearch;
  for (char16_t c : search) {
    if (c >= 0x80) return false;
    inSearch.set(Fold(c));
  }
  for (char16_t c : replacement) {
    if (c < 0x80 ? inSearch.test(Fold(c)) : MayLookAscii(c)) return false;
  }
  return true;
}

}  // namespace rc
