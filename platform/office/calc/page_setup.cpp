// A sheet's page setup: the zoom and the fit to pages on the page style's native scale modes (the object
// model ignores a zoom switched off and reads the fit back as 0), the printed page count from the document's
// renderer, the print titles on the sheet's print areas, the gridlines, the paper size, odd and even
// headers and printed comments on the page style;
// every other member is the object model's.
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/view/XRenderable.hpp>

#include "platform/office/bridge/office_session.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// The application's zoom range, in percent.
constexpr double kMinZoom = 10;
constexpr double kMaxZoom = 400;
// The fit the application starts from when the zoom is switched off: one page wide, one page tall.
constexpr sal_Int16 kDefaultFit = 1;

uno::Reference<css::beans::XPropertySet> PageStyle(const uno::Reference<css::frame::XModel>& model,
                                                   const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  OUString name;
  uno::Reference<css::beans::XPropertySet>(sheet, uno::UNO_QUERY_THROW)->getPropertyValue("PageStyle") >>=
      name;
  uno::Reference<css::style::XStyleFamiliesSupplier> families(model, uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XNameAccess> pageStyles(
      families->getStyleFamilies()->getByName("PageStyles"), uno::UNO_QUERY_THROW);
  return uno::Reference<css::beans::XPropertySet>(pageStyles->getByName(name), uno::UNO_QUERY_THROW);
}

struct Scale {
  sal_Int16 zoom = 100;
  sal_Int16 wide = 0;
  sal_Int16 tall = 0;
  bool fit = false;  // the pages count, not the zoom
};

Scale ReadScale(const uno::Reference<css::beans::XPropertySet>& style) {
  Scale scale;
  sal_Int16 total = 0;
  style->getPropertyValue("PageScale") >>= scale.zoom;
  style->getPropertyValue("ScaleToPagesX") >>= scale.wide;
  style->getPropertyValue("ScaleToPagesY") >>= scale.tall;
  style->getPropertyValue("ScaleToPages") >>= total;
  scale.fit = scale.wide > 0 || scale.tall > 0;
  return scale;
}

// The two fit values; both zero gives the zoom back, as the page style keeps one mode at a time.
void WriteFit(const uno::Reference<css::beans::XPropertySet>& style, sal_Int16 wide, sal_Int16 tall) {
  style->setPropertyValue("ScaleToPages", uno::Any(sal_Int16(0)));
  style->setPropertyValue("ScaleToPagesX", uno::Any(wide));
  style->setPropertyValue("ScaleToPagesY", uno::Any(tall));
}

// A fit value as the application takes it: a page count, or false for as many pages as it takes.
bool FitValue(const Variant& value, sal_Int16& pages) {
  if (value.Type() == VariantType::Bool) {
    if (value.AsBool()) return false;
    pages = 0;
    return true;
  }
  double number;
  if (!value.ConvertToNumber(number) || number < 0 || number > 32767) return false;
  pages = static_cast<sal_Int16>(number);
  return true;
}

// The application's paper sizes that the office has by name, upright, in hundredths of a millimetre.
struct Paper {
  int kind;
  sal_Int32 width, height;
};
constexpr Paper kPapers[] = {{1, 21590, 27940},  {5, 21590, 35560},  {8, 29700, 42000}, {9, 21000, 29700},
                             {11, 14800, 21000}, {12, 25700, 36400}, {13, 18200, 25700}};

// One end of a print title: "$3" or "B3" for rows (the row counts), "$B" or "B3" for columns (the letters
// count); zero-based, or false.
bool TitleEnd(std::u16string_view text, bool rows, sal_Int32& position) {
  size_t i = 0;
  sal_Int32 column = 0, row = 0;
  if (i < text.size() && text[i] == u'$') ++i;
  const size_t letters = i;
  while (i < text.size() && ((text[i] | 0x20) >= u'a' && (text[i] | 0x20) <= u'z') && column <= 16384)
    column = column * 26 + ((text[i++] | 0x20) - u'a' + 1);
  const bool hasColumn = i > letters;
  if (i < text.size() && text[i] == u'$') ++i;
  const size_t digits = i;
  while (i < text.size() && text[i] >= u'0' && text[i] <= u'9' && row <= 1048576)
    row = row * 10 + (text[i++] - u'0');
  const bool hasRow = i > digits && row > 0;
  if (i != text.size() || (rows ? !hasRow : !hasColumn)) return false;
  position = (rows ? row : column) - 1;
  return true;
}

// The first and last title row (or column) of a text such as "$1:$2", "$A:$B", "$A$1:$C$2" or "Sheet!$1:$1".
bool ParseTitles(std::u16string_view text, bool rows, sal_Int32& first, sal_Int32& last) {
  if (const size_t bang = text.rfind(u'!'); bang != std::u16string_view::npos) text.remove_prefix(bang + 1);
  const size_t colon = text.find(u':');
  if (!TitleEnd(text.substr(0, colon), rows, first)) return false;
  if (colon == std::u16string_view::npos) {
    last = first;
    return true;
  }
  return TitleEnd(text.substr(colon + 1), rows, last) && last >= first;
}

std::u16string Letters(sal_Int32 column) {
  std::u16string letters;
  for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char16_t>(u'A' + (c - 1) % 26));
  return letters;
}

