// The help window: opening it from the main window, its pages, and the program's life while it is open.
#include <QAction>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "app/help_window.h"
#include "tests/ui/program/program_fixture.h"

namespace rc {
namespace {

// Drives the help window with mouse clicks, menu triggers and direct handler calls, then checks
// which page shows, how the page buttons stand and how long the window lives. The main window has
// to be loaded first, because both ways of opening go through main_. The page helpers look the
// help window up by name on each call, so they keep working after it was closed and opened again.
// The last test runs the whole program instead, and takes main_ from inside the event loop.
class HelpWindowTest : public ProgramTest {
 protected:
  Window& OpenFromButton() {
    QTest::mouseClick(WidgetOf(Get<Button>("按钮2")), Qt::LeftButton);
    return Help();
  }

  // Matches the item by its text. If none matches, nothing is triggered, and the failure shows
  // only in the next Help() call, which throws.
  void OpenFromMenu() {
    for (QAction* menu : WidgetOf(*main_)->menuBar()->actions())
      for (QAction* item : menu->menu()->actions())
        if (item->text() == QString::fromUtf8("使用说明")) item->trigger();
  }

  // Throws because gtest's ASSERT macros return void and cannot be used in a function that returns
  // a reference. The result is valid only until the window closes.
  Window& Help() const {
    Window* help = FindLoadedWindow("help_window");
    if (!help) throw std::runtime_error("the help window is not loaded");
    return *help;
  }

  // The page whose group box reads visible: 1, 2, 3, or 0 when none does.
  int PageShown() const {
    // Two or more visible pages give -1, so a page left showing behind another cannot pass. With
    // pages 1 and 2 visible, shown goes 1, then -1.
    int shown = 0;
    for (int page = 1; page <= 3; ++page)
      if (Page(page).Visible()) shown = shown ? -1 : page;
    return shown;
  }
  GroupBox& Page(int page) const {
    // page must be 1 to 3; it indexes the array without a check.
    static const char* const names[] = {"模块1", "模块2", "关于"};
    return Help().Get<GroupBox>(T(names[page - 1]));
  }
  // The main window has buttons of the same names: there 按钮2 opens the help window, here it turns
  // to the next page. Get<Button>() without Help() reads the main window's.
  Button& PageButton(const char* name) const { return Help().Get<Button>(T(name)); }
  Label& NameLabel() const { return Help().Get<Label>(T("名称标签")); }
};

TEST_F(HelpWindowTest, StaysInsideAScreenNarrowerThanItsDescription) {
  LoadMain();
  Window& help = OpenFromButton();
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  ASSERT_LT(area.width(), 1284);  // centred by its described width, it would start left of the screen
  const QWidget* widget = WidgetOf(help);
  EXPECT_GE(widget->x(), area.left());
  // QRect::right() is left + width - 1, hence the + 1. On an 800 wide area starting at 0, a window
  // at 237 ends at 237 + 563 = 800 and still passes.
  EXPECT_LE(widget->x() + help.Width(), area.right() + 1);
  EXPECT_GE(widget->y(), area.top());
}

TEST_F(HelpWindowTest, OpensNarrowedOnTheFirstPageWithThePagesInPlace) {
  LoadMain();
  Window& help = OpenFromButton();
  EXPECT_TRUE(WidgetOf(help)->isVisible());
  EXPECT_EQ(help.Width(), 563);
  EXPECT_EQ(PageShown(), 1);
  EXPECT_FALSE(NameLabel().Visible());
  EXPECT_TRUE(PageButton("按钮1").Disabled());
  EXPECT_FALSE(PageButton("按钮2").Disabled());
  // Positions are read while pages 2 and 3 are hidden. The third sits 80 lower, below the name
  // label's top at 24.
  const struct { int page, left, top; } places[] = {{1, 16, 16}, {2, 16, 16}, {3, 16, 96}};
  for (const auto& p : places) {
    SCOPED_TRACE(p.page);
    EXPECT_EQ(Page(p.page).Left(), p.left);
    EXPECT_EQ(Page(p.page).Top(), p.top);
  }
  EXPECT_EQ(NameLabel().Left(), 165);  // (563 - 232) / 2
  EXPECT_EQ(NameLabel().Top(), 24);
}

TEST_F(HelpWindowTest, ThePageButtonsMoveThroughThePagesAndStopAtEitherEnd) {
  // The rows form one walk, 1-1-2-3-3-2-3-2-1, as the window is not reset between them: the before
  // of a row must equal the after of the row above it.
  const struct Move {
    void (*handler)(const Event&);
    int before, after;
    bool previousEnabled, nextEnabled;
  } moves[] = {
      {ShowPreviousHelpPage, 1, 1, false, true},  // no change at the start
      {ShowNextHelpPage, 1, 2, true, true},      {ShowNextHelpPage, 2, 3, true, false},
      {ShowNextHelpPage, 3, 3, true, false},  // no change at the end
      {ShowPreviousHelpPage, 3, 2, true, true},  {ShowNextHelpPage, 2, 3, true, false},
      {ShowPreviousHelpPage, 3, 2, true, true},  {ShowPreviousHelpPage, 2, 1, false, true},
  };
  LoadMain();
  Window& help = OpenFromButton();
  for (size_t i = 0; i < std::size(moves); ++i) {
    const Move& m = moves[i];
    SCOPED_TRACE(i);
    ASSERT_EQ(PageShown(), m.before);
    // Called directly, since a click on a disabled button would never reach the handler and the
    // two rows without a change could not be tried.
    m.handler(Event{help, nullptr});
    EXPECT_EQ(PageShown(), m.after);
    EXPECT_EQ(PageButton("按钮1").Disabled(), !m.previousEnabled);
    EXPECT_EQ(PageButton("按钮2").Disabled(), !m.nextEnabled);
    EXPECT_EQ(NameLabel().Visible(), m.after == 3);  // the name label only above the about page
  }
}

TEST_F(HelpWindowTest, ClicksOnTheButtonsTurnThePages) {
  LoadMain();
  OpenFromButton();
  QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);
  QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);
  EXPECT_EQ(PageShown(), 3);
  EXPECT_TRUE(NameLabel().Visible());
  QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);  // disabled: nothing happens
  EXPECT_EQ(PageShown(), 3);
  QTest::mouseClick(WidgetOf(PageButton("按钮1")), Qt::LeftButton);
  EXPECT_EQ(PageShown(), 2);
  EXPECT_FALSE(NameLabel().Visible());
}

