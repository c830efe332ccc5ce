// A pivot table of the document read natively: its fields by area, in their order, and its cells' texts.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/office/workbook_reader.h"

namespace rc::testing {

struct PivotLayout {
  // Field names of each area in the source's order ("Data" is the data captions' field); the order on the
  // output is what cells show.
  std::vector<std::string> rows, columns, pages, data;
  std::string source;                           // the source range, such as "A1:C5"
  std::string corner;                           // the output's top left cell, such as "B3"
  std::vector<std::vector<std::string>> cells;  // the output range's texts, row by row
  // The first output row whose first cell reads first (empty when none does).
  std::vector<std::string> RowOf(const std::string& first) const;
};

// The table of that name on the sheet of that name; none when either is missing.
std::optional<PivotLayout> ReadPivot(const WorkbookReader& reader, const std::string& sheet,
                                     const std::string& name);

}  // namespace rc::testing
