#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "app/export.h"
#include "app/word_units.h"
#include "platform/automation/com_object.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_process.h"
#include "platform/office/process/office_settings.h"
#include "platform/office/word/word_server.h"
#include "platform/office/word/word_session.h"
#include "tests/support/office/writer_fixture.h"

namespace rc::testing {
namespace {

namespace fs = std::filesystem;

constexpr int32_t kRed = 0xFF0000;

// The template of every test: marks in body text and in table cells, several times, bold, underlined and
// coloured, adjacent, and with Chinese text around them.
TemplateSpec Template() {
  TemplateSpec spec;
  // The checks count on these numbers, table cells included: "#A#" occurs four times, "#B#" three
  // times, "#C#" twice, and "#D#", "#Z#" and "#AA#" once each. The first "#A#" is bold and the one
  // in the third paragraph is plain. "#AA#" is a near miss that a replacement of "#A#" must leave
  // alone.
  spec.paragraphs = {
      {Plain("合同编号："), Bold("#A#"), Plain("，甲方："), Underlined("#B#"), Plain("。")},
      {Plain("相邻"), Plain("#A##B#"), Plain("与"), Plain("#AA#"), Plain("以及"), Colored("#C#", kRed)},
      {Plain("再次 #A# 结束 #Z#")},
  };
  spec.tableRows = 2;
  spec.tableColumns = 2;
  // Listed row by row, which is the order in which their texts appear when the document is read
  // back.
  spec.cells = {{Bold("#A#")}, {Plain("名称"), Underlined("#B#")}, {Colored("#C#", kRed)}, {Plain("#D#")}};
  return spec;
}

std::string ReadFile(const fs::path& path) {
  // Binary mode keeps the bytes unchanged for the signature and equality checks. A file that
  // cannot be opened gives an empty string, which the process scan relies on for processes that
  // have just ended.
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The soffice processes this test program started, besides the fixture's own.
std::vector<pid_t> ServerOffices(pid_t fixture) {
  std::vector<pid_t> pids;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::string name = entry.path().filename();
    // Only entries named entirely in digits are processes; this also leaves out "self", which
    // would repeat one of them.
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::string stat = ReadFile(entry.path() / "stat");
    size_t close = stat.rfind(')');
    // The brackets are part of the search, so the whole process name has to match and not just a
    // piece of it.
    if (close == std::string::npos || stat.find("(soffice.bin)") == std::string::npos) continue;
    char state = 0;
    int parent = 0;
    // Reading starts behind the closing bracket: from "42 (soffice.bin) S 7" it takes the state S
    // and the parent 7.
    if (sscanf(stat.c_str() + close + 1, " %c %d", &state, &parent) != 2) continue;
    pid_t pid = std::stoi(name);
    // Only direct children of this program count. A zombie is ignored, so an empty result means
    // that no office is running, not that each one has been reaped.
    if (parent == getpid() && pid != fixture && state != 'Z') pids.push_back(pid);
  }
  return pids;
}

// The export's own find-and-replace of one mark on the current document of units.
int Replace(WordDocuments& units, Text find, Text replacement, int tries) {
  return ReplaceInDocument(units, find, replacement, tries);
}

// One Execute call with the given positions (1-based) set and every other omitted.
bool Execute(const ComObject& finder, std::map<int, Arg> given) {
  Args args;
  for (auto& [position, arg] : given) {
    // The map runs in ascending order, so the list only grows and the gaps stay default arguments,
    // which count as omitted. Positions 1, 10 and 11 give a list of 11 with 2 to 9 omitted.
    // Positions start at 1, as 0 would index before the list.
    if (args.size() < static_cast<size_t>(position)) args.resize(position);
    args[position - 1] = arg;
  }
  return finder.CallBool("Execute", args);
}

class WordServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    RegisterWordServer();
    fixture_ = new WriterFixture();
    dir_ = new fs::path(fs::temp_directory_path() / ("rc-word-test-" + std::to_string(getpid())));
    fs::create_directories(*dir_);
    ASSERT_TRUE(fixture_->Ready());
    ASSERT_TRUE(fixture_->Make(Template(), Path("template.docx"), "MS Word 2007 XML"));
    ASSERT_TRUE(fixture_->Make(Template(), Path("template.doc"), "MS Word 97"));
  }
  static void TearDownTestSuite() {
    delete fixture_;
    fs::remove_all(*dir_);
    delete dir_;
  }
  void TearDown() override {
    if (!app_.IsEmpty()) app_.Call("Quit");
    app_.Clear();
    word_.Release();
    EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
  }

