// The export run on scripted Excel and Word: the checks, the confirmation, the locking, the rows with their
// find and replace, the names and the report, and a window closed or a Word pick still waiting.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <functional>

#include "app/export.h"
#include "app/globals.h"
#include "app/word_unit_types.h"
#include "tests/ui/export_run/rows_fixture.h"

namespace rc {
namespace {

using Texts = std::vector<Text>;
using testing::Lines;

// The transcript line of opening the template. It serves both as the key for scripted answers and
// failures and as an expected line, so it has to match the recorded form character for character.
const char* const kOpen = "call Documents.Open(\"/t/模板.docx\")";
// The same call as an object path: lines about the opened document start with it, or with "call "
// and then it.
const char* const kDocument = "Documents.Open(\"/t/模板.docx\")";

// The row's document as Word gives it: everything goes to the scripted document; a save that succeeds also
// puts a file at its path, as the word processor's would.
class SavingDocument : public DispatchObject {
 public:
  // The callback may be empty; it is checked before use.
  SavingDocument(std::shared_ptr<DispatchObject> inner, std::function<void(const std::string&)> saved)
      : inner_(std::move(inner)), saved_(std::move(saved)) {}
  std::vector<MemberInfo> FindMembers(std::string_view name) override { return inner_->FindMembers(name); }
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override {
    // The scripted document goes first and its status decides, so a save scripted to fail leaves
    // no file behind.
    InvokeStatus status = inner_->Invoke(member, args, result);
    if (status == InvokeStatus::Ok && member.name == "SaveAs") {
      const std::string path = ToUtf8(FromUtf16(args.at(0).value.AsString()));
      QFile file(QString::fromStdString(path));
      // The file exists before the callback runs, which lets a test delete it again and so play a
      // save that reports success without a result.
      file.open(QIODevice::WriteOnly);
      if (saved_) saved_(path);
    }
    return status;
  }

 private:
  std::shared_ptr<DispatchObject> inner_;
  std::function<void(const std::string&)> saved_;
};

// Holds a window ready to export and the scripted answers for a whole run. A test calls
// ReadyToExport, changes what it is about, and then calls Start, which returns when the click has
// been handled. Each successful save passes through OnSave on its way.
class ExportTest : public RowsTest {
 protected:
  // What the picks and the user leave for a run of rows 2 to 4, columns B to C, named by serial number: the
  // workbook and the template shown, Word with its blank document, the folder of the run current.
  void ReadyToExport() {
    LoadMain();
    OpenWorkbook();
    Get<EditBox>("编辑框1").SetContent(T("数据.xlsx"));
    Get<EditBox>("编辑框2").SetContent(T("模板.docx"));
    // Word is set up directly on the window's objects, without going through the template pick and
    // its file dialog.
    WordApp& word = WordAppOf(*main_, T("Word程序1"));
    ASSERT_TRUE(word.Create());
    ASSERT_TRUE(WordDocumentsOf(*main_, T("Word文档集1")).Attach(word, true));
    WordTemplatePath = T("/t/模板.docx");
    // Wraps the document that the server would give for this call, so its lines still land in the
    // transcript while saves also reach OnSave.
    word_.Answer(kOpen, Variant::Object(std::make_shared<SavingDocument>(
                            word_.Object(kOpen), [this](const std::string& path) { OnSave(path); })));
    // Gives #B# a successful replacement. #C# gets no such answer, so its tries find nothing.
    word_.Answer(std::string("call ") + kDocument +
                     ".Content.Find.Execute(var \"#B#\", -, -, -, -, -, -, -, " +
                     "var bool false, -, var bool true)",
                 Variant::Bool(true));
    ComboBox& folders = Get<ComboBox>("组合框5");
    folders.SetCurrentItem(folders.AddItem(Folder()));
    Get<ComboBox>("组合框2").SetCurrentItem(1);
    Get<EditBox>("编辑框3").SetContent("2");
    Get<EditBox>("编辑框4").SetContent("4");
    // Choosing the start column rebuilds the end list from that letter on, so this has to come
    // before the end column is set. After index 1 (B), the end list begins with B, and its index 1
    // is C.
    Choose("组合框_头", 1);
    Get<ComboBox>("组合框_尾").SetCurrentItem(1);
    for (int r = 2; r <= 4; ++r) {
      // Rows 2 to 4 hold 张2 to 张4 in column B and 6.28, 9.42 and 12.56 in column C.
      Cell("B" + std::to_string(r), "张" + std::to_string(r));
      Cell("C" + std::to_string(r), 3.14 * r);
    }
    // Drops the calls made by the setup, so the tests see just those of the run.
    word_.ClearTranscript();
    excel_.ClearTranscript();
  }

