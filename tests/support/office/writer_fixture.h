// Templates and read-back for the word-processor tests, straight over Writer's native API in an office of
// the test's own (not the server's).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace rc {
class OfficeProcess;
}

namespace rc::testing {

// A piece of text with the formatting the tests look at; color -1 is automatic.
struct Run {
  std::string text;  // UTF-8
  bool bold = false;
  bool underline = false;
  int32_t color = -1;
};
Run Plain(std::string text);
Run Bold(std::string text);
Run Underlined(std::string text);
Run Colored(std::string text, int32_t color);

// A template: paragraphs of runs, then a table whose cells (row by row) hold runs.
struct TemplateSpec {
  std::vector<std::vector<Run>> paragraphs;
  int tableRows = 0;
  int tableColumns = 0;
  std::vector<std::vector<Run>> cells;
};

// What a stored document holds: its text (paragraphs and cells joined by "\n", body first) and its runs in
// order.
struct DocumentContent {
  std::string text;
  std::vector<Run> runs;
  // The run whose text contains part; a run with empty text when none does.
  Run RunWith(const std::string& part) const;
  int Count(const std::string& part) const;
};

class WriterFixture {
 public:
  WriterFixture();
  ~WriterFixture();
  bool Ready() const;
  int Pid() const;
  // Stores the template under path (UTF-8) with the given filter ("MS Word 97", "MS Word 2007 XML").
  bool Make(const TemplateSpec& spec, const std::string& path, const std::string& filter);
  // Loads the file read-only and reads it; false when it does not load as a text document.
  bool Read(const std::string& path, DocumentContent& content);

 private:
  std::shared_ptr<OfficeProcess> office_;
};

}  // namespace rc::testing