  static std::string Path(const std::string& name) { return (*dir_ / name).string(); }
  ComObject Open(const std::string& path) {
    return app_.ReadObject("Documents").CallObject("Open", {FromUtf8(path)});
  }
  // The application as the main window's unit holds it.
  bool CreateWord() {
    if (!word_.Create()) return false;
    app_ = word_.Application();
    return true;
  }
  // path opened by a documents unit of the application, as the export opens the template.
  bool OpenIn(WordDocuments& units, const std::string& path) {
    return units.Attach(word_, false) && units.Open(FromUtf8(path));
  }

  static WriterFixture* fixture_;
  static fs::path* dir_;
  WordApp word_;
  ComObject app_;
};

WriterFixture* WordServerTest::fixture_ = nullptr;
fs::path* WordServerTest::dir_ = nullptr;

TEST_F(WordServerTest, ReplaceAllKeepsEachMarksFormattingInBodyAndTable) {
  for (const char* name : {"template.docx", "template.doc"}) {
    SCOPED_TRACE(name);
    std::string before = ReadFile(Path(name));
    ASSERT_TRUE(CreateWord());
    WordDocuments units;
    ASSERT_TRUE(OpenIn(units, Path(name)));
    ComObject document = units.GetDocument();
    EXPECT_EQ(Replace(units, "#A#", T("张三"), 10), 1);
    EXPECT_EQ(Replace(units, "#B#", "Acme", 10), 1);
    EXPECT_EQ(Replace(units, "#C#", T("红色"), 10), 1);
    EXPECT_EQ(Replace(units, "#Q#", "never", 10), 0);
    std::string out = Path("out.doc");
    document.Call("SaveAs", {FromUtf8(out)});
    EXPECT_EQ(AutomationLastError(), 0);
    document.Call("Close");
    EXPECT_EQ(AutomationLastError(), 0);

    EXPECT_EQ(ReadFile(out).substr(0, 4), "\xD0\xCF\x11\xE0");
    DocumentContent content;
    ASSERT_TRUE(fixture_->Read(out, content));
    EXPECT_EQ(content.Count("张三"), 4);
    EXPECT_EQ(content.Count("Acme"), 3);
    EXPECT_EQ(content.Count("红色"), 2);
    EXPECT_EQ(content.Count("#A#"), 0);
    EXPECT_EQ(content.Count("#AA#"), 1);
    EXPECT_EQ(content.Count("#Z#"), 1);
    EXPECT_EQ(content.Count("#D#"), 1);
    EXPECT_NE(content.text.find("合同编号：张三，甲方：Acme。"), std::string::npos) << content.text;
    EXPECT_NE(content.text.find("相邻张三Acme与#AA#以及红色"), std::string::npos) << content.text;
    EXPECT_NE(content.text.find("\n张三\n名称Acme\n红色\n#D#\n"), std::string::npos) << content.text;
    EXPECT_TRUE(content.RunWith("张三").bold);
    EXPECT_TRUE(content.RunWith("Acme").underline);
    EXPECT_EQ(content.RunWith("红色").color, kRed);
    EXPECT_FALSE(content.RunWith("再次").bold);
    EXPECT_EQ(ReadFile(Path(name)), before);
    app_.Call("Quit");
    app_.Clear();
  }
}

