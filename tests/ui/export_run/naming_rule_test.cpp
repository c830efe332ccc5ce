// The naming rule: the three lists' handlers with their inputs and messages, and the file name of a row.
#include <optional>

#include "app/naming_rule.h"
#include "tests/ui/export_run/rows_fixture.h"

namespace rc {
namespace {

using Texts = std::vector<Text>;
using NamingRuleTest = RowsTest;

// Adjacent literals join into one string, so this must match the prompt of both column lists
// character for character, CRLF included.
const char* const kColumnPrompt =
    "将以对应的N列内容作为文件名。请输入从A-Z的列号，比如 A。\r\n注意：为避免文件重名，请确保该列内容不重复，"
    "或添加序号。";

// The width is the digit count of the total, not of the position: 9 of 10 gives "09". Padding
// stops growing at six digits, so 1 of 1200000 is "000001" while position 1000000 simply runs to
// seven digits.
TEST_F(NamingRuleTest, SerialNumbersHaveAsManyDigitsAsTheRowCount) {
  struct Case {
    int count;
    int position;
    const char* serial;
  };
  const Case cases[] = {
      {9, 1, "1"},
      {9, 9, "9"},
      {10, 1, "01"},
      {10, 9, "09"},
      {10, 10, "10"},
      {23, 1, "01"},
      {23, 23, "23"},
      {100, 1, "001"},
      {100, 99, "099"},
      {100, 100, "100"},
      {5918, 1, "0001"},
      {5918, 999, "0999"},
      {5918, 5918, "5918"},
      {99999, 1, "00001"},
      {100000, 1, "000001"},
      {100000, 100000, "100000"},
      {1200000, 1, "000001"},
      {1200000, 999999, "999999"},
      {1200000, 1000000, "1000000"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SerialNumber(c.position, c.count), c.serial) << c.position << " of " << c.count;
}

// ChooseItem emits activated even when the index stays the same, so the second choice of item 1
// runs the handler again and takes the second queued answer. Going back to item 0 must add no
// dialog.
TEST_F(NamingRuleTest, ChoosingTheSerialNumberShowsItsNoticeEveryTime) {
  LoadMain();
  dialogs_->AnswerMessageBox(kOk);
  dialogs_->AnswerMessageBox(kOk);
  Choose("组合框2", 1);
  Choose("组合框2", 1);
  ASSERT_EQ(dialogs_->Calls().size(), 2u);
  for (const DialogCall& call : dialogs_->Calls()) {
    EXPECT_EQ(call.kind, DialogCall::Kind::MessageBox);
    EXPECT_EQ(
        call.text,
        T("程序将以【导出数据范围】的第1行开始，从1开始编号\r\n（根据数据量，首位自动补0）\r\n比如，一共"
          "导出23行，则序号为01-23。\r\n比如，一共导出5918行，则序号为0001-5918。\r\n\r\n如果你希望"
          "以Excel模板里的某种编号命名，请选择【第N列内容】进行指定。"));
    EXPECT_EQ(call.style, 64);
    EXPECT_EQ(call.caption, T("序号"));
  }
  EXPECT_EQ(Items("组合框2"), (Texts{T("空"), T("序号"), T("自定义文本")}));
  EXPECT_EQ(Get<ComboBox>("组合框2").CurrentItem(), 1);
  Choose("组合框2", 0);
  EXPECT_EQ(dialogs_->Calls().size(), 2u);
}

// The item with the custom text has index 2 in the first list, which also offers a serial number,
// and index 1 in the other two. Each list gets four choices in a row, and every choice builds on
// the text the previous one left.
TEST_F(NamingRuleTest, ACustomTextBecomesTheItemsTextAndCancelLeavesItAsItWas) {
  struct Case {
    const char* list;
    int item;
  };
  for (const Case& c : {Case{"组合框2", 2}, Case{"组合框3", 1}, Case{"组合框4", 1}}) {
    SCOPED_TRACE(c.list);
    LoadMain();
    dialogs_->AnswerInputBox(T("自定义文本"));  // OK on the field as shown
    dialogs_->AnswerInputBox(T("报告-"));
    dialogs_->AnswerInputBox(std::nullopt);  // Cancel
    dialogs_->AnswerInputBox(T(""));
    // One dialogs_ object serves all three lists, so the calls of this list are indexed from the
    // count reached so far.
    const size_t before = dialogs_->Calls().size();
    // shown[k] is the field's initial text and after[k] the item's text once answered. For k = 1
    // the field opens with 自定义文本 and the item becomes 报告-; for k = 2 it opens with 报告- and Cancel
    // keeps that. An empty answer at k = 3 is accepted and empties the item, unlike Cancel.
    const char* const shown[] = {"自定义文本", "自定义文本", "报告-", "报告-"};
    const char* const after[] = {"自定义文本", "报告-", "报告-", ""};
    for (int k = 0; k < 4; ++k) {
      Choose(c.list, c.item);
      const DialogCall& call = dialogs_->Calls().at(before + k);
      EXPECT_EQ(call.kind, DialogCall::Kind::InputBox);
      EXPECT_EQ(call.text, "");  // no prompt
      EXPECT_EQ(call.caption, T("自定义文本"));
      EXPECT_EQ(call.initial, T(shown[k]));
      EXPECT_EQ(call.mode, 1);
      EXPECT_EQ(Get<ComboBox>(c.list).ItemText(c.item), T(after[k]));
      EXPECT_EQ(Get<ComboBox>(c.list).CurrentItem(), c.item);
    }
    EXPECT_EQ(Get<ComboBox>(c.list).ItemCount(), 3);
    // The next list loads the main window again and expects the designed item texts, so this one
    // must go first.
    WidgetOf(*main_)->close();
  }
}

// Part two (组合框3) turns "b" into B, while part three (组合框4) refuses it. An empty entry confirmed
// with OK is an error with a message; Cancel gives no message, yet both return the list to item 0.
// The full-width letter is refused although it looks like an A.
TEST_F(NamingRuleTest, TheColumnInputAcceptsALetterAToZPartTwoAlsoInLowerCase) {
  struct Case {
    const char* list;
    std::optional<std::string> entered;  // nullopt: Cancel
    const char* itemText;                // nullptr: refused, back to item 0
    bool message;
  };
  const Case cases[] = {
      {"组合框3", "b", "第B列内容", false},
      {"组合框4", "b", nullptr, true},
      {"组合框4", "B", "第B列内容", false},
      {"组合框3", "Z", "第Z列内容", false},
      {"组合框3", "AA", nullptr, true},
      {"组合框4", "AA", nullptr, true},
      {"组合框3", "1", nullptr, true},
      {"组合框4", "1", nullptr, true},
      {"组合框3", " A", nullptr, true},
      {"组合框4", " A", nullptr, true},
      {"组合框3", "", nullptr, true},
      {"组合框4", "", nullptr, true},
      {"组合框3", "Ａ", nullptr, true},
      {"组合框3", std::nullopt, nullptr, false},
      {"组合框4", std::nullopt, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " " + c.entered.value_or("<cancel>"));
    // A new set of dialogs per case fixes the indexes: calls[0] is the valid entry C, calls[1] the
    // entry under test and calls[2] the error message, if there is one.
    dialogs_ = &InstallScriptedDialogs();
    LoadMain();
    // An earlier valid entry stays the item's text when a later one is refused.
    dialogs_->AnswerInputBox(T("C"));
    Choose(c.list, 2);
    ASSERT_EQ(Get<ComboBox>(c.list).ItemText(2), T("第C列内容"));
    dialogs_->AnswerInputBox(c.entered ? std::optional<Text>(T(*c.entered)) : std::nullopt);
    if (c.message) dialogs_->AnswerMessageBox(kOk);
    Choose(c.list, 2);

    const std::vector<DialogCall>& calls = dialogs_->Calls();
    // This has to be an ASSERT, because the checks below index the calls directly.
    ASSERT_EQ(calls.size(), c.message ? 3u : 2u);
    EXPECT_EQ(calls[1].kind, DialogCall::Kind::InputBox);
    EXPECT_EQ(calls[1].text, T(kColumnPrompt));
    EXPECT_EQ(calls[1].caption, T("第N列内容"));
    EXPECT_EQ(calls[1].initial, "");
    EXPECT_EQ(calls[1].mode, 1);
    if (c.message) {
      EXPECT_EQ(calls[2].kind, DialogCall::Kind::MessageBox);
      EXPECT_EQ(calls[2].text, T("输入有误。\r\n请输入A-Z的字母。"));
      EXPECT_EQ(calls[2].style, 48);
      EXPECT_EQ(calls[2].caption, T("第N列内容"));
    }
    EXPECT_EQ(Get<ComboBox>(c.list).CurrentItem(), c.itemText ? 2 : 0);
    EXPECT_EQ(Get<ComboBox>(c.list).ItemText(2), T(c.itemText ? c.itemText : "第C列内容"));
    EXPECT_EQ(Get<ComboBox>(c.list).ItemText(1), T("自定义文本"));
    WidgetOf(*main_)->close();
  }
}

// Calls RowFileName straight on a loaded main window, with the list state set by hand, so the
// input dialogs play no part in these results.
class RowFileNameTest : public RowsTest {
 protected:
  void SetUp() override {
    RowsTest::SetUp();
    LoadMain();
    // The second sheet lets a test tell a read from the given sheet apart from one from the
    // current sheet.
    OpenWorkbook({"一", "二"});
  }
  // Sets a list's item text and current item as the handlers would leave them.
  void Rule(const char* list, int item, const std::string& text = "") {
    // An empty text leaves the item's present text alone, so Rule cannot set an empty custom text;
    // callers choose item 0 of the first list instead.
    ComboBox& box = Get<ComboBox>(list);
    if (!text.empty()) box.SetItemText(item, T(text));
    box.SetCurrentItem(item);
  }
  // The position and count feed the serial number, while the row and the 1-based sheet select the
  // cells; the two numberings are independent.
  Text Name(int position, int count, int row, int sheet = 1) {
    return RowFileName(*main_, position, count, row, sheet);
  }
};

// List settings carry over from one block to the next, so each block changes just the parts it
// needs. The first block relies on parts two and three adding nothing as loaded.
TEST_F(RowFileNameTest, TheNameIsTheThreePartsOneAfterTheOther) {
  Rule("组合框2", 1);
  EXPECT_EQ(Name(1, 23, 2), "01");
  EXPECT_EQ(Name(23, 23, 24), "23");
  EXPECT_EQ(Name(1, 100, 2), "001");

  Rule("组合框2", 0);
  Rule("组合框3", 2, "第B列内容");
  for (int r = 2; r <= 4; ++r) Cell("B" + std::to_string(r), "名" + std::to_string(r));
  EXPECT_EQ(Name(1, 3, 2), T("名2"));
  EXPECT_EQ(Name(3, 3, 4), T("名4"));

  // A count of 3 makes the serial one digit, so row 5 at position 1 gives "1-张三". The numeric
  // cells must come out without an exponent or a trailing decimal part: 13800138000.0 becomes
  // "13800138000".
  Rule("组合框2", 1);
  Rule("组合框3", 1, "-");
  Rule("组合框4", 2, "第C列内容");
  Cell("C5", "张三");
  Cell("C6", 13800138000.0);
  Cell("C7", 3.14);
  EXPECT_EQ(Name(1, 3, 5), T("1-张三"));
  EXPECT_EQ(Name(2, 3, 6), "2-13800138000");
  EXPECT_EQ(Name(3, 3, 7), "3-3.14");

  // Parts 2 and 3 each read their own column, on the sheet given.
  Rule("组合框2", 2, "甲");
  Rule("组合框3", 2, "第D列内容");
  Rule("组合框4", 2, "第E列内容");
  // D9 exists on both sheets with different contents, so a read from sheet 1 would show up in the
  // name.
  Cell("D9", "d", 2);
  Cell("E9", "e", 2);
  Cell("D9", "wrong sheet", 1);
  EXPECT_EQ(Name(1, 2, 9, 2), T("甲de"));
}

// Each slash or control character becomes one underscore, so the CRLF in the third case gives two.
// The dot rule applies to the joined name: "." from part one and "." from the cell make "..",
// which becomes "__", while "..x" is kept. An empty name falls back to row 3, not to position 1.
TEST_F(RowFileNameTest, OutsideTextsCannotLeadTheFileOutOfItsFolder) {
  struct Case {
    const char* what;
    std::string custom;  // part 1's custom text
    std::string cell;    // part 2: the content of column B in row 3
    std::string name;
  };
  // The string with a NUL is built with an explicit length of 3; from a plain literal it would end
  // after the x.
  const Case cases[] = {
      {"a slash in a cell", "", "../etc/passwd", ".._etc_passwd"},
      {"a slash in a custom text", "a/b", "", "a_b"},
      {"NUL and control characters", std::string("x\0y", 3), "1\t2\r\n3\x7f", "x_y1_2__3_"},
      {"a name of one dot", ".", "", "_"},
      {"a name of two dots", ".", ".", "__"},
      {"dots within a name stay", "..", "x", "..x"},
      {"backslash, colon and Chinese stay", "报告\\", ":表", "报告\\:表"},
      {"an empty name becomes the row number", "", "", "3"},
  };
  Rule("组合框3", 2, "第B列内容");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.custom.empty())
      Rule("组合框2", 0);
    else
      Rule("组合框2", 2, c.custom);
    Cell("B3", c.cell);
    EXPECT_EQ(Name(1, 5, 3), T(c.name));
  }
}

}  // namespace
}  // namespace rc
