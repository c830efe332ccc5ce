// The workbook and template pickers, the save folders they offer, the folder browser and the wait.
#include <QElapsedTimer>
#include <QTimer>
#include <optional>

#include "app/pickers.h"
#include "tests/ui/program/program_fixture.h"

namespace rc {
namespace {

using Texts = std::vector<Text>;

// Drives the two pickers and the folder browser by queueing dialog answers and then clicking, and
// compares the edit boxes, the lists, the globals and the calls the servers recorded. The answer
// has to be queued before the click, because the dialog opens while the click is being handled. A
// test loads the main window before its first pick. File names and failure messages appear in the
// same edit box, told apart by text colour. The last test calls the wait function on its own,
// without a window.
class PickerTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    excel_.Register("Excel.Application");
    word_.Register("Word.Application");
  }

  // No path means a cancelled dialog. The picker runs inside DoubleClick, so everything it changed
  // can be checked as soon as this returns.
  void PickWorkbook(std::optional<std::string> path) {
    dialogs_->AnswerOpenFile(path ? std::optional<Text>(T(*path)) : std::nullopt);
    DoubleClick("图片框1");
  }
  // After a template that opens, this returns only when the wait of about a second is over, with
  // events running meanwhile.
  void PickTemplate(std::optional<std::string> path) {
    dialogs_->AnswerOpenFile(path ? std::optional<Text>(T(*path)) : std::nullopt);
    DoubleClick("图片框2");
  }

  // Members outlive TearDown, so a main window closed there can still send its Quit calls to these
  // servers.
  testing::ScriptedServer excel_;
  testing::ScriptedServer word_;
};

TEST_F(PickerTest, AWorkbookPickShowsItsNameAndSheetsAndOffersItsFolder) {
  ScriptWorkbook(excel_, "名单.xlsx", {"人员", "Chart1", "汇总"});
  LoadMain();
  bool iconDisabledInDialog = false;
  // Runs while the dialog is open, the only moment at which the disabled icon can be seen; the
  // icon is enabled again by the time the pick returns.
  dialogs_->whileOpen = [&](const DialogCall&) { iconDisabledInDialog = Get<PicBox>("图片框1").Disabled(); };
  PickWorkbook("/数据/名单.xlsx");

  ASSERT_EQ(dialogs_->Calls().size(), 1u);
  const OpenFileRequest& request = dialogs_->Calls()[0].request;
  EXPECT_EQ(request.title, T("请选择Excel模板"));
  EXPECT_EQ(request.initialDirectory, ProgramFolder());
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, T("Excel工作簿（*.xls;*.xlsx）"));
  EXPECT_EQ(request.filters[0].patterns, "*.xls;*.xlsx");
  EXPECT_TRUE(request.fileMustExist);
  EXPECT_TRUE(iconDisabledInDialog);
  EXPECT_FALSE(Get<PicBox>("图片框1").Disabled());

  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("名单.xlsx"));
  // A workbook that opened is shown in 0x8000 and a failed pick in 255; the template picker uses
  // 0x800000 for success.
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 0x8000);
  const Texts sheets = {T("人员"), "Chart1", T("汇总")};
  EXPECT_EQ(Items("组合框1"), sheets);
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), 0);
  EXPECT_EQ(SheetNames, sheets);
  // The folder is the path up to its last slash, "/数据" here, added behind the program folder and
  // made current.
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), T("/数据")}));
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 1);
  // The whole sequence is compared, so an extra or reordered call fails. Sheets are counted from
  // 1, and no Close appears: the workbook is released but stays open in Excel.
  EXPECT_EQ(excel_.Paths(),
            (testing::Lines{"call Workbooks.Open(ref \"/数据/名单.xlsx\")", "ActiveWorkbook.name",
                            "ActiveWorkbook.Sheets.Count", "ActiveWorkbook.Sheets.Item(ref int 1).name",
                            "ActiveWorkbook.Sheets.Item(ref int 2).name",
                            "ActiveWorkbook.Sheets.Item(ref int 3).name", "Visible := var bool false"}));
  EXPECT_EQ(excel_.LiveObjects(), 1);  // the workbook and every step on the way released
  EXPECT_TRUE(word_.Steps().empty());
}

TEST_F(PickerTest, ASecondWorkbookPickListsOnlyTheNewSheets) {
  ScriptWorkbook(excel_, "a.xlsx", {"一", "二", "三"});
  LoadMain();
  PickWorkbook("/d/a.xlsx");
  // This script sets a count of 1 and a single name. The picker has to empty its list first, or
  // the three earlier sheets would still stand beside the new one.
  ScriptWorkbook(excel_, "b.xls", {"Only"});
  PickWorkbook("/d/b.xls");
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), "b.xls");
  EXPECT_EQ(Items("组合框1"), Texts{"Only"});
  EXPECT_EQ(SheetNames, Texts{"Only"});
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), 0);
}

