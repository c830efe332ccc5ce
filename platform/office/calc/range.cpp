// A range: the value of one cell read from the native API, Find and FindNext, its Cells and Item (the
// object model's Item is a method only, so a write of Item(row, column) := value could not bind), and the
// members ours where the object model lacks them or gets them wrong: NumberFormat, NumberFormatLocal, Font
// (for its Underline), ColumnWidth and Orientation (written), Sort (for its header guess), Borders,
// Interior, Parse, AdvancedFilter, RemoveDuplicates, Insert, Delete, Rows, Columns, AutoFit, Validation,
// PageBreak, ShowPrecedents, Copy, Cut and PasteSpecial.
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XSearchable.hpp>

#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_formats.h"
#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// A row or column number given as an argument (1-based); false when it is missing or no number.
bool PositionOf(const Variant& arg, sal_Int32& position) {
  double number;
  if (arg.IsMissing() || !arg.ConvertToNumber(number)) return false;
  position = static_cast<sal_Int32>(number);
  return true;
}

// The type bits of a number format key, looked up once per document and key (inside a Call).
sal_Int16 FormatType(WorkbookCore& core, sal_Int32 key) {
  auto it = core.formatTypes.find(key);
  if (it != core.formatTypes.end()) return it->second;
  if (!core.formats.is()) {
    uno::Reference<css::util::XNumberFormatsSupplier> supplier(core.document, uno::UNO_QUERY_THROW);
    core.formats = supplier->getNumberFormats();
  }
  sal_Int16 type = 0;
  core.formats->getByKey(key)->getPropertyValue("Type") >>= type;
  core.formatTypes[key] = type;
  return type;
}

// A text cell's text from its input form: unless the cell is in a text format, the office puts an apostrophe
// before a text that would read as a number and before one that starts with an apostrophe.
OUString TextOfInput(const OUString& input, sal_Int16 format) {
  if (format & css::util::NumberFormat::TEXT) return input;
  return input.startsWith("'") ? input.copy(1) : input;
}

constexpr size_t kSortHeaderPosition = 7;

}  // namespace

std::u16string CellAddress(sal_Int32 column, sal_Int32 row) {
  std::u16string address;
  for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
    address.insert(address.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  for (char ch : std::to_string(row + 1)) address += static_cast<char16_t>(ch);
  return address;
}

CalcRange::CalcRange(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                     std::shared_ptr<CalcWorksheet> sheet, Variant address,
                     uno::Reference<css::table::XCellRange> range, uno::Reference<css::table::XCell> cell,
                     std::string part)
    : NativeObject(context->session),
      context_(context),
      core_(std::move(core)),
      sheet_(std::move(sheet)),
      address_(std::move(address)),
      range_(std::move(range)),
      cell_(std::move(cell)),
      part_(std::move(part)) {
  Define("Value", MemberKind::PropertyGet, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Value(args, result); });
  DefineForward("Value", MemberKind::PropertyPut, 2);
  // What, After, LookIn, LookAt, SearchOrder, SearchDirection, MatchCase, MatchByte, SearchFormat
  Define("Find", MemberKind::Method, 9,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Find(args, result); });
  Define("FindNext", MemberKind::Method, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return FindNext(args, false, result); });
  Define("FindPrevious", MemberKind::Method, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return FindNext(args, true, result); });
  DefineNativeGaps();
  DefineCellFormatGaps();
  DefineItems();
}

