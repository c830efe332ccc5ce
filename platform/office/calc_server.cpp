// The spreadsheet Application and its Workbooks collection.
#include <unistd.h>

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <algorithm>

#include "platform/office/calc_cell_formats.h"
#include "platform/office/calc_objects.h"
#include "platform/office/document_store.h"
#include "platform/office/remote_dispatch.h"
#include "platform/office/uno_properties.h"
#include "platform/office/uno_text.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

Variant Nothing() { return Variant::Object(nullptr); }

}  // namespace

std::shared_ptr<WorkbookCore> CalcContext::CoreOf(const uno::Reference<css::lang::XComponent>& component) {
  if (!component.is()) return nullptr;
  {
    std::lock_guard lock(mutex);
    auto it = cores.find(component.get());
    if (it != cores.end()) return it->second;
  }
  auto core = std::make_shared<WorkbookCore>();
  core->component = component;
  core->document.set(component, uno::UNO_QUERY);
  if (!core->document.is()) return nullptr;
  core->model.set(component, uno::UNO_QUERY);
  core->sheets.set(core->document->getSheets(), uno::UNO_QUERY_THROW);
  Watch(component);
  std::lock_guard lock(mutex);
  auto [it, added] = cores.emplace(component.get(), core);
  if (added) core->opened = ++seen;
  return it->second;
}

InvokeStatus CalcContext::ActiveCore(std::shared_ptr<WorkbookCore>& core) {
  // What is kept answers only while the office lives: once it is gone every read fails, as the call would.
  const unsigned long long changes = session->Changes();
  if (session->Process().Alive()) {
    std::lock_guard lock(mutex);
    if (activeKnown && activeAsOf == changes) {
      core = active;
      return InvokeStatus::Ok;
    }
  }
  core.reset();
  InvokeStatus status = session->Read([&] { core = CoreOf(desktop->getCurrentComponent()); });
  if (status != InvokeStatus::Ok) return status;
  std::lock_guard lock(mutex);
  active = core;
  activeAsOf = changes;
  activeKnown = true;
  return status;
}

InvokeStatus CalcContext::SheetAt(WorkbookCore& core, sal_Int32 position,
                                  uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  const unsigned long long changes = session->Changes();
  if (session->Process().Alive()) {
    std::lock_guard lock(mutex);
    if (core.sheetsAsOf != changes) {
      core.sheetAt.clear();
      core.sheetsAsOf = changes;
    }
    auto it = core.sheetAt.find(position);
    if (it != core.sheetAt.end()) {
      sheet = it->second;
      return InvokeStatus::Ok;
    }
  }
  InvokeStatus status = session->Read([&] { core.sheets->getByIndex(position) >>= sheet; });
  if (status != InvokeStatus::Ok || !sheet.is()) return status;
  std::lock_guard lock(mutex);
  if (core.sheetsAsOf == changes) core.sheetAt[position] = sheet;
  return status;
}

CalcContext::CalcContext() : watches(std::make_shared<ClosingWatches>()) { watches->context = this; }

CalcContext::~CalcContext() {
  {
    std::lock_guard lock(watches->mutex);
    watches->context = nullptr;
  }
  // The office's objects are let go while it still answers; the session then ends it.
  active.reset();
  copied = CopiedCells();
  cores.clear();
  application.reset();
  globals.clear();
  desktop.clear();
}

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

CalcWorkbooks::CalcWorkbooks(CalcContextPtr context) : NativeObject(context->session), context_(context) {
  // FileName, UpdateLinks, ReadOnly, Format, Password, WriteResPassword, IgnoreReadOnlyRecommended, Origin,
  // Delimiter, Editable, Notify, Converter, AddToMru, Local, CorruptLoad
  Define("Open", MemberKind::Method, 15,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Open(args, result); });
  Define("Close", MemberKind::Method, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return CloseAll(result); });
  DefineOrder();
  DefineImports();
}

