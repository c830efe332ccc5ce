// Members of cells that the automation object model gets wrong, answered by our own code over the native
// API: number formats in the application's codes, the font's underline, the header guess of a sort.
#pragma once

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <memory>

#include "platform/office/calc_native.h"

namespace rc {

// NumberFormat (local false) or NumberFormatLocal of cells (a cell, a range or several ranges), read when
// value is null, else written; a read over cells of different formats gives null.
InvokeStatus CellsNumberFormat(OfficeSession& session, const css::uno::Reference<css::uno::XInterface>& cells,
                               const css::uno::Reference<css::uno::XInterface>& document, bool local,
                               const Variant* value, Variant& result);

// The application's Selection (selection, the object model's) with its number formats ours when the
// document's selection is cells; otherwise selection stays as it is.
InvokeStatus SelectionWithFormats(std::shared_ptr<OfficeSession> session,
                                  const css::uno::Reference<css::frame::XModel>& model, Variant& selection);

// Range.Font: Underline written on the cells' own underline, the rest the object model's (the font of the
// range that rangeFinder finds).
std::shared_ptr<CalcNative> RangeFont(std::shared_ptr<OfficeSession> session,
                                      css::uno::Reference<css::uno::XInterface> cells,
                                      CalcNative::Finder rangeFinder);

// Whether the application would take the range's first row for a header (inside a Call): every cell of
// it holds text, and below it some column holds a number, or the first row's font style (bold, italic,
// underline) differs from the second row's.
bool GuessHeader(const css::uno::Reference<css::table::XCellRange>& range);

}  // namespace rc