// A replace-all finds what an earlier one formed anew with the text beside it; the export stops at its first
// success, so that it never replaces into what it has just written.
TEST_F(WordServerTest, RepeatedReplaceAllFindsWhatTheReplacementFormedAnew) {
  ASSERT_TRUE(CreateWord());
  WordDocuments units;
  ASSERT_TRUE(OpenIn(units, Path("template.docx")));
  ComObject document = units.GetDocument();
  EXPECT_EQ(Replace(units, "#A#", "#A", 10), 1);  // "#A##B#" -> "#A#B#", and no further try
  EXPECT_EQ(Replace(units, "#A#", "#A", 10), 1);  // -> "#AB#"
  EXPECT_EQ(Replace(units, "#A#", "#A", 10), 0);
  EXPECT_EQ(Replace(units, "#B#", T("乙"), 10), 1);
  EXPECT_EQ(Replace(units, "#B#", T("乙"), 10), 0);
  // A change by another find forms a mark that was replaced already: the next replace-all finds it.
  EXPECT_EQ(Replace(units, "#D#", T("丁"), 10), 1);
  ComObject finder = document.ReadObject("Content").ReadObject("Find");
  EXPECT_TRUE(Execute(finder, {{1, "#Z#"}, {10, "#D#"}, {11, 1}}));
  EXPECT_EQ(Replace(units, "#D#", T("丁"), 10), 1);
  document.Call("SaveAs", {FromUtf8(Path("again.docx"))});
  DocumentContent content;
  ASSERT_TRUE(fixture_->Read(Path("again.docx"), content));
  EXPECT_NE(content.text.find("相邻#AB#与"), std::string::npos) << content.text;
  EXPECT_EQ(content.Count("#A#"), 0);
  EXPECT_EQ(content.Count("乙"), 2);  // the paragraph and the cell; the third was taken by "#AB#"
  EXPECT_EQ(content.Count("丁"), 2);
  EXPECT_EQ(content.Count("#Z#"), 0);
}

TEST_F(WordServerTest, ReplaceOneReplacesTheFirstOccurrenceKeepingItsFormatting) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  ComObject document = Open(Path("template.docx"));
  ComObject finder = document.ReadObject("Content").ReadObject("Find");
  // The 1 at position 11 limits the call to one replacement. The search runs from the start of the
  // content, so it takes the bold mark in the first paragraph.
  EXPECT_TRUE(Execute(finder, {{1, "#A#"}, {9, false}, {10, T("第一")}, {11, 1}}));
  EXPECT_EQ(AutomationLastError(), 0);
  document.Call("SaveAs", {FromUtf8(Path("one.docx"))});
  ASSERT_EQ(AutomationLastError(), 0);
  DocumentContent content;
  ASSERT_TRUE(fixture_->Read(Path("one.docx"), content));
  EXPECT_EQ(content.Count("第一"), 1);
  // Of the four occurrences, three must stay as they were.
  EXPECT_EQ(content.Count("#A#"), 3);
  EXPECT_NE(content.text.find("合同编号：第一，"), std::string::npos) << content.text;
  EXPECT_TRUE(content.RunWith("第一").bold);
}

TEST_F(WordServerTest, FindWithoutReplaceTellsWhetherTheTextOccurs) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  ComObject document = Open(Path("template.doc"));
  ComObject finder = document.ReadObject("Content").ReadObject("Find");
  // Each case gives the text to find, the positions set besides it and the expected answer. The
  // cases that ask for a replacement use texts that must not be found, so the document stays
  // unchanged through the whole table.
  struct Case {
    const char* find;
    std::map<int, Arg> more;
    bool found;
  } cases[] = {
      {"#Q#", {{11, true}}, false},    // replace-all of a text that occurs nowhere
      {"#Q#", {{11, 2}}, false},       // wdReplaceAll
      {"#D#", {}, true},               // find only, in a table cell
      {"名称", {}, true},              // Chinese text
      {".*", {{11, true}}, false},     // no regular expressions
      {"#A#B#", {{11, true}}, false},  // the adjacent marks are not this text
      {"#a#", {}, true},               // the matching options omitted: case is not matched
      {"#a#", {{2, true}}, false},     // MatchCase
      {"", {{11, true}}, false},       // an empty find finds nothing
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.find);
    // The case's positions are copied so that position 1, the text to find, can be added to them.
    std::map<int, Arg> given = c.more;
    given[1] = Arg(T(c.find));
    EXPECT_EQ(Execute(finder, given), c.found);
    // Finding nothing is an answer and not a failure, so the error stays 0 for the false cases
    // too.
    EXPECT_EQ(AutomationLastError(), 0);
  }
  // Nothing was replaced by any of them.
  document.Call("SaveAs", {FromUtf8(Path("found.docx"))});
  DocumentContent content;
  ASSERT_TRUE(fixture_->Read(Path("found.docx"), content));
  EXPECT_EQ(content.Count("#A#"), 4);
  EXPECT_EQ(content.Count("#D#"), 1);
}

