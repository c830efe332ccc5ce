/*
 * Reads a spreadsheet document directly through the office's UNO interfaces, so that tests can
 * check its state without the automation layer. A reader either attaches to the office's current
 * document or loads a file of its own. Most queries go through Sheet, which maps a sheet number
 * counted from 1 to the UNO object and throws when no spreadsheet is open. UNO exceptions in the
 * constructors become recorded test failures, while those in the queries reach the test. The free
 * functions work on all documents of an office instead of one.
 */
#include "tests/support/office/workbook_reader.h"

#include <gtest/gtest.h>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/frame/XModel2.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XDatabaseRange.hpp>
#include <com/sun/star/sheet/XHeaderFooterContent.hpp>
#include <com/sun/star/sheet/XNamedRange.hpp>
#include <com/sun/star/sheet/XNamedRanges.hpp>
#include <com/sun/star/sheet/XPrintAreas.hpp>
#include <com/sun/star/sheet/XSelectedSheetsSupplier.hpp>
#include <com/sun/star/sheet/XSheetAnnotation.hpp>
#include <com/sun/star/sheet/XSheetAnnotationAnchor.hpp>
#include <com/sun/star/sheet/XSheetCellCursor.hpp>
#include <com/sun/star/sheet/XSheetCondition.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/sheet/XUnnamedDatabaseRanges.hpp>
#include <com/sun/star/sheet/XUsedAreaCursor.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/table/XCellRange.hpp>
#include <com/sun/star/table/XColumnRowRange.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextFieldsSupplier.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XMergeable.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>
#include <com/sun/star/util/XProtectable.hpp>
#include <com/sun/star/view/XPrintable.hpp>
#include <com/sun/star/view/XRenderable.hpp>

#include <osl/file.hxx>

#include <algorithm>

#include "platform/office/bridge/document_store.h"
#include "platform/office/bridge/uno_properties.h"
#include "platform/office/bridge/uno_text.h"

namespace rc::testing {
namespace uno = css::uno;

// Attaches to the document that is current at this moment and does not follow later changes of
// focus. The plain UNO_QUERY leaves document_ empty when there is no current component or it is
// not a spreadsheet, so construction succeeds and the queries find out.
WorkbookReader::WorkbookReader(OfficeProcess& office) : office_(office) {
  try {
    component_ = css::frame::Desktop::create(office.Context())->getCurrentComponent();
    document_.set(component_, uno::UNO_QUERY);
  } catch (const uno::Exception& e) {
    ADD_FAILURE() << "reading the current document: " << ToUtf8String(e.Message);
  }
}

// Loads a separate copy of the stored file, so a test sees what was really saved and not what an
// open window holds. Hidden keeps it from showing a window, and ReadOnly keeps the reader from
// claiming the file for editing. own_ makes the destructor close it.
WorkbookReader::WorkbookReader(OfficeProcess& office, const std::string& path) : office_(office), own_(true) {
  try {
    component_ =
        css::frame::Desktop::create(office.Context())
            ->loadComponentFromURL(FileUrl(path), "_blank", 0,
                                   Properties({{"Hidden", uno::Any(true)}, {"ReadOnly", uno::Any(true)}}));
    document_.set(component_, uno::UNO_QUERY);
  } catch (const uno::Exception& e) {
    ADD_FAILURE() << "opening " << path << ": " << ToUtf8String(e.Message);
  }
}

WorkbookReader::~WorkbookReader() {
  // A document that was merely attached to belongs to the test and stays open.
  if (!own_ || !component_.is()) return;
  try {
    uno::Reference<css::util::XCloseable>(component_, uno::UNO_QUERY_THROW)->close(true);
  } catch (const uno::Exception&) {
  }
}

std::vector<std::string> WorkbookReader::SheetNames() const {
  std::vector<std::string> names;
  // Gives an empty list without a document, where Sheet would throw.
  if (!IsOpen()) return names;
  uno::Reference<css::container::XIndexAccess> sheets(document_->getSheets(), uno::UNO_QUERY_THROW);
  for (sal_Int32 i = 0; i < sheets->getCount(); ++i)
    names.push_back(ToUtf8String(
        uno::Reference<css::container::XNamed>(sheets->getByIndex(i), uno::UNO_QUERY_THROW)->getName()));
  return names;
}

std::string WorkbookReader::ActiveSheetName() const {
  uno::Reference<css::frame::XModel> model(component_, uno::UNO_QUERY);
  // A model without a controller has no view and so no active sheet; the result is then an empty
  // name.
  if (!model.is() || !model->getCurrentController().is()) return "";
  uno::Reference<css::sheet::XSpreadsheetView> view(model->getCurrentController(), uno::UNO_QUERY_THROW);
  return ToUtf8String(
      uno::Reference<css::container::XNamed>(view->getActiveSheet(), uno::UNO_QUERY_THROW)->getName());
}

uno::Reference<css::sheet::XSpreadsheet> WorkbookReader::Sheet(int sheet) const {
  // Thrown, the test fails there (an office that ended has no document to read).
  if (!IsOpen()) throw uno::RuntimeException("no spreadsheet document is open");
  uno::Reference<css::container::XIndexAccess> sheets(document_->getSheets(), uno::UNO_QUERY_THROW);
  // Sheet 1 is UNO index 0. A number below 1 or above the sheet count makes getByIndex throw
  // instead of returning an empty reference.
  return uno::Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(sheet - 1), uno::UNO_QUERY_THROW);
}