std::u16string Digits(sal_Int32 row) {
  std::u16string digits;
  for (char c : std::to_string(row + 1)) digits += static_cast<char16_t>(c);
  return digits;
}

}  // namespace

sal_Int32 PrintedPages(const uno::Reference<css::frame::XModel>& model,
                       const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  uno::Reference<css::view::XRenderable> renderable(model, uno::UNO_QUERY_THROW);
  return renderable->getRendererCount(uno::Any(sheet), {});
}

std::shared_ptr<CalcNative> SheetPageSetup(std::shared_ptr<OfficeSession> session,
                                           uno::Reference<css::frame::XModel> model,
                                           uno::Reference<css::sheet::XSpreadsheet> sheet,
                                           CalcNative::Finder sheetFinder) {
  auto setup = std::make_shared<CalcNative>(session, ChildFinder(std::move(sheetFinder), "PageSetup"));
  OfficeSession* s = session.get();
  // Reads the scale, lets change alter it and writes what change asks for (inside one Call).
  auto withScale = [s, model, sheet](const std::function<InvokeStatus(Scale&, bool& write)>& change) {
    InvokeStatus verdict = InvokeStatus::Ok;
    InvokeStatus status = s->Call([&] {
      uno::Reference<css::beans::XPropertySet> style = PageStyle(model, sheet);
      Scale scale = ReadScale(style);
      bool write = false;
      verdict = change(scale, write);
      if (verdict != InvokeStatus::Ok || !write) return;
      if (scale.fit) {
        WriteFit(style, scale.wide, scale.tall);
      } else {
        WriteFit(style, 0, 0);
        style->setPropertyValue("PageScale", uno::Any(scale.zoom));
      }
    });
    return status != InvokeStatus::Ok ? status : verdict;
  };

  // The zoom in percent, or false while the fit to pages holds.
  setup->Define("Zoom", MemberKind::PropertyGet, 0, [withScale](std::vector<InvokeArg>&, Variant& result) {
    return withScale([&](Scale& scale, bool&) {
      result = scale.fit ? Variant::Bool(false) : Variant::Int(scale.zoom);
      return InvokeStatus::Ok;
    });
  });
  setup->Define("Zoom", MemberKind::PropertyPut, 1,
                [withScale](std::vector<InvokeArg>& args, Variant& result) {
                  const Variant& value = ArgAt(args, 0);
                  result = Variant();
                  return withScale([&](Scale& scale, bool& write) {
                    if (value.Type() == VariantType::Bool) {
                      if (value.AsBool()) return InvokeStatus::Exception;
                      if (!scale.fit) {
                        scale.fit = true;
                        scale.wide = scale.tall = kDefaultFit;
                        write = true;
                      }
                      return InvokeStatus::Ok;
                    }
                    double zoom;
                    if (!value.ConvertToNumber(zoom)) return InvokeStatus::TypeMismatch;
                    if (zoom < kMinZoom || zoom > kMaxZoom) return InvokeStatus::Exception;
                    scale.fit = false;
                    scale.zoom = static_cast<sal_Int16>(zoom);
                    write = true;
                    return InvokeStatus::Ok;
                  });
                });
  // The fit in one direction: a page count, false for no limit there. Written, it takes the place of the
  // zoom (the page style holds only one of them); while the zoom holds it reads as the starting fit.
  for (const bool wide : {true, false}) {
    const char* name = wide ? "FitToPagesWide" : "FitToPagesTall";
    setup->Define(name, MemberKind::PropertyGet, 0,
                  [withScale, wide](std::vector<InvokeArg>&, Variant& result) {
                    return withScale([&](Scale& scale, bool&) {
                      const sal_Int16 pages = !scale.fit ? kDefaultFit : wide ? scale.wide : scale.tall;
                      result = pages == 0 ? Variant::Bool(false) : Variant::Int(pages);
                      return InvokeStatus::Ok;
                    });
                  });
    setup->Define(name, MemberKind::PropertyPut, 1,
                  [withScale, wide](std::vector<InvokeArg>& args, Variant& result) {
                    sal_Int16 pages;
                    if (!FitValue(ArgAt(args, 0), pages)) return InvokeStatus::TypeMismatch;
                    result = Variant();
                    return withScale([&](Scale& scale, bool& write) {
                      if (!scale.fit) scale.wide = scale.tall = kDefaultFit;
                      (wide ? scale.wide : scale.tall) = pages;
                      scale.fit = scale.wide > 0 || scale.tall > 0;
                      write = true;
                      return InvokeStatus::Ok;
                    });
                  });
  }
  // The rows or columns repeated on every page, on the sheet's print areas ("" for none); the application
  // writes and reads them as "$1:$2" and "$A:$B".
  for (const bool rows : {true, false}) {
    const char* name = rows ? "PrintTitleRows" : "PrintTitleColumns";
    setup->Define(
        name, MemberKind::PropertyGet, 0, [s, sheet, rows](std::vector<InvokeArg>&, Variant& result) {
          std::u16string titles;
          InvokeStatus status = s->Call([&] {
            uno::Reference<css::sheet::XPrintAreas> areas(sheet, uno::UNO_QUERY_THROW);
            if (!(rows ? areas->getPrintTitleRows() : areas->getPrintTitleColumns())) return;
            const css::table::CellRangeAddress a = rows ? areas->getTitleRows() : areas->getTitleColumns();
            titles = rows ? u"$" + Digits(a.StartRow) + u":$" + Digits(a.EndRow)
                          : u"$" + Letters(a.StartColumn) + u":$" + Letters(a.EndColumn);
          });
          if (status == InvokeStatus::Ok) result = Variant::String(titles);
          return status;
        });
    setup->Define(name, MemberKind::PropertyPut, 1,
                  [s, sheet, rows](std::vector<InvokeArg>& args, Variant& result) {
                    const Variant& value = ArgAt(args, 0);
                    std::u16string text;
                    if (value.Type() == VariantType::String)
                      text = value.AsString();
                    else if (!value.IsEmpty() && !value.IsMissing())
                      return InvokeStatus::TypeMismatch;
                    sal_Int32 first = 0, last = 0;
                    if (!text.empty() && !ParseTitles(text, rows, first, last))
                      return InvokeStatus::Exception;
                    result = Variant();
                    return s->Call([&] {
                      uno::Reference<css::sheet::XPrintAreas> areas(sheet, uno::UNO_QUERY_THROW);
                      css::table::CellRangeAddress titles;
                      (rows ? titles.StartRow : titles.StartColumn) = first;
                      (rows ? titles.EndRow : titles.EndColumn) = last;
                      if (rows) {
                        if (!text.empty()) areas->setTitleRows(titles);
                        areas->setPrintTitleRows(!text.empty());
                      } else {
                        if (!text.empty()) areas->setTitleColumns(titles);
                        areas->setPrintTitleColumns(!text.empty());
                      }
                    });
                  });
  }
  // The object model takes the gridlines switch and prints none.
  setup->Define("PrintGridlines", MemberKind::PropertyGet, 0,
                [s, model, sheet](std::vector<InvokeArg>&, Variant& result) {
                  bool grid = false;
                  InvokeStatus status =
                      s->Call([&] { PageStyle(model, sheet)->getPropertyValue("PrintGrid") >>= grid; });
                  if (status == InvokeStatus::Ok) result = Variant::Bool(grid);
                  return status;
                });
  setup->Define(
      "PrintGridlines", MemberKind::PropertyPut, 1,
      [s, model, sheet](std::vector<InvokeArg>& args, Variant& result) {
        bool grid;
        if (!ArgAt(args, 0).ConvertToBool(grid)) return InvokeStatus::TypeMismatch;
        result = Variant();
        return s->Call([&] { PageStyle(model, sheet)->setPropertyValue("PrintGrid", uno::Any(grid)); });
      });
  // The object model takes these two switches and keeps one header for all pages and prints no comments.
  setup->Define("OddAndEvenPagesHeaderFooter", MemberKind::PropertyGet, 0,
                [s, model, sheet](std::vector<InvokeArg>&, Variant& result) {
                  bool shared = true;
                  InvokeStatus status = s->Call(
                      [&] { PageStyle(model, sheet)->getPropertyValue("HeaderIsShared") >>= shared; });
                  if (status == InvokeStatus::Ok) result = Variant::Bool(!shared);
                  return status;
                });
  setup->Define("OddAndEvenPagesHeaderFooter", MemberKind::PropertyPut, 1,
                [s, model, sheet](std::vector<InvokeArg>& args, Variant& result) {
                  bool apart;
                  if (!ArgAt(args, 0).ConvertToBool(apart)) return InvokeStatus::TypeMismatch;
                  result = Variant();
                  return s->Call([&] {
                    uno::Reference<css::beans::XPropertySet> style = PageStyle(model, sheet);
                    style->setPropertyValue("HeaderIsShared", uno::Any(!apart));
                    style->setPropertyValue("FooterIsShared", uno::Any(!apart));
                  });
                });
  // The office's sheets keep one header for the first page and the rest: a switch to set them apart (which
  // the object model takes and drops) fails.
  setup->DefineForward("DifferentFirstPageHeaderFooter", MemberKind::PropertyGet, 0);
  setup->Define("DifferentFirstPageHeaderFooter", MemberKind::PropertyPut, 1,
                [](std::vector<InvokeArg>& args, Variant&) {
                  bool apart;
                  if (!ArgAt(args, 0).ConvertToBool(apart)) return InvokeStatus::TypeMismatch;
                  return apart ? InvokeStatus::Exception : InvokeStatus::Ok;
                });
  // Comments printed at the end of the sheet, or none; the office prints none where they stand.
  constexpr double kNoComments = -4142, kCommentsAtEnd = 1;
  setup->Define("PrintComments", MemberKind::PropertyGet, 0,
                [s, model, sheet](std::vector<InvokeArg>&, Variant& result) {
                  bool printed = false;
                  InvokeStatus status = s->Call(
                      [&] { PageStyle(model, sheet)->getPropertyValue("PrintAnnotations") >>= printed; });
                  if (status == InvokeStatus::Ok)
                    result = Variant::Double(printed ? kCommentsAtEnd : kNoComments);
                  return status;
                });
  setup->Define(
      "PrintComments", MemberKind::PropertyPut, 1,
      [s, model, sheet](std::vector<InvokeArg>& args, Variant& result) {
        double where;
        if (!ArgAt(args, 0).ConvertToNumber(where)) return InvokeStatus::TypeMismatch;
        if (where != kNoComments && where != kCommentsAtEnd) return InvokeStatus::Exception;
        result = Variant();
        return s->Call([&] {
          PageStyle(model, sheet)->setPropertyValue("PrintAnnotations", uno::Any(where == kCommentsAtEnd));
        });
      });
  // The object model sets a paper upright whatever the orientation: a paper the office names takes the
  // page's orientation here, any other is the object model's.
  CalcNative* self = setup.get();
  setup->DefineForward("PaperSize", MemberKind::PropertyGet, 0);
  setup->Define("PaperSize", MemberKind::PropertyPut, 1,
                [s, self, model, sheet](std::vector<InvokeArg>& args, Variant& result) {
                  double kind;
                  if (!ArgAt(args, 0).ConvertToNumber(kind)) return InvokeStatus::TypeMismatch;
                  const Paper* paper = nullptr;
                  for (const Paper& p : kPapers)
                    if (p.kind == kind) paper = &p;
                  if (!paper) return self->Forward("PaperSize", MemberKind::PropertyPut, args, result);
                  result = Variant();
                  return s->Call([&] {
                    uno::Reference<css::beans::XPropertySet> style = PageStyle(model, sheet);
                    bool landscape = false;
                    style->getPropertyValue("IsLandscape") >>= landscape;
                    style->setPropertyValue(
                        "Size", uno::Any(landscape ? css::awt::Size(paper->height, paper->width)
                                                   : css::awt::Size(paper->width, paper->height)));
                  });
                });
  setup->Define("Pages", MemberKind::PropertyGet, 0,
                [session, model, sheet](std::vector<InvokeArg>&, Variant& result) {
                  auto pages = std::make_shared<CalcNative>(session, nullptr);
                  OfficeSession* s = session.get();
                  pages->Define("Count", MemberKind::PropertyGet, 0,
                                [s, model, sheet](std::vector<InvokeArg>&, Variant& count) {
                                  sal_Int32 n = 0;
                                  InvokeStatus status = s->Call([&] { n = PrintedPages(model, sheet); });
                                  if (status == InvokeStatus::Ok) count = Variant::Int(n);
                                  return status;
                                });
                  result = Variant::Object(pages);
                  return InvokeStatus::Ok;
                });
  return setup;
}

}  // namespace rc
