// The export end to end in this process: real LibreOffice behind both applications, the real handlers driven
// as a user drives them (scripted dialogs only), a workbook and a template made by the test, and every output
// document read back.
#include <signal.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include <signal.h>

// First: the fixtures below declare rc::testing, which would hide ::testing from the program's fixture.
#include "tests/ui/export_run/rows_fixture.h"

#include "platform/automation/com_object.h"
#include "platform/office/office_servers.h"
#include "platform/office/process/office_process.h"
#include "platform/office/word/word_server.h"
#include "tests/support/office/workbook_fixture.h"
#include "tests/support/office/writer_fixture.h"

namespace rc {
namespace {

using testing::FixtureCell;
using Kind = FixtureCell::Kind;
using Texts = std::vector<Text>;

FixtureCell Number(std::string a, double v) { return {std::move(a), Kind::Number, v, "", ""}; }
FixtureCell Words(std::string a, std::string t) { return {std::move(a), Kind::Text, 0, std::move(t), ""}; }

// n times "长", 3 bytes each on disk.
std::string LongName(int n = 100) {
  std::string name;
  for (int i = 0; i < n; ++i) name += "长";
  return name;
}

// Word 97 documents are OLE compound files.
bool IsWord97(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  char magic[8] = {};
  in.read(magic, 8);
  return std::string(magic, 8) == "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1";
}

// The word-processor application as the program reaches it, every object it hands out wrapped alike, so that
// each successful Documents.Open is told.
class ObservedWord : public DispatchObject {
 public:
  ObservedWord(std::shared_ptr<DispatchObject> inner, std::function<void()> opened)
      : inner_(std::move(inner)), opened_(std::move(opened)) {}
  std::vector<MemberInfo> FindMembers(std::string_view name) override { return inner_->FindMembers(name); }
  InvokeStatus Invoke(const MemberInfo& member, std::vector<InvokeArg>& args, Variant& result) override {
    InvokeStatus status = inner_->Invoke(member, args, result);
    if (status != InvokeStatus::Ok) return status;
    if (result.Type() == VariantType::Object && result.AsObject())
      result = Variant::Object(std::make_shared<ObservedWord>(result.AsObject(), opened_));
    if (member.name == "Open") opened_();
    return status;
  }

 private:
  std::shared_ptr<DispatchObject> inner_;
  std::function<void()> opened_;
};

class ExportEndToEnd : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    RegisterOfficeServers();
    out_ = folder_.Path("输出");
    QDir().mkpath(QString::fromStdString(out_));
  }

  // Header row 1, data from row 2; columns A and G lie outside the block B to F.
  void MakeWorkbook(const std::vector<std::vector<FixtureCell>>& rows) {
    std::vector<FixtureCell> cells;
    for (const auto& row : rows) cells.insert(cells.end(), row.begin(), row.end());
    ASSERT_TRUE(ExcelInstance->CreateApplication());
    ASSERT_TRUE(testing::MakeWorkbook(testing::ProcessOf(ExcelInstance->GetApplication()), Workbook(),
                                      {{"名单", cells}}));
  }
  std::string Workbook() const { return folder_.Path(workbookName_); }
  std::string Template() const { return folder_.Path(templateName_); }

  // The writer office of the test itself starts here: it makes the template and reads the documents back.
  // name may lead into a folder ("输出/模板.doc").
  void MakeTemplate(const std::string& name = "通知模板.docx",
                    const std::string& filter = "MS Word 2007 XML") {
    testing::TemplateSpec spec;
    spec.paragraphs = {{testing::Plain("姓名："), testing::Bold("#B#"), testing::Plain("，电话："),
                        testing::Underlined("#C#")},
                       {testing::Plain("系数 #D#，地址 #E#，备注 #F#。")},
                       {testing::Plain("不替换：#A# #G# #H#")}};
    spec.tableRows = 1;
    spec.tableColumns = 2;
    spec.cells = {{testing::Bold("#B#")}, {testing::Plain("#D#")}};
    MakeTemplate(spec, name, filter);
  }
  void MakeTemplate(const testing::TemplateSpec& spec, const std::string& name, const std::string& filter) {
    templateName_ = name;
    writer_ = std::make_unique<testing::WriterFixture>();
    ASSERT_TRUE(writer_->Ready());
    ASSERT_TRUE(writer_->Make(spec, Template(), filter));
  }

  // The picks, the folder, the rule (part 2 the content of column B), rows first to last of columns B to F.
  void Prepare(int first, int last) {
    Pick();
    dialogs_->AnswerInputBox(Text("b"));
    ChooseItem(Get<ComboBox>("组合框3"), 2);
    SetBlock(first, last);
  }

