/*
 * Builds Writer documents from a run-based description and turns stored documents back into the
 * same kind of runs, so a test can compare what it put in with what came out. Make and Read each
 * create a desktop from the office's context, load one hidden component, work on its text and
 * close it again. Insert writes runs into a body or a table cell, and ReadText walks either of
 * them. Both entry points share office_ and report a UNO exception as false.
 */
#include "tests/support/office/writer_fixture.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/process/office_process.h"

namespace rc::testing {
namespace uno = css::uno;
using css::beans::XPropertySet;
using rc::Properties;

namespace {

// Appends the runs at the end of text, which may be the body or a table cell. The formatting set
// on the empty cursor applies to the string inserted there next. All three properties are set for
// every run, so a plain run after a bold one does not inherit its weight.
void Insert(const uno::Reference<css::text::XText>& text, const std::vector<Run>& runs) {
  uno::Reference<css::text::XTextCursor> cursor = text->createTextCursorByRange(text->getEnd());
  uno::Reference<XPropertySet> format(cursor, uno::UNO_QUERY_THROW);
  for (const Run& run : runs) {
    // 150 and 100 are UNO's font weights for bold and normal, and underline 1 is a single line.
    format->setPropertyValue("CharWeight", uno::Any(run.bold ? 150.0f : 100.0f));
    format->setPropertyValue("CharUnderline", uno::Any(static_cast<sal_Int16>(run.underline ? 1 : 0)));
    format->setPropertyValue("CharColor", uno::Any(run.color));
    text->insertString(uno::Reference<css::text::XTextRange>(cursor.get()), FromUtf8String(run.text), false);
  }
}

// Appends to content without clearing it, which lets it call itself for table cells. A paragraph
// "ab" followed directly by a table with the cells "c" and "d" adds "ab\nc\nd\n".
void ReadText(const uno::Reference<css::text::XText>& text, DocumentContent& content) {
  uno::Reference<css::container::XEnumerationAccess> access(text, uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XEnumeration> paragraphs = access->createEnumeration();
  while (paragraphs->hasMoreElements()) {
    uno::Reference<css::lang::XServiceInfo> info(paragraphs->nextElement(), uno::UNO_QUERY_THROW);
    // The enumeration yields tables beside paragraphs. The query without a throw tells them apart,
    // as a paragraph leaves the reference empty.
    uno::Reference<css::text::XTextTable> table(info, uno::UNO_QUERY);
    if (table.is()) {
      for (const rtl::OUString& name : table->getCellNames()) {
        uno::Reference<css::text::XText> cell(table->getCellByName(name), uno::UNO_QUERY_THROW);
        ReadText(cell, content);
      }
      continue;
    }
    uno::Reference<css::container::XEnumerationAccess> portions(info, uno::UNO_QUERY_THROW);
    uno::Reference<css::container::XEnumeration> each = portions->createEnumeration();
    while (each->hasMoreElements()) {
      uno::Reference<css::text::XTextRange> portion(each->nextElement(), uno::UNO_QUERY_THROW);
      uno::Reference<XPropertySet> format(portion, uno::UNO_QUERY_THROW);
      Run run;
      run.text = ToUtf8String(portion->getString());
      // Portions without text add no run. An empty paragraph therefore leaves only its line break.
      if (run.text.empty()) continue;
      // Any weight above normal counts as bold, not just the 150 that Insert writes.
      run.bold = format->getPropertyValue("CharWeight").get<float>() > 100.0f;
      run.underline = format->getPropertyValue("CharUnderline").get<sal_Int16>() != 0;
      run.color = format->getPropertyValue("CharColor").get<sal_Int32>();
      content.text += run.text;
      content.runs.push_back(run);
    }
    content.text += "\n";
  }
}

}  // namespace

// These helpers fill Run by position, so they depend on its field order: text, bold, underline,
// color.
Run Plain(std::string text) { return Run{std::move(text)}; }
Run Bold(std::string text) { return Run{std::move(text), true}; }
Run Underlined(std::string text) { return Run{std::move(text), false, true}; }
Run Colored(std::string text, int32_t color) { return Run{std::move(text), false, false, color}; }

// Returns a copy of the first match in document order. A part that spans two runs is not found,
// because each run is searched by itself.
Run DocumentContent::RunWith(const std::string& part) const {
  for (const Run& run : runs)
    if (run.text.find(part) != std::string::npos) return run;
  return Run{};
}

// Counts matches that do not overlap: "aa" in "aaaa" is found at 0 and 2, which gives 2. It
// searches the joined text, so a match may span runs. The part must not be empty, as the search
// advances by its length.
int DocumentContent::Count(const std::string& part) const {
  int count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

// The start may yield no office. Ready() tells, and must be true before Make or Read, which use
// office_ without a check.
WriterFixture::WriterFixture() : office_(OfficeProcess::Start()) {}
WriterFixture::~WriterFixture() = default;
bool WriterFixture::Ready() const { return office_ != nullptr; }
int WriterFixture::Pid() const { return office_ ? office_->Pid() : -1; }

bool WriterFixture::Make(const TemplateSpec& spec, const std::string& path, const std::string& filter) {
  try {
    OfficeProcess::CallGuard guard(*office_);
    auto desktop = css::frame::Desktop::create(office_->Context());
    uno::Reference<css::lang::XComponent> component = desktop->loadComponentFromURL(
        "private:factory/swriter", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
    uno::Reference<css::text::XTextDocument> document(component, uno::UNO_QUERY_THROW);
    uno::Reference<css::text::XText> text = document->getText();
    for (size_t i = 0; i < spec.paragraphs.size(); ++i) {
      // A new document already holds one empty paragraph, so breaks go only between paragraphs:
      // three paragraphs need two breaks.
      if (i > 0)
        text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
      Insert(text, spec.paragraphs[i]);
    }
    if (spec.tableRows > 0) {
      uno::Reference<css::lang::XMultiServiceFactory> factory(component, uno::UNO_QUERY_THROW);
      uno::Reference<css::text::XTextTable> table(factory->createInstance("com.sun.star.text.TextTable"),
                                                  uno::UNO_QUERY_THROW);
      // The size has to be set before the table is inserted into the text.
      table->initialize(spec.tableRows, spec.tableColumns);
      text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
      text->insertTextContent(text->getEnd(), uno::Reference<css::text::XTextContent>(table.get()), false);
      auto names = table->getCellNames();
      // Stops at the shorter of the two lists. With a 2 by 2 table and three cell entries the
      // fourth cell stays empty, and surplus entries are ignored.
      for (size_t i = 0; i < spec.cells.size() && i < static_cast<size_t>(names.getLength()); ++i) {
        uno::Reference<css::text::XText> cell(table->getCellByName(names[i]), uno::UNO_QUERY_THROW);
        Insert(cell, spec.cells[i]);
      }
    }
    uno::Reference<css::frame::XStorable> storable(component, uno::UNO_QUERY_THROW);
    // Writes a copy in the format the filter names; the open document does not take over the path.
    storable->storeToURL(FileUrl(path), Properties({{"FilterName", uno::Any(FromUtf8String(filter))}}));
    uno::Reference<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
    return true;
  } catch (const uno::Exception&) {
    return false;
  }
}

bool WriterFixture::Read(const std::string& path, DocumentContent& content) {
  // Cleared before anything can fail, so results of an earlier call never remain. An exception
  // during the walk can still leave the part read so far.
  content = DocumentContent{};
  try {
    OfficeProcess::CallGuard guard(*office_);
    auto desktop = css::frame::Desktop::create(office_->Context());
    uno::Reference<css::lang::XComponent> component = desktop->loadComponentFromURL(
        FileUrl(path), "_blank", 0, Properties({{"Hidden", uno::Any(true)}, {"ReadOnly", uno::Any(true)}}));
    // Queried without a throw, so that a load that gave no component and one that gave another
    // kind of document both end in an empty reference and false.
    uno::Reference<css::text::XTextDocument> document(component, uno::UNO_QUERY);
    if (!document.is()) return false;
    ReadText(document->getText(), content);
    uno::Reference<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
    return true;
  } catch (const uno::Exception&) {
    return false;
  }
}

}  // namespace rc::testing
