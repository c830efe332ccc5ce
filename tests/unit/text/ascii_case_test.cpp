#include "platform/text/ascii_case.h"

#include <gtest/gtest.h>

namespace rc {
namespace {

TEST(AsciiCase, FoldsTheAsciiLettersAlone) {
  struct Case {
    std::string a, b;
    bool equal;
    std::string lower;  // of a
  } cases[] = {
      {"Excel.Application", "excel.application", true, "excel.application"},
      {"TRUE", "true", true, "true"},
      {".DOCX", ".docx", true, ".docx"},
      {"Item", "Items", false, "item"},
      {"", "", true, ""},
      {"@[`{", "@[`{", true, "@[`{"},                  // the neighbours of the letters stay
      {"\xC3\x80x", "\xC3\xA0x", false, "\xC3\x80x"},  // no byte above ASCII is folded
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.a + " / " + c.b);
    EXPECT_EQ(EqualsIgnoringAsciiCase(c.a, c.b), c.equal);
    EXPECT_EQ(AsciiLower(c.a), c.lower);
  }
}

}  // namespace
}  // namespace rc
