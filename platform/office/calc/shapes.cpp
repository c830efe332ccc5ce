// A sheet's Shapes.AddPicture and SelectAll, which the object model lacks: the picture file goes onto the
// sheet's draw page as an embedded graphic, and every shape of the sheet becomes the view's selection.
#include <com/sun/star/awt/Point.hpp>
#include <com/sun/star/awt/Size.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/drawing/XShape.hpp>
#include <com/sun/star/drawing/XShapes.hpp>
#include <com/sun/star/graphic/GraphicProvider.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/view/XSelectionSupplier.hpp>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;

namespace {

// Filename, LinkToFile, SaveWithDocument, Left, Top, Width, Height
constexpr size_t kAddPictureParams = 7;
// An inch is 72 points and 2540 hundredths of a millimetre, so one point is about 35.28 of them.
// The operands are doubles because integer division would cut the factor to 35.
constexpr double kHundredthsOfMillimetrePerPoint = 2540.0 / 72.0;

// A position or size in points, as hundredths of a millimetre.
bool Length(const Variant& points, sal_Int32& hundredths) {
  // Zero is accepted and a negative number refused; on refusal hundredths is left unset, so
  // callers must not read it after false.
  double value;
  if (!points.ConvertToNumber(value) || value < 0) return false;
  // Adding 0.5 before the cast, which truncates, rounds to the nearest unit, and this works
  // because negatives are already gone: 10 points give 352.78, then 353.28, stored as 353.
  hundredths = static_cast<sal_Int32>(value * kHundredthsOfMillimetrePerPoint + 0.5);
  return true;
}

// The sheet's own draw page, as a shape collection. It calls into the office and throws when an
// interface is lacking, so both handlers use it only inside a session call.
uno::Reference<css::drawing::XShapes> DrawPage(
    const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
    const uno::Reference<css::sheet::XSpreadsheet>& sheet) {
  // Draw pages are ordered like the sheets, so the sheet's index picks its page. It is asked for
  // each time because inserting or moving sheets changes it.
  const sal_Int32 index =
      uno::Reference<css::sheet::XCellRangeAddressable>(sheet, uno::UNO_QUERY_THROW)->getRangeAddress().Sheet;
  return uno::Reference<css::drawing::XShapes>(
      uno::Reference<css::drawing::XDrawPagesSupplier>(document, uno::UNO_QUERY_THROW)
          ->getDrawPages()
          ->getByIndex(index),
      uno::UNO_QUERY_THROW);
}

}  // namespace

// Builds the object behind a sheet's shapes: two members are defined here, and the finder is
// handed on to the base object. Each handler keeps its own references to the document and the
// sheet.
std::shared_ptr<CalcNative> SheetShapes(std::shared_ptr<OfficeSession> session,
                                        uno::Reference<css::frame::XModel> model,
                                        uno::Reference<css::sheet::XSpreadsheet> sheet,
                                        CalcNative::Finder finder) {
  auto shapes = std::make_shared<CalcNative>(session, std::move(finder));
  // The handlers capture this plain pointer, which keeps nothing alive, so the session must
  // outlive them.
  OfficeSession* s = session.get();
  // A model that is no spreadsheet document gives an empty reference here without an exception;
  // the throwing queries in the handlers then raise it when a member is called.
  uno::Reference<css::sheet::XSpreadsheetDocument> document(model, uno::UNO_QUERY);
  shapes->Define("AddPicture", MemberKind::Method, kAddPictureParams,
                 [s, document, sheet](std::vector<InvokeArg>& args, Variant& result) {
                   const Variant& file = ArgAt(args, 0);
                   if (file.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
                   sal_Int32 left, top, width, height;
                   // Positions 1 and 2, the link and save switches, are not read. The four lengths
                   // are used only once all of them have converted.
                   if (!Length(ArgAt(args, 3), left) || !Length(ArgAt(args, 4), top) ||
                       !Length(ArgAt(args, 5), width) || !Length(ArgAt(args, 6), height))
                     return InvokeStatus::TypeMismatch;
                   const rtl::OUString url = FileUrl(ToUtf8String(FromU16(file.AsString())));
                   result = Variant();
                   // The graphic is embedded whatever the link switch says: the document keeps its pictures.
                   return s->Call([&] {
                     auto provider = css::graphic::GraphicProvider::create(s->Process().Context());
                     uno::Reference<css::graphic::XGraphic> graphic =
                         provider->queryGraphic(Properties({{"URL", uno::Any(url)}}));
                     // Thrown before any shape exists, so a file that yields no graphic leaves the
                     // sheet unchanged.
                     if (!graphic.is()) throw uno::RuntimeException("no picture in " + url);
                     uno::Reference<css::lang::XMultiServiceFactory> factory(document, uno::UNO_QUERY_THROW);
                     uno::Reference<css::drawing::XShape> shape(
                         factory->createInstance("com.sun.star.drawing.GraphicObjectShape"),
                         uno::UNO_QUERY_THROW);
                     // The factory's shape belongs to no page until it is added; graphic, position
                     // and size are then set on the inserted shape.
                     DrawPage(document, sheet)->add(shape);
                     uno::Reference<css::beans::XPropertySet>(shape, uno::UNO_QUERY_THROW)
                         ->setPropertyValue("Graphic", uno::Any(graphic));
                     shape->setPosition(css::awt::Point(left, top));
                     shape->setSize(css::awt::Size(width, height));
                   });
                 });
  shapes->Define("SelectAll", MemberKind::Method, 0,
                 [s, model, document, sheet](std::vector<InvokeArg>&, Variant& result) {
                   result = Variant();
                   return s->Call([&] {
                     // The controller is fetched at each call, since a document's current view can
                     // change; without one the query throws.
                     uno::Reference<css::view::XSelectionSupplier> view(model->getCurrentController(),
                                                                        uno::UNO_QUERY_THROW);
                     // The draw page is itself the collection of the sheet's shapes, so passing it
                     // selects them together without a loop.
                     view->select(uno::Any(DrawPage(document, sheet)));
                   });
                 });
  return shapes;
}

}  // namespace rc
