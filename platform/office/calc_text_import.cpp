// Workbooks.OpenText and Workbooks.OpenXML, which the object model lacks: a text file opened as a workbook
// with the office's text import filter, an XML workbook with its XML workbook filter.
#include <rtl/string.h>

#include <fstream>
#include <iterator>
#include <string>

#include "platform/office/calc_objects.h"
#include "platform/office/document_store.h"
#include "platform/office/uno_properties.h"
#include "platform/office/uno_text.h"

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