// Every spreadsheet document, closed without saving (no dialog could ask): the object model's Workbooks.Close
// reports success and closes nothing.
InvokeStatus CalcWorkbooks::CloseAll(Variant& result) {
  InvokeStatus status = context_->session->Call([&] {
    std::vector<uno::Reference<css::util::XCloseable>> workbooks;
    auto documents = context_->desktop->getComponents()->createEnumeration();
    while (documents->hasMoreElements()) {
      uno::Reference<css::sheet::XSpreadsheetDocument> document(documents->nextElement(), uno::UNO_QUERY);
      uno::Reference<css::util::XCloseable> closeable(document, uno::UNO_QUERY);
      // A workbook shown in two windows is listed once for each.
      if (closeable.is() && std::find(workbooks.begin(), workbooks.end(), closeable) == workbooks.end())
        workbooks.push_back(closeable);
    }
    for (auto& workbook : workbooks) workbook->close(true);
  });
  if (status == InvokeStatus::Ok) result = Variant();
  return status;
}

// Opened with a view, as the object model opens workbooks (some of its members need one), for editing
// unless ReadOnly is given as true; a file that cannot be opened for editing (no write permission, a
// read-only mount) is opened read-only, as the object model does. A password opens an encrypted file;
// without it such a file fails.
InvokeStatus CalcWorkbooks::Open(std::vector<InvokeArg>& args, Variant& result) {
  const Variant& fileName = ArgAt(args, 0);
  if (fileName.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
  bool readOnly = false;
  const Variant& readOnlyArg = ArgAt(args, 2);
  if (!readOnlyArg.IsMissing() && !readOnlyArg.IsEmpty() && !readOnlyArg.ConvertToBool(readOnly))
    return InvokeStatus::TypeMismatch;
  const std::string path = ToUtf8String(FromU16(fileName.AsString()));
  const OUString url = FileUrl(path);
  const Variant& password = ArgAt(args, 4);
  auto props = [&](bool asReadOnly) {
    std::vector<std::pair<const char*, uno::Any>> list{{"ReadOnly", uno::Any(asReadOnly)},
                                                       {"Hidden", uno::Any(false)}};
    if (password.Type() == VariantType::String)
      list.emplace_back("Password", uno::Any(FromU16(password.AsString())));
    return Properties(list);
  };
  InvokeStatus status = Load(url, props(readOnly), result);
  if (status != InvokeStatus::Ok && status != InvokeStatus::Other && !readOnly &&
      access(path.c_str(), W_OK) != 0 && access(path.c_str(), R_OK) == 0)
    status = Load(url, props(true), result);
  return status;
}

InvokeStatus CalcWorkbooks::Load(const OUString& url, const uno::Sequence<css::beans::PropertyValue>& props,
                                 Variant& result) {
  std::shared_ptr<WorkbookCore> core;
  InvokeStatus status = context_->session->Call([&] {
    // Workbooks opened by other means are numbered first, so that this one comes after them.
    context_->OpenWorkbooks();
    // A load that fails inside the new window (a file the filter cannot read) leaves no window active:
    // the one active before is so again.
    uno::Reference<css::frame::XModel> before(context_->desktop->getCurrentComponent(), uno::UNO_QUERY);
    auto reactivate = [&] {
      if (before.is() && before->getCurrentController().is() &&
          !context_->desktop->getCurrentComponent().is())
        before->getCurrentController()->getFrame()->activate();
    };
    uno::Reference<css::lang::XComponent> component;
    try {
      component = context_->desktop->loadComponentFromURL(url, "_blank", 0, props);
    } catch (const uno::Exception&) {
      reactivate();
      throw;
    }
    if (!component.is()) reactivate();
    core = context_->CoreOf(component);
    if (component.is() && !core) {
      // Not a workbook (the office would have opened it in another module).
      uno::Reference<css::util::XCloseable> closeable(component, uno::UNO_QUERY);
      if (closeable.is()) closeable->close(true);
    }
  });
  if (status == InvokeStatus::Other) return status;
  if (status != InvokeStatus::Ok || !core) return InvokeStatus::Exception;
  result = Variant::Object(std::make_shared<CalcWorkbook>(context_, core));
  return InvokeStatus::Ok;
}

InvokeStatus CalcWorkbooks::FindFallback(Variant& result) {
  return ReadMember(context_->application, "Workbooks", {}, result);
}

}  // namespace rc
