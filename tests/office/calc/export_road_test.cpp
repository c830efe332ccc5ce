// The member paths of the export through "Excel.Application": open, names, counts, cell texts, quit.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/automation/com_object.h"
#include "platform/office/office_servers.h"
#include "tests/support/office/workbook_fixture.h"

namespace rc {
namespace {
using testing::FixtureCell;
using Kind = FixtureCell::Kind;

// The format decides how a number reads back: 45306 with "YYYY-MM-DD" is expected as a date and 42
// without a format as a plain number.
FixtureCell Number(const char* a, double v, const char* format = "") {
  return {a, Kind::Number, v, "", format};
}
FixtureCell TextCell(const char* a, const char* t) { return {a, Kind::Text, 0, t, ""}; }
// The formula goes in the same field as a cell's text, so the kind alone tells the two apart.
FixtureCell Formula(const char* a, const char* f) { return {a, Kind::Formula, 0, f, ""}; }

const char* kOutsideGbk = "\xF0\xA0\x80\x80\xE5\xAD\x97";  // U+20000 then 字

// Each test gets its own application and a stored workbook that is not open yet. A test that needs
// it calls OpenFixture first, and RangeText then reads whichever workbook is active.
class ExportRoad : public ::testing::Test {
 protected:
  // The order matters: the servers are registered before "Excel.Application" is created by name,
  // and the workbook is made in the process of that application, so app_ must exist by then.
  void SetUp() override {
    RegisterOfficeServers();
    ASSERT_TRUE(ComObject::Create(app_, "Excel.Application"));
    path_ = folder_.Path("数据表.xlsx");
    // A5 is left out on purpose, to have an empty cell inside the used area, and A14 divides by
    // zero, to have an error value. B1, B2, C1, C2 hold 1 to 4 down the columns, which shows the
    // element order of a block.
    ASSERT_TRUE(testing::MakeWorkbook(
        testing::ProcessOf(app_), path_,
        {{"数据",
          {Number("A1", 3.14), Number("A2", 13800138000.0), Number("A3", 45306, "YYYY-MM-DD"),
           TextCell("A4", "张三"), TextCell("A6", kOutsideGbk), Formula("A7", "=0.1+0.2"), Number("A8", 42),
           Formula("A9", "=\"ab\"&\"c\""), Number("A10", 0.5), Number("A11", 0.5208333333333334, "HH:MM"),
           Formula("A12", "=TRUE()"), Number("A13", -7), Formula("A14", "=1/0"), Number("B1", 1),
           Number("B2", 2), Number("C1", 3), Number("C2", 4)}},
         {"Sheet2", {TextCell("A1", "second")}},
         {"第三页", {}}}));
  }
  // Quit goes through app_, so it has to come before Clear lets the object go.
  void TearDown() override {
    app_.Call("Quit");
    app_.Clear();
  }

  // The path is a named variable because Arg::Ref needs something that lives through the call. The
  // result is empty when the file could not be opened.
  ComObject OpenFixture() {
    ComObject workbooks = app_.ReadObject("Workbooks");
    Text path = FromUtf8(path_);
    return workbooks.CallObject("Open", {Arg::Ref(path)});
  }

  // ActiveWorkbook.Sheets.Item(sheet).Range(range).Value read as text.
  Text RangeText(const char* range, int sheet = 1) {
    // Nothing is checked between the steps: with no workbook or a bad sheet index the chain runs
    // on through empty objects and ends in an empty text, which the failure tests rely on.
    ComObject sheets = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets");
    ComObject item = sheets.ReadObject("Item", {Arg::Ref(sheet)});
    Text address = range;
    return item.ReadObject("Range", {Arg::Ref(address)}).ReadText("Value");
  }

