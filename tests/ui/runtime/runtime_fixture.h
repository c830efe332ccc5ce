// A runtime started with scripted dialogs, every handler of the test windows bound to a recorder, and
// every window closed again after each test.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMainWindow>
#include <string>
#include <vector>

#include "platform/ui/runtime.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc {

// Binds each name listed here to a recorder before a test loads its window, so that an event
// raised by loading is caught as well. The recorders append to fired_, which tests read directly
// or through FiredNames. Load opens a window by name, and TearDown closes it while the fixture
// that the recorders point to still exists.
inline const std::vector<std::string> kMainWindowHandlers = {"OnMainWindowCreated",
                                                             "OnMainWindowDestroyed",
                                                             "ShowHelpWindowFromMenu",
                                                             "PickExcelTemplate",
                                                             "PickWordTemplate",
                                                             "ShowHelpWindow",
                                                             "DetectDataRange",
                                                             "OnManualRangeClicked",
                                                             "FillEndColumnList",
                                                             "OnOneDocumentPerRowClicked",
                                                             "BrowseSaveFolder",
                                                             "OnNamePart1Selected",
                                                             "OnNamePart2Selected",
                                                             "OnNamePart3Selected",
                                                             "ExportRows"};
inline const std::vector<std::string> kProbeHandlers = {"OnProbeCreated", "OnProbeDestroying",
                                                        "OnProbeButton"};

// Holds copies of the names, so an entry can be read after its window is gone. unit is empty for
// an event that came from no unit.
struct FiredEvent {
  std::string handler;
  std::string window;
  Text unit;
  int x, y, keys;
};

class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartRuntime();
    dialogs_ = &InstallScriptedDialogs();
    // Registers plain units under the Word type names, so the main window can be loaded without
    // Word. The lambda keeps the bare pointer, which points to a string literal and so stays
    // valid.
    for (const char* type : {"WordApp", "WordDocuments"}) {
      RegisterUnitType(type,
                       [type](Window& w, const Text& name) { return std::make_unique<Unit>(w, name, type); });
    }
    for (const auto* names : {&kMainWindowHandlers, &kProbeHandlers})
      for (const std::string& name : *names) Record(name);
  }

  void TearDown() override {
    for (const char* name : {"main_window", "probe_window"})
      if (Window* w = FindLoadedWindow(name)) WidgetOf(*w)->close();
    // No event loop runs between tests, so deferred deletions are carried out here; otherwise a
    // closed window could linger into the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }

  // Binds name to a recorder that then runs also (when given).
  void Record(const std::string& name, std::function<void(const Event&)> also = {}) {
    RegisterHandler(name, [this, name, also](const Event& e) {
      // Recorded before also runs, so events that also sets off come later in fired_ than the one
      // that caused them.
      fired_.push_back({name, e.window.Name(), e.unit ? e.unit->Name() : Text(), e.x, e.y, e.keys});
      if (also) also(e);
    });
  }

  std::vector<std::string> FiredNames() const {
    std::vector<std::string> names;
    for (const FiredEvent& e : fired_) names.push_back(e.handler);
    return names;
  }

  Window& Load(const char* name) {
    // Reports the load error but goes on. The fatal ASSERT macros need a void function, so the
    // throw below ends the test instead of returning a reference to nothing.
    EXPECT_TRUE(LoadWindow(name)) << LastLoadError().toStdString();
    Window* w = FindLoadedWindow(name);
    if (!w) throw std::runtime_error("window not loaded");
    return *w;
  }

  // Not owned; set anew by each SetUp.
  ScriptedDialogs* dialogs_ = nullptr;
  std::vector<FiredEvent> fired_;
};

}  // namespace rc
