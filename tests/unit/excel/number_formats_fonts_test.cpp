// Number formats by kind name, contents hidden through a format, and the fonts of a range.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// The steps of SetRangeNumberFormat on sheet 2 of the active workbook, then the writes of the formats.
Lines FormatLines(const std::string& range, const std::vector<std::string>& formats) {
  // The number 2 has to match the sheet that the runs below pass to SetRangeNumberFormat.
  const std::string sheet = "ActiveWorkbook.Sheets.Item(ref int 2)";
  Lines lines = {"ActiveWorkbook", "ActiveWorkbook.Sheets", sheet};
  // The sheet is fetched before the kind is judged. An empty list therefore leaves just the three
  // lookup lines, which is what an unknown kind must produce: no range is fetched and nothing is
  // written.
  for (const std::string& format : formats) {
    const std::string cells = sheet + ".Range(ref \"" + range + "\")";
    lines.push_back(cells);
    lines.push_back(cells + ".NumberFormat := \"" + format + "\"");
  }
  return lines;
}

struct NumberFormatRow {
  std::string name;
  // The range is handed over by reference so that the case can check afterwards that the call left
  // its text alone.
  std::function<void(ExcelApp&, Text& range)> run;
  std::vector<std::string> formats;  // written, in order; none for a kind outside the table
};

TEST(NumberFormatsFonts, NumberFormatByKind) {
  // The lambda keeps only the pointer to the kind, which is enough because the callers pass string
  // literals, and those live as long as the program.
  auto kindOnly = [](const char* kind) {
    return [kind](ExcelApp& app, Text& range) {
      Text k = T(kind);
      app.SetRangeNumberFormat(range, k, 2);
    };
  };
  // Both parameters are optional types so that a row can tell omitted, written as {}, from a given
  // 0 or false. The rows show that the two give the same format.
  auto number = [](OptionalParameter<int> decimals, OptionalParameter<bool> separator) {
    return [decimals, separator](ExcelApp& app, Text& range) {
      Text k = T("数值");
      app.SetRangeNumberFormat(range, k, 2, decimals, separator);
    };
  };
  // A number format has a positive part and a red negative part in parentheses, both built from
  // the same digits. The separator turns 0 into #,##0. A count of 3 appends .000, so with the
  // separator the result is #,##0.000_);[红色](#,##0.000). A count of 0 drops the point as well,
  // while a negative count keeps the point but adds no zeros, as in 0._). In Excel, _) leaves a
  // gap as wide as the parenthesis, so positive and negative numbers line up. Kinds are matched
  // exactly: a trailing blank or another spelling matches nothing.
  const std::vector<NumberFormatRow> rows = {
      {"常规 writes the general format", kindOnly("常规"), {"G/通用格式"}},
      {"the empty kind writes the general format", kindOnly(""), {"G/通用格式"}},
      {"an omitted kind writes the general format",
       [](ExcelApp& app, Text& range) { app.SetRangeNumberFormat(range, {}, 2); },
       {"G/通用格式"}},
      {"日期", kindOnly("日期"), {"yyyy/m/d"}},
      {"时间", kindOnly("时间"), {"[$-F400]h:mm:ss AM/PM"}},
      {"百分比", kindOnly("百分比"), {"0.00%"}},
      {"文本", kindOnly("文本"), {"@"}},
      {"数值 with 3 decimals and the separator", number(3, true), {"#,##0.000_);[红色](#,##0.000)"}},
      {"数值 with 3 decimals, the separator given false", number(3, false), {"0.000_);[红色](0.000)"}},
      {"数值 with 3 decimals, the separator omitted", number(3, {}), {"0.000_);[红色](0.000)"}},
      {"数值 with 1 decimal", number(1, {}), {"0.0_);[红色](0.0)"}},
      {"数值 with 0 decimals", number(0, {}), {"0_);[红色](0)"}},
      {"数值 with the decimals omitted", number({}, {}), {"0_);[红色](0)"}},
      {"数值 with the decimals omitted and the separator", number({}, true), {"#,##0_);[红色](#,##0)"}},
      {"数值 with a negative count has no zeros", number(-2, {}), {"0._);[红色](0.)"}},
      {"数值 with a negative count and the separator", number(-1, true), {"#,##0._);[红色](#,##0.)"}},
      {"a kind with a trailing blank writes nothing", kindOnly("数值 "), {}},
      {"a kind in full-width letters writes nothing", kindOnly("ｄａｔｅ"), {}},
      {"a kind of another language writes nothing", kindOnly("Date"), {}},
  };
  std::vector<TranscriptCase> cases;
  for (const NumberFormatRow& row : rows) {
    // No script is needed, because these cases read no value back from the server.
    cases.push_back({row.name, nullptr,
                     [run = row.run](ExcelApp& app) {
                       Text range = "B3:C9";
                       run(app, range);
                       // Returning the range shows that it is not rewritten, unlike the texts that
                       // FindInRange fills in.
                       return Describe(range);
                     },
                     FormatLines("B3:C9", row.formats), "\"B3:C9\""});
  }
  ExpectTranscripts(cases);
}

