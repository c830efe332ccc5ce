// The dialogs' interface and the Qt message box behind it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>
#include <functional>
#include <memory>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/runtime.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc {
namespace {

// Checks the dialogs at two levels. The free functions, such as ShowMessageBox and ShowInputBox,
// run against scripted answers, and the recorded calls show which arguments reached the dialogs.
// The QtDialogs methods open real Qt dialogs and return after the dialog closes, so a timer
// started before the call has to find the active modal widget, copy its state into locals and
// close it. The expectations on those locals follow once the call has returned.
TEST(Dialogs, AMessageBoxWithoutCaptionIsTitledInformation) {
  ScriptedDialogs& d = InstallScriptedDialogs();
  // Answers are used up in the order they were queued: the first box gets kOk, the second kCancel.
  d.AnswerMessageBox(kOk);
  d.AnswerMessageBox(kCancel);
  EXPECT_EQ(ShowMessageBox(T("提示")), kOk);
  EXPECT_EQ(ShowMessageBox(T("导出吗"), 33, T("导出文件")), kCancel);
  ASSERT_EQ(d.Calls().size(), 2u);
  EXPECT_EQ(d.Calls()[0].caption, T("信息："));
  // The first call passed neither style nor caption, so this is the default style that comes with
  // the default caption.
  EXPECT_EQ(d.Calls()[0].style, 0);
  EXPECT_EQ(d.Calls()[1].caption, T("导出文件"));
  EXPECT_EQ(d.Calls()[1].style, 33);
}

TEST(Dialogs, InputBoxStoresOnlyOnOk) {
  ScriptedDialogs& d = InstallScriptedDialogs();
  // An empty answer plays the user cancelling. The call then returns false and leaves v as it was.
  d.AnswerInputBox(std::nullopt);
  d.AnswerInputBox(T("第B列"));
  Text v = T("原来");
  EXPECT_FALSE(ShowInputBox({}, T("自定义文本"), T("自定义文本"), v));
  EXPECT_EQ(v, T("原来"));
  EXPECT_TRUE(ShowInputBox(T("列号"), T("第N列内容"), {}, v));
  EXPECT_EQ(v, T("第B列"));
  EXPECT_EQ(d.Calls()[0].initial, T("自定义文本"));
  // The mode was not passed above, so 1 is what ShowInputBox fills in.
  EXPECT_EQ(d.Calls()[0].mode, 1);
}

TEST(Dialogs, FileFiltersSplitAtBarsBetweenCharactersOnly) {
  struct Case {
    const char* filter;
    std::vector<std::pair<const char*, const char*>> pairs;
  };
  // Pieces are taken in pairs of description and patterns: four pieces give two filters. A lone
  // description gets empty patterns, and an empty string gives no filter at all.
  const Case cases[] = {
      {"Word文档（*.doc;*.docx）|*.doc;*.docx", {{"Word文档（*.doc;*.docx）", "*.doc;*.docx"}}},
      {"表|*.xls|全部|*.*", {{"表", "*.xls"}, {"全部", "*.*"}}},
      {"億|*.x", {{"億", "*.x"}}},  // 億 ends in the byte of "|" in code page 936
      {"无模式", {{"无模式", ""}}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.filter);
    std::vector<FileFilter> parsed = ParseFileFilter(T(c.filter));
    // Must stop the test on a mismatch, because the loop below indexes c.pairs by the parsed
    // count.
    ASSERT_EQ(parsed.size(), c.pairs.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
      EXPECT_EQ(parsed[i].description, T(c.pairs[i].first));
      EXPECT_EQ(parsed[i].patterns, T(c.pairs[i].second));
    }
  }
  // Proves that the sample really ends in the byte of a bar. Without that, the third case would
  // pass even with a parser that splits at plain bytes.
  EXPECT_EQ(T("億").back(), '|');
}

TEST(QtDialogs, QtsOwnTextsAreChinese) {
  StartRuntime();
  // translate hands back its source text when no translation is loaded, so a missing one would
  // show here as "Cancel".
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
}

// One run of the box: the style that goes in, what the box must then show, the button to press,
// and the value the call must return.
struct StyleCase {
  int style;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  QMessageBox::StandardButton press;  // NoButton: Esc
  int result;
};

class QtMessageBoxStyles : public ::testing::TestWithParam<StyleCase> {};

TEST_P(QtMessageBoxStyles, ShowIconButtonsAndGiveThePressedButton) {
  const StyleCase c = GetParam();
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QString title, text;
  // Keeps later ticks from acting twice, and tells afterwards whether a box was found at all.
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = true;
    icon = box->icon();
    buttons = box->standardButtons();
    // defaultButton() gives a button object; standardButton() turns it back into the enum value
    // that the case holds.
    defaultButton = box->standardButton(box->defaultButton());
    title = box->windowTitle();
    text = box->text();
    // Esc leaves the choice to the box: with OK alone it counts as kOk, with OK and Cancel as
    // kCancel.
    if (c.press == QMessageBox::NoButton) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      box->button(c.press)->click();
    }
  });
  poll.start();
  QtDialogs dialogs;
  // Blocks until the timer's handler has closed the box, so the timer has to be running already.
  const int result = dialogs.MessageBox(T("第一行\r\n第二行"), c.style, T("标题"));
  ASSERT_TRUE(seen);
  EXPECT_EQ(result, c.result);
  EXPECT_EQ(icon, c.icon);
  EXPECT_EQ(buttons, c.buttons);
  EXPECT_EQ(defaultButton, c.defaultButton);
  EXPECT_EQ(title, "标题");
  EXPECT_EQ(text, "第一行\n第二行");
}

