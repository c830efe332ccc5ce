// A workbook's sheets collection and one sheet: count, item by position or name, name, index, ranges.
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>

#include "platform/office/calc_native.h"
#include "platform/office/calc_objects.h"
#include "platform/office/uno_text.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// A1-style address of exactly one cell ("B7", "$B$7"): zero-based column and row, or false.
bool ParseCellAddress(const std::u16string& text, sal_Int32& column, sal_Int32& row) {
  // Letters, then digits, each part with an optional dollar sign before it. "$B$7" gives column 1
  // and row 6; "A1:B2" or a name gives false, and Range then looks the text up by name. The two
  // outputs are written just before true is returned, so after false they hold nothing usable.
  size_t i = 0;
  if (i < text.size() && text[i] == u'$') ++i;
  size_t letters = i;
  long col = 0;
  while (i < text.size() && ((text[i] >= u'A' && text[i] <= u'Z') || (text[i] >= u'a' && text[i] <= u'z'))) {
    // Letters are digits of base 26 that run from 1 to 26, with no zero: "AB" is 1 * 26 + 2 = 28,
    // which becomes column 27. Setting bit 0x20 turns a capital into its small letter, so one
    // subtraction serves both cases.
    col = col * 26 + ((text[i] | 0x20) - u'a' + 1);
    // The limit is the column XFD. Testing it at each letter also keeps a long word from
    // overflowing the number.
    if (col > 16384) return false;
    ++i;
  }
  if (i == letters) return false;
  if (i < text.size() && text[i] == u'$') ++i;
  size_t digits = i;
  long r = 0;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9') {
    r = r * 10 + (text[i] - u'0');
    // As with the letters, the test inside the loop stops a long run of digits before it can
    // overflow.
    if (r > 1048576) return false;
    ++i;
  }
  // Refuses letters without a row ("B"), anything left after the digits ("A1:B2") and row 0, which
  // would become -1 below.
  if (i == digits || i != text.size() || r == 0) return false;
  column = static_cast<sal_Int32>(col - 1);
  row = static_cast<sal_Int32>(r - 1);
  return true;
}

// Folds ASCII letters only: "DATA" matches "Data", but accented letters that differ in case stay
// different.
bool EqualIgnoringCase(const OUString& a, const OUString& b) { return a.equalsIgnoreAsciiCase(b); }

}  // namespace

// The handlers registered here capture this as a plain pointer, so they are valid only as long as
// the collection itself.
CalcSheets::CalcSheets(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                       std::shared_ptr<CalcWorkbook> workbook)
    : NativeObject(context->session),
      context_(context),
      core_(std::move(core)),
      workbook_(std::move(workbook)) {
  Define("Count", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    sal_Int32 count = 0;
    InvokeStatus status = session_->Read([&] { count = core_->sheets->getCount(); });
    if (status == InvokeStatus::Ok) result = Variant::Int(count);
    return status;
  });
  Define("Item", MemberKind::Method, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Item(args, result); });
  // Range, Type
  Define("FillAcrossSheets", MemberKind::Method, 2,
         [this](std::vector<InvokeArg>& args, Variant& result) {
           // The result is emptied before the work starts, so it is empty even when the fill
           // fails.
           result = Variant();
           return FillAcrossSheets(*session_, core_->document, args);
         },
         {0});
  // Before, After, Count, Type
  Define("Add", MemberKind::Method, 4,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Add(args, result); });
  Define("Move", MemberKind::Method, 2,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Move(args, result); });
}

// The object model adds; the sheet it gives is ours, so that naming it is ours too.
InvokeStatus CalcSheets::Add(std::vector<InvokeArg>& args, Variant& result) {
  // Once this call has succeeded the sheet exists. A later failure to read its name or to find it
  // therefore still reports success, with the object model's own sheet left in the result; an
  // error would tell the caller that nothing was added.
  InvokeStatus status = Forward("Add", MemberKind::Method, args, result);
  if (status != InvokeStatus::Ok || result.Type() != VariantType::Object || !result.AsObject()) return status;
  Variant name;
  if (ReadMember(result.AsObject(), "Name", {}, name) != InvokeStatus::Ok ||
      name.Type() != VariantType::String)
    return status;
  std::vector<InvokeArg> byName(1);
  // The name is the link between the two views of the sheet: read from the object model's object,
  // it is looked up by Item in the native collection.
  byName[0].value = name;
  Variant ours;
  if (Item(byName, ours) == InvokeStatus::Ok) result = ours;
  return InvokeStatus::Ok;
}

