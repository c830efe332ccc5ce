// How cells show their values: number formats chosen by a kind name, contents hidden through a format,
// and the font of a range in full or in its basic form.
#include "excel/conventions.h"
#include "excel/excel_app.h"
#include "excel/member_path.h"

namespace rc {
namespace {

// The general format, as the application's Chinese locale names it.
Text GeneralFormat() { return T("G/通用格式"); }

// The fixed format text of a kind, or "" when the kind has none (the number kind and unknown kinds).
Text FixedFormatOfKind(const Text& kind) {
  if (kind == T("常规") || kind.empty()) return GeneralFormat();
  if (kind == T("日期")) return "yyyy/m/d";
  if (kind == T("时间")) return "[$-F400]h:mm:ss AM/PM";
  if (kind == T("百分比")) return "0.00%";
  if (kind == T("文本")) return "@";
  return "";
}

// The number kind's format: negatives in red and in brackets, with n decimals (none for n below 1).
Text NumberFormatText(int decimals, bool thousandsSeparator) {
  Text zeros;
  for (int i = 1; i <= decimals; ++i) zeros += "0";
  const Text integer = thousandsSeparator ? "#,##0" : "0";
  const Text positive = decimals == 0 ? integer : integer + "." + zeros;
  return positive + T("_);[红色](") + positive + ")";
}

struct StyleSwitches {
  bool italic = false;
  bool bold = false;
};

StyleSwitches SwitchesOfStyle(int style) {
  switch (style) {
    case 2:
      return {true, false};
    case 3:
      return {false, true};
    case 5:
      return {true, true};
    default:
      return {};
  }
}

struct EffectSwitches {
  bool strikethrough = false;
  bool superscript = false;
  bool subscript = false;
};

EffectSwitches SwitchesOfEffect(int effect) {
  switch (effect) {
    case 1:
      return {true, false, false};
    case 2:
      return {false, true, false};
    case 3:
      return {true, true, false};
    case 4:
      return {false, false, true};
    case 5:
      return {true, false, true};
    default:
      return {};
  }
}

// A switch that goes by reference when the caller gave it, else false by value.
Arg GivenOrFalse(OptionalParameter<bool>& given, bool& variable) {
  if (!given.given()) return Arg(false);
  variable = given.value();
  return Arg::Ref(variable);
}

}  // namespace

void ExcelApp::SetRangeNumberFormat(Text& range, OptionalParameter<Text&> kind, OptionalParameter<int> sheet,
                                    OptionalParameter<int> decimals,
                                    OptionalParameter<bool> thousandsSeparator) {
  int index = ActiveSheetDefault(*this, sheet);
  ComObject target =
      MemberPath(*application).Read("ActiveWorkbook").Read("Sheets").Read("Item", {Arg::Ref(index)}).Take();
  const Text& kindText = kind.value();
  if (const Text format = FixedFormatOfKind(kindText); !format.empty()) {
    MemberPath(target).Read("Range", {Arg::Ref(range)}).object().Write("NumberFormat", Arg(format));
  }
  if (kindText == T("数值")) {
    const Text format = NumberFormatText(decimals.value(), thousandsSeparator.ValueOr(false));
    MemberPath(target).Read("Range", {Arg::Ref(range)}).object().Write("NumberFormat", Arg(format));
  }
  target.Clear();
}

bool ExcelApp::SetRangeContentHidden(Text& range, bool hide) {
  ComObject selection = SelectRange(range);
  if (selection.IsEmpty()) return false;
  Variant format;
  format.Set(hide ? Text(";;;") : GeneralFormat());
  const bool written = selection.Write("NumberFormatLocal", Arg(format));
  format.Clear();
  selection.Clear();
  return written;
}

void ExcelApp::SetRangeFont(int sheet, Text& range, OptionalParameter<Text&> name,
                            OptionalParameter<int> style, OptionalParameter<int> size,
                            OptionalParameter<int> underline, OptionalParameter<int> colour,
                            OptionalParameter<int> effect, OptionalParameter<bool> outline) {
  ComObject font = MemberPath(*application)
                       .Read("worksheets")
                       .Read("item", {Arg::Ref(sheet)})
                       .Read("Range", {Arg::Ref(range)})
                       .Call("Font")
                       .Take();
  const StyleSwitches styleSwitches = SwitchesOfStyle(style.value());
  const EffectSwitches effectSwitches = SwitchesOfEffect(effect.value());
  int sizeValue = size.value();
  int colourValue = colour.value();
  bool outlineValue = outline.value();
  font.Write("Name", Arg::Ref(name.value()));
  font.Write("Italic", Arg(styleSwitches.italic));
  font.Write("Bold", Arg(styleSwitches.bold));
  font.Write("Size", Arg::Ref(sizeValue));
  font.Write("Underline", Arg(underline.given() ? underline.value() : -4142));  // xlUnderlineStyleNone
  font.Write("Color", Arg::Ref(colourValue));
  font.Write("Strikethrough", Arg(effectSwitches.strikethrough));
  font.Write("Superscript", Arg(effectSwitches.superscript));
  font.Write("Subscript", Arg(effectSwitches.subscript));
  font.Write("OutlineFont", Arg::Ref(outlineValue));
  font.Clear();
}

void ExcelApp::SetRangeFontBasic(Text& range, Text& name, float size, OptionalParameter<int> colour,
                                 OptionalParameter<bool> bold, OptionalParameter<bool> italic,
                                 OptionalParameter<bool> underline, OptionalParameter<bool> strikethrough) {
  // Each write reads the font of the active sheet's range afresh and lets it go right after.
  auto writeFont = [&](std::string_view member, const Arg& value) {
    MemberPath(*application).Read("Range", {Arg::Ref(range)}).Read("Font").object().Write(member, value);
  };
  int colourValue = colour.value();
  bool boldValue = false, italicValue = false, underlineValue = false, strikethroughValue = false;
  writeFont("Name", Arg::Ref(name));
  writeFont("Size", Arg::Ref(size));
  writeFont("Color", colour.given() ? Arg::Ref(colourValue) : Arg(0));
  writeFont("Bold", GivenOrFalse(bold, boldValue));
  writeFont("Italic", GivenOrFalse(italic, italicValue));
  writeFont("Strikethrough", GivenOrFalse(strikethrough, strikethroughValue));
  writeFont("UnderLine", GivenOrFalse(underline, underlineValue));
}

void ExcelApp::SetRangeFontColor(Text& range, int colour) {
  MemberPath(*application)
      .Read("Cells")
      .Read("Range", {Arg::Ref(range)})
      .Read("Font")
      .object()
      .Write("Color", Arg::Ref(colour));
}

}  // namespace rc
