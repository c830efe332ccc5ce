#include "platform/office/word/replacement_overlap.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(ReplacementOverlap, OnlyAReplacementThatSharesNoCharacterIsKnownToFindNothingAgain) {
  struct Case {
    std::u16string search, replacement;
    bool cannotForm;
  } cases[] = {
      {u"#A#", u"张三", true},      {u"#A#", u"13800138000", true}, {u"#A#", u"Bcd 1.5", true},
      {u"#A#", u"😀", true},         {u"#A#", u"", false},    // removing the mark joins its neighbours
      {u"#A#", u"#A", false},                                // with a following "#" it forms the mark again
      {u"#A#", u"x#y", false},                               // shares the delimiter
      {u"#A#", u"a", false},                                 // shares a letter without regard to case
      {u"#A#", u"Ａ", false},                                // full-width A
      {u"#K#", u"\u212A", false},                            // the Kelvin sign folds to k
      {u"#A#", u"é", false},                                 // Latin beyond ASCII
      {u"#A#", u"x\u00ADy", false},                          // a soft hyphen may be skipped by a match
      {u"#A#", u"\u200B", false},                            // so may a zero-width space
      {u"", u"x", false},           {u"名称", u"x", false},  // a search beyond ASCII is never taken as
                                                             // settled
  };
  for (const Case& c : cases)
    EXPECT_EQ(ReplacementCannotFormSearch(c.search, c.replacement), c.cannotForm)
        << std::string(c.replacement.begin(), c.replacement.end());
}

}  // namespace
}  // namespace rc
