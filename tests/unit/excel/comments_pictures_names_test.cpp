// Comments, the transparent picture, defined names, hyperlinks and the sheet background.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// A comment call with an action: 2 clears, anything else adds.
struct CommentCase {
  int action;
  // The call as it stands after the range's path; the case adds "call ActiveSheet.Range(ref
  // \"B2\")." in front of it.
  std::string call;
};

// Five actions around the one that clears: 2 must give ClearComments, while its neighbours 1 and
// 3, the usual 0 and the negative -1 must all give AddComment with the text.
TEST(CommentsPicturesNames, Comments) {
  std::vector<TranscriptCase> cases;
  for (const CommentCase& c :
       {CommentCase{2, "ClearComments()"}, CommentCase{0, "AddComment(ref \"已核对\")"},
        CommentCase{1, "AddComment(ref \"已核对\")"}, CommentCase{3, "AddComment(ref \"已核对\")"},
        CommentCase{-1, "AddComment(ref \"已核对\")"}}) {
    // The run lambda takes c by copy because the cases run after the loop, when the braced list
    // that c refers to is gone.
    cases.push_back(
        {"SetRangeComment with action " + std::to_string(c.action),
         [](ScriptedServer& s) {
           // Scripted for every action, the clearing one included, although that case expects no
           // AddComment line in its transcript.
           s.Answer("call ActiveSheet.Range(ref \"B2\").AddComment(ref \"已核对\")",
                    Variant::Object(s.Object("Comment")));
         },
         [c](ExcelApp& app) {
           Text range = "B2";
           Text comment = T("已核对");
           const int action = c.action;
           app.SetRangeComment(range, comment, action);
           return Describe(action);
         },
         {"ActiveSheet", "ActiveSheet.Range(ref \"B2\")", "call ActiveSheet.Range(ref \"B2\")." + c.call},
         std::to_string(c.action)});
  }
  // The expected line keeps the sign of -1 and shows the value passed by reference, so a change to
  // passing by value would fail here.
  cases.push_back({"SetCommentIndicator writes the mode by reference",
                   nullptr,
                   [](ExcelApp& app) { return Describe(app.SetCommentIndicator(-1)); },
                   {"DisplayCommentIndicator := ref int -1"},
                   "true"});
  cases.push_back({"SetCommentIndicator with the mode omitted writes 0",
                   nullptr,
                   [](ExcelApp& app) { return Describe(app.SetCommentIndicator()); },
                   {"DisplayCommentIndicator := ref int 0"},
                   "true"});
  // The refused write is still recorded, so the expected line looks just like that of a successful
  // one. Only the false result and the last error -11 tell the two apart.
  cases.push_back(
      {"SetCommentIndicator reports a rejected value",
       [](ScriptedServer& s) { s.Fail("DisplayCommentIndicator := ref int 7", InvokeStatus::Exception); },
       [](ExcelApp& app) { return Describe(app.SetCommentIndicator(7)); },
       {"DisplayCommentIndicator := ref int 7"},
       "false",
       -11});
  ExpectTranscripts(cases);
}

// The lines of AddTransparentPicture on sheet 2 with the picture file and the colour as the line shows it.
Lines PictureLines(const std::string& colour) {
  // Lines are compared as exact text, so letter case matters. The sheet is reached through
  // lower-case worksheets, its collection is read as .shapes for the insertion and as .Shapes for
  // the selection.
  const std::string sheet = "worksheets.item(ref int 2)";
  // The order carries the meaning: the picture is inserted first, SelectAll then takes in the new
  // picture, and the format is reached through Selection, which has to be set by then. The sheet
  // is looked up a second time between insertion and selection, so its two lines appear twice.
  return {"worksheets",
          sheet,
          sheet + ".shapes",
          "call " + sheet +
              ".shapes.Addpicture(ref \"/pics/logo.png\", bool true, bool true, int 0, int 0, int 200, "
              "int 200)",
          "worksheets",
          sheet,
          sheet + ".Shapes",
          "call " + sheet + ".Shapes.SelectAll()",
          "Selection",
          "Selection.ShapeRange",
          "Selection.ShapeRange.PictureFormat",
          "Selection.ShapeRange.PictureFormat.TransparentBackground := bool true",
          "Selection.ShapeRange.PictureFormat.TransparencyColor := " + colour};
}

// Addpicture is a method of the shapes collection, as the server declares it.
void DeclareAddPicture(ScriptedServer& s) {
  // Seven parameters, one for each argument of the expected call: the file, two bools and four
  // ints. The path is spelled with the lower-case .shapes that the insertion uses.
  s.Object("worksheets.item(ref int 2).shapes")
      ->Declare("Addpicture", MemberKind::Method,
                {kVariantParam, kVariantParam, kVariantParam, kVariantParam, kVariantParam, kVariantParam,
                 kVariantParam});
}