TEST_F(WordServerTest, ReplacementsAreLiteral) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  // The texts would go wrong if they were searched again, read as a pattern or cut into 16-bit
  // halves: one contains the mark itself, one has pattern characters, one needs surrogate pairs in
  // UTF-16, and one deletes the mark.
  struct Case {
    std::string replacement;  // UTF-8
    std::string expected;
  } cases[] = {
      {"x#A#y", "合同编号：x#A#y，甲方"},
      {"$1\\n.*&", "合同编号：$1\\n.*&，甲方"},
      {"😀𠀋", "合同编号：😀𠀋，甲方"},
      {"", "合同编号：，甲方"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.replacement);
    // Opened afresh for each case, since the previous one used up the marks.
    ComObject document = Open(Path("template.docx"));
    ComObject finder = document.ReadObject("Content").ReadObject("Find");
    Text replacement = FromUtf8(c.replacement);
    // The replacement is set on the Replacement object and position 10 stays omitted, which is the
    // route the export takes.
    finder.ReadObject("Replacement").Write("Text", Arg::Ref(replacement));
    EXPECT_TRUE(Execute(finder, {{1, "#A#"}, {9, false}, {11, true}}));
    std::string out = Path("literal.docx");
    document.Call("SaveAs", {FromUtf8(out)});
    document.Call("Close");
    DocumentContent content;
    ASSERT_TRUE(fixture_->Read(out, content));
    EXPECT_NE(content.text.find(c.expected), std::string::npos) << content.text;
    // "x#A#y" puts the mark back once at each of the four places, so 4 also shows that the
    // inserted text was not searched again in the same call.
    EXPECT_EQ(content.Count("#A#"), c.replacement == "x#A#y" ? 4 : 0);
    EXPECT_EQ(content.Count("#AA#"), 1);
  }
}

TEST_F(WordServerTest, SaveAsWritesTheFormatTheNameSaysAndReplacesAnExistingFile) {
  ASSERT_TRUE(CreateWord());
  WordDocuments units;
  ASSERT_TRUE(OpenIn(units, Path("template.doc")));
  ComObject document = units.GetDocument();
  Replace(units, "#D#", T("丁"), 10);
  fs::path folder = *dir_ / "saved";
  fs::create_directories(folder);
  std::ofstream((folder / "old.DOC").string()) << "not a document";
  struct Case {
    const char* name;
    std::string magic;
  } cases[] = {{"new.docx", "PK\x03\x04"}, {"new.doc", "\xD0\xCF\x11\xE0"}, {"old.DOC", "\xD0\xCF\x11\xE0"}};
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::path out = folder / c.name;
    document.Call("SaveAs", {FromUtf8(out.string())});
    EXPECT_EQ(AutomationLastError(), 0);
    EXPECT_EQ(ReadFile(out).substr(0, 4), c.magic);
    DocumentContent content;
    ASSERT_TRUE(fixture_->Read(out.string(), content));
    EXPECT_EQ(content.Count("丁"), 1);
    EXPECT_EQ(content.Count("#A#"), 4);
  }
  // Nothing but the documents themselves is left in the folder.
  int files = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    EXPECT_EQ(entry.path().filename().string().rfind(".~", 0), std::string::npos) << entry.path();
    ++files;
  }
  EXPECT_EQ(files, 3);
}

TEST_F(WordServerTest, SaveAsIntoAFolderThatCannotTakeItFailsLeavingNothing) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  ComObject document = Open(Path("template.docx"));
  // Three kinds of refusal: a folder that does not exist, a file standing where a folder is
  // needed, and /proc, which exists but takes no new files.
  for (std::string out :
       {Path("missing/out.doc"), Path("template.docx/out.doc"), std::string("/proc/out.doc")}) {
    SCOPED_TRACE(out);
    document.Call("SaveAs", {FromUtf8(out)});
    // -11 reports that the office refused the operation while still running; a lost office would
    // give -18.
    EXPECT_EQ(AutomationLastError(), -11);
    EXPECT_FALSE(fs::exists(out));
  }
  for (const auto& entry : fs::directory_iterator("/proc"))
    EXPECT_EQ(entry.path().filename().string().rfind(".~out", 0), std::string::npos);
  // The document is still usable.
  document.Call("SaveAs", {FromUtf8(Path("after.doc"))});
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(fs::exists(Path("after.doc")));
}