// The object model finds; its options are kept for FindNext and FindPrevious. As in the spreadsheet
// application, an option left out keeps the value the last search gave it.
InvokeStatus CalcRange::Find(std::vector<InvokeArg>& args, Variant& result) {
  FindOptions& options = context_->lastFind;
  Text what;
  if (ArgAt(args, 0).ConvertToText(what)) options.what = FromU16(ToUtf16(what));
  auto given = [&](size_t i, double& value) {
    return !ArgAt(args, i).IsMissing() && ArgAt(args, i).ConvertToNumber(value);
  };
  double v;
  if (given(2, v))
    options.searchType = v == -4163 ? 1 : v == -4144 ? 2 : 0;  // xlValues, xlComments, xlFormulas
  if (given(3, v)) options.wholeCell = v == 1;                 // xlWhole
  if (given(4, v)) options.byRows = v != 2;                    // xlByColumns
  bool matchCase;
  if (!ArgAt(args, 6).IsMissing() && ArgAt(args, 6).ConvertToBool(matchCase)) options.matchCase = matchCase;
  options.set = true;
  return Forward("Find", MemberKind::Method, args, result);
}

// Continues the last search after the given cell, wrapping round at the end of the range; Nothing when
// nothing matches.
InvokeStatus CalcRange::FindNext(std::vector<InvokeArg>& args, bool backwards, Variant& result) {
  const FindOptions options = context_->lastFind;
  result = Variant::Object(nullptr);
  if (!options.set) return InvokeStatus::Ok;
  sal_Int32 afterColumn = -1, afterRow = -1;
  const Variant& after = ArgAt(args, 0);
  if (after.Type() == VariantType::Object && after.AsObject()) {
    Variant row, column;
    InvokeStatus status = ReadMember(after.AsObject(), "Row", {}, row);
    if (status == InvokeStatus::Ok) status = ReadMember(after.AsObject(), "Column", {}, column);
    if (status != InvokeStatus::Ok) return status;
    afterRow = static_cast<sal_Int32>(row.GetNumber()) - 1;
    afterColumn = static_cast<sal_Int32>(column.GetNumber()) - 1;
  }
  uno::Reference<css::table::XCell> found;
  InvokeStatus status = session_->Call([&] {
    uno::Reference<css::util::XSearchable> searchable;
    if (range_.is())
      searchable.set(range_, uno::UNO_QUERY_THROW);
    else
      searchable.set(cell_, uno::UNO_QUERY_THROW);
    uno::Reference<css::util::XSearchDescriptor> descriptor = searchable->createSearchDescriptor();
    descriptor->setSearchString(options.what);
    uno::Reference<css::beans::XPropertySet> props(descriptor, uno::UNO_QUERY_THROW);
    props->setPropertyValue("SearchBackwards", uno::Any(backwards));
    props->setPropertyValue("SearchByRow", uno::Any(options.byRows));
    props->setPropertyValue("SearchCaseSensitive", uno::Any(options.matchCase));
    props->setPropertyValue("SearchWords", uno::Any(options.wholeCell));
    props->setPropertyValue("SearchType", uno::Any(options.searchType));
    uno::Reference<uno::XInterface> hit;
    if (afterRow >= 0)
      hit = searchable->findNext(sheet_->Sheet()->getCellByPosition(afterColumn, afterRow), descriptor);
    if (!hit.is()) hit = searchable->findFirst(descriptor);
    found.set(hit, uno::UNO_QUERY);
  });
  if (status != InvokeStatus::Ok || !found.is()) return status;
  css::table::CellAddress position;
  status = session_->Call([&] {
    position = uno::Reference<css::sheet::XCellAddressable>(found, uno::UNO_QUERY_THROW)->getCellAddress();
  });
  if (status != InvokeStatus::Ok) return status;
  std::u16string address;
  for (sal_Int32 c = position.Column + 1; c > 0; c = (c - 1) / 26)
    address.insert(address.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  for (char ch : std::to_string(position.Row + 1)) address += static_cast<char16_t>(ch);
  result = Variant::Object(
      std::make_shared<CalcRange>(context_, core_, sheet_, Variant::String(address), nullptr, found));
  return InvokeStatus::Ok;
}

// One cell's value as the object model gives it: text as a string, a number as a double, in a date or time
// format as a date, in a boolean format (or a TRUE()/FALSE() formula) as a bool, a formula as its result,
// an empty cell as empty. A block's value is the object model's.
InvokeStatus CalcRange::Value(std::vector<InvokeArg>& args, Variant& result) {
  if (!cell_.is() || !ArgAt(args, 0).IsMissing())
    return Forward("Value", MemberKind::PropertyGet, args, result);
  Variant value;
  InvokeStatus status = session_->Read([&] {
    // The kind, the format and a text cell's input form in one call, sorted by name as the call wants them.
    static const OUString sorted[] = {"CellContentType", "FormulaLocal", "FormulaResultType2",
                                      "NumberFormat"};
    static const uno::Sequence<OUString> names(sorted, 4);
    const uno::Sequence<uno::Any> properties =
        uno::Reference<css::beans::XMultiPropertySet>(cell_, uno::UNO_QUERY_THROW)->getPropertyValues(names);
    css::table::CellContentType type = css::table::CellContentType_EMPTY;
    OUString input;
    sal_Int32 resultType = css::sheet::FormulaResult::VALUE, key = 0;
    properties[0] >>= type;
    properties[1] >>= input;
    properties[2] >>= resultType;
    properties[3] >>= key;
    // The kind given here is a formula's result kind. A formula's input form starts with "=", which a
    // number's never does; a text's may, so there the cell is asked.
    const bool formula = input.startsWith("=") && (type != css::table::CellContentType_TEXT ||
                                                   cell_->getType() == css::table::CellContentType_FORMULA);
    if (formula) {
      OUString english = cell_->getFormula();
      if (english == "=TRUE()" || english == "=FALSE()") {
        value = Variant::Bool(english == "=TRUE()");
        return;
      }
      if (resultType == css::sheet::FormulaResult::STRING) {
        uno::Reference<css::text::XTextRange> text(cell_, uno::UNO_QUERY_THROW);
        value = Variant::String(ToU16(text->getString()));
      } else {
        value = Variant::Double(cell_->getValue());
      }
    } else if (type == css::table::CellContentType_TEXT) {
      value = Variant::String(ToU16(TextOfInput(input, FormatType(*core_, key))));
    } else if (type == css::table::CellContentType_VALUE) {
      sal_Int16 format = FormatType(*core_, key);
      double number = cell_->getValue();
      if (format & css::util::NumberFormat::LOGICAL)
        value = Variant::Bool(number != 0);
      else if (format & css::util::NumberFormat::DATETIME)
        value = Variant::Date(number);
      else
        value = Variant::Double(number);
    }
  });
  if (status == InvokeStatus::Ok) result = value;
  return status;
}

uno::Reference<css::table::XCellRange> CalcRange::Cells() const {
  return range_.is() ? range_ : uno::Reference<css::table::XCellRange>(cell_, uno::UNO_QUERY);
}

uno::Reference<css::table::XCellRange> CellsOfRange(const Variant& range) {
  if (range.Type() != VariantType::Object) return nullptr;
  auto ours = std::dynamic_pointer_cast<CalcRange>(range.AsObject());
  return ours ? ours->Cells() : nullptr;
}

InvokeStatus CalcRange::FindFallback(Variant& result) {
  Variant sheet = Variant::Object(sheet_->Fallback());
  if (!sheet.AsObject()) return InvokeStatus::Other;
  InvokeStatus status = ReadMember(sheet.AsObject(), "Range", {address_}, result);
  if (status != InvokeStatus::Ok || part_.empty()) return status;
  if (result.Type() != VariantType::Object || !result.AsObject()) return InvokeStatus::Other;
  const Variant range = result;
  return ReadMember(range.AsObject(), part_, {}, result);
}

// The cell at row and column counted from the top left cell at (left, top), 1-based, as the spreadsheet
// application counts them (they may lie beyond the range's own rows and columns).
InvokeStatus CalcRange::CellAt(sal_Int32 left, sal_Int32 top, const Variant& row, const Variant& column,
                               Variant& result) {
  sal_Int32 r, c;
  if (!PositionOf(row, r) || !PositionOf(column, c)) return InvokeStatus::TypeMismatch;
  const sal_Int32 x = left + c - 1, y = top + r - 1;
  if (x < 0 || y < 0) return InvokeStatus::Exception;
  uno::Reference<css::table::XCell> cell;
  InvokeStatus status = session_->Call([&] { cell = sheet_->Sheet()->getCellByPosition(x, y); });
  if (status != InvokeStatus::Ok) return status;
  result = Variant::Object(std::make_shared<CalcRange>(context_, core_, sheet_,
                                                       Variant::String(CellAddress(x, y)), nullptr, cell));
  return InvokeStatus::Ok;
}

InvokeStatus CalcRange::ItemAt(const Variant& row, const Variant& column, Variant& result) {
  css::table::CellAddress origin;
  InvokeStatus status = session_->Call([&] {
    if (range_.is()) {
      auto address =
          uno::Reference<css::sheet::XCellRangeAddressable>(range_, uno::UNO_QUERY_THROW)->getRangeAddress();
      origin.Column = address.StartColumn;
      origin.Row = address.StartRow;
    } else {
      origin = uno::Reference<css::sheet::XCellAddressable>(cell_, uno::UNO_QUERY_THROW)->getCellAddress();
    }
  });
  if (status != InvokeStatus::Ok) return status;
  return CellAt(origin.Column, origin.Row, row, column, result);
}

void CalcRange::DefineItems() {
  // RowIndex, ColumnIndex: the cell at that row and column of the range; any other form (one index) is the
  // object model's.
  Define("Item", MemberKind::PropertyGet, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (ArgAt(args, 1).IsMissing()) return Forward("Item", MemberKind::Method, args, result);
    return ItemAt(ArgAt(args, 0), ArgAt(args, 1), result);
  });
  // RowIndex, ColumnIndex, then the value, written as the cell's Value.
  Define("Item", MemberKind::PropertyPut, 3, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (args.size() < 3) return InvokeStatus::BadParamCount;
    Variant cell;
    InvokeStatus status = ItemAt(args[0].value, args[1].value, cell);
    if (status != InvokeStatus::Ok) return status;
    std::vector<InvokeArg> value{args.back()};
    for (const MemberInfo& member : cell.AsObject()->FindMembers("Value"))
      if (member.kind == MemberKind::PropertyPut) {
        Variant ignored;
        status = cell.AsObject()->Invoke(member, value, ignored);
        result = Variant();
        return status;
      }
    return InvokeStatus::MemberNotFound;
  });
  // The range itself, or with a row and column its Item.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (ArgAt(args, 0).IsMissing() && ArgAt(args, 1).IsMissing()) {
      result = Variant::Object(std::make_shared<CalcRange>(context_, core_, sheet_, address_, range_, cell_));
      return InvokeStatus::Ok;
    }
    if (ArgAt(args, 1).IsMissing()) return Forward("Cells", MemberKind::Method, args, result);
    return ItemAt(ArgAt(args, 0), ArgAt(args, 1), result);
  });
}