  // Declared before app_ and so destroyed after it: the folder outlasts the application that works
  // on its files.
  testing::TempFolder folder_;
  std::string path_;
  ComObject app_;
};

TEST_F(ExportRoad, OpensTheWorkbookAndNamesItAndItsSheets) {
  ComObject workbook = OpenFixture();
  ASSERT_FALSE(workbook.IsEmpty()) << AutomationLastError();
  // Member names are matched without regard to case: "name" here and "Name" in later tests reach
  // the same property.
  EXPECT_EQ(ToUtf8(app_.ReadObject("ActiveWorkbook").ReadText("name")), "数据表.xlsx");
  ComObject sheets = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets");
  EXPECT_EQ(sheets.ReadNumber("Count"), 3);
  std::vector<std::string> names;
  for (int i = 1; i <= 3; ++i)
    names.push_back(ToUtf8(sheets.ReadObject("Item", {Arg::Ref(i)}).ReadText("name")));
  EXPECT_EQ(names, (std::vector<std::string>{"数据", "Sheet2", "第三页"}));
  ComObject active = app_.ReadObject("ActiveSheet");
  EXPECT_EQ(ToUtf8(active.ReadText("name")), "数据");
  EXPECT_EQ(active.ReadNumber("Index"), 1);
  EXPECT_TRUE(app_.Write("Visible", Variant::Bool(false)));
}

TEST_F(ExportRoad, ReadsCellsAsText) {
  // The returned object is dropped at once. The workbook stays open all the same and is reached
  // through ActiveWorkbook.
  ASSERT_FALSE(OpenFixture().IsEmpty());
  struct Case {
    const char* range;
    std::string text;
    // The error expected right after the read. B1:C2 gives -8 because its value is an array, which
    // has no text form; the 0 expected for $A$1 straight after it shows that a good read clears
    // the old error.
    int error;
  } cases[] = {
      {"A1", "3.14", 0}, {"A2", "13800138000", 0}, {"A3", "2024/1/15", 0}, {"A4", "张三", 0},
      {"A5", "", 0},     {"A6", kOutsideGbk, 0},   {"A7", "0.3", 0},       {"A8", "42", 0},
      {"A9", "abc", 0},  {"A10", "0.5", 0},        {"A11", "12:30:00", 0}, {"A12", "True", 0},
      {"A13", "-7", 0},  {"B1:C2", "", -8},        {"$A$1", "3.14", 0},    {"a4", "张三", 0},
  };
  for (const Case& c : cases) {
    // Value is read, not the displayed text, so A11 keeps its seconds despite the format HH:MM:
    // 0.5208333 of a day is 12.5 hours, thus 12:30:00. A7 sums to 0.30000000000000004 as a double
    // and must still read 0.3.
    EXPECT_EQ(ToUtf8(RangeText(c.range)), c.text) << c.range;
    EXPECT_EQ(AutomationLastError(), c.error) << c.range;
  }
  EXPECT_EQ(ToUtf8(RangeText("A1", 2)), "second");
}

// Our reading of a cell matches the automation object model's own, value and type.
TEST_F(ExportRoad, CellValuesMatchTheObjectModel) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject sheet = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets").ReadObject("Item", {1});
  // All fourteen rows, so the empty A5 and the error value in A14 are compared as well.
  for (int row = 1; row <= 14; ++row) {
    Text address = "A" + std::to_string(row);
    // The cell is reached once through Range and once through Cells. The address goes by value
    // here, where RangeText passes it by reference.
    Variant ours = sheet.ReadObject("Range", {address}).ReadVariant("Value");
    Variant model = sheet.ReadObject("Cells", {row, 1}).ReadVariant("Value");
    EXPECT_EQ(ours.Type(), model.Type()) << address;
    EXPECT_TRUE(ours == model) << address << ": " << ours.GetText() << " vs " << model.GetText();
  }
  Variant block = sheet.ReadObject("Range", {"B1:C2"}).ReadVariant("Value");
  ASSERT_EQ(block.Type(), VariantType::Array);
  EXPECT_EQ(block.Extents(), (std::vector<int>{2, 2}));
  // Elements run down the columns: the position is row + 2 * column, counted from 0. C1 is row 0,
  // column 1, and so element 2.
  EXPECT_EQ(block.Elements()[0].GetNumber(), 1);  // B1
  EXPECT_EQ(block.Elements()[1].GetNumber(), 2);  // B2
  EXPECT_EQ(block.Elements()[2].GetNumber(), 3);  // C1
}

// Members that our objects do not answer themselves reach the object model unchanged.
TEST_F(ExportRoad, OtherMembersPassThroughToTheObjectModel) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject sheet = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets").ReadObject("Item", {1});
  ComObject range = sheet.ReadObject("Range", {"A8"});
  EXPECT_EQ(range.ReadText("Text"), "42");
  EXPECT_EQ(range.ReadText("address"), "$A$8");
  EXPECT_TRUE(range.Write("Value", Variant::FromText(T("李四"))));
  // Written through the object model, read back through the Range path of RangeText: both must see
  // the same cell.
  EXPECT_EQ(RangeText("A8"), T("李四"));
  EXPECT_TRUE(range.ReadObject("Font").Write("Bold", true));
  EXPECT_TRUE(range.ReadObject("Font").ReadBool("Bold"));
  EXPECT_TRUE(sheet.Write("Name", Variant::FromText(T("改名"))));
  EXPECT_EQ(ToUtf8(app_.ReadObject("ActiveSheet").ReadText("Name")), "改名");
  EXPECT_EQ(app_.ReadText("Version"), "11.0");
  // The text is ignored; only the error that an unknown member leaves behind counts.
  range.ReadText("NoSuchMember");
  EXPECT_EQ(AutomationLastError(), -3);
}

