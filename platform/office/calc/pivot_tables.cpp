// Pivot tables, which the object model lacks, on the office's data pilot: a workbook's pivot caches, a
// cache's new table, a sheet's tables by name, a table's fields with their area and position, its data
// fields with their function and caption, and its data field (where the data captions stand).
#include <algorithm>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/DataPilotFieldOrientation.hpp>
#include <com/sun/star/sheet/DataPilotOutputRangeType.hpp>
#include <com/sun/star/sheet/DataPilotTableHeaderData.hpp>
#include <com/sun/star/sheet/DataPilotTablePositionData.hpp>
#include <com/sun/star/sheet/DataPilotTablePositionType.hpp>
#include <com/sun/star/sheet/GeneralFunction.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XDataPilotDataLayoutFieldSupplier.hpp>
#include <com/sun/star/sheet/XDataPilotDescriptor.hpp>
#include <com/sun/star/sheet/XDataPilotTable2.hpp>
#include <com/sun/star/sheet/XDataPilotTables.hpp>
#include <com/sun/star/sheet/XDataPilotTablesSupplier.hpp>
#include <com/sun/star/table/CellAddress.hpp>
#include <com/sun/star/table/CellRangeAddress.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <optional>
#include <regex>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using css::sheet::DataPilotFieldOrientation;
using css::sheet::GeneralFunction;
using rtl::OUString;