  // The workbook, the template and the save folder, as the user picks them.
  void Pick() { Pick(Workbook(), Template(), out_); }
  void Pick(const std::string& workbook, const std::string& templ, const std::string& folder) {
    LoadMain();
    dialogs_->AnswerOpenFile(FromUtf8(workbook));
    DoubleClick("图片框1");
    ASSERT_EQ(Get<EditBox>("编辑框1").Content(), T(std::filesystem::path(workbook).filename().string()));
    dialogs_->AnswerOpenFile(FromUtf8(templ));
    DoubleClick("图片框2");
    ASSERT_EQ(Get<EditBox>("编辑框2").Content(), T(std::filesystem::path(templ).filename().string()));
    dialogs_->AnswerBrowseForFolder(FromUtf8(folder));
    ClickControl(Get<Control>("按钮1"));
  }

  // Every entry of the output folder, hidden ones and folders too.
  std::vector<std::string> OutputEntries() const {
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(out_))
      entries.push_back(entry.path().filename().string());
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  // Rows first to last of columns B to F, entered by hand.
  void SetBlock(int first, int last) {
    Get<EditBox>("编辑框3").SetContent(ToText(first));
    Get<EditBox>("编辑框4").SetContent(ToText(last));
    ChooseItem(Get<ComboBox>("组合框_头"), 1);
    Get<ComboBox>("组合框_尾").SetCurrentItem(4);
  }

  // Starts the run, confirms, and returns the final message.
  Text Run() {
    dialogs_->AnswerMessageBox(kOk);
    dialogs_->AnswerMessageBox(kOk);
    ClickControl(Get<Control>("开始导出"));
    EXPECT_EQ(Get<Button>("开始导出").Caption(), T("导出结束"));
    return dialogs_->Calls().back().text;
  }

  std::vector<std::string> OutputFiles() const {
    std::vector<std::string> files;
    for (const QString& name : QDir(QString::fromStdString(out_)).entryList(QDir::Files))
      files.push_back(name.toStdString());
    // In the order of their bytes, whatever collation Qt would apply to names outside the basic plane.
    std::sort(files.begin(), files.end());
    return files;
  }

  testing::TempFolder folder_;
  std::string out_;
  std::unique_ptr<testing::WriterFixture> writer_;
  std::string templateName_ = "通知模板.docx";
  std::string workbookName_ = "名单.xlsx";
};

TEST_F(ExportEndToEnd, EveryRowBecomesADocumentWithItsCellsInPlaceOfTheMarks) {
  const char* const outsideGbk = "\xF0\xA0\x80\x80字";  // U+20000, then 字
  MakeWorkbook({
      {Words("A1", "序号"), Words("B1", "姓名"), Words("C1", "电话"), Words("D1", "系数"),
       Words("E1", "地址"), Words("F1", "备注"), Words("G1", "外")},
      {Number("A2", 1), Words("B2", "张三"), Number("C2", 13800138000.0), Number("D2", 3.14),
       Words("E2", "北京市海淀区"), Words("F2", outsideGbk), Words("G2", "g")},
      {Number("A3", 2), Words("B3", "李四"), Number("C3", 13900139000.0), Number("D3", 2.5),
       Words("E3", "上海"), Words("F3", "无")},
      {Number("A4", 3), Words("B4", "张三"), Number("C4", 10086), Number("D4", 0), Words("E4", "重名"),
       Words("F4", "-")},
      {Number("A5", 4), Words("B5", "甲/乙"), Number("C5", 10010), Number("D5", 1), Words("E5", "斜杠"),
       Words("F5", "-")},
      {Number("A6", 5), Words("B6", LongName()), Number("C6", 3), Number("D6", 2), Words("E6", "太长"),
       Words("F6", "-")},
  });
  MakeTemplate();
  Prepare(2, 6);
  const Text message = Run();

  EXPECT_EQ(message, T("已成功导出。5个文件"));
  EXPECT_EQ(Get<Label>("标签19").Caption(), "5 / 5");
  // A name too long for the file system is cut to fit.
  const std::string longName = LongName(), cut = LongName(83) + ".doc";
  EXPECT_EQ(OutputFiles(),
            (std::vector<std::string>{"张三 (2).doc", "张三.doc", "李四.doc", "甲_乙.doc", cut}));

  struct Expected {
    const char* file;
    std::vector<std::string> present;
    const char* bold;
    const char* underlined;
  };
  const Expected expected[] = {
      {"张三.doc",
       {"姓名：张三，电话：13800138000", "系数 3.14，地址 北京市海淀区，备注 " + std::string(outsideGbk)},
       "张三",
       "13800138000"},
      {"李四.doc",
       {"姓名：李四，电话：13900139000", "系数 2.5，地址 上海，备注 无。"},
       "李四",
       "13900139000"},
      {"张三 (2).doc", {"姓名：张三，电话：10086", "系数 0，地址 重名"}, "张三", "10086"},
      {"甲_乙.doc", {"姓名：甲/乙，电话：10010", "地址 斜杠"}, "甲/乙", "10010"},
      {cut.c_str(), {"姓名：" + longName + "，电话：3", "地址 太长"}, longName.c_str(), "3"},
  };
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    const std::string path = out_ + "/" + e.file;
    EXPECT_TRUE(IsWord97(path));
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(path, content));
    for (const std::string& part : e.present)
      EXPECT_EQ(content.Count(part), 1) << part << "\n" << content.text;
    EXPECT_EQ(content.Count("不替换：#A# #G# #H#"), 1) << content.text;
    for (const char* mark : {"#B#", "#C#", "#D#", "#E#", "#F#"}) EXPECT_EQ(content.Count(mark), 0) << mark;
    // The table's cells too; each mark keeps its formatting.
    EXPECT_EQ(content.Count(e.bold), 2);
    EXPECT_TRUE(content.RunWith(e.bold).bold);
    EXPECT_TRUE(content.RunWith(e.underlined).underline);
    EXPECT_FALSE(content.RunWith(e.underlined).bold);
  }
  // The template itself is untouched.
  testing::DocumentContent original;
  ASSERT_TRUE(writer_->Read(Template(), original));
  EXPECT_EQ(original.Count("#B#"), 2);
}

