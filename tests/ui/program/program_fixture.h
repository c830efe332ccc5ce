// The program's own handlers on a started runtime: scripted dialogs, the handler table bound, the globals
// created, and every window closed and the globals released again after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <QtTest/QTest>
#include <string>
#include <vector>

#include "app/globals.h"
#include "app/handler_table.h"
#include "app/startup.h"
#include "app/word_unit_types.h"
#include "platform/automation/com_object.h"
#include "platform/ui/runtime.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/automation/scripted_server.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc {

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRuntime();
    dialogs_ = &InstallScriptedDialogs();
    RegisterWordUnitTypes();
    BindHandlers();
    InitGlobals();
  }

  void TearDown() override {
    for (const char* name : {"help_window", "main_window"})
      if (Window* w = FindLoadedWindow(name)) WidgetOf(*w)->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (ExcelInstance) ReleaseGlobals();
  }

  Window& LoadMain() {
    EXPECT_TRUE(LoadWindow("main_window")) << LastLoadError().toStdString();
    main_ = FindLoadedWindow("main_window");
    if (!main_) throw std::runtime_error("the main window did not load");
    return *main_;
  }

  template <class U>
  U& Get(const char* name) const {
    return main_->Get<U>(T(name));
  }

  // What a person does to start a pick: a double-click on the icon; the release after it runs the picker.
  void DoubleClick(const char* pictureBox) {
    QWidget* icon = WidgetOf(Get<PicBox>(pictureBox));
    QTest::mouseDClick(icon, Qt::LeftButton);
    QTest::mouseRelease(icon, Qt::LeftButton);
  }

  std::vector<Text> Items(const char* comboBox) const {
    ComboBox& box = Get<ComboBox>(comboBox);
    std::vector<Text> items;
    for (int i = 0; i < box.ItemCount(); ++i) items.push_back(box.ItemText(i));
    return items;
  }

  ScriptedDialogs* dialogs_ = nullptr;
  Window* main_ = nullptr;
};

// A server's application object whose calls are also written to a log shared by several servers, so the
// order of calls across applications can be seen.
class LoggedApplication : public DispatchObject {
 public:
  LoggedApplication(std::shared_ptr<DispatchObject> inner, std::string label, std::vector<std::string>& log)
      : inner_(std::move(inner)), label_(std::move(label)), log_(log) {}
  std::vector<MemberInfo> FindMembers(std::string_view name) override { return inner_->FindMembers(name); }
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override {
    log_.push_back(label_ + " " + member.name);
    return inner_->Invoke(member, args, result);
  }

 private:
  std::shared_ptr<DispatchObject> inner_;
  std::string label_;
  std::vector<std::string>& log_;
};

// Scripts a workbook on the spreadsheet server: its name and its sheets, in order.
inline void ScriptWorkbook(testing::ScriptedServer& excel, const std::string& name,
                           const std::vector<std::string>& sheets) {
  excel.Answer("ActiveWorkbook.name", Variant::FromText(T(name)));
  excel.Answer("ActiveWorkbook.Sheets.Count", Variant::Double(static_cast<double>(sheets.size())));
  for (size_t i = 0; i < sheets.size(); ++i)
    excel.Answer("ActiveWorkbook.Sheets.Item(ref int " + std::to_string(i + 1) + ").name",
                 Variant::FromText(T(sheets[i])));
}

inline bool Contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace rc