namespace {

// The application's source type of a cache over a range of cells.
constexpr int kDatabase = 1;

// The application's field areas (hidden, row, column, page, data) in the office's terms.
const DataPilotFieldOrientation kAreas[] = {
    css::sheet::DataPilotFieldOrientation_HIDDEN, css::sheet::DataPilotFieldOrientation_ROW,
    css::sheet::DataPilotFieldOrientation_COLUMN, css::sheet::DataPilotFieldOrientation_PAGE,
    css::sheet::DataPilotFieldOrientation_DATA};

// Gives no area for a value that is not a number, lies outside 0 to 4 or has a fraction: 2 gives
// the column area, while 2.5 is cut to 2, differs from itself and is refused. The range test also
// keeps the index inside kAreas.
std::optional<DataPilotFieldOrientation> AreaOf(const Variant& value) {
  double area;
  if (!value.ConvertToNumber(area) || area < 0 || area > 4 || area != static_cast<int>(area)) return {};
  return kAreas[static_cast<int>(area)];
}

// The reverse of AreaOf: the place in kAreas is the application's number, so the order of that
// table must not change. The data orientation stands last and gives 4.
int ApplicationArea(DataPilotFieldOrientation orientation) {
  for (int area = 0; area < 5; ++area)
    if (kAreas[area] == orientation) return area;
  // An orientation that the table does not hold reads as hidden.
  return 0;
}

// The application's summary functions; its "unknown" function has no counterpart.
std::optional<GeneralFunction> FunctionOf(const Variant& value) {
  double code;
  // No function is also the answer for a code not listed below; AddDataField turns it into an
  // exception before it touches the table.
  if (!value.ConvertToNumber(code)) return {};
  switch (static_cast<int>(code)) {
    case -4112:
      return css::sheet::GeneralFunction_COUNT;
    case -4157:
      return css::sheet::GeneralFunction_SUM;
    case -4106:
      return css::sheet::GeneralFunction_AVERAGE;
    case -4136:
      return css::sheet::GeneralFunction_MAX;
    case -4139:
      return css::sheet::GeneralFunction_MIN;
    case -4149:
      return css::sheet::GeneralFunction_PRODUCT;
    // Counts numeric cells only, where COUNT above counts text as well.
    case -4113:
      return css::sheet::GeneralFunction_COUNTNUMS;
    // STDEV and VAR estimate from a sample, STDEVP and VARP take the values as the whole
    // population; a mix-up shows only as slightly different results.
    case -4155:
      return css::sheet::GeneralFunction_STDEV;
    case -4156:
      return css::sheet::GeneralFunction_STDEVP;
    case -4164:
      return css::sheet::GeneralFunction_VAR;
    case -4165:
      return css::sheet::GeneralFunction_VARP;
    default:
      return {};
  }
}

// A reference "Sheet!R1C1:R4C3" or "Sheet!A1:C4" (the sheet's name may be quoted) on the document's
// sheets, inside a Call; false when the sheet or the cells cannot be found.
bool Resolve(const uno::Reference<css::sheet::XSpreadsheetDocument>& document, const std::u16string& text,
             css::table::CellRangeAddress& address) {
  // The last "!" divides the text, since a sheet's name may hold one itself: "'a!b'!A1" is split
  // at index 5, which leaves the quoted name whole.
  const size_t bang = text.rfind(u'!');
  if (bang == std::u16string::npos) return false;
  std::u16string sheetName = text.substr(0, bang);
  // The size test keeps a lone quote, which is both front and back, from being taken for a pair.
  if (sheetName.size() >= 2 && sheetName.front() == u'\'' && sheetName.back() == u'\'')
    sheetName = sheetName.substr(1, sheetName.size() - 2);
  uno::Reference<css::container::XNameAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
  // Asked first because getByName throws for an unknown name, and a missing sheet is to come back
  // as false.
  if (!sheets->hasByName(FromU16(sheetName))) return false;
  uno::Reference<css::sheet::XSpreadsheet> sheet(sheets->getByName(FromU16(sheetName)), uno::UNO_QUERY_THROW);
  const std::string cells = ToUtf8String(FromU16(text.substr(bang + 1)));
  // The second corner is optional. The whole text has to match, so "A1:C4" falls through to the A1
  // reading further down.
  static const std::regex r1c1("[Rr]([0-9]+)[Cc]([0-9]+)(?::[Rr]([0-9]+)[Cc]([0-9]+))?");
  std::smatch m;
  OUString a1 = FromUtf8String(cells);
  if (std::regex_match(cells, m, r1c1)) {
    // A group that took no part in the match gets the fallback: "R2C3" alone has bottom 2 and
    // right 3, a range of one cell.
    auto number = [&](int group, int fallback) { return m[group].matched ? std::stoi(m[group]) : fallback; };
    const int top = number(1, 0), left = number(2, 0), bottom = number(3, top), right = number(4, left);
    // The pattern lets through a zero, as in "R0C1", and corners in reverse order; neither makes a
    // range by position.
    if (top < 1 || left < 1 || bottom < top || right < left) return false;
    // The text counts from 1 and names the row first; the call counts from 0 and takes left, top,
    // right, bottom. "R1C1:R4C3" becomes (0, 0, 2, 3).
    auto range = sheet->getCellRangeByPosition(left - 1, top - 1, right - 1, bottom - 1);
    // The address is read back from the range instead of being put together here, so that it also
    // carries the sheet's index, which CreatePivotTable needs to place a table.
    address =
        uno::Reference<css::sheet::XCellRangeAddressable>(range, uno::UNO_QUERY_THROW)->getRangeAddress();
    return true;
  }
  // Text in any other form is left to the sheet to read; what it cannot read ends in a
  // RuntimeException, which here only means "not found".
  try {
    address =
        uno::Reference<css::sheet::XCellRangeAddressable>(sheet->getCellRangeByName(a1), uno::UNO_QUERY_THROW)
            ->getRangeAddress();
    return true;
  } catch (const css::uno::RuntimeException&) {
    return false;
  }
}

// Where a table lives: its document, its sheet and its name.
struct TableRef {
  // Needed besides the sheet because a table's source cells may stand on another sheet, which
  // SourceField looks up by index in the document.
  uno::Reference<css::sheet::XSpreadsheetDocument> document;
  uno::Reference<css::sheet::XSpreadsheet> sheet;
  // The key under which Table() looks the table up on every use. No descriptor is kept, so a table
  // removed in the meantime is noticed.
  OUString name;

