// The application and its active window: settings, window display, information, dialogs and actions, each
// read back from the office's own view, window, document and configuration.
#include <unistd.h>

#include <com/sun/star/sheet/MoveDirection.hpp>
#include <filesystem>

#include "excel/message_boxes.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/office_servers.h"
#include "tests/office/excel_engine/application_reader.h"
#include "tests/office/excel_engine/engine_table.h"

namespace rc::testing {
namespace {

namespace uno = css::uno;

// The node whose Grammar value says in which syntax formulas are written and read.
constexpr const char* kSyntaxPath = "/org.openoffice.Office.Calc/Formula/Syntax";
// The node with the user's given name and surname, from which the application's user name is put
// together.
constexpr const char* kUserPath = "/org.openoffice.UserProfile/Data";

// Keeps the boxes the operation shows, instead of showing them.
class KeptBoxes : public MessageBoxes {
 public:
  // Installs itself for its own lifetime and puts the previous handler back at the end. Nested
  // objects therefore have to end in reverse order, as locals in a scope do.
  KeptBoxes() : previous_(GetMessageBoxes()) { SetMessageBoxes(this); }
  ~KeptBoxes() override { SetMessageBoxes(previous_); }
  // Records the text alone and returns at once, so the operation goes on without waiting for
  // anybody to answer.
  int ShowMessageBox(const Text& text, int, const Text&) override {
    shown.push_back(ToUtf8(text));
    return 0;
  }
  std::vector<std::string> shown;

