// A sheet's Hyperlinks.Add, which the object model reports done while the cell stays as it was: the link
// becomes a URL field in the text of the anchor's first cell.
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Anchor, Address, SubAddress, ScreenTip, TextToDisplay
constexpr size_t kAddParams = 5;
constexpr size_t kTextToDisplay = 4;

std::u16string TextOf(const Variant& value) {
  return value.Type() == VariantType::String ? value.AsString() : std::u16string();
}

}  // namespace

std::shared_ptr<CalcNative> SheetHyperlinks(std::shared_ptr<OfficeSession> session,
                                            uno::Reference<css::sheet::XSpreadsheetDocument> document,
                                            CalcNative::Finder finder) {
  auto links = std::make_shared<CalcNative>(session, std::move(finder));
  CalcNative* self = links.get();
  OfficeSession* s = session.get();
  links->Define(
      "Add", MemberKind::Method, kAddParams,
      [s, self, document](std::vector<InvokeArg>& args, Variant& result) {
        uno::Reference<css::table::XCellRange> anchor = CellsOfRange(ArgAt(args, 0));
        if (!anchor.is()) return self->Forward("Add", MemberKind::Method, args, result);
        const std::u16string address = TextOf(ArgAt(args, 1)), sub = TextOf(ArgAt(args, 2));
        if (address.empty() && sub.empty()) return InvokeStatus::Exception;
        const std::u16string url = sub.empty() ? address : address + u"#" + sub;
        const std::u16string shown = TextOf(ArgAt(args, kTextToDisplay));
        result = Variant();
        return s->Call([&] {
          uno::Reference<css::text::XText> text(anchor->getCellByPosition(0, 0), uno::UNO_QUERY_THROW);
          // The cell keeps its text as the link's, unless a text to show is given; an empty cell shows the
          // address.
          rtl::OUString representation = FromU16(shown);
          if (representation.isEmpty()) representation = text->getString();
          if (representation.isEmpty()) representation = FromU16(url);
          uno::Reference<css::lang::XMultiServiceFactory> factory(document, uno::UNO_QUERY_THROW);
          uno::Reference<css::beans::XPropertySet> field(
              factory->createInstance("com.sun.star.text.TextField.URL"), uno::UNO_QUERY_THROW);
          field->setPropertyValue("URL", uno::Any(FromU16(url)));
          field->setPropertyValue("Representation", uno::Any(representation));
          text->setString("");
          uno::Reference<css::text::XTextRange> start(text->createTextCursor(), uno::UNO_QUERY_THROW);
          text->insertTextContent(start, uno::Reference<css::text::XTextContent>(field, uno::UNO_QUERY_THROW),
                                  false);
        });
      },
      {0});
  return links;
}

}  // namespace rc
