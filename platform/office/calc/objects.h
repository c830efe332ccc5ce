// The spreadsheet server's own objects: those on the export's road answer from the native API, the rest of
// every object's members come from the automation object model (ooo.vba.excel).
#pragma once

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "platform/office/bridge/native_object.h"
#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {

struct SheetSort;
struct CalcContext;

// The link from the office's disposing notices to the context: cleared when the context ends.
struct ClosingWatches {
  std::mutex mutex;
  CalcContext* context = nullptr;
};

// One loaded spreadsheet document and what its objects keep asking for.
struct WorkbookCore {
  css::uno::Reference<css::lang::XComponent> component;
  css::uno::Reference<css::sheet::XSpreadsheetDocument> document;
  css::uno::Reference<css::frame::XModel> model;
  css::uno::Reference<css::container::XIndexAccess> sheets;
  css::uno::Reference<css::util::XNumberFormats> formats;
  std::map<sal_Int32, sal_Int16> formatTypes;  // number format key -> css::util::NumberFormat type bits
  // Each sheet's sort object by the sheet's position; it lasts as long as the document.
  std::map<sal_Int32, std::shared_ptr<SheetSort>> sorts;
  unsigned long long opened = 0;  // the order in which the application first saw it
  // The sheet objects by zero-based position as read when the session's change count was sheetsAsOf
  // (under the context's mutex).
  std::map<sal_Int32, css::uno::Reference<css::sheet::XSpreadsheet>> sheetAt;
  unsigned long long sheetsAsOf = 0;
};

// The options of the last Find, which FindNext and FindPrevious continue (the object model has neither).
struct FindOptions {
  bool set = false;
  rtl::OUString what;
  sal_Int16 searchType = 0;  // 0 formulas, 1 values, 2 comments
  bool wholeCell = false;
  bool byRows = true;
  bool matchCase = false;
};

// What every object of one application shares; the last object released ends the office.
struct CalcContext {
  CalcContext();
  std::shared_ptr<OfficeSession> session;
  css::uno::Reference<css::frame::XDesktop2> desktop;
  css::uno::Reference<css::uno::XInterface> globals;  // the object model's Application needs it alive
  std::shared_ptr<DispatchObject> application;        // the object model's Application
  std::mutex mutex;
  std::map<css::lang::XComponent*, std::shared_ptr<WorkbookCore>> cores;  // dropped as documents close
  // What the office's own threads may touch when a document closes: a lock and this context while it lives.
  // They never hold the context itself, so none of them can become its last owner and end the office.
  std::shared_ptr<ClosingWatches> watches;
  unsigned long long seen = 0;  // cores numbered so far
  FindOptions lastFind;
  // The active workbook's core (null: none) as asked when the session's change count was activeAsOf;
  // forgotten with its document.
  std::shared_ptr<WorkbookCore> active;
  unsigned long long activeAsOf = 0;
  bool activeKnown = false;
  CopiedCells copied;  // what the last Copy or Cut took

  // The core of a loaded document (only inside a Call); null when it is no spreadsheet.
  std::shared_ptr<WorkbookCore> CoreOf(const css::uno::Reference<css::lang::XComponent>& component);
  // The active spreadsheet document's core; null when there is none. Asked of the office only after a call
  // that may have changed it.
  InvokeStatus ActiveCore(std::shared_ptr<WorkbookCore>& core);
  // The sheet at a zero-based position of the core's workbook, kept in the core until the next call that
  // may have changed the sheets.
  InvokeStatus SheetAt(WorkbookCore& core, sal_Int32 position,
                       css::uno::Reference<css::sheet::XSpreadsheet>& sheet);
  // Every open spreadsheet document's core, in the order they were opened (only inside a Call).
  std::vector<std::shared_ptr<WorkbookCore>> OpenWorkbooks();
  // Has the office tell when the document is disposed, so that its core is dropped (only inside a Call).
  void Watch(const css::uno::Reference<css::lang::XComponent>& component);
  // Removes the document's core and gives it to the caller (null when none is kept).
  std::shared_ptr<WorkbookCore> Take(css::lang::XComponent* key);
  ~CalcContext();
};

using CalcContextPtr = std::shared_ptr<CalcContext>;

// Where the office keeps the sheet count it gives new workbooks.
inline constexpr const char* kNewSheetsPath = "/org.openoffice.Office.Calc/Defaults/Sheet";

// The A1 address of a cell at zero-based column and row.
std::u16string CellAddress(sal_Int32 column, sal_Int32 row);

class CalcApplication : public NativeObject {
 public:
  static std::shared_ptr<CalcApplication> Start();  // null when the office cannot be started
  explicit CalcApplication(CalcContextPtr context);
  OfficeProcess& Process() { return context_->session->Process(); }

 private:
  // Runs call on the active spreadsheet document inside a Call; Exception when there is none.
  InvokeStatus OnActiveCore(const std::function<void(WorkbookCore&)>& call);
  InvokeStatus FindFallback(Variant& result) override;
  // The members ours where the object model lacks them (Cells, the page-count macro).
  void DefineNativeGaps();
  // The active document's active sheet, ours; Exception when there is none.
  InvokeStatus ActiveWorksheet(Variant& sheet);
  // Invokes the active sheet's member of that name and kind (ours where it is ours).
  InvokeStatus OnActiveSheet(std::string_view name, MemberKind kind, std::vector<InvokeArg>& args,
                             Variant& result);
  // The settings ours where the object model lacks them or keeps them to itself (application_settings.cpp).
  void DefineSettings();
  // The window members that change the office's windows, on the view's own interfaces
  // (application_window.cpp).
  void DefineWindows();
  CalcContextPtr context_;
};

