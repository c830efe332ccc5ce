// Validation, auditing arrows and protection.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The lower-case spelling is the one expected from SetListValidation; SetRangeValidation further
// down is expected with Worksheets.Item and Range in capitals. The expected lines are plain text,
// so the two spellings are kept apart.
const std::string kListRange = "worksheets.item(ref int 2).range(ref \"B2:B20\")";

// SetListValidation on sheet 2, B2:B20, with a source and a list text.
std::function<std::string(ExcelApp&)> ListValidation(const char* source, const char* list) {
  // The literals are captured as pointers and turned into texts when the case runs, so each run
  // starts with texts of its own.
  return [source, list](ExcelApp& app) {
    Text range = "B2:B20";
    Text from = source;
    Text items = T(list);
    app.SetListValidation(2, range, from, items);
    return std::string();
  };
}

TEST(ValidationProtection, Validation) {
  // These three lines are expected in all four list cases, including those that change nothing:
  // the range is fetched before the two texts decide whether the validation is replaced.
  const Lines listRange = {"worksheets", "worksheets.item(ref int 2)", kListRange};
  // Validation is fetched twice, once for Delete and once for Add. The old rule has to go first,
  // because Excel's Validation.Add fails on a range that already has one.
  const Lines replaced = {kListRange + ".Validation", "call " + kListRange + ".Validation.Delete()",
                          kListRange + ".Validation"};
  // For the list, exactly one of source and list text must be filled. A source of $A$1:$A$3
  // becomes the formula "=$A$1:$A$3", a new text passed by value, whereas a list text goes to Add
  // unchanged and by reference. With both or neither, no Delete is expected, so the existing rule
  // survives.
  ExpectTranscripts({
      {"DeleteRangeValidation",
       nullptr,
       [](ExcelApp& app) {
         // No sheet is given, so the range is the application's own Range and the expected lines
         // start without worksheets.
         Text range = "C1:C9";
         app.DeleteRangeValidation(range);
         return std::string();
       },
       {"range(ref \"C1:C9\")", "range(ref \"C1:C9\").Validation",
        "call range(ref \"C1:C9\").Validation.Delete()"},
       ""},
      {"SetListValidation from a source range refers to it by a formula", nullptr,
       ListValidation("$A$1:$A$3", ""),
       Join({listRange,
             replaced,
             {"call " + kListRange + ".Validation.Add(int 3, int 1, int 1, \"=$A$1:$A$3\")"}}),
       ""},
      {"SetListValidation from a list text passes it by reference", nullptr, ListValidation("", "是,否"),
       Join({listRange,
             replaced,
             {"call " + kListRange + ".Validation.Add(int 3, int 1, int 1, ref \"是,否\")"}}),
       ""},
      {"SetListValidation with both texts empty leaves the validation as it was", nullptr,
       ListValidation("", ""), listRange, ""},
      {"SetListValidation with both texts given leaves the validation as it was", nullptr,
       ListValidation("$A$1:$A$3", "是,否"), listRange, ""},
  });
}

const std::string kValidation = "Worksheets.Item(ref int 3).Range(ref \"D4\").Validation";

// Delete and Add of the validation are methods, as the server declares them.
void DeclareValidation(ScriptedServer& s) {
  auto validation = s.Object(kValidation);
  validation->Declare("Delete", MemberKind::Method);
  // The last four parameters are optional to the server, yet SetRangeValidation is expected to
  // fill all five, with 0 for what its caller left out, so no dash appears in the Add line.
  validation->Declare("Add", MemberKind::Method,
                      {kVariantParam, kOptionalParam, kOptionalParam, kOptionalParam, kOptionalParam});
}

// The lines of SetRangeValidation on sheet 3, D4, with the Add arguments and the nine written values.
Lines RangeValidation(const std::string& addArgs, const std::vector<std::string>& values) {
  // The order of this array is the order in which the properties are written, and values[i]
  // belongs to members[i]. Titles come before messages, input before error, which differs from the
  // parameter order of SetRangeValidation. More than nine values would read past the end.
  const char* members[] = {"IgnoreBlank",  "InCellDropdown", "InputTitle", "ErrorTitle", "InputMessage",
                           "ErrorMessage", "IMEMode",        "ShowInput",  "ShowError"};
  // Here Validation is fetched once and then serves Delete, Add and the nine writes, unlike the
  // list validation, which fetches it again before Add.
  Lines lines = {
      "Worksheets", "Worksheets.Item(ref int 3)",        "Worksheets.Item(ref int 3).Range(ref \"D4\")",
      kValidation,  "call " + kValidation + ".Delete()", "call " + kValidation + ".Add(" + addArgs + ")"};
  for (size_t i = 0; i < values.size(); ++i)
    lines.push_back(kValidation + "." + members[i] + " := " + values[i]);
  return lines;
}