  // The collection of the one sheet the table stands on, so names are looked up among that sheet's
  // tables. Belongs inside a Call, like Table().
  uno::Reference<css::sheet::XDataPilotTables> Tables() const {
    return uno::Reference<css::sheet::XDataPilotTablesSupplier>(sheet, uno::UNO_QUERY_THROW)
        ->getDataPilotTables();
  }
  // The table, inside a Call (null once it is gone).
  uno::Reference<css::sheet::XDataPilotDescriptor> Table() const {
    uno::Reference<css::container::XNameAccess> tables(Tables(), uno::UNO_QUERY_THROW);
    if (!tables->hasByName(name)) return {};
    return uno::Reference<css::sheet::XDataPilotDescriptor>(tables->getByName(name), uno::UNO_QUERY);
  }
};

// Takes an Any so that it serves both what getByIndex returns and a reference wrapped by the
// caller. It throws when the value holds no named object, a null reference included.
OUString NameOf(const uno::Any& field) {
  return uno::Reference<css::container::XNamed>(field, uno::UNO_QUERY_THROW)->getName();
}

// The source field whose header cell reads name, inside a Call. The header decides, not the field's own
// name: a field that became a data field is named by its caption.
uno::Reference<css::beans::XPropertySet> SourceField(
    const TableRef& ref, const uno::Reference<css::sheet::XDataPilotDescriptor>& table,
    const OUString& name) {
  // The source range includes the header row, so its StartRow is the row of the names.
  const css::table::CellRangeAddress source = table->getSourceRange();
  uno::Reference<css::container::XIndexAccess> sheets(ref.document->getSheets(), uno::UNO_QUERY_THROW);
  uno::Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(source.Sheet), uno::UNO_QUERY_THROW);
  // The field's index is the column's distance from the start of the source: with a source in
  // C1:E10 (columns 2 to 4), a header found in E gives field 4 - 2 = 2. The comparison is exact,
  // case included, and of two equal headers the left one wins.
  for (sal_Int32 c = source.StartColumn; c <= source.EndColumn; ++c) {
    uno::Reference<css::text::XTextRange> header(sheet->getCellByPosition(c, source.StartRow),
                                                 uno::UNO_QUERY_THROW);
    if (header->getString() == name)
      return uno::Reference<css::beans::XPropertySet>(
          table->getDataPilotFields()->getByIndex(c - source.StartColumn), uno::UNO_QUERY);
  }
  // Null tells the caller that no header matches; PivotFields and AddDataField turn it into an
  // exception.
  return {};
}

// The names of the row or column fields in their order on the output. The office lists an area's fields in
// the source's order, so the order is read off the headers of the first result row (or column).
std::vector<OUString> AreaOrder(const uno::Reference<css::sheet::XDataPilotDescriptor>& table,
                                DataPilotFieldOrientation area) {
  uno::Reference<css::sheet::XDataPilotTable2> output(table, uno::UNO_QUERY_THROW);
  const css::table::CellRangeAddress all = output->getOutputRange();
  // The block of result values. The headers lie between the edge of the whole output and this
  // block: the row fields to its left, the column fields above it.
  const css::table::CellRangeAddress results =
      output->getOutputRangeByType(css::sheet::DataPilotOutputRangeType::RESULT);
  // Anything but the row area is read as the column area. MoveField lets only these two through;
  // the Position getter passes whatever area the field has.
  const bool rows = area == css::sheet::DataPilotFieldOrientation_ROW;
  const sal_Int32 wanted = rows ? css::sheet::DataPilotTablePositionType::ROW_HEADER
                                : css::sheet::DataPilotTablePositionType::COLUMN_HEADER;
  uno::Reference<css::container::XIndexAccess> fields = table->getDataPilotFields();
  std::vector<OUString> order;
  // For row fields the walk goes over columns, for column fields over rows, and stops before the
  // first result. With the output starting in column 0 and the results in column 2, columns 0 and
  // 1 are read.
  const sal_Int32 from = rows ? all.StartColumn : all.StartRow,
                  to = rows ? results.StartColumn : results.StartRow;
  for (sal_Int32 at = from; at < to; ++at) {
    // The coordinate that does not move is held at the first result row or column, where the
    // headers belonging to that line of results stand.
    const css::table::CellAddress cell(all.Sheet, rows ? at : results.StartColumn,
                                       rows ? results.StartRow : at);
    // The output tells what each cell stands for, so the order does not depend on the text shown
    // in it.
    const css::sheet::DataPilotTablePositionData position = output->getPositionData(cell);
    css::sheet::DataPilotTableHeaderData header;
    // Cells of another kind are passed over. The header data has to be extracted before its
    // Dimension is looked at, and that has to be a valid index among the table's fields before it
    // is used as one.
    if (position.PositionType == wanted && (position.PositionData >>= header) && header.Dimension >= 0 &&
        header.Dimension < fields->getCount())
      order.push_back(NameOf(fields->getByIndex(header.Dimension)));
  }
  return order;
}