TEST(NumberFormatsFonts, NumberFormatSheetAndFailures) {
  ExpectTranscripts({
      {"an omitted sheet is the active sheet",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Int(4)); },
       [](ExcelApp& app) {
         Text range = "A1";
         Text kind = T("文本");
         app.SetRangeNumberFormat(range, kind);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index", "ActiveWorkbook", "ActiveWorkbook.Sheets",
        "ActiveWorkbook.Sheets.Item(ref int 4)", "ActiveWorkbook.Sheets.Item(ref int 4).Range(ref \"A1\")",
        "ActiveWorkbook.Sheets.Item(ref int 4).Range(ref \"A1\").NumberFormat := \"@\""},
       ""},
      {"a sheet that is missing fails the write quietly",
       [](ScriptedServer& s) { s.Fail("ActiveWorkbook.Sheets.Item(ref int 9)", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // Sheet 9 cannot be fetched, so neither the range nor the format appears in the expected
         // lines; the steps end at the failed item.
         Text range = "A1";
         Text kind = T("日期");
         app.SetRangeNumberFormat(range, kind, 9);
         return std::string();
       },
       {"ActiveWorkbook", "ActiveWorkbook.Sheets", "ActiveWorkbook.Sheets.Item(ref int 9)"},
       "",
       -1},
      {"a rejected format is not retried",
       [](ScriptedServer& s) {
         // The failure is tied to the write itself, so all the lookups succeed and the write
         // appears exactly once. The case closes with -11, as do the other cases here whose last
         // step is the one scripted to fail; the missing sheet above closes with -1.
         s.Fail("ActiveWorkbook.Sheets.Item(ref int 2).Range(ref \"A1\").NumberFormat := \"0.00%\"",
                InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text range = "A1";
         Text kind = T("百分比");
         app.SetRangeNumberFormat(range, kind, 2);
         return std::string();
       },
       FormatLines("A1", {"0.00%"}), "", -11},
  });
}

// The steps of SetRangeFont on sheet 1, range A1:C5, with the values written in order.
Lines FontLines(const std::vector<std::string>& writes) {
  // This path starts at the application's own worksheets, in lower case, and not at
  // ActiveWorkbook.Sheets as the number formats do. The expected text has to keep that spelling.
  const std::string range = "worksheets.item(ref int 1).Range(ref \"A1:C5\")";
  // The font is obtained once, through a call, and all later writes go to that one object.
  // SetRangeFontBasic works differently and fetches range and font again for each write.
  Lines lines = {"worksheets", "worksheets.item(ref int 1)", range, "call " + range + ".Font()"};
  // The position in this table ties a value to its member: writes[0] goes to Name, writes[3] to
  // Size, writes[9] to OutlineFont. The order is also the order in which the members must be
  // written.
  static const char* const kMembers[] = {"Name",  "Italic",        "Bold",        "Size",      "Underline",
                                         "Color", "Strikethrough", "Superscript", "Subscript", "OutlineFont"};
  // The list may hold at most as many values as there are names above, since the index is not
  // checked. A shorter list would simply expect fewer writes.
  for (size_t i = 0; i < writes.size(); ++i)
    lines.push_back(range + ".Font()." + kMembers[i] + " := " + writes[i]);
  return lines;
}

