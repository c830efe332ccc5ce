// The export's cost per document: 100 rows of 26 columns into a template of 26 marks, through the real
// handlers and both office servers (dialogs scripted), against the native-API minimum of the same work in
// the same office: the template loaded hidden, 26 cells read, 26 replace-alls, stored as Word 97, closed.
#include <QApplication>
#include <chrono>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/export.h"
#include "app/globals.h"
#include "app/handler_table.h"
#include "app/pickers.h"
#include "app/startup.h"
#include "app/word_unit_types.h"
#include "platform/office/document_store.h"
#include "platform/office/office_process.h"
#include "platform/office/office_servers.h"
#include "platform/office/uno_properties.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace uno = css::uno;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using rc::Properties;

namespace {

constexpr int kRows = 100;
constexpr int kColumns = 26;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

rtl::OUString Mark(int column) { return "#" + rtl::OUString(sal_Unicode('A' + column)) + "#"; }

uno::Reference<css::frame::XDesktop2> DesktopOf(rc::OfficeProcess& office) {
  return css::frame::Desktop::create(office.Context());
}

// kRows rows of kColumns cells, each a text of its own.
void MakeWorkbook(rc::OfficeProcess& office, const std::string& path) {
  auto desktop = DesktopOf(office);
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/scalc", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::sheet::XSpreadsheetDocument> document(made, uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet(
      uno::Reference<css::container::XIndexAccess>(document->getSheets(), uno::UNO_QUERY_THROW)
          ->getByIndex(0),
      uno::UNO_QUERY_THROW);
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c)
      uno::Reference<css::text::XText>(sheet->getCellByPosition(c, r), uno::UNO_QUERY_THROW)
          ->setString("值" + rtl::OUString::number(r + 1) + "-" + rtl::OUString::number(c + 1));
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   Properties({{"FilterName", uno::Any(rtl::OUString("Calc MS Excel 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);
}

// One paragraph per mark, each mark twice.
void MakeTemplate(rc::OfficeProcess& office, const std::string& path) {
  auto desktop = DesktopOf(office);
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/swriter", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::text::XText> text =
      uno::Reference<css::text::XTextDocument>(made, uno::UNO_QUERY_THROW)->getText();
  for (int c = 0; c < kColumns; ++c) {
    text->insertString(text->getEnd(), "列 " + Mark(c) + "：" + Mark(c), false);
    text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
  }
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   Properties({{"FilterName", uno::Any(rtl::OUString("MS Word 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);
}

// The same documents by the native API alone, in an office of its own that also holds the workbook.
double NativeCycle(rc::OfficeProcess& office, const std::string& workbook, const std::string& templ,
                   const std::string& folder) {
  auto desktop = DesktopOf(office);
  uno::Reference<css::lang::XComponent> book = desktop->loadComponentFromURL(
      rc::FileUrl(workbook), "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::sheet::XSpreadsheet> sheet(
      uno::Reference<css::container::XIndexAccess>(
          uno::Reference<css::sheet::XSpreadsheetDocument>(book, uno::UNO_QUERY_THROW)->getSheets(),
          uno::UNO_QUERY_THROW)
          ->getByIndex(0),
      uno::UNO_QUERY_THROW);
  const auto start = Clock::now();
  for (int r = 0; r < kRows; ++r) {
    uno::Reference<css::lang::XComponent> document = desktop->loadComponentFromURL(
        rc::FileUrl(templ), "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
    uno::Reference<css::util::XReplaceable> replaceable(document, uno::UNO_QUERY_THROW);
    for (int c = 0; c < kColumns; ++c) {
      rtl::OUString value =
          uno::Reference<css::text::XText>(sheet->getCellByPosition(c, r), uno::UNO_QUERY_THROW)->getString();
      uno::Reference<css::util::XReplaceDescriptor> descriptor = replaceable->createReplaceDescriptor();
      descriptor->setSearchString(Mark(c));
      descriptor->setReplaceString(value);
      replaceable->replaceAll(uno::Reference<css::util::XSearchDescriptor>(descriptor.get()));
    }
    uno::Reference<css::frame::XStorable>(document, uno::UNO_QUERY_THROW)
        ->storeToURL(rc::FileUrl(folder + "/native" + std::to_string(r + 1) + ".doc"),
                     Properties({{"FilterName", uno::Any(rtl::OUString("MS Word 97"))}}));
    uno::Reference<css::util::XCloseable>(document, uno::UNO_QUERY_THROW)->close(true);
  }
  const double seconds = Seconds(Clock::now() - start);
  uno::Reference<css::util::XCloseable>(book, uno::UNO_QUERY_THROW)->close(true);
  return seconds;
}

}  // namespace

int main(int argc, char** argv) {
  rc::PrepareOfficeClient();
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication qt(argc, argv);
  rc::StartRuntime();
  rc::ScriptedDialogs& dialogs = rc::InstallScriptedDialogs();
  rc::RegisterOfficeServers();
  rc::RegisterWordUnitTypes();
  rc::BindHandlers();
  rc::InitGlobals();
  if (!rc::LoadWindow("main_window")) return 1;
  rc::Window& w = *rc::FindLoadedWindow("main_window");

  char pattern[] = "/tmp/rc-bench-export-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string folder = pattern;
  const std::string workbook = folder + "/rows.xlsx", templ = folder + "/marks.docx";
  fs::create_directory(folder + "/out");

  std::shared_ptr<rc::OfficeProcess> office = rc::OfficeProcess::Start();
  if (!office) {
    std::fprintf(stderr, "bench_export: the office could not be started\n");
    return 1;
  }
  MakeWorkbook(*office, workbook);
  MakeTemplate(*office, templ);

  const rc::Event event{w, nullptr};
  dialogs.AnswerOpenFile(rc::Text(workbook));
  rc::PickExcelTemplate(event);
  dialogs.AnswerOpenFile(rc::Text(templ));
  rc::PickWordTemplate(event);
  dialogs.AnswerBrowseForFolder(rc::Text(folder + "/out"));
  rc::BrowseSaveFolder(event);
  w.Get<rc::ComboBox>(rc::T("组合框2")).SetCurrentItem(1);  // serial numbers
  w.Get<rc::ComboBox>(rc::T("组合框_尾")).SetCurrentItem(kColumns - 1);
  w.Get<rc::EditBox>(rc::T("编辑框3")).SetContent("1");
  w.Get<rc::EditBox>(rc::T("编辑框4")).SetContent(rc::ToText(kRows));
  dialogs.AnswerMessageBox(rc::kOk);
  dialogs.AnswerMessageBox(rc::kOk);

  auto start = Clock::now();
  rc::ExportRows(event);
  const double exported = Seconds(Clock::now() - start);
  const rc::Text report = dialogs.Calls().back().text;
  if (report != rc::T("已成功导出。") + rc::ToText(kRows) + rc::T("个文件")) {
    std::fprintf(stderr, "bench_export: unexpected report %s\n", rc::ToUtf8(report).c_str());
    return 1;
  }
  rc::WidgetOf(w)->close();  // both applications quit
  const double native = NativeCycle(*office, workbook, templ, folder + "/out");
  office->Stop();

  std::printf("%d documents of %d marks\n", kRows, kColumns);
  std::printf("%-40s %7.1f ms/document  %6.2f documents/s\n", "through the handlers and servers",
              exported * 1000 / kRows, kRows / exported);
  std::printf("%-40s %7.1f ms/document  %6.2f documents/s\n", "native API minimum", native * 1000 / kRows,
              kRows / native);
  std::printf("%-40s %7.2f\n", "ratio", exported / native);

  rc::ReleaseGlobals();
  fs::remove_all(folder);
  return 0;
}