TEST(ValidationProtection, FullValidation) {
  ExpectTranscripts({
      {"SetRangeValidation with every option omitted still replaces the validation", DeclareValidation,
       [](ExcelApp& app) {
         // With nothing given, the numbers go out as 0, the texts as empty and the switches as
         // false, all by reference. InCellDropdown is the exception, a plain true in both cases,
         // as it does not depend on the caller.
         Text range = "D4";
         app.SetRangeValidation(3, range);
         return std::string();
       },
       RangeValidation("ref int 0, ref int 0, ref int 0, ref int 0, ref int 0",
                       {"ref bool false", "bool true", "ref \"\"", "ref \"\"", "ref \"\"", "ref \"\"",
                        "ref int 0", "ref bool false", "ref bool false"}),
       ""},
      {"SetRangeValidation passes type, alert style, operator and both formulas to Add in that order",
       DeclareValidation,
       [](ExcelApp& app) {
         Text range = "D4";
         Text inputTitle = T("输入");
         Text inputMessage = T("请输入一到十");
         Text errorTitle = T("错误");
         Text errorMessage = T("超出范围");
         // The alert style, 2, is given late, just before the error title, but has to arrive as
         // the second argument of Add: 1, 2, 1, 1, 10. The closing 3 is expected in IMEMode. The
         // four different texts show a title and a message that were swapped.
         app.SetRangeValidation(3, range, 1, 1, 1, 10, true, true, inputTitle, inputMessage, true, 2,
                                errorTitle, errorMessage, 3);
         return std::string();
       },
       RangeValidation("ref int 1, ref int 2, ref int 1, ref int 1, ref int 10",
                       {"ref bool true", "bool true", "ref \"输入\"", "ref \"错误\"", "ref \"请输入一到十\"",
                        "ref \"超出范围\"", "ref int 3", "ref bool true", "ref bool true"}),
       ""},
  });
}

TEST(ValidationProtection, ArrowsAndCircles) {
  const std::string target = "Worksheets.Item(ref int 2).Range(ref \"E5\")";
  // OptionalParameter separates an omitted value from a given false. Passing {} draws the arrows
  // like true, so omission cannot be treated as false here.
  auto precedents = [](OptionalParameter<bool> show) {
    return [show](ExcelApp& app) {
      Text range = "E5";
      // Sheet 2 and E5 are passed in all three cases, but with show false neither appears in the
      // transcript: clearing goes to the active sheet as a whole.
      app.ShowRangePrecedents(2, range, show);
      return std::string();
    };
  };
  // SelectSheet2 on sheet 4 with its second parameter omitted.
  const Lines selectSheet = {"Worksheets", "Worksheets.Item(ref int 4)",
                             "call Worksheets.Item(ref int 4).Select()"};
  // The default is the opposite of the one for the arrows: an omitted circle counts as false and
  // clears the circles.
  auto circles = [](OptionalParameter<bool> circle) {
    return [circle](ExcelApp& app) {
      // Circling and clearing are calls on ActiveSheet, so sheet 4 has to be selected first; in
      // the other order they would reach whichever sheet was active before.
      app.CircleInvalidData(4, circle);
      return std::string();
    };
  };
  ExpectTranscripts({
      {"ShowRangePrecedents with show omitted draws the arrows",
       nullptr,
       precedents({}),
       {"Worksheets", "Worksheets.Item(ref int 2)", target, "call " + target + ".ShowPrecedents()"},
       ""},
      {"ShowRangePrecedents with show true draws the arrows",
       nullptr,
       precedents(true),
       {"Worksheets", "Worksheets.Item(ref int 2)", target, "call " + target + ".ShowPrecedents()"},
       ""},
      {"ShowRangePrecedents with show false clears every arrow of the active sheet",
       nullptr,
       precedents(false),
       {"ActiveSheet", "call ActiveSheet.ClearArrows()"},
       ""},
      {"CircleInvalidData with circle true selects the sheet and circles", nullptr, circles(true),
       Join({selectSheet, {"ActiveSheet", "call ActiveSheet.CircleInvalid()"}}), ""},
      {"CircleInvalidData with circle omitted selects the sheet and clears the circles", nullptr, circles({}),
       Join({selectSheet, {"ActiveSheet", "call ActiveSheet.ClearCircles()"}}), ""},
      {"CircleInvalidData with circle false clears the circles", nullptr, circles(false),
       Join({selectSheet, {"ActiveSheet", "call ActiveSheet.ClearCircles()"}}), ""},
  });
}