 private:
  // Borrowed, not owned: it has to outlive this object, which hands it back in the destructor.
  MessageBoxes* previous_;
};

// Builds a new reader at each call, because a reader stays with the document that was in front
// when it was made. EXPECT is used since ASSERT cannot stand in a function that returns a value.
ViewReader View(EngineTable& t) {
  ViewReader view(t.Office());
  EXPECT_TRUE(view.IsOpen());
  return view;
}

template <class T>
T As(const uno::Any& any) {
  // If the Any holds an unsuitable type, the value-initialised T is returned, so T has to fit the
  // property: float for CharHeight, sal_Int16 for ZoomValue.
  T value{};
  any >>= value;
  return value;
}

std::string Utf8Of(const uno::Any& any) { return ToUtf8String(As<rtl::OUString>(any)); }

// Gives 0 if the setting holds no number.
sal_Int32 Grammar(EngineTable& t) {
  sal_Int32 grammar = 0;
  OfficeSetting(t.Office(), kSyntaxPath, "Grammar") >>= grammar;
  return grammar;
}

// The caption operations alike: the caption is the title of the document's window.
void CaptionRow(EngineTable& t, const std::function<bool(ExcelApp&, Text&)>& write) {
  // The caption is Chinese, so the check also covers its conversion to UTF-8 and back.
  Text caption = T("工资导出");
  EXPECT_TRUE(write(t.Excel(), caption));
  EXPECT_EQ(View(t).FrameTitle(), "工资导出");
}

// The window switches that hide with the flag omitted, show with it given false.
void SwitchRow(EngineTable& t, const std::function<bool(ExcelApp&, OptionalParameter<bool>)>& write,
               const std::function<bool(const ViewReader&)>& shown) {
  // The empty braces are an omitted parameter, which is not the same as false: omitted hides, and
  // false shows. Showing comes second, so the switch ends in the visible state.
  EXPECT_TRUE(write(t.Excel(), {}));
  EXPECT_FALSE(shown(View(t)));
  EXPECT_TRUE(write(t.Excel(), false));
  EXPECT_TRUE(shown(View(t)));
}

// Most of these operations report success by their return value; those that return nothing are
// checked through AutomationLastError(). The view is fetched anew after each step.
const EngineRow kRows[] = {
    // Settings of the application.
    {"SetApplicationCaption",
     [](EngineTable& t) { CaptionRow(t, [](ExcelApp& e, Text& c) { return e.SetApplicationCaption(c); }); }},
    {"SetStatusBarText",
     [](EngineTable& t) {
       // The office shows the text on the status indicator of the document's window, which tells nothing
       // back: the call is accepted and the document stays as it was.
       Text text = T("正在导出");
       t.Excel().SetStatusBarText(text, 0);
       EXPECT_EQ(AutomationLastError(), 0);
       // Cleared so that an error left by the first call cannot be taken for one of the second.
       SetAutomationLastError(0);
       t.Excel().SetStatusBarText({}, 0);  // omitted: no call at all
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名");
     }},
    {"SetApplicationCaptionOpt",
     [](EngineTable& t) {
       CaptionRow(t, [](ExcelApp& e, Text& c) { return e.SetApplicationCaptionOpt(c); });
     }},
    {"SetApplicationWindowState",
     [](EngineTable& t) {
       // The office's window has no maximised state without a screen: the write reports that it failed.
       EXPECT_FALSE(t.Excel().SetApplicationWindowState(-4137));
       EXPECT_FALSE(View(t).WindowMaximized());
       // The normal state can be set without a screen, so this write succeeds, and the window is
       // then neither maximised nor minimised.
       EXPECT_TRUE(t.Excel().SetApplicationWindowState(-4143));  // normal
       EXPECT_FALSE(View(t).WindowMaximized());
       EXPECT_FALSE(View(t).WindowMinimized());
       // A number that is no window state is refused by the return value.
       EXPECT_FALSE(t.Excel().SetApplicationWindowState(12345));
     }},
    {"SetCalculationMode",
     [](EngineTable& t) {
       // Here 0 switches automatic calculation off and 1 switches it on; the row ends with it on.
       EXPECT_TRUE(t.Excel().SetCalculationMode(0));
       EXPECT_FALSE(View(t).AutomaticCalculation());
       EXPECT_TRUE(t.Excel().SetCalculationMode(1));
       EXPECT_TRUE(View(t).AutomaticCalculation());
     }},
    {"SetApplicationCaption2",
     [](EngineTable& t) { CaptionRow(t, [](ExcelApp& e, Text& c) { return e.SetApplicationCaption2(c); }); }},
    // The office keeps these three switches on its application object, with nothing of its own to show them
    // (a headless office asks nothing and has no pointer or task bar on a screen): read back there.
    {"SetDisplayAlerts",
     [](EngineTable& t) {
       // Switched off first and back on at the end, so the application object is not left with its
       // alerts suppressed.
       EXPECT_TRUE(t.Excel().SetDisplayAlerts(false));
       EXPECT_FALSE(t.Excel().GetApplication().ReadBool("DisplayAlerts"));
       EXPECT_TRUE(t.Excel().SetDisplayAlerts(true));
     }},
    {"SetSheetsInNewWorkbook",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetSheetsInNewWorkbook(3));
       // The number goes into the office's configuration, which is why it takes effect for
       // workbooks created afterwards and not for the open one.
       EXPECT_EQ(As<sal_Int32>(
                     OfficeSetting(t.Office(), "/org.openoffice.Office.Calc/Defaults/Sheet", "SheetCount")),
                 3);
       // The new workbook comes to the front, so the sheet names read next are its own: three
       // sheets for a count of 3.
       t.Excel().GetApplication().ReadObject("Workbooks").Call("Add");
       EXPECT_EQ(t.Read().SheetNames(), (std::vector<std::string>{"Sheet1", "Sheet2", "Sheet3"}));
       // A workbook needs at least one sheet, so 0 is refused. The count then goes back to 1,
       // which a second new workbook confirms.
       EXPECT_FALSE(t.Excel().SetSheetsInNewWorkbook(0));
       EXPECT_TRUE(t.Excel().SetSheetsInNewWorkbook(1));
       t.Excel().GetApplication().ReadObject("Workbooks").Call("Add");
       EXPECT_EQ(t.Read().SheetNames().size(), 1u);
     }},
    {"SetMoveAfterReturnDirection",
     [](EngineTable& t) {
       auto settings = GlobalSheetSettings(t.Office());
       // Moving is switched off first, so the operation has to switch it on besides setting the
       // direction.
       settings->setMoveSelection(false);
       Text right = T("右"), up = T("上"), other = T("斜");
       EXPECT_TRUE(t.Excel().SetMoveAfterReturnDirection(right));
       EXPECT_TRUE(settings->getMoveSelection());
       EXPECT_EQ(settings->getMoveDirection(), css::sheet::MoveDirection::RIGHT);
       EXPECT_TRUE(t.Excel().SetMoveAfterReturnDirection(up));
       EXPECT_EQ(settings->getMoveDirection(), css::sheet::MoveDirection::UP);
       // A word that names no direction writes 0, which the application refuses.
       settings->setMoveSelection(false);
       EXPECT_FALSE(t.Excel().SetMoveAfterReturnDirection(other));
       // The switch and the direction are separate settings: moving is on although the call
       // failed, and the direction is still the one from the last successful call.
       EXPECT_TRUE(settings->getMoveSelection());
       EXPECT_EQ(settings->getMoveDirection(), css::sheet::MoveDirection::UP);
       // The direction is shared by the whole office, so it is set to down again and not left at
       // up.
       settings->setMoveDirection(css::sheet::MoveDirection::DOWN);
     }},
    {"SetScreenUpdating",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetScreenUpdating(false));
       EXPECT_TRUE(View(t).ControllersLocked());
       // The lock has to be released again, or the views would go on not showing changes.
       EXPECT_TRUE(t.Excel().SetScreenUpdating(true));
       EXPECT_FALSE(View(t).ControllersLocked());
     }},
    {"SetReferenceStyle",
     [](EngineTable& t) {
       // The syntax found at the start is the expected value for A1, so no number has to be fixed
       // for it.
       const sal_Int32 before = Grammar(t);
       Text r1c1 = "R1C1", a1 = "A1", lower = "r1c1";
       EXPECT_TRUE(t.Excel().SetReferenceStyle(r1c1));
       EXPECT_EQ(Grammar(t), 2);  // the office's R1C1 syntax
       EXPECT_TRUE(t.Excel().SetReferenceStyle(a1));
       EXPECT_EQ(Grammar(t), before);
       // Installed just before the call that is refused, so its message is recorded and not shown.
       // The comparison is case-sensitive: "r1c1" does not count as "R1C1".
       KeptBoxes boxes;
       EXPECT_FALSE(t.Excel().SetReferenceStyle(lower));
       EXPECT_EQ(boxes.shown, std::vector<std::string>{"请输入A1或R1C1"});
       EXPECT_EQ(Grammar(t), before);
     }},
    {"SetStandardFont",
     [](EngineTable& t) {
       Text font = T("宋体");
       EXPECT_TRUE(t.Excel().SetStandardFont(font));
       // The office keeps separate fonts for Western and for Asian text, so a standard font has to
       // be written to both properties of the default style.
       EXPECT_EQ(Utf8Of((View(t).DefaultCellStyleProperty("CharFontName"))), "宋体");
       EXPECT_EQ(Utf8Of((View(t).DefaultCellStyleProperty("CharFontNameAsian"))), "宋体");
       // The cell has no font of its own and takes the one of the default style, so changing the
       // style reaches it.
       EXPECT_EQ(Utf8Of((t.Read().RangeProperty(1, "A2", "CharFontName"))), "宋体");
     }},
    {"SetStandardFontSize",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetStandardFontSize(14.5));
       EXPECT_FLOAT_EQ(As<float>(View(t).DefaultCellStyleProperty("CharHeight")), 14.5f);
       // Read from the Asian height of a cell, while the line above reads the Western height of
       // the style: the size has to arrive in both.
       EXPECT_FLOAT_EQ(As<float>(t.Read().RangeProperty(1, "B2", "CharHeightAsian")), 14.5f);
       // A size of 0 is refused, and the 14.5 set before must survive it.
       EXPECT_FALSE(t.Excel().SetStandardFontSize(0));
       EXPECT_FLOAT_EQ(As<float>(View(t).DefaultCellStyleProperty("CharHeight")), 14.5f);
     }},
    {"SetInteractionBlocked",
     [](EngineTable& t) {
       // Without an argument the call blocks input. Passing false lifts the block, which has to
       // happen before the window can be used again.
       EXPECT_TRUE(t.Excel().SetInteractionBlocked());
       EXPECT_FALSE(View(t).WindowEnabled());
       EXPECT_TRUE(t.Excel().SetInteractionBlocked(false));
       EXPECT_TRUE(View(t).WindowEnabled());
     }},
    {"SetApplicationCursor",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetApplicationCursor(2)) << AutomationLastError();
       EXPECT_EQ(t.Excel().GetApplication().ReadNumber("Cursor"), 2);
     }},
    {"SetDefaultFilePath",
     [](EngineTable& t) {
       const std::string folder = t.PathOf("");
       Text path = FromUtf8(folder);
       EXPECT_TRUE(t.Excel().SetDefaultFilePath(path));
       // Compared as paths and with the folder normalised, so that a doubled separator or a dot in
       // the spelling does not count as a difference.
       EXPECT_EQ(std::filesystem::path(WorkFolder(t.Office())),
                 std::filesystem::path(folder).lexically_normal());
     }},
    {"SetShowWindowsInTaskbar",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetShowWindowsInTaskbar(false)) << AutomationLastError();
       // The switch has no native counterpart to read, so the engine's own getter confirms it.
       EXPECT_FALSE(t.Excel().GetShowWindowsInTaskbar());
     }},

    // The display of the active window.
    {"FreezePanesAt",
     [](EngineTable& t) {
       // Row 3 and column 2 name the first cell that scrolls, so the panes report 3 - 1 = 2 rows
       // and 2 - 1 = 1 column.
       t.Excel().FreezePanesAt(0, 3, 2, true);  // two rows and one column stay
       Panes panes = View(t).ViewPanes();
       EXPECT_TRUE(panes.frozen);
       EXPECT_EQ(panes.row, 2);
       EXPECT_EQ(panes.column, 1);
       // Row and column omitted leave the split where it is; freeze omitted unfreezes it.
       t.Excel().FreezePanesAt(0);
       panes = View(t).ViewPanes();
       EXPECT_FALSE(panes.frozen);
       EXPECT_TRUE(panes.split);
       EXPECT_EQ(panes.row, 2);
       EXPECT_EQ(panes.column, 1);
       // With just a row given, the split moves to 5 - 1 = 4 rows, and the column stays at 1 from
       // the first call.
       t.Excel().FreezePanesAt(0, 5, {}, true);
       panes = View(t).ViewPanes();
       EXPECT_TRUE(panes.frozen);
       EXPECT_EQ(panes.row, 4);
       EXPECT_EQ(panes.column, 1);
     }},
    {"SplitWindowAt",
     [](EngineTable& t) {
       // Unlike FreezePanesAt, this takes the numbers of rows and columns before the split, so 3
       // and 2 read back unchanged.
       t.Excel().SplitWindowAt(2, 3, 2);
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
       Panes panes = View(t).ViewPanes();
       EXPECT_TRUE(panes.split);
       EXPECT_FALSE(panes.frozen);
       EXPECT_EQ(panes.row, 3);
       EXPECT_EQ(panes.column, 2);
       t.Excel().SplitWindowAt(2, 5);  // the column omitted: split after five rows only
       panes = View(t).ViewPanes();
       EXPECT_TRUE(panes.split);
       EXPECT_EQ(panes.row, 5);
       // An omitted column counts as 0 here, whereas FreezePanesAt keeps the column it had.
       EXPECT_EQ(panes.column, 0);
       t.Excel().SplitWindowAt(2);  // both omitted: no split
       EXPECT_FALSE(View(t).ViewPanes().split);
     }},
    {"SetGridlinesHidden",
     [](EngineTable& t) {
       SwitchRow(
           t, [](ExcelApp& e, OptionalParameter<bool> hide) { return e.SetGridlinesHidden(2, hide); },
           [](const ViewReader& v) { return As<bool>(v.ViewProperty("ShowGrid")); });
       // The switch belongs to the window's view, so the operation first brings the given sheet to
       // the front, and it stays there.
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
     }},
    {"SetFormulaBarHidden",
     [](EngineTable& t) {
       SwitchRow(
           t, [](ExcelApp& e, OptionalParameter<bool> hide) { return e.SetFormulaBarHidden(3, hide); },
           [](const ViewReader& v) { return v.FormulaBarShown(); });
       EXPECT_EQ(t.Read().ActiveSheetName(), "第三页");
     }},
    {"SetHeadingsHidden",
     [](EngineTable& t) {
       SwitchRow(
           t, [](ExcelApp& e, OptionalParameter<bool> hide) { return e.SetHeadingsHidden(2, hide); },
           [](const ViewReader& v) { return As<bool>(v.ViewProperty("HasColumnRowHeaders")); });
     }},
    {"SetWindowZoom",
     [](EngineTable& t) {
       EXPECT_TRUE(t.Excel().SetWindowZoom(2, 150));
       EXPECT_EQ(t.Read().ActiveSheetName(), "Sheet2");
       // ZoomValue is a short, in percent.
       EXPECT_EQ(As<sal_Int16>(View(t).ViewProperty("ZoomValue")), 150);
     }},
    {"OpenNewWindowOnActiveWindow",
     [](EngineTable& t) {
       // Quiet: the object model's window has no NewWindow.
       t.Excel().OpenNewWindowOnActiveWindow();
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(View(t).ViewCount(), 1);
     }},

    // Information about the application.
    {"GetApplicationPath",
     [](EngineTable& t) {
       // On Linux /proc/<pid>/exe links to the program that is running, so its folder is the
       // expected path wherever the office is installed.
       const auto program =
           std::filesystem::read_symlink("/proc/" + std::to_string(t.Office().Pid()) + "/exe");
       EXPECT_EQ(ToUtf8(t.Excel().GetApplicationPath()), program.parent_path().string());
     }},
    {"GetApplicationUserName",
     [](EngineTable& t) {
       // The two parts are written separately, and the getter has to join them with a space, given
       // name first.
       SetOfficeSetting(t.Office(), kUserPath, "givenname", uno::Any(rtl::OUString("Ada")));
       SetOfficeSetting(t.Office(), kUserPath, "sn", uno::Any(rtl::OUString("Lovelace")));
       EXPECT_EQ(ToUtf8(t.Excel().GetApplicationUserName()), "Ada Lovelace");
     }},
    // The office names the family of its system, on every Unix-like one alike.
    {"GetOperatingSystem", [](EngineTable& t) { EXPECT_EQ(ToUtf8(t.Excel().GetOperatingSystem()), "Unix"); }},
    {"GetVersionYear", [](EngineTable& t) { EXPECT_EQ(ToUtf8(t.Excel().GetVersionYear()), "2003"); }},
    {"GetVersionNumber", [](EngineTable& t) { EXPECT_EQ(t.Excel().GetVersionNumber(), 11); }},
    {"GetDefaultFilePath",
     [](EngineTable& t) { EXPECT_EQ(ToUtf8(t.Excel().GetDefaultFilePath()), WorkFolder(t.Office())); }},
    {"GetDefaultFilePath2",
     [](EngineTable& t) { EXPECT_EQ(ToUtf8(t.Excel().GetDefaultFilePath2()), WorkFolder(t.Office())); }},
    {"GetApplicationVisible",
     [](EngineTable& t) { EXPECT_EQ(t.Excel().GetApplicationVisible(), View(t).WindowVisible() ? -1 : 0); }},
    {"GetSheetsVariant",
     [](EngineTable& t) {
       Variant sheets = t.Excel().GetSheetsVariant();
       // Asserted and not just expected, because AsObject() below needs a variant that holds an
       // object.
       ASSERT_EQ(sheets.Type(), VariantType::Object);
       EXPECT_EQ(ComObject(sheets.AsObject()).ReadNumber("Count"), 3);
     }},
    {"GetCustomListCount",
     [](EngineTable& t) {
       auto settings = GlobalSheetSettings(t.Office());
       // The lists are shared by the whole office, so the existing ones are kept and put back, and
       // the count must then follow them.
       const uno::Sequence<rtl::OUString> kept = settings->getUserLists();
       const rtl::OUString lists[] = {FromUtf8String("甲,乙,丙"), FromUtf8String("东,南,西,北")};
       settings->setUserLists(uno::Sequence<rtl::OUString>(lists, 2));
       // Each string is one list with its entries separated by commas, so the count is 2 and not
       // the 7 entries.
       EXPECT_EQ(t.Excel().GetCustomListCount(), 2);
       settings->setUserLists(kept);
       EXPECT_EQ(t.Excel().GetCustomListCount(), kept.getLength());
     }},
    {"GetCutCopyMode",
     [](EngineTable& t) {
       EXPECT_EQ(t.Excel().GetCutCopyMode(), 0) << AutomationLastError();
       Text range = "A1:B2";
       // The copy goes straight through the object model, so the mode has to come from the office
       // and not from something the engine remembers.
       t.Excel().GetApplication().ReadObject("ActiveSheet").ReadObject("Range", {range}).Call("Copy");
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Excel().GetCutCopyMode(), 1);  // copied
       Text cut = "C1";
       t.Excel().CutRange(cut);
       // Cutting replaces the copy: the mode goes from 1 to 2 without passing through a paste.
       EXPECT_EQ(t.Excel().GetCutCopyMode(), 2);
       Text to = "D1";
       t.Excel().PasteIntoRange(to);
       EXPECT_EQ(t.Excel().GetCutCopyMode(), 0) << "what was cut is pasted once";
     }},
    {"GetInternational",
     [](EngineTable& t) {
       // The conventions of the office's locale, zh-CN in every profile of ours.
       struct Case {
         int index;
         Variant value;
       };
       // The expected values carry their type, since the conventions are of different kinds:
       // separators are text, the digits a number, the switches booleans.
       const Case cases[] = {
           {3, Variant::String(u".")},  {4, Variant::String(u",")},  {5, Variant::String(u";")},
           {17, Variant::String(u"/")}, {18, Variant::String(u":")}, {25, Variant::String(u"￥")},
           {32, Variant::Int(2)},       {33, Variant::Bool(true)},   {35, Variant::Bool(true)}};
       for (const Case& c : cases) {
         Variant index = Variant::Int(c.index);
         Variant value = t.Excel().GetInternational(index);
         // The type is compared besides the text, because a number 2 and a string "2" would have
         // the same text.
         EXPECT_EQ(value.Type(), c.value.Type()) << c.index;
         EXPECT_EQ(ToUtf8(value.GetText()), ToUtf8(c.value.GetText())) << c.index;
       }
       Variant unknown = Variant::Int(9999);
       // An index that is not known gives an empty variant, and so does leaving the index out.
       EXPECT_TRUE(t.Excel().GetInternational(unknown).IsEmpty());
       EXPECT_TRUE(t.Excel().GetInternational().IsEmpty());
     }},
    {"GetShowWindowsInTaskbar",
     [](EngineTable& t) {
       // Sets true, whereas the row of the setter ends with false; between them both values pass
       // through the getter.
       EXPECT_TRUE(t.Excel().SetShowWindowsInTaskbar(true));
       EXPECT_TRUE(t.Excel().GetShowWindowsInTaskbar());
     }},

    // Dialogs and actions.
    {"ShowFunctionWizard",
     [](EngineTable& t) {
       // Quiet, and no dialog waits: the object model's range has no FunctionWizard.
       Text range = "C3";
       t.Excel().ShowFunctionWizard(range);
       EXPECT_NE(AutomationLastError(), 0);
       // The cell has no formula before the call, and the failed call must not leave one behind.
       EXPECT_EQ(t.Read().CellFormula(1, "C3"), "");
     }},
    {"ShowApplicationInputBox",
     [](EngineTable& t) {
       // Quiet, and no dialog waits: the object model's application has no InputBox.
       Text prompt = T("列号"), title = T("输入");
       EXPECT_EQ(ToUtf8(t.Excel().ShowApplicationInputBox(prompt, title)), "");
       EXPECT_NE(AutomationLastError(), 0);
     }},
    {"ShowApplicationInputBoxTyped",
     [](EngineTable& t) {
       Text prompt = T("列号");
       // The typed form returns a variant, so having no answer shows as an empty one and not as
       // empty text.
       EXPECT_TRUE(t.Excel().ShowApplicationInputBoxTyped(prompt, {}, {}, 0, 0, 0, 0, {}).IsEmpty());
       EXPECT_NE(AutomationLastError(), 0);
     }},
    {"SendKey",
     [](EngineTable& t) {
       // Quiet: the object model's application has no SendKeys; no key reaches the sheet.
       Text key = "ENTER";
       t.Excel().SendKey(key);
       EXPECT_NE(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().CellText(1, "A1"), "姓名");
     }},
    {"RepeatLastAction",
     [](EngineTable& t) {
       t.Excel().RepeatLastAction();  // nothing done yet that could be repeated
       EXPECT_NE(AutomationLastError(), 0);
       Text first = "A1";
       ComObject sheet = t.Excel().GetApplication().ReadObject("ActiveSheet");
       // The bold is set through the object model and not the engine, which gives the office an
       // action of its own to repeat. Asserted, since without it nothing below would mean
       // anything.
       ASSERT_TRUE(sheet.ReadObject("Range", {first}).ReadObject("Font").Write("Bold", Arg(true)));
       // The repeated action applies to the selection, so that moves to A3 first.
       View(t).Select("A3");
       t.Excel().RepeatLastAction();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(As<float>(t.Read().RangeProperty(1, "A3", "CharWeight")), 150.f);  // bold
       // A2 lies between the cell first made bold and the one repeated on, and must keep the
       // normal weight of 100.
       EXPECT_EQ(As<float>(t.Read().RangeProperty(1, "A2", "CharWeight")), 100.f);
     }},
    {"UndoLastAction",
     [](EngineTable& t) {
       t.Excel().UndoLastAction();  // nothing to undo yet
       EXPECT_NE(AutomationLastError(), 0);
       Text cell = "A2", value = T("赵六");
       t.Excel()
           .GetApplication()
           .ReadObject("ActiveSheet")
           .ReadObject("Range", {cell})
           .Write("Value", Arg::Ref(value));
       // Asserted because the last check would otherwise pass for the wrong reason: had the write
       // not arrived, A2 would hold its old text without any undo.
       ASSERT_EQ(t.Read().CellText(1, "A2"), "赵六");
       t.Excel().UndoLastAction();
       EXPECT_EQ(AutomationLastError(), 0);
       EXPECT_EQ(t.Read().CellText(1, "A2"), "张三");
     }},
};

RC_ENGINE_ROWS(application_settings, kRows);

}  // namespace
}  // namespace rc::testing
