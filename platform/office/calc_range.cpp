// A range: the value of one cell read from the native API, everything else from the object model.
#include <com/sun/star/beans/XMultiPropertySet.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/sheet/XCellAddressable.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XSearchable.hpp>

#include "platform/office/calc_objects.h"
#include "platform/office/uno_text.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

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

}  // namespace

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

}  // namespace rc
