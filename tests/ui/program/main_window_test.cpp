// Start-up, the main window's creation and destruction, and the end of the run.
#include <QTimer>

#include "app/excel_message_boxes.h"
#include "app/main_window.h"
#include "app/word_unit_types.h"
#include "tests/ui/program/program_fixture.h"

namespace rc {
namespace {

using Texts = std::vector<Text>;
using MainWindowTest = ProgramTest;

// Checks what loading the main window sets up, what closing it asks of Excel and Word, and what is
// left once the whole run is over. Scripted servers take the place of both applications, and their
// transcripts show which calls arrived. The fixture creates the globals before each test, so the
// lists and ExcelInstance can be read without a window. After a close, only globals and servers
// are read, since main_ then points to a window that is gone.
TEST_F(MainWindowTest, AfterStartTheFolderListHoldsTheProgramFolderAndTheSheetListIsEmpty) {
  LoadMain();
  EXPECT_EQ(Items("组合框5"), Texts{ProgramFolder()});
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 0);
  EXPECT_NE(ProgramFolder().back(), '/');
  EXPECT_EQ(Items("组合框1"), Texts{});
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), -1);
  Texts letters;
  // Builds one-character texts, "A" to "Z", 26 in all.
  for (char c = 'A'; c <= 'Z'; ++c) letters.emplace_back(1, c);
  EXPECT_EQ(ColumnLetters, letters);
  EXPECT_TRUE(SheetNames.empty());
  EXPECT_TRUE(WordTemplatePath.empty());
}

TEST_F(MainWindowTest, ClosingWithNothingPickedAsksNothingToQuit) {
  // Both servers are registered so that a start or a Quit would be recorded; the empty transcripts
  // below mean neither application was contacted.
  testing::ScriptedServer excel;
  excel.Register("Excel.Application");
  testing::ScriptedServer word;
  word.Register("Word.Application");
  LoadMain();
  WidgetOf(*main_)->close();
  EXPECT_EQ(FindLoadedWindow("main_window"), nullptr);
  EXPECT_TRUE(excel.Steps().empty());
  EXPECT_TRUE(word.Steps().empty());
}

TEST_F(MainWindowTest, ClosingAfterBothPicksAsksWordAndThenExcelToQuit) {
  testing::ScriptedServer excel;
  testing::ScriptedServer word;
  // Each server's transcript holds only its own calls, so the order between Word and Excel can be
  // seen only in this common log.
  std::vector<std::string> log;
  RegisterServer("Excel.Application",
                 [&] { return std::make_shared<LoggedApplication>(excel.root(), "Excel", log); });
  RegisterServer("Word.Application",
                 [&] { return std::make_shared<LoggedApplication>(word.root(), "Word", log); });
  ScriptWorkbook(excel, "a.xlsx", {"S"});
  LoadMain();
  dialogs_->AnswerOpenFile(T("/d/a.xlsx"));
  DoubleClick("图片框1");
  dialogs_->AnswerOpenFile(T("/d/t.docx"));
  DoubleClick("图片框2");
  // Drops the calls made by the two picks, leaving just those of the close to compare.
  log.clear();
  word.ClearTranscript();
  excel.ClearTranscript();
  WidgetOf(*main_)->close();
  EXPECT_EQ(log, (std::vector<std::string>{"Word Quit", "Excel Quit"}));
  EXPECT_EQ(word.Lines(), testing::Lines{"call Quit()"});  // nothing saved, nothing closed
  EXPECT_EQ(excel.Lines(), testing::Lines{"call Quit()"});
  // The instance outlives the window; only the application it held is let go.
  EXPECT_TRUE(ExcelInstance->GetApplication().IsEmpty());
  // Every reference to either application was let go: the documents' by the release, Word's by its unit.
  EXPECT_EQ(word.LiveObjects(), 1);
  EXPECT_EQ(excel.LiveObjects(), 1);
  // The factories capture the servers and the log by reference, so they are taken out before those
  // locals end.
  UnregisterServer("Excel.Application");
  UnregisterServer("Word.Application");
}

TEST_F(MainWindowTest, ExcelAppsOwnMessageBoxesAreTheRuntimes) {
  InstallExcelMessageBoxes();
  // Queued first, because the box opens inside the call on the next line.
  dialogs_->AnswerMessageBox(kOk);
  EXPECT_FALSE(ExcelInstance->CreateApplicationWithWorkbook());  // no spreadsheet server registered
  ASSERT_EQ(dialogs_->Calls().size(), 1u);
  EXPECT_EQ(dialogs_->Calls()[0].text, T("此计算机还没来得及安装Excel软件！"));
  EXPECT_EQ(dialogs_->Calls()[0].style, 16);
  EXPECT_EQ(dialogs_->Calls()[0].caption, T("运行错误"));
}

// The whole run as the program file starts it, inside this process.
using RunTest = ProgramTest;

TEST_F(RunTest, TheExitRoutineFreesTheGlobalsOnceTheLastWindowHasClosed) {
  testing::ScriptedServer excel;
  excel.Register("Excel.Application");
  ScriptWorkbook(excel, "a.xlsx", {"S1", "S2"});
  // Two samples tell two steps apart: closing the window empties the application, while the
  // instance and the sheet names stay until the exit routine.
  bool globalsDuringRun = false;
  bool globalsAfterClose = false;
  QTimer::singleShot(0, [&] {
    main_ = FindLoadedWindow("main_window");
    ASSERT_NE(main_, nullptr);
    dialogs_->AnswerOpenFile(T("/d/a.xlsx"));
    DoubleClick("图片框1");
    globalsDuringRun = ExcelInstance && SheetNames.size() == 2 && ColumnLetters.size() == 26;
    WidgetOf(*main_)->close();
    // Closing posts the end of the loop; the exit routine runs only after it.
    globalsAfterClose = ExcelInstance && ExcelInstance->GetApplication().IsEmpty() && SheetNames.size() == 2;
  });
  char name[] = "rowcaster";
  char* argv[] = {name, nullptr};
  // Returns only after the loop has ended, so the flags are set and the exit routine has run by
  // the checks below.
  EXPECT_EQ(RunProgram(1, argv, StartProgram), 0);
  EXPECT_TRUE(globalsDuringRun);
  EXPECT_TRUE(globalsAfterClose);
  EXPECT_EQ(ExcelInstance, nullptr);
  EXPECT_TRUE(SheetNames.empty());
  EXPECT_TRUE(ColumnLetters.empty());
  EXPECT_EQ(excel.LiveObjects(), 1);
  EXPECT_EQ(excel.Lines().back(), "call Quit()");
}

}  // namespace
}  // namespace rc
