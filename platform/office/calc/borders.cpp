// A range's borders with line style, weight and colour written and read on the native API: the object model
// takes a dotted line or none and leaves the line as it was, and its weight and colour turn any line back
// into a continuous one.
#include <com/sun/star/table/BorderLine2.hpp>
#include <com/sun/star/table/BorderLineStyle.hpp>
#include <com/sun/star/table/TableBorder2.hpp>
#include <functional>
#include <string_view>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using css::table::BorderLine2;
namespace LineStyle = css::table::BorderLineStyle;

namespace {

// Border items and line styles as the spreadsheet application numbers them.
constexpr int kDiagonalDown = 5;
constexpr int kDiagonalUp = 6;
constexpr int kLeft = 7;
constexpr int kTop = 8;
constexpr int kBottom = 9;
constexpr int kRight = 10;
constexpr int kInsideVertical = 11;
constexpr int kInsideHorizontal = 12;

constexpr int kNone = -4142;
constexpr int kContinuous = 1;
constexpr int kDash = -4115;
constexpr int kDashDot = 4;
constexpr int kDashDotDot = 5;
constexpr int kDot = -4118;
constexpr int kDouble = -4119;
constexpr int kSlantDashDot = 13;

// The width a line gets when a style is given to a border that has none: the application's thin line.
constexpr sal_Int32 kThinWidth = 26;  // 1/100 mm

struct StyleMap {
  int excel;
  sal_Int16 native;
};
constexpr StyleMap kStyles[] = {{kContinuous, LineStyle::SOLID},     {kDash, LineStyle::DASHED},
                                {kDashDot, LineStyle::DASH_DOT},     {kDashDotDot, LineStyle::DASH_DOT_DOT},
                                {kDot, LineStyle::DOTTED},           {kDouble, LineStyle::DOUBLE},
                                {kSlantDashDot, LineStyle::DASH_DOT}};

sal_Int32 WidthOf(const BorderLine2& line) {
  return line.LineWidth ? line.LineWidth : line.OuterLineWidth + line.InnerLineWidth + line.LineDistance;
}

bool HasLine(const BorderLine2& line) { return line.LineStyle != LineStyle::NONE && WidthOf(line) > 0; }

// Reads or replaces one border line of the range (inside a Call); false for an item that names no line.
bool AccessLine(const uno::Reference<css::beans::XPropertySet>& props, int item, BorderLine2& line,
                bool write) {
  if (item == kDiagonalDown || item == kDiagonalUp) {
    const char* name = item == kDiagonalDown ? "DiagonalTLBR2" : "DiagonalBLTR2";
    if (write)
      props->setPropertyValue(rtl::OUString::createFromAscii(name), uno::Any(line));
    else
      props->getPropertyValue(rtl::OUString::createFromAscii(name)) >>= line;
    return true;
  }
  css::table::TableBorder2 border;
  props->getPropertyValue("TableBorder2") >>= border;
  struct Edge {
    BorderLine2* line;
    sal_Bool* valid;
  };
  Edge edge;
  switch (item) {
    case kLeft:
      edge = {&border.LeftLine, &border.IsLeftLineValid};
      break;
    case kTop:
      edge = {&border.TopLine, &border.IsTopLineValid};
      break;
    case kBottom:
      edge = {&border.BottomLine, &border.IsBottomLineValid};
      break;
    case kRight:
      edge = {&border.RightLine, &border.IsRightLineValid};
      break;
    case kInsideVertical:
      edge = {&border.VerticalLine, &border.IsVerticalLineValid};
      break;
    case kInsideHorizontal:
      edge = {&border.HorizontalLine, &border.IsHorizontalLineValid};
      break;
    default:
      return false;
  }
  if (!write) {
    line = *edge.line;
    return true;
  }
  // Only the one line is marked valid, so that the others stay as they are.
  border.IsLeftLineValid = border.IsTopLineValid = border.IsBottomLineValid = border.IsRightLineValid = false;
  border.IsVerticalLineValid = border.IsHorizontalLineValid = border.IsDistanceValid = false;
  *edge.line = line;
  *edge.valid = true;
  props->setPropertyValue("TableBorder2", uno::Any(border));
  return true;
}

// Changes the item's line as change says (inside a Call); Exception for an item that names no line.
InvokeStatus ChangeLine(OfficeSession& session, const uno::Reference<css::table::XCellRange>& range, int item,
                        const std::function<void(BorderLine2&)>& change) {
  bool known = true;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::beans::XPropertySet> props(range, uno::UNO_QUERY_THROW);
    BorderLine2 line;
    known = AccessLine(props, item, line, false);
    if (!known) return;
    change(line);
    AccessLine(props, item, line, true);
  });
  if (status == InvokeStatus::Ok && !known) return InvokeStatus::Exception;
  return status;
}