  // The run's folder, a real one, so the saved files can be seen.
  Text Folder() const { return FromQt(folder_.path()); }
  std::string FolderUtf8() const { return folder_.path().toStdString(); }
  // Sorted by name, so the result can be compared with a fixed list.
  Texts Files() const {
    Texts files;
    for (const QString& name : QDir(folder_.path()).entryList(QDir::Files, QDir::Name))
      files.push_back(FromQt(name));
    return files;
  }
  void Touch(const std::string& name) {
    QFile file(QString::fromStdString(FolderUtf8() + "/" + name));
    file.open(QIODevice::WriteOnly);
  }

  // Clicks the start button and answers the confirmation with answer.
  void Start(int answer = kOk) {
    dialogs_->AnswerMessageBox(answer);
    // After a cancel no second answer is queued, so any further dialog fails the test.
    if (answer == kOk) dialogs_->AnswerMessageBox(kOk);  // the final message
    Click("开始导出");
  }
  // Needs at least one recorded dialog, as back() on an empty list is undefined.
  const DialogCall& LastDialog() const { return dialogs_->Calls().back(); }

  Lines WordLinesWith(const std::string& part) const {
    Lines lines;
    for (const std::string& line : word_.Lines())
      if (line.find(part) != std::string::npos) lines.push_back(line);
    return lines;
  }