// Protect and Unprotect of the workbook are methods, as the server declares them.
void DeclareWorkbookProtection(ScriptedServer& s) {
  // The declarations hang on this one path. The workbook is fetched anew before Unprotect, under
  // the same path, so both calls meet the declared members.
  auto workbook = s.Object("ActiveWorkbook");
  workbook->Declare("Protect", MemberKind::Method, {kOptionalParam, kOptionalParam, kOptionalParam});
  workbook->Declare("Unprotect", MemberKind::Method, {kOptionalParam});
}

TEST(ValidationProtection, WorkbookAndCells) {
  auto protect = [](OptionalParameter<bool> keep) {
    return [keep](ExcelApp& app) {
      Text password = "s3cret";
      app.ProtectWorkbook(password, keep);
      return std::string();
    };
  };
  const std::string cells = "Worksheets.Item(ref int 1).Range(ref \"A1:D9\")";
  // The two omitted values have different defaults: locked counts as true, hidden as false.
  auto lock = [](OptionalParameter<bool> locked, OptionalParameter<bool> hidden) {
    return [locked, hidden](ExcelApp& app) {
      Text range = "A1:D9";
      app.SetRangeLocked(1, range, locked, hidden);
      return std::string();
    };
  };
  // The range is fetched once and takes both writes, Locked before FormulaHidden. Locked is
  // expected as a plain value and FormulaHidden as a reference, also when both are given.
  const Lines cellsPath = {"Worksheets", "Worksheets.Item(ref int 1)", cells};
  ExpectTranscripts({
      {"ProtectWorkbook with protect omitted protects and at once unprotects without a password",
       DeclareWorkbookProtection,
       protect({}),
       {"ActiveWorkbook", "call ActiveWorkbook.Protect(ref \"s3cret\")", "ActiveWorkbook",
        "call ActiveWorkbook.Unprotect()"},
       ""},
      {"ProtectWorkbook with protect false unprotects again",
       DeclareWorkbookProtection,
       protect(false),
       {"ActiveWorkbook", "call ActiveWorkbook.Protect(ref \"s3cret\")", "ActiveWorkbook",
        "call ActiveWorkbook.Unprotect()"},
       ""},
      {"ProtectWorkbook with protect true only protects",
       DeclareWorkbookProtection,
       protect(true),
       {"ActiveWorkbook", "call ActiveWorkbook.Protect(ref \"s3cret\")"},
       ""},
      {"SetRangeLocked with both values omitted locks and shows formulas", nullptr, lock({}, {}),
       Join({cellsPath, {cells + ".Locked := bool true", cells + ".FormulaHidden := ref bool false"}}), ""},
      {"SetRangeLocked unlocking and hiding formulas", nullptr, lock(false, true),
       Join({cellsPath, {cells + ".Locked := bool false", cells + ".FormulaHidden := ref bool true"}}), ""},
  });
}

// Protect of a worksheet and Add of its allow-edit ranges are methods, as the server declares them.
void DeclareSheetProtection(ScriptedServer& s) {
  // Sixteen places are the password and the fifteen arguments in the expected lines: three plain
  // booleans, one omitted argument and eleven switches by reference.
  std::vector<ParamInfo> params(16, kOptionalParam);
  s.Object("worksheets.item(ref int 2)")->Declare("Protect", MemberKind::Method, params);
  // The middle parameter is declared as an object, so the range arrives as obj <...>; the title
  // stays a variant and the password may be left out.
  s.Object("worksheets.item(ref int 2).Protection.AllowEditRanges")
      ->Declare("Add", MemberKind::Method, {kVariantParam, kObjectParam, kOptionalParam});
}

// The Protect line of sheet 2 with the given arguments after the password.
Lines SheetProtection(const std::string& args) {
  // The password is fixed in this line, so a case that uses it must protect with "pw" as well.
  return {"worksheets", "worksheets.item(ref int 2)",
          "call worksheets.item(ref int 2).Protect(ref \"pw\", " + args + ")"};
}

std::string Repeat(const std::string& arg, int count) {
  std::string out;
  // The separator goes before every item but the first, so Repeat("x", 3) gives "x, x, x" with no
  // comma at the end, and a count of 0 gives an empty text.
  for (int i = 0; i < count; ++i) out += (i ? ", " : "") + arg;
  return out;
}

