/*
 * Opens the standard workbook before each row, then runs the row's check under its operation's
 * name.
 */
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {

void EngineTable::SetUp() {
  LiveExcel::SetUp();
  ASSERT_TRUE(OpenStandard());
}

std::string RowName(const ::testing::TestParamInfo<EngineRow>& info) { return info.param.operation; }

TEST_P(EngineTable, Row) { GetParam().check(*this); }

}  // namespace rc::testing
