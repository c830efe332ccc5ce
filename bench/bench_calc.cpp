// The spreadsheet server's costs: a cold start, and a number cell and a text cell read as text along the
// export's member path against the same cells read through the native API directly, in round trips and time.
#include <chrono>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "bench/bench_stats.h"
#include "platform/automation/com_object.h"
#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_process.h"

namespace uno = css::uno;
using Clock = std::chrono::steady_clock;

namespace {

// Each of the four readers makes 10 x 200 = 2,000 timed reads, which shrink to 10 medians, one per
// round.
constexpr int kRounds = 10, kReadsPerRound = 200;

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// The median time of one run over n runs, in microseconds.
double MedianOf(int n, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < n; ++i) {
    // The clock restarts for every run, so storing the previous time is not counted, and a single
    // slow run barely moves the median.
    auto start = Clock::now();
    run();
    times.push_back(Micros(Clock::now() - start));
  }
  return rc::bench::SpreadOf(times).median;
}

// The round trips of one run (after one run before it).
unsigned long long TripsOf(rc::OfficeProcess& office, const std::function<void()>& run) {
  // This run takes on whatever calls only a first read needs. The result is the counter's
  // difference over the second run alone: 507 after 500 gives 7.
  run();
  const unsigned long long before = office.RoundTripCount();
  run();
  return office.RoundTripCount() - before;
}

}  // namespace

