// A workbook's sheets collection: count, item by position or name, Add, and Move without a place.
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>

#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

bool EqualIgnoringCase(const OUString& a, const OUString& b) { return a.equalsIgnoreAsciiCase(b); }

constexpr char kOwnFormat[] = "calc8";

}  // namespace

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
  InvokeStatus status = Forward("Add", MemberKind::Method, args, result);
  if (status != InvokeStatus::Ok || result.Type() != VariantType::Object || !result.AsObject()) return status;
  Variant name;
  if (ReadMember(result.AsObject(), "Name", {}, name) != InvokeStatus::Ok ||
      name.Type() != VariantType::String)
    return status;
  std::vector<InvokeArg> byName(1);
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
    status = context_->SheetAt(*core_, static_cast<sal_Int32>(position) - 1, sheet);
  }
  if (status != InvokeStatus::Ok) return status;
  if (!sheet.is()) return InvokeStatus::Exception;
  result = Variant::Object(std::make_shared<CalcWorksheet>(context_, core_, workbook_, sheet));
  return InvokeStatus::Ok;
}

InvokeStatus CalcSheets::FindFallback(Variant& result) {
  auto workbook = workbook_->Fallback();
  if (!workbook) return InvokeStatus::Other;
  return ReadMember(workbook, "Sheets", {}, result);
}

// Sheets.Move without a place, which the object model lacks: the sheets go into a new workbook, in their
// order, with their contents and formats. The collection holds every sheet of its workbook, which cannot
// stay without one, so the new workbook is made from the whole workbook (stored aside and opened as a new,
// untitled one: sheets copied one by one into a workbook just opened now and then end the office), and the
// workbook they left closes (its file stays as it was).
InvokeStatus CalcSheets::Move(std::vector<InvokeArg>& args, Variant& result) {
  if (!ArgAt(args, 0).IsMissing() || !ArgAt(args, 1).IsMissing())
    return Forward("Move", MemberKind::Method, args, result);
  OUString aside;
  if (osl::FileBase::createTempFile(nullptr, nullptr, &aside) != osl::FileBase::E_None)
    return InvokeStatus::Exception;
  const uno::Any format(OUString::createFromAscii(kOwnFormat));
  InvokeStatus status = session_->Call([&] {
    uno::Reference<css::frame::XStorable>(core_->model, uno::UNO_QUERY_THROW)
        ->storeToURL(aside, Properties({{"FilterName", format}, {"Overwrite", uno::Any(true)}}));
    context_->OpenWorkbooks();  // the new workbook is numbered after every earlier one
    uno::Reference<css::lang::XComponent> component = context_->desktop->loadComponentFromURL(
        aside, "_blank", 0,
        Properties({{"FilterName", format}, {"AsTemplate", uno::Any(true)}, {"Hidden", uno::Any(false)}}));
    if (!context_->CoreOf(component)) throw uno::RuntimeException("no new workbook");
    uno::Reference<css::util::XCloseable>(core_->component, uno::UNO_QUERY_THROW)->close(true);
  });
  osl::File::remove(aside);
  if (status == InvokeStatus::Ok) result = Variant();
  return status;
}

}  // namespace rc
