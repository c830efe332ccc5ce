// Where the spreadsheet objects take the members of calc_native.h: the application's Cells and page-count
// macro, a sheet's Sort, Protect, Tab, PageSetup and DisplayPageBreaks, a range's Borders, AdvancedFilter and
// RemoveDuplicates.
#include "platform/office/calc_native.h"
#include "platform/office/calc_objects.h"

namespace rc {
namespace uno = css::uno;

namespace {

// The macro text that asks for the active sheet's printed page count.
constexpr std::u16string_view kPageCountMacro = u"GET.DOCUMENT(50)";

bool IsPageCountMacro(const Variant& text) {
  if (text.Type() != VariantType::String) return false;
  std::u16string compact;
  for (char16_t c : text.AsString())
    if (c != u' ') compact += (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
  return compact == kPageCountMacro;
}

// Invokes a read of name on object with the arguments as they came.
InvokeStatus ReadWith(const std::shared_ptr<DispatchObject>& object, std::string_view name,
                      std::vector<InvokeArg>& args, Variant& result) {
  for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::Method})
    for (const MemberInfo& member : object->FindMembers(name))
      if (member.kind == kind) return object->Invoke(member, args, result);
  return InvokeStatus::MemberNotFound;
}

}  // namespace

void CalcApplication::DefineNativeGaps() {
  // The active sheet's cells, as the application gives them.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    if (status != InvokeStatus::Ok) return status;
    if (!core) return InvokeStatus::Exception;
    Variant sheet;
    status = std::make_shared<CalcWorkbook>(context_, core)->ActiveSheet(sheet);
    if (status != InvokeStatus::Ok) return status;
    if (!sheet.AsObject()) return InvokeStatus::Exception;
    return ReadWith(sheet.AsObject(), "Cells", args, result);
  });
  // The object model answers every macro with 0; the page count of the active sheet is ours.
  Define("ExecuteExcel4Macro", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (!IsPageCountMacro(ArgAt(args, 0)))
      return Forward("ExecuteExcel4Macro", MemberKind::Method, args, result);
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    if (status != InvokeStatus::Ok) return status;
    if (!core) return InvokeStatus::Exception;
    Variant sheet;
    status = std::make_shared<CalcWorkbook>(context_, core)->ActiveSheet(sheet);
    if (status != InvokeStatus::Ok) return status;
    auto worksheet = std::dynamic_pointer_cast<CalcWorksheet>(sheet.AsObject());
    if (!worksheet) return InvokeStatus::Exception;
    sal_Int32 pages = 0;
    status = session_->Call([&] { pages = PrintedPages(core->model, worksheet->Sheet()); });
    if (status == InvokeStatus::Ok) result = Variant::Double(pages);
    return status;
  });
}

void CalcWorksheet::DefineNativeGaps() {
  // The office makes a new object for each access to a sheet, so a sheet's sort object is found by the
  // sheet's position.
  Define("Sort", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    Variant index;
    InvokeStatus status = Index(index);
    if (status != InvokeStatus::Ok) return status;
    std::shared_ptr<SheetSort> state;
    {
      std::lock_guard lock(context_->mutex);
      std::shared_ptr<SheetSort>& kept = core_->sorts[static_cast<sal_Int32>(index.GetNumber())];
      if (!kept) kept = NewSheetSort();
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
    auto self = shared_from_this();
    CalcNative::Finder finder = [self](Variant& counterpart) {
      counterpart = Variant::Object(self->Fallback());
      return counterpart.AsObject() ? InvokeStatus::Ok : InvokeStatus::Other;
    };
    result = Variant::Object(SheetPageSetup(session_, core_->model, sheet_, finder));
    return InvokeStatus::Ok;
  });
  Define("DisplayPageBreaks", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    return DisplayPageBreaks(*session_, core_->model, nullptr, result);
  });
  Define("DisplayPageBreaks", MemberKind::PropertyPut, 1,
         [this](std::vector<InvokeArg>& args, Variant& result) {
           return DisplayPageBreaks(*session_, core_->model, &ArgAt(args, 0), result);
         });
}

void CalcRange::DefineNativeGaps() {
  auto cells = [this] {
    return range_.is() ? range_ : uno::Reference<css::table::XCellRange>(cell_, uno::UNO_QUERY);
  };
  Define("Borders", MemberKind::Method, 1, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    CalcNative::Finder finder = [sheet = sheet_, address = address_](Variant& counterpart) {
      auto worksheet = sheet->Fallback();
      if (!worksheet) return InvokeStatus::Other;
      return ReadMember(worksheet, "Range", {address}, counterpart);
    };
    return RangeBorders(session_, cells(), finder, ArgAt(args, 0), result);
  });
  // Action, CriteriaRange, CopyToRange, Unique
  Define("AdvancedFilter", MemberKind::Method, 4,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           result = Variant();
           return AdvancedFilter(*session_, core_->document, cells(), args);
         });
  // Columns, Header
  Define("RemoveDuplicates", MemberKind::Method, 2,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           result = Variant();
           return RemoveDuplicates(*session_, cells(), args);
         });
}

}  // namespace rc