using B = QMessageBox;
// The styles are sums. 33 is 32 for the question icon plus 1 for OK and Cancel; 292 is 256 + 32 +
// 4, which makes the second button the default of a Yes and No question.
INSTANTIATE_TEST_SUITE_P(
    Styles, QtMessageBoxStyles,
    ::testing::Values(StyleCase{0, B::NoIcon, B::Ok, B::Ok, B::Ok, kOk},
                      StyleCase{0, B::NoIcon, B::Ok, B::Ok, B::NoButton, kOk},
                      StyleCase{16, B::Critical, B::Ok, B::Ok, B::Ok, kOk},
                      StyleCase{48, B::Warning, B::Ok, B::Ok, B::Ok, kOk},
                      StyleCase{64, B::Information, B::Ok, B::Ok, B::Ok, kOk},
                      StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::Ok, kOk},
                      StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::Cancel, kCancel},
                      StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::NoButton, kCancel},
                      StyleCase{292, B::Question, B::Yes | B::No, B::No, B::Yes, kYes},
                      StyleCase{292, B::Question, B::Yes | B::No, B::No, B::No, kNo}));

// Runs act on the first modal dialog of type D that opens while the returned timer runs.
template <class D>
std::unique_ptr<QTimer> WhenOpen(std::function<void(D*)> act) {
  // The caller must keep the returned pointer in scope while the dialog is open, since destroying
  // the timer ends the polling.
  auto timer = std::make_unique<QTimer>();
  timer->setInterval(10);
  QObject::connect(timer.get(), &QTimer::timeout, [t = timer.get(), act] {
    if (auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget())) {
      // Stopped before act, so no tick can enter act again if it runs events. Once the dialog has
      // closed the timer stays stopped, which keeps a test's first timer from answering the second
      // dialog.
      t->stop();
      act(dialog);
      // A file dialog still reading its folder may refuse the choice: the act is made again a moment later.
      if (dialog->isVisible()) t->start();
    }
  });
  timer->start();
  return timer;
}

TEST(QtDialogs, InputBoxShowsItsTextsAndGivesWhatWasTyped) {
  QString title, label, selected;
  bool labelShown = false;
  auto typing = WhenOpen<QInputDialog>([&](QInputDialog* d) {
    title = d->windowTitle();
    label = d->labelText();
    auto* field = d->findChild<QLineEdit*>();
    selected = field->selectedText();
    for (QLabel* l : d->findChildren<QLabel*>()) labelShown |= l->isVisible();
    QTest::keyClicks(field, "b");
    QTest::keyClick(field, Qt::Key_Return);
  });
  Text value = T("旧");
  // The value and the initial text differ on purpose: the field must start with the initial text,
  // not with the old value.
  EXPECT_TRUE(QtDialogs().InputBox(T("请输入\r\n列号"), T("第N列内容"), T("自定义文本"), value, 1));
  EXPECT_EQ(value, "b");  // typing replaced the selected initial text
  EXPECT_EQ(title, "第N列内容");
  EXPECT_EQ(label, "请输入\n列号");
  EXPECT_EQ(selected, "自定义文本");
  EXPECT_TRUE(labelShown);

  auto cancelling = WhenOpen<QInputDialog>([&](QInputDialog* d) {
    // Assigned rather than or-ed as above, because labelShown is still true from the first dialog.
    for (QLabel* l : d->findChildren<QLabel*>()) labelShown = l->isVisible();
    d->reject();
  });
  EXPECT_FALSE(QtDialogs().InputBox({}, T("自定义文本"), T("甲"), value, 1));
  EXPECT_EQ(value, "b");
  EXPECT_FALSE(labelShown);  // no prompt, no label
}

