// Members of cells that the automation object model gets wrong, answered by our own code over the native
// API: number formats in the application's codes, the font's underline, the header guess of a sort, the
// column width and the orientation written.
#pragma once

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc/native.h"

namespace rc {

// NumberFormat (local false) or NumberFormatLocal of cells (a cell, a range or several ranges), read when
// value is null, else written; a read over cells of different formats gives null.
InvokeStatus CellsNumberFormat(OfficeSession& session, const css::uno::Reference<css::uno::XInterface>& cells,
                               const css::uno::Reference<css::uno::XInterface>& document, bool local,
                               const Variant* value, Variant& result);

// The application's Selection (selection, the object model's) with its number formats, the writing of its
// orientation, its column width and Parse ours when the document's selection is cells; otherwise selection
// stays as it is.
InvokeStatus SelectionWithFormats(std::shared_ptr<OfficeSession> session,
                                  const css::uno::Reference<css::frame::XModel>& model, Variant& selection);

// Range.Font: Underline written on the cells' own underline, the rest the object model's (the font of the
// range that rangeFinder finds).
std::shared_ptr<CalcNative> RangeFont(std::shared_ptr<OfficeSession> session,
                                      css::uno::Reference<css::uno::XInterface> cells,
                                      CalcNative::Finder rangeFinder);

// ColumnWidth (args: the width in characters of the standard font) written on the native width of every
// column that cells span, in the unit the object model's read of counterpart's ColumnWidth gives; where
// that read gives no width, objectModelWrite writes it.
using ObjectModelWrite = std::function<InvokeStatus(std::vector<InvokeArg>& args, Variant& result)>;
InvokeStatus WriteColumnWidth(OfficeSession& session, const css::uno::Reference<css::uno::XInterface>& cells,
                              const std::shared_ptr<DispatchObject>& counterpart,
                              std::vector<InvokeArg>& args, const ObjectModelWrite& objectModelWrite,
                              Variant& result);

// Orientation written on cells: the application's constants (horizontal, upward, downward, vertical as
// stacked letters) or degrees from -90 to 90, counter-clockwise; anything else fails.
InvokeStatus WriteOrientation(OfficeSession& session, const css::uno::Reference<css::uno::XInterface>& cells,
                              const Variant& value, Variant& result);

// A sheet's StandardWidth (in the characters of ColumnWidth): read, and written on every column that has
// the standard width; counterpart is the object model's sheet.
InvokeStatus ReadStandardWidth(OfficeSession& session,
                               const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                               const std::shared_ptr<DispatchObject>& counterpart, Variant& result);
InvokeStatus WriteStandardWidth(OfficeSession& session,
                                const css::uno::Reference<css::sheet::XSpreadsheet>& sheet,
                                const std::shared_ptr<DispatchObject>& counterpart, const Variant& value,
                                Variant& result);

// Whether the application would take the range's first row for a header (inside a Call): every cell of
// it holds text, and below it some column holds a number, or the first row's font style (bold, italic,
// underline) differs from the second row's.
bool GuessHeader(const css::uno::Reference<css::table::XCellRange>& range);

// The application's codes for a sort's header: left to the guess, the first row a header, no header.
constexpr int kHeaderGuess = 0;
constexpr int kHeaderYes = 1;
constexpr int kHeaderNo = 2;

}  // namespace rc
