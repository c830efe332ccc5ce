// Colours, fills and frames: RgbColor, the fills of a range, the tab colour, the borders of a range and the
// two grids drawn over a block.
#include <gtest/gtest.h>

#include "tests/unit/excel/excel_transcript.h"

namespace rc::testing {
namespace {

// These tests check colour arithmetic directly and check fills, tab colours and borders through
// the ordered steps that ExcelApp sends to a scripted server. The constants and GradientStops hold
// the step texts shared by many cases, so a case spells out only what its own arguments change.
// Numeric arguments such as the pattern, the gradient shape and the border kind choose between
// quite different sequences, and the cases walk through those branches, omitted arguments
// included. The steps are compared as text, so order, letter case and the difference between "ref"
// and plain values all count. The last test checks that failures stay silent.
const std::string kInterior = "Worksheets.Item(ref int 2).Range(ref \"B2:D9\").Interior()";
// Built from kInterior, which therefore has to be defined above it: constants in one file are
// initialised in order of definition. Interior is a method call on this path, while the two simple
// colour setters read it as a property.
const Lines kInteriorSteps = {"Worksheets", "Worksheets.Item(ref int 2)",
                              "Worksheets.Item(ref int 2).Range(ref \"B2:D9\")", "call " + kInterior};

const std::string kBordersRange = "worksheets.item(ref int 3).range(ref \"A1:C4\")";
// The lower-case names belong to the border method's own path and differ from the capitalised ones
// above. Both spellings must stay as the methods send them.
const Lines kBordersRangeSteps = {"worksheets", "worksheets.item(ref int 3)", kBordersRange};

// The steps of a gradient's colour stops after its shape settings.
Lines GradientStops(int first, int second) {
  const std::string gradient = kInterior + ".Gradient";
  // The stops are reached in two ways: through a call with parentheses for clearing, and through a
  // plain property read for adding.
  const std::string stops = gradient + ".ColorStops";
  // Old stops are cleared before new ones are added, otherwise they would remain in the gradient.
  // The first colour goes to position 0 and the second to position 1.
  return {"call " + gradient + ".ColorStops()",
          "call " + gradient + ".ColorStops().Clear()",
          stops,
          "call " + stops + ".Add(int 0)",
          stops + ".Add(int 0).Color := ref int " + std::to_string(first),
          "call " + stops + ".Add(int 1)",
          stops + ".Add(int 1).Color := ref int " + std::to_string(second)};
}

// Each part is limited to 0 to 255, then combined as red + green * 256 + blue * 65536. For 12, 34,
// 56 that is 12 + 8704 + 3670016 = 3678732.
TEST(BordersFills, RgbColorClampsEachPart) {
  struct Case {
    int red, green, blue, colour;
  };
  // Out-of-range parts are limited, not wrapped: 300, -5, 256 becomes 255, 0, 255 and gives
  // 16711935. The extreme integers become 0 and 255, so with blue 7 the sum is 65280 + 458752 =
  // 524032.
  const Case cases[] = {
      {255, 0, 0, 255},         {0, 128, 0, 32768},     {0, 0, 128, 8388608},
      {300, -5, 256, 16711935}, {0, 0, 0, 0},           {255, 255, 255, 16777215},
      {12, 34, 56, 3678732},    {-1, 256, -300, 65280}, {INT32_MIN, INT32_MAX, 7, 524032},
  };
  // One application object without a scripted server is enough, as the calculation needs no
  // connection.
  ExcelApp app;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue));
    EXPECT_EQ(app.RgbColor(c.red, c.green, c.blue), c.colour);
  }
}

