// One sheet: its name, index, ranges and cells, and the members ours where the object model lacks them or
// gets them wrong: Sort, Protect, Tab, PageSetup, Paste, UsedRange, PivotTables, DisplayPageBreaks,
// ShowAllData, AutoFilterMode, StandardWidth, Hyperlinks, Shapes, Protection, PrintOut and the auditing
// marks.
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetFilterable.hpp>

#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_formats.h"
#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// A1-style address of exactly one cell ("B7", "$B$7"): zero-based column and row, or false.
bool ParseCellAddress(const std::u16string& text, sal_Int32& column, sal_Int32& row) {
  // Reads an optional $, letters, an optional $ and digits, in that order, and writes column and
  // row only on success. "$B$7" gives col 2 and r 7, so column 1 and row 6.
  size_t i = 0;
  if (i < text.size() && text[i] == u'$') ++i;
  size_t letters = i;
  long col = 0;
  while (i < text.size() && ((text[i] >= u'A' && text[i] <= u'Z') || (text[i] >= u'a' && text[i] <= u'z'))) {
    // Base 26 with A as 1 and no zero digit; the 0x20 bit folds capitals to small letters. "AB"
    // gives 1 * 26 + 2 = 28, zero-based column 27.
    col = col * 26 + ((text[i] | 0x20) - u'a' + 1);
    // Tested inside the loop, so a long word is turned down after a few letters and col cannot
    // overflow. "XFD" gives exactly 16384 and passes, "XFE" does not.
    if (col > 16384) return false;
    ++i;
  }
  if (i == letters) return false;
  if (i < text.size() && text[i] == u'$') ++i;
  size_t digits = i;
  long r = 0;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    r = r * 10 + (text[i] - u'0');
    // The same early stop for rows: 1048576 passes, 1048577 does not.
    if (r > 1048576) return false;
    ++i;
  }
  // Turns down a missing row ("B"), row zero ("B0") and anything left over. "A1:C9" stops at the
  // colon and fails here, which sends Range to its lookup by name.
  if (i == digits || i != text.size() || r == 0) return false;
  column = static_cast<sal_Int32>(col - 1);
  row = static_cast<sal_Int32>(r - 1);
  return true;
}

}  // namespace

// Passing true asks for an empty descriptor, not one filled with the present criteria; filtering
// with no criteria brings the hidden rows back. Used by the ShowAllData member and by
// AutoFilterMode when it is switched off.
InvokeStatus ShowAllData(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  return session.Call([&] {
    uno::Reference<css::sheet::XSheetFilterable> filterable(sheet, uno::UNO_QUERY_THROW);
    filterable->filter(filterable->createFilterDescriptor(true));
  });
}

// The workbook object is kept because FindFallback reaches the object model's sheet through it,
// while native calls go straight to sheet_.
CalcWorksheet::CalcWorksheet(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                             std::shared_ptr<CalcWorkbook> workbook,
                             uno::Reference<css::sheet::XSpreadsheet> sheet)
    : NativeObject(context->session),
      context_(context),
      core_(std::move(core)),
      workbook_(std::move(workbook)),
      sheet_(std::move(sheet)) {
  Define("Name", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Name(result); });
  // A second entry under the same name: the member kind tells the read from the write.
  Define("Name", MemberKind::PropertyPut, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Rename(ArgAt(args, 0), result); });
  Define("Index", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Index(result); });
  Define("Range", MemberKind::Method, 2,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Range(args, result); });
  DefineNativeGaps();
  DefineCells();
}

// Read from the office at each call, so that FindFallback, which looks the sheet up by this name,
// still finds it after a rename.
InvokeStatus CalcWorksheet::Name(Variant& result) {
  OUString name;
  InvokeStatus status = session_->Read([&] {
    uno::Reference<css::container::XNamed> named(sheet_, uno::UNO_QUERY_THROW);
    name = named->getName();
  });
  if (status == InvokeStatus::Ok) result = Variant::String(ToU16(name));
  return status;
}

