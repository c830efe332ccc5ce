// Colours, fills and frames of cells: a colour from its parts, the fill of a range (palette index, colour,
// pattern or two-colour gradient), a sheet's tab colour, the borders of a range and whole grids of lines.
#include <algorithm>

#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// Border items and line styles as the application numbers them.
constexpr int kNoLine = -4142;
constexpr int kContinuous = 1;
constexpr int kDotted = -4118;
// The items from 5 to 12 have no gaps, which lets SetRangeBorders remove them in a single loop:
// two diagonals, four edges and two inside lines.
constexpr int kFirstBorderItem = 5;  // diagonal down
constexpr int kLastBorderItem = 12;  // inside horizontal
constexpr int kInsideVertical = 11;
constexpr int kInsideHorizontal = 12;

// Border kinds of SetRangeBorders beside the single border items.
constexpr int kWholeBorders = 13;
// These kinds continue after the last border item, so one parameter can carry either an item or a
// kind without overlap.
constexpr int kOutline = 14;
constexpr int kRemoveAll = 15;

// The pattern that asks for a gradient, and the gradient shapes with fixed settings.
constexpr int kGradientPattern = 4000;
constexpr int kLinearGradient = 4001;
constexpr int kRectangleFromCorner = 1;
constexpr int kRectangleFromCentre = 2;

// The grid's lines in the order they are drawn: inside lines first, then the outline.
constexpr int kGridItems[] = {12, 11, 9, 7, 10, 8};

// Line style, weight and colour on one borders object, in that order.
void WriteBorderLine(const ComObject& borders, int& lineStyle, int& weight, int& colour) {
  borders.Write("LineStyle", Arg::Ref(lineStyle));
  borders.Write("Weight", Arg::Ref(weight));
  borders.Write("Color", Arg::Ref(colour));
}

void SetGradientShape(const ComObject& gradient, int& shape) {
  if (shape == kRectangleFromCorner || shape == kRectangleFromCentre) {
    // All four edges get the same value, which shrinks the inner rectangle to a point: 0 is the
    // upper-left corner and 0.5 is the middle of the cell.
    const Arg edge = shape == kRectangleFromCorner ? Arg(0) : Arg(0.5);
    for (const char* member : {"RectangleLeft", "RectangleRight", "RectangleTop", "RectangleBottom"})
      gradient.Write(member, edge);
  } else if (shape == kGradientPattern) {
    gradient.Write("Degree", Arg(kGradientPattern));
  } else {
    gradient.Write("Degree", Arg::Ref(shape));
  }
}

// Replaces the gradient's colour stops by two: the first colour at 0, the second at 1.
void SetGradientStops(const ComObject& gradient, int& first, int& second) {
  // The existing stops have to go first, because Add only adds to them and the old colours would
  // stay in the gradient.
  ComObject old = gradient.CallObject("ColorStops");
  old.Call("Clear");
  old.Clear();
  ComObject stops = gradient.ReadObject("ColorStops");
  ComObject stop = stops.CallObject("Add", {Arg(0)});
  stop.Write("Color", Arg::Ref(first));
  stop = stops.CallObject("Add", {Arg(1)});
  stop.Write("Color", Arg::Ref(second));
  stop.Clear();
  stops.Clear();
}

// Draws or removes a grid, depending on whether a weight is given. Weight and colour are written
// once for all borders, then each line gets its own style. The inside style affects only the two
// inside items; the outline is continuous whenever a grid is drawn.
void DrawGrid(ComObject& application, Text& firstCell, Text& lastCell, const OptionalParameter<int>& weight,
              const OptionalParameter<int>& colour, int insideStyle) {
  MemberPath path(application);
  // The two corners form one address, so "A1" and "C5" give "A1:C5". It is read from the
  // application itself and therefore lies on the active sheet.
  path.Read("range", {Arg(firstCell + ":" + lastCell)}).Read("Borders");
  const ComObject& borders = path.object();
  if (weight.given()) {
    int width = weight.value();
    borders.Write("Weight", Arg::Ref(width));
    int given = colour.value();
    // An omitted colour is sent as 0, which is black.
    borders.Write("Color", colour.given() ? Arg::Ref(given) : Arg(0));
  }
  // The diagonals, items 5 and 6, are not in the list, so this loop neither draws nor removes
  // them.
  for (int item : kGridItems) {
    // With a weight and the dotted style, items 12 and 11 get -4118 and the four outline items get
    // 1. Without a weight, all six get -4142.
    const bool inside = item == kInsideHorizontal || item == kInsideVertical;
    // Without a weight the grid is removed, and its colour left alone.
    const int lineStyle = !weight.given() ? kNoLine : inside ? insideStyle : kContinuous;
    ComObject line = borders.ReadObject("Item", {Arg(item)});
    line.Write("LineStyle", Arg(lineStyle));
  }
}

}  // namespace

// Red takes the lowest byte, green the next and blue the third, the order the Color members
// expect. Parts outside 0 to 255 are clamped so they cannot spill into a neighbouring byte: 300,
// 128, -5 becomes 255, 128, 0 and gives 128 * 256 + 255 = 33023.
int ExcelApp::RgbColor(int red, int green, int blue) {
  const double r = std::clamp(red, 0, 255);
  const double g = std::clamp(green, 0, 255);
  const double b = std::clamp(blue, 0, 255);
  return static_cast<int>(b * 65536 + g * 256 + r);
}

