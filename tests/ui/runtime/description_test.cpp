// Reading window descriptions: what makes one invalid, and that the program's own are valid.
#include <QByteArray>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include "platform/ui/description.h"

namespace rc {
namespace {

// Builds a small window description as JSON, so that a test can put one mistake into a text that
// is otherwise complete. The controls go into the array at the end; extra is inserted before it
// and so must bring its own trailing comma. The tests below pass such texts, and the descriptions
// compiled in under :/windows, to ParseWindowDescription, which returns false and fills an error
// text on a mistake. For the main window the parsed event bindings are also compared with the
// expected handler names.
QByteArray Window(const char* controls, const char* extra = "") {
  return QByteArray(R"({"format": 1, "name": "w", "caption": "c", "outerSize": [100, 100], )") + extra +
         R"("controls": [)" + controls + "]}";
}

TEST(Description, MistakesAreReportedWithWhereTheyAre) {
  struct Case {
    QByteArray json;
    const char* error;
  };
  // Tab stops are checked in both directions: a control with tabStop true has to appear in
  // tabOrder, and a name in tabOrder has to belong to a control that is a tab stop.
  const Case cases[] = {
      {"not json", "not a JSON object"},
      {Window(R"({"name": "a", "type": "Label", "rect": [1, 2, 3, 4], "txet": "x"})"), "unknown key txet"},
      {Window(R"({"name": "a", "type": "Label", "rect": [1, 2, 3]})"), "rect must be 4 whole numbers"},
      {Window(R"({"name": "a", "type": "Label", "rect": [1, 2, 3, 4], "events": {"clicked": "F"}})"),
       "no event clicked here"},
      {Window(R"({"name": "a", "type": "Button", "rect": [1, 2, 3, 4], "tabStop": true})"),
       "missing from tabOrder"},
      {Window(
           R"({"name": "a", "type": "Label", "rect": [1, 2, 3, 4]}, {"name": "a", "type": "Label", "rect": [1, 2, 3, 4]})"),
       "two controls are named a"},
      {Window(R"({"name": "a", "type": "Label", "parent": "g", "rect": [1, 2, 3, 4]})"),
       "must be a GroupBox"},
      {Window(R"({"name": "a", "type": "Label", "rect": [1, 2, 3, 4], "textColor": "red"})"), "#RRGGBB"},
      {Window(R"({"name": "a", "type": "Label", "rect": [1, 2, 3, 4], "font": {"face": "黑体"}})"),
       "pixelHeight must be positive"},
      {Window("", R"("frame": {"maximizeBox": true}, )"), "no maximise box"},
      {Window("", R"("tabOrder": ["nobody"], )"), "no tab stop"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json.toStdString());
    WindowDescription d;
    QString error;
    EXPECT_FALSE(ParseWindowDescription(c.json, d, error));
    // A part of the message is enough, so the parser can put the place of the mistake around it.
    EXPECT_NE(error.indexOf(c.error), -1) << error.toStdString();
  }
}

TEST(Description, EveryCompiledInDescriptionIsValidAndNamedAfterItsFile) {
  const QStringList files = QDir(":/windows").entryList({"*.json"});
  // Without this check an empty resource folder would pass, because the loop below would have
  // nothing to test.
  EXPECT_TRUE(files.contains("main_window.json"));
  for (const QString& name : files) {
    QFile file(":/windows/" + name);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    WindowDescription d;
    QString error;
    EXPECT_TRUE(ParseWindowDescription(file.readAll(), d, error)) << error.toStdString();
    EXPECT_EQ(d.name + ".json", name);
  }
}

TEST(Description, TheMainWindowBindsItsHandlers) {
  QFile file(":/windows/main_window.json");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  WindowDescription d;
  QString error;
  ASSERT_TRUE(ParseWindowDescription(file.readAll(), d, error)) << error.toStdString();
  EXPECT_EQ(d.events.at("created"), "OnMainWindowCreated");
  EXPECT_EQ(d.events.at("destroying"), "OnMainWindowDestroyed");
  EXPECT_EQ(d.menus.at(0).items.at(0).events.at("chosen"), "ShowHelpWindowFromMenu");
  // The bindings are flattened to keys such as 按钮1.clicked. Comparing whole maps reports an extra
  // binding as well as a missing or changed one, so a new handler in the description needs an
  // entry here too.
  std::map<QString, std::string> bound;
  for (const ControlDescription& c : d.controls)
    for (const auto& [event, handler] : c.events) bound[c.name + "." + event] = handler;
  const std::map<QString, std::string> expected = {
      {"图片框1.leftButtonReleased", "PickExcelTemplate"},
      {"图片框2.leftButtonReleased", "PickWordTemplate"},
      {"按钮2.clicked", "ShowHelpWindow"},
      {"选择框_自动.clicked", "DetectDataRange"},
      {"选择框_手动.clicked", "OnManualRangeClicked"},
      {"组合框_头.itemChosen", "FillEndColumnList"},
      {"选择框1.clicked", "OnOneDocumentPerRowClicked"},
      {"按钮1.clicked", "BrowseSaveFolder"},
      {"组合框2.itemChosen", "OnNamePart1Selected"},
      {"组合框3.itemChosen", "OnNamePart2Selected"},
      {"组合框4.itemChosen", "OnNamePart3Selected"},
      {"开始导出.clicked", "ExportRows"},
  };
  EXPECT_EQ(bound, expected);
}

}  // namespace
}  // namespace rc