uno::Reference<css::beans::XPropertySet> WorkbookReader::Range(int sheet, const std::string& address) const {
  // The address may cover several cells, and the property set then stands for the whole range, for
  // reading and for writing.
  return uno::Reference<css::beans::XPropertySet>(Sheet(sheet)->getCellRangeByName(FromUtf8String(address)),
                                                  uno::UNO_QUERY_THROW);
}

std::string WorkbookReader::CellText(int sheet, const std::string& address) const {
  // Position (0, 0) is the top left cell of the addressed range, so "B2:C3" reads B2. getString
  // gives the text as displayed: 0.5 with the format 0% reads as "50%". CellValue gives the number
  // behind it.
  auto cell = Sheet(sheet)->getCellRangeByName(FromUtf8String(address))->getCellByPosition(0, 0);
  return ToUtf8String(uno::Reference<css::text::XTextRange>(cell, uno::UNO_QUERY_THROW)->getString());
}

std::string WorkbookReader::CellFormula(int sheet, const std::string& address) const {
  // For a cell with a formula this is the expression with its leading equals sign, not the result;
  // for a constant it is the content itself.
  return ToUtf8String(
      Sheet(sheet)->getCellRangeByName(FromUtf8String(address))->getCellByPosition(0, 0)->getFormula());
}

double WorkbookReader::CellValue(int sheet, const std::string& address) const {
  // A text cell gives 0, so a zero alone does not prove that the cell holds a number.
  return Sheet(sheet)->getCellRangeByName(FromUtf8String(address))->getCellByPosition(0, 0)->getValue();
}

uno::Any WorkbookReader::RangeProperty(int sheet, const std::string& address, const char* name) const {
  // createFromAscii accepts plain ASCII only, which UNO property names are. A name the range does
  // not know throws, so a misspelled one cannot pass for an empty value.
  return Range(sheet, address)->getPropertyValue(rtl::OUString::createFromAscii(name));
}

std::string WorkbookReader::NumberFormatCode(int sheet, const std::string& address) const {
  sal_Int32 key = 0;
  // The cell property is only a key into the document's own format table. The code has to be
  // looked up there, and a key from one document means nothing in another.
  RangeProperty(sheet, address, "NumberFormat") >>= key;
  uno::Reference<css::util::XNumberFormatsSupplier> supplier(document_, uno::UNO_QUERY_THROW);
  rtl::OUString code;
  supplier->getNumberFormats()->getByKey(key)->getPropertyValue("FormatString") >>= code;
  return ToUtf8String(code);
}

bool WorkbookReader::IsMerged(int sheet, const std::string& range) const {
  uno::Reference<css::util::XMergeable> mergeable(Sheet(sheet)->getCellRangeByName(FromUtf8String(range)),
                                                  uno::UNO_QUERY_THROW);
  return mergeable->getIsMerged();
}