// Takes a position in the workbook's palette, not a colour value as from RgbColor;
// SetRangeInteriorColor takes the latter.
void ExcelApp::SetRangeInteriorColorIndex(Text& range, int colorIndex) {
  MemberPath path(*application);
  path.Read("ActiveSheet").Read("Range", {Arg::Ref(range)}).Read("Interior");
  path.object().Write("ColorIndex", Arg::Ref(colorIndex));
}

void ExcelApp::SetRangeInteriorColor(Text& range, int colour) {
  MemberPath path(*application);
  // Cells without a sheet means all cells of the active sheet. They begin at A1, so an address
  // relative to them equals the ordinary sheet address.
  path.Read("Cells").Read("Range", {Arg::Ref(range)}).Read("Interior");
  path.object().Write("Color", Arg::Ref(colour));
}

void ExcelApp::SetSheetTabColor(int sheet, OptionalParameter<int> colour) {
  int value = colour.value();
  MemberPath path(*application);
  // The number counts worksheets only, so chart sheets in the workbook do not shift it.
  path.Read("worksheets").Read("item", {Arg::Ref(sheet)}).Call("Tab");
  path.object().Write("Color", Arg::Ref(value));
}

void ExcelApp::SetRangeInterior(int sheet, Text& range, OptionalParameter<int> colour,
                                OptionalParameter<int> patternColour, OptionalParameter<int> pattern,
                                OptionalParameter<int> gradientColour1,
                                OptionalParameter<int> gradientColour2, OptionalParameter<int> shape) {
  int fill = colour.value();
  int patternFill = patternColour.value();
  int patternKind = pattern.value();
  int first = gradientColour1.value();
  int second = gradientColour2.value();
  int gradientShape = shape.value();

  MemberPath path(*application);
  path.Read("Worksheets").Read("Item", {Arg::Ref(sheet)}).Read("Range", {Arg::Ref(range)}).Call("Interior");
  ComObject interior = path.Take();
  // Pattern is written before Gradient is read, because the interior offers a gradient object only
  // once its pattern is a gradient. The plain fill and pattern colours are not used in this
  // branch.
  if (patternKind == kGradientPattern) {
    interior.Write("Pattern", Arg(gradientShape == kGradientPattern ? kGradientPattern : kLinearGradient));
    ComObject gradient = interior.ReadObject("Gradient");
    SetGradientShape(gradient, gradientShape);
    SetGradientStops(gradient, first, second);
    gradient.Clear();
  } else {
    // The pattern colour goes out only together with a pattern; given alone, it has no effect.
    if (pattern.given()) {
      interior.Write("Pattern", Arg::Ref(patternKind));
      interior.Write("PatternColor", Arg::Ref(patternFill));
    }
    interior.Write("Color", Arg::Ref(fill));
  }
  interior.Clear();
}

// The kind selects the work: 13 writes all borders at once, 14 frames the range, 15 removes lines,
// and another number is taken as a single border item, such as 9 for the bottom edge.
void ExcelApp::SetRangeBorders(Text& range, OptionalParameter<int> weight, OptionalParameter<int> lineStyle,
                               OptionalParameter<int> kind, OptionalParameter<int> colour,
                               OptionalParameter<int> sheet) {
  int index = ActiveSheetDefault(*this, sheet);
  int width = weight.value();
  int style = lineStyle.value();
  int item = kind.value();
  int lineColour = colour.value();

  MemberPath path(*application);
  path.Read("worksheets").Read("item", {Arg::Ref(index)}).Read("range", {Arg::Ref(range)});
  const ComObject& target = path.object();
  // Removal needs only the line style, so weight, style and colour are ignored. It includes both
  // diagonals, which DrawGrid leaves alone when it removes a grid.
  if (item == kRemoveAll) {
    for (int i = kFirstBorderItem; i <= kLastBorderItem; ++i) {
      MemberPath border(target);
      border.Read("Borders").Call("item", {Arg(static_cast<double>(i))});
      border.object().Write("LineStyle", Arg(kNoLine));
    }
  } else if (item == kWholeBorders) {
    // Writing to the whole collection sets the edges and inside lines together, but not the
    // diagonals.
    ComObject borders = target.ReadObject("Borders");
    WriteBorderLine(borders, style, width, lineColour);
    borders.Clear();
  } else if (item == kOutline) {
    // The third position is the palette index, left out because the colour is passed as a value in
    // the fourth.
    target.Call("BorderAround", {Arg::Ref(style), Arg::Ref(width), Arg::Omitted(), Arg::Ref(lineColour)});
  } else {
    MemberPath border(target);
    border.Read("Borders").Call("item", {Arg::Ref(item)});
    WriteBorderLine(border.object(), style, width, lineColour);
  }
}

void ExcelApp::DrawRangeGridContinuous(Text& firstCell, Text& lastCell, OptionalParameter<int> weight,
                                       OptionalParameter<int> colour) {
  // The inside style equals the outline's, so the whole grid is continuous. Omitting the weight
  // removes the grid instead.
  DrawGrid(*application, firstCell, lastCell, weight, colour, kContinuous);
}

void ExcelApp::DrawRangeGridDotted(Text& firstCell, Text& lastCell, OptionalParameter<int> weight,
                                   OptionalParameter<int> colour) {
  // Only the inside lines become dotted, and the frame stays continuous. Without a weight this
  // does the same as DrawRangeGridContinuous, since the inside style is then not used.
  DrawGrid(*application, firstCell, lastCell, weight, colour, kDotted);
}

}  // namespace rc
