// Workbooks for the office tests, made with the office's native API (not through the server under test).
#pragma once

#include <string>
#include <vector>

#include "platform/automation/com_object.h"
#include "platform/office/process/office_process.h"

namespace rc::testing {

// One cell of a fixture: a number (optionally with a number format code), a text, or a formula.
struct FixtureCell {
  std::string address;  // "A1"
  enum class Kind { Number, Text, Formula } kind;
  double number = 0;
  std::string text;    // UTF-8 text or formula
  std::string format;  // number format code, "" for the default
};

struct FixtureSheet {
  std::string name;  // UTF-8
  std::vector<FixtureCell> cells;
};

// Stores a new workbook with these sheets at path (filter from the extension), in the given office.
bool MakeWorkbook(OfficeProcess& office, const std::string& path, const std::vector<FixtureSheet>& sheets,
                  const std::string& password = "");

// A fresh folder for one test's files, removed by the destructor.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  std::string Path(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// The office process of an application created through the registry.
OfficeProcess& ProcessOf(const ComObject& application);

// True when a process with this id exists (a zombie counts).
bool ProcessExists(int pid);

}  // namespace rc::testing