// A text the office's Word 97 export ends on: the store fails, and neither a file of ours nor one of the
// office's own is left in the folder.
TEST_F(WordServerTest, AStoreThatEndsTheOfficeLeavesNothingInTheFolder) {
  TemplateSpec plain;
  plain.paragraphs = {{Plain("x#B#y")}};
  ASSERT_TRUE(fixture_->Make(plain, Path("plain.doc"), "MS Word 97"));
  ASSERT_TRUE(CreateWord());
  WordDocuments units;
  ASSERT_TRUE(OpenIn(units, Path("plain.doc")));
  ComObject document = units.GetDocument();
  EXPECT_EQ(Replace(units, "#B#",
                    "a\x07"
                    "b",
                    10),
            1);
  const fs::path folder = *dir_ / "ended";
  fs::create_directories(folder);
  document.Call("SaveAs", {FromUtf8((folder / "out.doc").string())});
  EXPECT_NE(AutomationLastError(), 0);
  EXPECT_TRUE(fs::is_empty(folder));
}

TEST_F(WordServerTest, DocumentsAddOpenCountAndClose) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  ComObject documents = app_.ReadObject("Documents");
  ComObject blank = documents.CallObject("Add");
  ASSERT_FALSE(blank.IsEmpty());
  EXPECT_EQ(documents.ReadNumber("Count"), 1);
  // Opened right after the blank one, the template is a document of its own; the blank one stays open.
  ComObject opened = documents.CallObject("Open", {FromUtf8(Path("template.docx"))});
  ASSERT_FALSE(opened.IsEmpty());
  EXPECT_EQ(documents.ReadNumber("Count"), 2);
  // The blank document must not find the template's mark; otherwise both objects would be reaching
  // the same document.
  EXPECT_FALSE(Execute(blank.ReadObject("Content").ReadObject("Find"), {{1, "#A#"}, {11, true}}));
  EXPECT_EQ(AutomationLastError(), 0);
  opened.Call("Close");
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_EQ(app_.ReadObject("Documents").ReadNumber("Count"), 1);
  // A closed document answers nothing any more.
  EXPECT_FALSE(Execute(opened.ReadObject("Content").ReadObject("Find"), {{1, "#A#"}, {11, true}}));
  // The office still runs, so a call on the closed document gives -11 and not the -18 of an office
  // that is gone.
  EXPECT_EQ(AutomationLastError(), -11);
  opened.Call("SaveAs", {FromUtf8(Path("closed.doc"))});
  EXPECT_EQ(AutomationLastError(), -11);
  // The refused SaveAs must not have created its file either.
  EXPECT_FALSE(fs::exists(Path("closed.doc")));
}

TEST_F(WordServerTest, OpeningAMissingFileFailsAndNothingElseBreaks) {
  ASSERT_TRUE(CreateWord());
  ComObject documents = app_.ReadObject("Documents");
  for (std::string path : {Path("missing.docx"), dir_->string(), std::string("")}) {
    SCOPED_TRACE(path);
    EXPECT_TRUE(documents.CallObject("Open", {FromUtf8(path)}).IsEmpty());
    EXPECT_NE(AutomationLastError(), 0);
  }
  EXPECT_EQ(documents.ReadNumber("Count"), 0);
  WordDocuments units;
  EXPECT_TRUE(OpenIn(units, Path("template.doc")));
  EXPECT_EQ(Replace(units, "#A#", "a", 10), 1);
}

TEST_F(WordServerTest, VisibleReadsBackWhatWasWritten) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  EXPECT_FALSE(app_.ReadBool("Visible"));
  // Member names are matched without regard to case: the value written as "visible" is read back
  // as "VISIBLE".
  EXPECT_TRUE(app_.Write("visible", true));
  EXPECT_TRUE(app_.ReadBool("VISIBLE"));
  EXPECT_TRUE(app_.Write("Visible", false));
  EXPECT_FALSE(app_.ReadBool("Visible"));
  // An unknown member reads as an empty text, so only the error -3 tells it from a member whose
  // text is empty.
  EXPECT_EQ(app_.ReadText("NoSuchMember"), "");
  EXPECT_EQ(AutomationLastError(), -3);
}