TEST_F(ExportEndToEnd, ACellHoldingItsOwnMarkIsWrittenOnceNotNestedIntoItself) {
  MakeWorkbook({{Words("B2", "王五"), Words("E2", "x#E#y"), Words("F2", "#B#")},
                {Words("B3", "赵六"), Words("E3", "#E##E#"), Words("F3", "-")}});
  MakeTemplate();
  Prepare(2, 3);
  EXPECT_EQ(Run(), T("已成功导出。2个文件"));
  struct Expected {
    const char* file;
    const char* line;
  } expected[] = {{"王五.doc", "地址 x#E#y，备注 #B#。"}, {"赵六.doc", "地址 #E##E#，备注 -。"}};
  for (const Expected& e : expected) {
    SCOPED_TRACE(e.file);
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(out_ + "/" + e.file, content));
    EXPECT_EQ(content.Count(e.line), 1) << content.text;
  }
}

TEST_F(ExportEndToEnd, ATemplateDeletedAfterThePickLeavesEveryRowReportedAndNoDocument) {
  MakeWorkbook({{Words("B2", "王五")}, {Words("B3", "赵六")}});
  MakeTemplate();
  Prepare(2, 3);
  ASSERT_TRUE(QFile::remove(QString::fromStdString(Template())));
  EXPECT_EQ(Run(), T("未能导出任何文件。\r\n以下2行未能导出：第2至3行"));
  EXPECT_EQ(dialogs_->Calls().back().style, 48);
  EXPECT_TRUE(OutputFiles().empty());
}

// The spreadsheet office ends after the fourth of eight rows: the rows before are written, every later row
// fails without a document (no blank one filled from unread cells) and the final message names them.
TEST_F(ExportEndToEnd, ASpreadsheetOfficeThatEndsMidRunFailsTheRemainingRowsAndNamesThem) {
  std::vector<std::vector<FixtureCell>> rows;
  for (int r = 2; r <= 9; ++r)
    rows.push_back({Words("B" + std::to_string(r), "名" + std::to_string(r)),
                    Words("D" + std::to_string(r), "值" + std::to_string(r))});
  MakeWorkbook(rows);
  MakeTemplate();
  Prepare(2, 9);
  OfficeProcess& calc = testing::ProcessOf(ExcelInstance->GetApplication());
  QTimer killer;
  QObject::connect(&killer, &QTimer::timeout, [&] {
    if (Get<Label>("标签19").Caption() != T("4 / 8")) return;
    killer.stop();
    ASSERT_EQ(kill(calc.Pid(), SIGKILL), 0);
  });
  killer.start(0);
  const Text message = Run();

  EXPECT_EQ(message, T("已成功导出。4个文件\r\n以下4行未能导出：第6至9行"));
  EXPECT_EQ(dialogs_->Calls().back().style, 48);
  EXPECT_EQ(Get<Label>("标签19").Caption(), "8 / 8");
  EXPECT_EQ(OutputFiles(), (std::vector<std::string>{"名2.doc", "名3.doc", "名4.doc", "名5.doc"}));
  for (int r = 2; r <= 5; ++r) {
    const std::string file = "名" + std::to_string(r) + ".doc";
    SCOPED_TRACE(file);
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(out_ + "/" + file, content));
    EXPECT_EQ(content.Count("姓名：名" + std::to_string(r)), 1) << content.text;
    EXPECT_EQ(content.Count("系数 值" + std::to_string(r)), 1) << content.text;
  }
}

