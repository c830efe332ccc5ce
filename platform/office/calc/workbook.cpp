// A workbook: its name, its sheets, its active sheet, its defined names, storing it under another name and
// closing it.
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <osl/file.hxx>
#include <rtl/uri.hxx>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"
#include "platform/office/calc/objects.h"
#include "platform/office/calc/view_command.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

std::string Utf8Of(const Variant& v) { return ToUtf8String(FromU16(v.AsString())); }

}  // namespace

CalcWorkbook::CalcWorkbook(CalcContextPtr context, std::shared_ptr<WorkbookCore> core)
    : NativeObject(context->session), context_(context), core_(std::move(core)) {
  Define("Name", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Name(result); });
  for (const char* name : {"Sheets", "Worksheets"})
    Define(name, MemberKind::PropertyGet, 0,
           [this](std::vector<InvokeArg>&, Variant& result) { return Sheets(result); });
  Define("ActiveSheet", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return ActiveSheet(result); });
  Define("Names", MemberKind::PropertyGet, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Names(result); });
  // FileName, FileFormat, Password, WriteResPassword, ReadOnlyRecommended, CreateBackup, AccessMode,
  // ConflictResolution, AddToMru, TextCodepage, TextVisualLayout, Local
  Define("Save", MemberKind::Method, 0,
         [this](std::vector<InvokeArg>&, Variant& result) { return Save(result); });
  Define("SaveAs", MemberKind::Method, 12,
         [this](std::vector<InvokeArg>& args, Variant& result) { return SaveAs(args, result); });
  // A second view of the workbook in a window of its own, as the office's own command opens one; the new
  // window is the application's active one.
  Define("NewWindow", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    InvokeStatus status = session_->Call([&] {
      ViewCommand(session_->Process().Context(), core_->model->getCurrentController(), ".uno:NewWindow")
          .Run();
    });
    if (status != InvokeStatus::Ok) return status;
    return ReadMember(context_->application, "ActiveWindow", {}, result);
  });
  // SaveChanges, Filename, RouteWorkbook
  Define("Close", MemberKind::Method, 3,
         [this](std::vector<InvokeArg>& args, Variant& result) { return Close(args, result); });
  Define("PivotCaches", MemberKind::Method, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Object(PivotCaches(session_, core_->document));
    return InvokeStatus::Ok;
  });
}

// The file name with its extension, as the workbook's location gives it; a workbook never stored is named
// by its title.
InvokeStatus CalcWorkbook::Name(Variant& result) {
  OUString name;
  InvokeStatus status = session_->Read([&] {
    if (!core_->model.is()) return;
    OUString url = core_->model->getURL();
    if (!url.isEmpty()) {
      name = rtl::Uri::decode(url.copy(url.lastIndexOf('/') + 1), rtl_UriDecodeWithCharset,
                              RTL_TEXTENCODING_UTF8);
    } else {
      uno::Reference<css::frame::XTitle> title(core_->model, uno::UNO_QUERY);
      if (title.is()) name = title->getTitle().trim();
    }
  });
  if (status == InvokeStatus::Ok) result = Variant::String(ToU16(name));
  return status;
}

InvokeStatus CalcWorkbook::Sheets(Variant& result) {
  result = Variant::Object(std::make_shared<CalcSheets>(context_, core_, shared_from_this()));
  return InvokeStatus::Ok;
}

InvokeStatus CalcWorkbook::Names(Variant& result) {
  auto self = shared_from_this();
  CalcNative::Finder finder = [self](Variant& names) {
    auto workbook = self->Fallback();
    if (!workbook) return InvokeStatus::Other;
    return ReadMember(workbook, "Names", {}, names);
  };
  result = Variant::Object(WorkbookNames(session_, core_->document, finder));
  return InvokeStatus::Ok;
}

InvokeStatus CalcWorkbook::ActiveSheet(Variant& result) {
  uno::Reference<css::sheet::XSpreadsheet> sheet;
  InvokeStatus status = session_->Read([&] {
    if (!core_->model.is()) return;
    uno::Reference<css::sheet::XSpreadsheetView> view(core_->model->getCurrentController(), uno::UNO_QUERY);
    if (view.is()) sheet = view->getActiveSheet();
  });
  result = sheet.is()
               ? Variant::Object(std::make_shared<CalcWorksheet>(context_, core_, shared_from_this(), sheet))
               : Variant::Object(nullptr);
  return status;
}

// Stored with the filter that the extension names (the object model would always write the 97 format).
InvokeStatus CalcWorkbook::SaveAs(std::vector<InvokeArg>& args, Variant& result) {
  const Variant& fileName = ArgAt(args, 0);
  if (fileName.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
  uno::Reference<css::frame::XStorable> storable(core_->model, uno::UNO_QUERY);
  InvokeStatus status = StoreDocument(*session_, storable, Utf8Of(fileName));
  result = Variant();
  return status == InvokeStatus::Other || status == InvokeStatus::Ok ? status : InvokeStatus::Exception;
}

// Stored over its own file with the filter its extension names (it may have been opened read-only); a
// workbook never stored has no file to store to.
InvokeStatus CalcWorkbook::Save(Variant& result) {
  OUString url;
  InvokeStatus status = session_->Call([&] { url = core_->model->getURL(); });
  if (status != InvokeStatus::Ok) return status;
  if (url.isEmpty()) return InvokeStatus::Exception;
  OUString path;
  if (osl::FileBase::getSystemPathFromFileURL(url, path) != osl::FileBase::E_None)
    return InvokeStatus::Exception;
  uno::Reference<css::frame::XStorable> storable(core_->model, uno::UNO_QUERY);
  status = StoreDocument(*session_, storable, ToUtf8String(path));
  result = Variant();
  return status == InvokeStatus::Other || status == InvokeStatus::Ok ? status : InvokeStatus::Exception;
}

// Closed at once: the object model's Close leaves it to the office's own dispatch, which may close the
// document only after the call has returned. With SaveChanges true it is stored first (under Filename
// when given), and a store that fails leaves it open; otherwise its changes are let go, as no dialog could
// ask.
InvokeStatus CalcWorkbook::Close(std::vector<InvokeArg>& args, Variant& result) {
  bool save = false;
  const Variant& saveArg = ArgAt(args, 0);
  if (!saveArg.IsMissing() && !saveArg.IsEmpty() && !saveArg.ConvertToBool(save))
    return InvokeStatus::TypeMismatch;
  if (save) {
    std::vector<InvokeArg> target(1);
    target[0].value = ArgAt(args, 1);
    InvokeStatus status = target[0].value.IsMissing() ? Save(result) : SaveAs(target, result);
    if (status != InvokeStatus::Ok) return status;
  }
  InvokeStatus status = session_->Call(
      [&] { uno::Reference<css::util::XCloseable>(core_->component, uno::UNO_QUERY_THROW)->close(true); });
  if (status == InvokeStatus::Ok) result = Variant();
  return status;
}

InvokeStatus CalcWorkbook::FindFallback(Variant& result) {
  Variant name;
  InvokeStatus status = Name(name);
  if (status != InvokeStatus::Ok) return status;
  Variant workbooks;
  status = ReadMember(context_->application, "Workbooks", {}, workbooks);
  if (status != InvokeStatus::Ok || workbooks.Type() != VariantType::Object) return InvokeStatus::Other;
  return ReadMember(workbooks.AsObject(), "Item", {name}, result);
}

}  // namespace rc