TEST_F(WordServerTest, QuitAndTheLastReleaseEndTheOffice) {
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  ComObject document = Open(Path("template.docx"));
  // Exactly one office serves the application and its document, which gives the later checks for
  // none their meaning.
  ASSERT_EQ(ServerOffices(fixture_->Pid()).size(), 1u);
  app_.Call("Quit");
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
  // Objects held past the quit fail quietly.
  document.Call("SaveAs", {FromUtf8(Path("quit.doc"))});
  EXPECT_EQ(AutomationLastError(), -18);
  // Calls chain through empty objects without crashing, and the last error is still that of the
  // lost office.
  EXPECT_TRUE(app_.ReadObject("Documents").CallObject("Add").IsEmpty());
  EXPECT_EQ(AutomationLastError(), -18);
  app_.Clear();

  // Not quit: releasing the application and everything it handed out ends the office as well.
  ASSERT_TRUE(ComObject::Create(app_, "Word.Application"));
  // The assignment also releases the document of the office that was quit, so no reference to it
  // remains.
  document = Open(Path("template.docx"));
  ASSERT_FALSE(document.IsEmpty());
  app_.Clear();
  EXPECT_EQ(ServerOffices(fixture_->Pid()).size(), 1u);  // the document still reaches it
  document.Clear();
  EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
}

// The office of the application now; -1 when there is none.
pid_t OfficeOf(const ComObject& app) {
  OfficeProcess* office = OfficeProcessOf(app.get());
  return office ? office->Pid() : -1;
}

// Open, one replacement, save: true when the document holds the replacement.
bool Cycle(WriterFixture& fixture, const WordApp& word, const std::string& templ, const std::string& out,
           const char* value) {
  WordDocuments units;
  if (!units.Attach(word, false) || !units.Open(FromUtf8(templ)) || Replace(units, "#A#", T(value), 1) != 1)
    return false;
  ComObject document = units.GetDocument();
  units.Release();
  document.Call("SaveAs", {FromUtf8(out)});
  document.Call("Close");
  document.Clear();
  DocumentContent content;
  return fixture.Read(out, content) && content.Count(value) == 4;
}

// An office that ends under a document (killed here, as a crash would) fails that document's calls; the next
// open starts a fresh office, three times; after that every open fails at once.
TEST_F(WordServerTest, AnEndedOfficeIsReplacedAtTheNextOpenThreeTimes) {
  ASSERT_TRUE(CreateWord());
  ComObject documents = app_.ReadObject("Documents");
  ASSERT_TRUE(Cycle(*fixture_, word_, Path("template.doc"), Path("before.doc"), "前"));
  for (int kill = 1; kill <= 4; ++kill) {
    SCOPED_TRACE(kill);
    WordDocuments inFlight;
    ASSERT_TRUE(OpenIn(inFlight, Path("template.doc")));
    const pid_t office = OfficeOf(app_);
    ASSERT_GT(office, 0);
    ::kill(office, SIGKILL);
    EXPECT_EQ(Replace(inFlight, "#A#", "x", 10), 0);
    EXPECT_EQ(AutomationLastError(), -18);
    inFlight.SaveAs(FromUtf8(Path("in-flight.doc")));
    EXPECT_NE(AutomationLastError(), 0);
    EXPECT_FALSE(fs::exists(Path("in-flight.doc")));
    const std::string out = Path("after" + std::to_string(kill) + ".doc");
    if (kill <= WordSession::kMostReplacements) {
      EXPECT_TRUE(Cycle(*fixture_, word_, Path("template.doc"), out, "后"));
      EXPECT_NE(OfficeOf(app_), office);
      EXPECT_EQ(ServerOffices(fixture_->Pid()).size(), 1u);
    } else {
      EXPECT_TRUE(documents.CallObject("Open", {FromUtf8(Path("template.doc"))}).IsEmpty());
      EXPECT_EQ(AutomationLastError(), -18);
      EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
    }
  }
  app_.Call("Quit");
  app_.Clear();
  EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
}

// A hung office (stopped here) is killed at the call deadline, and the next open replaces it.
TEST_F(WordServerTest, AHungOfficeIsEndedAtTheDeadlineAndReplacedAtTheNextOpen) {
  const OfficeSettings saved = CurrentOfficeSettings();
  OfficeSettings settings = saved;
  settings.callDeadline = std::chrono::seconds(3);
  SetOfficeSettings(settings);
  ASSERT_TRUE(CreateWord());
  WordDocuments hung;
  ASSERT_TRUE(OpenIn(hung, Path("template.doc")));
  const pid_t office = OfficeOf(app_);
  ::kill(office, SIGSTOP);
  EXPECT_EQ(Replace(hung, "#A#", "x", 1), 0);
  EXPECT_EQ(AutomationLastError(), -18);
  EXPECT_TRUE(Cycle(*fixture_, word_, Path("template.doc"), Path("after-hang.doc"), "续"));
  EXPECT_NE(OfficeOf(app_), office);
  SetOfficeSettings(saved);
}