bool WorkbookReader::RowVisible(int sheet, int row) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  uno::Reference<css::beans::XPropertySet> props(range->getRows()->getByIndex(row - 1), uno::UNO_QUERY_THROW);
  // The >>= operator leaves its target untouched when the Any holds another type, so the initial
  // false is also the answer for a value that is not a bool.
  bool visible = false;
  props->getPropertyValue("IsVisible") >>= visible;
  return visible;
}

bool WorkbookReader::SheetVisible(int sheet) const {
  uno::Reference<css::beans::XPropertySet> props(Sheet(sheet), uno::UNO_QUERY_THROW);
  bool visible = false;
  props->getPropertyValue("IsVisible") >>= visible;
  return visible;
}

bool WorkbookReader::DocumentProtected() const {
  // This asks the document itself, whose protection is separate from that of single sheets, which
  // SheetProtected reads.
  uno::Reference<css::util::XProtectable> protectable(document_, uno::UNO_QUERY_THROW);
  return protectable->isProtected();
}

uno::Any WorkbookReader::PageStyleProperty(int sheet, const char* name) const {
  uno::Reference<css::beans::XPropertySet> props(Sheet(sheet), uno::UNO_QUERY_THROW);
  // A sheet holds only the name of its page style; margins, headers and the like are stored in the
  // style. The name is therefore resolved in the PageStyles family first. Sheets that share a
  // style give the same values here.
  rtl::OUString styleName;
  props->getPropertyValue("PageStyle") >>= styleName;
  uno::Reference<css::style::XStyleFamiliesSupplier> families(document_, uno::UNO_QUERY_THROW);
  uno::Reference<css::container::XNameAccess> pageStyles(
      families->getStyleFamilies()->getByName("PageStyles"), uno::UNO_QUERY_THROW);
  uno::Reference<css::beans::XPropertySet> style(pageStyles->getByName(styleName), uno::UNO_QUERY_THROW);
  return style->getPropertyValue(rtl::OUString::createFromAscii(name));
}

bool WorkbookReader::HasAutoFilter(int sheet) const {
  uno::Reference<css::beans::XPropertySet> props(document_, uno::UNO_QUERY_THROW);
  // A filter set on a plain cell range is kept in the sheet's unnamed database range, and this is
  // the only place searched. A filter that belongs to a named database range is not reported.
  uno::Reference<css::sheet::XUnnamedDatabaseRanges> ranges(props->getPropertyValue("UnnamedDatabaseRanges"),
                                                            uno::UNO_QUERY_THROW);
  // The lookup is by sheet index counted from 0, and a sheet without such a range is answered
  // here, before getByTable is asked for it.
  if (!ranges->hasByTable(sheet - 1)) return false;
  uno::Reference<css::beans::XPropertySet> range(ranges->getByTable(sheet - 1), uno::UNO_QUERY_THROW);
  bool on = false;
  range->getPropertyValue("AutoFilter") >>= on;
  return on;
}

uno::Any WorkbookReader::SheetProperty(int sheet, const char* name) const {
  uno::Reference<css::beans::XPropertySet> props(Sheet(sheet), uno::UNO_QUERY_THROW);
  return props->getPropertyValue(rtl::OUString::createFromAscii(name));
}

uno::Any WorkbookReader::ColumnProperty(int sheet, int column, const char* name) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  // Columns count from 1 here, so column 1 is index 0, which is A.
  uno::Reference<css::beans::XPropertySet> props(range->getColumns()->getByIndex(column - 1),
                                                 uno::UNO_QUERY_THROW);
  return props->getPropertyValue(rtl::OUString::createFromAscii(name));
}

uno::Any WorkbookReader::RowProperty(int sheet, int row, const char* name) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  uno::Reference<css::beans::XPropertySet> props(range->getRows()->getByIndex(row - 1), uno::UNO_QUERY_THROW);
  return props->getPropertyValue(rtl::OUString::createFromAscii(name));
}

