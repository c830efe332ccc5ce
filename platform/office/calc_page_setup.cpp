// A sheet's page setup: the zoom and the fit to pages on the page style's native scale modes (the object
// model ignores a zoom switched off and reads the fit back as 0), the printed page count from the document's
// renderer; every other member is the object model's.
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/view/XRenderable.hpp>

#include "platform/office/calc_native.h"
#include "platform/office/office_session.h"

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