  // A test's own hook for each saved file; it may stay empty.
  std::function<void(const std::string&)> onSave;
  void OnSave(const std::string& path) {
    // Read during the save, so it shows the progress before the current row is counted.
    captionsAtSave.push_back(Get<Label>("标签19").Caption());
    if (onSave) onSave(path);
  }
  Texts captionsAtSave;
  // A folder of its own for each test, deleted together with the fixture.
  QTemporaryDir folder_;
};

// In the order the run disables them; the automatic row is disabled from the start.
const char* const kLocked[] = {"图片框1",    "图片框2",     "组合框1",     "组合框2",   "组合框3",
                               "组合框4",    "组合框5",     "组合框_头",   "组合框_尾", "组合框_头1",
                               "组合框_尾1", "编辑框3",     "编辑框4",     "编辑框5",   "编辑框6",
                               "选择框1",    "选择框_手动", "选择框_自动", "按钮1",     "开始导出"};
// These four are disabled before the run begins, so locking the window does not change them and
// they send no change event.
bool AutomaticRow(const std::string& name) {
  return name == "组合框_头1" || name == "组合框_尾1" || name == "编辑框5" || name == "编辑框6";
}

TEST_F(ExportTest, EachCheckStopsTheRunWithItsMessageAndNothingChanges) {
  struct Case {
    const char* what;
    std::function<void()> change;
    const char* message;
  };
  auto set = [this](const char* box, const char* text) {
    return [=, this] { Get<EditBox>(box).SetContent(T(text)); };
  };
  auto rows = [this](const char* start, const char* end) {
    return [=, this] {
      Get<EditBox>("编辑框3").SetContent(start);
      Get<EditBox>("编辑框4").SetContent(end);
    };
  };
  auto item = [this](const char* list, int index) {
    return [=, this] { Get<ComboBox>(list).SetCurrentItem(index); };
  };
  auto automatic = [this](int lastRow) {
    return [=, this] {
      FillColumnA(1, lastRow);
      Click("选择框_自动");
    };
  };
  const char* templates = "尚未导入模板。";
  const char* folder = "尚未指定导出文件的保存位置或位置有误。";
  const char* rule = "命名规则存在错误。\r\n如果不带序号，则至少应该包含一个【第N列内容】。";
  const char* noRows = "尚未指定导出数据范围。";
  const char* order = "导出范围的【行】，结束位置应大于开始位置。";
  const Case cases[] = {
      {"a workbook name in capitals", set("编辑框1", "Data.XLSX"), templates},
      {"the workbook box untouched", set("编辑框1", "Excel模板(双击左侧图标导入)"), templates},
      {"the template box untouched", set("编辑框2", "Word模板(双击左侧图标导入)"), templates},
      {"a failed template pick", set("编辑框2", "Word文档打开失败。"), templates},
      {"a folder without the leading /",
       [this] {
         ComboBox& f = Get<ComboBox>("组合框5");
         f.SetCurrentItem(f.AddItem("tmp/out"));
       },
       folder},
      {"no current folder", item("组合框5", -1), folder},
      {"a folder that no longer exists",
       [this] {
         const Text gone = Folder() + "/已删除";
         ASSERT_TRUE(QDir().mkdir(ToQt(gone)));
         ComboBox& f = Get<ComboBox>("组合框5");
         f.SetCurrentItem(f.AddItem(gone));
         ASSERT_TRUE(QDir().rmdir(ToQt(gone)));
       },
       folder},
      {"a file, not a folder",
       [this] {
         Touch("文件");
         ComboBox& f = Get<ComboBox>("组合框5");
         f.SetCurrentItem(f.AddItem(Folder() + "/文件"));
       },
       folder},
      {"no serial number and no column part",
       [this] {
         Get<ComboBox>("组合框2").SetCurrentItem(2);
         Get<ComboBox>("组合框3").SetCurrentItem(1);
       },
       rule},
      {"all parts empty", item("组合框2", 0), rule},
      {"rows 0 and 10", rows("0", "10"), noRows},
      {"an empty start row", rows("", "10"), noRows},
      {"start row -3", rows("-3", "10"), noRows},
      {"rows 5 and 5", rows("5", "5"), order},
      {"rows 5 and 4", rows("5", "4"), order},
      {"automatic detection, last row 0", automatic(0), noRows},
      {"automatic detection, last row 1", automatic(1), order},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_ = &InstallScriptedDialogs();
    ReadyToExport();
    c.change();
    dialogs_->AnswerMessageBox(kOk);
    Click("开始导出");
    ASSERT_EQ(dialogs_->Calls().size(), 1u);
    EXPECT_EQ(LastDialog().text, T(c.message));
    EXPECT_EQ(LastDialog().style, 48);
    EXPECT_EQ(LastDialog().caption, T("导出"));
    EXPECT_EQ(Get<Button>("开始导出").Caption(), T("开始导出"));
    EXPECT_FALSE(Get<Control>("组合框2").Disabled());
    EXPECT_FALSE(Get<Control>("开始导出").Disabled());
    EXPECT_TRUE(word_.Steps().empty());
    WidgetOf(*main_)->close();
  }
}

// Both ends count, so rows 2 to 24 are 23 records. The quoted content is B2, where the start row
// meets the start column, and it is the one cell read before the user decides.
TEST_F(ExportTest, TheConfirmationShowsTheRowsTheFolderAndTheFirstCellAndOnlyOkGoesOn) {
  ReadyToExport();
  Get<EditBox>("编辑框4").SetContent("24");
  Start(kCancel);  // also what Esc and the close box give
  ASSERT_EQ(dialogs_->Calls().size(), 1u);
  EXPECT_EQ(LastDialog().text, T("从2行到24行，共计23条数据。\r\n\r\n保存位置为：") + Folder() +
                                   T("\r\n数据首行首列的内容为：张2。\r\n\r\n确认开始吗？"));
  EXPECT_EQ(LastDialog().style, 33);
  EXPECT_EQ(LastDialog().caption, T("导出文件"));
  EXPECT_EQ(CellReads(), std::vector<std::string>{"B2"});
  // A cancelled run leaves each control as it was, with just the automatic row disabled.
  for (const char* name : kLocked) EXPECT_EQ(Get<Control>(name).Disabled(), AutomaticRow(name)) << name;
  EXPECT_EQ(Get<Button>("开始导出").Caption(), T("开始导出"));
  EXPECT_TRUE(word_.Steps().empty());

  // The button can be clicked again.
  Start(kCancel);
  EXPECT_EQ(dialogs_->Calls().size(), 2u);
}

// The name is put together from three parts, the serial number, "-" and the content of column B,
// which gives 1-张2 for row 2.
TEST_F(ExportTest, EachRowIsTheTemplateFilledWithItsCellsAndSavedUnderItsName) {
  ReadyToExport();
  Get<ComboBox>("组合框3").SetItemText(1, "-");
  Get<ComboBox>("组合框3").SetCurrentItem(1);
  Get<ComboBox>("组合框4").SetItemText(2, T("第B列内容"));
  Get<ComboBox>("组合框4").SetCurrentItem(2);
  Start();

  const std::string doc = kDocument;
  Lines row = {kOpen, "Visible := bool false"};
  // #B# is found at the first try, which ends its tries; #C# is in no document and gets all ten.
  for (const char* column : {"B", "C"}) {
    // Each try is five lines. With two lines to open, 5 for B, 50 for C and two to save and close,
    // a row has 59 lines, and the three rows have 177.
    const int tries = column == std::string("B") ? 1 : 10;
    for (int t = 0; t < tries; ++t) {
      row.push_back(doc + ".Content");
      row.push_back(doc + ".Content.Find");
      row.push_back(doc + ".Content.Find.Replacement");
      row.push_back(doc + ".Content.Find.Replacement.Text := ref \"" +
                    std::string(column == std::string("B") ? "张2" : "6.28") + "\"");
      row.push_back("call " + doc + ".Content.Find.Execute(var \"#" + column +
                    "#\", -, -, -, -, -, -, -, var bool false, -, var bool true)");
    }
  }
  row.push_back("call " + doc + ".SaveAs(\"" + FolderUtf8() + "/1-张2.doc\")");
  row.push_back("call " + doc + ".Close()");
  const Lines lines = word_.Lines();
  ASSERT_EQ(lines.size(), 3 * row.size());
  // Just the first row is compared line by line; the others are covered by the total, their save
  // lines and the count for 9.42.
  EXPECT_EQ(Lines(lines.begin(), lines.begin() + static_cast<long>(row.size())), row);
  EXPECT_EQ(WordLinesWith(".SaveAs("),
            (Lines{"call " + doc + ".SaveAs(\"" + FolderUtf8() + "/1-张2.doc\")",
                   "call " + doc + ".SaveAs(\"" + FolderUtf8() + "/2-张3.doc\")",
                   "call " + doc + ".SaveAs(\"" + FolderUtf8() + "/3-张4.doc\")"}));
  // 9.42 is 3.14 * 3, the C cell of row 3, set once in each of its ten tries.
  EXPECT_EQ(WordLinesWith("Replacement.Text := ref \"9.42\"").size(), 10u);
  // Per row: the name's cell, then one cell per column of the block.
  EXPECT_EQ(CellReads(),
            (std::vector<std::string>{"B2", "B2", "B2", "C2", "B3", "B3", "C3", "B4", "B4", "C4"}));
  EXPECT_EQ(Files(), (Texts{T("1-张2.doc"), T("2-张3.doc"), T("3-张4.doc")}));

  // The label moves on after a row is finished: the first save still sees the initial "0 / 0", and
  // the last sees "2 / 3".
  EXPECT_EQ(captionsAtSave, (Texts{"0 / 0", "1 / 3", "2 / 3"}));
  EXPECT_EQ(Get<Label>("标签19").Caption(), "3 / 3");
  EXPECT_EQ(Get<ProcessBar>("进度条1").Maximum(), 3);
  EXPECT_EQ(Get<ProcessBar>("进度条1").Position(), 3);
  EXPECT_EQ(Get<Button>("开始导出").Caption(), T("导出结束"));
  // The controls stay locked after the run has ended.
  for (const char* name : kLocked) EXPECT_TRUE(Get<Control>(name).Disabled()) << name;
  EXPECT_FALSE(Get<Control>("按钮2").Disabled());  // help stays usable
  EXPECT_EQ(LastDialog().text, T("已成功导出。3个文件"));
  EXPECT_EQ(LastDialog().style, 64);
  EXPECT_EQ(LastDialog().caption, T("导出结束"));
  EXPECT_EQ(dialogs_->Calls().size(), 2u);
}

// Qt sends EnabledChange when a widget's state really changes, so filtering that event records the
// order in which the controls are disabled.
TEST_F(ExportTest, TheWindowIsLockedInItsOrderBeforeTheFirstRow) {
  ReadyToExport();
  struct Recorder : QObject {
    std::vector<std::string>* order;
    bool eventFilter(QObject* object, QEvent* event) override {
      // The event comes after the change and for both directions, so the state is asked to keep
      // the disabling ones.
      if (event->type() == QEvent::EnabledChange && !static_cast<QWidget*>(object)->isEnabled())
        order->push_back(object->objectName().toStdString());
      // Returning false lets the widget handle the event as usual.
      return false;
    }
  };
  std::vector<std::string> order;
  Recorder recorder;
  recorder.order = &order;
  for (const char* name : kLocked) {
    QWidget* widget = WidgetOf(Get<Control>(name));
    // The recorder knows a widget by its object name alone, so the names have to be set before the
    // run.
    widget->setObjectName(name);
    widget->installEventFilter(&recorder);
  }
  bool lockedAtOpen = false;
  Text captionAtOpen;
  int maximumAtOpen = 0;
  onSave = [&](const std::string&) {
    // The caption is empty until the first save fills it, so later saves do not overwrite what was
    // seen then.
    if (!captionAtOpen.empty()) return;
    // 20 names less the four of the automatic row: 16 changes must have arrived before the first
    // document is saved.
    lockedAtOpen = order.size() == std::size(kLocked) - 4;
    captionAtOpen = Get<Button>("开始导出").Caption();
    maximumAtOpen = Get<ProcessBar>("进度条1").Maximum();
  };
  Start();
  std::vector<std::string> expected;
  for (const char* name : kLocked)
    if (!AutomaticRow(name)) expected.push_back(name);
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(lockedAtOpen);
  EXPECT_EQ(captionAtOpen, T("正在导出"));
  EXPECT_EQ(maximumAtOpen, 3);
  for (auto* name : kLocked) WidgetOf(Get<Control>(name))->removeEventFilter(&recorder);
}

// The result is the number of tries that replaced something, and each try fetches Content, Find
// and Replacement anew.
TEST_F(ExportTest, ReplaceInDocumentTriesOnFreshObjectsUntilOneReplaces) {
  ReadyToExport();
  WordDocuments& documents = WordDocumentsOf(*main_, T("Word文档集1"));
  ASSERT_TRUE(documents.Open(T("/t/模板.docx")));
  word_.ClearTranscript();
  // Counted after the document is open, so the document belongs to the baseline and just what the
  // tries leave behind would show.
  const int live = word_.LiveObjects();
  Text find = "#B#";
  Text replacement = T("李四 13800138000");
  // Two tries are allowed, but the first succeeds, so the result is 1 and the transcript holds the
  // lines of a single try.
  EXPECT_EQ(ReplaceInDocument(documents, find, replacement, 2), 1);
  const std::string doc = kDocument;
  Lines once = {
      doc + ".Content", doc + ".Content.Find", doc + ".Content.Find.Replacement",
      doc + ".Content.Find.Replacement.Text := ref \"李四 13800138000\"",
      "call " + doc +
          ".Content.Find.Execute(var \"#B#\", -, -, -, -, -, -, -, var bool false, -, var bool true)"};
  // The first try that replaces ends the tries: a later one could only find marks the replacement brought.
  EXPECT_EQ(word_.Lines(), once);
  EXPECT_EQ(word_.LiveObjects(), live);  // every object of the tries released
  // The replacement goes to Word by reference, and both texts are used again below, so they must
  // come back unchanged.
  EXPECT_EQ(find, "#B#");
  EXPECT_EQ(replacement, T("李四 13800138000"));

  // A mark the document lacks: Execute reports false; no tries, no calls.
  Text other = "#C#";
  EXPECT_EQ(ReplaceInDocument(documents, other, replacement, 10), 0);
  word_.ClearTranscript();
  EXPECT_EQ(ReplaceInDocument(documents, find, replacement, 0), 0);
  EXPECT_TRUE(word_.Steps().empty());

  // A step that fails makes its try fail quietly; the others go on.
  word_.Fail(doc + ".Content", InvokeStatus::Exception);
  EXPECT_EQ(ReplaceInDocument(documents, find, replacement, 3), 0);
  // Lines for deeper objects contain ".Content" as well, so exactly three lines mean that each try
  // stopped at its first step.
  EXPECT_EQ(WordLinesWith(".Content").size(), 3u);
}

TEST_F(ExportTest, EqualNamesGetANumberAndEmptyOrUnsafeNamesArePlainFileNames) {
  ReadyToExport();
  Get<EditBox>("编辑框4").SetContent("8");
  Get<ComboBox>("组合框2").SetCurrentItem(0);
  Get<ComboBox>("组合框3").SetItemText(2, T("第D列内容"));
  Get<ComboBox>("组合框3").SetCurrentItem(2);
  const char* names[] = {"甲", "甲", "甲 (2)", "甲", "", "a/b", ".."};
  for (int r = 2; r <= 8; ++r) Cell("D" + std::to_string(r), names[r - 2]);
  for (int r = 5; r <= 8; ++r) {
    Cell("B" + std::to_string(r), "");
    Cell("C" + std::to_string(r), "");
  }
  Touch("a_b.doc");  // left by an earlier run: replaced
  Start();
  EXPECT_EQ(WordLinesWith(".SaveAs("),
            (Lines{"call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/甲.doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/甲 (2).doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/甲 (2) (2).doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/甲 (3).doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/6.doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/a_b.doc\")",
                   "call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/__.doc\")"}));
  EXPECT_EQ(Files().size(), 7u);
  EXPECT_EQ(LastDialog().text, T("已成功导出。7个文件"));
}

TEST_F(ExportTest, RowsThatAreNotWrittenAreNamedAndNotCounted) {
  ReadyToExport();
  Get<EditBox>("编辑框4").SetContent("6");
  for (const char* cell : {"B5", "C5", "B6", "C6"}) Cell(cell, "");
  // Row 3's save fails although a file of an earlier run stands there; row 5's reports success but leaves no
  // file.
  word_.Fail("call " + std::string(kDocument) + ".SaveAs(\"" + FolderUtf8() + "/2.doc\")",
             InvokeStatus::Exception);
  Touch("2.doc");
  onSave = [&](const std::string& path) {
    if (path.ends_with("/4.doc")) QFile::remove(QString::fromStdString(path));
  };
  Start();
  EXPECT_EQ(LastDialog().text, T("已成功导出。3个文件\r\n以下2行未能导出：第3、5行"));
  EXPECT_EQ(LastDialog().style, 48);
  EXPECT_EQ(Get<Label>("标签19").Caption(), "5 / 5");
  EXPECT_EQ(Get<Button>("开始导出").Caption(), T("导出结束"));
}

// A server that throws (here the store of row 3, as a rename of the written file might) fails that call
// with -18; the run goes on with the next row and ends with its message.
TEST_F(ExportTest, AServerThatThrowsFailsOnlyItsCallAndTheRunGoesOn) {
  ReadyToExport();
  onSave = [&](const std::string& path) {
    if (path.ends_with("/2.doc"))
      throw std::filesystem::filesystem_error("rename", std::make_error_code(std::errc::permission_denied));
  };
  Start();
  EXPECT_EQ(LastDialog().text, T("已成功导出。2个文件\r\n以下1行未能导出：第3行"));
  EXPECT_EQ(Get<Label>("标签19").Caption(), "3 / 3");
  EXPECT_EQ(Get<Button>("开始导出").Caption(), T("导出结束"));
}

TEST_F(ExportTest, ATemplateThatNoLongerOpensLeavesEveryRowUnwrittenAndNoDocumentFilled) {
  ReadyToExport();
  word_.Fail(kOpen, InvokeStatus::Exception);
  Start();
  EXPECT_EQ(word_.Lines(), (Lines{kOpen, kOpen, kOpen}));  // nothing replaced, saved or closed
  EXPECT_TRUE(Files().empty());
  EXPECT_EQ(LastDialog().text, T("未能导出任何文件。\r\n以下3行未能导出：第2至4行"));
  EXPECT_EQ(LastDialog().style, 48);
  EXPECT_EQ(Get<Label>("标签19").Caption(), "3 / 3");
}

// A read that reports an error is no empty cell: the row is not filled from it and gets no document, whether
// the cell is one of the block's or the one the name is made of. An empty cell is an ordinary value.
TEST_F(ExportTest, ARowWhoseCellCannotBeReadIsNotWritten) {
  struct Case {
    const char* what;
    const char* cell;  // fails in row 3
    bool nameFromB;
  };
  const Case cases[] = {
      {"a cell of the block", "C3", false},
      {"the first cell of the block", "B3", false},
      {"the cell of the name, also in the block", "B3", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dialogs_ = &InstallScriptedDialogs();
    ReadyToExport();
    if (c.nameFromB) {
      Get<ComboBox>("组合框4").SetItemText(2, T("第B列内容"));
      Get<ComboBox>("组合框4").SetCurrentItem(2);
    }
    Cell("C4", "");
    excel_.Fail(CellLine(1, c.cell), InvokeStatus::Exception);
    Start();
    EXPECT_EQ(LastDialog().text, T("已成功导出。2个文件\r\n以下1行未能导出：第3行"));
    EXPECT_EQ(LastDialog().style, 48);
    EXPECT_EQ(WordLinesWith(".SaveAs(").size(), 2u);
    const Lines lines = word_.Lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), kOpen), 2);  // the row's template is never opened
    EXPECT_EQ(WordLinesWith("Replacement.Text := ref \"\"").size(), 10u);  // C4, empty, is replaced
    EXPECT_EQ(Files().size(), 2u);
    EXPECT_EQ(Get<Label>("标签19").Caption(), "3 / 3");
    WidgetOf(*main_)->close();
    for (const QString& name : QDir(folder_.path()).entryList(QDir::Files)) QDir(folder_.path()).remove(name);
  }
}