// Names and passing style differ between the methods and are part of what is checked. Where an
// argument is omitted, the cases show whether it is skipped or written as 0.
TEST(BordersFills, Transcripts) {
  ExpectTranscripts({
      {"SetRangeInteriorColorIndex on the active sheet",
       nullptr,
       [](ExcelApp& app) {
         Text range = "A1:B2";
         app.SetRangeInteriorColorIndex(range, 6);
         return std::string();
       },
       {"ActiveSheet", "ActiveSheet.Range(ref \"A1:B2\")", "ActiveSheet.Range(ref \"A1:B2\").Interior",
        "ActiveSheet.Range(ref \"A1:B2\").Interior.ColorIndex := ref int 6"},
       ""},
      {"SetRangeInteriorColor through Cells",
       nullptr,
       [](ExcelApp& app) {
         Text range = "C3";
         // This setter starts from Cells, whereas the ColorIndex setter above starts from
         // ActiveSheet.
         app.SetRangeInteriorColor(range, 65535);
         return std::string();
       },
       {"Cells", "Cells.Range(ref \"C3\")", "Cells.Range(ref \"C3\").Interior",
        "Cells.Range(ref \"C3\").Interior.Color := ref int 65535"},
       ""},
      {"SetSheetTabColor calls Tab",
       nullptr,
       [](ExcelApp& app) {
         app.SetSheetTabColor(2, 255);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 2)", "call worksheets.item(ref int 2).Tab()",
        "worksheets.item(ref int 2).Tab().Color := ref int 255"},
       ""},
      {"SetSheetTabColor with the colour omitted writes 0",
       nullptr,
       [](ExcelApp& app) {
         // The omitted colour is written as 0, which is black; it does not leave the tab as it
         // was.
         app.SetSheetTabColor(1);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 1)", "call worksheets.item(ref int 1).Tab()",
        "worksheets.item(ref int 1).Tab().Color := ref int 0"},
       ""},
      {"SetSheetTabColor on a missing sheet fails quietly",
       [](ScriptedServer& s) { s.Fail("worksheets.item(ref int 9)", InvokeStatus::Exception); },
       [](ExcelApp& app) {
         // The chain ends at the failed item: neither Tab nor Color is attempted, and the case
         // expects the code -1.
         app.SetSheetTabColor(9, 255);
         return std::string();
       },
       {"worksheets", "worksheets.item(ref int 9)"},
       "",
       -1},
      {"SetRangeInterior with pattern and pattern colour writes the colour last", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // The colour is passed before the pattern values but written after them: Pattern 17,
         // PatternColor 65280, then Color 255.
         app.SetRangeInterior(2, range, 255, 65280, 17);
         return std::string();
       },
       Join({kInteriorSteps,
             {kInterior + ".Pattern := ref int 17", kInterior + ".PatternColor := ref int 65280",
              kInterior + ".Color := ref int 255"}}),
       ""},
      {"SetRangeInterior with the pattern omitted writes only the colour", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // The pattern decides whether the other arguments count. With it omitted, the pattern
         // colour 65280 and the gradient values 1, 2 and 45 are all ignored.
         app.SetRangeInterior(2, range, 255, 65280, {}, 1, 2, 45);
         return std::string();
       },
       Join({kInteriorSteps, {kInterior + ".Color := ref int 255"}}), ""},
      {"SetRangeInterior with everything omitted writes the colour 0", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         app.SetRangeInterior(2, range);
         return std::string();
       },
       Join({kInteriorSteps, {kInterior + ".Color := ref int 0"}}), ""},
      {"SetRangeInterior with a pattern given as 0 still writes pattern and pattern colour", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // A pattern given as 0 is not the same as an omitted one: all three writes are made, with
         // the omitted colours as 0.
         app.SetRangeInterior(2, range, {}, {}, 0);
         return std::string();
       },
       Join({kInteriorSteps,
             {kInterior + ".Pattern := ref int 0", kInterior + ".PatternColor := ref int 0",
              kInterior + ".Color := ref int 0"}}),
       ""},
      {"SetRangeInterior gradient at an angle: Pattern 4001, the angle as Degree, the two stops", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // Pattern 4000 asks for a gradient. Colour 255 and pattern colour 65280 are then not
         // written; the two stop colours take their place. Shape 45 is none of the special shapes,
         // so it is used as the angle and the pattern is written as 4001.
         app.SetRangeInterior(2, range, 255, 65280, 4000, 16711680, 65535, 45);
         return std::string();
       },
       Join({Join({kInteriorSteps,
                   {kInterior + ".Pattern := int 4001", kInterior + ".Gradient",
                    kInterior + ".Gradient.Degree := ref int 45"}}),
             GradientStops(16711680, 65535)}),
       ""},
      {"SetRangeInterior gradient shape 4000: Pattern 4000 and Degree 4000", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // Shape 4000 is the one case that writes Pattern 4000, and its Degree is passed by value
         // and not by reference.
         app.SetRangeInterior(2, range, {}, {}, 4000, 1, 2, 4000);
         return std::string();
       },
       Join({Join({kInteriorSteps,
                   {kInterior + ".Pattern := int 4000", kInterior + ".Gradient",
                    kInterior + ".Gradient.Degree := int 4000"}}),
             GradientStops(1, 2)}),
       ""},
      {"SetRangeInterior gradient shape 1: the rectangle edges at 0", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // Shape 1 sets four rectangle edges in place of Degree, all as the integer 0.
         app.SetRangeInterior(2, range, {}, {}, 4000, 1, 2, 1);
         return std::string();
       },
       Join({Join({kInteriorSteps,
                   {kInterior + ".Pattern := int 4001", kInterior + ".Gradient",
                    kInterior + ".Gradient.RectangleLeft := int 0",
                    kInterior + ".Gradient.RectangleRight := int 0",
                    kInterior + ".Gradient.RectangleTop := int 0",
                    kInterior + ".Gradient.RectangleBottom := int 0"}}),
             GradientStops(1, 2)}),
       ""},
      {"SetRangeInterior gradient shape 2: the rectangle edges at 0.5", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // Shape 2 takes the same path as shape 1, but its edges are the double 0.5.
         app.SetRangeInterior(2, range, {}, {}, 4000, 1, 2, 2);
         return std::string();
       },
       Join({Join({kInteriorSteps,
                   {kInterior + ".Pattern := int 4001", kInterior + ".Gradient",
                    kInterior + ".Gradient.RectangleLeft := double 0.5",
                    kInterior + ".Gradient.RectangleRight := double 0.5",
                    kInterior + ".Gradient.RectangleTop := double 0.5",
                    kInterior + ".Gradient.RectangleBottom := double 0.5"}}),
             GradientStops(1, 2)}),
       ""},
      {"SetRangeInterior gradient with shape and colours omitted: Degree 0, stops black", nullptr,
       [](ExcelApp& app) {
         Text range = "B2:D9";
         // The omitted shape counts as 0 and so falls into the angle branch, with Degree 0 and
         // both stops at colour 0.
         app.SetRangeInterior(2, range, {}, {}, 4000);
         return std::string();
       },
       Join({Join({kInteriorSteps,
                   {kInterior + ".Pattern := int 4001", kInterior + ".Gradient",
                    kInterior + ".Gradient.Degree := ref int 0"}}),
             GradientStops(0, 0)}),
       ""},
      {"SetRangeBorders kind 15 removes the eight items, each read anew with a double index", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C4";
         // The arguments after the range are weight, line style, kind, colour and sheet. Kind 15
         // ignores the weight, style and colour given here.
         app.SetRangeBorders(range, 2, 1, 15, 255, 3);
         return std::string();
       },
       [] {
         Lines lines = kBordersRangeSteps;
         // Both ends are included, which makes eight items, 5 to 12. Borders is read again for
         // every one, so its line is repeated inside the loop.
         for (int i = 5; i <= 12; ++i) {
           // The index is sent as a double, which the transcript writes without decimals, as in
           // "double 5"; an integer conversion therefore gives the right text.
           const std::string item = kBordersRange + ".Borders.item(double " + std::to_string(i) + ")";
           lines.push_back(kBordersRange + ".Borders");
           lines.push_back("call " + item);
           lines.push_back(item + ".LineStyle := int -4142");
         }
         return lines;
       }(),
       ""},
      {"SetRangeBorders kind 13 writes style, weight and colour on the whole collection", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C4";
         app.SetRangeBorders(range, 2, 1, 13, 255, 3);
         return std::string();
       },
       Join({kBordersRangeSteps,
             {kBordersRange + ".Borders", kBordersRange + ".Borders.LineStyle := ref int 1",
              kBordersRange + ".Borders.Weight := ref int 2",
              kBordersRange + ".Borders.Color := ref int 255"}}),
       ""},
      {"SetRangeBorders kind 14 calls BorderAround with the palette index omitted", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C4";
         // BorderAround takes the style before the weight, the reverse of this method's own order:
         // style 1, weight -4138, a skipped palette index, then colour 255.
         app.SetRangeBorders(range, -4138, 1, 14, 255, 3);
         return std::string();
       },
       Join({kBordersRangeSteps,
             {"call " + kBordersRange + ".BorderAround(ref int 1, ref int -4138, -, ref int 255)"}}),
       ""},
      {"SetRangeBorders on one border item", nullptr,
       [](ExcelApp& app) {
         Text range = "A1:C4";
         // A kind without a special meaning is used directly as the item index, so 9 writes style,
         // weight and colour on that one item.
         app.SetRangeBorders(range, 2, -4118, 9, 128, 3);
         return std::string();
       },
       Join({kBordersRangeSteps,
             {kBordersRange + ".Borders", "call " + kBordersRange + ".Borders.item(ref int 9)",
              kBordersRange + ".Borders.item(ref int 9).LineStyle := ref int -4118",
              kBordersRange + ".Borders.item(ref int 9).Weight := ref int 2",
              kBordersRange + ".Borders.item(ref int 9).Color := ref int 128"}}),
       ""},
      {"SetRangeBorders with everything omitted: the active sheet, item(0) and three zeros",
       [](ScriptedServer& s) { s.Answer("ActiveSheet.Index", Variant::Double(3)); },
       [](ExcelApp& app) {
         Text range = "A1:C4";
         // With the sheet omitted, the active sheet's index is read first. The scripted double 3
         // becomes the integer in "item(ref int 3)", and the usual range steps follow.
         app.SetRangeBorders(range);
         return std::string();
       },
       Join({{"ActiveSheet", "ActiveSheet.name", "ActiveSheet.Index"},
             Join({kBordersRangeSteps,
                   {kBordersRange + ".Borders", "call " + kBordersRange + ".Borders.item(ref int 0)",
                    kBordersRange + ".Borders.item(ref int 0).LineStyle := ref int 0",
                    kBordersRange + ".Borders.item(ref int 0).Weight := ref int 0",
                    kBordersRange + ".Borders.item(ref int 0).Color := ref int 0"}})}),
       ""},
      {"SetRangeBorders when item(kind) fails writes on the empty object quietly",
       [](ScriptedServer& s) {
         s.Fail("call " + kBordersRange + ".Borders.item(ref int 0)", InvokeStatus::Exception);
       },
       [](ExcelApp& app) {
         Text range = "A1:C4";
         // The sheet is given, so ActiveSheet is not consulted. After item(0) fails, the three
         // writes meet an empty object and produce no lines, leaving only the code -1.
         app.SetRangeBorders(range, {}, {}, {}, {}, 3);
         return std::string();
       },
       Join({kBordersRangeSteps,
             {kBordersRange + ".Borders", "call " + kBordersRange + ".Borders.item(ref int 0)"}}),
       "", -1},
      {"DrawRangeGridContinuous without a weight removes the six lines only", nullptr,
       [](ExcelApp& app) {
         Text first = "B2";
         Text last = "E8";
         // The two corners are joined into "B2:E8". Without a weight the method only removes
         // lines, and the colour 255 is never written.
         app.DrawRangeGridContinuous(first, last, {}, 255);
         // Describing both texts after the call shows that joining them did not alter the caller's
         // values.
         return Describe(first) + " " + Describe(last);
       },
       [] {
         Lines lines = {"range(\"B2:E8\")", "range(\"B2:E8\").Borders"};
         // The order is fixed by the method and has to be kept. Borders is read once ahead of the
         // loop here, unlike the removal with kind 15.
         for (int n : {12, 11, 9, 7, 10, 8}) {
           const std::string item = "range(\"B2:E8\").Borders.Item(int " + std::to_string(n) + ")";
           lines.push_back(item);
           lines.push_back(item + ".LineStyle := int -4142");
         }
         return lines;
       }(),
       "\"B2\" \"E8\""},
      {"DrawRangeGridContinuous with a weight and no colour writes black and continuous lines", nullptr,
       [](ExcelApp& app) {
         Text first = "B2";
         Text last = "E8";
         // Giving a weight switches from removing to drawing. Weight and colour go to the whole
         // collection first, then each of the six items gets line style 1.
         app.DrawRangeGridContinuous(first, last, 2);
         return std::string();
       },
       [] {
         Lines lines = {"range(\"B2:E8\")", "range(\"B2:E8\").Borders",
                        "range(\"B2:E8\").Borders.Weight := ref int 2",
                        "range(\"B2:E8\").Borders.Color := int 0"};
         for (int n : {12, 11, 9, 7, 10, 8}) {
           const std::string item = "range(\"B2:E8\").Borders.Item(int " + std::to_string(n) + ")";
           lines.push_back(item);
           lines.push_back(item + ".LineStyle := int 1");
         }
         return lines;
       }(),
       ""},
      {"DrawRangeGridDotted dots the inside lines and draws the outline, in the given colour", nullptr,
       [](ExcelApp& app) {
         Text first = "A1";
         Text last = "C3";
         app.DrawRangeGridDotted(first, last, 3, 255);
         return std::string();
       },
       [] {
         Lines lines = {"range(\"A1:C3\")", "range(\"A1:C3\").Borders",
                        "range(\"A1:C3\").Borders.Weight := ref int 3",
                        "range(\"A1:C3\").Borders.Color := ref int 255"};
         for (int n : {12, 11, 9, 7, 10, 8}) {
           const std::string item = "range(\"A1:C3\").Borders.Item(int " + std::to_string(n) + ")";
           lines.push_back(item);
           // Items 11 and 12 are the inside lines and get the dotted style -4118; the four outline
           // items get 1.
           lines.push_back(item + ".LineStyle := int " + (n >= 11 ? "-4118" : "1"));
         }
         return lines;
       }(),
       ""},
  });
}

