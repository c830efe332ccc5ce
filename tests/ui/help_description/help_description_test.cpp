// The help window as its description builds it: the window, its three pages and their units, the help
// texts, the tab order, the bound events, and the pictures it shows.
#include <QApplication>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSet>
#include <QtTest/QTest>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/picture_decoder.h"
#include "platform/ui/runtime.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"

namespace rc {
namespace {

// Compared byte for byte with the edit box's Content(), so paragraphs are parted by "\r\n" here,
// though toPlainText() shows the same breaks as a bare "\n". The literal is cut in odd places, but
// the compiler joins the pieces.
const char kExcelHelp[] =
    "　　一般情况下Excel模板无需修改，直接导入欲转换的Excel文件即可。如果存在以下需求，请在模板作适当调整。\r"
    "\n"
    "　　1. 特殊称谓。比如在Word中需要对男性称作“他”、对女性称作“她”，建议在Excel模板中，筛选出男性，并在新的"
    "一列中填充“他”，女性也作相同操作。这样，直接引用新的一列即可。如图示中的C列和G列。\r\n"
    "　　2. "
    "特定转换。比如在Word中需要调整日期格式，将“1983年1月”调整作“1983.1”，则需要在Excel中修改后引用对应"
    "列。其他同理。";

const char kWordHelp[] =
    "　　在转换前，需要根据实际需求新建Word模板，并调整好边距、字体、段落等格式。\r\n"
    "　　将需要从Excel导入的内容，写为“#列号#"
    "”，比如Excel模板中B列为姓名，则在Word模板中将需要修改为姓名的地方写作"
    "#B#。\r\n"
    "　　本程序将自动识别和替换，并保留原有的一切格式。";

// One designed unit. Left and top count from the parent: 图片框2 at 24, 40 is measured inside 模块1,
// not from the window's corner.
struct UnitRow {
  const char* name;
  const char* type;
  const char* parent;  // "" for the window's client area
  int left, top, width, height;
  const char* text;  // nullptr where the text is the implementer's (about text and captions)
  const char* face;  // "" for a unit without font
  // Compared only when face is not empty, so the 0 of the picture boxes is a filler and no
  // expected size.
  int pixelHeight;
  // The unit's own flag, as QWidget::isHidden() gives it: a text box on a hidden page still has
  // false here, although it can't be seen.
  bool hidden;  // hidden as designed (the pages and the name label)
  bool enabled;
  bool tabStop;
};

// The number of rows must equal the number of units in the window, so a unit added to the
// description needs a row here too. The tab order test also uses these names to tell which unit
// has the focus.
const UnitRow kUnits[] = {
    {"名称标签", "Label", "", 152, 24, 232, 48, "Rowcaster 小工具", "方正小标宋简体", 24, true, true, false},
    {"模块1", "GroupBox", "", 736, 56, 520, 496, " Excel模板 ", "黑体", 21, true, true, false},
    {"图片框2", "PicBox", "模块1", 24, 40, 464, 248, "", "", 0, false, true, false},
    {"编辑框2", "EditBox", "模块1", 24, 304, 464, 168, kExcelHelp, "仿宋", 16, false, true, true},
    {"模块2", "GroupBox", "", 624, 72, 520, 496, " Word模板 ", "黑体", 21, true, true, false},
    {"图片框1", "PicBox", "模块2", 24, 40, 464, 248, "", "", 0, false, true, false},
    {"编辑框1", "EditBox", "模块2", 24, 304, 464, 168, kWordHelp, "仿宋", 16, false, true, true},
    {"关于", "GroupBox", "", 24, 96, 520, 416, " 关于 ", "黑体", 21, true, true, false},
    {"编辑框3", "EditBox", "关于", 24, 48, 464, 144, nullptr, "仿宋", 19, false, true, true},
    {"图片框4", "PicBox", "关于", 67, 208, 144, 144, "", "", 0, false, true, false},
    {"图片框5", "PicBox", "关于", 299, 208, 144, 144, "", "", 0, false, true, false},
    {"标签2", "Label", "关于", 67, 360, 144, 24, nullptr, "等线", 16, false, true, false},
    {"标签3", "Label", "关于", 299, 360, 144, 24, nullptr, "等线", 16, false, true, false},
    {"按钮1", "Button", "", 280, 528, 128, 48, "上一页", "黑体", 19, false, false, true},
    {"按钮2", "Button", "", 408, 528, 128, 48, "下一页", "黑体", 19, false, true, true},
};

// The installed font each face name is drawn with (font_aliases.json).
const std::map<std::string, std::string> kInstalledFace = {{"黑体", "Noto Sans CJK SC"},
                                                           {"等线", "Noto Sans CJK SC"},
                                                           {"仿宋", "AR PL UKai CN"},
                                                           {"方正小标宋简体", "Noto Serif CJK SC"}};

// The page is kept beside the box because the box must be on a shown page before its scroll range
// can be measured.
struct TextBoxRow {
  const char* name;
  const char* page;
  bool verticalScrollBar;
};

const TextBoxRow kTextBoxes[] = {
    {"编辑框2", "模块1", true}, {"编辑框1", "模块2", true}, {"编辑框3", "关于", false}};

// Width and height are those of the picture file, not of its box: the 837 x 437 help pictures are
// stretched into boxes of 464 x 248.
struct PictureRow {
  const char* box;
  const char* page;
  const char* path;
  int width, height;
  DecodedPicture::Format format;
};

const PictureRow kPictures[] = {
    {"图片框2", "模块1", "pictures/help_workbook.png", 837, 437, DecodedPicture::Format::Bgra},
    {"图片框1", "模块2", "pictures/help_template.png", 837, 437, DecodedPicture::Format::Bgra},
    {"图片框4", "关于", "pictures/about_rows.jpg", 639, 639, DecodedPicture::Format::Rgb},
    {"图片框5", "关于", "pictures/about_documents.jpg", 639, 639, DecodedPicture::Format::Rgb},
};

const char* const kHandlers[] = {"OnHelpWindowCreated", "ShowNextHelpPage", "ShowPreviousHelpPage"};

// Reads a picture from the Qt resources by the path the description gives. A file that can't be
// opened yields a default DecodedPicture instead of an error, so it is the caller's expectations
// on format and size that fail.
DecodedPicture DecodeResource(const QString& path) {
  QFile file(":/" + path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return DecodePicture(std::string_view(bytes.constData(), bytes.size()));
}

// Counts exact pixel values, alpha included. A box painted in one plain colour gives 1, which is
// how a test tells a drawn picture from an empty box.
int DistinctColors(const QImage& image) {
  QSet<QRgb> colors;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) colors.insert(image.pixel(x, y));
  return colors.size();
}

// Loads the help window with every handler bound to a recorder; the created handler moves nothing, so the
// window stays as designed.
class HelpDescriptionTest : public ::testing::Test {
 protected:
  // The recorders must be registered before LoadWindow, because the created event already fires
  // within SetUp: tests find it as the first entry of fired_. A failed ASSERT here makes gtest
  // skip the test body, so tests may use window_ without a check.
  void SetUp() override {
    StartRuntime();
    for (const char* name : kHandlers)
      RegisterHandler(name, [this, name](const Event& e) {
        // Gives "ShowNextHelpPage 按钮2" for an event with a unit and the bare handler name for one
        // without, such as the window's creation.
        fired_.push_back(std::string(name) + (e.unit ? " " + ToUtf8(e.unit->Name()) : ""));
      });
    ASSERT_TRUE(LoadWindow("help_window")) << LastLoadError().toStdString();
    window_ = FindLoadedWindow("help_window");
    ASSERT_NE(window_, nullptr);
  }
  // Looks the window up by name instead of using window_, since a test may have closed it already.
  // No event loop runs between tests, so deferred deletions are carried out here rather than left
  // to the next test.
  void TearDown() override {
    if (Window* w = FindLoadedWindow("help_window")) WidgetOf(*w)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  template <class U>
  U& Get(const char* name) {
    return window_->Get<U>(T(name));
  }
  QWidget* W(const char* name) { return WidgetOf(Get<Control>(name)); }
  // Searches the loaded description, not the live widgets, for properties such as the picture
  // path. It throws on an unknown name because a function that returns a reference can't use the
  // ASSERT macros; gtest reports the exception as a failure.
  const ControlDescription& Described(const char* name) {
    const auto& controls = window_->State().description.controls;
    auto it = std::find_if(controls.begin(), controls.end(),
                           [&](const ControlDescription& c) { return c.name == QString::fromUtf8(name); });
    if (it == controls.end()) throw std::runtime_error(std::string("not described: ") + name);
    return *it;
  }
  // Shows one page, as the page handlers do, and lays it out.
  void ShowPage(const char* page) {
    // Sets all three pages, so exactly one is visible whatever was shown before. The names are
    // compared as std::string, since comparing the char pointers would compare addresses.
    for (const char* p : {"模块1", "模块2", "关于"}) Get<GroupBox>(p).SetVisible(std::string(p) == page);
    QCoreApplication::processEvents();
  }

  // Not owned, and no longer to be used once a test has closed the window.
  Window* window_ = nullptr;
  std::vector<std::string> fired_;
};

TEST_F(HelpDescriptionTest, TheWindowHasItsCaptionSizeFrameAndKeys) {
  QMainWindow* w = WidgetOf(*window_);
  const WindowDescription& d = window_->State().description;
  EXPECT_EQ(w->windowTitle().toStdString(), "使用说明");
  EXPECT_EQ(window_->Width(), 1284);
  EXPECT_EQ(window_->Height(), 632);
  // Equal minimum and maximum sizes leave the user no room to resize the window.
  EXPECT_EQ(w->minimumSize(), w->maximumSize());  // fixed single border
  EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(w->windowIcon().isNull());
  EXPECT_EQ(d.backColor.toStdString(), "window");
  EXPECT_TRUE(d.dragByClientArea);
  EXPECT_TRUE(d.menus.empty());
  EXPECT_EQ(window_->State().units.size(), std::size(kUnits));
  // Escape closes the window, so this has to come last: everything above reads window_.
  QTest::keyClick(w, Qt::Key_Escape);
  EXPECT_EQ(FindLoadedWindow("help_window"), nullptr);
}

// Calls no ShowPage first, because the hidden flags are compared with the state right after
// loading.
TEST_F(HelpDescriptionTest, EveryUnitIsBuiltAsDesigned) {
  for (const UnitRow& row : kUnits) {
    SCOPED_TRACE(row.name);
    Control& control = Get<Control>(row.name);
    QWidget* w = WidgetOf(control);
    EXPECT_EQ(control.Type(), row.type);
    QWidget* parent = *row.parent ? W(row.parent) : ClientAreaOf(*window_);
    EXPECT_EQ(w->parentWidget(), parent);
    EXPECT_EQ(control.Left(), row.left);
    EXPECT_EQ(control.Top(), row.top);
    EXPECT_EQ(control.Width(), row.width);
    EXPECT_EQ(control.Height(), row.height);
    EXPECT_EQ(w->isHidden(), row.hidden);
    EXPECT_EQ(control.Disabled(), !row.enabled);
    EXPECT_EQ(w->focusPolicy() == Qt::StrongFocus, row.tabStop);
    if (row.text) {
      const std::string type = row.type;
      // Stays empty for a type without a branch below, which is what the "" in the picture box
      // rows expects.
      Text text;
      if (type == "Label") text = Get<Label>(row.name).Caption();
      if (type == "Button") text = Get<Button>(row.name).Caption();
      if (type == "EditBox") text = Get<EditBox>(row.name).Content();
      if (type == "GroupBox") text = FromQt(static_cast<QGroupBox*>(w)->title());
      EXPECT_EQ(ToUtf8(text), row.text);
    }
    if (*row.face) {
      EXPECT_EQ(w->font().family().toStdString(), row.face);
      EXPECT_EQ(w->font().pixelSize(), row.pixelHeight);
      EXPECT_FALSE(w->font().bold());
      // font() holds the face that was asked for, QFontInfo the one really used: 黑体 is asked for
      // and Noto Sans CJK SC draws it. A missing font or alias shows up only here. A face without
      // an entry in the map makes at() throw.
      EXPECT_EQ(QFontInfo(w->font()).family().toStdString(), kInstalledFace.at(row.face));
    }
    if (std::string(row.type) == "Label" || std::string(row.type) == "GroupBox") {
      EXPECT_EQ(w->palette().color(QPalette::WindowText), QColor(Qt::black));
    }
  }
}

TEST_F(HelpDescriptionTest, TheTextBoxesAreReadOnlyBorderlessAndScrollOnlyWhereDesigned) {
  const QColor background = ClientAreaOf(*window_)->palette().color(QPalette::Window);
  for (const TextBoxRow& row : kTextBoxes) {
    SCOPED_TRACE(row.name);
    // The cast gives null for a single-line edit, which is another Qt class, so the check below
    // also proves that the box is multi-line.
    auto* edit = qobject_cast<QPlainTextEdit*>(W(row.name));
    ASSERT_NE(edit, nullptr);  // multi-line
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->frameShape(), QFrame::NoFrame);
    EXPECT_EQ(edit->palette().color(QPalette::Active, QPalette::Base), background);
    EXPECT_EQ(edit->palette().color(QPalette::Inactive, QPalette::Highlight),
              edit->palette().color(QPalette::Active, QPalette::Base));  // selection hidden when unfocused
    EXPECT_EQ(edit->document()->defaultTextOption().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit->verticalScrollBarPolicy(),
              row.verticalScrollBar ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(edit->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Get<EditBox>(row.name).TextColor(), 0);
    // Every paragraph opens with two ideographic spaces; quotation marks are the full-width ones.
    const QString text = edit->toPlainText();
    // An empty paragraph fails as well, so the texts may have neither blank lines nor a line break
    // at the end.
    for (const QString& paragraph : text.split('\n'))
      EXPECT_TRUE(paragraph.startsWith("　　")) << paragraph.toStdString();
    EXPECT_FALSE(text.contains('"'));
    EXPECT_EQ(text.count("“"), text.count("”"));
    if (!row.verticalScrollBar) {  // without a scroll bar all of it must be visible
      // The scroll range is reliable only after the page is shown and laid out. A maximum of 0
      // then means that no line lies outside the box.
      ShowPage(row.page);
      EXPECT_EQ(edit->verticalScrollBar()->maximum(), 0);
    }
  }
}

TEST_F(HelpDescriptionTest, ThePictureCaptionsAreCentredAndFit) {
  for (const char* name : {"标签2", "标签3"}) {
    SCOPED_TRACE(name);
    auto* label = static_cast<QLabel*>(W(name));
    EXPECT_FALSE(label->text().isEmpty());
    EXPECT_EQ(label->alignment(), Qt::AlignHCenter | Qt::AlignVCenter);
    // The caption text itself is left open, so its width is checked instead: on one line it must
    // fit the label's 144 pixels.
    EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width());
  }
  auto* name = static_cast<QLabel*>(W("名称标签"));
  EXPECT_EQ(name->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
  EXPECT_LE(QFontMetrics(name->font()).horizontalAdvance(name->text()), name->width());
}

// Qt skips hidden and disabled widgets on Tab. With 模块2 shown, focus goes from 按钮2 to 编辑框1, passes
// over the boxes of the hidden pages and wraps to 按钮1. With 模块1 shown 按钮1 is disabled, so the
// round has two stops.
TEST_F(HelpDescriptionTest, TabMovesBetweenTheEnabledButtonsAndTheTextOfThePageShown) {
  EXPECT_EQ(window_->State().description.tabOrder.join(", ").toStdString(),
            "按钮1, 按钮2, 编辑框1, 编辑框2, 编辑框3");
  struct Case {
    const char* page;
    bool previousEnabled;
    std::vector<std::string> visited;  // from 按钮2 on, until the focus is back there
  };
  const Case cases[] = {{"模块1", false, {"按钮2", "编辑框2"}},
                        {"模块2", true, {"按钮2", "编辑框1", "按钮1"}},
                        {"关于", true, {"按钮2", "编辑框3", "按钮1"}}};
  // QApplication::focusWidget() gives null unless a window of the application is active.
  QApplication::setActiveWindow(WidgetOf(*window_));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ShowPage(c.page);
    // Set by hand because the page handlers are only recorders here and change no button.
    Get<Button>("按钮1").SetDisabled(!c.previousEnabled);
    W("按钮2")->setFocus();
    std::vector<std::string> visited;
    for (size_t i = 0; i < c.visited.size(); ++i) {
      QWidget* focus = QApplication::focusWidget();
      ASSERT_NE(focus, nullptr);
      // Turns the focused widget back into its unit name. A text box that kept the Tab key for
      // itself would appear twice in a row, and a widget outside the table would leave the list
      // short.
      for (const UnitRow& row : kUnits)
        if (W(row.name) == focus) visited.push_back(row.name);
      QTest::keyClick(focus, Qt::Key_Tab);
    }
    EXPECT_EQ(visited, c.visited);
    EXPECT_EQ(QApplication::focusWidget(), W("按钮2"));  // and round again
  }
}

TEST_F(HelpDescriptionTest, TheEventsReachTheirHandlers) {
  EXPECT_EQ(fired_, std::vector<std::string>{"OnHelpWindowCreated"});
  // 按钮1 is designed disabled, and click() on a disabled button does nothing.
  Get<Button>("按钮1").SetDisabled(false);
  static_cast<QPushButton*>(W("按钮2"))->click();
  static_cast<QPushButton*>(W("按钮1"))->click();
  EXPECT_EQ(fired_, (std::vector<std::string>{"OnHelpWindowCreated", "ShowNextHelpPage 按钮2",
                                              "ShowPreviousHelpPage 按钮1"}));
  // Collected from the description, so a handler bound there but never fired by this test is found
  // too. Sorting makes the comparison independent of the order in which the names are gathered.
  std::vector<std::string> handlers = HandlerNames(window_->State().description);
  std::sort(handlers.begin(), handlers.end());
  EXPECT_EQ(handlers,
            (std::vector<std::string>{"OnHelpWindowCreated", "ShowNextHelpPage", "ShowPreviousHelpPage"}));
}

TEST_F(HelpDescriptionTest, EveryPictureDecodesToItsSizeAndFillsItsBox) {
  for (const PictureRow& row : kPictures) {
    SCOPED_TRACE(row.box);
    const ControlDescription& box = Described(row.box);
    EXPECT_EQ(box.picture.toStdString(), row.path);
    EXPECT_TRUE(box.stretch);
    EXPECT_EQ(box.border.toStdString(), "none");
    DecodedPicture picture = DecodeResource(box.picture);
    EXPECT_EQ(picture.format, row.format);
    EXPECT_EQ(picture.width, row.width);
    EXPECT_EQ(picture.height, row.height);
    ShowPage(row.page);
    // Renders the box into an image, so the check covers what is painted and not only what was
    // loaded. The size matches the unit's at a device pixel ratio of 1.
    const QImage shown = W(row.box)->grab().toImage();
    EXPECT_EQ(shown.size(), QSize(Get<Control>(row.box).Width(), Get<Control>(row.box).Height()));
    EXPECT_GT(DistinctColors(shown), 64);  // a picture, not an empty box
  }
  // The icon's path and size are left open; it only has to decode and be square.
  DecodedPicture icon = DecodeResource(window_->State().description.icon);
  EXPECT_NE(icon.format, DecodedPicture::Format::None);
  EXPECT_EQ(icon.width, icon.height);
}

}  // namespace
}  // namespace rc