DataPilotFieldOrientation Orientation(const uno::Reference<css::beans::XPropertySet>& field) {
  // Stands as the answer when the property does not hold an orientation.
  DataPilotFieldOrientation orientation = css::sheet::DataPilotFieldOrientation_HIDDEN;
  field->getPropertyValue("Orientation") >>= orientation;
  return orientation;
}

// One field of a table: a source field by name, or the data field (the table's data captions).
struct FieldRef {
  TableRef table;
  // The text of the field's header cell, by which SourceField finds it; left empty and not read
  // for the data field.
  OUString name;
  bool dataField = false;

  // Inside a Call; null when the table or the field is gone.
  uno::Reference<css::beans::XPropertySet> Field() const {
    // Looked up anew on each call, so a reference held by a script follows the table as it is now.
    uno::Reference<css::sheet::XDataPilotDescriptor> t = table.Table();
    if (!t.is()) return {};
    if (!dataField) return SourceField(table, t, name);
    return uno::Reference<css::beans::XPropertySet>(
        uno::Reference<css::sheet::XDataPilotDataLayoutFieldSupplier>(t, uno::UNO_QUERY_THROW)
            ->getDataLayoutField(),
        uno::UNO_QUERY);
  }
};

// The office appends a field to the end of its area whenever the field enters it, and keeps no position of
// its own: a field is moved by taking it and every field that is to follow it out of the area and back in.
void MoveField(const FieldRef& ref, sal_Int32 position) {
  // Table and field are fetched once and used for the whole move. The position is 1-based and
  // counts among the fields of the area the field is in already; a move never changes the area.
  uno::Reference<css::sheet::XDataPilotDescriptor> table = ref.table.Table();
  uno::Reference<css::beans::XPropertySet> field = ref.Field();
  const DataPilotFieldOrientation area = Orientation(field);
  if (area != css::sheet::DataPilotFieldOrientation_ROW &&
      area != css::sheet::DataPilotFieldOrientation_COLUMN)
    throw uno::RuntimeException("only a row or column field has a position");
  const OUString name = NameOf(uno::Any(field));
  // Read before the first field leaves its area, since it is taken from the output and the changes
  // below alter that.
  std::vector<OUString> order = AreaOrder(table, area);
  // The field itself is taken out first, so that the position counts among the others.
  std::erase(order, name);
  // A position past the end means the end: with three other fields, 9 is clamped to 4 and gives
  // index 3, behind all of them; 1 gives index 0.
  const size_t at =
      static_cast<size_t>(std::clamp<sal_Int32>(position, 1, static_cast<sal_Int32>(order.size()) + 1) - 1);
  order.insert(order.begin() + at, name);
  // The data field cannot be hidden; it leaves for the other one of the two areas instead.
  const OUString dataName = NameOf(uno::Any(FieldRef{ref.table, {}, true}.Field()));
  const DataPilotFieldOrientation away = area == css::sheet::DataPilotFieldOrientation_ROW
                                             ? css::sheet::DataPilotFieldOrientation_COLUMN
                                             : css::sheet::DataPilotFieldOrientation_ROW;
  uno::Reference<css::container::XIndexAccess> fields = table->getDataPilotFields();
  // Fields before the new place stay untouched. To move D to position 2 in A, B, C, D, the order
  // becomes A, D, B, C; then D, B and C leave and enter again in turn, each landing behind the one
  // before.
  for (size_t i = at; i < order.size(); ++i)
    for (sal_Int32 j = 0; j < fields->getCount(); ++j) {
      // Names, not indices, tie the wanted order to the table's fields, so the field is searched
      // for again in each round.
      if (NameOf(fields->getByIndex(j)) != order[i]) continue;
      uno::Reference<css::beans::XPropertySet> moved(fields->getByIndex(j), uno::UNO_QUERY_THROW);
      moved->setPropertyValue(
          "Orientation",
          uno::Any(order[i] == dataName ? away : css::sheet::DataPilotFieldOrientation_HIDDEN));
      // Must follow the step out of the area: it is the entering that puts the field at the end.
      moved->setPropertyValue("Orientation", uno::Any(area));
      break;
    }
}

