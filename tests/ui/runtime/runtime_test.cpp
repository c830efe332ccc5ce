// Loading, the message loop, closing, exit routines and the fatal runtime error.
#include <unistd.h>

#include <QApplication>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QtTest/QTest>
#include <cstdio>

#include "tests/ui/runtime/runtime_fixture.h"

namespace rc {
namespace {

using RuntimeLoadTest = RuntimeTest;

// The second load must hand back the same Window and widget, bring the minimized window up again
// and leave its units alone. OnMainWindowCreated appearing once among the fired names shows that
// the create handler did not run again.
TEST_F(RuntimeLoadTest, LoadingALoadedWindowOnlyActivatesIt) {
  Window& first = Load("main_window");
  QMainWindow* widget = WidgetOf(first);
  widget->showMinimized();
  ASSERT_TRUE(widget->isMinimized());
  EXPECT_TRUE(LoadWindow("main_window"));
  EXPECT_EQ(FindLoadedWindow("main_window"), &first);
  EXPECT_EQ(WidgetOf(first), widget);
  EXPECT_FALSE(widget->isMinimized());
  EXPECT_EQ(FiredNames(), std::vector<std::string>{"OnMainWindowCreated"});
}

TEST_F(RuntimeLoadTest, TheCreatedHandlerRunsBeforeTheWindowIsShown) {
  // Starts as true so that the check below also fails if the handler never runs.
  bool shownDuringCreate = true;
  Text folderItem;
  // The handler captures locals of this test by reference, which works because Load runs it before
  // returning. It fills the combo box through e.window, so the units must already exist when the
  // create handler is called.
  Record("OnMainWindowCreated", [&](const Event& e) {
    shownDuringCreate = WidgetOf(e.window)->isVisible();
    ComboBox& folders = e.window.Get<ComboBox>(T("组合框5"));
    folders.AddItem(ProgramFolder());
    folders.SetCurrentItem(0);
  });
  Window& w = Load("main_window");
  EXPECT_FALSE(shownDuringCreate);
  EXPECT_TRUE(WidgetOf(w)->isVisible());
  // What the handler put into the box has to survive the showing: item 0 and the selection are
  // still there.
  EXPECT_EQ(w.Get<ComboBox>(T("组合框5")).ItemText(0), ProgramFolder());
  EXPECT_EQ(w.Get<ComboBox>(T("组合框5")).CurrentItem(), 0);
}

// Both failures make LoadWindow return false and name the culprit in LastLoadError: the handler
// nobody bound, or the window nobody knows. The half-described window must not be findable
// afterwards.
TEST_F(RuntimeLoadTest, AWindowWithAnUnboundHandlerOrAnUnknownNameDoesNotLoad) {
  EXPECT_FALSE(LoadWindow("unbound_window"));
  EXPECT_NE(LastLoadError().indexOf("NobodyBindsThis"), -1);
  EXPECT_EQ(FindLoadedWindow("unbound_window"), nullptr);
  EXPECT_FALSE(LoadWindow("no_such_window"));
  EXPECT_NE(LastLoadError().indexOf("no_such_window"), -1);
}

TEST_F(RuntimeLoadTest, UnbindingAHandlerKeepsItsWindowFromLoading) {
  // Registering an empty function takes the binding away. The load checks handlers up front:
  // ExportRows belongs to a button click, yet its absence already stops main_window. Record binds
  // it again, and the same load then succeeds.
  RegisterHandler("ExportRows", {});
  EXPECT_FALSE(LoadWindow("main_window"));
  EXPECT_NE(LastLoadError().indexOf("ExportRows"), -1);
  Record("ExportRows");
  EXPECT_TRUE(LoadWindow("main_window")) << LastLoadError().toStdString();
}

// An empty factory unregisters the type, as an empty function does for handlers. The error names
// the type, and no partly built window stays behind.
TEST_F(RuntimeLoadTest, AnUnregisteredUnitTypeFailsTheLoad) {
  RegisterUnitType("WordApp", {});
  EXPECT_FALSE(LoadWindow("main_window"));
  EXPECT_NE(LastLoadError().indexOf("WordApp"), -1);
  EXPECT_EQ(FindLoadedWindow("main_window"), nullptr);
}

TEST_F(RuntimeLoadTest, ClosingTheLastWindowEndsTheMessageLoop) {
  int destroyed = 0;
  // Reading a caption inside the destroyed handler shows that units can still be reached at that
  // point. The result goes into a flag because the window is gone by the time the loop returns.
  bool unitsThereWhileDestroying = false;
  Record("OnMainWindowDestroyed", [&](const Event& e) {
    ++destroyed;
    unitsThereWhileDestroying = e.window.Get<Label>(T("标签1")).Caption() == T("一、导入模板");
  });
  Window& w = Load("main_window");
  WindowGuard guard(w);
  // The zero timer fires only once events are processed, so the close happens inside
  // RunMessageLoop and not before it.
  QTimer::singleShot(0, [&] { WidgetOf(w)->close(); });
  RunMessageLoop();
  EXPECT_EQ(destroyed, 1);
  EXPECT_TRUE(unitsThereWhileDestroying);
  // The guard was made while the window was loaded and turns false once the window is gone, so
  // code can test it instead of touching the window.
  EXPECT_FALSE(guard);
  EXPECT_EQ(FindLoadedWindow("main_window"), nullptr);
  RunMessageLoop();  // nothing loaded: returns at once
}

TEST_F(RuntimeLoadTest, TheLoopRunsOnWhileAnotherWindowIsLoaded) {
  Window& main = Load("main_window");
  Window& probe = Load("probe_window");
  bool mainGoneProbeThere = false;
  QTimer::singleShot(0, [&] { WidgetOf(main)->close(); });
  // This timer can fire only if the loop outlives the closing of main_window at 0 ms. If the loop
  // ended with the first window, mainGoneProbeThere would stay false and the probe would remain
  // open.
  QTimer::singleShot(50, [&] {
    mainGoneProbeThere = !FindLoadedWindow("main_window") && FindLoadedWindow("probe_window");
    WidgetOf(probe)->close();
  });
  RunMessageLoop();
  EXPECT_TRUE(mainGoneProbeThere);
  // Create handlers come in load order, the closing ones in close order.
  EXPECT_EQ(FiredNames(), (std::vector<std::string>{"OnMainWindowCreated", "OnProbeCreated",
                                                    "OnMainWindowDestroyed", "OnProbeDestroying"}));
}

// The window closes while one of its own handlers is still on the stack, which happens when a
// handler processes events during long work. Such a handler must ask a WindowGuard after pumping
// before it uses the units again.
TEST_F(RuntimeLoadTest, AHandlerThatPumpsSurvivesItsWindowClosing) {
  bool guardAfterPump = true;
  bool guardBeforePump = false;
  Record("ExportRows", [&](const Event& e) {
    WindowGuard guard(e.window);
    guardBeforePump = static_cast<bool>(guard);
    // The widget pointer is copied into the lambda because the timer fires later, inside the
    // pumping below.
    QTimer::singleShot(0, [w = WidgetOf(e.window)] { w->close(); });
    // Several rounds leave room for events that the close itself posts, so the test does not
    // depend on everything finishing in one call.
    for (int i = 0; i < 5; ++i) ProcessEvents();
    guardAfterPump = static_cast<bool>(guard);
    EXPECT_EQ(e.window.Name(), "main_window");  // the window object itself outlives the handler
  });
  Window& w = Load("main_window");
  // Posting the click makes the handler run inside the message loop, so its ProcessEvents calls
  // are nested in that loop.
  QTimer::singleShot(0, [&] { QTest::mouseClick(WidgetOf(w.Get<Button>(T("开始导出"))), Qt::LeftButton); });
  RunMessageLoop();
  EXPECT_TRUE(guardBeforePump);
  EXPECT_FALSE(guardAfterPump);
  EXPECT_EQ(FiredNames(),
            (std::vector<std::string>{"OnMainWindowCreated", "ExportRows", "OnMainWindowDestroyed"}));
}

TEST_F(RuntimeLoadTest, GroupBoxesCarryTheirUnitsAndHideThemWithThem) {
  Window& w = Load("probe_window");
  GroupBox& page = w.Get<GroupBox>(T("页"));
  EditBox& text = w.Get<EditBox>(T("说明"));
  // The edit box is a real child widget of the group box, so Qt hides and shows it together with
  // its parent.
  EXPECT_EQ(WidgetOf(text)->parentWidget(), WidgetOf(page));
  EXPECT_EQ(text.Left(), 10);
  EXPECT_EQ(text.Top(), 40);
  // Content speaks CR LF while the Qt widget holds bare LF, so the line ends are converted between
  // the two.
  EXPECT_EQ(text.Content(), T("第一段\r\n第二段"));
  EXPECT_EQ(static_cast<QPlainTextEdit*>(WidgetOf(text))->toPlainText(), "第一段\n第二段");
  EXPECT_TRUE(text.Visible());
  Label& name = w.Get<Label>(T("名称"));
  EXPECT_FALSE(w.Get<GroupBox>(T("藏页")).Visible());
  // Visible reports what can be seen, not the unit's own setting: the label is hidden only because
  // its box is. Showing the box makes it visible without a call on the label.
  EXPECT_FALSE(name.Visible());
  w.Get<GroupBox>(T("藏页")).SetVisible(true);
  EXPECT_TRUE(name.Visible());
  page.SetVisible(false);
  EXPECT_FALSE(text.Visible());
  // The box is hidden at this point, and its position can still be written and read back.
  page.SetLeft(16);
  page.SetTop(96);
  EXPECT_EQ(page.Left(), 16);
  EXPECT_EQ(page.Top(), 96);
}

TEST_F(RuntimeLoadTest, AWindowThatFitsTheScreenIsCentredOnIt) {
  Window& w = Load("probe_window");
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  // Half the 500 by 400 size is taken off the centre of the available area. On an area of 1920 by
  // 1080 at the origin, QRect gives the centre (959, 539), so the window would sit at (709, 339).
  EXPECT_EQ(WidgetOf(w)->pos(), area.center() - QPoint(500 / 2, 400 / 2));
}

TEST_F(RuntimeLoadTest, WritingTheWidthKeepsTheLeftEdgeAndTop) {
  Window& w = Load("probe_window");
  EXPECT_EQ(w.Width(), 500);
  const QPoint corner = WidgetOf(w)->pos();
  // The window was centred when it loaded. Centring it again at 363 wide would move the left edge
  // by about 68 pixels, which the position check below would catch.
  w.SetWidth(363);
  EXPECT_EQ(w.Width(), 363);
  EXPECT_EQ(w.Height(), 400);
  EXPECT_EQ(WidgetOf(w)->pos(), corner);
}

TEST_F(RuntimeLoadTest, APictureThatFailsLeavesItsBoxEmpty) {
  Window& w = Load("probe_window");
  QWidget* box = WidgetOf(w.Get<PicBox>(T("坏图")));
  QImage drawn(box->size(), QImage::Format_ARGB32);
  drawn.fill(Qt::transparent);
  // Drawing with DrawChildren alone leaves out the window background, so a pixel that is still
  // transparent means the box itself painted nothing, not even a placeholder.
  box->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
  EXPECT_EQ(drawn.pixelColor(32, 32).alpha(), 0);
}

TEST_F(RuntimeLoadTest, EscClosesAWindowThatSaysSo) {
  Window& probe = Load("probe_window");
  Window& main = Load("main_window");
  // The same key goes to both windows, and only the probe closes. No message loop runs here, so
  // the probe must be gone by the time keyClick returns.
  QTest::keyClick(WidgetOf(main), Qt::Key_Escape);
  EXPECT_TRUE(FindLoadedWindow("main_window"));
  QTest::keyClick(WidgetOf(probe), Qt::Key_Escape);
  EXPECT_FALSE(FindLoadedWindow("probe_window"));
}

// The two routines add 1 and 10 so that the total shows which of them ran how often: 11 is once
// each, 12 would be CountExit twice, 21 OtherExit twice.
int exitRoutineCalls = 0;
void CountExit() { ++exitRoutineCalls; }
void OtherExit() { exitRoutineCalls += 10; }

int StartAndCloseAtOnce() {
  StartRuntime();
  RegisterExitRoutine(CountExit);
  // Registering the same routine again must not make it run twice.
  RegisterExitRoutine(CountExit);
  RegisterExitRoutine(OtherExit);
  LoadStartWindow("main_window");
  // The window is looked up when the timer fires, so the lambda needs no capture. The dereference
  // relies on the start window still being loaded then.
  QTimer::singleShot(0, [] { WidgetOf(*FindLoadedWindow("main_window"))->close(); });
  RunMessageLoop();
  return exitRoutineCalls == 0 ? 0 : 3;  // the exit routines run after the start routine
}

TEST_F(RuntimeLoadTest, RunProgramCallsEachExitRoutineOnceAfterTheStartRoutine) {
  // The counter is a global and keeps its value between runs in one process.
  exitRoutineCalls = 0;
  // The zero also carries the order check: the start routine returns 3 if an exit routine has
  // already run.
  EXPECT_EQ(RunProgram(0, nullptr, StartAndCloseAtOnce), 0);
  EXPECT_EQ(exitRoutineCalls, 11);
}

TEST_F(RuntimeLoadTest, TheProgramFolderIsTheExecutablesFolderAndCurrent) {
  char buffer[4096];
  const ssize_t n = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  ASSERT_GT(n, 0);
  // readlink writes no terminating zero, so the string is built from the returned length.
  std::string exe(buffer, n);
  const std::string folder = exe.substr(0, exe.rfind('/'));
  EXPECT_EQ(ProgramFolder(), FromUtf8(folder));
  EXPECT_EQ(QDir::currentPath().toStdString(), folder);
}

// Dialogs of the child processes below: they say on stderr what they show, and act while the box is open.
class StderrDialogs : public ScriptedDialogs {
 public:
  // The death tests match the child's stderr, so the box is printed as [caption|style] message
  // before whileOpen acts. It then answers kOk at once, since nobody is there to click.
  int MessageBox(const Text& message, int style, const Text& caption) override {
    std::fprintf(stderr, "[%s|%d] %s\n", ToUtf8(caption).c_str(), style, ToUtf8(message).c_str());
    if (whileOpen) whileOpen({DialogCall::Kind::MessageBox, message, caption, style});
    return kOk;
  }
};

// Ends the child with a code of its own, so an exit routine that runs by mistake shows up as 7
// instead of the expected 255.
void NeverRuns() { std::_Exit(7); }

using RuntimeDeathTest = RuntimeTest;

// Exit codes 7, 8 and 9 stand for the exit routine, the click handler and the destroyed handler.
// Any of them running would replace 255, which is how the system reports -1 (only the low eight
// bits are kept).
TEST_F(RuntimeDeathTest, AFatalErrorShowsItsBoxAndEndsWithMinusOneWithoutExitRoutines) {
  // The threadsafe style starts the test binary afresh for the child instead of going on in a
  // plain fork, which matters in a process that may have other threads.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        auto dialogs = std::make_unique<StderrDialogs>();
        StderrDialogs* d = dialogs.get();
        SetDialogs(std::move(dialogs));
        RegisterExitRoutine(NeverRuns);
        RegisterHandler("ExportRows", [](const Event&) { std::_Exit(8); });
        RegisterHandler("OnMainWindowDestroyed", [](const Event&) { std::_Exit(9); });
        Window& w = Load("main_window");
        // While the error box is open, clicks and the close box run no handler.
        d->whileOpen = [&w](const DialogCall&) {
          QTest::mouseClick(WidgetOf(w.Get<Button>(T("开始导出"))), Qt::LeftButton);
          WidgetOf(w)->close();
        };
        RaiseRuntimeError(T("数组下标越界"));
      },
      ::testing::ExitedWithCode(255), "\\[错误\\|16\\] 运行时出错!\r?\n\r?\n数组下标越界");
}