TEST_F(ExportEndToEnd, TheDetectionFindsTheBlockOfARealSheet) {
  std::vector<std::vector<FixtureCell>> rows;
  for (int r = 1; r <= 150; ++r) rows.push_back({Number("A" + std::to_string(r), r)});
  rows.push_back({Words("B148", "乙"), Words("C148", "丙"), Number("D148", 4), Words("F148", "gap")});
  rows.push_back({Words("E150", "not the counted row")});
  MakeWorkbook(rows);
  LoadMain();
  dialogs_->AnswerOpenFile(FromUtf8(Workbook()));
  DoubleClick("图片框1");
  ClickControl(Get<Control>("选择框_自动"));
  EXPECT_EQ(Get<EditBox>("编辑框6").Content(), "1");
  EXPECT_EQ(Get<EditBox>("编辑框5").Content(), "150");
  EXPECT_EQ(Get<ComboBox>("组合框_尾1").ItemText(0), "D");
  EXPECT_TRUE(Get<Control>("组合框_头").Disabled());
}

// A header row and 25 data rows. The texts hold characters outside GBK (U+20000, U+20BB7, U+2A6A5); column
// C is a text in odd rows and a number in even ones, column E a date.
struct BlockRow {
  std::string b, c, d, e, f;  // the texts each cell gives
};

BlockRow RowOfBlock(int i) {
  static const char* const surnames[] = {"张", "李", "\xF0\xA0\xAE\xB7", "王", "\xF0\xAA\x9A\xA5"};
  BlockRow row;
  row.b = surnames[i % 5] + std::to_string(i) + "号";
  row.c = i % 2 ? "编号\xF0\xA0\x80\x80" + std::to_string(i) : std::to_string(20240000 + i);
  row.d = std::to_string(3 * i / 2) + (i % 2 ? ".5" : "");
  row.e = "2024/3/" + std::to_string(i);
  row.f = "\xF0\xA0\x80\x80备注" + std::to_string(i);
  return row;
}

// Serial number, "-", column C.
std::string FileOfBlockRow(int i) {
  return (i < 10 ? "0" : "") + std::to_string(i) + "-" + RowOfBlock(i).c + ".doc";
}

std::vector<std::vector<FixtureCell>> BlockWorkbook() {
  std::vector<std::vector<FixtureCell>> rows = {
      {Words("A1", "序号"), Words("B1", "姓名"), Words("C1", "编号"), Words("D1", "系数"),
       Words("E1", "日期"), Words("F1", "备注"), Words("G1", "外")}};
  for (int i = 1; i <= 25; ++i) {
    const std::string r = std::to_string(i + 1);
    const BlockRow row = RowOfBlock(i);
    rows.push_back({Number("A" + r, i),
                    Words("B" + r, row.b),
                    i % 2 ? Words("C" + r, row.c) : Number("C" + r, 20240000 + i),
                    Number("D" + r, i * 1.5),
                    // 2024-03-01 is day 45352 of the sheet's calendar.
                    {"E" + r, Kind::Number, 45351.0 + i, "", "YYYY-MM-DD"},
                    Words("F" + r, row.f),
                    Words("G" + r, "外" + std::to_string(i))});
  }
  return rows;
}

struct TemplateKind {
  const char* name;
  const char* filter;
};

class ExportOfABlock : public ExportEndToEnd, public ::testing::WithParamInterface<TemplateKind> {};