// The office keeps the old name where it cannot take the new one (another sheet has it, it is empty or
// holds a character that names cannot): then the write fails.
InvokeStatus CalcWorksheet::Rename(const Variant& name, Variant& result) {
  Text text;
  // Turned down before the office is touched, so the sheet keeps its name.
  if (name.IsMissing() || !name.ConvertToText(text)) return InvokeStatus::TypeMismatch;
  const OUString wanted = FromU16(ToUtf16(text));
  bool renamed = false;
  InvokeStatus status = session_->Call([&] {
    uno::Reference<css::container::XNamed> named(sheet_, uno::UNO_QUERY_THROW);
    if (!wanted.isEmpty()) named->setName(wanted);
    // Success is judged by reading the name back, not by setName returning. Writing the name that
    // the sheet already has therefore succeeds, and an empty one, which is not even tried, fails.
    renamed = named->getName() == wanted;
  });
  if (status != InvokeStatus::Ok) return status;
  if (!renamed) return InvokeStatus::Exception;
  result = Variant();
  return InvokeStatus::Ok;
}

InvokeStatus CalcWorksheet::Index(Variant& result) {
  sal_Int32 index = 0;
  InvokeStatus status = session_->Read([&] {
    uno::Reference<css::sheet::XCellRangeAddressable> addressable(sheet_, uno::UNO_QUERY_THROW);
    // The office counts sheets from zero, callers from one: the third sheet has Sheet 2 and gives
    // 3. It is asked for each time, as the position changes when sheets are added or moved.
    index = addressable->getRangeAddress().Sheet + 1;
  });
  if (status == InvokeStatus::Ok) result = Variant::Int(index);
  return status;
}

// An address text gives a range of ours; any other form (two cells, range objects) is the object model's.
InvokeStatus CalcWorksheet::Range(std::vector<InvokeArg>& args, Variant& result) {
  const Variant& address = ArgAt(args, 0);
  if (address.Type() != VariantType::String || !ArgAt(args, 1).IsMissing())
    return Forward("Range", MemberKind::Method, args, result);
  sal_Int32 column, row;
  uno::Reference<css::table::XCell> cell;
  uno::Reference<css::table::XCellRange> range;
  // Exactly one of cell and range is set on the way to CalcRange: cell for a plain one-cell
  // address, which needs no name lookup, and range for any other text.
  if (ParseCellAddress(address.AsString(), column, row)) {
    InvokeStatus status = session_->Read([&] { cell = sheet_->getCellByPosition(column, row); });
    if (status != InvokeStatus::Ok) return status;
  } else {
    OUString text = FromU16(address.AsString());
    InvokeStatus status = session_->Call([&] { range = sheet_->getCellRangeByName(text); });
    // Tested before the forward below, so this status goes back to the caller and is not retried
    // through the object model.
    if (status == InvokeStatus::Other) return status;
    // What the native API does not know (whole columns, names of other forms) the object model may.
    if (status != InvokeStatus::Ok || !range.is()) return Forward("Range", MemberKind::Method, args, result);
  }
  // The address is handed on as the caller wrote it, next to the office object it led to.
  result =
      Variant::Object(std::make_shared<CalcRange>(context_, core_, shared_from_this(), address, range, cell));
  return InvokeStatus::Ok;
}

// Finds the object model's own object for this sheet: the workbook's counterpart, its Sheets, then
// Item with the sheet's current name. Members that forward or need a counterpart depend on this
// path, so a break at any step leaves them without one.
InvokeStatus CalcWorksheet::FindFallback(Variant& result) {
  Variant name;
  InvokeStatus status = Name(name);
  if (status != InvokeStatus::Ok) return status;
  auto workbook = workbook_->Fallback();
  if (!workbook) return InvokeStatus::Other;
  Variant sheets;
  status = ReadMember(workbook, "Sheets", {}, sheets);
  // A result that is not an object counts as no counterpart, since Item could not be read from it.
  if (status != InvokeStatus::Ok || sheets.Type() != VariantType::Object) return InvokeStatus::Other;
  return ReadMember(sheets.AsObject(), "Item", {name}, result);
}