// Both cases expect the same steps and differ only in the colour written last, which is why
// PictureLines takes the colour alone.
TEST(CommentsPicturesNames, TransparentPicture) {
  ExpectTranscripts({
      {"AddTransparentPicture inserts at the corner, selects every shape and makes the colour transparent",
       DeclareAddPicture,
       [](ExcelApp& app) {
         Text file = "/pics/logo.png";
         // 0xFFFFFF is 255 * 65536 + 255 * 256 + 255 = 16777215, the decimal form in which the
         // expected line shows it.
         app.AddTransparentPicture(2, file, 0xFFFFFF);
         return std::string();
       },
       PictureLines("ref int 16777215"), ""},
      {"AddTransparentPicture with the colour omitted writes 0", DeclareAddPicture,
       [](ExcelApp& app) {
         Text file = "/pics/logo.png";
         app.AddTransparentPicture(2, file);
         return std::string();
       },
       PictureLines("ref int 0"), ""},
  });
}

// The lines of ActivateSheetByIndex(sheet).
Lines Activation(int sheet) {
  const std::string item = "ActiveWorkbook.Sheets.Item(ref int " + std::to_string(sheet) + ")";
  // The name is read after the activation. AddDefinedName needs it for its reference: sheet 3
  // answers "Data" below, and the reference begins with =Data!.
  return {"ActiveWorkbook", "ActiveWorkbook.Sheets", item, "call " + item + ".Activate()", item + ".name"};
}

// The expected order is sheet 1 activated, the Names collection fetched, the target sheet
// activated and only then Add called, so the target sheet is the active one when the name is added
// and stays so afterwards.
TEST(CommentsPicturesNames, DefinedNames) {
  ExpectTranscripts({
      {"AddDefinedName activates sheet 1, then the given sheet, and refers to the range in R1C1 form",
       [](ScriptedServer& s) {
         // Both activations read a name, so both sheets get an answer. "Cover" must not turn up in
         // the reference; if it did, the name of the wrong sheet would have been used.
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 1).name", Variant::FromText("Cover"));
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 3).name", Variant::FromText("Data"));
         // Three optional parameters are declared, but the expected call gives two: the name by
         // reference and the reference text by value.
         s.Object("ActiveWorkbook.Names")
             ->Declare("Add", MemberKind::Method, {kOptionalParam, kOptionalParam, kOptionalParam});
       },
       [](ExcelApp& app) {
         // Lower case on purpose. Column A is 1 and column B is 2, so a1:b3 becomes R1C1:R3C2 in
         // the call and A1:B3 in the caller's variable.
         Text range = "a1:b3";
         Text name = T("名单");
         app.AddDefinedName(3, range, name);
         // Read after the call, so the outcome shows that the range was rewritten in place and
         // that the name was left as given.
         return Describe(range) + " " + Describe(name);
       },
       Join({Activation(1),
             {"ActiveWorkbook", "ActiveWorkbook.Names"},
             Activation(3),
             {"call ActiveWorkbook.Names.Add(ref \"名单\", \"=Data!R1C1:R3C2\")"}}),
       "\"A1:B3\" \"名单\""},
      {"AddDefinedName normalises a full-width range in the caller's variable",
       [](ScriptedServer& s) {
         s.Answer("ActiveWorkbook.Sheets.Item(ref int 2).name", Variant::FromText(T("汇总")));
         s.Object("ActiveWorkbook.Names")
             ->Declare("Add", MemberKind::Method, {kOptionalParam, kOptionalParam, kOptionalParam});
       },
       [](ExcelApp& app) {
         // Letters, digits and colon are all full-width. They must come back as plain C2:D10, and
         // with C as column 3 and D as column 4 the reference is R2C3:R10C4.
         Text range = T("ｃ２：ｄ１０");
         Text name = "Totals";
         app.AddDefinedName(2, range, name);
         return Describe(range);
       },
       Join({Activation(1),
             {"ActiveWorkbook", "ActiveWorkbook.Names"},
             Activation(2),
             {"call ActiveWorkbook.Names.Add(ref \"Totals\", \"=汇总!R2C3:R10C4\")"}}),
       "\"C2:D10\""},
  });
}

// The path serves twice: as the line recorded when the range is fetched, and inside obj <...>
// where that range is passed as the anchor.
const std::string kAnchor = "Worksheets.Item(ref int 2).Range(ref \"C3\")";

// Hyperlinks.Add as the server declares it: an object-typed anchor, then four Variant texts.
void DeclareHyperlinksAdd(ScriptedServer& s) {
  // The first place is declared as an object, and the expected calls accordingly show the anchor
  // as obj <...>. Five parameters are declared, while the longest call below passes four
  // arguments.
  s.Object("ActiveSheet.Hyperlinks")
      ->Declare("Add", MemberKind::Method,
                {kObjectParam, kVariantParam, kOptionalParam, kOptionalParam, kOptionalParam});
}

