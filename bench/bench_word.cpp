// One document cycle of the export through the word-processor server (open, for each of 26 marks ten tries
// of the late-bound find-and-replace sequence, save as ".doc", close) beside the same cycle on Writer's
// native API directly (load hidden, replaceAll per mark, store as Word 97, close), alternating.
#include <chrono>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XReplaceable.hpp>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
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
using rc::Properties;

namespace {

// Mark turns an index below kMarks into one letter, so 26 is the most that "A" to "Z" allow; the
// template's table also has one row per mark. kCycles is odd, so SpreadOf's middle element, index
// 15 / 2 = 7 of the sorted times, has seven timings on either side.
constexpr int kMarks = 26, kCycles = 15;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// Mark(0) is "#A#" and Mark(25) is "#Z#"; the enclosing "#" keep a search for one mark from
// matching a bare letter.
std::string Mark(int i) { return "#" + std::string(1, static_cast<char>('A' + i)) + "#"; }

// 26 marks, ten times each: eight in body paragraphs with Chinese text around them, two in a table.
void MakeTemplate(rc::OfficeProcess& office, const std::string& path) {
  auto desktop = css::frame::Desktop::create(office.Context());
  uno::Reference<css::lang::XComponent> component = desktop->loadComponentFromURL(
      "private:factory/swriter", "_blank", 0, Properties({{"Hidden", uno::Any(true)}}));
  uno::Reference<css::text::XText> text =
      uno::Reference<css::text::XTextDocument>(component, uno::UNO_QUERY_THROW)->getText();
  // Each pass writes one paragraph holding every mark once, so eight passes give eight of the ten
  // occurrences.
  for (int copy = 0; copy < 8; ++copy) {
    std::string paragraph;
    for (int i = 0; i < kMarks; ++i) paragraph += "字段" + Mark(i) + "，";
    text->insertString(text->getEnd(), rc::FromUtf8String(paragraph), false);
    text->insertControlCharacter(text->getEnd(), css::text::ControlCharacter::PARAGRAPH_BREAK, false);
  }
  uno::Reference<css::text::XTextTable> table(
      uno::Reference<css::lang::XMultiServiceFactory>(component, uno::UNO_QUERY_THROW)
          ->createInstance("com.sun.star.text.TextTable"),
      uno::UNO_QUERY_THROW);
  // The table's size has to be set before the table is inserted into the text.
  table->initialize(kMarks, 2);
  text->insertTextContent(text->getEnd(), uno::Reference<css::text::XTextContent>(table.get()), false);
  auto names = table->getCellNames();
  // The 26 by 2 table has 52 cells, and i / 2 gives two consecutive names the same mark: 0 and 1
  // get "#A#", 50 and 51 get "#Z#". These are occurrences nine and ten.
  for (sal_Int32 i = 0; i < names.getLength(); ++i)
    uno::Reference<css::text::XText>(table->getCellByName(names[i]), uno::UNO_QUERY_THROW)
        ->setString(rc::FromUtf8String(Mark(i / 2)));
  uno::Reference<css::frame::XStorable>(component, uno::UNO_QUERY_THROW)
      ->storeToURL(rc::FileUrl(path),
                   Properties({{"FilterName", uno::Any(rtl::OUString("MS Word 2007 XML"))}}));
  uno::Reference<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
}

// The export's sequence for one mark: ten tries of document, Content, Find, Replacement, Text :=, Execute.
void ReplaceInDocument(const rc::ComObject& document, rc::Text find, rc::Text replacement) {
  // The count matches the ten occurrences in the template. The result of Execute is not looked at,
  // so all ten tries run whether or not the mark is still found, and the whole object path is read
  // anew each time as part of the measured cost.
  for (int i = 0; i < 10; ++i) {
    rc::ComObject finder = document.ReadObject("Content").ReadObject("Find");
    finder.ReadObject("Replacement").Write("Text", rc::Arg::Ref(replacement));
    rc::Variant text, yes, no;
    text.Set(find);
    yes.Set(true);
    no.Set(false);
    // Execute takes its arguments by position: the search text is first, Format ninth and Replace
    // eleventh. The tenth, the replacement text, is left out because it was written to the
    // Replacement object above.
    finder.CallBool("Execute", {text, rc::Arg(), rc::Arg(), rc::Arg(), rc::Arg(), rc::Arg(), rc::Arg(),
                                rc::Arg(), no, rc::Arg(), yes});
  }
}

}  // namespace