uno::Any WorkbookReader::ViewProperty(const char* name) const {
  uno::Reference<css::frame::XModel> model(component_, uno::UNO_QUERY);
  if (!model.is()) return {};
  // View settings belong to the controller and not to the document. Without a model or a
  // controller the result is a void Any, from which >>= extracts nothing.
  uno::Reference<css::beans::XPropertySet> view(model->getCurrentController(), uno::UNO_QUERY);
  if (!view.is()) return {};
  return view->getPropertyValue(rtl::OUString::createFromAscii(name));
}

bool WorkbookReader::SheetProtected(int sheet) const {
  return uno::Reference<css::util::XProtectable>(Sheet(sheet), uno::UNO_QUERY_THROW)->isProtected();
}

std::string WorkbookReader::NamedRange(const std::string& name) const {
  uno::Reference<css::beans::XPropertySet> props(document_, uno::UNO_QUERY_THROW);
  // Searches the names of the document as a whole; names local to one sheet are held by that sheet
  // and are not found. The result is the stored expression as text, not the cells' values.
  uno::Reference<css::sheet::XNamedRanges> names(props->getPropertyValue("NamedRanges"),
                                                 uno::UNO_QUERY_THROW);
  if (!names->hasByName(FromUtf8String(name))) return "";
  uno::Reference<css::sheet::XNamedRange> range(names->getByName(FromUtf8String(name)), uno::UNO_QUERY_THROW);
  return ToUtf8String(range->getContent());
}

std::vector<std::string> WorkbookReader::CellLinks(int sheet, const std::string& address) const {
  std::vector<std::string> urls;
  auto cell = Sheet(sheet)->getCellRangeByName(FromUtf8String(address))->getCellByPosition(0, 0);
  // Links inside cell text are text fields, listed by the cell itself. Each field is asked for its
  // URL, so a field of a kind without that property throws. A cell without fields gives an empty
  // list.
  uno::Reference<css::text::XTextFieldsSupplier> supplier(cell, uno::UNO_QUERY_THROW);
  auto fields = supplier->getTextFields()->createEnumeration();
  while (fields->hasMoreElements()) {
    uno::Reference<css::beans::XPropertySet> field(fields->nextElement(), uno::UNO_QUERY_THROW);
    rtl::OUString url;
    field->getPropertyValue("URL") >>= url;
    urls.push_back(ToUtf8String(url));
  }
  return urls;
}

uno::Any WorkbookReader::ValidationProperty(int sheet, const std::string& address, const char* name) const {
  // The Validation property holds an object with properties of its own, so name refers to one of
  // those and not to a property of the cell.
  uno::Reference<css::beans::XPropertySet> validation(RangeProperty(sheet, address, "Validation"),
                                                      uno::UNO_QUERY_THROW);
  return validation->getPropertyValue(rtl::OUString::createFromAscii(name));
}

int WorkbookReader::ValidationOperator(int sheet, const std::string& address) const {
  uno::Reference<css::sheet::XSheetCondition> condition(RangeProperty(sheet, address, "Validation"),
                                                        uno::UNO_QUERY_THROW);
  // The UNO enum is returned as its plain number, to be compared with ConditionOperator values.
  return static_cast<int>(condition->getOperator());
}

std::string WorkbookReader::ValidationFormula(int sheet, const std::string& address, int which) const {
  uno::Reference<css::sheet::XSheetCondition> condition(RangeProperty(sheet, address, "Validation"),
                                                        uno::UNO_QUERY_THROW);
  // For a rule "between 1 and 10", which = 1 gives "1" and which = 2 gives "10". Any value other
  // than 1 selects the second formula.
  return ToUtf8String(which == 1 ? condition->getFormula1() : condition->getFormula2());
}

namespace {

// Each sheet has its own draw page at the same index, so sheet 2 uses page 1. A null document
// throws in the query, which gives callers the same outcome as Sheet without an open document.
uno::Reference<css::container::XIndexAccess> DrawPage(
    const uno::Reference<css::sheet::XSpreadsheetDocument>& document, int sheet) {
  uno::Reference<css::drawing::XDrawPagesSupplier> supplier(document, uno::UNO_QUERY_THROW);
  return uno::Reference<css::container::XIndexAccess>(supplier->getDrawPages()->getByIndex(sheet - 1),
                                                      uno::UNO_QUERY_THROW);
}

}  // namespace

