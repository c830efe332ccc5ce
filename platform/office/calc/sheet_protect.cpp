// Worksheet.Protect with all of its arguments, which the object model does not take: the native sheet
// protection with the password. The office protects a sheet as a whole, so a call that asks to leave any
// part open (contents, drawing objects, scenarios, one of the allow switches) fails instead of protecting
// more than was asked.
#include <com/sun/star/util/XProtectable.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Password, DrawingObjects, Contents, Scenarios, UserInterfaceOnly, then the eleven allow switches.
constexpr size_t kDrawingObjects = 1;
constexpr size_t kScenarios = 3;
constexpr size_t kUserInterfaceOnly = 4;
constexpr size_t kFirstAllow = 5;

// An argument left out takes its default; false when it is given and not a bool the native protection has.
bool Default(const Variant& value, bool expected) {
  if (value.IsMissing() || value.IsEmpty()) return true;
  bool given;
  return value.ConvertToBool(given) && given == expected;
}

}  // namespace

InvokeStatus ProtectSheet(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                          std::vector<InvokeArg>& args) {
  const Variant& password = ArgAt(args, 0);
  rtl::OUString text;
  if (password.Type() == VariantType::String)
    text = FromU16(password.AsString());
  else if (!password.IsMissing() && !password.IsEmpty())
    return InvokeStatus::TypeMismatch;
  for (size_t i = kDrawingObjects; i <= kScenarios; ++i)
    if (!Default(ArgAt(args, i), true)) return InvokeStatus::Exception;
  if (!Default(ArgAt(args, kUserInterfaceOnly), false)) return InvokeStatus::Exception;
  for (size_t i = kFirstAllow; i < kProtectParams; ++i)
    if (!Default(ArgAt(args, i), false)) return InvokeStatus::Exception;
  return session.Call(
      [&] { uno::Reference<css::util::XProtectable>(sheet, uno::UNO_QUERY_THROW)->protect(text); });
}

}  // namespace rc
