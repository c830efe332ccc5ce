// Members of the spreadsheet objects that the automation object model lacks or gets wrong, answered by our
// own code over the native API: borders in every line style, a sheet's tab, its page setup's zoom, fit and
// page count, the page-break display, removing duplicates, moving cells, showing all rows, filling across
// sheets, defined names from R1C1 references, hyperlinks, the auditing marks, editable ranges.
#pragma once

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <functional>
#include <memory>

#include "platform/office/bridge/native_object.h"

namespace rc {

// An object of ours whose members are defined from outside; its counterpart comes from finder (none when
// finder is empty or gives nothing: then what we do not define fails as unknown).
class CalcNative : public NativeObject {
 public:
  using Finder = std::function<InvokeStatus(Variant& result)>;
  CalcNative(std::shared_ptr<OfficeSession> session, Finder finder)
      : NativeObject(std::move(session)), finder_(std::move(finder)) {}
  using NativeObject::Define;
  using NativeObject::DefineForward;
  using NativeObject::Forward;

 private:
  InvokeStatus FindFallback(Variant& result) override;
  Finder finder_;
};

// Reads the member name of the counterpart that finder gives (a finder for a child object).
CalcNative::Finder ChildFinder(CalcNative::Finder parent, std::string name, std::vector<Variant> args = {});

// Range.Borders (collection, or one item when an index is given); rangeFinder finds the object model's range.
InvokeStatus RangeBorders(std::shared_ptr<OfficeSession> session,
                          css::uno::Reference<css::table::XCellRange> range, CalcNative::Finder rangeFinder,
                          const Variant& index, Variant& result);

// Range.Interior: its colour read from the cells, the rest the object model's (the interior of the range
// that rangeFinder finds).
std::shared_ptr<CalcNative> RangeInterior(std::shared_ptr<OfficeSession> session,
                                          css::uno::Reference<css::table::XCellRange> cells,
                                          CalcNative::Finder rangeFinder);

// Range.RemoveDuplicates(Columns, Header).
InvokeStatus RemoveDuplicates(OfficeSession& session,
                              const css::uno::Reference<css::table::XCellRange>& range,
                              std::vector<InvokeArg>& args);

// Worksheet.Sort: the sheet's sort object (sort fields on values, range, header, orientation, case, method,
// Apply); state is the sheet's own and outlives the object.
struct SheetSort;
std::shared_ptr<CalcNative> SheetSortObject(std::shared_ptr<OfficeSession> session,
                                            css::uno::Reference<css::sheet::XSpreadsheet> sheet,
                                            std::shared_ptr<SheetSort> state);
std::shared_ptr<SheetSort> NewSheetSort();

// Worksheet.Protect(Password, DrawingObjects, Contents, Scenarios, UserInterfaceOnly, then eleven allow
// switches): the native protection, which protects the whole sheet, so only with every switch at its default.
constexpr size_t kProtectParams = 16;
InvokeStatus ProtectSheet(OfficeSession& session, const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                          std::vector<InvokeArg>& args);

// The native range of a range object, on whichever sheet of document it lies.
InvokeStatus NativeRangeOf(OfficeSession& session,
                           const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                           const Variant& object, css::uno::Reference<css::table::XCellRange>& range);

// Range.Parse(ParseLine, Destination): the cells of a one-column range cut into columns where the parse
// line's brackets stand ("[xxx] [xxxx]"), or where the first cell's spacing suggests without one; the pieces
// go to the range itself or from the destination's top left.
InvokeStatus ParseCells(OfficeSession& session,
                        const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                        const css::uno::Reference<css::table::XCellRange>& cells,
                        std::vector<InvokeArg>& args);

// Range.AdvancedFilter(Action, CriteriaRange, CopyToRange, Unique) on the range of document.
InvokeStatus AdvancedFilter(OfficeSession& session,
                            const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                            const css::uno::Reference<css::table::XCellRange>& range,
                            std::vector<InvokeArg>& args);

// Range.Insert(Shift, CopyOrigin) (insert true) or Range.Delete(Shift) of range on sheet; true when done.
InvokeStatus MoveCells(OfficeSession& session, const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                       const css::uno::Reference<css::table::XCellRange>& range, bool insert,
                       const Variant& shift, Variant& result);

// What Copy or Cut took for the next paste (the office's clipboard is not used).
struct CopiedCells {
  css::uno::Reference<css::sheet::XSpreadsheetDocument> document;
  css::table::CellRangeAddress area;
  bool cut = false;
  bool set = false;
};

// Range.Copy or Range.Cut without a destination: the cells kept in copied; true.
InvokeStatus CopyCells(OfficeSession& session, CopiedCells& copied,
                       const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                       const css::uno::Reference<css::uno::XInterface>& cells, bool cut, Variant& result);

// What to paste: kind -4104 everything, -4163 values, -4122 formats, -4123 formulas, 8 column widths;
// operation 0 none or 2 to 5 (add, subtract, multiply, divide).
struct PasteOptions {
  int kind = -4104;
  int operation = 0;
  bool skipBlanks = false;
  bool transpose = false;
};

// The arguments Paste, Operation, SkipBlanks, Transpose of Range.PasteSpecial.
InvokeStatus ReadPasteOptions(std::vector<InvokeArg>& args, PasteOptions& options);

// Pastes what copied holds onto the cells from the top left cell of destination (a cell or range of
// document); Exception when nothing of document was copied. What was cut is moved, and then gone.
InvokeStatus PasteCells(OfficeSession& session, CopiedCells& copied,
                        const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                        const css::uno::Reference<css::uno::XInterface>& destination,
                        const PasteOptions& options, Variant& result);

// Worksheet.Paste(Destination): what copied holds, pasted whole at the cells of sheet that the destination
// range's address names, or at the selection of model when the destination is missing.
InvokeStatus PasteInto(OfficeSession& session, CopiedCells& copied,
                       const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                       const css::uno::Reference<css::sheet::XSpreadsheet>& sheet, const Variant& destination,
                       const css::uno::Reference<css::frame::XModel>& model, Variant& result);

// Worksheet.ShowAllData: every row of the sheet's filter shown again, the filter's drop-downs kept.
InvokeStatus ShowAllData(OfficeSession& session, const css::uno::Reference<css::sheet::XSpreadsheet>& sheet);

// Worksheets.FillAcrossSheets(Range, Type): the range's contents (2), formats (-4122) or both (any other
// type) copied to the same cells of every other sheet of document.
InvokeStatus FillAcrossSheets(OfficeSession& session,
                              const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                              std::vector<InvokeArg>& args);

// Worksheet.Tab: its colour.
std::shared_ptr<CalcNative> SheetTab(std::shared_ptr<OfficeSession> session,
                                     css::uno::Reference<css::sheet::XSpreadsheet> sheet);

// Worksheet.PageSetup: zoom, fit to pages, the page count, print titles, gridlines, paper size, odd and
// even headers and printed comments ours, the rest the object model's.
std::shared_ptr<CalcNative> SheetPageSetup(std::shared_ptr<OfficeSession> session,
                                           css::uno::Reference<css::frame::XModel> model,
                                           css::uno::Reference<css::sheet::XSpreadsheet> sheet,
                                           CalcNative::Finder sheetFinder);

// The number of pages the sheet prints as (inside a Call).
sal_Int32 PrintedPages(const css::uno::Reference<css::frame::XModel>& model,
                       const css::uno::Reference<css::sheet::XSpreadsheet>& sheet);

// Range.PageBreak on the native break before the range's first row (before its first column when the range
// is whole columns), read when value is null: manual (-4135) or none (-4142); any other value written sets
// a manual break, none or 0 removes it.
InvokeStatus RangePageBreak(OfficeSession& session, const css::uno::Reference<css::table::XCellRange>& range,
                            const Variant* value, Variant& result);

// Worksheet.Shapes: AddPicture(Filename, LinkToFile, SaveWithDocument, Left, Top, Width, Height) embeds the
// picture on the sheet, SelectAll selects every shape of it in the view; the rest the object model's.
std::shared_ptr<CalcNative> SheetShapes(std::shared_ptr<OfficeSession> session,
                                        css::uno::Reference<css::frame::XModel> model,
                                        css::uno::Reference<css::sheet::XSpreadsheet> sheet,
                                        CalcNative::Finder finder);

// Rows.AutoFit and Columns.AutoFit of cells, on their native optimal heights or widths.
InvokeStatus AutoFitLines(OfficeSession& session, const css::uno::Reference<css::table::XCellRange>& cells,
                          bool columns, Variant& result);

// Range.CurrentRegion of cells: its Rows and Columns fitted by AutoFitLines, the rest the object model's
// (the region that finder finds).
std::shared_ptr<CalcNative> CurrentRegion(std::shared_ptr<OfficeSession> session,
                                          css::uno::Reference<css::table::XCellRange> cells,
                                          CalcNative::Finder finder);

// Application.ActivePrinter on the printer of the document in front (model; without one the office's
// default printer is read): read when value is null, else written, which takes only a printer the office
// knows by that name.
InvokeStatus ActivePrinter(OfficeSession& session, const css::uno::Reference<css::frame::XModel>& model,
                           const Variant* value, Variant& result);

// Worksheet.PrintOut: with no printer of the system (only the office's built-in one) the office would
// report a print-out that never happens, so the call fails; with one it is the object model's (forward).
InvokeStatus PrintOut(OfficeSession& session, const std::function<InvokeStatus()>& forward);

// Range.Validation: Add(Type, AlertStyle, Operator, Formula1, Formula2) ours, the rest the object model's
// (the validation that finder finds).
std::shared_ptr<CalcNative> RangeValidation(std::shared_ptr<OfficeSession> session,
                                            css::uno::Reference<css::table::XCellRange> range,
                                            CalcNative::Finder finder);

// The cells of a range of ours given as an argument; null for anything else.
css::uno::Reference<css::table::XCellRange> CellsOfRange(const Variant& range);

// Workbook.Names: Add for a reference in R1C1 form ours, the rest the object model's (the names that finder
// finds).
std::shared_ptr<CalcNative> WorkbookNames(std::shared_ptr<OfficeSession> session,
                                          css::uno::Reference<css::sheet::XSpreadsheetDocument> document,
                                          CalcNative::Finder finder);

// Worksheet.Hyperlinks: Add(Anchor, Address, SubAddress, ScreenTip, TextToDisplay) as a URL field in the
// anchor's first cell (an anchor not ours goes to the object model's links that finder finds).
std::shared_ptr<CalcNative> SheetHyperlinks(std::shared_ptr<OfficeSession> session,
                                            css::uno::Reference<css::sheet::XSpreadsheetDocument> document,
                                            CalcNative::Finder finder);

// Range.ShowPrecedents(Remove): the arrows to the range's first cell from the cells it refers to (with
// Remove true, one level of them taken away).
InvokeStatus ShowPrecedents(OfficeSession& session,
                            const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                            const css::uno::Reference<css::table::XCellRange>& range, const Variant& remove,
                            Variant& result);

// Worksheet.ClearArrows (every auditing mark), CircleInvalid and ClearCircles.
enum class AuditingCall { ClearArrows, CircleInvalid, ClearCircles };
InvokeStatus SheetAuditing(OfficeSession& session,
                           const css::uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                           const css::uno::Reference<css::sheet::XSpreadsheet>& sheet, AuditingCall call,
                           Variant& result);

// Worksheet.Protection: AllowEditRanges.Add(Title, Range, Passwords) unlocks the range's cells, which stay
// editable while the sheet is protected; the rest the object model's (under the sheet that sheetFinder
// finds).
std::shared_ptr<CalcNative> SheetProtection(std::shared_ptr<OfficeSession> session,
                                            CalcNative::Finder sheetFinder);

// Worksheet.DisplayPageBreaks read and written on the document's view (which shows one setting for all of
// its sheets).
InvokeStatus DisplayPageBreaks(OfficeSession& session, const css::uno::Reference<css::frame::XModel>& model,
                               const Variant* value, Variant& result);

// Workbook.PivotCaches(): Add(SourceType, SourceData) and Create(SourceType, SourceData, Version), each a
// cache whose CreatePivotTable places a new pivot table of the document.
std::shared_ptr<CalcNative> PivotCaches(std::shared_ptr<OfficeSession> session,
                                        css::uno::Reference<css::sheet::XSpreadsheetDocument> document);

// Worksheet.PivotTables(Index): the sheet's pivot table of that name or 1-based position.
InvokeStatus PivotTableOf(std::shared_ptr<OfficeSession> session,
                          css::uno::Reference<css::sheet::XSpreadsheetDocument> document,
                          css::uno::Reference<css::sheet::XSpreadsheet> sheet, const Variant& index,
                          Variant& result);

// Application.DisplayCommentIndicator read and written on the view of the document in front (which shows
// the notes' marks or not: a read gives -1 or 0); it fails with no document (model null).
InvokeStatus CommentIndicator(OfficeSession& session, const css::uno::Reference<css::frame::XModel>& model,
                              const Variant* value, Variant& result);

}  // namespace rc