// The paths of other operations that only the object model answers.
TEST_F(ExportRoad, ObjectModelPathsOfOtherOperations) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject functions = app_.ReadObject("Application").ReadObject("WorksheetFunction");
  Text block = "B1:C2";
  // The range is kept as a Variant so that it can be handed on as an argument: 1 + 2 + 3 + 4 gives
  // 10, and the largest is 4.
  Variant range = app_.ReadVariant("Range", {Arg::Ref(block)});
  EXPECT_EQ(functions.CallNumber("Sum", {range}), 10) << AutomationLastError();
  EXPECT_EQ(functions.CallNumber("Max", {range}), 4) << AutomationLastError();
  ComObject used = app_.ReadObject("ActiveSheet").ReadObject("UsedRange");
  // The used range spans A1 to C14: A14 sets the 14 rows, column C the 3 columns, and the empty A5
  // makes no gap.
  EXPECT_EQ(used.ReadObject("Rows").ReadNumber("Count"), 14);
  EXPECT_EQ(used.ReadObject("Columns").ReadNumber("Count"), 3);
  ComObject sheet = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets").ReadObject("Item", {1});
  // A search starts behind the "after" cell and wraps round, so naming the last cell, A14, makes
  // A1 the first one looked at.
  Text area = "A1:A14", what = T("张三"), after = "A14";
  Variant afterCell = app_.ReadVariant("Range", {Arg::Ref(after)});
  ComObject found = sheet.ReadObject("Range", {Arg::Ref(area)})
                        .CallObject("FIND", {Arg(what), afterCell, -4163, 1, 1, 1, false, false});
  EXPECT_EQ(AutomationLastError(), 0);
  // The two false arguments ask for a relative address, "A4" and not "$A$4".
  EXPECT_EQ(found.ReadText("Address", {false, false}), "A4") << AutomationLastError();
}

// The object model lacks FindNext and FindPrevious: ours continue the last Find, wrapping round.
TEST_F(ExportRoad, FindNextAndFindPreviousContinueTheLastFind) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject sheet = app_.ReadObject("ActiveSheet");
  // Exactly two matches, so each step below can only land on the other one, and two of the four
  // steps have to wrap round the area.
  for (const char* cell : {"C5", "C7"})
    sheet.ReadObject("Range", {cell}).Write("Value", Variant::FromText("x"));
  Text area = "A1:C14", what = "x";
  ComObject range = sheet.ReadObject("Range", {Arg::Ref(area)});
  Variant start = app_.ReadVariant("Range", {"C14"});
  ComObject found = range.CallObject("Find", {Arg(what), start, -4163, 1, 1, 1, false, false});
  ASSERT_EQ(found.ReadText("Address", {false, false}), "C5");
  struct Step {
    const char* member;
    const char* after;
    const char* found;
  } steps[] = {{"FindNext", "C5", "C7"},
               {"FindNext", "C7", "C5"},
               {"FindPrevious", "C7", "C5"},
               {"FindPrevious", "C5", "C7"}};
  for (const Step& step : steps) {
    Text after = step.after;
    Variant cell = app_.ReadVariant("Range", {Arg::Ref(after)});
    // The range is fetched anew for each step instead of reusing the one Find was called on: the
    // last search must be remembered beyond a single range object.
    EXPECT_EQ(app_.ReadObject("Range", {Arg::Ref(area)})
                  .CallObject(step.member, {cell})
                  .ReadText("Address", {false, false}),
              step.found)
        << step.member << " after " << step.after << ": " << AutomationLastError();
  }
  Text none = "nowhere";
  range.CallObject("Find", {Arg(none), start, -4163, 1});
  // The failed Find has replaced the remembered search. Had "x" still been in force, this would
  // find C5. No match is an empty object, not an error.
  EXPECT_TRUE(range.CallObject("FindNext", {start}).IsEmpty());
  EXPECT_EQ(AutomationLastError(), 0);
}