// Builds the object a script sees as a field. Its members share nothing but a copy of ref and look
// the field up on each access, so several objects for one field agree with each other.
std::shared_ptr<CalcNative> FieldObject(std::shared_ptr<OfficeSession> session, FieldRef ref) {
  auto object = std::make_shared<CalcNative>(session, nullptr);
  OfficeSession* s = session.get();
  // A source field answers with the name it was found by, the data field with its own.
  object->Define("Name", MemberKind::PropertyGet, 0, [s, ref](std::vector<InvokeArg>&, Variant& result) {
    OUString name = ref.name;
    InvokeStatus status =
        ref.dataField ? s->Call([&] { name = NameOf(uno::Any(ref.Field())); }) : InvokeStatus::Ok;
    // The result is written only on success; a failed call leaves the caller's variant as it was.
    if (status == InvokeStatus::Ok) result = Variant::String(ToU16(name));
    return status;
  });
  object->Define("Orientation", MemberKind::PropertyGet, 0,
                 [s, ref](std::vector<InvokeArg>&, Variant& result) {
                   DataPilotFieldOrientation orientation = css::sheet::DataPilotFieldOrientation_HIDDEN;
                   InvokeStatus status = s->Call([&] { orientation = Orientation(ref.Field()); });
                   // Handed out in the application's numbers, the same ones the setter below
                   // accepts.
                   if (status == InvokeStatus::Ok) result = Variant::Int(ApplicationArea(orientation));
                   return status;
                 });
  object->Define("Orientation", MemberKind::PropertyPut, 1,
                 [s, ref](std::vector<InvokeArg>& args, Variant& result) {
                   std::optional<DataPilotFieldOrientation> area = AreaOf(ArgAt(args, 0));
                   // Refused before the office is called, so a bad area leaves the table
                   // unchanged.
                   if (!area) return InvokeStatus::Exception;
                   result = Variant();
                   // The field lands at the end of its new area; a script that wants another place
                   // sets Position afterwards.
                   return s->Call([&] { ref.Field()->setPropertyValue("Orientation", uno::Any(*area)); });
                 });
  object->Define("Position", MemberKind::PropertyGet, 0, [s, ref](std::vector<InvokeArg>&, Variant& result) {
    // Stays 0 when the field's name is not among the headers read, as positions proper start at 1.
    sal_Int32 position = 0;
    InvokeStatus status = s->Call([&] {
      uno::Reference<css::beans::XPropertySet> field = ref.Field();
      const std::vector<OUString> order = AreaOrder(ref.table.Table(), Orientation(field));
      auto found = std::find(order.begin(), order.end(), NameOf(uno::Any(field)));
      if (found != order.end()) position = static_cast<sal_Int32>(found - order.begin()) + 1;
    });
    if (status == InvokeStatus::Ok) result = Variant::Int(position);
    return status;
  });
  object->Define("Position", MemberKind::PropertyPut, 1,
                 [s, ref](std::vector<InvokeArg>& args, Variant& result) {
                   // Below 1 is refused, while too large a value is clamped in MoveField. A
                   // fraction is cut off: 2.7 moves the field to position 2.
                   double position;
                   if (!ArgAt(args, 0).ConvertToNumber(position) || position < 1)
                     return InvokeStatus::Exception;
                   result = Variant();
                   return s->Call([&] { MoveField(ref, static_cast<sal_Int32>(position)); });
                 });
  return object;
}