void CalcRange::DefineCellFormatGaps() {
  // Queried for their interfaces only inside calls, where a lost office is a failed call.
  auto cells = [this] {
    return range_.is() ? uno::Reference<uno::XInterface>(range_) : uno::Reference<uno::XInterface>(cell_);
  };
  for (const char* name : {"NumberFormat", "NumberFormatLocal"}) {
    const bool local = std::string_view(name) == "NumberFormatLocal";
    Define(name, MemberKind::PropertyGet, 0, [this, cells, local](std::vector<InvokeArg>&, Variant& result) {
      return CellsNumberFormat(*session_, cells(), core_->document, local, nullptr, result);
    });
    Define(name, MemberKind::PropertyPut, 1,
           [this, cells, local](std::vector<InvokeArg>& args, Variant& result) {
             return CellsNumberFormat(*session_, cells(), core_->document, local, &ArgAt(args, 0), result);
           });
  }
  Define("Font", MemberKind::Method, 0, [this, cells](std::vector<InvokeArg>&, Variant& result) {
    CalcNative::Finder finder = [sheet = sheet_, address = address_](Variant& counterpart) {
      auto worksheet = sheet->Fallback();
      if (!worksheet) return InvokeStatus::Other;
      return ReadMember(worksheet, "Range", {address}, counterpart);
    };
    result = Variant::Object(RangeFont(session_, cells(), finder));
    return InvokeStatus::Ok;
  });
  DefineForward("ColumnWidth", MemberKind::PropertyGet, 0);
  Define("ColumnWidth", MemberKind::PropertyPut, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           auto objectModelWrite = [this](std::vector<InvokeArg>& a, Variant& r) {
             return Forward("ColumnWidth", MemberKind::PropertyPut, a, r);
           };
           return WriteColumnWidth(*session_, cells(), Fallback(), args, objectModelWrite, result);
         });
  DefineForward("Orientation", MemberKind::PropertyGet, 0);
  Define("Orientation", MemberKind::PropertyPut, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           return WriteOrientation(*session_, cells(), ArgAt(args, 0), result);
         });
  // Key1, Order1, Key2, Type, Order2, Key3, Order3, Header, OrderCustom, MatchCase, Orientation,
  // SortMethod, DataOption1, DataOption2, DataOption3: a header left to the guess is decided here.
  Define("Sort", MemberKind::Method, 15, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    double header;
    const Variant& headerArg = ArgAt(args, kSortHeaderPosition);
    if (headerArg.IsMissing() || !headerArg.ConvertToNumber(header) || header != kHeaderGuess)
      return Forward("Sort", MemberKind::Method, args, result);
    bool isHeader = false;
    InvokeStatus status = session_->Call([&] {
      isHeader = GuessHeader(uno::Reference<css::table::XCellRange>(cells(), uno::UNO_QUERY_THROW));
    });
    if (status != InvokeStatus::Ok) return status;
    std::vector<InvokeArg> decided = args;
    decided[kSortHeaderPosition] = InvokeArg{
        Variant::Short(static_cast<sal_Int16>(isHeader ? kHeaderYes : kHeaderNo)), ArgForm::ByValue};
    return Forward("Sort", MemberKind::Method, decided, result);
  });
}