InvokeStatus ReadLine(OfficeSession& session, const uno::Reference<css::table::XCellRange>& range, int item,
                      BorderLine2& line) {
  bool known = true;
  InvokeStatus status = session.Call([&] {
    uno::Reference<css::beans::XPropertySet> props(range, uno::UNO_QUERY_THROW);
    known = AccessLine(props, item, line, false);
  });
  if (status == InvokeStatus::Ok && !known) return InvokeStatus::Exception;
  return status;
}

// A weight or a colour given to a border without a line draws a thin continuous black one first, as in the
// application.
void EnsureLine(BorderLine2& line) {
  if (HasLine(line)) return;
  line = BorderLine2();
  line.LineStyle = LineStyle::SOLID;
  line.LineWidth = kThinWidth;
}

// The application's colours are 0xBBGGRR, the office's 0xRRGGBB.
sal_Int32 SwapRedBlue(sal_Int32 colour) {
  return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

struct WeightMap {
  int excel;
  sal_Int32 width;  // 1/100 mm
  sal_Int32 below;  // widths under this read as this weight
};
constexpr WeightMap kWeights[] = {{1, 2, 14},
                                  {2, kThinWidth, 57},
                                  {-4138, 88, 115},
                                  {4, 141, 0x7FFFFFFF}};  // hairline, thin, medium, thick

// The three members of one line: each read and written on the native line, the item given by its number.
using LineChange = std::function<InvokeStatus(int item, const std::function<void(BorderLine2&)>& change)>;

InvokeStatus StyleChange(const Variant& value, std::function<void(BorderLine2&)>& change) {
  double number;
  if (!value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
  const int style = static_cast<int>(number);
  const StyleMap* map = nullptr;
  for (const StyleMap& m : kStyles)
    if (m.excel == style) map = &m;
  if (!map && style != kNone) return InvokeStatus::Exception;
  change = [map](BorderLine2& line) {
    if (!map) {
      line = BorderLine2();
      line.LineStyle = LineStyle::NONE;
      return;
    }
    const sal_Int32 width = HasLine(line) ? WidthOf(line) : kThinWidth;
    if (!HasLine(line)) line.Color = 0;
    line.LineStyle = map->native;
    line.LineWidth = static_cast<sal_uInt32>(width);
  };
  return InvokeStatus::Ok;
}

InvokeStatus WeightChange(const Variant& value, std::function<void(BorderLine2&)>& change) {
  double number;
  if (!value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
  const WeightMap* map = nullptr;
  for (const WeightMap& m : kWeights)
    if (m.excel == static_cast<int>(number)) map = &m;
  if (!map) return InvokeStatus::Exception;
  change = [map](BorderLine2& line) {
    EnsureLine(line);
    line.LineWidth = static_cast<sal_uInt32>(map->width);
    line.OuterLineWidth = line.InnerLineWidth = line.LineDistance = 0;
  };
  return InvokeStatus::Ok;
}

InvokeStatus ColourChange(const Variant& value, std::function<void(BorderLine2&)>& change) {
  double number;
  if (!value.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
  if (number < 0 || number > 0xFFFFFF) return InvokeStatus::Exception;
  const sal_Int32 colour = SwapRedBlue(static_cast<sal_Int32>(number));
  change = [colour](BorderLine2& line) {
    EnsureLine(line);
    line.Color = colour;
  };
  return InvokeStatus::Ok;
}

using ChangeMaker = InvokeStatus (*)(const Variant&, std::function<void(BorderLine2&)>&);
constexpr std::pair<const char*, ChangeMaker> kMembers[] = {
    {"LineStyle", StyleChange}, {"Weight", WeightChange}, {"Color", ColourChange}};

Variant MemberValue(const char* member, const BorderLine2& line) {
  const std::string_view name = member;
  if (name == "Color") return Variant::Int(SwapRedBlue(static_cast<sal_Int32>(line.Color)));
  if (name == "Weight") {
    const sal_Int32 width = WidthOf(line);
    for (const WeightMap& m : kWeights)
      if (width < m.below) return Variant::Int(m.excel);
  }
  if (!HasLine(line)) return Variant::Int(kNone);
  for (const StyleMap& m : kStyles)
    if (m.native == line.LineStyle) return Variant::Int(m.excel);
  return Variant::Int(kContinuous);
}

// Defines the three members on target for the given items: written on each of them, read from the first.
void DefineLineMembers(CalcNative& target, std::shared_ptr<OfficeSession> session,
                       uno::Reference<css::table::XCellRange> range, std::vector<int> items) {
  OfficeSession* s = session.get();
  for (const auto& [member, maker] : kMembers) {
    const char* name = member;
    ChangeMaker make = maker;
    target.Define(name, MemberKind::PropertyGet, 0,
                  [s, range, items, name](std::vector<InvokeArg>&, Variant& r) {
                    BorderLine2 line;
                    InvokeStatus status = ReadLine(*s, range, items.front(), line);
                    if (status == InvokeStatus::Ok) r = MemberValue(name, line);
                    return status;
                  });
    target.Define(name, MemberKind::PropertyPut, 1,
                  [s, range, items, make](std::vector<InvokeArg>& args, Variant& r) {
                    std::function<void(BorderLine2&)> change;
                    InvokeStatus status = make(ArgAt(args, 0), change);
                    for (size_t i = 0; status == InvokeStatus::Ok && i < items.size(); ++i)
                      status = ChangeLine(*s, range, items[i], change);
                    r = Variant();
                    return status;
                  });
  }
}

}  // namespace

InvokeStatus RangeBorders(std::shared_ptr<OfficeSession> session,
                          uno::Reference<css::table::XCellRange> range, CalcNative::Finder rangeFinder,
                          const Variant& index, Variant& result) {
  CalcNative::Finder bordersFinder = ChildFinder(rangeFinder, "Borders");
  auto item = [session, range, bordersFinder](const Variant& which, Variant& r) {
    double number;
    if (!which.ConvertToNumber(number)) return InvokeStatus::TypeMismatch;
    const int i = static_cast<int>(number);
    auto border =
        std::make_shared<CalcNative>(session, ChildFinder(bordersFinder, "Item", {Variant::Int(i)}));
    DefineLineMembers(*border, session, range, {i});
    r = Variant::Object(border);
    return InvokeStatus::Ok;
  };
  if (!index.IsMissing()) return item(index, result);
  auto borders = std::make_shared<CalcNative>(session, bordersFinder);
  borders->Define("Item", MemberKind::Method, 1,
                  [item](std::vector<InvokeArg>& args, Variant& r) { return item(ArgAt(args, 0), r); });
  // On the whole collection the members go to the four edges and the inside lines, not the diagonals.
  DefineLineMembers(*borders, session, range,
                    {kLeft, kTop, kBottom, kRight, kInsideVertical, kInsideHorizontal});
  result = Variant::Object(borders);
  return InvokeStatus::Ok;
}

}  // namespace rc
