// The Workbooks collection: Open and Close, Count, Item and Add in opening order, and OpenText and OpenXML,
// which the object model lacks: a text file opened as a workbook with the office's text import filter, an
// XML workbook with its XML workbook filter.
#include <unistd.h>

#include <rtl/string.h>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/office/bridge/configuration.h"
#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/objects.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

constexpr char kTextFilter[] = "Text - txt - csv (StarCalc)";
constexpr char kXmlFilter[] = "MS Excel 2003 XML";

// UTF-8 when every byte of the file belongs to a UTF-8 character, else the system's code page 936 (as its
// superset GB18030, which reads every such file); a file that cannot be read is left to the filter to fail.
rtl_TextEncoding EncodingOf(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  rtl_uString* text = nullptr;
  const bool utf8 = rtl_convertStringToUString(
      &text, bytes.data(), static_cast<sal_Int32>(bytes.size()), RTL_TEXTENCODING_UTF8,
      RTL_TEXTTOUNICODE_FLAGS_UNDEFINED_ERROR | RTL_TEXTTOUNICODE_FLAGS_MBUNDEFINED_ERROR |
          RTL_TEXTTOUNICODE_FLAGS_INVALID_ERROR);
  if (text) rtl_uString_release(text);
  return utf8 ? RTL_TEXTENCODING_UTF8 : RTL_TEXTENCODING_GB_18030;
}

// Only the file name is served: an option given besides it would be ignored, so the call fails instead.
bool OnlyFileName(const std::vector<InvokeArg>& args) {
  if (ArgAt(args, 0).Type() != VariantType::String) return false;
  for (size_t i = 1; i < args.size(); ++i)
    if (!args[i].value.IsMissing()) return false;
  return true;
}

}  // namespace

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

void CalcWorkbooks::DefineOrder() {
  Define("Count", MemberKind::PropertyGet, 0, [this](std::vector<InvokeArg>&, Variant& result) {
    size_t count = 0;
    InvokeStatus status = session_->Call([&] { count = context_->OpenWorkbooks().size(); });
    if (status == InvokeStatus::Ok) result = Variant::Int(static_cast<int32_t>(count));
    return status;
  });
  // By 1-based position in opening order; a name is the object model's to match.
  Define("Item", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    const Variant& index = ArgAt(args, 0);
    if (index.Type() == VariantType::String) return Forward("Item", MemberKind::Method, args, result);
    double position;
    if (index.IsMissing() || !index.ConvertToNumber(position)) return InvokeStatus::TypeMismatch;
    std::vector<std::shared_ptr<WorkbookCore>> workbooks;
    InvokeStatus status = session_->Call([&] { workbooks = context_->OpenWorkbooks(); });
    if (status != InvokeStatus::Ok) return status;
    const auto i = static_cast<long long>(position);
    if (i < 1 || i > static_cast<long long>(workbooks.size())) return InvokeStatus::Exception;
    result = Variant::Object(std::make_shared<CalcWorkbook>(context_, workbooks[i - 1]));
    return InvokeStatus::Ok;
  });
  // The new workbook is numbered as soon as it exists, so that it comes after every earlier one, and has
  // the sheets that the application's setting asks for.
  Define("Add", MemberKind::Method, 1, [this](std::vector<InvokeArg>& args, Variant& result) {
    InvokeStatus status = Forward("Add", MemberKind::Method, args, result);
    if (status != InvokeStatus::Ok) return status;
    return session_->Call([&] {
      std::vector<std::shared_ptr<WorkbookCore>> workbooks = context_->OpenWorkbooks();
      if (!workbooks.empty()) GiveNewSheets(*workbooks.back());
    });
  });
}

// The office gives a new document the sheet count configured when it started; one set since then is made
// up here (the new document's sheets are empty), added sheets named as the office names them.
void CalcWorkbooks::GiveNewSheets(WorkbookCore& core) {
  sal_Int32 wanted = 1;
  ReadOfficeSetting(context_->session->Process().Context(), kNewSheetsPath, "SheetCount") >>= wanted;
  uno::Reference<css::sheet::XSpreadsheets> sheets = core.document->getSheets();
  for (sal_Int32 n = core.sheets->getCount() + 1; core.sheets->getCount() < wanted; ++n) {
    const OUString name = "Sheet" + OUString::number(n);
    if (!sheets->hasByName(name))
      sheets->insertNewByName(name, static_cast<sal_Int16>(core.sheets->getCount()));
  }
  while (core.sheets->getCount() > wanted) {
    uno::Reference<css::container::XNamed> last(core.sheets->getByIndex(core.sheets->getCount() - 1),
                                                uno::UNO_QUERY_THROW);
    sheets->removeByName(last->getName());
  }
}

void CalcWorkbooks::DefineImports() {
  // Filename, Origin, StartRow, DataType, TextQualifier, ConsecutiveDelimiter, Tab, Semicolon, Comma, Space,
  // Other, OtherChar, FieldInfo, TextVisualLayout, DecimalSeparator, ThousandsSeparator,
  // TrailingMinusNumbers, Local
  Define("OpenText", MemberKind::Method, 18,
         [this](std::vector<InvokeArg>& args, Variant& result) { return OpenText(args, result); });
  // Filename, Stylesheets, LoadOption
  Define("OpenXML", MemberKind::Method, 3,
         [this](std::vector<InvokeArg>& args, Variant& result) { return OpenXml(args, result); });
}

// OpenText gives nothing back, as in the application.
InvokeStatus CalcWorkbooks::OpenText(std::vector<InvokeArg>& args, Variant& result) {
  if (!OnlyFileName(args))
    return ArgAt(args, 0).Type() == VariantType::String ? InvokeStatus::Exception
                                                        : InvokeStatus::TypeMismatch;
  const std::string path = ToUtf8String(FromU16(ArgAt(args, 0).AsString()));
  // Tab-separated fields, text between double quotes, the file's character set, from the first line.
  const OUString options = "9,34," + OUString::number(EncodingOf(path)) + ",1";
  Variant workbook;
  InvokeStatus status = Load(FileUrl(path),
                             Properties({{"FilterName", uno::Any(OUString::createFromAscii(kTextFilter))},
                                         {"FilterOptions", uno::Any(options)},
                                         {"Hidden", uno::Any(false)}}),
                             workbook);
  if (status == InvokeStatus::Ok) result = Variant();
  return status;
}

InvokeStatus CalcWorkbooks::OpenXml(std::vector<InvokeArg>& args, Variant& result) {
  if (!OnlyFileName(args))
    return ArgAt(args, 0).Type() == VariantType::String ? InvokeStatus::Exception
                                                        : InvokeStatus::TypeMismatch;
  const std::string path = ToUtf8String(FromU16(ArgAt(args, 0).AsString()));
  return Load(FileUrl(path),
              Properties({{"FilterName", uno::Any(OUString::createFromAscii(kXmlFilter))},
                          {"Hidden", uno::Any(false)}}),
              result);
}

}  // namespace rc