// The filter mode and ShowAllData, which the object model has on a worksheet only, on the application.
TEST_F(ExportRoad, FilterModeAndShowAllDataActOnTheActiveSheet) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  EXPECT_FALSE(app_.ReadBool("AutoFilterMode"));
  EXPECT_EQ(AutomationLastError(), 0);
  // Row 1 serves as the header of the filter. Of the rows below it only A8 holds 42, so row 4 is
  // hidden and row 8 stays.
  Text block = "A1:A13", criterion = "42";
  app_.ReadObject("Range", {Arg::Ref(block)}).Call("AutoFilter", {1, Arg(criterion)});
  ASSERT_EQ(AutomationLastError(), 0);
  auto hidden = [&](const char* cell) {
    return app_.ReadObject("Range", {cell}).ReadObject("EntireRow").ReadBool("Hidden");
  };
  EXPECT_TRUE(app_.ReadBool("AutoFilterMode"));
  EXPECT_TRUE(hidden("A4"));
  EXPECT_FALSE(hidden("A8"));
  app_.Call("ShowAllData");
  EXPECT_EQ(AutomationLastError(), 0);
  EXPECT_FALSE(hidden("A4"));
  EXPECT_FALSE(hidden("A8"));
  EXPECT_TRUE(app_.Write("AutoFilterMode", false));
  EXPECT_FALSE(app_.ReadBool("AutoFilterMode"));
}

TEST_F(ExportRoad, BadSheetIndicesAndAddressesReadAsEmptyText) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  // The sheets count from 1 and there are three, so 0 and 4 are the nearest indices outside on
  // either side.
  for (int sheet : {0, 4, -1}) {
    EXPECT_EQ(RangeText("A1", sheet), "") << sheet;
    EXPECT_NE(AutomationLastError(), 0) << sheet;
  }
  EXPECT_EQ(RangeText("not an address"), "");
  EXPECT_NE(AutomationLastError(), 0);
}

// OpenFixture is not called here: SetUp stored the file but left no workbook active.
TEST_F(ExportRoad, NoWorkbookGivesEmptyAnswers) {
  EXPECT_TRUE(app_.ReadObject("ActiveWorkbook").IsEmpty());
  EXPECT_EQ(app_.ReadObject("ActiveSheet").ReadText("name"), "");
  EXPECT_EQ(RangeText("A1"), "");
}

TEST_F(ExportRoad, FilesThatCannotBeOpenedGiveAnEmptyObject) {
  std::string corrupt = folder_.Path("corrupt.xlsx");
  FILE* f = fopen(corrupt.c_str(), "w");
  fputs("this is no workbook", f);
  fclose(f);
  std::string locked = folder_.Path("locked.xls");
  // The last argument is the password, without which the first attempt to open this file below
  // must fail.
  ASSERT_TRUE(testing::MakeWorkbook(testing::ProcessOf(app_), locked, {{"S", {Number("A1", 1)}}}, "secret"));
  ComObject workbooks = app_.ReadObject("Workbooks");
  for (const std::string& path : {folder_.Path("missing.xlsx"), corrupt, locked}) {
    Text text = FromUtf8(path);
    EXPECT_TRUE(workbooks.CallObject("Open", {Arg::Ref(text)}).IsEmpty()) << path;
    EXPECT_NE(AutomationLastError(), 0) << path;
  }
  Text text = FromUtf8(locked), password = "secret";
  // Arguments go by position: the three empty ones hold the places of optional arguments left out,
  // so that the password arrives fifth and sixth.
  ComObject opened = workbooks.CallObject(
      "Open", {Arg::Ref(text), Arg(), Arg(), Arg(), Arg::Ref(password), Arg::Ref(password)});
  ASSERT_FALSE(opened.IsEmpty()) << AutomationLastError();
  EXPECT_EQ(RangeText("A1"), "1");
}