// By 1-based position or by name (without regard to case); anything else does not name a sheet.
InvokeStatus CalcSheets::Item(std::vector<InvokeArg>& args, Variant& result) {
  const Variant& index = ArgAt(args, 0);
  uno::Reference<css::sheet::XSpreadsheet> sheet;
  InvokeStatus status;
  if (index.Type() == VariantType::String) {
    OUString wanted = FromU16(index.AsString());
    status = session_->Read([&] {
      uno::Reference<css::container::XNameAccess> names(core_->sheets, uno::UNO_QUERY_THROW);
      // The exact name is tried first and costs no walk through the names. Only when it is absent
      // does the loop take the first name that matches without case.
      if (names->hasByName(wanted)) {
        names->getByName(wanted) >>= sheet;
        return;
      }
      for (const OUString& name : names->getElementNames())
        if (EqualIgnoringCase(name, wanted)) {
          names->getByName(name) >>= sheet;
          return;
        }
    });
  } else {
    double position;
    if (index.IsMissing() || !index.ConvertToNumber(position)) return InvokeStatus::TypeMismatch;
    // The fraction is cut off, then the position is made zero-based: 2.9 becomes 2 and asks for
    // sheet 1, the second one.
    status = context_->SheetAt(*core_, static_cast<sal_Int32>(position) - 1, sheet);
  }
  if (status != InvokeStatus::Ok) return status;
  // A name that matched nothing leaves the read successful and the reference empty, so the miss is
  // caught here.
  if (!sheet.is()) return InvokeStatus::Exception;
  result = Variant::Object(std::make_shared<CalcWorksheet>(context_, core_, workbook_, sheet));
  return InvokeStatus::Ok;
}

// Reaches the object model's counterpart of this collection through the workbook's own fallback,
// so it fails when the workbook has none.
InvokeStatus CalcSheets::FindFallback(Variant& result) {
  auto workbook = workbook_->Fallback();
  if (!workbook) return InvokeStatus::Other;
  return ReadMember(workbook, "Sheets", {}, result);
}

CalcWorksheet::CalcWorksheet(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                             std::shared_ptr<CalcWorkbook> workbook,
                             uno::Reference<css::sheet::XSpreadsheet> sheet)
    : NativeObject(context->session),
      context_(context),
      core_(std::move(core)),
      workbook_(std::move(workbook)),
      sheet_(std::move(sheet)) {
  // Name is registered twice, once for reading and once for writing; the member kind tells the two
  // apart.
  Define("Name", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Name(result); });
  Define("Name", MemberKind::PropertyPut, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Rename(ArgAt(args, 0), result); });
  Define("Index", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Index(result); });
  Define("Range", MemberKind::Method, 2,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Range(args, result); });
  DefineNativeGaps();
  DefineCells();
}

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
  if (name.IsMissing() || !name.ConvertToText(text)) return InvokeStatus::TypeMismatch;
  const OUString wanted = FromU16(ToUtf16(text));
  bool renamed = false;
  InvokeStatus status = session_->Call([&] {
    uno::Reference<css::container::XNamed> named(sheet_, uno::UNO_QUERY_THROW);
    // An empty name is not passed on. The comparison below then fails, because the sheet still has
    // its old name, and the caller gets an exception status.
    if (!wanted.isEmpty()) named->setName(wanted);
    // Success is judged by reading the name back, so giving a sheet the name it already has counts
    // as success.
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
    // The sheet number is taken from the sheet's own address at each call, so it follows sheets
    // being added or moved. The office counts from 0, callers from 1.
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
  // From here exactly one of cell and range gets set: a single-cell address is fetched by
  // position, other text by name. CalcRange receives both, one of them empty.
  if (ParseCellAddress(address.AsString(), column, row)) {
    InvokeStatus status = session_->Read([&] { cell = sheet_->getCellByPosition(column, row); });
    if (status != InvokeStatus::Ok) return status;
  } else {
    OUString text = FromU16(address.AsString());
    InvokeStatus status = session_->Call([&] { range = sheet_->getCellRangeByName(text); });
    // This status is returned at once, while other failures go on to the object model.
    if (status == InvokeStatus::Other) return status;
    // What the native API does not know (whole columns, names of other forms) the object model may.
    if (status != InvokeStatus::Ok || !range.is()) return Forward("Range", MemberKind::Method, args, result);
  }
  // shared_from_this needs a worksheet already owned by a shared pointer, as the ones made in Item
  // are; it must not be reached from the constructor.
  result =
      Variant::Object(std::make_shared<CalcRange>(context_, core_, shared_from_this(), address, range, cell));
  return InvokeStatus::Ok;
}

// Finds the object model's sheet by its present name, read anew here, so a renamed or moved sheet
// is still matched. A workbook without a fallback, or a Sheets member that is not an object, gives
// Other.
InvokeStatus CalcWorksheet::FindFallback(Variant& result) {
  Variant name;
  InvokeStatus status = Name(name);
  if (status != InvokeStatus::Ok) return status;
  auto workbook = workbook_->Fallback();
  if (!workbook) return InvokeStatus::Other;
  Variant sheets;
  status = ReadMember(workbook, "Sheets", {}, sheets);
  if (status != InvokeStatus::Ok || sheets.Type() != VariantType::Object) return InvokeStatus::Other;
  return ReadMember(sheets.AsObject(), "Item", {name}, result);
}

}  // namespace rc