struct FontRow {
  std::string name;
  std::function<void(ExcelApp&, Text& range)> run;
  // The values stand in the order of kMembers in FontLines, each with the passing mode that the
  // transcript shows, such as `ref int 11` or `bool true`.
  std::vector<std::string> writes;
};

TEST(NumberFormatsFonts, FontInFull) {
  // Only style and effect vary. The empty argument between size and colour is the underline, which
  // is why switches expects -4142 in that place.
  auto styled = [](int style, int effect) {
    return [style, effect](ExcelApp& app, Text& range) {
      Text name = T("宋体");
      app.SetRangeFont(1, range, name, style, 11, {}, 0, effect, false);
    };
  };
  // The writes of a font 宋体 size 11, colour 0, no outline, with the given style and effect switches.
  auto switches = [](bool italic, bool bold, bool strike, bool super, bool sub) {
    // The switches derived from style and effect go by value, while the outline flag is passed on
    // by reference; the expected texts therefore differ as `bool` and `ref bool`.
    auto b = [](bool on) { return std::string(on ? "bool true" : "bool false"); };
    return std::vector<std::string>{"ref \"宋体\"", b(italic), b(bold),  "ref int 11", "int -4142",
                                    "ref int 0",    b(strike), b(super), b(sub),       "ref bool false"};
  };
  // Style is a plain code: 2 is italic, 3 is bold, 5 is both, while 1 and 4 set neither. Effect
  // looks like a sum of 1 for strikethrough, 2 for superscript and 4 for subscript, so 3 and 5
  // combine two of them, but 6 would ask for superscript and subscript together and sets nothing.
  // Omitting everything does not leave the font alone: an empty name, a size of 0 and all the
  // switches are still written.
  const std::vector<FontRow> rows = {
      {"every parameter given",
       [](ExcelApp& app, Text& range) {
         Text name = T("黑体");
         // After the name come style 5, size 14, underline 2, colour 255, effect 3 and the outline
         // flag. Style 5 expands to two writes and effect 3 to three, so the values are not
         // written in parameter order.
         app.SetRangeFont(1, range, name, 5, 14, 2, 255, 3, true);
       },
       {"ref \"黑体\"", "bool true", "bool true", "ref int 14", "int 2", "ref int 255", "bool true",
        "bool true", "bool false", "ref bool true"}},
      {"every optional parameter omitted",
       [](ExcelApp& app, Text& range) { app.SetRangeFont(1, range); },
       {"ref \"\"", "bool false", "bool false", "ref int 0", "int -4142", "ref int 0", "bool false",
        "bool false", "bool false", "ref bool false"}},
      {"an underline given as 0 writes 0",
       [](ExcelApp& app, Text& range) {
         Text name = T("宋体");
         // The underline is the one value where 0 and omitted part ways: 0 is written as it is,
         // whereas an omitted underline becomes -4142.
         app.SetRangeFont(1, range, name, {}, 11, 0, 0, {}, false);
       },
       {"ref \"宋体\"", "bool false", "bool false", "ref int 11", "int 0", "ref int 0", "bool false",
        "bool false", "bool false", "ref bool false"}},
      {"style 1", styled(1, 0), switches(false, false, false, false, false)},
      {"style 2 is italic", styled(2, 0), switches(true, false, false, false, false)},
      {"style 3 is bold", styled(3, 0), switches(false, true, false, false, false)},
      {"style 4", styled(4, 0), switches(false, false, false, false, false)},
      {"style 5 is both", styled(5, 0), switches(true, true, false, false, false)},
      {"effect 1 strikes through", styled(0, 1), switches(false, false, true, false, false)},
      {"effect 2 is superscript", styled(0, 2), switches(false, false, false, true, false)},
      {"effect 3 strikes through in superscript", styled(0, 3), switches(false, false, true, true, false)},
      {"effect 4 is subscript", styled(0, 4), switches(false, false, false, false, true)},
      {"effect 5 strikes through in subscript", styled(0, 5), switches(false, false, true, false, true)},
      {"effect 6", styled(0, 6), switches(false, false, false, false, false)},
  };
  std::vector<TranscriptCase> cases;
  for (const FontRow& row : rows) {
    cases.push_back({row.name, nullptr,
                     [run = row.run](ExcelApp& app) {
                       Text range = "A1:C5";
                       run(app, range);
                       return std::string();
                     },
                     FontLines(row.writes), ""});
  }
  cases.push_back({"a failed write does not stop the later ones",
                   [](ScriptedServer& s) {
                     // Just the first write is made to fail. The expected list still holds all the
                     // others, so one bad font name must not cost the range its size, colour or
                     // switches.
                     s.Fail("worksheets.item(ref int 1).Range(ref \"A1:C5\").Font().Name := ref \"?\"",
                            InvokeStatus::Exception);
                   },
                   [](ExcelApp& app) {
                     Text range = "A1:C5";
                     Text name = "?";
                     // Style 3 gives italic false and bold true, so the writes after the failed
                     // one carry a value that differs from a default.
                     app.SetRangeFont(1, range, name, 3, 9, {}, 0, 0, false);
                     return std::string();
                   },
                   FontLines({"ref \"?\"", "bool false", "bool true", "ref int 9", "int -4142", "ref int 0",
                              "bool false", "bool false", "bool false", "ref bool false"}),
                   ""});
  ExpectTranscripts(cases);
}

