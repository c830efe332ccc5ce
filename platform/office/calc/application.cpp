// The spreadsheet Application: its workbooks, the active workbook and sheet, the selection and what was
// copied, and the members ours where the object model lacks them (the active sheet's Cells, the page-count
// macro, the active printer and the comment indicator).
#include <com/sun/star/frame/Desktop.hpp>

#include "platform/office/bridge/remote_dispatch.h"
#include "platform/office/calc/cell_formats.h"
#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"

namespace rc {
namespace uno = css::uno;

namespace {

Variant Nothing() { return Variant::Object(nullptr); }

// The macro text that asks for the active sheet's printed page count.
constexpr std::u16string_view kPageCountMacro = u"GET.DOCUMENT(50)";

bool IsPageCountMacro(const Variant& text) {
  if (text.Type() != VariantType::String) return false;
  std::u16string compact;
  for (char16_t c : text.AsString())
    if (c != u' ') compact += (c >= u'a' && c <= u'z') ? static_cast<char16_t>(c - u'a' + u'A') : c;
  return compact == kPageCountMacro;
}

}  // namespace

std::shared_ptr<CalcApplication> CalcApplication::Start() {
  auto session = OfficeSession::Start();
  if (!session) return nullptr;
  auto context = std::make_shared<CalcContext>();
  context->session = session;
  // The Application is read from the Globals object, which gives it the context it needs (created
  // directly, its worksheet and window members fail).
  InvokeStatus status = session->Call([&] {
    context->desktop = css::frame::Desktop::create(session->Process().Context());
    context->globals = session->CreateService("ooo.vba.excel.Globals");
  });
  if (status != InvokeStatus::Ok || !context->globals.is()) return nullptr;
  auto globals = std::make_shared<RemoteDispatch>(session, context->globals, "ooo.vba.excel.XGlobals");
  Variant application;
  if (ReadMember(globals, "Application", {}, application) != InvokeStatus::Ok ||
      application.Type() != VariantType::Object || !application.AsObject())
    return nullptr;
  context->application = application.AsObject();
  return std::make_shared<CalcApplication>(context);
}

CalcApplication::CalcApplication(CalcContextPtr context) : NativeObject(context->session), context_(context) {
  Define("Workbooks", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Object(std::make_shared<CalcWorkbooks>(context_));
    return InvokeStatus::Ok;
  });
  Define("ActiveWorkbook", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    result = core ? Variant::Object(std::make_shared<CalcWorkbook>(context_, core)) : Nothing();
    return status;
  });
  Define("ActiveSheet", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    if (status != InvokeStatus::Ok || !core) {
      result = Nothing();
      return status;
    }
    return std::make_shared<CalcWorkbook>(context_, core)->ActiveSheet(result);
  });
  for (const char* name : {"Sheets", "Worksheets"})
    Define(name, MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
      std::shared_ptr<WorkbookCore> core;
      InvokeStatus status = context_->ActiveCore(core);
      if (status != InvokeStatus::Ok) return status;
      if (!core) return InvokeStatus::Exception;
      return std::make_shared<CalcWorkbook>(context_, core)->Sheets(result);
    });
  // A range of the active sheet, ours, so that FindNext and FindPrevious can continue a search on it.
  Define("Range", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    if (status != InvokeStatus::Ok) return status;
    if (!core) return Forward("Range", MemberKind::Method, args, result);
    Variant sheet;
    status = std::make_shared<CalcWorkbook>(context_, core)->ActiveSheet(sheet);
    if (status != InvokeStatus::Ok) return status;
    auto worksheet = std::dynamic_pointer_cast<CalcWorksheet>(sheet.AsObject());
    if (!worksheet) return Forward("Range", MemberKind::Method, args, result);
    return worksheet->Range(args, result);
  });
  // The spreadsheet application offers these on a worksheet; on the application they act on the active sheet.
  for (MemberKind kind : {MemberKind::PropertyGet, MemberKind::PropertyPut})
    Define("AutoFilterMode", kind, kind == MemberKind::PropertyPut ? 1 : 0,
           [this, kind](std::vector<InvokeArg>& args, Variant& result) {
             return OnActiveSheet("AutoFilterMode", kind, args, result);
           });
  Define("ShowAllData", MemberKind::Method, 0, [this](std::vector<InvokeArg>& args, Variant& result) {
    return OnActiveSheet("ShowAllData", MemberKind::Method, args, result);
  });
  // With no document open, the object model's Selection takes the office down. Selected cells take their
  // number formats from us.
  Define("Selection", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>& args, Variant& result) {
    std::shared_ptr<WorkbookCore> core;
    InvokeStatus status = context_->ActiveCore(core);
    if (status != InvokeStatus::Ok || !core) {
      result = Nothing();
      return status;
    }
    status = Forward("Selection", MemberKind::PropertyGet, args, result);
    if (status == InvokeStatus::Ok) status = SelectionWithFormats(context_->session, core->model, result);
    if (status != InvokeStatus::Ok) return status;
    // Selected cells are copied and cut by us, as a range is.
    auto cells = std::dynamic_pointer_cast<CalcNative>(result.AsObject());
    if (!cells) return InvokeStatus::Ok;
    std::weak_ptr<CalcContext> weak = context_;
    for (const bool cut : {false, true})
      cells->Define(cut ? "Cut" : "Copy", MemberKind::Method, 0,
                    [weak, core, cut](std::vector<InvokeArg>&, Variant& copied) {
                      auto context = weak.lock();
                      if (!context) return InvokeStatus::Other;
                      uno::Reference<uno::XInterface> selection;
                      InvokeStatus found =
                          context->session->Call([&] { selection = core->model->getCurrentSelection(); });
                      if (found != InvokeStatus::Ok) return found;
                      return CopyCells(*context->session, context->copied, core->document, selection, cut,
                                       copied);
                    });
    return InvokeStatus::Ok;
  });
  DefineForward("Selection", MemberKind::PropertyPut, 1);
  // What our Copy or Cut holds (xlCopy 1, xlCut 2) or, with nothing held, the office's; written false, it
  // is let go.
  Define("CutCopyMode", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>& args, Variant& result) {
    if (!context_->copied.set) return Forward("CutCopyMode", MemberKind::PropertyGet, args, result);
    result = Variant::Int(context_->copied.cut ? 2 : 1);
    return InvokeStatus::Ok;
  });
  Define("CutCopyMode", MemberKind::PropertyPut, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    bool keep = true;
    if (ArgAt(args, 0).ConvertToBool(keep) && !keep) context_->copied = CopiedCells();
    return Forward("CutCopyMode", MemberKind::PropertyPut, args, result);
  });
  Define("Quit", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    if (!context_->session->Process().Alive()) return InvokeStatus::Other;
    context_->session->Quit();
    result = Variant();
    return InvokeStatus::Ok;
  });
  DefineNativeGaps();
  DefineSettings();
  DefineWindows();
}

