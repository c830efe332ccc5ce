// Reads a workbook straight from the office's native API, past the automation server under test: the
// document the office has in front (as the operations left it) or a stored file opened on its own.
#pragma once

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <string>
#include <vector>

#include "platform/office/office_process.h"

namespace rc::testing {

class WorkbookReader {
 public:
  // The office's current document; IsOpen() is false when there is none (or it is no spreadsheet).
  explicit WorkbookReader(OfficeProcess& office);
  // The stored file at path (UTF-8), opened hidden and read-only for this reader alone.
  WorkbookReader(OfficeProcess& office, const std::string& path);
  ~WorkbookReader();
  WorkbookReader(const WorkbookReader&) = delete;
  WorkbookReader& operator=(const WorkbookReader&) = delete;

  bool IsOpen() const { return document_.is(); }
  const css::uno::Reference<css::sheet::XSpreadsheetDocument>& Document() const { return document_; }
  std::vector<std::string> SheetNames() const;
  // The sheet the document's view shows ("" without a view).
  std::string ActiveSheetName() const;
  // sheet is 1-based; address one cell in A1 form.
  std::string CellText(int sheet, const std::string& address) const;  // the formatted text
  std::string CellFormula(int sheet, const std::string& address) const;
  double CellValue(int sheet, const std::string& address) const;
  // A property of a cell or range (CharWeight, CellBackColor, NumberFormat, IsVisible of a row range ...).
  css::uno::Any RangeProperty(int sheet, const std::string& address, const char* name) const;
  // The format code of the cell's number format ("0.00", "@" ...).
  std::string NumberFormatCode(int sheet, const std::string& address) const;
  bool IsMerged(int sheet, const std::string& range) const;
  bool RowVisible(int sheet, int row) const;  // row 1-based
  bool SheetVisible(int sheet) const;
  // Whether the document's structure is protected.
  bool DocumentProtected() const;
  // A property of the page style that the sheet uses (IsLandscape, LeftMargin ...).
  css::uno::Any PageStyleProperty(int sheet, const char* name) const;
  // True when the sheet's own database range carries the drop-down filter.
  bool HasAutoFilter(int sheet) const;
  // The text of the cell's comment ("" without one).
  std::string CommentText(int sheet, const std::string& address) const;
  // The sheet itself (1-based), for a test's own setup past the server under test.
  css::uno::Reference<css::sheet::XSpreadsheet> Sheet(int sheet) const;

 private:
  css::uno::Reference<css::beans::XPropertySet> Range(int sheet, const std::string& address) const;

  OfficeProcess& office_;
  css::uno::Reference<css::lang::XComponent> component_;
  css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
  bool own_ = false;
};

// Closes every document of the office, so that the next test starts with none open.
void CloseAllDocuments(OfficeProcess& office);

}  // namespace rc::testing