TEST_P(ExportOfABlock, TwentyFiveRowsBecomeTwentyFiveNumberedDocuments) {
  MakeWorkbook(BlockWorkbook());
  MakeTemplate(GetParam().name, GetParam().filter);
  Pick();
  // Serial number (after its notice) + "-" + the content of column C.
  dialogs_->AnswerMessageBox(kOk);
  ChooseItem(Get<ComboBox>("组合框2"), 1);
  dialogs_->AnswerInputBox(Text("-"));
  ChooseItem(Get<ComboBox>("组合框3"), 1);
  dialogs_->AnswerInputBox(Text("C"));
  ChooseItem(Get<ComboBox>("组合框4"), 2);
  SetBlock(2, 26);
  const size_t before = dialogs_->Calls().size();
  const Text message = Run();

  ASSERT_EQ(dialogs_->Calls().size(), before + 2);
  EXPECT_EQ(dialogs_->Calls()[before].text,
            T("从2行到26行，共计25条数据。\r\n\r\n保存位置为：" + out_ + "\r\n数据首行首列的内容为：" +
              RowOfBlock(1).b + "。\r\n\r\n确认开始吗？"));
  EXPECT_EQ(message, T("已成功导出。25个文件"));
  EXPECT_EQ(Get<Label>("标签19").Caption(), "25 / 25");
  EXPECT_EQ(Get<ProcessBar>("进度条1").Position(), 25);

  std::vector<std::string> names;
  for (int i = 1; i <= 25; ++i) names.push_back(FileOfBlockRow(i));
  std::sort(names.begin(), names.end());
  ASSERT_EQ(OutputFiles(), names);

  for (int i = 1; i <= 25; ++i) {
    const BlockRow row = RowOfBlock(i);
    const std::string file = FileOfBlockRow(i);
    SCOPED_TRACE(file);
    const std::string path = out_ + "/" + file;
    EXPECT_TRUE(IsWord97(path));
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(path, content));
    EXPECT_EQ(content.Count("姓名：" + row.b + "，电话：" + row.c), 1) << content.text;
    EXPECT_EQ(content.Count("系数 " + row.d + "，地址 " + row.e + "，备注 " + row.f + "。"), 1)
        << content.text;
    EXPECT_EQ(content.Count("不替换：#A# #G# #H#"), 1) << content.text;
    for (const char* mark : {"#B#", "#C#", "#D#", "#E#", "#F#"}) EXPECT_EQ(content.Count(mark), 0) << mark;
    // In the body and in the table, each mark's formatting stays with its replacement.
    EXPECT_EQ(content.Count(row.b), 2) << content.text;
    EXPECT_TRUE(content.RunWith(row.b).bold);
    EXPECT_TRUE(content.RunWith(row.c).underline);
    EXPECT_FALSE(content.RunWith(row.c).bold);
  }
  testing::DocumentContent original;
  ASSERT_TRUE(writer_->Read(Template(), original));
  EXPECT_EQ(original.Count("#B#"), 2);
}

INSTANTIATE_TEST_SUITE_P(Templates, ExportOfABlock,
                         ::testing::Values(TemplateKind{"通知模板.docx", "MS Word 2007 XML"},
                                           TemplateKind{"通知模板.doc", "MS Word 97"}),
                         [](const ::testing::TestParamInfo<TemplateKind>& info) {
                           return std::string(info.index == 0 ? "Docx" : "Doc");
                         });

// Names from column C alone: a repeated name gets the next free suffix, also when an earlier row's name is
// itself what a suffix makes; a file an earlier run left is replaced.
TEST_F(ExportEndToEnd, RepeatedNamesInAColumnGetSuffixesAndReplaceNoDocumentOfTheRun) {
  const char* const names[] = {"甲", "甲", "乙", "甲", "甲 (2)"};
  std::vector<std::vector<FixtureCell>> rows;
  for (int r = 2; r <= 6; ++r)
    rows.push_back({Words("B" + std::to_string(r), "第" + std::to_string(r) + "行"),
                    Words("C" + std::to_string(r), names[r - 2])});
  MakeWorkbook(rows);
  MakeTemplate();
  {
    std::ofstream left(out_ + "/乙.doc");
    left << "an earlier run's document";
  }
  Pick();
  dialogs_->AnswerInputBox(Text("C"));
  ChooseItem(Get<ComboBox>("组合框4"), 2);
  SetBlock(2, 6);

  EXPECT_EQ(Run(), T("已成功导出。5个文件"));
  EXPECT_EQ(OutputFiles(),
            (std::vector<std::string>{"乙.doc", "甲 (2) (2).doc", "甲 (2).doc", "甲 (3).doc", "甲.doc"}));
  const std::pair<const char*, int> rowOf[] = {
      {"甲.doc", 2}, {"甲 (2).doc", 3}, {"乙.doc", 4}, {"甲 (3).doc", 5}, {"甲 (2) (2).doc", 6}};
  for (const auto& [file, r] : rowOf) {
    SCOPED_TRACE(file);
    const std::string path = out_ + "/" + file;
    EXPECT_TRUE(IsWord97(path));
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(path, content));
    EXPECT_EQ(content.Count("姓名：第" + std::to_string(r) + "行"), 1) << content.text;
  }
}

// "Word.Application" whose office is killed (as a crash would end it) right after the given opens of the
// template; the Word pick makes the first, row n of the run opens the (n + 1)th.
class ExportWithAKilledOffice : public ExportEndToEnd {
 protected:
  void KillAfterOpens(std::set<int> opens) {
    RegisterServer("Word.Application", [this, opens]() -> std::shared_ptr<DispatchObject> {
      std::shared_ptr<DispatchObject> app = StartWordApplication();
      if (!app) return nullptr;
      return std::make_shared<ObservedWord>(app, [this, app, opens] {
        if (opens.count(++opens_))
          if (OfficeProcess* office = OfficeProcessOf(app)) ::kill(office->Pid(), SIGKILL);
      });
    });
  }
  // Rows 2 to 21, named by their cell in column B.
  void MakeTwentyRows() {
    std::vector<std::vector<FixtureCell>> rows;
    for (int r = 2; r <= 21; ++r) rows.push_back({Words("B" + std::to_string(r), "行" + std::to_string(r))});
    MakeWorkbook(rows);
    MakeTemplate();
    Prepare(2, 21);
  }
  // The documents of these sheet rows, each filled with its own row.
  void ExpectDocumentsOf(const std::vector<int>& sheetRows) {
    std::vector<std::string> files;
    for (int r : sheetRows) files.push_back("行" + std::to_string(r) + ".doc");
    std::sort(files.begin(), files.end());
    ASSERT_EQ(OutputFiles(), files);
    for (int r : sheetRows) {
      SCOPED_TRACE(r);
      testing::DocumentContent content;
      ASSERT_TRUE(writer_->Read(out_ + "/行" + std::to_string(r) + ".doc", content));
      EXPECT_EQ(content.Count("姓名：行" + std::to_string(r) + "，"), 1) << content.text;
    }
  }
  int opens_ = 0;
};

