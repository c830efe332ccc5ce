// A workbook's Names.Add for a reference in R1C1 form ("=Sheet!R1C1:R3C2"), which the object model takes
// for a formula of names and drops without a word: added as the document's own named range. Every other
// reference is the object model's.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <optional>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Name, RefersTo, Visible, MacroType, ShortcutKey, Category, NameLocal, RefersToLocal, CategoryLocal,
// RefersToR1C1, RefersToR1C1Local
constexpr size_t kNamesAddParams = 11;
constexpr size_t kRefersToR1C1 = 9;

// A positive number at text[i...], read on.
bool ReadNumber(const std::u16string& text, size_t& i, long& number) {
  const size_t start = i;
  number = 0;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && number < 1048577)
    number = number * 10 + (text[i++] - u'0');
  return i > start && number > 0;
}

// "RnCm" at text[i...] as a cell in A1 form with both parts absolute ("$B$3").
bool ReadR1C1Cell(const std::u16string& text, size_t& i, std::u16string& a1) {
  long row, column;
  if (i >= text.size() || (text[i] | 0x20) != u'r') return false;
  if (!ReadNumber(text, ++i, row)) return false;
  if (i >= text.size() || (text[i] | 0x20) != u'c') return false;
  if (!ReadNumber(text, ++i, column) || column > 16384) return false;
  std::u16string letters;
  for (long c = column; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  a1 = u"$" + letters + u"$";
  for (char ch : std::to_string(row)) a1 += static_cast<char16_t>(ch);
  return true;
}

// "=Sheet!RnCm[:RnCm]" (the sheet's name optionally in single quotes) as the office's range content
// "$'Sheet'.$A$1:$B$3"; nothing when the reference has another form.
std::optional<std::u16string> R1C1Content(const std::u16string& reference) {
  if (reference.size() < 2 || reference[0] != u'=') return std::nullopt;
  const size_t bang = reference.rfind(u'!');
  if (bang == std::u16string::npos || bang == 1) return std::nullopt;
  std::u16string sheet = reference.substr(1, bang - 1);
  if (sheet.size() >= 2 && sheet.front() == u'\'' && sheet.back() == u'\'')
    sheet = sheet.substr(1, sheet.size() - 2);
  size_t i = bang + 1;
  std::u16string first, last;
  if (!ReadR1C1Cell(reference, i, first)) return std::nullopt;
  if (i < reference.size() && reference[i] == u':' && !ReadR1C1Cell(reference, ++i, last))
    return std::nullopt;
  if (i != reference.size()) return std::nullopt;
  std::u16string quoted;
  for (char16_t c : sheet) quoted += c == u'\'' ? u"''" : std::u16string(1, c);
  std::u16string content = u"$'" + quoted + u"'." + first;
  if (!last.empty()) content += u":" + last;
  return content;
}

}  // namespace

std::shared_ptr<CalcNative> WorkbookNames(std::shared_ptr<OfficeSession> session,
                                          uno::Reference<css::sheet::XSpreadsheetDocument> document,
                                          CalcNative::Finder finder) {
  auto names = std::make_shared<CalcNative>(session, std::move(finder));
  CalcNative* self = names.get();
  OfficeSession* s = session.get();
  names->Define("Add", MemberKind::Method, kNamesAddParams,
                [s, self, document](std::vector<InvokeArg>& args, Variant& result) {
                  const Variant& name = ArgAt(args, 0);
                  Variant reference = ArgAt(args, 1);
                  if (reference.IsMissing()) reference = ArgAt(args, kRefersToR1C1);
                  std::optional<std::u16string> content;
                  if (reference.Type() == VariantType::String) content = R1C1Content(reference.AsString());
                  if (!content || name.Type() != VariantType::String)
                    return self->Forward("Add", MemberKind::Method, args, result);
                  const rtl::OUString wanted = FromU16(name.AsString());
                  result = Variant();
                  // As in the application, a name that exists already takes the new reference.
                  return s->Call([&] {
                    uno::Reference<css::beans::XPropertySet> props(document, uno::UNO_QUERY_THROW);
                    uno::Reference<css::sheet::XNamedRanges> ranges(props->getPropertyValue("NamedRanges"),
                                                                    uno::UNO_QUERY_THROW);
                    if (ranges->hasByName(wanted)) ranges->removeByName(wanted);
                    ranges->addNewByName(wanted, FromU16(*content), css::table::CellAddress(), 0);
                  });
                });
  return names;
}

}  // namespace rc