void CalcRange::DefineNativeGaps() {
  auto cells = [this] {
    return range_.is() ? range_ : uno::Reference<css::table::XCellRange>(cell_, uno::UNO_QUERY);
  };
  // The object model's range of the same address, for the members of a child object that are not ours.
  CalcNative::Finder counterpart = [sheet = sheet_, address = address_](Variant& found) {
    auto worksheet = sheet->Fallback();
    if (!worksheet) return InvokeStatus::Other;
    return ReadMember(worksheet, "Range", {address}, found);
  };
  Define("Borders", MemberKind::Method, 1,
         [this, cells, counterpart](std::vector<InvokeArg>& args, Variant& result) {
           return RangeBorders(session_, cells(), counterpart, ArgAt(args, 0), result);
         });
  Define("Interior", MemberKind::Method, 0,
         [this, cells, counterpart](std::vector<InvokeArg>&, Variant& result) {
           result = Variant::Object(RangeInterior(session_, cells(), counterpart));
           return InvokeStatus::Ok;
         });
  // ParseLine, Destination
  Define("Parse", MemberKind::Method, 2, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    result = Variant();
    return ParseCells(*session_, core_->document, cells(), args);
  });
  // Action, CriteriaRange, CopyToRange, Unique
  Define("AdvancedFilter", MemberKind::Method, 4,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           result = Variant();
           return AdvancedFilter(*session_, core_->document, cells(), args);
         });
  // Shift, CopyOrigin
  Define("Insert", MemberKind::Method, 2, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    return MoveCells(*session_, sheet_->Sheet(), cells(), true, ArgAt(args, 0), result);
  });
  // Shift
  Define("Delete", MemberKind::Method, 1, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    return MoveCells(*session_, sheet_->Sheet(), cells(), false, ArgAt(args, 0), result);
  });
  // The same cells as rows or columns, ours, so that Insert and Delete on them are ours too; with an index,
  // the object model's.
  for (const char* part : {"Rows", "Columns"})
    Define(part, MemberKind::PropertyGet, 1, [this, part](std::vector<InvokeArg>& args, Variant& result) {
      if (!ArgAt(args, 0).IsMissing()) {
        auto counterpart = Fallback();
        if (!counterpart) return InvokeStatus::Other;
        return ReadMember(counterpart, part, {ArgAt(args, 0)}, result);
      }
      result = Variant::Object(std::make_shared<CalcRange>(context_, core_, sheet_, address_, range_, cell_,
                                                           part_.empty() ? part : part_));
      return InvokeStatus::Ok;
    });
  // Rows or columns of ours fitted natively; on other cells AutoFit is the object model's.
  Define("AutoFit", MemberKind::Method, 0, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    if (part_.empty()) return Forward("AutoFit", MemberKind::Method, args, result);
    return AutoFitLines(*session_, cells(), part_ == "Columns", result);
  });
  Define("Validation", MemberKind::PropertyGet, 0, [this, cells](std::vector<InvokeArg>&, Variant& result) {
    CalcNative::Finder finder = [sheet = sheet_, address = address_](Variant& counterpart) {
      auto worksheet = sheet->Fallback();
      if (!worksheet) return InvokeStatus::Other;
      Variant range;
      InvokeStatus status = ReadMember(worksheet, "Range", {address}, range);
      if (status != InvokeStatus::Ok) return status;
      if (range.Type() != VariantType::Object || !range.AsObject()) return InvokeStatus::Other;
      return ReadMember(range.AsObject(), "Validation", {}, counterpart);
    };
    result = Variant::Object(RangeValidation(session_, cells(), finder));
    return InvokeStatus::Ok;
  });
  Define("PageBreak", MemberKind::PropertyGet, 0, [this, cells](std::vector<InvokeArg>&, Variant& result) {
    return RangePageBreak(*session_, cells(), nullptr, result);
  });
  Define("PageBreak", MemberKind::PropertyPut, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           return RangePageBreak(*session_, cells(), &ArgAt(args, 0), result);
         });
  // Remove
  Define("ShowPrecedents", MemberKind::Method, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           return ShowPrecedents(*session_, sheet_->Sheet(), cells(), ArgAt(args, 0), result);
         });
  // Destination: without one, the cells are kept for the next paste; with one, pasted there at once.
  for (const bool cut : {false, true})
    Define(cut ? "Cut" : "Copy", MemberKind::Method, 1,
           [this, cells, cut](std::vector<InvokeArg>& args, Variant& result) {
             const Variant& destination = ArgAt(args, 0);
             if (destination.IsMissing() || destination.IsEmpty())
               return CopyCells(*session_, context_->copied, core_->document, cells(), cut, result);
             CopiedCells once;
             InvokeStatus status = CopyCells(*session_, once, core_->document, cells(), cut, result);
             if (status != InvokeStatus::Ok) return status;
             return PasteInto(*session_, once, core_->document, sheet_->Sheet(), destination, {}, result);
           });
  // Paste, Operation, SkipBlanks, Transpose
  Define("PasteSpecial", MemberKind::Method, 4, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    PasteOptions options;
    InvokeStatus status = ReadPasteOptions(args, options);
    if (status != InvokeStatus::Ok) return status;
    return PasteCells(*session_, context_->copied, core_->document, cells(), options, result);
  });
  // Columns, Header
  Define("RemoveDuplicates", MemberKind::Method, 2,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           result = Variant();
           return RemoveDuplicates(*session_, cells(), args);
         });
}

}  // namespace rc