class CalcWorkbooks : public NativeObject {
 public:
  explicit CalcWorkbooks(CalcContextPtr context);

 private:
  InvokeStatus Open(std::vector<InvokeArg>& args, Variant& result);
  // OpenText and OpenXML, with the import filters of text and of XML workbooks.
  void DefineImports();
  InvokeStatus OpenText(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus OpenXml(std::vector<InvokeArg>& args, Variant& result);
  // Opens the document at url with a view; result is its workbook (the call fails for no workbook).
  InvokeStatus Load(const rtl::OUString& url, const css::uno::Sequence<css::beans::PropertyValue>& props,
                    Variant& result);
  InvokeStatus CloseAll(Variant& result);
  InvokeStatus FindFallback(Variant& result) override;
  // Count, Item and Add, so that the workbooks are numbered in opening order.
  void DefineOrder();
  // Gives the workbook just added the office's sheet count for new workbooks (only inside a Call).
  void GiveNewSheets(WorkbookCore& core);
  CalcContextPtr context_;
};

class CalcWorkbook : public NativeObject, public std::enable_shared_from_this<CalcWorkbook> {
 public:
  CalcWorkbook(CalcContextPtr context, std::shared_ptr<WorkbookCore> core);
  InvokeStatus ActiveSheet(Variant& result);
  InvokeStatus Sheets(Variant& result);

 private:
  InvokeStatus Name(Variant& result);
  InvokeStatus Names(Variant& result);
  InvokeStatus SaveAs(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus Save(Variant& result);
  InvokeStatus Close(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus FindFallback(Variant& result) override;
  CalcContextPtr context_;
  std::shared_ptr<WorkbookCore> core_;
};

class CalcSheets : public NativeObject {
 public:
  CalcSheets(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
             std::shared_ptr<CalcWorkbook> workbook);

 private:
  InvokeStatus Item(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus Add(std::vector<InvokeArg>& args, Variant& result);
  // Move(Before, After): without either, into a new workbook.
  InvokeStatus Move(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus FindFallback(Variant& result) override;
  CalcContextPtr context_;
  std::shared_ptr<WorkbookCore> core_;
  std::shared_ptr<CalcWorkbook> workbook_;
};

class CalcWorksheet : public NativeObject, public std::enable_shared_from_this<CalcWorksheet> {
 public:
  CalcWorksheet(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                std::shared_ptr<CalcWorkbook> workbook, css::uno::Reference<css::sheet::XSpreadsheet> sheet);
  InvokeStatus Range(std::vector<InvokeArg>& args, Variant& result);
  const css::uno::Reference<css::sheet::XSpreadsheet>& Sheet() const { return sheet_; }

 private:
  // Cells, ours, so that Item can be written on them.
  void DefineCells();
  InvokeStatus Name(Variant& result);
  InvokeStatus Rename(const Variant& name, Variant& result);
  InvokeStatus Index(Variant& result);
  InvokeStatus FindFallback(Variant& result) override;
  // The members ours where the object model lacks them or gets them wrong (Sort, Tab, PageSetup,
  // DisplayPageBreaks, ShowAllData, AutoFilterMode, StandardWidth, Hyperlinks, the auditing marks,
  // Protection, Paste, UsedRange).
  void DefineNativeGaps();
  CalcContextPtr context_;
  std::shared_ptr<WorkbookCore> core_;
  std::shared_ptr<CalcWorkbook> workbook_;
  css::uno::Reference<css::sheet::XSpreadsheet> sheet_;
};

class CalcRange : public NativeObject {
 public:
  // cell is set when the address names one cell; part is "Rows" or "Columns" for a range's rows or columns
  // (the object model's counterpart is then that member of its range).
  CalcRange(CalcContextPtr context, std::shared_ptr<WorkbookCore> core, std::shared_ptr<CalcWorksheet> sheet,
            Variant address, css::uno::Reference<css::table::XCellRange> range,
            css::uno::Reference<css::table::XCell> cell, std::string part = "");
  // The cell at a 1-based row and column counted from (left, top), zero-based, of the sheet.
  InvokeStatus CellAt(sal_Int32 left, sal_Int32 top, const Variant& row, const Variant& column,
                      Variant& result);
  // The cell at a 1-based row and column of the range.
  InvokeStatus ItemAt(const Variant& row, const Variant& column, Variant& result);
  // Its cells as a range, also when it is one cell.
  css::uno::Reference<css::table::XCellRange> Cells() const;

 private:
  // Item as a read and a write, and Cells.
  void DefineItems();
  InvokeStatus Value(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus Find(std::vector<InvokeArg>& args, Variant& result);
  InvokeStatus FindNext(std::vector<InvokeArg>& args, bool backwards, Variant& result);
  InvokeStatus FindFallback(Variant& result) override;
  // The members ours where the object model lacks them or gets them wrong (Borders, RemoveDuplicates,
  // Insert, Delete, Rows, Columns, ShowPrecedents, Copy, Cut, PasteSpecial).
  void DefineNativeGaps();
  // The members ours where the object model gets them wrong (NumberFormat, NumberFormatLocal, Font, Sort).
  void DefineCellFormatGaps();
  CalcContextPtr context_;
  std::shared_ptr<WorkbookCore> core_;
  std::shared_ptr<CalcWorksheet> sheet_;
  Variant address_;
  css::uno::Reference<css::table::XCellRange> range_;
  css::uno::Reference<css::table::XCell> cell_;
  std::string part_;
};

}  // namespace rc