// Counts the top-level objects on the page, so a group is one shape whatever it contains.
int WorkbookReader::ShapeCount(int sheet) const { return DrawPage(document_, sheet)->getCount(); }

uno::Reference<css::drawing::XShape> WorkbookReader::Shape(int sheet, int index) const {
  // Unlike the sheet number, index counts from 0, so valid values run from 0 to ShapeCount - 1.
  return uno::Reference<css::drawing::XShape>(DrawPage(document_, sheet)->getByIndex(index),
                                              uno::UNO_QUERY_THROW);
}

namespace {

// Turns a column index counted from 0 into letters. There is no zero digit in this numbering,
// hence the c - 1 in both steps. For index 27, c starts at 28: 27 % 26 = 1 gives B, then c becomes
// 27 / 26 = 1, which puts A in front, and c becomes 0. The result is "AB".
std::string ColumnLetters(sal_Int32 column) {
  std::string letters;
  for (sal_Int32 c = column + 1; c > 0; c = (c - 1) / 26)
    letters.insert(letters.begin(), static_cast<char>('A' + (c - 1) % 26));
  return letters;
}

}  // namespace

std::string WorkbookReader::PrintArea(int sheet) const {
  uno::Reference<css::sheet::XPrintAreas> areas(Sheet(sheet), uno::UNO_QUERY_THROW);
  const auto all = areas->getPrintAreas();
  if (!all.hasElements()) return "";
  // Only the first area is reported, even when the sheet has several. Columns 0 to 1 and rows 0 to
  // 3 become "A1:B4".
  const css::table::CellRangeAddress& a = all[0];
  return ColumnLetters(a.StartColumn) + std::to_string(a.StartRow + 1) + ":" + ColumnLetters(a.EndColumn) +
         std::to_string(a.EndRow + 1);
}

std::string WorkbookReader::TitleRows(int sheet) const {
  uno::Reference<css::sheet::XPrintAreas> areas(Sheet(sheet), uno::UNO_QUERY_THROW);
  // Whether title rows are repeated is a switch apart from the stored address, so it is asked
  // first. Rows 0 to 1 become "1:2".
  if (!areas->getPrintTitleRows()) return "";
  const css::table::CellRangeAddress rows = areas->getTitleRows();
  return std::to_string(rows.StartRow + 1) + ":" + std::to_string(rows.EndRow + 1);
}

std::string WorkbookReader::TitleColumns(int sheet) const {
  uno::Reference<css::sheet::XPrintAreas> areas(Sheet(sheet), uno::UNO_QUERY_THROW);
  if (!areas->getPrintTitleColumns()) return "";
  const css::table::CellRangeAddress columns = areas->getTitleColumns();
  // A single column is still written as a pair: index 0 alone gives "A:A".
  return ColumnLetters(columns.StartColumn) + ":" + ColumnLetters(columns.EndColumn);
}

std::string WorkbookReader::HeaderFooterText(int sheet, bool header, int part) const {
  uno::Reference<css::sheet::XHeaderFooterContent> content(
      PageStyleProperty(sheet, header ? "RightPageHeaderContent" : "RightPageFooterContent"),
      uno::UNO_QUERY_THROW);
  // Part 0 is the left section, 1 the center, and any other value the right. The text comes from
  // the content for right pages, reached through the sheet's page style.
  const uno::Reference<css::text::XText> text = part == 0   ? content->getLeftText()
                                                : part == 1 ? content->getCenterText()
                                                            : content->getRightText();
  return ToUtf8String(text->getString());
}

int WorkbookReader::PrintedPages(int sheet) const {
  uno::Reference<css::view::XRenderable> renderable(component_, uno::UNO_QUERY_THROW);
  // The sheet is passed as the selection to render, so the office paginates that sheet alone, and
  // the number depends on its page style and print areas.
  return renderable->getRendererCount(uno::Any(Sheet(sheet)), {});
}