// After the set number of documents the office is renewed between two documents, invisibly: every document
// comes out whole and the blank document stays usable; besides the current office at most the next one
// runs, started ahead. A document from a file still open puts the renewal off.
TEST_F(WordServerTest, TheOfficeIsRenewedAfterTheSetNumberOfDocuments) {
  const OfficeSettings saved = CurrentOfficeSettings();
  OfficeSettings settings = saved;
  settings.documentsPerWordOffice = 3;
  SetOfficeSettings(settings);
  ASSERT_TRUE(CreateWord());
  ComObject documents = app_.ReadObject("Documents");
  ComObject blank = documents.CallObject("Add");
  ASSERT_FALSE(blank.IsEmpty());
  std::vector<pid_t> offices = {OfficeOf(app_)};
  const char* const values[] = {"一", "二", "三", "四", "五", "六", "七"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Cycle(*fixture_, word_, Path("template.docx"), Path("renewed" + std::to_string(i) + ".doc"),
                      values[i]));
    if (OfficeOf(app_) != offices.back()) offices.push_back(OfficeOf(app_));
    EXPECT_LE(ServerOffices(fixture_->Pid()).size(), 2u);
    EXPECT_EQ(documents.ReadNumber("Count"), 1);
  }
  // The blank document and six documents from the file: renewed before the 3rd and the 6th of them.
  EXPECT_EQ(offices.size(), 3u);
  EXPECT_FALSE(Execute(blank.ReadObject("Content").ReadObject("Find"), {{1, "#A#"}, {11, true}}));
  EXPECT_EQ(AutomationLastError(), 0);

  WordDocuments kept;
  ASSERT_TRUE(OpenIn(kept, Path("template.doc")));
  const pid_t office = OfficeOf(app_);
  for (int i = 0; i < 4; ++i)
    EXPECT_TRUE(
        Cycle(*fixture_, word_, Path("template.docx"), Path("kept" + std::to_string(i) + ".doc"), values[i]));
  EXPECT_EQ(OfficeOf(app_), office);
  EXPECT_EQ(Replace(kept, "#A#", T("留"), 1), 1);
  SetOfficeSettings(saved);
}

// The units over the production registry, as the template pick and three rows of an export use them.
TEST_F(WordServerTest, TheUnitsDriveThePickAndTheExport) {
  RegisterOfficeServers();
  WordApp word;
  WordDocuments documents;
  ASSERT_TRUE(word.Create());
  ASSERT_TRUE(documents.Attach(word, true));
  Text templatePath = FromUtf8(Path("template.doc"));
  ASSERT_TRUE(documents.Open(templatePath));
  EXPECT_TRUE(documents.Close());
  EXPECT_FALSE(documents.Open(FromUtf8(Path("gone.doc"))));
  const char* names[] = {"赵钱", "孙李", "周吴"};
  for (int row = 0; row < 3; ++row) {
    ASSERT_TRUE(documents.Open(templatePath));
    word.SetApplicationVisible(false);
    EXPECT_EQ(Replace(documents, "#A#", T(names[row]), 10), 1);
    EXPECT_EQ(Replace(documents, "#B#", ToText(row), 10), 1);
    EXPECT_EQ(Replace(documents, "#E#", "x", 10), 0);
    documents.SaveAs(FromUtf8(Path("row" + std::to_string(row) + ".doc")));
    EXPECT_TRUE(documents.Close());
  }
  // Only the blank document is left open.
  EXPECT_EQ(word.Application().ReadObject("Documents").ReadNumber("Count"), 1);
  for (int row = 0; row < 3; ++row) {
    DocumentContent content;
    ASSERT_TRUE(fixture_->Read(Path("row" + std::to_string(row) + ".doc"), content));
    EXPECT_EQ(content.Count(names[row]), 4);
    EXPECT_EQ(content.Count("#B#"), 0);
    EXPECT_TRUE(content.RunWith(names[row]).bold);
  }
  documents.Release();
  word.Quit();
  word.Release();
  EXPECT_TRUE(ServerOffices(fixture_->Pid()).empty());
}

}  // namespace
}  // namespace rc::testing