// Members answered by native helpers alone, members whose helper also gets a way to the object
// model's counterpart, and plain forwards stand side by side here. The handlers run when the
// member is called, so each sees the state of that moment.
void CalcWorksheet::DefineNativeGaps() {
  // The office makes a new object for each access to a sheet, so a sheet's sort object is found by the
  // sheet's position.
  Define("Sort", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    Variant index;
    InvokeStatus status = Index(index);
    if (status != InvokeStatus::Ok) return status;
    std::shared_ptr<SheetSort> state;
    {
      // The lock covers only the lookup in sorts, which sheet objects of the same workbook share;
      // the index was read before it, so no office call waits under it. Two reads of Sort on the
      // second sheet both use key 2 and get the same SheetSort, so what one sets the other sees.
      std::lock_guard lock(context_->mutex);
      std::shared_ptr<SheetSort>& kept = core_->sorts[static_cast<sal_Int32>(index.GetNumber())];
      if (!kept) kept = NewSheetSort();
      // Copied out as an owning pointer, so it can be used after the lock is released.
      state = kept;
    }
    result = Variant::Object(SheetSortObject(session_, sheet_, state));
    return InvokeStatus::Ok;
  });
  Define("Protect", MemberKind::Method, kProtectParams,
         [this](std::vector<InvokeArg>& args, Variant& result) {
           result = Variant();
           return ProtectSheet(*session_, sheet_, args);
         });
  Define("Tab", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Object(SheetTab(session_, sheet_));
    return InvokeStatus::Ok;
  });
  Define("PageSetup", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // The finder owns a reference to this sheet, so it still works if the page setup object
    // outlives the caller's sheet object. The counterpart is looked up only when the finder is
    // called.
    auto self = shared_from_this();
    CalcNative::Finder finder = [self](Variant& counterpart) {
      counterpart = Variant::Object(self->Fallback());
      // A null object is reported as Other, so a caller that gets Ok can use the counterpart
      // without a null test.
      return counterpart.AsObject() ? InvokeStatus::Ok : InvokeStatus::Other;
    };
    result = Variant::Object(SheetPageSetup(session_, core_->model, sheet_, finder));
    return InvokeStatus::Ok;
  });
  // Destination, Link: what the last Copy or Cut took, pasted at the destination or else at the selection.
  Define("Paste", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    bool link = false;
    // Only a Link that converts to true goes to the object model; without one the paste is done
    // natively.
    if (!ArgAt(args, 1).IsMissing() && ArgAt(args, 1).ConvertToBool(link) && link)
      return Forward("Paste", MemberKind::Method, args, result);
    // What was copied is kept in the context, not in the sheet, so a copy taken on one sheet can
    // be pasted on another.
    return PasteInto(*session_, context_->copied, core_->document, sheet_, ArgAt(args, 0), core_->model,
                     result);
  });
  // The object model's used range, as a range of ours, so that copying its rows is ours too.
  Define("UsedRange", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    auto counterpart = Fallback();
    if (!counterpart) return InvokeStatus::Other;
    Variant used, address;
    InvokeStatus status = ReadMember(counterpart, "UsedRange", {}, used);
    if (status != InvokeStatus::Ok) return status;
    if (used.Type() != VariantType::Object || !used.AsObject()) return InvokeStatus::Exception;
    // Only the address text crosses over from the object model. Range then parses it like a
    // caller's: "$A$1" takes the one-cell path, "$A$1:$C$9" the lookup by name.
    status = ReadMember(used.AsObject(), "Address", {}, address);
    if (status != InvokeStatus::Ok) return status;
    // One argument only, so Range sees no second corner and does not forward the call.
    std::vector<InvokeArg> at{InvokeArg{address}};
    return Range(at, result);
  });
  Define("ShowAllData", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant();
    return ShowAllData(*session_, sheet_);
  });
  // Switched off, the filter goes with its drop-downs, and so the rows it hid come back.
  Define("AutoFilterMode", MemberKind::PropertyPut, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    bool on = true;
    if (!ArgAt(args, 0).ConvertToBool(on)) return InvokeStatus::TypeMismatch;
    if (!on) {
      // The criteria are cleared before the mode is switched off; if that fails, the call ends
      // here and the mode is left as it was. Switching on needs no such step and goes straight to
      // the forward.
      InvokeStatus status = ShowAllData(*session_, sheet_);
      if (status != InvokeStatus::Ok) return status;
    }
    return Forward("AutoFilterMode", MemberKind::PropertyPut, args, result);
  });
  DefineForward("AutoFilterMode", MemberKind::PropertyGet, 0);
  Define("PivotTables", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    return PivotTableOf(session_, core_->document, sheet_, ArgAt(args, 0), result);
  });
  auto sheetFinder = [this](Variant& counterpart) {
    counterpart = Variant::Object(Fallback());
    return counterpart.AsObject() ? InvokeStatus::Ok : InvokeStatus::Other;
  };
  Define("Hyperlinks", MemberKind::PropertyGet, 0,
         [this, sheetFinder](std::vector<InvokeArg>&, Variant& result) {
           result = Variant::Object(
               SheetHyperlinks(session_, core_->document, ChildFinder(sheetFinder, "Hyperlinks")));
           return InvokeStatus::Ok;
         });
  Define("Shapes", MemberKind::PropertyGet, 0, [this, sheetFinder](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Object(SheetShapes(session_, core_->model, sheet_, ChildFinder(sheetFinder, "Shapes")));
    return InvokeStatus::Ok;
  });
  Define("Protection", MemberKind::PropertyGet, 0,
         [this, sheetFinder](std::vector<InvokeArg>&, Variant& result) {
           // Takes the sheet's own finder, where Hyperlinks and Shapes take one made for a named
           // child.
           result = Variant::Object(SheetProtection(session_, sheetFinder));
           return InvokeStatus::Ok;
         });
  // Each name decays to a const char pointer, which gives the three pairs one type and lets them
  // share a list.
  for (const auto& [name, call] : {std::pair{"ClearArrows", AuditingCall::ClearArrows},
                                   std::pair{"CircleInvalid", AuditingCall::CircleInvalid},
                                   std::pair{"ClearCircles", AuditingCall::ClearCircles}})
    Define(name, MemberKind::Method, 0, [this, call = call](std::vector<InvokeArg>&, Variant& result) {
      // The handler runs long after the loop has ended, so it holds its own copy of call; the
      // initialiser in the capture is needed because C++17 does not let a lambda capture a
      // structured binding directly.
      return SheetAuditing(*session_, core_->document, sheet_, call, result);
    });
  // From, To, Copies, Preview, ActivePrinter, PrintToFile, Collate, PrToFileName, IgnorePrintAreas
  Define("PrintOut", MemberKind::Method, 9, [this](std::vector<InvokeArg>& args, Variant& result) {
    // The object model does the printing, but from inside the helper. The lambda borrows args and
    // result by reference, so it may be run only before this handler returns.
    return PrintOut(*session_, [&] { return Forward("PrintOut", MemberKind::Method, args, result); });
  });
  Define("StandardWidth", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // Both StandardWidth handlers pass the native sheet and the counterpart; the latter can be
    // null, as the test in UsedRange shows.
    return ReadStandardWidth(*session_, sheet_, Fallback(), result);
  });
  Define("StandardWidth", MemberKind::PropertyPut, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    return WriteStandardWidth(*session_, sheet_, Fallback(), ArgAt(args, 0), result);
  });
  Define("DisplayPageBreaks", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    // A null pointer asks for a read, a pointer to the argument for a write. The helper gets the
    // workbook's model and not this sheet.
    return DisplayPageBreaks(*session_, core_->model, nullptr, result);
  });
  Define("DisplayPageBreaks", MemberKind::PropertyPut, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) {
           return DisplayPageBreaks(*session_, core_->model, &ArgAt(args, 0), result);
         });
}