std::string WorkbookReader::PrinterName() const {
  rtl::OUString name;
  // The printer is described by a list of named values in no fixed order, so the name is searched
  // for. Without such an entry the result is empty.
  for (const css::beans::PropertyValue& property :
       uno::Reference<css::view::XPrintable>(component_, uno::UNO_QUERY_THROW)->getPrinter())
    if (property.Name == "Name") property.Value >>= name;
  return ToUtf8String(name);
}

std::string WorkbookReader::CommentText(int sheet, const std::string& address) const {
  auto cell = Sheet(sheet)->getCellRangeByName(FromUtf8String(address))->getCellByPosition(0, 0);
  // The note is reached from the cell, so an address of several cells reads the note at its top
  // left one.
  uno::Reference<css::sheet::XSheetAnnotationAnchor> anchor(cell, uno::UNO_QUERY_THROW);
  return ToUtf8String(
      uno::Reference<css::text::XTextRange>(anchor->getAnnotation(), uno::UNO_QUERY_THROW)->getString());
}

namespace {

// Converts UNO's indexes from 0 into numbers from 1, with both ends included: B2:C5 arrives as
// columns 1 to 2 and rows 1 to 4 and leaves as {2, 2, 3, 5}. Anything that is not one cell range,
// such as a null reference or a selected shape, gives a default Bounds.
WorkbookReader::Bounds BoundsOf(const uno::Reference<uno::XInterface>& range) {
  uno::Reference<css::sheet::XCellRangeAddressable> addressable(range, uno::UNO_QUERY);
  if (!addressable.is()) return {};
  const css::table::CellRangeAddress a = addressable->getRangeAddress();
  return {a.StartColumn + 1, a.StartRow + 1, a.EndColumn + 1, a.EndRow + 1};
}

}  // namespace

WorkbookReader::Bounds WorkbookReader::RangeBounds(int sheet, const std::string& address) const {
  return BoundsOf(Sheet(sheet)->getCellRangeByName(FromUtf8String(address)));
}

WorkbookReader::Bounds WorkbookReader::UsedArea(int sheet) const {
  uno::Reference<css::sheet::XSheetCellCursor> cursor = Sheet(sheet)->createCursor();
  // The argument says whether to extend the cursor. False first collapses it onto the start of the
  // used area, then true stretches it to the end. With false in both calls only the last cell
  // would remain.
  uno::Reference<css::sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoStartOfUsedArea(false);
  uno::Reference<css::sheet::XUsedAreaCursor>(cursor, uno::UNO_QUERY_THROW)->gotoEndOfUsedArea(true);
  return BoundsOf(cursor);
}

WorkbookReader::Bounds WorkbookReader::SelectedCells() const {
  uno::Reference<css::frame::XModel> model(component_, uno::UNO_QUERY);
  if (!model.is()) return {};
  // The selection can also be a shape or several ranges at once, and BoundsOf answers those with a
  // default Bounds.
  return BoundsOf(model->getCurrentSelection());
}

std::string WorkbookReader::ColumnName(int sheet, int column) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  return ToUtf8String(uno::Reference<css::container::XNamed>(range->getColumns()->getByIndex(column - 1),
                                                             uno::UNO_QUERY_THROW)
                          ->getName());
}

uno::Reference<css::beans::XPropertySet> WorkbookReader::Column(int sheet, int column) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  return uno::Reference<css::beans::XPropertySet>(range->getColumns()->getByIndex(column - 1),
                                                  uno::UNO_QUERY_THROW);
}

uno::Reference<css::beans::XPropertySet> WorkbookReader::Row(int sheet, int row) const {
  uno::Reference<css::table::XColumnRowRange> range(Sheet(sheet), uno::UNO_QUERY_THROW);
  return uno::Reference<css::beans::XPropertySet>(range->getRows()->getByIndex(row - 1),
                                                  uno::UNO_QUERY_THROW);
}

int WorkbookReader::ColumnWidth(int sheet, int column) const {
  sal_Int32 width = 0;
  // Column widths and row heights are in hundredths of a millimetre in UNO, so 2500 means 25 mm.
  // Points or character widths have to be converted before comparing.
  Column(sheet, column)->getPropertyValue("Width") >>= width;
  return width;
}