// Killed in the middle of row 5 of the run (sheet row 6): that row fails, the next open starts a new office
// and every later row is exported.
TEST_F(ExportWithAKilledOffice, OnlyTheRowInFlightIsLost) {
  KillAfterOpens({6});
  MakeTwentyRows();
  EXPECT_EQ(Run(), T("已成功导出。19个文件\r\n以下1行未能导出：第6行"));
  std::vector<int> written;
  for (int r = 2; r <= 21; ++r)
    if (r != 6) written.push_back(r);
  ExpectDocumentsOf(written);
}

// Killed in rows 3, 5, 7 and 9 of the run (sheet rows 4, 6, 8, 10): three replacements, then every row from
// the fourth end on fails at once.
TEST_F(ExportWithAKilledOffice, AfterThreeReplacementsTheRemainingRowsFail) {
  KillAfterOpens({4, 6, 8, 10});
  MakeTwentyRows();
  EXPECT_EQ(Run(), T("已成功导出。5个文件\r\n以下15行未能导出：第4、6、8、10至21行"));
  ExpectDocumentsOf({2, 3, 5, 7, 9});
  EXPECT_EQ(opens_, 10);  // no open succeeds after the fourth end
}

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The template (or the workbook) kept in the save folder, reached as the user picked it, and rows whose
// name is its own: they get the next free suffixes, and it stays as it was.
struct KeptFile {
  const char* label;
  std::string templ;     // as picked, in the test's folder
  std::string workbook;  // as picked
  std::string folder;    // the save folder as picked
  std::string key;       // the names of rows 2 and 4
};

class ExportBesideItsFiles : public ExportEndToEnd, public ::testing::WithParamInterface<KeptFile> {};

TEST_P(ExportBesideItsFiles, NoDocumentReplacesTheTemplateOrTheWorkbook) {
  const KeptFile& c = GetParam();
  workbookName_ = "名单.xlsx";
  MakeWorkbook({{Words("B2", c.key), Words("C2", "第2行")},
                {Words("B3", "李四"), Words("C3", "第3行")},
                {Words("B4", c.key), Words("C4", "第4行")}});
  const bool templateInFolder = c.templ.find("输出/") == 0;
  MakeTemplate(templateInFolder ? "输出/模板.doc" : "通知模板.doc", "MS Word 97");
  std::filesystem::create_directory_symlink(out_, folder_.Path("链接"));
  if (c.workbook != workbookName_) std::filesystem::rename(Workbook(), folder_.Path(c.workbook));
  const std::string kept = templateInFolder ? Template() : folder_.Path(c.workbook);
  const std::string before = ReadBytes(kept);

  Pick(folder_.Path(c.workbook), folder_.Path(c.templ), folder_.Path(c.folder));
  dialogs_->AnswerInputBox(Text("b"));
  ChooseItem(Get<ComboBox>("组合框3"), 2);
  SetBlock(2, 4);
  EXPECT_EQ(Run(), T("已成功导出。3个文件"));

  EXPECT_EQ(ReadBytes(kept), before);
  std::vector<std::string> files = {c.key + ".doc", c.key + " (2).doc", "李四.doc", c.key + " (3).doc"};
  std::sort(files.begin(), files.end());
  EXPECT_EQ(OutputEntries(), files);
  const std::pair<std::string, int> rowOf[] = {
      {c.key + " (2).doc", 2}, {"李四.doc", 3}, {c.key + " (3).doc", 4}};
  for (const auto& [file, r] : rowOf) {
    SCOPED_TRACE(file);
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(out_ + "/" + file, content));
    EXPECT_EQ(content.Count("电话：第" + std::to_string(r) + "行"), 1) << content.text;
    EXPECT_EQ(content.Count("#B#"), 0) << content.text;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, ExportBesideItsFiles,
    ::testing::Values(KeptFile{"TemplateInTheFolder", "输出/模板.doc", "名单.xlsx", "输出", "模板"},
                      KeptFile{"TemplatePickedThroughDot", "输出/./模板.doc", "名单.xlsx", "输出", "模板"},
                      KeptFile{"FolderPickedThroughALink", "输出/模板.doc", "名单.xlsx", "链接", "模板"},
                      KeptFile{"WorkbookInTheFolder", "通知模板.doc", "输出/名单.xls.doc", "输出",
                               "名单.xls"}),
    [](const ::testing::TestParamInfo<KeptFile>& info) { return std::string(info.param.label); });