TEST(QtDialogs, OpenFileIsQtsOwnDialogWithTheFilterTitleAndFolder) {
  const QString folder = QDir::temp().filePath("rowcaster-open-file-test");
  // Clears what an interrupted run may have left behind.
  QDir(folder).removeRecursively();
  ASSERT_TRUE(QDir().mkpath(folder));
  // The file has to exist, as a dialog in ExistingFile mode refuses a name it cannot find.
  QFile(folder + "/表.xlsx").open(QIODevice::WriteOnly);
  QString title, directory;
  QStringList filters, shown;
  // native and mode start at values the test does not expect, so a dialog that was never inspected
  // fails the checks.
  bool native = true;
  QFileDialog::FileMode mode = QFileDialog::AnyFile;
  auto choosing = WhenOpen<QFileDialog>([&](QFileDialog* d) {
    title = d->windowTitle();
    directory = d->directory().absolutePath();
    filters = d->nameFilters();
    if (auto* types = d->findChild<QComboBox*>("fileTypeCombo"))
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
    native = !d->testOption(QFileDialog::DontUseNativeDialog);
    mode = d->fileMode();
    d->findChild<QLineEdit*>("fileNameEdit")->setText(folder + "/表.xlsx");
    // accept is protected in QFileDialog but public in QDialog; the virtual call still reaches the
    // override.
    static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, which checks the choice
  });
  OpenFileRequest request;
  request.title = T("请选择Excel模板");
  request.initialDirectory = FromUtf8(folder.toStdString());
  request.filters = ParseFileFilter(T("Excel工作簿（*.xls;*.xlsx）|*.xls;*.xlsx"));
  Text chosen;
  EXPECT_TRUE(QtDialogs().OpenFile(request, chosen));
  // Text does not hold UTF-8, so the path is converted before it is compared.
  EXPECT_EQ(ToUtf8(chosen), (folder + "/表.xlsx").toStdString());
  EXPECT_EQ(title, "请选择Excel模板");
  EXPECT_EQ(directory, folder);
  // Qt reads patterns from the last parentheses, separated by spaces, so the semicolon list is
  // rewritten and appended to the description.
  EXPECT_EQ(filters, QStringList{"Excel工作簿（*.xls;*.xlsx） (*.xls *.xlsx)"});
  EXPECT_EQ(shown,
            QStringList{"Excel工作簿（*.xls;*.xlsx）"});  // the description once, as the program wrote it
  EXPECT_FALSE(native);
  EXPECT_EQ(mode, QFileDialog::ExistingFile);
  auto cancelling = WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
  EXPECT_FALSE(QtDialogs().OpenFile(request, chosen));
  QDir(folder).removeRecursively();
}

TEST(QtDialogs, BrowseForFolderListsFoldersAndGivesThePathWithoutTrailingSlash) {
  const QString folder = QDir::temp().filePath("rowcaster-folder-test");
  ASSERT_TRUE(QDir().mkpath(folder));
  bool dirsOnly = false;
  QString title;
  auto choosing = WhenOpen<QFileDialog>([&](QFileDialog* d) {
    dirsOnly = d->testOption(QFileDialog::ShowDirsOnly) && d->fileMode() == QFileDialog::Directory;
    title = d->windowTitle();
    // Typed, as a user would: a selection made while the dialog still reads its folder can be lost.
    d->findChild<QLineEdit*>("fileNameEdit")->setText(folder);
    static_cast<QDialog*>(d)->accept();  // QFileDialog::accept, which checks the choice
  });
  EXPECT_EQ(ToUtf8(QtDialogs().BrowseForFolder(T("请选择导出的路径"), false)), folder.toStdString());
  EXPECT_TRUE(dirsOnly);
  EXPECT_EQ(title, "请选择导出的路径");
  auto cancelling = WhenOpen<QFileDialog>([](QFileDialog* d) { d->reject(); });
  // Cancelling is reported as an empty path.
  EXPECT_EQ(QtDialogs().BrowseForFolder(T("请选择导出的路径"), false), "");
  QDir(folder).removeRecursively();
}

}  // namespace
}  // namespace rc
