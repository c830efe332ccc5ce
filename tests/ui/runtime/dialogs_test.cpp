// The dialogs' interface and the Qt message box behind it.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QtTest/QTest>

#include "platform/ui/dialogs.h"
#include "platform/ui/qt_dialogs.h"
#include "platform/ui/runtime.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc {
namespace {

TEST(Dialogs, AMessageBoxWithoutCaptionIsTitledInformation) {
  ScriptedDialogs& d = InstallScriptedDialogs();
  d.AnswerMessageBox(kOk);
  d.AnswerMessageBox(kCancel);
  EXPECT_EQ(ShowMessageBox(T("提示")), kOk);
  EXPECT_EQ(ShowMessageBox(T("导出吗"), 33, T("导出文件")), kCancel);
  ASSERT_EQ(d.Calls().size(), 2u);
  EXPECT_EQ(d.Calls()[0].caption, T("信息："));
  EXPECT_EQ(d.Calls()[0].style, 0);
  EXPECT_EQ(d.Calls()[1].caption, T("导出文件"));
  EXPECT_EQ(d.Calls()[1].style, 33);
}

TEST(Dialogs, InputBoxStoresOnlyOnOk) {
  ScriptedDialogs& d = InstallScriptedDialogs();
  d.AnswerInputBox(std::nullopt);
  d.AnswerInputBox(T("第B列"));
  Text v = T("原来");
  EXPECT_FALSE(ShowInputBox({}, T("自定义文本"), T("自定义文本"), v));
  EXPECT_EQ(v, T("原来"));
  EXPECT_TRUE(ShowInputBox(T("列号"), T("第N列内容"), {}, v));
  EXPECT_EQ(v, T("第B列"));
  EXPECT_EQ(d.Calls()[0].initial, T("自定义文本"));
  EXPECT_EQ(d.Calls()[0].mode, 1);
}

TEST(Dialogs, FileFiltersSplitAtBarsBetweenCharactersOnly) {
  struct Case {
    const char* filter;
    std::vector<std::pair<const char*, const char*>> pairs;
  };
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
    ASSERT_EQ(parsed.size(), c.pairs.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
      EXPECT_EQ(parsed[i].description, T(c.pairs[i].first));
      EXPECT_EQ(parsed[i].patterns, T(c.pairs[i].second));
    }
  }
  EXPECT_EQ(T("億").back(), '|');
}

TEST(QtDialogs, QtsOwnTextsAreChinese) {
  StartRuntime();
  EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "取消");
}

struct StyleCase {
  int style;
  QMessageBox::Icon icon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton;
  QMessageBox::StandardButton press;  // NoButton: Esc
  int result;
};

class QtMessageBoxStyles : public testing::TestWithParam<StyleCase> {};

TEST_P(QtMessageBoxStyles, ShowIconButtonsAndGiveThePressedButton) {
  const StyleCase c = GetParam();
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
  QString title, text;
  bool seen = false;
  QTimer poll;
  poll.setInterval(10);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || seen) return;
    seen = true;
    icon = box->icon();
    buttons = box->standardButtons();
    defaultButton = box->standardButton(box->defaultButton());
    title = box->windowTitle();
    text = box->text();
    if (c.press == QMessageBox::NoButton) {
      QTest::keyClick(box, Qt::Key_Escape);
    } else {
      box->button(c.press)->click();
    }
  });
  poll.start();
  QtDialogs dialogs;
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
INSTANTIATE_TEST_SUITE_P(
    Styles, QtMessageBoxStyles,
    testing::Values(StyleCase{0, B::NoIcon, B::Ok, B::Ok, B::Ok, kOk},
                    StyleCase{0, B::NoIcon, B::Ok, B::Ok, B::NoButton, kOk},
                    StyleCase{16, B::Critical, B::Ok, B::Ok, B::Ok, kOk},
                    StyleCase{48, B::Warning, B::Ok, B::Ok, B::Ok, kOk},
                    StyleCase{64, B::Information, B::Ok, B::Ok, B::Ok, kOk},
                    StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::Ok, kOk},
                    StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::Cancel, kCancel},
                    StyleCase{33, B::Question, B::Ok | B::Cancel, B::Ok, B::NoButton, kCancel},
                    StyleCase{292, B::Question, B::Yes | B::No, B::No, B::Yes, kYes},
                    StyleCase{292, B::Question, B::Yes | B::No, B::No, B::No, kNo}));

}  // namespace
}  // namespace rc