// Runs AddHyperlink on sheet 2, C3, with the kind (0 omits it) and the four texts.
std::function<std::string(ExcelApp&)> Hyperlink(OptionalParameter<int> kind) {
  // An empty kind, Hyperlink({}), stands for the omitted argument, and Hyperlink(0) gives the kind
  // 0 explicitly. The four texts all differ, so an expected line shows which of them went into
  // which place.
  return [kind](ExcelApp& app) {
    Text range = "C3";
    Text tip = T("提示");
    Text address = "https://example.org/";
    Text sub = "Sheet1!A1";
    Text other = "/docs/a.xlsx";
    app.AddHyperlink(2, range, kind, tip, address, sub, other);
    return std::string();
  };
}

// The Hyperlinks collection is fetched before the anchor. Kind 2 shows this, because its
// transcript ends after the collection, with neither an anchor lookup nor a call.
TEST(CommentsPicturesNames, Hyperlinks) {
  const Lines anchor = {"Worksheets", "Worksheets.Item(ref int 2)", kAnchor};
  ExpectTranscripts({
      {"AddHyperlink kind 0: address, sub-address and screen tip", DeclareHyperlinksAdd, Hyperlink(0),
       Join({{"ActiveSheet", "ActiveSheet.Hyperlinks"},
             anchor,
             {"call ActiveSheet.Hyperlinks.Add(obj <" + kAnchor +
              ">, ref \"https://example.org/\", ref \"Sheet1!A1\", ref \"提示\")"}}),
       ""},
      {"AddHyperlink with the kind omitted acts as kind 0", DeclareHyperlinksAdd, Hyperlink({}),
       Join({{"ActiveSheet", "ActiveSheet.Hyperlinks"},
             anchor,
             {"call ActiveSheet.Hyperlinks.Add(obj <" + kAnchor +
              ">, ref \"https://example.org/\", ref \"Sheet1!A1\", ref \"提示\")"}}),
       ""},
      {"AddHyperlink kind 1: the fourth text as address and the first as sub-address", DeclareHyperlinksAdd,
       Hyperlink(1),
       Join({{"ActiveSheet", "ActiveSheet.Hyperlinks"},
             anchor,
             {"call ActiveSheet.Hyperlinks.Add(obj <" + kAnchor + ">, ref \"/docs/a.xlsx\", ref \"提示\")"}}),
       ""},
      {"AddHyperlink with the texts omitted passes empty texts", DeclareHyperlinksAdd,
       [](ExcelApp& app) {
         // With kind and texts left out, the call has the form of kind 0 and all three text places
         // are filled with empty texts, not left as missing arguments.
         Text range = "C3";
         app.AddHyperlink(2, range);
         return std::string();
       },
       Join({{"ActiveSheet", "ActiveSheet.Hyperlinks"},
             anchor,
             {"call ActiveSheet.Hyperlinks.Add(obj <" + kAnchor + ">, ref \"\", ref \"\", ref \"\")"}}),
       ""},
      {"AddHyperlink kind 2 adds nothing",
       DeclareHyperlinksAdd,
       Hyperlink(2),
       {"ActiveSheet", "ActiveSheet.Hyperlinks"},
       ""},
      {"SetBackgroundPictureOnApplication sets the active sheet's background",
       nullptr,
       [](ExcelApp& app) {
         Text file = "/pics/paper.jpg";
         app.SetBackgroundPictureOnApplication(file);
         return std::string();
       },
       {"ActiveSheet", "call ActiveSheet.SetBackgroundPicture(ref \"/pics/paper.jpg\")"},
       ""},
  });
}

// Each operation must leave the last error at -1 and give its failure result without an
// application to talk to.
TEST(CommentsPicturesNames, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SetRangeComment",
       [](ExcelApp& app) {
         Text range = "A1";
         Text comment = "c";
         app.SetRangeComment(range, comment, 0);
         return std::string();
       },
       ""},
      {"SetCommentIndicator", [](ExcelApp& app) { return Describe(app.SetCommentIndicator(1)); }, "false"},
      {"AddTransparentPicture",
       [](ExcelApp& app) {
         Text file = "/pics/logo.png";
         app.AddTransparentPicture(1, file, 255);
         return std::string();
       },
       ""},
      {"AddDefinedName still normalises the range",
       [](ExcelApp& app) {
         // The rewriting to A1:B3 needs no server, so the caller's variable changes even though no
         // name can be added.
         Text range = "a1:b3";
         Text name = "n";
         app.AddDefinedName(1, range, name);
         return Describe(range);
       },
       "\"A1:B3\""},
      {"AddHyperlink",
       [](ExcelApp& app) {
         Text range = "A1";
         app.AddHyperlink(1, range);
         return std::string();
       },
       ""},
      {"SetBackgroundPictureOnApplication",
       [](ExcelApp& app) {
         Text file = "/pics/paper.jpg";
         app.SetBackgroundPictureOnApplication(file);
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
