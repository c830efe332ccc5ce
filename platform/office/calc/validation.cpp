// Range.Validation.Add on the cells' own validation: the object model drops the second formula (a range
// between 0 and 100 becomes between 0 and 0) and keeps a list text such as "a,b" as a formula, not as the
// list's entries. Delete, the messages and the switches are the object model's.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/ConditionOperator.hpp>
#include <com/sun/star/sheet/ValidationAlertStyle.hpp>
#include <com/sun/star/sheet/ValidationType.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using css::sheet::ConditionOperator;
using css::sheet::ValidationType;

namespace {

// Type, AlertStyle, Operator, Formula1, Formula2
constexpr size_t kAddParams = 5;
constexpr int kList = 3;

// The application's validation types from 0 (any value) to 7 (custom), in its order.
constexpr ValidationType kTypes[] = {
    ValidationType::ValidationType_ANY,      ValidationType::ValidationType_WHOLE,
    ValidationType::ValidationType_DECIMAL,  ValidationType::ValidationType_LIST,
    ValidationType::ValidationType_DATE,     ValidationType::ValidationType_TIME,
    ValidationType::ValidationType_TEXT_LEN, ValidationType::ValidationType_CUSTOM};

// The application's operators from 1 (between) to 8 (less or equal), in its order.
constexpr ConditionOperator kOperators[] = {
    ConditionOperator::ConditionOperator_BETWEEN,       ConditionOperator::ConditionOperator_NOT_BETWEEN,
    ConditionOperator::ConditionOperator_EQUAL,         ConditionOperator::ConditionOperator_NOT_EQUAL,
    ConditionOperator::ConditionOperator_GREATER,       ConditionOperator::ConditionOperator_LESS,
    ConditionOperator::ConditionOperator_GREATER_EQUAL, ConditionOperator::ConditionOperator_LESS_EQUAL};

bool IntAt(const std::vector<InvokeArg>& args, size_t i, int fallback, int& value) {
  const Variant& arg = ArgAt(args, i);
  double number = fallback;
  if (!arg.IsMissing() && !arg.IsEmpty() && !arg.ConvertToNumber(number)) return false;
  value = static_cast<int>(number);
  return true;
}

// A formula as the office keeps it: "=..." without its sign, a number as its text, and for a list a text
// of comma-separated entries as the entries in quotes ("a";"b").
bool FormulaOf(const Variant& arg, bool list, std::u16string& formula) {
  formula.clear();
  if (arg.IsMissing() || arg.IsEmpty()) return true;
  if (arg.Type() != VariantType::String) {
    Text text;
    if (!arg.ConvertToText(text)) return false;
    formula = ToUtf16(text);
    return true;
  }
  const std::u16string& text = arg.AsString();
  if (!text.empty() && text[0] == u'=') {
    formula = text.substr(1);
    return true;
  }
  if (!list) {
    formula = text;
    return true;
  }
  std::u16string entry;
  auto close = [&] {
    if (!formula.empty()) formula += u";";
    formula += u"\"" + entry + u"\"";
    entry.clear();
  };
  for (char16_t c : text) {
    if (c == u',') {
      close();
    } else {
      if (c == u'"') entry += u'"';
      entry += c;
    }
  }
  close();
  return true;
}

}  // namespace

std::shared_ptr<CalcNative> RangeValidation(std::shared_ptr<OfficeSession> session,
                                            uno::Reference<css::table::XCellRange> range,
                                            CalcNative::Finder finder) {
  auto validation = std::make_shared<CalcNative>(session, std::move(finder));
  OfficeSession* s = session.get();
  validation->Define(
      "Add", MemberKind::Method, kAddParams, [s, range](std::vector<InvokeArg>& args, Variant& result) {
        int type, alert, comparison;
        if (!IntAt(args, 0, 0, type) || !IntAt(args, 1, 1, alert) || !IntAt(args, 2, 1, comparison))
          return InvokeStatus::TypeMismatch;
        if (type < 0 || type >= static_cast<int>(std::size(kTypes))) return InvokeStatus::Exception;
        if (comparison == 0) comparison = 1;  // between, as the application takes it
        if (comparison < 1 || comparison > static_cast<int>(std::size(kOperators)))
          return InvokeStatus::Exception;
        std::u16string first, second;
        if (!FormulaOf(ArgAt(args, 3), type == kList, first) || !FormulaOf(ArgAt(args, 4), false, second))
          return InvokeStatus::TypeMismatch;
        const auto style = alert == 2   ? css::sheet::ValidationAlertStyle_WARNING
                           : alert == 3 ? css::sheet::ValidationAlertStyle_INFO
                                        : css::sheet::ValidationAlertStyle_STOP;
        result = Variant();
        return s->Call([&] {
          uno::Reference<css::beans::XPropertySet> cells(range, uno::UNO_QUERY_THROW);
          uno::Reference<css::beans::XPropertySet> props(cells->getPropertyValue("Validation"),
                                                         uno::UNO_QUERY_THROW);
          props->setPropertyValue("Type", uno::Any(kTypes[type]));
          props->setPropertyValue("ErrorAlertStyle", uno::Any(style));
          uno::Reference<css::sheet::XSheetCondition> condition(props, uno::UNO_QUERY_THROW);
          condition->setOperator(kOperators[comparison - 1]);
          condition->setFormula1(FromU16(first));
          condition->setFormula2(FromU16(second));
          cells->setPropertyValue("Validation", uno::Any(props));
        });
      });
  return validation;
}

}  // namespace rc
