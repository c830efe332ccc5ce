// One ExcelApp on the real spreadsheet server per test suite: created once in SetUpTestSuite (one office for
// all the suite's tests), every document closed after each test, quit at the end of the suite.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "excel/excel_app.h"
#include "tests/support/office/workbook_fixture.h"
#include "tests/support/office/workbook_reader.h"

namespace rc::testing {

FixtureCell Number(const char* address, double value, const char* format = "");
FixtureCell TextCell(const char* address, const char* utf8);
FixtureCell Formula(const char* address, const char* formula);

class LiveExcel : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static ExcelApp& Excel() { return *excel_; }
  static OfficeProcess& Office();
  static std::string PathOf(const std::string& name) { return folder_->Path(name); }
  // Stores a workbook of these sheets under name in the suite's folder and opens it through OpenWorkbook;
  // false (with the failure recorded) when either step fails.
  static bool OpenNew(const std::string& name, const std::vector<FixtureSheet>& sheets);
  // The three sheets most tests work on: 数据 (a small table), Sheet2, 第三页.
  static bool OpenStandard(const std::string& name = "book.xlsx");

 private:
  static bool Start();
  static std::unique_ptr<ExcelApp> excel_;
  static std::unique_ptr<TempFolder> folder_;
};

}  // namespace rc::testing
