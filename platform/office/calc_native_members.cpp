// Where the spreadsheet objects take the members of calc_native.h: the application's Cells, page-count
// macro, active printer and comment indicator, a sheet's Sort, Protect, Tab, PageSetup, PivotTables,
// DisplayPageBreaks, ShowAllData, AutoFilterMode, StandardWidth, Hyperlinks, Shapes, Protection, PrintOut and
// auditing marks, a range's Borders, Interior, Parse, AdvancedFilter, RemoveDuplicates, Insert, Delete, Rows,
// Columns, Validation, PageBreak and ShowPrecedents.
#include <com/sun/star/sheet/XSheetFilterable.hpp>

#include "platform/office/calc_cell_formats.h"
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

InvokeStatus ShowAllData(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  return session.Call([&] {
    uno::Reference<css::sheet::XSheetFilterable> filterable(sheet, uno::UNO_QUERY_THROW);
    filterable->filter(filterable->createFilterDescriptor(true));
  });
}

void CalcApplication::DefineNativeGaps() {
  // The active sheet's cells, as the application gives them.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    Variant sheet;
    InvokeStatus status = ActiveWorksheet(sheet);
    if (status != InvokeStatus::Ok) return status;
    return ReadWith(sheet.AsObject(), "Cells", args, result);
  });
  // Settings of the document in front, read (value null) and written on its model (null without one).
  using Setting = InvokeStatus (*)(OfficeSession&, const css::uno::Reference<css::frame::XModel>&,
                                   const Variant*, Variant&);
  for (const auto& [name, setting] :
       {std::pair<const char*, Setting>{"ActivePrinter", &ActivePrinter},
        std::pair<const char*, Setting>{"DisplayCommentIndicator", &CommentIndicator}})
    for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::PropertyPut})
      Define(name, kind, kind == MemberKind::PropertyPut ? 1 : 0,
             [this, kind, setting = setting](std::vector<InvokeArg>& args, Variant& result) {
               std::shared_ptr<WorkbookCore> core;
               InvokeStatus status = context_->ActiveCore(core);
               if (status != InvokeStatus::Ok) return status;
               const Variant* value = kind == MemberKind::PropertyPut ? &ArgAt(args, 0) : nullptr;
               return setting(*session_, core ? core->model : nullptr, value, result);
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
  // Destination, Link: what the last Copy or Cut took, pasted at the destination or else at the selection.
  Define("Paste", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    bool link = false;
    if (!ArgAt(args, 1).IsMissing() && ArgAt(args, 1).ConvertToBool(link) && link)
      return Forward("Paste", MemberKind::Method, args, result);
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
    status = ReadMember(used.AsObject(), "Address", {}, address);
    if (status != InvokeStatus::Ok) return status;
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
           result = Variant::Object(SheetProtection(session_, sheetFinder));
           return InvokeStatus::Ok;
         });
  for (const auto& [name, call] : {std::pair{"ClearArrows", AuditingCall::ClearArrows},
                                   std::pair{"CircleInvalid", AuditingCall::CircleInvalid},
                                   std::pair{"ClearCircles", AuditingCall::ClearCircles}})
    Define(name, MemberKind::Method, 0, [this, call = call](std::vector<InvokeArg>&, Variant& result) {
      return SheetAuditing(*session_, core_->document, sheet_, call, result);
    });
  // From, To, Copies, Preview, ActivePrinter, PrintToFile, Collate, PrToFileName, IgnorePrintAreas
  Define("PrintOut", MemberKind::Method, 9, [this](std::vector<InvokeArg>& args, Variant& result) {
    return PrintOut(*session_, [&] { return Forward("PrintOut", MemberKind::Method, args, result); });
  });
  Define("StandardWidth", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    return ReadStandardWidth(*session_, sheet_, Fallback(), result);
  });
  Define("StandardWidth", MemberKind::PropertyPut, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    return WriteStandardWidth(*session_, sheet_, Fallback(), ArgAt(args, 0), result);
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
