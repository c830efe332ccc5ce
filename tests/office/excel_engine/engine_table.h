// The real-engine table: every ExcelApp operation is one row, called on the real spreadsheet server with its
// effect read back through the office's native API (or, where the office cannot serve it, its quiet failure
// asserted). Each group file instantiates the table once under its own prefix, so a group shares one office.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/support/office/live_excel.h"

namespace rc::testing {

class EngineTable;

// One operation: its name exactly as ExcelApp declares it, and the call with its read-back.
struct EngineRow {
  const char* operation;
  std::function<void(EngineTable&)> check;
};

// Each row starts with the standard workbook open (数据, Sheet2, 第三页) in the group's office.
class EngineTable : public LiveExcel, public ::testing::WithParamInterface<EngineRow> {
 public:
  using LiveExcel::Excel;
  using LiveExcel::Office;
  using LiveExcel::OpenNew;
  using LiveExcel::OpenStandard;
  using LiveExcel::PathOf;
  // The document the office has in front, read natively.
  WorkbookReader Read() { return WorkbookReader(Office()); }

 protected:
  void SetUp() override;
};

// The row's name in the test's name: "<group>/EngineTable.Row/<operation>".
std::string RowName(const ::testing::TestParamInfo<EngineRow>& info);

}  // namespace rc::testing

// Instantiates the table for one group; group is the prefix that CTest filters on (the file's stem).
#define RC_ENGINE_ROWS(group, rows) \
  INSTANTIATE_TEST_SUITE_P(group, EngineTable, ::testing::ValuesIn(rows), RowName)