TEST_F(PickerTest, ACancelledWorkbookPickChangesNothing) {
  LoadMain();
  // The picker has to stop before it reaches Excel, hence the empty transcript, yet still enable
  // the icon on its way out.
  PickWorkbook(std::nullopt);
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("Excel模板(双击左侧图标导入)"));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 0);
  EXPECT_EQ(Items("组合框5"), Texts{ProgramFolder()});
  EXPECT_FALSE(Get<PicBox>("图片框1").Disabled());
  EXPECT_TRUE(excel_.Steps().empty());
}

TEST_F(PickerTest, ExcelThatCannotBeStartedIsReportedInRedAndTheEarlierPickStays) {
  ScriptWorkbook(excel_, "a.xlsx", {"S1", "S2"});
  LoadMain();
  PickWorkbook("/d/a.xlsx");
  // Taken away after a good pick, so the second pick fails at creating its application. Sheets,
  // folders and the held application must therefore be replaced only once creation has succeeded.
  UnregisterServer("Excel.Application");
  PickWorkbook("/e/b.xlsx");
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("Excel程序创建失败，请检查Excel安装环境或程序版本。"));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 255);
  EXPECT_EQ(Items("组合框1"), (Texts{"S1", "S2"}));
  EXPECT_EQ(SheetNames, (Texts{"S1", "S2"}));
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), "/d"}));
  EXPECT_FALSE(Get<PicBox>("图片框1").Disabled());
  EXPECT_EQ(ExcelInstance->GetApplication().get(), excel_.root());  // the earlier application is still held
}

TEST_F(PickerTest, AWorkbookThatDoesNotOpenIsReportedInRedWithAnEmptySheetList) {
  ScriptWorkbook(excel_, "a.xlsx", {"S1", "S2"});
  LoadMain();
  PickWorkbook("/d/a.xlsx");
  // The failure is tied to this exact call, path included; creating the application still works,
  // so the pick gets one step further than in the test above.
  excel_.Fail("call Workbooks.Open(ref \"/e/坏.xlsx\")", InvokeStatus::Exception);
  excel_.ClearTranscript();
  PickWorkbook("/e/坏.xlsx");
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("Excel工作簿打开失败。"));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 255);
  // Unlike a failed start, a failed open leaves the sheet list empty: the earlier application was
  // already replaced.
  EXPECT_EQ(Items("组合框1"), Texts{});
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), -1);
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), "/d"}));  // a file that did not open offers no folder
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 1);
  EXPECT_FALSE(Get<PicBox>("图片框1").Disabled());
  // Nothing is read from the workbook and Visible is not set once the open has failed.
  EXPECT_EQ(excel_.Paths(), testing::Lines{"call Workbooks.Open(ref \"/e/坏.xlsx\")"});
}

TEST_F(PickerTest, ATemplatePickOpensItAsACheckAndClosesItAfterASecond) {
  LoadMain();
  bool iconDisabledInWait = false;
  testing::Lines linesInWait;
  // Set before the pick and due at 300 ms, well inside the wait of about a second. It can fire
  // only because the wait lets events run.
  QTimer::singleShot(300, [&] {
    iconDisabledInWait = Get<PicBox>("图片框2").Disabled();
    linesInWait = word_.Lines();
  });
  QElapsedTimer clock;
  clock.start();
  PickTemplate("/模板/通知 书.docx");
  const qint64 elapsed = clock.elapsed();

  const OpenFileRequest& request = dialogs_->Calls().at(0).request;
  EXPECT_EQ(request.title, T("请选择Word模板"));
  EXPECT_EQ(request.initialDirectory, ProgramFolder());
  ASSERT_EQ(request.filters.size(), 1u);
  EXPECT_EQ(request.filters[0].description, T("Word文档（*.doc;*.docx）"));
  EXPECT_EQ(request.filters[0].patterns, "*.doc;*.docx");

  // A blank document is added before the template is opened; if that fails, the picker reports
  // that Word could not be created, not that the template did not open.
  const testing::Lines opened = {"Documents", "call Documents.Add()",
                                 "call Documents.Open(\"/模板/通知 书.docx\")"};
  EXPECT_EQ(linesInWait, opened);  // the template is open during the wait
  EXPECT_TRUE(iconDisabledInWait);
  testing::Lines closed = opened;
  // Close goes to the document that Open returned, and it is the only call made after the wait.
  closed.push_back("call Documents.Open(\"/模板/通知 书.docx\").Close()");
  EXPECT_EQ(word_.Lines(), closed);
  // Leaves 10 ms below the full second for timer rounding.
  EXPECT_GE(elapsed, 990);
  EXPECT_FALSE(Get<PicBox>("图片框2").Disabled());
  EXPECT_EQ(Get<EditBox>("编辑框2").Content(), T("通知 书.docx"));
  EXPECT_EQ(Get<EditBox>("编辑框2").TextColor(), 0x800000);
  EXPECT_EQ(WordTemplatePath, T("/模板/通知 书.docx"));
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), T("/模板")}));
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 1);
}