// One write of SetRangeFontBasic: the active sheet's range and its font read afresh, then the write.
Lines BasicWrite(const std::string& member, const std::string& value) {
  // All three steps are repeated for each member, so a write never relies on an object fetched for
  // an earlier one.
  return {"Range(ref \"D4\")", "Range(ref \"D4\").Font", "Range(ref \"D4\").Font." + member + " := " + value};
}

Lines BasicLines(const std::vector<std::pair<std::string, std::string>>& writes) {
  Lines lines;
  for (const auto& [member, value] : writes) {
    Lines one = BasicWrite(member, value);
    // The three lines of each write are appended in the given order; seven members make 21 lines.
    lines.insert(lines.end(), one.begin(), one.end());
  }
  return lines;
}

TEST(NumberFormatsFonts, FontBasicAndColour) {
  ExpectTranscripts({
      {"SetRangeFontBasic with only name and size writes colour 0 and every switch false", nullptr,
       [](ExcelApp& app) {
         Text range = "D4";
         Text name = T("楷体");
         // Omitted values go by value, as `int 0` and `bool false`, while the given name and size
         // go by reference. Omitted switches are still written, so any earlier bold or underline
         // is switched off.
         app.SetRangeFontBasic(range, name, 10.5f);
         return std::string();
       },
       BasicLines({{"Name", "ref \"楷体\""},
                   {"Size", "ref float 10.5"},
                   {"Color", "int 0"},
                   {"Bold", "bool false"},
                   {"Italic", "bool false"},
                   {"Strikethrough", "bool false"},
                   {"UnderLine", "bool false"}}),
       ""},
      {"SetRangeFontBasic passes the given values by reference, strikethrough before underline", nullptr,
       [](ExcelApp& app) {
         Text range = "D4";
         Text name = "Arial";
         // The last two arguments are underline and then strikethrough, but they are written the
         // other way round. With true and false here, Strikethrough has to receive false and
         // UnderLine true, which exposes a swap.
         app.SetRangeFontBasic(range, name, 12.0f, 65280, true, false, true, false);
         return std::string();
       },
       BasicLines({{"Name", "ref \"Arial\""},
                   {"Size", "ref float 12"},
                   {"Color", "ref int 65280"},
                   {"Bold", "ref bool true"},
                   {"Italic", "ref bool false"},
                   {"Strikethrough", "ref bool false"},
                   {"UnderLine", "ref bool true"}}),
       ""},
      {"SetRangeFontBasic goes on after a range the application rejects",
       [](ScriptedServer& s) { s.Fail("Range(ref \"D4\")", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         Text range = "D4";
         Text name = "Arial";
         // Each of the seven writes asks for the range again and fails there, which gives seven
         // equal lines and no font access. The given italic value never gets as far as a write.
         app.SetRangeFontBasic(range, name, 9.0f, {}, {}, true);
         return std::string();
       },
       {"Range(ref \"D4\")", "Range(ref \"D4\")", "Range(ref \"D4\")", "Range(ref \"D4\")",
        "Range(ref \"D4\")", "Range(ref \"D4\")", "Range(ref \"D4\")"},
       "",
       -1},
      {"SetRangeFontColor",
       nullptr,
       [](ExcelApp& app) {
         Text range = "B2:B9";
         // The range is reached through Cells here, not through the application's Range as in
         // SetRangeFontBasic.
         app.SetRangeFontColor(range, 255);
         return std::string();
       },
       {"Cells", "Cells.Range(ref \"B2:B9\")", "Cells.Range(ref \"B2:B9\").Font",
        "Cells.Range(ref \"B2:B9\").Font.Color := ref int 255"},
       ""},
  });
}

TEST(NumberFormatsFonts, ContentHidden) {
  auto hide = [](bool on) {
    return [on](ExcelApp& app) {
      Text range = "C2:C9";
      return Describe(app.SetRangeContentHidden(range, on));
    };
  };
  // The range must be selected before Selection is read, because the format is written to the
  // selection and not to the range. Calling this method therefore changes what the user has
  // selected.
  const Lines selected = {"Range(ref \"C2:C9\")", "call Range(ref \"C2:C9\").select()", "Selection"};
  // In Excel a format whose sections are all empty displays nothing, while the cell keeps its
  // value. Showing the contents again does not bring back an earlier format: it writes the general
  // one, so a date or percentage format is lost.
  ExpectTranscripts({
      {"hiding writes the empty format of three sections", nullptr, hide(true),
       Join({selected, {"Selection.NumberFormatLocal := var \";;;\""}}), "true"},
      {"showing writes the general format, whatever the cells had", nullptr, hide(false),
       Join({selected, {"Selection.NumberFormatLocal := var \"G/通用格式\""}}), "true"},
      {"a rejected write reports false",
       [](ScriptedServer& s) {
         // The result follows the write: once Excel refuses the format, the method returns false,
         // although the range has been selected by then.
         s.Fail("Selection.NumberFormatLocal := var \";;;\"", InvokeStatus::Exception);
       },
       hide(true), Join({selected, {"Selection.NumberFormatLocal := var \";;;\""}}), "false", -11},
      {"no selection: false without a write",
       [](ScriptedServer& s) { s.Fail("Selection", InvokeStatus::Exception); }, hide(true), selected, "false",
       -11},
  });
}

TEST(NumberFormatsFonts, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SetRangeNumberFormat",
       [](ExcelApp& app) {
         Text range = "A1";
         Text kind = T("数值");
         // The sheet is omitted, so even the lookup of the active sheet has to fail quietly before
         // the format is tried.
         app.SetRangeNumberFormat(range, kind, {}, 2, true);
         return std::string();
       },
       ""},
      {"SetRangeFont",
       [](ExcelApp& app) {
         Text range = "A1";
         // With nothing but sheet and range given, all the default writes are still due, and each
         // must cope with the missing font.
         app.SetRangeFont(1, range);
         return std::string();
       },
       ""},
      {"SetRangeFontBasic",
       [](ExcelApp& app) {
         Text range = "A1";
         Text name = "Arial";
         app.SetRangeFontBasic(range, name, 10.0f);
         return std::string();
       },
       ""},
      {"SetRangeFontColor",
       [](ExcelApp& app) {
         Text range = "A1";
         app.SetRangeFontColor(range, 0);
         return std::string();
       },
       ""},
      {"SetRangeContentHidden",
       [](ExcelApp& app) {
         Text range = "A1";
         // This is the one method of the group with a result, so the failure has to show as false.
         return Describe(app.SetRangeContentHidden(range, true));
       },
       "false"},
  });
}

}  // namespace
}  // namespace rc::testing
