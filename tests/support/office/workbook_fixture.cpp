/*
 * Builds workbooks for tests by driving the office over UNO: it loads an empty hidden spreadsheet,
 * names and fills the sheets, stores the result at the given path and closes it again. A UNO
 * exception at any step becomes a recorded test failure and a false result. The rest manages a
 * temporary folder and gives access to office processes.
 */
#include "tests/support/office/workbook_fixture.h"

#include <signal.h>
#include <stdlib.h>

#include <gtest/gtest.h>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/Locale.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <filesystem>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/office_servers.h"

namespace rc::testing {
namespace uno = css::uno;

namespace {}  // namespace

bool MakeWorkbook(OfficeProcess& office, const std::string& path, const std::vector<FixtureSheet>& sheets,
                  const std::string& password) {
  try {
    auto desktop = css::frame::Desktop::create(office.Context());
    uno::Reference<css::lang::XComponent> component = desktop->loadComponentFromURL(
        "private:factory/scalc", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
    uno::Reference<css::sheet::XSpreadsheetDocument> document(component, uno::UNO_QUERY_THROW);
    auto all = document->getSheets();
    uno::Reference<css::container::XIndexAccess> index(all, uno::UNO_QUERY_THROW);
    // A new document may start with fewer sheets than needed. With one present and three wanted,
    // this appends "tmp1" and "tmp2"; the loop below then renames all three by position. Sheets
    // beyond the wanted number stay.
    while (index->getCount() < static_cast<sal_Int32>(sheets.size()))
      all->insertNewByName("tmp" + rtl::OUString::number(index->getCount()), index->getCount());
    uno::Reference<css::util::XNumberFormatsSupplier> supplier(document, uno::UNO_QUERY_THROW);
    auto formats = supplier->getNumberFormats();
    css::lang::Locale locale;
    for (size_t s = 0; s < sheets.size(); ++s) {
      uno::Reference<css::sheet::XSpreadsheet> sheet(index->getByIndex(s), uno::UNO_QUERY_THROW);
      uno::Reference<css::container::XNamed>(sheet, uno::UNO_QUERY_THROW)
          ->setName(FromUtf8String(sheets[s].name));
      for (const FixtureCell& c : sheets[s].cells) {
        uno::Reference<css::table::XCell> cell =
            sheet->getCellRangeByName(FromUtf8String(c.address))->getCellByPosition(0, 0);
        if (c.kind == FixtureCell::Kind::Number) cell->setValue(c.number);
        // setFormula interprets its argument, in the API's grammar with English function names,
        // while setString below stores the characters as text, so "90" stays a string.
        if (c.kind == FixtureCell::Kind::Formula) cell->setFormula(FromUtf8String(c.text));
        if (c.kind == FixtureCell::Kind::Text)
          uno::Reference<css::text::XTextRange>(cell, uno::UNO_QUERY_THROW)
              ->setString(FromUtf8String(c.text));
        if (!c.format.empty()) {
          sal_Int32 key = formats->queryKey(FromUtf8String(c.format), locale, false);
          // queryKey gives -1 for a code the document does not know yet, and only then is it
          // added. Cells with the same code therefore share one key.
          if (key < 0) key = formats->addNew(FromUtf8String(c.format), locale);
          uno::Reference<css::beans::XPropertySet>(cell, uno::UNO_QUERY_THROW)
              ->setPropertyValue("NumberFormat", uno::Any(key));
        }
      }
    }
    std::vector<std::pair<const char*, uno::Any>> props{
        {"FilterName", uno::Any(FromUtf8String(FilterForPath(path)))}, {"Overwrite", uno::Any(true)}};
    if (!password.empty()) props.emplace_back("Password", uno::Any(FromUtf8String(password)));
    uno::Reference<css::frame::XStorable>(component, uno::UNO_QUERY_THROW)
        ->storeToURL(FileUrl(path), Properties(props));
    // With true, whoever vetoes the close takes over the duty to close the document later.
    uno::Reference<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
    return true;
  } catch (const uno::Exception& e) {
    ADD_FAILURE() << "making " << path << ": " << ToUtf8String(e.Message);
    return false;
  }
}

TempFolder::TempFolder() {
  // mkdtemp overwrites the six X characters in place, so it needs this writable string.
  std::string pattern = (std::filesystem::temp_directory_path() / "rc-office-test-XXXXXX").string();
  path_ = mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  // The error_code overload reports failures without throwing a filesystem error, which must not
  // escape a destructor.
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

OfficeProcess& ProcessOf(const ComObject& application) { return *OfficeProcessOf(application.get()); }

// Signal 0 delivers nothing; kill only checks that the target exists and may be signalled.
bool ProcessExists(int pid) { return kill(pid, 0) == 0; }

}  // namespace rc::testing
