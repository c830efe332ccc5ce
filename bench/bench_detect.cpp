// The automatic detection of the data block on a long sheet: 10,000 filled rows of six columns, detected
// through the real handler and the spreadsheet server, in rounds; its cell reads in round trips.
#include <chrono>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XCellRangeData.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/data_range.h"
#include "app/globals.h"
#include "app/pickers.h"
#include "app/startup.h"
#include "bench/bench_program.h"
#include "bench/bench_stats.h"
#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_process.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace uno = css::uno;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// 10,000 x 6 gives 60,000 filled cells; the last row, 10000, is what every round has to find.
constexpr int kRows = 10000, kColumns = 6, kRounds = 5;

// kRows rows of kColumns texts, written in one call.
bool MakeWorkbook(rc::OfficeProcess& office, const std::string& path) {
  auto desktop = css::frame::Desktop::create(office.Context());
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/scalc", "_blank", 0, rc::Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::sheet::XSpreadsheetDocument> document(made, uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet(
      uno::Reference<css::container::XIndexAccess>(document->getSheets(), uno::UNO_QUERY_THROW)
          ->getByIndex(0),
      uno::UNO_QUERY_THROW);
  // setDataArray needs the outer sequence to match the range's rows and each inner one its
  // columns, so both are sized from the same constants as the range.
  uno::Sequence<uno::Sequence<uno::Any>> rows(kRows);
  for (int r = 0; r < kRows; ++r) {
    uno::Sequence<uno::Any> row(kColumns);
    // Every cell gets a text of its own, from r1c1 in A1 to r10000c6 in F10000, so no gap ends the
    // block early.
    for (int c = 0; c < kColumns; ++c)
      row.getArray()[c] <<=
          rtl::OUString("r" + rtl::OUString::number(r + 1) + "c" + rtl::OUString::number(c + 1));
    rows.getArray()[r] = row;
  }
  // The bounds are inclusive and count from 0, hence the - 1: columns 0 to 5 and rows 0 to 9999
  // are A1:F10000.
  uno::Reference<css::sheet::XCellRangeData>(sheet->getCellRangeByPosition(0, 0, kColumns - 1, kRows - 1),
                                             uno::UNO_QUERY_THROW)
      ->setDataArray(rows);
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   rc::Properties({{"FilterName", uno::Any(rtl::OUString("Calc MS Excel 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  rc::PrepareOfficeClient();
  rc::bench::BenchProgram program("bench_detect", argc, argv);
  if (!program.window) return 1;
  rc::Window& w = *program.window;
  rc::ScriptedDialogs& dialogs = *program.dialogs;

  // mkdtemp writes the final name over the six X's, so this must be a writable array and not a
  // pointer to a literal.
  char pattern[] = "/tmp/rc-bench-detect-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string folder = pattern;
  const std::string workbook = folder + "/long.xlsx";
  {
    // A separate office makes the file and is stopped before the measured one is used, so its
    // calls never enter the counts. The null test comes first because MakeWorkbook dereferences
    // the pointer.
    std::shared_ptr<rc::OfficeProcess> office = rc::OfficeProcess::Start();
    if (!office || !MakeWorkbook(*office, workbook)) {
      std::fprintf(stderr, "bench_detect: the office could not be started\n");
      return 1;
    }
    office->Stop();
  }

  const rc::Event event{w, nullptr};
  // The answer is queued before the handler runs, because the handler asks for the file while it
  // is being called.
  dialogs.AnswerOpenFile(rc::Text(workbook));
  rc::PickExcelTemplate(event);
  // Taken from the application the handler has just stored in the globals, so the counter read
  // below belongs to the office that serves the detection.
  rc::OfficeProcess* office = rc::OfficeProcessOf(rc::ExcelInstance->GetApplication().get());
  if (!office) {
    std::fprintf(stderr, "bench_detect: the workbook could not be opened\n");
    return 1;
  }
  w.Get<rc::CheckBox>(rc::T("选择框_自动")).SetChecked(true);
  std::vector<double> seconds;
  unsigned long long trips = 0;
  for (int round = 0; round < kRounds; ++round) {
    // The counter is read before the clock starts and again after the time is stored, which keeps
    // the bookkeeping out of the measured seconds.
    const unsigned long long before = office->RoundTripCount();
    const auto start = Clock::now();
    rc::DetectDataRange(event);
    seconds.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    // Overwritten in each round, so the printed number of round trips is that of the last one.
    trips = office->RoundTripCount() - before;
    // The edit box holds text, so the row count is compared as "10000". A detection that stopped
    // early would look fast, and the run ends here rather than print its time.
    if (w.Get<rc::EditBox>(rc::T("编辑框5")).Content() != rc::ToText(kRows)) {
      std::fprintf(stderr, "bench_detect: the detection found another last row\n");
      return 1;
    }
  }
  const rc::bench::Spread spread = rc::bench::SpreadOf(seconds);
  std::printf("detection of %d rows x %d columns, %d rounds, %llu round trips each\n", kRows, kColumns,
              kRounds, trips);
  rc::bench::PrintSpread("through the handler and the server", spread, "s");
  std::printf("load average %s\n", rc::bench::LoadAverage().c_str());
  std::printf("bench_detect: %d rows %.2f s\n", kRows, spread.median);

  // Closing comes before ReleaseGlobals, which only drops the application reference and would not
  // make it quit. The folder goes last because the workbook opened from it lies inside.
  rc::WidgetOf(w)->close();  // the application quits
  rc::ReleaseGlobals();
  fs::remove_all(folder);
  return 0;
}
