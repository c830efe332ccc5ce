// The two pickers on real files through the real servers: the workbook's name and sheets, the template's
// name and path, and the failure texts for a workbook that does not open and a template that is gone.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <unistd.h>
#include <QtTest/QTest>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <thread>

#include "app/globals.h"
#include "app/handler_table.h"
#include "app/startup.h"
#include "app/word_unit_types.h"
#include "platform/office/office_servers.h"
#include "platform/ui/runtime.h"
#include "platform/ui/units.h"
#include "platform/ui/window.h"
#include "platform/ui/window_state.h"
#include "tests/support/office/workbook_fixture.h"
#include "tests/support/ui/scripted_dialogs.h"

namespace rc {
namespace {

namespace fs = std::filesystem;
using Texts = std::vector<Text>;

// Office processes among this process's descendants.
int OfficeDescendants() {
  // The whole process table is collected before it is searched, since a child may be listed before
  // its parent. Entries such as /proc/self repeat a pid and merely overwrite the same key.
  std::map<int, std::pair<int, std::string>> parentAndName;
  for (const auto& entry : fs::directory_iterator("/proc")) {
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    // Entries of /proc that are not processes, and processes that end during the scan, give no
    // line and are skipped.
    if (!std::getline(in, stat)) continue;
    // The last closing bracket is taken because a process name may itself contain brackets.
    const size_t open = stat.find('('), close = stat.rfind(')');
    if (open == std::string::npos || close == std::string::npos) continue;
    int pid = std::atoi(stat.c_str());
    // In "42 (soffice.bin) S 7" the bracket is at index 15, so index 19 is the 7: bracket, space,
    // state letter and space are stepped over.
    int ppid = std::atoi(stat.c_str() + close + 4);  // ") S ppid"
    parentAndName[pid] = {ppid, stat.substr(open + 1, close - open - 1)};
  }
  int count = 0;
  for (const auto& [pid, info] : parentAndName) {
    // With position 0, rfind matches only at the start of the name, so "soffice.bin" counts as
    // well as "soffice".
    if (info.second.rfind("soffice", 0) != 0 && info.second.rfind("oosplash", 0) != 0) continue;
    // Climbs from the parent towards process 1 until it meets this test program. Testing count(p)
    // first ends the climb at a parent missing from the snapshot and keeps operator[] from
    // inserting into the map while it is being iterated.
    for (int p = info.first; p > 1 && parentAndName.count(p); p = parentAndName[p].first) {
      if (p == getpid()) {
        ++count;
        break;
      }
    }
  }
  return count;
}

// Waits (generously: the machine may be loaded) until no office process of this test is left.
int OfficeDescendantsAfterWaiting() {
  // A steady clock keeps the limit at 60 seconds even if the system time is changed during the
  // wait.
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (OfficeDescendants() > 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  // Scans once more, so after a timeout the caller sees how many processes are still there.
  return OfficeDescendants();
}

// Brings up the application's main window with its handlers bound and the file dialogs answered by
// script, so that a pick runs from the mouse click through to the office servers.
class PickersOnOffice : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterOfficeServers();
    StartRuntime();
    dialogs_ = &InstallScriptedDialogs();
    RegisterWordUnitTypes();
    BindHandlers();
    InitGlobals();
    ASSERT_TRUE(LoadWindow("main_window")) << LastLoadError().toStdString();
    main_ = FindLoadedWindow("main_window");
  }

  void TearDown() override {
    // Both tests close the window themselves, and a failed load leaves main_ null, so the pointer
    // is used only while a window of that name is still loaded.
    if (FindLoadedWindow("main_window")) WidgetOf(*main_)->close();
    // No event loop runs here, so deferred deletions are carried out explicitly, before the
    // globals are released.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReleaseGlobals();
  }

  template <class U>
  U& Get(const char* name) const {
    return main_->Get<U>(T(name));
  }
  Texts Items(const char* name) const {
    ComboBox& box = Get<ComboBox>(name);
    Texts items;
    for (int i = 0; i < box.ItemCount(); ++i) items.push_back(box.ItemText(i));
    return items;
  }
  void Pick(const char* icon, const std::string& path) {
    // The answer has to be in place before the double click, because QTest delivers the mouse
    // events during the call.
    dialogs_->AnswerOpenFile(FromUtf8(path));
    QWidget* widget = WidgetOf(Get<PicBox>(icon));
    QTest::mouseDClick(widget, Qt::LeftButton);
    QTest::mouseRelease(widget, Qt::LeftButton);
  }

