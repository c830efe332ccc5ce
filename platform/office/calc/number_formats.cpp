// Number formats read and written in the application's codes: the object model takes its Chinese general
// format and colour names for literal text (or rejects the whole code), gives the office's own keywords
// back, and turns the whole local code, quoted texts too, into capitals when writing and small letters
// when reading.
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatTypes.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_formats.h"
#include "platform/office/calc/format_codes.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// The office's general keyword in the locale ("常规", "General", "Standard").
std::u16string GeneralKeyword(const uno::Reference<css::util::XNumberFormats>& formats,
                              const css::lang::Locale& locale) {
  // The locale's standard index is the key of its general format, whose format string is the
  // keyword itself. The queries throw on failure, so this runs inside a session Call, as
  // ReadFormat and WriteFormat do.
  uno::Reference<css::util::XNumberFormatTypes> types(formats, uno::UNO_QUERY_THROW);
  OUString general;
  formats->getByKey(types->getStandardIndex(locale))->getPropertyValue("FormatString") >>= general;
  return ToU16(general);
}

Variant ReadFormat(const uno::Reference<css::beans::XPropertySet>& cells,
                   const uno::Reference<css::util::XNumberFormats>& formats, bool local) {
  uno::Reference<css::beans::XPropertyState> state(cells, uno::UNO_QUERY_THROW);
  // Cells with different formats share no single key, so the state is checked before the key is
  // read, and mixed cells read as null.
  if (state->getPropertyState("NumberFormat") == css::beans::PropertyState_AMBIGUOUS_VALUE)
    return Variant::Null();
  sal_Int32 key = 0;
  cells->getPropertyValue("NumberFormat") >>= key;
  uno::Reference<css::beans::XPropertySet> format = formats->getByKey(key);
  OUString code;
  sal_Int16 type = 0;
  css::lang::Locale locale;
  format->getPropertyValue("FormatString") >>= code;
  format->getPropertyValue("Type") >>= type;
  format->getPropertyValue("Locale") >>= locale;
  // The keyword must come from the format's own locale, because the code just read is spelled in
  // that locale.
  const std::u16string generalKeyword = GeneralKeyword(formats, locale);
  // The form only views generalKeyword, so the string has to be a named local that lives through
  // the conversion; a temporary would leave the view dangling. Type is a set of bits and DATETIME
  // is DATE (2) and TIME (4) together: a user-defined date has type 3, and 3 & 6 = 2, so it counts
  // as a date or time format.
  const ExcelCodeForm form{generalKeyword, local, (type & css::util::NumberFormat::DATETIME) != 0};
  return Variant::String(ExcelFormatCode(ToU16(code), form));
}

// The code goes in the locale of the format the cells have, as the office's own dialog does.
void WriteFormat(const uno::Reference<css::beans::XPropertySet>& cells,
                 const uno::Reference<css::util::XNumberFormats>& formats, const std::u16string& excelCode) {
  // When the property holds no number, the extraction leaves key at 0 and the locale is taken from
  // format 0.
  sal_Int32 key = 0;
  cells->getPropertyValue("NumberFormat") >>= key;
  css::lang::Locale locale;
  formats->getByKey(key)->getPropertyValue("Locale") >>= locale;
  const OUString code = FromU16(OfficeFormatCode(excelCode, GeneralKeyword(formats, locale)));
  // queryKey gives -1 for a code the document does not have yet, so writing the same code a second
  // time reuses the first key.
  sal_Int32 newKey = formats->queryKey(code, locale, false);
  if (newKey == -1) newKey = formats->addNew(code, locale);  // a code the office cannot read throws
  // This comes last: if adding the code throws, the cells keep the format they had.
  cells->setPropertyValue("NumberFormat", uno::Any(newKey));
}

}  // namespace

// Reads when value is null, else writes. The local switch matters only for reading, since a
// written code may use English or Chinese names either way.
InvokeStatus CellsNumberFormat(OfficeSession& session, const uno::Reference<uno::XInterface>& cells,
                               const uno::Reference<uno::XInterface>& document, bool local,
                               const Variant* value, Variant& result) {
  std::u16string code;
  if (value) {
    if (value->Type() == VariantType::String) {
      code = value->AsString();
    } else {
      // A value that is not a string is written as its text. The conversion is done before the
      // Call, so a value without a text form fails without touching the document.
      Text text;
      if (!value->ConvertToText(text)) return InvokeStatus::TypeMismatch;
      code = ToUtf16(text);
    }
  }
  Variant read;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::beans::XPropertySet> props(cells, uno::UNO_QUERY_THROW);
    uno::Reference<css::util::XNumberFormats> formats =
        uno::Reference<css::util::XNumberFormatsSupplier>(document, uno::UNO_QUERY_THROW)->getNumberFormats();
    if (value)
      WriteFormat(props, formats, code);
    else
      read = ReadFormat(props, formats, local);
  });
  // The result is set only on success, and a write leaves it empty; after a failure the caller's
  // variant is as it was.
  if (status == InvokeStatus::Ok) result = value ? Variant() : read;
  return status;
}

