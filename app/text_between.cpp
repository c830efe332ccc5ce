/*
 * Cuts out what two forward searches enclose, the second starting where the first marker ends.
 */
#include "app/text_between.h"

namespace rc {

Text TextBetween(const Text& text, const Text& left, const Text& right, OptionalParameter<int> start,
                 OptionalParameter<bool> caseInsensitive) {
  const Text quote = T("#引号");
  const Text l = ReplaceSubtext(left, quote, "\"");
  const Text r = ReplaceSubtext(right, quote, "\"");
  int p = FindTextForward(text, l, start.value(), caseInsensitive.value());
  if (p == -1) return {};
  // Positions count from 1: for "a[bc]d" with "[" and "]", p moves from 2 to 3, q is 5 and two
  // bytes are taken.
  p += TextLength(l);
  const int q = FindTextForward(text, r, p, caseInsensitive.value());
  if (q == -1) return {};
  return MiddlePart(text, p, q - p);
}

}  // namespace rc
