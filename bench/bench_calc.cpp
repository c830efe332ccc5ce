// The spreadsheet server's costs: a cold start, one cell read as text along the export's member path, and
// the same cell read through the native API directly.
#include <algorithm>
#include <chrono>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

#include "platform/automation/com_object.h"
#include "platform/office/document_store.h"
#include "platform/office/office_process.h"
#include "platform/office/office_servers.h"
#include "platform/office/uno_properties.h"

namespace uno = css::uno;
using Clock = std::chrono::steady_clock;

namespace {

double Micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }

// Median and 90th percentile of n timed runs, in microseconds.
void Measure(const char* what, int n, const std::function<void()>& run) {
  std::vector<double> times;
  for (int i = 0; i < 20; ++i) run();  // warm-up
  for (int i = 0; i < n; ++i) {
    auto start = Clock::now();
    run();
    times.push_back(Micros(Clock::now() - start));
  }
  std::sort(times.begin(), times.end());
  std::printf("%-44s median %8.1f us   p90 %8.1f us   (%d runs)\n", what, times[n / 2], times[n * 9 / 10], n);
}

}  // namespace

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
  madeSheet->getCellByPosition(0, 0)->setValue(13800138000.0);
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   rc::Properties({{"FilterName", uno::Any(rtl::OUString("Calc MS Excel 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);

  rc::Text file = path;
  start = Clock::now();
  rc::ComObject workbook = app.ReadObject("Workbooks").CallObject("Open", {rc::Arg::Ref(file)});
  std::printf("%-44s %8.1f ms\n", "first Workbooks.Open", Micros(Clock::now() - start) / 1000);
  if (workbook.IsEmpty()) return 1;

  int sheetIndex = 1;
  rc::Text address = "A1";
  rc::Text text;
  Measure("cell read as text (GetRangeText's path)", 2000, [&] {
    rc::ComObject sheets = app.ReadObject("ActiveWorkbook").ReadObject("Sheets");
    rc::ComObject sheet = sheets.ReadObject("Item", {rc::Arg::Ref(sheetIndex)});
    text = sheet.ReadObject("Range", {rc::Arg::Ref(address)}).ReadText("Value");
  });
  if (text != "13800138000") std::fprintf(stderr, "bench_calc: unexpected text %s\n", text.c_str());

  // The same cell through the native API: the active sheet fetched once, then the cell and its value.
  uno::Reference<css::frame::XModel> model(desktop->getCurrentComponent(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet = view->getActiveSheet();
  double value = 0;
  Measure("cell read through the native API", 2000, [&] {
    uno::Reference<css::table::XCell> cell = sheet->getCellByPosition(0, 0);
    if (cell->getType() == css::table::CellContentType_VALUE) value = cell->getValue();
  });
  if (value != 13800138000.0) std::fprintf(stderr, "bench_calc: unexpected value %f\n", value);

  workbook.Clear();
  app.Call("Quit");
  std::filesystem::remove(path);
  return 0;
}