  testing::TempFolder folder_;
  ScriptedDialogs* dialogs_ = nullptr;
  Window* main_ = nullptr;
};

TEST_F(PickersOnOffice, AWorkbookShowsItsNameAndSheetsAndOneThatDoesNotOpenIsReported) {
  const std::string path = folder_.Path("名单 表.xlsx");
  {
    // Confined to a block, so this office has been told to quit and its holder released before the
    // pick starts one of its own.
    ComObject maker;
    ASSERT_TRUE(ComObject::Create(maker, "Excel.Application"));
    ASSERT_TRUE(
        testing::MakeWorkbook(testing::ProcessOf(maker), path, {{"人员", {}}, {"Sheet2", {}}, {"汇总", {}}}));
    maker.Call("Quit");
  }
  Pick("图片框1", path);
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("名单 表.xlsx"));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 0x8000);
  const Texts sheets = {T("人员"), "Sheet2", T("汇总")};
  EXPECT_EQ(Items("组合框1"), sheets);
  EXPECT_EQ(Get<ComboBox>("组合框1").CurrentItem(), 0);
  // The program's own folder comes first, followed by the folder of the picked workbook.
  EXPECT_EQ(Items("组合框5"), (Texts{ProgramFolder(), FromUtf8(fs::path(path).parent_path().string())}));

  const std::string corrupt = folder_.Path("坏.xlsx");
  // The temporary stream is closed at the end of this statement, so the text is on disk before the
  // pick opens the file.
  std::ofstream(corrupt) << "this is no workbook";
  Pick("图片框1", corrupt);
  EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("Excel工作簿打开失败。"));
  EXPECT_EQ(Get<EditBox>("编辑框1").TextColor(), 255);
  // The sheets of the workbook picked before must not stay on offer after the failure.
  EXPECT_EQ(Items("组合框1"), Texts{});

  // Closing asks the Excel held last to quit; the one before was let go when the second pick replaced it.
  EXPECT_GT(OfficeDescendants(), 0);
  WidgetOf(*main_)->close();
  // The processes may outlive the close for a moment, so this polls. The check above for more than
  // zero keeps the result from passing merely because no office was ever started.
  EXPECT_EQ(OfficeDescendantsAfterWaiting(), 0);
}

// The test's folder mounted over itself without write access, for as long as it lives.
class ReadOnlyMount {
 public:
  explicit ReadOnlyMount(const std::string& folder) : folder_(folder) {
    mounted_ = mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0;
    if (mounted_)
      readOnly_ = mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr) == 0;
  }
  ~ReadOnlyMount() {
    if (mounted_) umount2(folder_.c_str(), MNT_DETACH);
  }
  bool Ready() const { return readOnly_; }

 private:
  std::string folder_;
  bool mounted_ = false;
  bool readOnly_ = false;
};

// Opened for reading alone where editing is refused: a file of mode 444 (which root may still write) and a
// file on a read-only mount; the name, the sheets and the cells are read as from any other workbook.
TEST_F(PickersOnOffice, AWorkbookTheUserMayOnlyReadIsPickedAndRead) {
  for (const bool mounted : {false, true}) {
    SCOPED_TRACE(mounted ? "a read-only mount" : "mode 444");
    const std::string folder = folder_.Path(mounted ? "挂载" : "权限");
    fs::create_directory(folder);
    const std::string path = folder + "/只读.xlsx";
    {
      ComObject maker;
      ASSERT_TRUE(ComObject::Create(maker, "Excel.Application"));
      ASSERT_TRUE(testing::MakeWorkbook(testing::ProcessOf(maker), path,
                                        {{"名单", {{"A1", testing::FixtureCell::Kind::Text, 0, "甲", ""}}}}));
      maker.Call("Quit");
    }
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    std::optional<ReadOnlyMount> readOnly;
    if (mounted) {
      readOnly.emplace(folder);
      ASSERT_TRUE(readOnly->Ready()) << strerror(errno);
    }
    Pick("图片框1", path);
    EXPECT_EQ(Get<EditBox>("编辑框1").Content(), T("只读.xlsx"));
    EXPECT_EQ(Items("组合框1"), Texts{T("名单")});
    Text a1 = "A1";
    EXPECT_EQ(ExcelInstance->GetRangeText(a1, 1), T("甲"));
    ExcelInstance->QuitApplication();
  }
}

TEST_F(PickersOnOffice, ATemplateShowsItsNameAndKeepsItsPathAndOneThatIsGoneIsReported) {
  const std::string path = folder_.Path("通知 模板.docx");
  // A copy is used because the test deletes the file further down; its name also brings a space
  // and Chinese characters into the path.
  fs::copy_file(RC_SAMPLES "/sample_template.docx", path);
  Pick("图片框2", path);
  EXPECT_EQ(Get<EditBox>("编辑框2").Content(), T("通知 模板.docx"));
  EXPECT_EQ(Get<EditBox>("编辑框2").TextColor(), 0x800000);
  EXPECT_EQ(WordTemplatePath, FromUtf8(path));

  fs::remove(path);
  Pick("图片框2", path);
  EXPECT_EQ(Get<EditBox>("编辑框2").Content(), T("Word文档打开失败。"));
  EXPECT_EQ(Get<EditBox>("编辑框2").TextColor(), 255);
  EXPECT_EQ(WordTemplatePath, FromUtf8(path));  // kept from the pick that opened it

  EXPECT_GT(OfficeDescendants(), 0);
  WidgetOf(*main_)->close();
  EXPECT_EQ(OfficeDescendantsAfterWaiting(), 0);
}

}  // namespace
}  // namespace rc
