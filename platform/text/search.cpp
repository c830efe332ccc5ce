// Searches that step over double-byte characters, and the splitting and replacing built on them.
#include "platform/text/text.h"

namespace rc {
namespace {

bool MatchesAt(std::string_view text, size_t i, std::string_view needle) {
  return text.size() - i >= needle.size() && text.compare(i, needle.size(), needle) == 0;
}

// Zero-based offset of the first needle at a unit start at or after offset from, or npos.
size_t FindFrom(std::string_view text, std::string_view needle, size_t from) {
  for (size_t i = 0; i < text.size(); i += UnitLength(text, i))
    if (i >= from && MatchesAt(text, i, needle)) return i;
  return std::string_view::npos;
}

// Calls onMatch(pieceBegin, at) for each non-overlapping needle at a unit start, left to right, where
// pieceBegin is the offset just after the previous one; returns the offset after the last.
template <typename OnMatch>
size_t ForEachMatch(std::string_view text, std::string_view needle, OnMatch onMatch) {
  size_t begin = 0;
  for (size_t i = 0; i < text.size(); i += UnitLength(text, i)) {
    if (i < begin || !MatchesAt(text, i, needle)) continue;
    onMatch(begin, i);
    begin = i + needle.size();
  }
  return begin;
}

}  // namespace

int UnitLength(std::string_view text, size_t i) {
  if (i >= text.size()) return 0;
  if (static_cast<unsigned char>(text[i]) < 0x80 || i + 1 == text.size()) return 1;
  return 2;
}

int FindTextForward(std::string_view text, std::string_view needle, int start, bool ignoreCase) {
  if (needle.empty()) return -1;
  if (ignoreCase) return FindTextForward(ToUpper(text), ToUpper(needle), start, false);
  size_t from = start < 1 ? 0 : static_cast<size_t>(start) - 1;
  size_t at = FindFrom(text, needle, from);
  return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

int FindTextBackward(std::string_view text, std::string_view needle, int start, bool ignoreCase) {
  if (needle.empty()) return -1;
  if (ignoreCase) return FindTextBackward(ToUpper(text), ToUpper(needle), start, false);
  size_t last = start < 1 ? text.size() : static_cast<size_t>(start) - 1;
  int found = -1;
  for (size_t i = 0; i < text.size() && i <= last; i += UnitLength(text, i))
    if (MatchesAt(text, i, needle)) found = static_cast<int>(i) + 1;
  return found;
}

std::vector<Text> SplitText(std::string_view text, std::string_view separator) {
  std::vector<Text> pieces;
  if (text.empty()) return pieces;
  if (separator.empty()) return {Text(text)};
  size_t begin = ForEachMatch(text, separator, [&](size_t pieceBegin, size_t at) {
    pieces.emplace_back(text.substr(pieceBegin, at - pieceBegin));
  });
  if (begin < text.size()) pieces.emplace_back(text.substr(begin));
  return pieces;
}

Text ReplaceSubtext(std::string_view text, std::string_view from, std::string_view to) {
  if (from.empty()) return Text(text);
  Text out;
  size_t begin = ForEachMatch(text, from, [&](size_t pieceBegin, size_t at) {
    out.append(text.substr(pieceBegin, at - pieceBegin));
    out.append(to);
  });
  out.append(text.substr(begin));
  return out;
}

}  // namespace rc
