// A range: the value of one cell read from the native API, everything else from the object model.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/FormulaResult.hpp>
#include <com/sun/star/table/CellContentType.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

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

}  // namespace

CalcRange::CalcRange(CalcContextPtr context, std::shared_ptr<WorkbookCore> core,
                     std::shared_ptr<CalcWorksheet> sheet, Variant address,
                     uno::Reference<css::table::XCell> cell)
    : NativeObject(context->session),
      context_(context),
      core_(std::move(core)),
      sheet_(std::move(sheet)),
      address_(std::move(address)),
      cell_(std::move(cell)) {
  Define("Value", MemberKind::PropertyGet, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Value(args, result); });
  DefineForward("Value", MemberKind::PropertyPut, 2);
}

// One cell's value as the object model gives it: text as a string, a number as a double, in a date or time
// format as a date, in a boolean format (or a TRUE()/FALSE() formula) as a bool, a formula as its result,
// an empty cell as empty. A block's value is the object model's.
InvokeStatus CalcRange::Value(std::vector<InvokeArg>& args, Variant& result) {
  if (!cell_.is() || !ArgAt(args, 0).IsMissing())
    return Forward("Value", MemberKind::PropertyGet, args, result);
  Variant value;
  InvokeStatus status = session_->Call([&] {
    css::table::CellContentType type = cell_->getType();
    if (type == css::table::CellContentType_TEXT) {
      uno::Reference<css::text::XTextRange> text(cell_, uno::UNO_QUERY_THROW);
      value = Variant::String(ToU16(text->getString()));
    } else if (type == css::table::CellContentType_FORMULA) {
      OUString formula = cell_->getFormula();
      if (formula == "=TRUE()" || formula == "=FALSE()") {
        value = Variant::Bool(formula == "=TRUE()");
        return;
      }
      uno::Reference<css::beans::XPropertySet> props(cell_, uno::UNO_QUERY_THROW);
      sal_Int32 resultType = css::sheet::FormulaResult::VALUE;
      props->getPropertyValue("FormulaResultType2") >>= resultType;
      if (resultType == css::sheet::FormulaResult::STRING) {
        uno::Reference<css::text::XTextRange> text(cell_, uno::UNO_QUERY_THROW);
        value = Variant::String(ToU16(text->getString()));
      } else {
        value = Variant::Double(cell_->getValue());
      }
    } else if (type == css::table::CellContentType_VALUE) {
      uno::Reference<css::beans::XPropertySet> props(cell_, uno::UNO_QUERY_THROW);
      sal_Int32 key = 0;
      props->getPropertyValue("NumberFormat") >>= key;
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

InvokeStatus CalcRange::FindFallback(Variant& result) {
  Variant sheet = Variant::Object(sheet_->Fallback());
  if (!sheet.AsObject()) return InvokeStatus::Other;
  return ReadMember(sheet.AsObject(), "Range", {address_}, result);
}

}  // namespace rc