InvokeStatus CalcApplication::OnActiveCore(const std::function<void(WorkbookCore&)>& call) {
  std::shared_ptr<WorkbookCore> core;
  InvokeStatus status = context_->ActiveCore(core);
  if (status != InvokeStatus::Ok) return status;
  if (!core) return InvokeStatus::Exception;
  return session_->Call([&] { call(*core); });
}

InvokeStatus CalcApplication::ActiveWorksheet(Variant& sheet) {
  std::shared_ptr<WorkbookCore> core;
  InvokeStatus status = context_->ActiveCore(core);
  if (status != InvokeStatus::Ok) return status;
  if (!core) return InvokeStatus::Exception;
  status = std::make_shared<CalcWorkbook>(context_, core)->ActiveSheet(sheet);
  if (status != InvokeStatus::Ok) return status;
  if (sheet.Type() != VariantType::Object || !sheet.AsObject()) return InvokeStatus::Exception;
  return InvokeStatus::Ok;
}

InvokeStatus CalcApplication::OnActiveSheet(std::string_view name, MemberKind kind,
                                            std::vector<InvokeArg>& args, Variant& result) {
  Variant sheet;
  InvokeStatus status = ActiveWorksheet(sheet);
  if (status != InvokeStatus::Ok) return status;
  for (const MemberInfo& member : sheet.AsObject()->FindMembers(name))
    if (member.kind == kind) return sheet.AsObject()->Invoke(member, args, result);
  return InvokeStatus::MemberNotFound;
}

InvokeStatus CalcApplication::FindFallback(Variant& result) {
  result = Variant::Object(context_->application);
  return InvokeStatus::Ok;
}

void CalcApplication::DefineNativeGaps() {
  // The active sheet's cells, as the application gives them.
  Define("Cells", MemberKind::Method, 2, [this](std::vector<InvokeArg>& args, Variant& result) {
    Variant sheet;
    InvokeStatus status = ActiveWorksheet(sheet);
    if (status != InvokeStatus::Ok) return status;
    std::vector<Variant> values;
    for (const InvokeArg& arg : args) values.push_back(arg.value);
    return ReadMember(sheet.AsObject(), "Cells", std::move(values), result);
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

}  // namespace rc
