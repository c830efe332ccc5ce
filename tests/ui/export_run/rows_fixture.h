// The data range, naming and export handlers on the loaded main window, with scripted Excel and Word: cells
// are scripted by sheet and address, and a user's clicks and choices go through the widgets.
#pragma once

#include <QAbstractButton>
#include <QComboBox>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "tests/ui/program/program_fixture.h"

namespace rc {

// A click by the user: the box toggles first, then its handler runs; a disabled control ignores it.
inline void ClickControl(Control& control) { qobject_cast<QAbstractButton*>(WidgetOf(control))->click(); }
// The user chooses an item of a drop-down list: it becomes current, then the list's handler runs.
inline void ChooseItem(ComboBox& list, int index) {
  auto* box = qobject_cast<QComboBox*>(WidgetOf(list));
  box->setCurrentIndex(index);
  emit box->activated(index);
}

class RowsTest : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    excel_.Register("Excel.Application");
    word_.Register("Word.Application");
  }

  // The state a workbook pick leaves: Excel running, the sheet list filled, the first sheet current.
  void OpenWorkbook(const std::vector<std::string>& sheets = {"数据"}) {
    ASSERT_TRUE(ExcelInstance->CreateApplication());
    ComboBox& list = Get<ComboBox>("组合框1");
    for (const std::string& sheet : sheets) list.AddItem(T(sheet));
    list.SetCurrentItem(0);
  }

  static std::string CellLine(int sheet, const std::string& address) {
    return "ActiveWorkbook.Sheets.Item(ref int " + std::to_string(sheet) + ").Range(ref \"" + address +
           "\").Value";
  }
  void Cell(const std::string& address, const std::string& value, int sheet = 1) {
    excel_.Answer(CellLine(sheet, address), Variant::FromText(T(value)));
  }
  void Cell(const std::string& address, double value, int sheet = 1) {
    excel_.Answer(CellLine(sheet, address), Variant::Double(value));
  }
  // Column A filled in rows from to to.
  void FillColumnA(int from, int to, int sheet = 1) {
    for (int r = from; r <= to; ++r) Cell("A" + std::to_string(r), "x", sheet);
  }
  // The addresses of every cell read, in order.
  std::vector<std::string> CellReads() const {
    static const std::regex read(R"re(Range\(ref "([A-Z]+[0-9]+)"\)\.Value$)re");
    std::vector<std::string> addresses;
    std::smatch m;
    for (const std::string& line : excel_.Lines())
      if (std::regex_search(line, m, read)) addresses.push_back(m[1]);
    return addresses;
  }

  void Click(const char* name) { ClickControl(Get<Control>(name)); }
  void Choose(const char* name, int index) { ChooseItem(Get<ComboBox>(name), index); }

  const DialogCall& OnlyDialog() const {
    EXPECT_EQ(dialogs_->Calls().size(), 1u);
    return dialogs_->Calls().at(0);
  }

  testing::ScriptedServer excel_;
  testing::ScriptedServer word_;
};

}  // namespace rc
