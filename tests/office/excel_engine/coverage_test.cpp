// The table is complete: every operation that ExcelApp declares is exactly one row, under one group.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace rc::testing {
namespace {

// A header that cannot be opened leaves the text empty, so the result is an empty set and not an
// error; the caller has to check the size. Overloads share one entry, because a set keeps a name
// once.
std::set<std::string> DeclaredOperations() {
  std::ifstream header(RC_EXCEL_APP_HEADER);
  std::stringstream text;
  text << header.rdbuf();
  const std::string source = text.str();
  // The excluded characters keep a match inside one declaration: no semicolon may be crossed, and
  // a tilde stops it, so a virtual destructor is not counted. The captured name must begin with a
  // capital and stand right before the parenthesis.
  static const std::regex declaration(R"(virtual\s+[^;(~]*?\b([A-Z][A-Za-z0-9]*)\s*\()");
  std::set<std::string> names;
  for (std::sregex_iterator it(source.begin(), source.end(), declaration), end; it != end; ++it)
    names.insert((*it)[1]);
  return names;
}

// Operation -> the groups whose table holds a row of that name.
std::map<std::string, std::vector<std::string>> TableRows() {
  std::map<std::string, std::vector<std::string>> rows;
  const ::testing::UnitTest& unit = *::testing::UnitTest::GetInstance();
  for (int i = 0; i < unit.total_test_suite_count(); ++i) {
    const ::testing::TestSuite& suite = *unit.GetTestSuite(i);
    const std::string name = suite.name();
    const size_t slash = name.find('/');
    // "filtering/EngineTable" passes and yields the group "filtering"; a suite without a slash,
    // such as this file's own, is skipped.
    if (slash == std::string::npos || name.substr(slash + 1) != "EngineTable") continue;
    for (int j = 0; j < suite.total_test_count(); ++j) {
      const std::string test = suite.GetTestInfo(j)->name();  // "Row/<operation>"
      rows[test.substr(test.find('/') + 1)].push_back(name.substr(0, slash));
    }
  }
  return rows;
}

TEST(EngineTableCoverage, EveryDeclaredOperationIsExactlyOneRow) {
  const std::set<std::string> declared = DeclaredOperations();
  // Stops here on an unread header, where otherwise each row would be reported as no operation.
  ASSERT_GT(declared.size(), 200u) << "the declarations were not read from " << RC_EXCEL_APP_HEADER;
  const auto rows = TableRows();
  for (const std::string& operation : declared) {
    auto found = rows.find(operation);
    if (found == rows.end())
      ADD_FAILURE() << operation << " has no row";
    else
      EXPECT_EQ(found->second.size(), 1u) << operation << " is a row of more than one group";
  }
  // The other direction: a row whose name is misspelt or no longer declared. front() is valid
  // because an entry is created only together with its first group.
  for (const auto& [operation, groups] : rows)
    EXPECT_TRUE(declared.count(operation))
        << groups.front() << " has a row " << operation << " that is no operation";
}

}  // namespace
}  // namespace rc::testing