// Builds the object a script sees as a pivot table, both for a table just created and for one
// found on a sheet.
std::shared_ptr<CalcNative> TableObject(std::shared_ptr<OfficeSession> session, TableRef ref) {
  auto table = std::make_shared<CalcNative>(session, nullptr);
  OfficeSession* s = session.get();
  // Answered from ref without asking the office, so it gives the name the table was found or
  // created by.
  table->Define("Name", MemberKind::PropertyGet, 0, [ref](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::String(ToU16(ref.name));
    return InvokeStatus::Ok;
  });
  // A field by its name or its 1-based position among the source's fields.
  table->Define(
      "PivotFields", MemberKind::Method, 1, [session, s, ref](std::vector<InvokeArg>& args, Variant& result) {
        const Variant& index = ArgAt(args, 0);
        double position = 0;
        const bool byName = index.Type() == VariantType::String;
        // Text is always taken as a name, even "2"; anything else has to convert to a number.
        if (!byName && !index.ConvertToNumber(position)) return InvokeStatus::TypeMismatch;
        OUString name;
        InvokeStatus status = s->Call([&] {
          uno::Reference<css::sheet::XDataPilotDescriptor> t = ref.Table();
          if (!t.is()) throw uno::RuntimeException("the pivot table is gone");
          if (byName) {
            name = FromU16(index.AsString());
            // Looked up here only to fail early; the object made below keeps the name and searches
            // again on each use.
            if (!SourceField(ref, t, name).is()) throw uno::RuntimeException("no such field");
          } else {
            // The position serves only to get the name, and the object holds on to that. Position
            // 1 is index 0.
            name = NameOf(t->getDataPilotFields()->getByIndex(static_cast<sal_Int32>(position) - 1));
          }
        });
        if (status == InvokeStatus::Ok) result = Variant::Object(FieldObject(session, {ref, name}));
        return status;
      });
  table->Define("DataPivotField", MemberKind::PropertyGet, 0,
                [session, ref](std::vector<InvokeArg>&, Variant& result) {
                  // The name stays empty and the flag marks the data field; the table is not
                  // looked at until a member of the object is used.
                  result = Variant::Object(FieldObject(session, {ref, {}, true}));
                  return InvokeStatus::Ok;
                });
  // Field, Caption, Function: a new data field summarising the field (the field keeps any other area).
  table->Define(
      "AddDataField", MemberKind::Method, 3,
      [s, ref](std::vector<InvokeArg>& args, Variant& result) {
        const Variant& field = ArgAt(args, 0);
        if (field.Type() != VariantType::Object || !field.AsObject()) return InvokeStatus::TypeMismatch;
        Variant name;
        // Only the name is taken from the object handed in, and the field is then searched for in
        // this table. For a source field that name is its header text, which is what SourceField
        // compares.
        InvokeStatus status = ReadMember(field.AsObject(), "Name", {}, name);
        if (status != InvokeStatus::Ok) return status;
        if (name.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
        const Variant& caption = ArgAt(args, 1);
        // Without a third argument the data field sums.
        std::optional<GeneralFunction> function = css::sheet::GeneralFunction_SUM;
        if (!ArgAt(args, 2).IsMissing()) function = FunctionOf(ArgAt(args, 2));
        if (!function) return InvokeStatus::Exception;
        status = s->Call([&] {
          uno::Reference<css::sheet::XDataPilotDescriptor> t = ref.Table();
          if (!t.is()) throw uno::RuntimeException("the pivot table is gone");
          uno::Reference<css::beans::XPropertySet> source = SourceField(ref, t, FromU16(name.AsString()));
          if (!source.is()) throw uno::RuntimeException("no such field");
          // Entering the data area again makes another data field of the same source field; the newest one
          // comes last.
          source->setPropertyValue("Orientation", uno::Any(css::sheet::DataPilotFieldOrientation_DATA));
          // Fetched after the change of orientation, so that the count takes in the field just
          // added.
          uno::Reference<css::container::XIndexAccess> data = t->getDataFields();
          uno::Reference<css::beans::XPropertySet> added(data->getByIndex(data->getCount() - 1),
                                                         uno::UNO_QUERY_THROW);
          added->setPropertyValue("Function", uno::Any(*function));
          // Without a caption given as text, the data field keeps the name the office gave it.
          if (caption.Type() == VariantType::String)
            uno::Reference<css::container::XNamed>(added, uno::UNO_QUERY_THROW)
                ->setName(FromU16(caption.AsString()));
        });
        if (status == InvokeStatus::Ok) result = Variant::Object(nullptr);
        return status;
      },
      {0});
  return table;
}

}  // namespace