TEST_F(HelpWindowTest, OpeningItAgainBringsTheOneWindowBackOnThePageLeft) {
  LoadMain();
  Window& help = OpenFromButton();
  QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);
  // Minimized so that opening it again has something to undo; the page turned to just before must
  // survive that.
  WidgetOf(help)->showMinimized();
  OpenFromButton();
  EXPECT_EQ(&Help(), &help);
  EXPECT_FALSE(WidgetOf(help)->isMinimized());
  EXPECT_EQ(PageShown(), 2);
  OpenFromMenu();
  EXPECT_EQ(&Help(), &help);
  EXPECT_EQ(PageShown(), 2);
  EXPECT_EQ(help.Width(), 563);
}

TEST_F(HelpWindowTest, TheMenuItemOpensItAndEscClosesIt) {
  LoadMain();
  OpenFromMenu();
  Window& help = Help();
  QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);
  ASSERT_EQ(PageShown(), 2);
  QTest::keyClick(WidgetOf(help), Qt::Key_Escape);
  // Escape unloads the window rather than hiding it, so help dangles from here on and the next
  // opening starts at page 1 again.
  EXPECT_EQ(FindLoadedWindow("help_window"), nullptr);
  OpenFromMenu();
  EXPECT_EQ(PageShown(), 1);
  EXPECT_TRUE(PageButton("按钮1").Disabled());
}

TEST_F(HelpWindowTest, WithTheHelpWindowOpenTheRunOutlivesTheMainWindow) {
  testing::ScriptedServer excel;
  excel.Register("Excel.Application");
  ScriptWorkbook(excel, "a.xlsx", {"S"});
  struct {
    bool helpWorksAlone = false;
    bool excelQuitAtOnce = false;
    bool globalsKept = false;
  } seen;
  // Queued before the loop exists and run once it turns, when the main window is loaded.
  // LoadMain() is not used here, so main_ is set by hand.
  QTimer::singleShot(0, [&] {
    main_ = FindLoadedWindow("main_window");
    ASSERT_NE(main_, nullptr);
    dialogs_->AnswerOpenFile(T("/d/a.xlsx"));
    DoubleClick("图片框1");
    OpenFromButton();
    WidgetOf(*main_)->close();
    // Read before the loop turns again, which shows that Quit is sent within close() itself.
    seen.excelQuitAtOnce = excel.Lines().back() == "call Quit()";
    // If the run ended with the main window, this timer would not fire and the flags would stay
    // false.
    QTimer::singleShot(50, [&] {
      // The loop still runs for the help window alone, which still turns its pages.
      QTest::mouseClick(WidgetOf(PageButton("按钮2")), Qt::LeftButton);
      seen.helpWorksAlone = !FindLoadedWindow("main_window") && PageShown() == 2;
      seen.globalsKept = ExcelInstance && ColumnLetters.size() == 26 && SheetNames.size() == 1;
      WidgetOf(Help())->close();
    });
  });
  char name[] = "rowcaster";
  char* argv[] = {name, nullptr};
  EXPECT_EQ(RunProgram(1, argv, StartProgram), 0);
  EXPECT_TRUE(seen.excelQuitAtOnce);
  EXPECT_TRUE(seen.helpWorksAlone);
  EXPECT_TRUE(seen.globalsKept);
  // A null instance also keeps TearDown from releasing the globals a second time.
  EXPECT_EQ(ExcelInstance, nullptr);  // the exit routine ran once the help window had closed
  EXPECT_TRUE(ColumnLetters.empty());
}

}  // namespace
}  // namespace rc