TEST_F(ExportTest, AWindowClosedDuringTheRunStopsItAtItsNextStep) {
  ReadyToExport();
  // Tells after the click whether the window still exists; the fixture's pointer could not be
  // asked safely.
  WindowGuard guard(*main_);
  // A timer of 0 waits for the next round of events, so the window closes after the save has
  // returned and not in the middle of it.
  onSave = [&](const std::string&) { QTimer::singleShot(0, [&] { WidgetOf(*main_)->close(); }); };
  // Just the confirmation is answered; a final message would find no answer and fail the test.
  dialogs_->AnswerMessageBox(kOk);
  Click("开始导出");
  EXPECT_FALSE(guard);
  // The first row was saved and closed; then the destroying handler let go of Word and asked both to quit,
  // and the run opened nothing more and reported nothing.
  const Lines lines = word_.Lines();
  // The line before the last is read next, so fewer than two lines must end the test here.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "call " + std::string(kDocument) + ".Close()");
  EXPECT_EQ(lines.back(), "call Quit()");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), kOpen), 1);
  EXPECT_EQ(excel_.Lines().back(), "call Quit()");
  EXPECT_EQ(dialogs_->Calls().size(), 1u);
  // The name has just its serial part, so the first row is 1.doc, and a file already saved stays.
  EXPECT_EQ(Files(), Texts{"1.doc"});
}