// The object behind a workbook's pivot caches. It keeps no list: each Add or Create makes an
// independent cache object, which is no more than a source address to build tables from.
std::shared_ptr<CalcNative> PivotCaches(std::shared_ptr<OfficeSession> session,
                                        uno::Reference<css::sheet::XSpreadsheetDocument> document) {
  auto caches = std::make_shared<CalcNative>(session, nullptr);
  OfficeSession* s = session.get();
  // SourceType, SourceData (and Version, which the office does not need): the cache over those cells.
  auto make = [session, s, document](std::vector<InvokeArg>& args, Variant& result) {
    double type;
    // Only a cache over a range of cells is supported; every other source type is refused.
    if (!ArgAt(args, 0).ConvertToNumber(type) || type != kDatabase) return InvokeStatus::Exception;
    const Variant& data = ArgAt(args, 1);
    if (data.Type() != VariantType::String) return InvokeStatus::TypeMismatch;
    css::table::CellRangeAddress source;
    // Set apart from status: the call may succeed while the reference names no sheet or cells, and
    // that has to fail too.
    bool found = false;
    InvokeStatus status = s->Call([&] { found = Resolve(document, data.AsString(), source); });
    if (status != InvokeStatus::Ok) return status;
    if (!found) return InvokeStatus::Exception;
    // The cache's one member captures the resolved address, so the text of the reference is not
    // read again and several tables can be created from one cache.
    auto cache = std::make_shared<CalcNative>(session, nullptr);
    // TableDestination, TableName, ReadData, DefaultVersion
    cache->Define(
        "CreatePivotTable", MemberKind::Method, 4,
        [session, s, document, source](std::vector<InvokeArg>& args, Variant& result) {
          const Variant& destination = ArgAt(args, 0);
          const Variant& name = ArgAt(args, 1);
          if (destination.Type() != VariantType::String || name.Type() != VariantType::String)
            return InvokeStatus::TypeMismatch;
          TableRef ref;
          // Stays false when the destination cannot be resolved and the lambda returns early,
          // which would otherwise look like success.
          bool placed = false;
          InvokeStatus status = s->Call([&] {
            css::table::CellRangeAddress at;
            if (!Resolve(document, destination.AsString(), at)) return;
            // The destination's text may name any sheet of the document, so the sheet is taken by
            // the index in the resolved address.
            uno::Reference<css::container::XIndexAccess> sheets(document->getSheets(), uno::UNO_QUERY_THROW);
            ref = {
                document,
                uno::Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(at.Sheet), uno::UNO_QUERY_THROW),
                FromU16(name.AsString())};
            uno::Reference<css::sheet::XDataPilotTables> tables = ref.Tables();
            uno::Reference<css::sheet::XDataPilotDescriptor> descriptor = tables->createDataPilotDescriptor();
            // The source has to be set on the descriptor before it is inserted, as the table is
            // built from it.
            descriptor->setSourceRange(source);
            // Only the top left cell of the destination counts: a range "Sheet1!R3C1:R9C4" places
            // the table at column 0, row 2.
            tables->insertNewByName(ref.name, css::table::CellAddress(at.Sheet, at.StartColumn, at.StartRow),
                                    descriptor);
            placed = true;
          });
          if (status != InvokeStatus::Ok) return status;
          if (!placed) return InvokeStatus::Exception;
          result = Variant::Object(TableObject(session, ref));
          return InvokeStatus::Ok;
        });
    result = Variant::Object(cache);
    return InvokeStatus::Ok;
  };
  // Both names run the same code, which reads just the first two arguments; they differ in how
  // many they accept.
  caches->Define("Add", MemberKind::Method, 2, make);
  caches->Define("Create", MemberKind::Method, 3, make);
  return caches;
}

// Finds a table of the sheet by name or 1-based position and wraps it in a TableObject; result is
// set only on success.
InvokeStatus PivotTableOf(std::shared_ptr<OfficeSession> session,
                          uno::Reference<css::sheet::XSpreadsheetDocument> document,
                          uno::Reference<css::sheet::XSpreadsheet> sheet, const Variant& index,
                          Variant& result) {
  double position = 0;
  const bool byName = index.Type() == VariantType::String;
  if (!byName && !index.ConvertToNumber(position)) return InvokeStatus::TypeMismatch;
  // The name is filled in below. Tables() needs only the sheet, so it can be called before that.
  TableRef ref{document, sheet, {}};
  InvokeStatus status = session->Call([&] {
    uno::Reference<css::container::XNameAccess> tables(ref.Tables(), uno::UNO_QUERY_THROW);
    if (byName) {
      ref.name = FromU16(index.AsString());
      // Checked here because making the object looks nothing up: a wrong name would otherwise show
      // only at the first use of a member.
      if (!tables->hasByName(ref.name)) throw uno::RuntimeException("no such pivot table");
    } else {
      uno::Reference<css::container::XIndexAccess> all(tables, uno::UNO_QUERY_THROW);
      // The position is turned into a name at once, so the object stays with this table when
      // others are added or removed.
      ref.name = NameOf(all->getByIndex(static_cast<sal_Int32>(position) - 1));
    }
  });
  if (status == InvokeStatus::Ok) result = Variant::Object(TableObject(session, ref));
  return status;
}

}  // namespace rc