int WorkbookReader::RowHeight(int sheet, int row) const {
  sal_Int32 height = 0;
  Row(sheet, row)->getPropertyValue("Height") >>= height;
  return height;
}

std::vector<int> WorkbookReader::SelectedSheets() const {
  std::vector<int> selected;
  uno::Reference<css::frame::XModel> model(component_, uno::UNO_QUERY);
  if (!model.is()) return selected;
  // An empty controller makes the query give an empty view, which ends in an empty list.
  uno::Reference<css::sheet::XSelectedSheetsSupplier> view(model->getCurrentController(), uno::UNO_QUERY);
  if (!view.is()) return selected;
  // Indexes from 0 become sheet numbers that can be passed straight to the other methods.
  for (sal_Int32 index : view->getSelectedSheets()) selected.push_back(index + 1);
  return selected;
}

int WorkbookReader::ViewCount() const {
  uno::Reference<css::frame::XModel2> model(component_, uno::UNO_QUERY);
  if (!model.is()) return 0;
  int count = 0;
  // There is one controller for each window on the document. The enumeration has no size, so it is
  // walked to its end and its elements are dropped.
  for (auto views = model->getControllers(); views->hasMoreElements(); views->nextElement()) ++count;
  return count;
}

std::string WorkbookReader::FilePath() const {
  uno::Reference<css::frame::XModel> model(component_, uno::UNO_QUERY);
  // A document that was never stored has no URL.
  if (!model.is() || model->getURL().isEmpty()) return "";
  rtl::OUString path;
  osl::FileBase::getSystemPathFromFileURL(model->getURL(), path);
  return ToUtf8String(path);
}

void WorkbookReader::SetRangeProperty(int sheet, const std::string& address, const char* name,
                                      const uno::Any& value) {
  // Changes the document behind the automation layer's back, which lets a test prepare a state and
  // then see how that layer reads it.
  Range(sheet, address)->setPropertyValue(rtl::OUString::createFromAscii(name), value);
}

namespace {

// Every document of the office once, also one shown in several windows (listed once for each).
std::vector<uno::Reference<css::util::XCloseable>> OpenDocuments(OfficeProcess& office) {
  // The list is complete before it is returned, so CloseAllDocuments does not close documents
  // while the office's enumeration is still being walked.
  std::vector<uno::Reference<css::util::XCloseable>> open;
  auto documents = css::frame::Desktop::create(office.Context())->getComponents()->createEnumeration();
  while (documents->hasMoreElements()) {
    uno::Reference<css::util::XCloseable> closeable(documents->nextElement(), uno::UNO_QUERY);
    // UNO references compare by object identity, so the same document met twice is found.
    // Components that cannot be closed this way are left out.
    if (closeable.is() && std::find(open.begin(), open.end(), closeable) == open.end())
      open.push_back(closeable);
  }
  return open;
}

}  // namespace

int OpenSpreadsheetCount(OfficeProcess& office) {
  int count = 0;
  for (const auto& document : OpenDocuments(office))
    if (uno::Reference<css::sheet::XSpreadsheetDocument>(document, uno::UNO_QUERY).is()) ++count;
  return count;
}

void WorkbookReader::SetColumnWidth(int sheet, int column, int width) {
  // The cast fixes the type stored in the Any to UNO's 32-bit long, the type the getter extracts.
  Column(sheet, column)->setPropertyValue("Width", uno::Any(sal_Int32(width)));
}

void WorkbookReader::SetRowHeight(int sheet, int row, int height) {
  Row(sheet, row)->setPropertyValue("Height", uno::Any(sal_Int32(height)));
}

// Each document is closed without being saved. A UNO exception, such as a veto or a lost office,
// ends the loop and is recorded as a test failure instead of leaving this function.
void CloseAllDocuments(OfficeProcess& office) {
  try {
    for (auto& document : OpenDocuments(office)) document->close(true);
  } catch (const uno::Exception& e) {
    ADD_FAILURE() << "closing the documents: " << ToUtf8String(e.Message);
  }
}

}  // namespace rc::testing