std::string Repeated(const std::string& piece, int times) {
  std::string text;
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

// Names up to the file system's 255 bytes are written as they are; longer ones are cut between
// characters, ".doc" and a suffix included, before the suffix is chosen.
TEST_F(ExportEndToEnd, LongNamesAreCutBetweenCharactersToFitTheFileSystem) {
  const std::string emoji = "\xF0\x9F\x98\x80";  // U+1F600, 4 bytes
  const struct {
    std::string cell;
    std::string file;
  } cases[] = {
      {std::string(200, 'a'), std::string(200, 'a') + ".doc"},
      {std::string(238, 'b'), std::string(238, 'b') + ".doc"},
      {std::string(251, 'c'), std::string(251, 'c') + ".doc"},
      {std::string(255, 'd'), std::string(251, 'd') + ".doc"},
      {std::string(300, 'e'), std::string(251, 'e') + ".doc"},
      {std::string(300, 'e'), std::string(247, 'e') + " (2).doc"},
      {Repeated("长", 84), Repeated("长", 83) + ".doc"},
      {Repeated(emoji, 75), Repeated(emoji, 62) + ".doc"},
  };
  std::vector<std::vector<FixtureCell>> rows;
  std::vector<std::string> files;
  int r = 2;
  for (const auto& c : cases) {
    const std::string row = std::to_string(r++);
    rows.push_back({Words("B" + row, c.cell), Words("C" + row, "第" + row + "行")});
    files.push_back(c.file);
  }
  MakeWorkbook(rows);
  MakeTemplate();
  Prepare(2, r - 1);
  EXPECT_EQ(Run(), T("已成功导出。8个文件"));
  std::sort(files.begin(), files.end());
  EXPECT_EQ(OutputEntries(), files);
  r = 2;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    const std::string path = out_ + "/" + c.file;
    EXPECT_TRUE(IsWord97(path));
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(path, content));
    EXPECT_EQ(content.Count("姓名：" + c.cell + "，电话：第" + std::to_string(r++) + "行"), 1)
        << content.text;
  }
}

// A document gets the mode that the umask gives a new file, as any other program's file.
class ExportUnderAUmask : public ExportEndToEnd,
                          public ::testing::WithParamInterface<std::pair<mode_t, mode_t>> {
 protected:
  void TearDown() override {
    umask(saved_);
    ExportEndToEnd::TearDown();
  }
  mode_t saved_ = umask(022);  // the program's own, restored after the test
};

TEST_P(ExportUnderAUmask, DocumentsGetTheModeTheUmaskGives) {
  const auto [mask, mode] = GetParam();
  MakeWorkbook({{Words("B2", "王五")}, {Words("B3", "赵六")}});
  MakeTemplate();
  Prepare(2, 3);
  {
    std::ofstream left(out_ + "/赵六.doc");
    left << "an earlier run's document";
  }
  chmod((out_ + "/赵六.doc").c_str(), 0600);
  umask(mask);
  EXPECT_EQ(Run(), T("已成功导出。2个文件"));
  EXPECT_EQ(OutputEntries(), (std::vector<std::string>{"王五.doc", "赵六.doc"}));
  for (const char* name : {"王五", "赵六"}) {
    const std::string path = out_ + "/" + name + ".doc";
    SCOPED_TRACE(path);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, mode);
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(path, content));
    EXPECT_EQ(content.Count(std::string("姓名：") + name), 1) << content.text;
  }
}

INSTANTIATE_TEST_SUITE_P(Masks, ExportUnderAUmask,
                         ::testing::Values(std::pair<mode_t, mode_t>{022, 0644},
                                           std::pair<mode_t, mode_t>{027, 0640}),
                         [](const ::testing::TestParamInfo<std::pair<mode_t, mode_t>>& info) {
                           return "Umask0" + std::to_string(info.param.first / 8) +
                                  std::to_string(info.param.first % 8);
                         });

