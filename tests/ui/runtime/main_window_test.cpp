// The main window as its description builds it, and what the user's actions on it fire.
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <QtTest/QTest>

#include "tests/ui/runtime/runtime_fixture.h"

namespace rc {
namespace {

// Loads the window described as "main_window" and compares the resulting widgets with a table of
// expected rows, then drives them with simulated mouse and keyboard input. The fixture loads the
// window for each test; Get finds a unit by its name and W finds the Qt widget behind it. Handlers
// that run are recorded in fired_ in order. The created event is already there after loading, so
// tests that look at user actions clear the list first.
struct ControlRow {
  const char* name;
  const char* type;
  int left, top, width, height;
  const char* text;
  const char* face;  // "" for a control without font
  int pixelHeight;
  bool bold;
  bool enabled;
  bool tabStop;
};

// The three flags at the end of a row are bold, enabled and tab stop: 标签17 with true, false, false
// is bold, disabled and not reached by Tab. The table also turns a focused widget back into its
// name in the tab order test, and its size goes into the expected number of units, so a new
// control in the description needs a row here.
const ControlRow kControls[] = {
    {"标签1", "Label", 32, 16, 136, 32, "一、导入模板", "黑体", 21, false, true, false},
    {"图片框1", "PicBox", 32, 64, 32, 32, "", "", 0, false, true, false},
    {"编辑框1", "EditBox", 72, 72, 256, 24, "Excel模板(双击左侧图标导入)", "等线", 19, false, true, true},
    {"图片框2", "PicBox", 336, 64, 32, 32, "", "", 0, false, true, false},
    {"编辑框2", "EditBox", 376, 72, 256, 24, "Word模板(双击左侧图标导入)", "等线", 19, false, true, true},
    {"按钮2", "Button", 560, 24, 64, 24, "帮助", "等线", 16, false, true, true},
    {"标签2", "Label", 32, 120, 136, 32, "二、数据选取", "黑体", 21, false, true, false},
    {"标签3", "Label", 72, 168, 120, 24, "Excel工作表：", "等线", 19, false, true, false},
    {"组合框1", "ComboBox", 192, 166, 152, 27, "", "等线", 19, false, true, true},
    {"标签4", "Label", 72, 208, 136, 24, "导出数据范围：", "等线", 19, false, true, false},
    {"选择框_自动", "CheckBox", 112, 248, 104, 24, "自动检测", "等线", 19, false, true, true},
    {"标签17", "Label", 224, 248, 32, 24, "列：", "等线", 19, true, false, false},
    {"组合框_头1", "ComboBox", 264, 246, 48, 27, "", "等线", 19, false, false, true},
    {"标签16", "Label", 312, 248, 24, 24, "到", "等线", 19, false, false, false},
    {"组合框_尾1", "ComboBox", 336, 246, 48, 27, "", "等线", 19, false, false, true},
    {"标签15", "Label", 400, 248, 32, 24, "行：", "等线", 19, true, false, false},
    {"编辑框6", "EditBox", 440, 246, 48, 27, "", "Times New Roman", 19, false, false, true},
    {"标签18", "Label", 496, 248, 24, 24, "到", "等线", 19, false, false, false},
    {"编辑框5", "EditBox", 528, 246, 48, 27, "", "Times New Roman", 19, false, false, true},
    {"选择框_手动", "CheckBox", 112, 288, 104, 24, "手动指定", "等线", 19, false, true, true},
    {"标签6", "Label", 224, 288, 32, 24, "列：", "等线", 19, true, true, false},
    {"组合框_头", "ComboBox", 264, 286, 48, 27, "", "等线", 19, false, true, true},
    {"标签13", "Label", 312, 288, 24, 24, "到", "等线", 19, false, true, false},
    {"组合框_尾", "ComboBox", 336, 286, 48, 27, "", "等线", 19, false, true, true},
    {"标签14", "Label", 400, 288, 32, 24, "行：", "等线", 19, true, true, false},
    {"编辑框3", "EditBox", 440, 286, 48, 27, "", "Times New Roman", 19, false, true, true},
    {"标签5", "Label", 496, 288, 24, 24, "到", "等线", 19, false, true, false},
    {"编辑框4", "EditBox", 528, 286, 48, 27, "", "Times New Roman", 19, false, true, true},
    {"标签7", "Label", 32, 336, 136, 32, "三、导出选项", "黑体", 21, false, true, false},
    {"选择框1", "CheckBox", 72, 384, 264, 24, "每行单独导出一个Word", "等线", 19, false, true, true},
    {"选择框2", "CheckBox", 352, 384, 280, 24, "导出到一个Word（开发中）", "等线", 19, false, false, true},
    {"标签8", "Label", 72, 432, 104, 24, "保存位置：", "等线", 19, false, true, false},
    {"组合框5", "ComboBox", 176, 432, 352, 27, "", "等线", 19, false, true, true},
    {"按钮1", "Button", 536, 432, 64, 24, "浏览", "等线", 16, false, true, true},
    {"标签11", "Label", 72, 472, 104, 24, "命名规则：", "等线", 19, false, true, false},
    {"组合框2", "ComboBox", 176, 470, 104, 27, "", "等线", 19, false, true, true},
    {"标签9", "Label", 288, 472, 16, 24, "+", "等线", 19, false, true, false},
    {"组合框3", "ComboBox", 312, 470, 128, 27, "", "等线", 19, false, true, true},
    {"标签10", "Label", 448, 472, 16, 24, "+", "等线", 19, false, true, false},
    {"组合框4", "ComboBox", 472, 470, 128, 27, "", "等线", 19, false, true, true},
    {"标签12", "Label", 32, 520, 592, 1, "", "", 0, false, true, false},
    {"标签20", "Label", 32, 544, 40, 24, "进度", "等线", 16, false, true, false},
    {"标签19", "Label", 336, 544, 128, 24, "0 / 0", "等线", 16, false, true, false},
    {"进度条1", "ProcessBar", 32, 568, 432, 24, "", "", 0, false, true, false},
    {"开始导出", "Button", 480, 544, 144, 48, "开始导出", "黑体", 24, false, true, true},
};

// The installed font each face name of the description is drawn with.
const std::map<std::string, QString> kInstalledFace = {
    {"黑体", "Noto Sans CJK SC"}, {"等线", "Noto Sans CJK SC"}, {"Times New Roman", "Liberation Serif"}};

// QAbstractButton covers push buttons and check boxes alike. A widget of another kind, such as a
// combo box, gives an empty string, which is what its row in kControls holds.
QString WidgetText(QWidget* w) {
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text();
  if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
  return {};
}

QStringList Items(QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

// Both ends are included, so 'A' gives 26 entries; a start beyond 'Z' gives none.
QStringList Letters(char from) {
  QStringList out;
  for (char c = from; c <= 'Z'; ++c) out << QString(QChar(c));
  return out;
}

// Gives each test a freshly loaded main window and short ways to its units and widgets.
class MainWindowTest : public RuntimeTest {
 protected:
  // The base has to run first: it binds the handlers, and loading the window already fires one of
  // them.
  void SetUp() override {
    RuntimeTest::SetUp();
    window_ = &Load("main_window");
  }
  template <class U>
  U& Get(const char* name) {
    return window_->Get<U>(T(name));
  }
  // Asks for the unit as a plain Control, so one helper serves all control types; callers cast the
  // widget when they need more.
  QWidget* W(const char* name) { return WidgetOf(Get<Control>(name)); }

  // Not owned. The base class closes the window in TearDown.
  Window* window_ = nullptr;
};

TEST_F(MainWindowTest, EveryControlIsBuiltAsDescribed) {
  for (const ControlRow& row : kControls) {
    SCOPED_TRACE(row.name);
    Control& control = Get<Control>(row.name);
    QWidget* w = WidgetOf(control);
    EXPECT_EQ(control.Type(), row.type);
    EXPECT_EQ(control.Left(), row.left);
    EXPECT_EQ(control.Top(), row.top);
    EXPECT_EQ(control.Width(), row.width);
    int height = row.height;
    // A designed height of 24 stands while the font is at most 20 high. A font 25 high needs 25 +
    // 4 = 29, and the control grows to that.
    if (std::string(row.type) == "EditBox")  // one line of its font and two edges, never lower than designed
      height = std::max(height, QFontMetrics(w->font()).height() + 4);
    EXPECT_EQ(control.Height(), height);
    // The controls sit in the client area, so their left and top count from there and not from the
    // window's frame or menu bar.
    EXPECT_EQ(w->parentWidget(), ClientAreaOf(*window_));
    EXPECT_EQ(WidgetText(w), QString::fromUtf8(row.text));
    EXPECT_EQ(control.Disabled(), !row.enabled);
    EXPECT_TRUE(control.Visible());
    // A tab stop must take focus by Tab and by click. Any other policy, even a partial one, counts
    // here as not being a tab stop.
    EXPECT_EQ(w->focusPolicy() == Qt::StrongFocus, row.tabStop);
    // An empty face marks a control without font, whose zero pixelHeight is not meant to be
    // compared.
    if (*row.face) {
      EXPECT_EQ(w->font().family(), QString::fromUtf8(row.face));
      EXPECT_EQ(w->font().pixelSize(), row.pixelHeight);
      EXPECT_EQ(w->font().bold(), row.bold);
      // font() keeps the face that was asked for, while QFontInfo tells which one is really used.
      // The description's name therefore stays on the widget and the replacement happens below it.
      // A face missing from kInstalledFace makes at() throw.
      EXPECT_EQ(QFontInfo(w->font()).family(), kInstalledFace.at(row.face));
    }
  }
}

TEST_F(MainWindowTest, TheWindowHasItsCaptionSizeFrameAndMenu) {
  QMainWindow* w = WidgetOf(*window_);
  EXPECT_EQ(w->windowTitle(), "Rowcaster");
  EXPECT_EQ(window_->Width(), 662);
  EXPECT_EQ(window_->Height(), 675);
  // Equal limits leave the user no size to drag to.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());  // fixed border
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_TRUE(w->isVisible());
  const QList<QAction*> menus = w->menuBar()->actions();
  // The counts are asserted because the lines after them index into the lists.
  ASSERT_EQ(menus.size(), 1);
  EXPECT_EQ(menus[0]->text(), "帮助(&H)");
  ASSERT_EQ(menus[0]->menu()->actions().size(), 1);
  EXPECT_EQ(menus[0]->menu()->actions()[0]->text(), "使用说明");
  EXPECT_EQ(window_->Get<Unit>(T("通用对话框1")).Type(), "CommonDlg");
  EXPECT_EQ(window_->Get<Unit>(T("Word程序1")).Type(), "WordApp");
  EXPECT_EQ(window_->Get<Unit>(T("Word文档集1")).Type(), "WordDocuments");
  // 45 controls and 3 units without a window of their own.
  EXPECT_EQ(window_->State().units.size(), std::size(kControls) + 3);
}

TEST_F(MainWindowTest, InitialStatesOfListsChecksAndProgress) {
  EXPECT_EQ(Get<ComboBox>("组合框1").ItemCount(), 0);
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), -1);
  EXPECT_EQ(Get<ComboBox>("组合框5").CurrentItem(), -1);
  EXPECT_EQ(Get<ComboBox>("组合框_头1").CurrentItem(), -1);  // item 0 of an empty list is none
  EXPECT_EQ(Items(static_cast<QComboBox*>(W("组合框_头"))), Letters('A'));
  EXPECT_EQ(Items(static_cast<QComboBox*>(W("组合框_尾"))), Letters('A'));
  // A filled list starts at its first item, unlike the empty ones above, where no item can be
  // current.
  EXPECT_EQ(Get<ComboBox>("组合框_头").CurrentItem(), 0);
  EXPECT_EQ(Items(static_cast<QComboBox*>(W("组合框2"))), QStringList({"空", "序号", "自定义文本"}));
  EXPECT_EQ(Items(static_cast<QComboBox*>(W("组合框3"))), QStringList({"空", "自定义文本", "第N列内容"}));
  EXPECT_EQ(Items(static_cast<QComboBox*>(W("组合框4"))), QStringList({"空", "自定义文本", "第N列内容"}));
  for (const char* list : {"组合框2", "组合框3", "组合框4", "组合框_尾"})
    EXPECT_EQ(Get<ComboBox>(list).CurrentItem(), 0);
  EXPECT_FALSE(Get<CheckBox>("选择框_自动").Checked());
  EXPECT_TRUE(Get<CheckBox>("选择框_手动").Checked());
  EXPECT_TRUE(Get<CheckBox>("选择框1").Checked());
  EXPECT_FALSE(Get<CheckBox>("选择框2").Checked());
  EXPECT_EQ(Get<ProcessBar>("进度条1").Maximum(), 100);
  EXPECT_EQ(Get<ProcessBar>("进度条1").Position(), 0);
  EXPECT_TRUE(static_cast<QLineEdit*>(W("编辑框1"))->isReadOnly());
  EXPECT_FALSE(static_cast<QLineEdit*>(W("编辑框1"))->hasFrame());
  EXPECT_TRUE(static_cast<QLineEdit*>(W("编辑框3"))->hasFrame());
  // alignment() also carries the vertical flags, so the mask is needed before comparing with a
  // horizontal one.
  EXPECT_EQ(static_cast<QLineEdit*>(W("编辑框3"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(static_cast<QLabel*>(W("标签19"))->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
  EXPECT_EQ(W("标签12")->palette().color(QPalette::Window), QColor(0x80, 0x80, 0x80));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 0);
  EXPECT_EQ(W("图片框1")->cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(MainWindowTest, TabOrderFollowsTheDescriptionAndSkipsDisabledControls) {
  // 22 rows of kControls are tab stops. Five of them are disabled (组合框_头1, 组合框_尾1, 编辑框5, 编辑框6 and
  // 选择框2), which leaves these 17. Their order differs from the order of the table.
  const std::vector<const char*> order = {"组合框1",     "编辑框1",   "编辑框2", "编辑框3",   "编辑框4",
                                          "选择框1",     "组合框2",   "组合框3", "组合框_头", "选择框_自动",
                                          "选择框_手动", "组合框_尾", "组合框4", "组合框5",   "按钮1",
                                          "开始导出",    "按钮2"};
  QWidget* w = WidgetOf(*window_);
  // Qt gives keyboard focus to a widget in the active window; without this, setFocus would merely
  // be remembered and focusWidget() could be null.
  QApplication::setActiveWindow(w);
  W("组合框1")->setFocus();
  std::vector<std::string> visited;
  for (size_t i = 0; i < order.size(); ++i) {
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    // A focused widget that is not in the table adds no name, so visited ends up short and the
    // comparison fails.
    for (const ControlRow& row : kControls)
      if (W(row.name) == focus) visited.push_back(row.name);
    // The 17th Tab leaves the last control and must come back to the first, which is checked after
    // the loop.
    QTest::keyClick(focus, Qt::Key_Tab);
  }
  EXPECT_EQ(visited, std::vector<std::string>(order.begin(), order.end()));
  EXPECT_EQ(QApplication::focusWidget(), W("组合框1"));  // and round again
}

TEST_F(MainWindowTest, OnlyTheCreatedEventRunsWhileLoading) {
  // Filling lists, setting checks and giving texts while the window is built must not reach any
  // other bound handler.
  EXPECT_EQ(FiredNames(), std::vector<std::string>{"OnMainWindowCreated"});
  EXPECT_EQ(fired_[0].window, "main_window");
}

TEST_F(MainWindowTest, SettingValuesFiresNoEvent) {
  // Drops the created event, so that the list is empty before the setters run.
  fired_.clear();
  Get<CheckBox>("选择框_自动").SetChecked(true);
  Get<CheckBox>("选择框1").SetChecked(false);
  ComboBox& list = Get<ComboBox>("组合框_头");
  list.SetCurrentItem(3);
  list.SetItemText(3, T("丁"));
  list.Clear();
  // Clear has emptied the list, so the new item gets index 0 rather than 26.
  EXPECT_EQ(list.AddItem(T("甲")), 0);
  Get<ComboBox>("组合框2").SetCurrentItem(2);
  Get<EditBox>("编辑框1").SetContent(T("内容"));
  Get<Button>("开始导出").SetCaption(T("正在导出"));
  Get<Label>("标签19").SetCaption(T("1 / 2"));
  Get<PicBox>("图片框1").SetDisabled(true);
  Get<ProcessBar>("进度条1").SetPosition(5);
  // Lets queued signals arrive before the check; otherwise an event that is merely late would go
  // unnoticed.
  QCoreApplication::processEvents();
  EXPECT_TRUE(fired_.empty());
}

TEST_F(MainWindowTest, UserActionsFireTheirHandlers) {
  fired_.clear();
  QTest::mouseClick(W("选择框_自动"), Qt::LeftButton);
  QTest::mouseClick(W("开始导出"), Qt::LeftButton);
  QTest::mouseClick(W("按钮1"), Qt::LeftButton);
  // Moves the closed list from item 0 to item 1, which is the current item expected below.
  QTest::keyClick(W("组合框2"), Qt::Key_Down);  // a choice from the keyboard
  // Triggered on the action itself, which avoids opening the menu and its own event loop.
  WidgetOf(*window_)->menuBar()->actions()[0]->menu()->actions()[0]->trigger();
  EXPECT_EQ(FiredNames(), (std::vector<std::string>{"DetectDataRange", "ExportRows", "BrowseSaveFolder",
                                                    "OnNamePart1Selected", "ShowHelpWindowFromMenu"}));
  EXPECT_EQ(fired_[0].unit, T("选择框_自动"));
  EXPECT_TRUE(Get<CheckBox>("选择框_自动").Checked());  // toggled before its handler ran
  EXPECT_EQ(Get<ComboBox>("组合框2").CurrentItem(), 1);
  // A menu entry is no unit, so its event carries none and the recorder stores an empty name.
  EXPECT_EQ(fired_[4].unit, Text());
}

TEST_F(MainWindowTest, ChoosingTheCurrentItemAgainFiresItemChosen) {
  fired_.clear();
  auto* box = static_cast<QComboBox*>(W("组合框_头"));
  // activated is emitted even when the index stays the same, which currentIndexChanged is not. A
  // handler tied to the latter would miss this choice.
  emit box->activated(box->currentIndex());  // what the open list reports when its current row is clicked
  EXPECT_EQ(FiredNames(), std::vector<std::string>{"FillEndColumnList"});
}

TEST_F(MainWindowTest, OnlyADoubleClickRunsThePicker) {
  fired_.clear();
  QWidget* icon = W("图片框1");
  QTest::mouseClick(icon, Qt::LeftButton, {}, QPoint(5, 6));
  // One complete click, press and release, must not be enough.
  EXPECT_TRUE(fired_.empty());
  // A real X server sends press, release, double-click, release; the double-click arms, the release runs.
  QTest::mousePress(icon, Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(5, 6));
  QTest::mouseDClick(icon, Qt::LeftButton, {}, QPoint(7, 8));
  // Nothing may run at the double-click itself, as the button is still down.
  EXPECT_TRUE(fired_.empty());
  QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(7, 8));
  ASSERT_EQ(FiredNames(), std::vector<std::string>{"PickExcelTemplate"});
  EXPECT_EQ(fired_[0].unit, T("图片框1"));
  // The position is that of the double-click, 7 and 8, and not that of the first click at 5 and 6.
  EXPECT_EQ(fired_[0].x, 7);
  EXPECT_EQ(fired_[0].y, 8);
  QTest::mouseRelease(icon, Qt::LeftButton, {}, QPoint(7, 8));  // a stray release runs nothing
  QTest::mouseDClick(W("图片框2"), Qt::LeftButton);
  QTest::mouseRelease(W("图片框2"), Qt::LeftButton);
  // Two entries in all: the stray release added none, and the second box ran its own handler.
  EXPECT_EQ(FiredNames(), (std::vector<std::string>{"PickExcelTemplate", "PickWordTemplate"}));
}

TEST_F(MainWindowTest, ADisabledPictureBoxTakesNoDoubleClick) {
  Get<PicBox>("图片框1").SetDisabled(true);
  // Cleared after disabling, so whatever is recorded from here on comes from the mouse.
  fired_.clear();
  QTest::mouseDClick(W("图片框1"), Qt::LeftButton);
  QTest::mouseRelease(W("图片框1"), Qt::LeftButton);
  EXPECT_TRUE(fired_.empty());
}

TEST_F(MainWindowTest, DraggingALabelOrTheBackgroundMovesTheWindow) {
  QMainWindow* w = WidgetOf(*window_);
  for (QWidget* from : {W("标签1"), W("标签12"), W("进度条1"), ClientAreaOf(*window_), W("图片框1")}) {
    SCOPED_TRACE(from->objectName().toStdString());
    // Taken anew for each widget, since the previous drag has already moved the window.
    const QPoint start = w->pos();
    QTest::mousePress(from, Qt::LeftButton, {}, QPoint(1, 0));  // QTest takes (0, 0) for the centre
    QTest::mouseMove(from, QPoint(31, 20));
    QTest::mouseRelease(from, Qt::LeftButton, {}, QPoint(31, 20));
    // The window follows the distance dragged: 31 - 1 across and 20 - 0 down.
    EXPECT_EQ(w->pos() - start, QPoint(30, 20));
  }
  const QPoint start = w->pos();
  // The same kind of drag on a button must leave the window where it is.
  QTest::mousePress(W("按钮1"), Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseMove(W("按钮1"), QPoint(30, 20));
  QTest::mouseRelease(W("按钮1"), Qt::LeftButton, {}, QPoint(30, 20));
  EXPECT_EQ(w->pos(), start);  // buttons act normally
}

TEST_F(MainWindowTest, RowFieldsTakeMinusAndDigitsUpToFive) {
  QWidget* field = W("编辑框3");
  field->setFocus();
  // The letters and the space are dropped, leaving 1-23456; the limit of five characters then
  // keeps 1-234.
  QTest::keyClicks(field, "a1-2b3 4x56");
  EXPECT_EQ(Get<EditBox>("编辑框3").Content(), "1-234");
  // Backspace has to pass the filter although it is neither a digit nor a minus.
  QTest::keyClick(field, Qt::Key_Backspace);
  EXPECT_EQ(Get<EditBox>("编辑框3").Content(), "1-23");
  // A paste is not filtered, but cut to what still fits, where it goes in.
  static_cast<QLineEdit*>(field)->clear();
  QApplication::clipboard()->setText("ab");
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Get<EditBox>("编辑框3").Content(), "ab");
  // Two of five places are taken, so three characters of the paste fit. They go in at the start of
  // the field: cde before ab.
  QApplication::clipboard()->setText("cdefg");
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Get<EditBox>("编辑框3").Content(), "cdeab");
}

// The limit is on typing: what the program writes is shown whole, in every row field.
TEST_F(MainWindowTest, TheProgramWritesPastTheTypingLimit) {
  // The value has seven digits, two more than can be typed. It is read from the unit and from the
  // widget, so a cut in either would show.
  for (const char* name : {"编辑框3", "编辑框4", "编辑框5", "编辑框6"}) {
    SCOPED_TRACE(name);
    Get<EditBox>(name).SetContent("1048576");
    EXPECT_EQ(Get<EditBox>(name).Content(), "1048576");
    EXPECT_EQ(static_cast<QLineEdit*>(W(name))->text(), "1048576");
  }
}

TEST_F(MainWindowTest, AddingToAnEmptyListLeavesNoItemCurrent) {
  ComboBox& list = Get<ComboBox>("组合框5");
  EXPECT_EQ(list.AddItem(T("/甲")), 0);
  // Qt makes the first item added to an empty, non-editable combo box current by itself. The unit
  // must undo that, so that nothing is chosen until the user or the program does so.
  EXPECT_EQ(list.CurrentItem(), -1);
  EXPECT_EQ(list.AddItem(T("/乙")), 1);
  list.SetCurrentItem(0);
  EXPECT_EQ(list.CurrentItem(), 0);
  EXPECT_EQ(list.ItemText(1), T("/乙"));
  // An index outside the list, 2 or -1 here, reads as empty text.
  EXPECT_EQ(list.ItemText(2), "");
  EXPECT_EQ(list.ItemText(-1), "");
  // With two items the last index is 1, so 7 becomes 1. Numbers below zero all mean no item, so -4
  // reads back as -1.
  list.SetCurrentItem(7);
  EXPECT_EQ(list.CurrentItem(), 1);  // clamped
  list.SetCurrentItem(-4);
  EXPECT_EQ(list.CurrentItem(), -1);
  list.SetItemText(0, T("/丙"));
  EXPECT_EQ(list.ItemText(0), T("/丙"));
  list.Clear();
  EXPECT_EQ(list.ItemCount(), 0);
  EXPECT_EQ(list.CurrentItem(), -1);
}

TEST_F(MainWindowTest, UnitPropertiesReadBackWhatWasWritten) {
  EditBox& edit = Get<EditBox>("编辑框1");
  edit.SetContent(T("数据.xlsx"));
  // The lowest byte of a colour number is red and the next one green: 0x8000 is green 0x80, and
  // 255 further down is full red.
  edit.SetTextColor(0x8000);
  EXPECT_EQ(edit.Content(), T("数据.xlsx"));
  EXPECT_EQ(edit.TextColor(), 0x8000);
  EXPECT_EQ(WidgetOf(edit)->palette().color(QPalette::Text), QColor(0, 0x80, 0));
  edit.SetTextColor(255);
  EXPECT_EQ(WidgetOf(edit)->palette().color(QPalette::Text), QColor(255, 0, 0));
  ProcessBar& bar = Get<ProcessBar>("进度条1");
  bar.SetMaximum(23);
  bar.SetPosition(23);
  EXPECT_EQ(bar.Maximum(), 23);
  EXPECT_EQ(bar.Position(), 23);
  // 40 lies above the maximum of 23, so the position must still read 23.
  bar.SetPosition(40);
  EXPECT_EQ(bar.Position(), 23);
  Label& label = Get<Label>("标签19");
  label.SetCaption(T("23 / 23"));
  EXPECT_EQ(label.Caption(), T("23 / 23"));
  label.SetLeft(100);
  label.SetTop(10);
  label.SetWidth(50);
  EXPECT_EQ(label.Left(), 100);
  EXPECT_EQ(label.Top(), 10);
  EXPECT_EQ(label.Width(), 50);
  label.SetVisible(false);
  EXPECT_FALSE(label.Visible());
  Button& button = Get<Button>("开始导出");
  button.SetDisabled(true);
  EXPECT_TRUE(button.Disabled());
  button.SetCaption(T("导出结束"));
  EXPECT_EQ(button.Caption(), T("导出结束"));
}

TEST_F(MainWindowTest, TheCommonDialogAsksThroughTheDialogs) {
  CommonDlg& dlg = window_->Get<CommonDlg>(T("通用对话框1"));
  dlg.InitialDirectory = T("/数据");
  dlg.Filter = T("Excel工作簿（*.xls;*.xlsx）|*.xls;*.xlsx");
  dlg.Title = T("请选择Excel模板");
  // The answers serve the two Open calls in turn: first a cancel, which returns false, then a
  // file, which ends up in FileName.
  dialogs_->AnswerOpenFile(std::nullopt);
  dialogs_->AnswerOpenFile(T("/数据/表.xlsx"));
  EXPECT_FALSE(dlg.Open());
  EXPECT_TRUE(dlg.Open());
  EXPECT_EQ(dlg.FileName(), T("/数据/表.xlsx"));
  ASSERT_EQ(dialogs_->Calls().size(), 2u);
  // The second call is inspected. Its filters show that the single Filter string was split into
  // description and patterns on the way.
  const OpenFileRequest& r = dialogs_->Calls()[1].request;
  EXPECT_EQ(r.title, T("请选择Excel模板"));
  EXPECT_EQ(r.initialDirectory, T("/数据"));
  ASSERT_EQ(r.filters.size(), 1u);
  EXPECT_EQ(r.filters[0].description, T("Excel工作簿（*.xls;*.xlsx）"));
  EXPECT_EQ(r.filters[0].patterns, "*.xls;*.xlsx");
  // Never set by this test, so it is what the unit asks for by itself.
  EXPECT_TRUE(r.fileMustExist);
}

TEST_F(MainWindowTest, AnOpenListIsAtMost160HighWithTheBoxAndHasTallerRows) {
  auto* list = static_cast<QComboBox*>(W("组合框_头"));
  list->showPopup();
  // The open list lives in a top-level window of its own. The next check makes sure of that, since
  // otherwise the measurements would be those of the main window.
  QWidget* popup = list->view()->window();
  ASSERT_NE(popup, WidgetOf(*window_));
  EXPECT_TRUE(popup->isVisible());
  // The box itself is 27 high, so 160 - 27 = 133 is left for the list.
  EXPECT_LE(popup->height() + list->height(), 160);
  EXPECT_EQ(popup->height() + list->height(), 160);  // 26 letters fill it
  EXPECT_EQ(popup->geometry().topLeft(),
            list->mapToGlobal(QPoint(0, list->height())));  // right below the box
  QStyledItemDelegate plain;  // the item height of the font without the extra pixel
  QStyleOptionViewItem option;
  option.initFrom(list->view());
  option.font = list->view()->font();
  const QModelIndex first = list->model()->index(0, 0);
  // Both sizes use the list's font, so the one pixel of difference comes from the list's own
  // delegate.
  EXPECT_EQ(list->view()->sizeHintForRow(0), plain.sizeHint(option, first).height() + 1);
  list->hidePopup();
}

TEST_F(MainWindowTest, ChineseTextIsDrawnWithRealGlyphs) {
  QMainWindow* w = WidgetOf(*window_);
  QImage shot(w->size(), QImage::Format_RGB32);
  // Draws the widgets straight into the image, so nothing depends on what covers the window on the
  // screen.
  w->render(&shot);
  shot.save("main_window.png");  // beside the test binary (the current folder), for a look
  for (const char* name : {"标签1", "标签3", "编辑框1", "开始导出", "选择框1"}) {
    SCOPED_TRACE(name);
    QWidget* control = W(name);
    const QString text = WidgetText(control);
    const QFontMetrics metrics(control->font());
    // Catches characters the font lacks, which would be drawn as boxes and still leave ink.
    for (QChar c : text) EXPECT_TRUE(metrics.inFont(c)) << QString(c).toStdString();
    // Ink in the control's place: the glyphs are drawn, in more than one column of pixels.
    const QRect place(control->mapTo(w, QPoint(0, 0)), control->size());
    // A set counts a column once, however many dark pixels it has.
    QSet<int> inkedColumns;
    for (int x = place.left(); x <= place.right(); ++x)
      for (int y = place.top(); y <= place.bottom(); ++y)
        if (qGray(shot.pixel(x, y)) < 96) inkedColumns.insert(x);
    // For 标签1, 136 wide, more than 34 columns must hold a pixel darker than 96 of 255. A single
    // stroke or an edge line does not reach that.
    EXPECT_GT(inkedColumns.size(), place.width() / 4);
  }
}

}  // namespace
}  // namespace rc