TEST_F(PickerTest, TemplatePickFailuresAreReportedInRedAndKeepTheEarlierTemplate) {
  struct Case {
    const char* what;
    // Breaks the server after the first pick has succeeded, so there is an earlier template to
    // keep.
    std::function<void(testing::ScriptedServer&)> script;
    const char* message;
  };
  const Case cases[] = {
      {"Word cannot be started", [](testing::ScriptedServer&) { UnregisterServer("Word.Application"); },
       "Word程序创建失败，请检查Word安装环境或程序版本。"},
      {"no documents collection",
       [](testing::ScriptedServer& s) { s.Fail("Documents", InvokeStatus::Exception); },
       "Word程序创建失败，请检查Word安装环境或程序版本。"},
      {"no blank document",
       [](testing::ScriptedServer& s) { s.Fail("call Documents.Add()", InvokeStatus::Exception); },
       "Word程序创建失败，请检查Word安装环境或程序版本。"},
      {"the template does not open",
       [](testing::ScriptedServer& s) {
         s.Fail("call Documents.Open(\"/b/坏.docx\")", InvokeStatus::Exception);
       },
       "Word文档打开失败。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new server for each case, so that a failure scripted for one does not reach the next.
    // Registering it again also undoes the first case's removal.
    testing::ScriptedServer word;
    word.Register("Word.Application");
    LoadMain();
    PickTemplate("/a/好.docx");
    ASSERT_EQ(WordTemplatePath, T("/a/好.docx"));
    c.script(word);
    // Started after the good pick, whose own wait would otherwise be counted.
    QElapsedTimer clock;
    clock.start();
    PickTemplate("/b/坏.docx");
    EXPECT_LT(clock.elapsed(), 900);  // no wait after a failure
    EXPECT_EQ(Get<EditBox>("编辑框2").Content(), T(c.message));
    EXPECT_EQ(Get<EditBox>("编辑框2").TextColor(), 255);
    EXPECT_EQ(WordTemplatePath, T("/a/好.docx"));
    EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), "/a"}));
    EXPECT_FALSE(Get<PicBox>("图片框2").Disabled());
    // Closed so that the next case loads a new window, with a folder list that holds only the
    // program folder.
    WidgetOf(*main_)->close();
  }
}

TEST_F(PickerTest, TheMainWindowClosedDuringTheTemplateWaitEndsThePickWithoutItsUnits) {
  ScriptWorkbook(excel_, "a.xlsx", {"S"});
  LoadMain();
  PickWorkbook("/d/a.xlsx");
  excel_.ClearTranscript();
  // Turns false once the window is destroyed; main_ itself would not show that.
  WindowGuard guard(*main_);
  // Fires during the wait, so the picker resumes with its window gone and must not touch the icon,
  // the edit box or the document again.
  QTimer::singleShot(200, [&] { WidgetOf(*main_)->close(); });
  PickTemplate("/t/模板.docx");
  EXPECT_FALSE(guard);
  // The destroying handler let go of Word and asked both applications to quit; the template was not touched
  // again after the wait.
  EXPECT_EQ(word_.Lines(), (testing::Lines{"Documents", "call Documents.Add()",
                                           "call Documents.Open(\"/t/模板.docx\")", "call Quit()"}));
  EXPECT_EQ(excel_.Lines(), testing::Lines{"call Quit()"});
  EXPECT_EQ(word_.LiveObjects(), 1);
}