// UTF-8 of one code point.
std::string Utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Every control character and the code points at the edges of what a document holds, each in a cell of
// its own row between "a" and "b": the ones a Word 97 document cannot hold are left out (some of them
// ended the word processor in its store), the others reach the document; every row is written.
TEST_F(ExportEndToEnd, CharactersADocumentCannotHoldAreLeftOutAndEveryRowIsWritten) {
  struct Case {
    char32_t code;
    std::string reads;  // what the document reads between "a" and "b"
  };
  std::vector<Case> cases;
  // U+0000 is left aside: the workbook itself cannot hold it (it reads "?").
  for (char32_t c = 1; c < 0x20; ++c) cases.push_back({c, ""});
  cases[0x09 - 1].reads = "\t";
  cases[0x0A - 1].reads = "\n";
  cases[0x0D - 1].reads = "\n";
  for (char32_t c : {0x7F, 0x85, 0x9F, 0xFDD0, 0xFFFC, 0xFFFD, 0xFFFE, 0xFFFF, 0x1FFFE, 0x10FFFF})
    cases.push_back({c, Utf8Of(c)});
  workbookName_ = "名单.xls";
  std::vector<std::vector<FixtureCell>> rows;
  int r = 2;
  for (const Case& c : cases) {
    const std::string row = std::to_string(r++);
    rows.push_back({Words("B" + row, "第" + row + "行"), Words("C" + row, "a" + Utf8Of(c.code) + "b")});
  }
  MakeWorkbook(rows);
  MakeTemplate("通知模板.doc", "MS Word 97");
  Prepare(2, r - 1);
  EXPECT_EQ(Run(), T("已成功导出。") + ToText(static_cast<int>(cases.size())) + T("个文件"));
  EXPECT_EQ(OutputEntries().size(), cases.size());
  r = 2;
  for (const Case& c : cases) {
    const std::string row = std::to_string(r++), file = "第" + row + "行.doc";
    SCOPED_TRACE(file + " U+" + std::to_string(static_cast<unsigned>(c.code)));
    // The workbook holds the character (a CR as LF): the document is what left it out.
    Text address = "C" + row;
    EXPECT_EQ(ExcelInstance->GetRangeText(address, 1),
              FromUtf8("a" + Utf8Of(c.code == 0x0D ? 0x0A : c.code) + "b"));
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(out_ + "/" + file, content));
    EXPECT_EQ(content.Count("，电话：a" + c.reads + "b\n"), 1) << content.text;
  }
}

// A cell's text is never searched for marks again, whatever the columns' order: each document reads as
// the template with every mark put literally in place of its row's cell.
TEST_F(ExportEndToEnd, TextACellBroughtInIsNeverReplacedAgain) {
  const std::vector<std::vector<std::string>> values = {
      // B, C, D, E, F
      {"#C#", "c2", "d2", "", ""},   {"#c#", "x", "#D#", "#F#", "f"}, {"C", "#", "C#", "", "F"},
      {"#D##E#", "", "", "#F", "#"}, {"b", "#B#", "#E#", "e", "#C#"},
  };
  testing::TemplateSpec spec;
  spec.paragraphs = {{testing::Plain("B=#B#|C=#C#|D=#D#|E=#E#|F=#F#")},
                     {testing::Plain("#B##C##D#")},
                     {testing::Plain("##B##|#E##F#")}};
  auto filled = [](std::string text, const std::vector<std::string>& row) {
    std::string out;
    for (size_t i = 0; i < text.size();) {
      if (text[i] == '#' && i + 2 < text.size() && text[i + 2] == '#' && text[i + 1] >= 'B' &&
          text[i + 1] <= 'F') {
        out += row[text[i + 1] - 'B'];
        i += 3;
      } else {
        out += text[i++];
      }
    }
    return out;
  };
  std::vector<std::vector<FixtureCell>> rows;
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string row = std::to_string(i + 2);
    std::vector<FixtureCell> cells = {Words("A" + row, std::to_string(i + 1))};
    for (size_t c = 0; c < 5; ++c)
      if (!values[i][c].empty())
        cells.push_back(Words(std::string(1, static_cast<char>('B' + c)) + row, values[i][c]));
    rows.push_back(cells);
  }
  MakeWorkbook(rows);
  MakeTemplate(spec, "标记模板.docx", "MS Word 2007 XML");
  Pick();
  dialogs_->AnswerMessageBox(kOk);
  ChooseItem(Get<ComboBox>("组合框2"), 1);  // serial numbers
  SetBlock(2, static_cast<int>(values.size()) + 1);
  EXPECT_EQ(Run(), T("已成功导出。") + ToText(static_cast<int>(values.size())) + T("个文件"));
  for (size_t i = 0; i < values.size(); ++i) {
    const std::string file = std::to_string(i + 1) + ".doc";
    SCOPED_TRACE(file);
    testing::DocumentContent content;
    ASSERT_TRUE(writer_->Read(out_ + "/" + file, content));
    std::string expected;
    for (const auto& paragraph : spec.paragraphs) expected += filled(paragraph[0].text, values[i]) + "\n";
    EXPECT_EQ(content.text, expected);
  }
}

}  // namespace
}  // namespace rc