// Builds the template once, then times both cycles on it and compares their medians. The exit code
// is 1 only when the office or the server's application object cannot be had.
int main() {
  rc::PrepareOfficeClient();
  // The process id in the name keeps benches running at the same time out of each other's files.
  auto folder = std::filesystem::temp_directory_path() / ("rc-bench-word-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::string templatePath = (folder / "template.docx").string();
  std::string out = (folder / "out.doc").string();

  std::shared_ptr<rc::OfficeProcess> raw = rc::OfficeProcess::Start();
  rc::RegisterOfficeServers();
  rc::ComObject app;
  // A null raw ends the test before Create is tried, and everything below may dereference raw.
  if (!raw || !rc::ComObject::Create(app, "Word.Application")) {
    std::fprintf(stderr, "bench_word: the office could not be started\n");
    return 1;
  }
  MakeTemplate(*raw, templatePath);
  rc::ComObject documents = app.ReadObject("Documents");
  auto desktop = css::frame::Desktop::create(raw->Context());

  // Both cycles capture by reference, so they use the locals of main and must not outlive it. Each
  // opens the template and saves under another path, which leaves the marks in place for the next
  // cycle.
  std::function<void()> server = [&] {
    rc::ComObject document = documents.CallObject("Open", {rc::Text(templatePath)});
    for (int i = 0; i < kMarks; ++i)
      ReplaceInDocument(document, Mark(i), rc::T("替换值") + std::to_string(i));
    document.Call("SaveAs", {rc::Text(out)});
    document.Call("Close");
  };
  // One replaceAll handles every occurrence of a mark, so this cycle makes 26 replace calls where
  // the server's makes 26 x 10 = 260.
  std::function<void()> native = [&] {
    uno::Reference<css::lang::XComponent> component =
        desktop->loadComponentFromURL(rc::FileUrl(templatePath), "_blank", 0,
                                      Properties({{"Hidden", uno::Any(true)}, {"ReadOnly", uno::Any(true)}}));
    uno::Reference<css::util::XReplaceable> replaceable(component, uno::UNO_QUERY_THROW);
    for (int i = 0; i < kMarks; ++i) {
      uno::Reference<css::util::XReplaceDescriptor> descriptor = replaceable->createReplaceDescriptor();
      descriptor->setSearchString(rc::FromUtf8String(Mark(i)));
      descriptor->setReplaceString(rc::FromUtf8String("替换值" + std::to_string(i)));
      replaceable->replaceAll(uno::Reference<css::util::XSearchDescriptor>(descriptor.get()));
    }
    // storeToURL writes a copy and leaves the loaded document tied to the template's address.
    uno::Reference<css::frame::XStorable>(component, uno::UNO_QUERY_THROW)
        ->storeToURL(rc::FileUrl(out), Properties({{"FilterName", uno::Any(rtl::OUString("MS Word 97"))}}));
    // Each cycle loads into a new hidden frame, so without the close documents would pile up and
    // weigh on later timings.
    uno::Reference<css::util::XCloseable>(component, uno::UNO_QUERY_THROW)->close(true);
  };

  // Two warm-up cycles each load the modules; then the two alternate, so load on the machine hits both alike.
  for (int i = 0; i < 2; ++i) {
    server();
    native();
  }
  std::vector<double> serverTimes, nativeTimes;
  for (int i = 0; i < kCycles; ++i) {
    auto start = Clock::now();
    server();
    serverTimes.push_back(Millis(Clock::now() - start));
    // The clock is read again here so that storing the server's time does not count towards the
    // native cycle.
    start = Clock::now();
    native();
    nativeTimes.push_back(Millis(Clock::now() - start));
  }
  const rc::bench::Spread ours = rc::bench::SpreadOf(serverTimes), theirs = rc::bench::SpreadOf(nativeTimes);
  std::printf("document cycle, %d marks x 10 occurrences (%d cycles each, alternating)\n", kMarks, kCycles);
  // The 260 and 26 in these labels are plain text and do not follow kMarks or the number of tries.
  rc::bench::PrintSpread("  through the server (260 late-bound tries)", ours, "ms");
  rc::bench::PrintSpread("  native API directly (26 replaceAll)", theirs, "ms");
  std::printf("load average %s\n", rc::bench::LoadAverage().c_str());
  // The ratio divides the medians: 300 ms against 120 ms prints 2.50, and a value above 1 means
  // the server is slower.
  std::printf("bench_word: server %.1f ms, native %.1f ms, ratio %.2f\n", ours.median, theirs.median,
              ours.median / theirs.median);

  // The reference to the documents collection is let go before the application is told to quit;
  // the folder goes last, once nothing here uses its files.
  documents.Clear();
  app.Call("Quit");
  raw->Stop();
  std::filesystem::remove_all(folder);
  return 0;
}