// None of these methods returns a result, so the cases check that every path can run to its end
// without an application.
TEST(BordersFills, QuietFailuresOnAnEmptyApplication) {
  ExpectQuietFailures({
      {"SetRangeInteriorColorIndex",
       [](ExcelApp& app) {
         Text range = "A1";
         app.SetRangeInteriorColorIndex(range, 3);
         return std::string();
       },
       ""},
      {"SetRangeInteriorColor",
       [](ExcelApp& app) {
         Text range = "A1";
         app.SetRangeInteriorColor(range, 3);
         return std::string();
       },
       ""},
      {"SetSheetTabColor",
       [](ExcelApp& app) {
         app.SetSheetTabColor(1, 3);
         return std::string();
       },
       ""},
      {"SetRangeInterior gradient",
       [](ExcelApp& app) {
         Text range = "A1";
         // Shape 2 is chosen because it goes through the rectangle edges and the colour stops, one
         // of the longest paths in the method.
         app.SetRangeInterior(1, range, 1, 2, 4000, 3, 4, 2);
         return std::string();
       },
       ""},
      {"SetRangeBorders",
       [](ExcelApp& app) {
         Text range = "A1";
         // The sheet is omitted, so looking up the active sheet has to fail quietly too, before
         // the removal loop of kind 15.
         app.SetRangeBorders(range, 1, 1, 15);
         return std::string();
       },
       ""},
      {"DrawRangeGridDotted",
       [](ExcelApp& app) {
         Text first = "A1";
         Text last = "B2";
         app.DrawRangeGridDotted(first, last, 2);
         return std::string();
       },
       ""},
  });
}

}  // namespace
}  // namespace rc::testing