void CalcWorksheet::DefineCells() {
  // Every cell of the sheet as a range of ours, or with a row and column one cell of it.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    const bool whole = ArgAt(args, 0).IsMissing() && ArgAt(args, 1).IsMissing();
    // A single index, as in Cells(5), is left to the object model; only no argument or a column
    // argument goes on.
    if (!whole && ArgAt(args, 1).IsMissing()) return Forward("Cells", MemberKind::Method, args, result);
    css::table::CellRangeAddress all;
    InvokeStatus status = session_->Call([&] {
      // The bounds come from the sheet itself, so they follow its real size and no column or row
      // limit is fixed here.
      all =
          uno::Reference<css::sheet::XCellRangeAddressable>(sheet_, uno::UNO_QUERY_THROW)->getRangeAddress();
    });
    if (status != InvokeStatus::Ok) return status;
    Variant address = Variant::String(CellAddress(all.StartColumn, all.StartRow) + u":" +
                                      CellAddress(all.EndColumn, all.EndRow));
    // The sheet is itself a cell range in the office's API, so it serves as the range, and the
    // single-cell reference stays null.
    auto cells =
        std::make_shared<CalcRange>(context_, core_, shared_from_this(), address,
                                    uno::Reference<css::table::XCellRange>(sheet_, uno::UNO_QUERY), nullptr);
    // One cell is taken from the whole-sheet range, so checking and converting the row and column
    // is left to CellAt, whose status is returned as it is.
    if (!whole) return cells->CellAt(0, 0, ArgAt(args, 0), ArgAt(args, 1), result);
    result = Variant::Object(cells);
    return InvokeStatus::Ok;
  });
}

}  // namespace rc