TEST_F(ExportRoad, SaveAsStoresTheFormatTheExtensionNames) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject workbook = app_.ReadObject("ActiveWorkbook");
  struct Case {
    const char* name;
    std::string magic;
  } cases[] = {{"copy.xls", "\xD0\xCF\x11\xE0"}, {"copy.xlsx", "PK"}};
  for (const Case& c : cases) {
    Text target = FromUtf8(folder_.Path(c.name));
    workbook.Call("SaveAs", {Arg::Ref(target)});
    EXPECT_EQ(AutomationLastError(), 0) << c.name;
    FILE* f = fopen(folder_.Path(c.name).c_str(), "rb");
    ASSERT_TRUE(f) << c.name;
    // Sized by the expected magic, so four bytes are compared for the xls file and two for the
    // xlsx file.
    std::string head(c.magic.size(), '\0');
    EXPECT_EQ(fread(head.data(), 1, head.size(), f), head.size());
    fclose(f);
    EXPECT_EQ(head, c.magic) << c.name;
  }
  // Reopening proves that the files hold the data and not just the right first bytes. The last
  // round leaves copy.xlsx active, and the Save below depends on that.
  for (const Case& c : cases) {
    Text target = FromUtf8(folder_.Path(c.name));
    ASSERT_FALSE(app_.ReadObject("Workbooks").CallObject("Open", {Arg::Ref(target)}).IsEmpty()) << c.name;
    EXPECT_EQ(ToUtf8(app_.ReadObject("ActiveWorkbook").ReadText("Name")), c.name);
    EXPECT_EQ(RangeText("A4"), T("张三")) << c.name;
    // A date again and not 45306: the number format was stored too.
    EXPECT_EQ(RangeText("A3"), "2024/1/15") << c.name;
    ComObject sheets = app_.ReadObject("ActiveWorkbook").ReadObject("Sheets");
    EXPECT_EQ(sheets.ReadNumber("Count"), 3) << c.name;
    EXPECT_EQ(ToUtf8(sheets.ReadObject("Item", {3}).ReadText("Name")), "第三页") << c.name;
  }
  // Save writes over the workbook's own file, in its own format.
  app_.ReadObject("Range", {"A1"}).Write("Value", 7);
  app_.ReadObject("ActiveWorkbook").Call("Save");
  EXPECT_EQ(AutomationLastError(), 0);
  Text copy = FromUtf8(folder_.Path("copy.xlsx"));
  // Closed without saving again and then reopened, so the 7 read below comes from the disk and not
  // from the workbook in memory.
  app_.ReadObject("ActiveWorkbook").Call("Close", {false});
  ASSERT_FALSE(app_.ReadObject("Workbooks").CallObject("Open", {Arg::Ref(copy)}).IsEmpty());
  EXPECT_EQ(RangeText("A1"), "7");
  // Only the two stored files are left: no temporary file stands beside them.
  int files = 0;
  for (auto& entry : std::filesystem::directory_iterator(folder_.Path(""))) files += entry.is_regular_file();
  // The workbook SetUp made lies in the same folder, hence three: that one, copy.xls and
  // copy.xlsx.
  EXPECT_EQ(files, 3);
}

TEST_F(ExportRoad, SaveAsWhereNoFileCanBeMadeFailsWithoutCreatingAFolder) {
  ASSERT_FALSE(OpenFixture().IsEmpty());
  ComObject workbook = app_.ReadObject("ActiveWorkbook");
  const std::string missing = folder_.Path("missing") + "/copy.xls";
  const std::string underFile = path_ + "/copy.xlsx";
  // Three different reasons to fail: the folder does not exist, the supposed folder is a regular
  // file, and the folder exists but takes no new files.
  for (const std::string& path : {missing, underFile, std::string("/proc/copy.xls")}) {
    Text target = FromUtf8(path);
    workbook.Call("SaveAs", {Arg::Ref(target)});
    EXPECT_NE(AutomationLastError(), 0) << path;
    // A path below a regular file counts as not existing here; exists does not throw for it.
    EXPECT_FALSE(std::filesystem::exists(path)) << path;
  }
  EXPECT_FALSE(std::filesystem::exists(folder_.Path("missing")));
  // The office is still answering.
  EXPECT_EQ(RangeText("A4"), T("张三"));
}

}  // namespace
}  // namespace rc