// Wraps the object model's selection in an object of ours and puts it back into the same variant.
// A selection that is not an object, or not cells, stays as it is and still gives Ok.
InvokeStatus SelectionWithFormats(std::shared_ptr<OfficeSession> session,
                                  const uno::Reference<css::frame::XModel>& model, Variant& selection) {
  if (selection.Type() != VariantType::Object || !selection.AsObject()) return InvokeStatus::Ok;
  uno::Reference<uno::XInterface> cells;
  InvokeStatus status = session->Call([&] {
    uno::Reference<css::lang::XServiceInfo> info(model->getCurrentSelection(), uno::UNO_QUERY);
    // One range and a selection of several ranges are different services, and both are accepted,
    // so cells may be either kind further down.
    if (info.is() && (info->supportsService("com.sun.star.sheet.SheetCellRange") ||
                      info->supportsService("com.sun.star.sheet.SheetCellRanges")))
      cells = info;
  });
  if (status != InvokeStatus::Ok || !cells.is()) return status;
  const uno::Reference<uno::XInterface> document = model;
  // The finder holds its own pointer to the object model's selection, because the variant is
  // overwritten at the end with the wrapper; a finder reading the variant would then find the
  // wrapper itself.
  std::shared_ptr<DispatchObject> counterpart = selection.AsObject();
  auto own = std::make_shared<CalcNative>(session, [counterpart](Variant& result) {
    result = Variant::Object(counterpart);
    return InvokeStatus::Ok;
  });
  OfficeSession* s = session.get();
  for (const char* name : {"NumberFormat", "NumberFormatLocal"}) {
    // The string_view makes this compare the characters; two plain char pointers would be compared
    // by address.
    const bool local = std::string_view(name) == "NumberFormatLocal";
    own->Define(name, MemberKind::PropertyGet, 0,
                [s, cells, document, local](std::vector<InvokeArg>&, Variant& r) {
                  return CellsNumberFormat(*s, cells, document, local, nullptr, r);
                });
    own->Define(name, MemberKind::PropertyPut, 1,
                [s, cells, document, local](std::vector<InvokeArg>& args, Variant& r) {
                  return CellsNumberFormat(*s, cells, document, local, &ArgAt(args, 0), r);
                });
  }
  // ParseLine, Destination
  const uno::Reference<css::sheet::XSpreadsheetDocument> workbook(model, uno::UNO_QUERY);
  // ParseCells gives back only a status, so the result is emptied here.
  own->Define("Parse", MemberKind::Method, 2, [s, cells, workbook](std::vector<InvokeArg>& args, Variant& r) {
    r = Variant();
    return ParseCells(*s, workbook, uno::Reference<css::table::XCellRange>(cells, uno::UNO_QUERY), args);
  });
  // The lambdas live in own: it is no owner of itself.
  CalcNative* self = own.get();
  own->DefineForward("ColumnWidth", MemberKind::PropertyGet, 0);
  own->Define("ColumnWidth", MemberKind::PropertyPut, 1,
              [s, self, cells, counterpart](std::vector<InvokeArg>& args, Variant& r) {
                // WriteColumnWidth gets this callback so that it can hand a write on to the object
                // model; Forward goes to the counterpart, not back to the setter defined here.
                auto objectModelWrite = [self](std::vector<InvokeArg>& a, Variant& written) {
                  return self->Forward("ColumnWidth", MemberKind::PropertyPut, a, written);
                };
                return WriteColumnWidth(*s, cells, counterpart, args, objectModelWrite, r);
              });
  // The selection's current region fits its rows and columns natively (one range selected).
  own->Define("CurrentRegion", MemberKind::PropertyGet, 0,
              [session, self, cells](std::vector<InvokeArg>& args, Variant& r) {
                // A selection of several ranges is not an XCellRange, so the query gives null and
                // the object model answers instead.
                uno::Reference<css::table::XCellRange> range(cells, uno::UNO_QUERY);
                if (!range.is()) return self->Forward("CurrentRegion", MemberKind::PropertyGet, args, r);
                CalcNative::Finder finder = [self](Variant& region) {
                  std::vector<InvokeArg> none;
                  return self->Forward("CurrentRegion", MemberKind::PropertyGet, none, region);
                };
                r = Variant::Object(CurrentRegion(session, range, finder));
                return InvokeStatus::Ok;
              });
  own->DefineForward("Orientation", MemberKind::PropertyGet, 0);
  own->Define("Orientation", MemberKind::PropertyPut, 1,
              [s, cells](std::vector<InvokeArg>& args, Variant& r) {
                return WriteOrientation(*s, cells, ArgAt(args, 0), r);
              });
  // The replacement waits until every member is defined; each earlier return leaves the object
  // model's selection in place.
  selection = Variant::Object(own);
  return InvokeStatus::Ok;
}

}  // namespace rc