// LoadWindow returns false for an unknown name, but LoadStartWindow ends the program, as there
// would be no window to run with.
TEST_F(RuntimeDeathTest, AStartWindowThatCannotLoadIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetDialogs(std::make_unique<StderrDialogs>());
        LoadStartWindow("no_such_window");
      },
      ::testing::ExitedWithCode(255), "\\[错误\\|16\\] 运行时出错!.*载入启动窗口失败");
}

TEST_F(RuntimeDeathTest, UsingAUnitOfAClosedWindowIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        SetDialogs(std::make_unique<StderrDialogs>());
        RegisterHandler("ExportRows", [](const Event& e) {
          // After this close the Window object still exists for the rest of the handler, but its
          // units do not, so the Get on the next line must raise the fatal error.
          WidgetOf(e.window)->close();
          e.window.Get<Button>(T("开始导出")).SetCaption(T("正在导出"));
        });
        Window& w = Load("main_window");
        QTest::mouseClick(WidgetOf(w.Get<Button>(T("开始导出"))), Qt::LeftButton);
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(255), "运行时出错!.*窗口未载入");
}

TEST_F(RuntimeDeathTest, AMissingUnitIsFatal) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Asking for a unit under the wrong type counts as asking for one that is missing, and the
  // message names it. If Get returned, the child would exit with 0 and the test would fail.
  EXPECT_EXIT(
      {
        SetDialogs(std::make_unique<StderrDialogs>());
        Load("main_window").Get<Label>(T("编辑框1"));  // there, but no label
        std::_Exit(0);
      },
      ::testing::ExitedWithCode(255), "运行时出错!.*编辑框1");
}

}  // namespace
}  // namespace rc