// The template pick handles events while it waits for Word, so the timer fires inside DoubleClick
// and its click meets a pick still under way.
TEST_F(ExportTest, AStartDuringTheWordPicksWaitIsRefused) {
  ReadyToExport();
  std::vector<DialogCall> callsAfterClick;
  QTimer::singleShot(300, [&] {
    Click("开始导出");
    // Copied inside the timer, to keep what was shown at that moment. If the timer had not fired
    // during the pick, the list would be empty and the size check would fail.
    callsAfterClick = dialogs_->Calls();
  });
  dialogs_->AnswerOpenFile(T("/t/模板.docx"));
  DoubleClick("图片框2");
  ASSERT_EQ(callsAfterClick.size(), 1u);  // only the pick's own file dialog
  EXPECT_EQ(callsAfterClick[0].kind, DialogCall::Kind::OpenFile);
  EXPECT_EQ(Get<Button>("开始导出").Caption(), T("开始导出"));
  for (const char* name : kLocked) EXPECT_EQ(Get<Control>(name).Disabled(), AutomaticRow(name)) << name;
  EXPECT_TRUE(WordLinesWith(".SaveAs(").empty());
  // No cell was read, so the start was refused before the confirmation, which needs the first
  // cell.
  EXPECT_TRUE(CellReads().empty());
}

}  // namespace
}  // namespace rc
