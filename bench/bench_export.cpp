// The export's cost per document: rows of 26 columns into a template of 26 marks, through the real handlers
// and both office servers (dialogs scripted), against the native-API minimum of the same work in an office of
// its own: the template loaded hidden, 26 cells read, 26 replace-alls, stored as Word 97, closed. The two
// alternate round by round, so that load on the machine hits both alike.
//
// --memory: 1,000 rows of 10 columns into a template of 10 marks, with the resident memory of each office
// and of this process every 100 documents, beside the native cycle's in a fresh office of its own.
// --renew-after N: the word-processor server's documents per office for this run (0: never renewed).
#include <QTimer>
#include <chrono>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "app/export.h"
#include "app/globals.h"
#include "app/pickers.h"
#include "app/startup.h"
#include "bench/bench_program.h"
#include "bench/bench_stats.h"
#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_process.h"
#include "platform/office/process/office_settings.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace uno = css::uno;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using rc::Properties;

namespace {

// The block of the run: 100 x 26 for the timing, 1,000 x 10 with --memory.
int rowCount = 100;
int columnCount = 26;
// The timing's rounds: each side's first documents load the office's modules and are not counted.
constexpr int kRounds = 6, kRowsPerRound = 20, kWarmUpRows = 5;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Column 0 gives "#A#" and column 25 gives "#Z#".
rtl::OUString Mark(int column) { return "#" + rtl::OUString(sal_Unicode('A' + column)) + "#"; }

uno::Reference<css::frame::XDesktop2> DesktopOf(rc::OfficeProcess& office) {
  return css::frame::Desktop::create(office.Context());
}

// rowCount rows of columnCount cells, each a text of its own.
void MakeWorkbook(rc::OfficeProcess& office, const std::string& path) {
  auto desktop = DesktopOf(office);
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/scalc", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::sheet::XSpreadsheetDocument> document(made, uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet(
      uno::Reference<css::container::XIndexAccess>(document->getSheets(), uno::UNO_QUERY_THROW)
          ->getByIndex(0),
      uno::UNO_QUERY_THROW);
  for (int r = 0; r < rowCount; ++r)
    for (int c = 0; c < columnCount; ++c)
      uno::Reference<css::text::XText>(sheet->getCellByPosition(c, r), uno::UNO_QUERY_THROW)
          ->setString("值" + rtl::OUString::number(r + 1) + "-" + rtl::OUString::number(c + 1));
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   Properties({{"FilterName", uno::Any(rtl::OUString("Calc MS Excel 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);
}

// One paragraph per mark, each mark twice; with --memory also a letter as a user writes one: Chinese text
// around each mark, the marks bold, and a table of two columns holding each mark once more.
void MakeTemplate(rc::OfficeProcess& office, const std::string& path, bool letter) {
  auto desktop = DesktopOf(office);
  uno::Reference<css::lang::XComponent> made = desktop->loadComponentFromURL(
      "private:factory/swriter", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::text::XText> text =
      uno::Reference<css::text::XTextDocument>(made, uno::UNO_QUERY_THROW)->getText();
  for (int c = 0; c < columnCount; ++c) {
    if (letter) {
      text->insertString(text->getEnd(), "尊敬的用户，您的第" + rtl::OUString::number(c + 1) + "项资料为：",
                         false);
      uno::Reference<css::text::XTextRange> end = text->getEnd();
      uno::Reference<css::text::XTextCursor> cursor = text->createTextCursorByRange(end);
      text->insertString(uno::Reference<css::text::XTextRange>(cursor.get()), Mark(c), true);
      uno::Reference<css::beans::XPropertySet>(cursor, uno::UNO_QUERY_THROW)
          ->setPropertyValue("CharWeight", uno::Any(css::awt::FontWeight::BOLD));
      text->insertString(text->getEnd(), "，请核对后签字确认。", false);
    } else {
      text->insertString(text->getEnd(), "列 " + Mark(c) + "：" + Mark(c), false);
    }
    text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
  }
  if (letter) {
    uno::Reference<css::text::XTextTable> table(
        uno::Reference<css::lang::XMultiServiceFactory>(made, uno::UNO_QUERY_THROW)
            ->createInstance("com.sun.star.text.TextTable"),
        uno::UNO_QUERY_THROW);
    table->initialize(columnCount, 2);
    text->insertTextContent(text->getEnd(), uno::Reference<css::text::XTextContent>(table.get()), false);
    for (int c = 0; c < columnCount; ++c) {
      const rtl::OUString row = rtl::OUString::number(c + 1);
      uno::Reference<css::text::XText>(table->getCellByName("A" + row), uno::UNO_QUERY_THROW)
          ->setString("项目" + row);
      uno::Reference<css::text::XText>(table->getCellByName("B" + row), uno::UNO_QUERY_THROW)
          ->setString(Mark(c));
    }
  }
  uno::Reference<css::frame::XStorable>(made, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   Properties({{"FilterName", uno::Any(rtl::OUString("MS Word 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(made, uno::UNO_QUERY_THROW)->close(true);
}

// The documents of the first rows by the native API alone, in an office of its own that also holds the
// workbook; the seconds they took.
double NativeCycle(rc::OfficeProcess& office, const std::string& workbook, const std::string& templ,
                   const std::string& folder, int rows, const std::function<void(int)>& written = nullptr) {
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
  for (int r = 0; r < rows; ++r) {
    uno::Reference<css::lang::XComponent> document = desktop->loadComponentFromURL(
        rc::FileUrl(templ), "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
    uno::Reference<css::util::XReplaceable> replaceable(document, uno::UNO_QUERY_THROW);
    for (int c = 0; c < columnCount; ++c) {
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
    if (written) written(r + 1);
  }
  const double seconds = Seconds(Clock::now() - start);
  uno::Reference<css::util::XCloseable>(book, uno::UNO_QUERY_THROW)->close(true);
  return seconds;
}

// The resident set of a process in MB (0 when it is gone).
double ResidentMb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atof(line.c_str() + 6) / 1024;
  return 0;
}

// Looks in on the run from the program's own thread, between the steps of a row (the run dispatches events
// there): the resident memory of the word-processor office that serves the run now (its peak, whichever
// office that is), and at the first document and every 100th that of each process. An office started ahead of
// its turn is not counted until it serves: its start passes through a brief peak far above what it then
// holds.
class MemoryWatch {
 public:
  struct Sample {
    double writer, calc, self;
  };
  MemoryWatch(rc::Window& w, const rc::OfficeProcess* calc) : w_(w), calc_(calc ? calc->Pid() : -1) {
    QObject::connect(&timer_, &QTimer::timeout, [this] { Look(); });
    timer_.start(20);
  }
  double Peak() const { return peak_; }
  const std::map<int, Sample>& Samples() const { return samples_; }
  int Offices() const { return static_cast<int>(offices_.size()); }
  void Look() {
    const int documents = w_.Get<rc::ProcessBar>(rc::T("进度条1")).Position();
    rc::OfficeProcess* writer =
        rc::OfficeProcessOf(rc::WordAppOf(w_, rc::T("Word程序1")).Application().get());
    if (documents == 0 || !writer) return;
    offices_.insert(writer->Pid());
    const double rss = ResidentMb(writer->Pid());
    peak_ = std::max(peak_, rss);
    const int mark = documents >= 100 ? documents / 100 * 100 : 1;
    if (!samples_.count(mark)) samples_[mark] = Sample{rss, ResidentMb(calc_), ResidentMb(getpid())};
  }

 private:
  rc::Window& w_;
  pid_t calc_;
  QTimer timer_;
  double peak_ = 0;
  std::map<int, Sample> samples_;
  std::set<pid_t> offices_;
};

}  // namespace

int main(int argc, char** argv) {
  rc::PrepareOfficeClient();
  bool memory = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--memory") == 0) {
      memory = true;
      rowCount = 1000;
      columnCount = 10;
    } else if (std::strcmp(argv[i], "--renew-after") == 0 && i + 1 < argc) {
      rc::OfficeSettings settings = rc::CurrentOfficeSettings();
      settings.documentsPerWordOffice = std::atoi(argv[++i]);
      rc::SetOfficeSettings(settings);
    } else {
      std::fprintf(stderr, "usage: bench_export [--memory] [--renew-after N]\n");
      return 2;
    }
  }
  rc::bench::BenchProgram program("bench_export", argc, argv);
  if (!program.window) return 1;
  rc::Window& w = *program.window;
  rc::ScriptedDialogs& dialogs = *program.dialogs;

  char pattern[] = "/tmp/rc-bench-export-XXXXXX";
  if (!mkdtemp(pattern)) return 1;
  const std::string folder = pattern;
  const std::string workbook = folder + "/rows.xlsx", templ = folder + "/marks.docx";
  fs::create_directory(folder + "/out");
  fs::create_directory(folder + "/native");

  {
    std::shared_ptr<rc::OfficeProcess> maker = rc::OfficeProcess::Start();
    if (!maker) {
      std::fprintf(stderr, "bench_export: the office could not be started\n");
      return 1;
    }
    MakeWorkbook(*maker, workbook);
    MakeTemplate(*maker, templ, memory);
    maker->Stop();
  }

  const rc::Event event{w, nullptr};
  dialogs.AnswerOpenFile(rc::Text(workbook));
  rc::PickExcelTemplate(event);
  dialogs.AnswerOpenFile(rc::Text(templ));
  rc::PickWordTemplate(event);
  dialogs.AnswerBrowseForFolder(rc::Text(folder + "/out"));
  rc::BrowseSaveFolder(event);
  w.Get<rc::ComboBox>(rc::T("组合框2")).SetCurrentItem(1);  // serial numbers
  w.Get<rc::ComboBox>(rc::T("组合框_尾")).SetCurrentItem(columnCount - 1);
  w.Get<rc::EditBox>(rc::T("编辑框3")).SetContent("1");
  // The export of the first rows through the handler; the seconds it took (negative when it failed).
  auto exportRows = [&](int rows) {
    w.Get<rc::PicBox>(rc::T("图片框2")).SetDisabled(false);  // as before the last run locked the window
    w.Get<rc::EditBox>(rc::T("编辑框4")).SetContent(rc::ToText(rows));
    dialogs.AnswerMessageBox(rc::kOk);  // the confirmation
    dialogs.AnswerMessageBox(rc::kOk);  // the report
    const auto start = Clock::now();
    rc::ExportRows(event);
    const double seconds = Seconds(Clock::now() - start);
    const rc::Text report = dialogs.Calls().back().text;
    if (report != rc::T("已成功导出。") + rc::ToText(rows) + rc::T("个文件")) {
      std::fprintf(stderr, "bench_export: unexpected report %s\n", rc::ToUtf8(report).c_str());
      return -1.0;
    }
    return seconds;
  };
  if (!memory) {
    std::shared_ptr<rc::OfficeProcess> office = rc::OfficeProcess::Start();
    if (!office) {
      std::fprintf(stderr, "bench_export: the office could not be started\n");
      return 1;
    }
    if (exportRows(kWarmUpRows) < 0) return 1;
    NativeCycle(*office, workbook, templ, folder + "/native", kWarmUpRows);
    std::vector<double> ours, native;
    for (int round = 0; round < kRounds; ++round) {
      const double seconds = exportRows(kRowsPerRound);
      if (seconds < 0) return 1;
      ours.push_back(seconds * 1000 / kRowsPerRound);
      native.push_back(NativeCycle(*office, workbook, templ, folder + "/native", kRowsPerRound) * 1000 /
                       kRowsPerRound);
    }
    rc::WidgetOf(w)->close();  // both applications quit
    office->Stop();
    const rc::bench::Spread oursSpread = rc::bench::SpreadOf(ours),
                            nativeSpread = rc::bench::SpreadOf(native);
    std::printf("%d marks per document, %d alternating rounds of %d documents each\n", columnCount, kRounds,
                kRowsPerRound);
    rc::bench::PrintSpread("through the handlers and servers", oursSpread, "ms/document");
    rc::bench::PrintSpread("native API minimum", nativeSpread, "ms/document");
    std::printf("load average %s\n", rc::bench::LoadAverage().c_str());
    std::printf("bench_export: rowcaster %.1f ms/doc, native %.1f ms/doc, ratio %.2f\n", oursSpread.median,
                nativeSpread.median, oursSpread.median / nativeSpread.median);
    rc::ReleaseGlobals();
    fs::remove_all(folder);
    return 0;
  }

  // --memory: one run of every row, watched, then the native cycle in a fresh office.
  const rc::OfficeProcess* calc = rc::OfficeProcessOf(rc::ExcelInstance->GetApplication().get());
  std::unique_ptr<MemoryWatch> watch = std::make_unique<MemoryWatch>(w, calc);
  const double exported = exportRows(rowCount);
  if (exported < 0) return 1;
  watch->Look();  // the last document
  const std::map<int, MemoryWatch::Sample> samples = watch->Samples();
  const double writerPeak = watch->Peak();
  const int writerOffices = watch->Offices();
  watch.reset();
  rc::WidgetOf(w)->close();  // both applications quit

  std::shared_ptr<rc::OfficeProcess> office = rc::OfficeProcess::Start();
  if (!office) {
    std::fprintf(stderr, "bench_export: the office could not be started\n");
    return 1;
  }
  std::map<int, double> native;
  double nativePeak = 0;
  const double nativeSeconds =
      NativeCycle(*office, workbook, templ, folder + "/native", rowCount, [&](int documents) {
        const double rss = ResidentMb(office->Pid());
        nativePeak = std::max(nativePeak, rss);
        if (documents == 1 || documents % 100 == 0) native[documents] = rss;
      });
  office->Stop();

  std::printf("%d documents of %d marks\n", rowCount, columnCount);
  std::printf("%-40s %7.1f ms/document  %6.2f documents/s\n", "through the handlers and servers",
              exported * 1000 / rowCount, rowCount / exported);
  std::printf("%-40s %7.1f ms/document  %6.2f documents/s\n", "native API minimum",
              nativeSeconds * 1000 / rowCount, rowCount / nativeSeconds);
  std::printf("%-40s %7.2f\n", "ratio", exported / nativeSeconds);
  if (!samples.empty() && !native.empty()) {
    std::printf("resident MB   writer     calc  rowcaster   native   (%d writer offices served)\n",
                writerOffices);
    for (const auto& [documents, sample] : samples)
      std::printf("%5d docs  %8.1f %8.1f %10.1f %8.1f\n", documents, sample.writer, sample.calc, sample.self,
                  native.count(documents) ? native[documents] : 0.0);
    const MemoryWatch::Sample& first = samples.begin()->second;
    const MemoryWatch::Sample& last = samples.rbegin()->second;
    std::printf("calc %+.1f MB, rowcaster %+.1f MB from the first document to the last\n",
                last.calc - first.calc, last.self - first.self);
    const double writerGrowth = writerPeak - first.writer, nativeGrowth = nativePeak - native.begin()->second;
    std::printf("memory: writer %+.0f MB over %d docs (peak), native %+.0f MB, ratio %.2f\n", writerGrowth,
                rowCount, nativeGrowth, nativeGrowth > 0 ? writerGrowth / nativeGrowth : 0.0);
  }

  rc::ReleaseGlobals();
  fs::remove_all(folder);
  return 0;
}