// Returns 1 when the office does not start or the workbook does not open. A wrong value read later
// is only reported on stderr; the figures are still printed and the exit code stays 0.
int main() {
  rc::PrepareOfficeClient();
  rc::RegisterOfficeServers();
  rc::ComObject app;
  auto start = Clock::now();
  if (!rc::ComObject::Create(app, "Excel.Application")) {
    std::fprintf(stderr, "bench_calc: the office could not be started\n");
    return 1;
  }
  std::printf("%-44s %8.1f ms\n", "cold start (Create)", Micros(Clock::now() - start) / 1000);

  // A workbook with a number in A1, made through the native API and opened through the server.
  rc::OfficeProcess& office = *rc::OfficeProcessOf(app.get());
  std::string path = (std::filesystem::temp_directory_path() / "rc-bench-calc.xlsx").string();
  auto desktop = css::frame::Desktop::create(office.Context());
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/scalc", "_blank", 0, rc::Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::sheet::XSpreadsheetDocument> madeDoc(made, uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> madeSheet(
      uno::Reference<css::container::XIndexAccess>(madeDoc->getSheets(), uno::UNO_QUERY_THROW)->getByIndex(0),
      uno::UNO_QUERY_THROW);
  // Eleven digits, beyond a 32-bit integer but exact in a double, so the checks after the rounds
  // can compare it exactly.
  madeSheet->getCellByPosition(0, 0)->setValue(13800138000.0);
  // Positions are column first and count from 0, so (0, 1) is A2.
  uno::Reference<css::text::XText>(madeSheet->getCellByPosition(0, 1), uno::UNO_QUERY_THROW)
      ->setString(rc::FromUtf8String("张三"));
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   rc::Properties({{"FilterName", uno::Any(rtl::OUString("Calc MS Excel 2007 XML"))}}));
  // Closed before the server opens the saved file, so the document made here cannot be the current
  // component the native reads ask for later.
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);

  rc::Text file = path;
  // Restarted here to leave the making of the workbook out of the time of the first open.
  start = Clock::now();
  rc::ComObject workbook = app.ReadObject("Workbooks").CallObject("Open", {rc::Arg::Ref(file)});
  std::printf("%-44s %8.1f ms\n", "first Workbooks.Open", Micros(Clock::now() - start) / 1000);
  if (workbook.IsEmpty()) return 1;

  // The server's reads along GetRangeText's path and the native reads of the same cells, in alternating
  // rounds so that load on the machine hits both alike.
  int sheetIndex = 1;
  rc::Text number, text;
  // Nothing is kept between reads: each one walks from the application through ActiveWorkbook,
  // Sheets, Item and Range to Value, five member accesses for one cell.
  auto serverRead = [&](const char* cell, rc::Text& into) {
    rc::Text address = cell;
    rc::ComObject sheets = app.ReadObject("ActiveWorkbook").ReadObject("Sheets");
    rc::ComObject sheet = sheets.ReadObject("Item", {rc::Arg::Ref(sheetIndex)});
    into = sheet.ReadObject("Range", {rc::Arg::Ref(address)}).ReadText("Value");
  };
  std::function<void()> serverNumber = [&] { serverRead("A1", number); };
  std::function<void()> serverText = [&] { serverRead("A2", text); };
  // Natively: the active sheet fetched once, then the cell, its kind and its value, or its text.
  uno::Reference<css::frame::XModel> model(desktop->getCurrentComponent(), uno::UNO_QUERY_THROW);
  // The sheet is fetched outside the timed functions, so the native side pays only for the cell
  // itself and serves as the lower bound.
  uno::Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet = view->getActiveSheet();
  double value = 0;
  rtl::OUString string;
  std::function<void()> nativeNumber = [&] {
    uno::Reference<css::table::XCell> cell = sheet->getCellByPosition(0, 0);
    // A cell of another kind would leave value at its earlier content, 0 at first, and the check
    // after the rounds would report it.
    if (cell->getType() == css::table::CellContentType_VALUE) value = cell->getValue();
  };
  std::function<void()> nativeText = [&] {
    string =
        uno::Reference<css::text::XText>(sheet->getCellByPosition(0, 1), uno::UNO_QUERY_THROW)->getString();
  };
  // C++ does not fix the order in which these arguments are evaluated. That does no harm, since
  // each TripsOf call warms up its own reader and takes its own difference.
  std::printf("round trips per read: number %llu (native %llu), text %llu (native %llu)\n",
              TripsOf(office, serverNumber), TripsOf(office, nativeNumber), TripsOf(office, serverText),
              TripsOf(office, nativeText));

  // Index 0 to 3 means server number, native number, server text, native text. runs, names and
  // spreads follow the same order, and the ratios below rely on it.
  std::vector<double> times[4];
  const std::function<void()>* runs[4] = {&serverNumber, &nativeNumber, &serverText, &nativeText};
  for (int round = 0; round < kRounds; ++round)
    for (int i = 0; i < 4; ++i) times[i].push_back(MedianOf(kReadsPerRound, *runs[i]));
  // Compares what the last read left behind, so a fast but wrong path is noticed. The number must
  // arrive as plain digits, without exponent or decimals.
  if (number != "13800138000") std::fprintf(stderr, "bench_calc: unexpected number %s\n", number.c_str());
  if (value != 13800138000.0) std::fprintf(stderr, "bench_calc: unexpected value %f\n", value);
  if (text != rc::T("张三") || string != rc::FromUtf8String("张三"))
    std::fprintf(stderr, "bench_calc: unexpected text\n");
  std::printf("one cell read, median of %d reads per round, %d alternating rounds:\n", kReadsPerRound,
              kRounds);
  const char* names[4] = {"number cell, GetRangeText's path", "number cell, native API",
                          "text cell, GetRangeText's path", "text cell, native API"};
  rc::bench::Spread spreads[4];
  for (int i = 0; i < 4; ++i) {
    spreads[i] = rc::bench::SpreadOf(times[i]);
    rc::bench::PrintSpread(names[i], spreads[i], "us");
  }
  // Server over native, each the median of its round medians: 300 us against 200 us prints 1.50.
  std::printf("text cell ratio %.2f\n", spreads[2].median / spreads[3].median);
  std::printf("load average %s\n", rc::bench::LoadAverage().c_str());
  std::printf("bench_calc: read %.1f us, native %.1f us, ratio %.2f\n", spreads[0].median, spreads[1].median,
              spreads[0].median / spreads[1].median);

  // The workbook reference is dropped before the application is asked to quit, and the file is
  // deleted only after that.
  workbook.Clear();
  app.Call("Quit");
  std::filesystem::remove(path);
  return 0;
}
