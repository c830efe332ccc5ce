// Reads a workbook straight from the office's native API, past the automation server under test: the
// document the office has in front (as the operations left it) or a stored file opened on its own.
#pragma once

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/uno/Any.hxx>
#include <string>
#include <vector>

#include "platform/office/process/office_process.h"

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
  // A property of the sheet itself (TabColor ...), of one of its columns or rows (1-based: Width, Height,
  // IsVisible, IsStartOfNewPage, OptimalHeight ...).
  css::uno::Any SheetProperty(int sheet, const char* name) const;
  css::uno::Any ColumnProperty(int sheet, int column, const char* name) const;
  css::uno::Any RowProperty(int sheet, int row, const char* name) const;
  // A property of the document's view (ShowPageBreaks, ShowNotes ...); empty without a view.
  css::uno::Any ViewProperty(const char* name) const;
  bool SheetProtected(int sheet) const;
  // The content of the document's defined name ("$数据.$A$1:$B$3"); "" when there is no such name.
  std::string NamedRange(const std::string& name) const;
  // The URLs of the link fields in the cell's text, in order.
  std::vector<std::string> CellLinks(int sheet, const std::string& address) const;
  // The cell's validation: Type, Operator (ConditionOperator), Formula1 ..., read as properties.
  css::uno::Any ValidationProperty(int sheet, const std::string& address, const char* name) const;
  // Its condition: the operator (css::sheet::ConditionOperator) and the first or second formula.
  int ValidationOperator(int sheet, const std::string& address) const;
  std::string ValidationFormula(int sheet, const std::string& address, int which) const;
  // The number of drawing objects on the sheet (pictures, auditing arrows and circles ...), and one of them
  // (0-based).
  int ShapeCount(int sheet) const;
  css::uno::Reference<css::drawing::XShape> Shape(int sheet, int index) const;
  // The sheet's first print area in A1 form ("" without one) and its title rows ("" when none repeat;
  // "1:2" for the first two rows).
  std::string PrintArea(int sheet) const;
  std::string TitleRows(int sheet) const;
  // Its title columns ("A:B" for the first two; "" when none repeat).
  std::string TitleColumns(int sheet) const;
  // The text of the left, centre or right part (0, 1, 2) of the sheet's header or footer.
  std::string HeaderFooterText(int sheet, bool header, int part) const;
  // The number of pages the sheet prints as.
  int PrintedPages(int sheet) const;
  // The name of the printer the document prints on.
  std::string PrinterName() const;

  // 1-based bounds of a range: the office's own reading of an address, or of the used area, or of the
  // document's selected cells (all 0 when nothing of that kind is there).
  struct Bounds {
    int firstColumn = 0, firstRow = 0, lastColumn = 0, lastRow = 0;
    bool operator==(const Bounds&) const = default;
  };
  Bounds RangeBounds(int sheet, const std::string& address) const;
  Bounds UsedArea(int sheet) const;
  Bounds SelectedCells() const;
  // The office's name of the sheet's column (1-based): "A", "AA" ...
  std::string ColumnName(int sheet, int column) const;
  // The columns' native width in 1/100 mm, and the row's native height.
  int ColumnWidth(int sheet, int column) const;
  int RowHeight(int sheet, int row) const;
  // The 1-based positions of the sheets that the document's view has selected.
  std::vector<int> SelectedSheets() const;
  // How many views (windows) the document has.
  int ViewCount() const;
  // The document's file as a system path ("" when it was never stored).
  std::string FilePath() const;
  // Arranges a test's cells past the server: a property of a range, a column's width, a row's height.
  void SetRangeProperty(int sheet, const std::string& address, const char* name, const css::uno::Any& value);
  void SetColumnWidth(int sheet, int column, int width);
  void SetRowHeight(int sheet, int row, int height);

 private:
  css::uno::Reference<css::beans::XPropertySet> Range(int sheet, const std::string& address) const;
  css::uno::Reference<css::beans::XPropertySet> Column(int sheet, int column) const;
  css::uno::Reference<css::beans::XPropertySet> Row(int sheet, int row) const;

  OfficeProcess& office_;
  css::uno::Reference<css::lang::XComponent> component_;
  css::uno::Reference<css::sheet::XSpreadsheetDocument> document_;
  bool own_ = false;
};

// How many spreadsheet documents the office has open.
int OpenSpreadsheetCount(OfficeProcess& office);

// Closes every document of the office, so that the next test starts with none open.
void CloseAllDocuments(OfficeProcess& office);

}  // namespace rc::testing