TEST(ValidationProtection, SheetProtection) {
  const std::string allowEdit = "worksheets.item(ref int 2).Protection.AllowEditRanges";
  ExpectTranscripts({
      {"ProtectSheet with every option omitted protects drawings, contents and scenarios and allows nothing",
       DeclareSheetProtection,
       [](ExcelApp& app) {
         Text password = "pw";
         return Describe(app.ProtectSheet(2, password));
       },
       SheetProtection("bool true, bool true, bool true, -, " + Repeat("ref bool false", 11)), "true"},
      {"ProtectSheet places each switch in its position", DeclareSheetProtection,
       [](ExcelApp& app) {
         Text password = "pw";
         // The second to twelfth switches alternate, starting and ending with true, which is the
         // same run as the eleven arguments by reference. Two neighbours in the wrong places would
         // therefore change the expected line.
         return Describe(app.ProtectSheet(2, password, false, true, false, true, false, true, false, true,
                                          false, true, false, true, true, true));
       },
       SheetProtection(
           "bool false, bool false, bool false, -, ref bool true, ref bool false, ref bool true, ref bool "
           "false, "
           "ref bool true, ref bool false, ref bool true, ref bool false, ref bool true, ref bool false, "
           "ref bool true"),
       "true"},
      {"ProtectSheet reports a refused protection",
       [](ScriptedServer& s) {
         DeclareSheetProtection(s);
         // The failure is scripted for one exact call, so its text must equal the expected line,
         // from "call " to the closing bracket. If a default changes in ProtectSheet, this text
         // has to change too, or the call would no longer be refused. The refused call still
         // appears in the transcript, and the method answers false.
         s.Fail("call worksheets.item(ref int 2).Protect(ref \"pw\", bool true, bool true, bool true, -, " +
                    Repeat("ref bool false", 11) + ")",
                InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text password = "pw";
         return Describe(app.ProtectSheet(2, password));
       },
       SheetProtection("bool true, bool true, bool true, -, " + Repeat("ref bool false", 11)), "false", -11},
      {"AddAllowEditRange takes the range from the active sheet and the list from the given sheet",
       DeclareSheetProtection,
       [](ExcelApp& app) {
         // The expected order is the list of sheet 2 first, then the range. Range has no sheet in
         // front, so the address B2:C9 is resolved on the active sheet even though the entry is
         // added to sheet 2.
         Text range = "B2:C9";
         Text title = T("录入区");
         Text password = "pw";
         return Describe(app.AddAllowEditRange(2, range, title, password));
       },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).Protection", allowEdit,
        "Range(ref \"B2:C9\")",
        "call " + allowEdit + ".Add(ref \"录入区\", obj <Range(ref \"B2:C9\")>, ref \"pw\")"},
       "true"},
      {"AddAllowEditRange with the password omitted passes the empty text",
       DeclareSheetProtection,
       [](ExcelApp& app) {
         // An omitted password is not left out of the call: Add gets three arguments, the last an
         // empty text by reference.
         Text range = "B2";
         Text title = "T";
         return Describe(app.AddAllowEditRange(2, range, title));
       },
       {"worksheets", "worksheets.item(ref int 2)", "worksheets.item(ref int 2).Protection", allowEdit,
        "Range(ref \"B2\")", "call " + allowEdit + ".Add(ref \"T\", obj <Range(ref \"B2\")>, ref \"\")"},
       "true"},
  });
}

TEST(ValidationProtection, QuietFailuresOnAnEmptyApplication) {
  // Methods without a result are wrapped in NoOutcome and expect an empty text. ProtectSheet and
  // AddAllowEditRange return a boolean, so they are described directly and must say false.
  ExpectQuietFailures({
      {"DeleteRangeValidation", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.DeleteRangeValidation(r);
       }),
       ""},
      {"SetListValidation", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         Text source = "$A$1:$A$3";
         // The list stays empty so that the source alone is given. With both filled, the method
         // would leave the validation alone and the steps that replace it would not be tried.
         Text list;
         app.SetListValidation(1, r, source, list);
       }),
       ""},
      {"ShowRangePrecedents", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.ShowRangePrecedents(1, r);
       }),
       ""},
      {"SetRangeValidation", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.SetRangeValidation(1, r);
       }),
       ""},
      {"CircleInvalidData", NoOutcome([](ExcelApp& app) { app.CircleInvalidData(1, true); }), ""},
      {"ProtectWorkbook", NoOutcome([](ExcelApp& app) {
         // The protect parameter is omitted, so this covers the way that goes on to Unprotect
         // after Protect.
         Text p = "pw";
         app.ProtectWorkbook(p);
       }),
       ""},
      {"SetRangeLocked", NoOutcome([](ExcelApp& app) {
         Text r = "A1";
         app.SetRangeLocked(1, r);
       }),
       ""},
      {"ProtectSheet",
       [](ExcelApp& app) {
         Text p = "pw";
         return Describe(app.ProtectSheet(1, p));
       },
       "false"},
      {"AddAllowEditRange",
       [](ExcelApp& app) {
         // Only the password is omitted; the range and the title are given, as in the shorter of
         // the two successful cases above.
         Text r = "A1";
         Text t = "T";
         return Describe(app.AddAllowEditRange(1, r, t));
       },
       "false"},
  });
}

}  // namespace
}  // namespace rc::testing