TEST_F(PickerTest, PickedFilesOfferTheirFoldersOnceAndByteForByte) {
  struct Step {
    const char* what;
    bool workbook;
    std::string path;
    Texts added;
    int current;
  };
  // The rows build on one another in a single window, so current counts all folders added so far.
  // In the fourth row "/d/a" is found at index 1, yet the current item stays at 2, the "/d/b" of
  // the row before.
  const Step steps[] = {
      {"a new folder is added and current", true, "/d/a/x.xlsx", {"/d/a"}, 1},
      {"the same folder again adds nothing", true, "/d/a/y.xls", {}, 1},
      {"another folder", true, "/d/b/z.xlsx", {"/d/b"}, 2},
      {"a listed folder that is not current stays not current", false, "/d/a/t.docx", {}, 2},
      {"a folder differing in case is another folder", true, "/d/A/w.xlsx", {"/d/A"}, 3},
      {"a file directly in / gives the empty folder", true, "/root.xlsx", {""}, 4},
      {"double-byte and four-byte characters, a backslash in a name",
       false,
       "/数据/圽塡 😀/a\\b/模板.doc",
       {T("/数据/圽塡 😀/a\\b")},
       5},
  };
  // One script serves all the workbook steps, because only the folders are compared and not the
  // scripted name.
  ScriptWorkbook(excel_, "x.xlsx", {"S"});
  LoadMain();
  Texts expected = {ProgramFolder()};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.workbook) {
      PickWorkbook(s.path);
    } else {
      PickTemplate(s.path);
    }
    expected.insert(expected.end(), s.added.begin(), s.added.end());
    EXPECT_EQ(Items("组合框5"), expected);
    EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), s.current);
  }
  // Name and folder are split at the last "/" alone, so the backslash stays in the folder.
  EXPECT_EQ(Get<EditBox>("编辑框2").Content(), T("模板.doc"));
}

TEST_F(PickerTest, EveryFolderChosenInTheBrowserIsAddedAndCurrent) {
  LoadMain();
  // Answers are used up in this order, one for each click. The same folder comes twice because the
  // browser, unlike the pickers, does not look for one already listed.
  dialogs_->AnswerBrowseForFolder(T("/输出"));
  dialogs_->AnswerBrowseForFolder(T("/输出"));
  dialogs_->AnswerBrowseForFolder("");  // cancelled
  dialogs_->AnswerBrowseForFolder("/");
  Button& browse = Get<Button>("按钮1");
  QTest::mouseClick(WidgetOf(browse), Qt::LeftButton);
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), T("/输出")}));
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 1);
  QTest::mouseClick(WidgetOf(browse), Qt::LeftButton);
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), T("/输出"), T("/输出")}));
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 2);
  // Moves the selection off the last entry, so that a cancelled browse can be seen to leave it
  // where it is.
  Get<ComboBox>("组合框5").SetCurrentItem(0);
  QTest::mouseClick(WidgetOf(browse), Qt::LeftButton);
  EXPECT_EQ(Items("组合框5").size(), 3u);
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 0);
  QTest::mouseClick(WidgetOf(browse), Qt::LeftButton);
  // A chosen "/" is kept as it is, whereas a file picked directly in "/" gives the empty folder.
  EXPECT_EQ(Items("组合框5").back(), "/");
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), 3);
  ASSERT_EQ(dialogs_->Calls().size(), 4u);
  EXPECT_EQ(dialogs_->Calls()[0].text, T("请选择导出的路径"));
  EXPECT_FALSE(dialogs_->Calls()[0].includeFiles);
}

TEST(WaitPumpingMessages, WaitsTheWholeTimeInItsUnitWhileEventsRun) {
  struct Case {
    int time;
    OptionalParameter<int64_t> unit;
    qint64 milliseconds;
  };
  // Only unit 1 is seen to mean something other than a plain multiplier: 1 in unit 1 is 1000 ms,
  // while 2 in unit 150 is 2 * 150 = 300 ms. An omitted unit and a unit of 0 both count
  // milliseconds.
  const Case cases[] = {
      {300, {}, 300},          // unit omitted: milliseconds
      {250, int64_t{0}, 250},  // milliseconds
      {1, int64_t{1}, 1000},   // seconds
      {2, int64_t{150}, 300},  // any other unit: that many milliseconds
      {0, int64_t{2}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.milliseconds);
    int ticks = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // The ticks are delivered only if the wait dispatches events; a plain sleep would leave the
    // count at 0.
    tick.start(20);
    QElapsedTimer clock;
    clock.start();
    EXPECT_TRUE(WaitPumpingMessages(c.time, c.unit));
    const qint64 elapsed = clock.elapsed();
    EXPECT_GE(elapsed, c.milliseconds - 5);
    // A wide upper margin, so that a busy machine does not fail the test; the lower bound is the
    // strict one.
    EXPECT_LT(elapsed, c.milliseconds + 5000);
    // In 250 ms about 12 ticks of 20 ms fall due, so 3 is a low bar. The zero wait is left out, as
    // it may end before the first tick.
    if (c.milliseconds >= 250) {
      EXPECT_GE(ticks, 3);  // events were dispatched meanwhile
    }
  }
}

}  // namespace
}  // namespace rc
