// A sheet's sort object, which the object model lacks, on the native sort: fields on values (a field on a
// colour cannot be sorted there, and then Apply fails rather than sort by the other fields alone).
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/table/TableSortField.hpp>
#include <com/sun/star/util/XSortable.hpp>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/cell_formats.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// The application's codes for the sort object's settings.
constexpr int kSortOnValues = 0;
// An order code other than this one sorts ascending, so Add turns 1, or an order left out, into an
// ascending field.
constexpr int kDescending = 2;
constexpr int kTopToBottom = 1;
constexpr int kLeftToRight = 2;
constexpr int kPinYin = 1;
constexpr int kStroke = 2;

}  // namespace

// What the sort object has been told so far. The members defined below only write to or read from
// it, and the sheet's order stays as it is until Apply turns the whole of it into one native sort.
struct SheetSort {
  struct Field {
    // Apply reads only its first column, or its first row when columns are sorted; the rest of the
    // key has no effect on the sort.
    css::table::CellRangeAddress key;
    bool descending = false;
  };
  // In the order they were added, which is their rank: a later field only decides between cells
  // that are equal on the earlier ones.
  std::vector<Field> fields;
  bool colourField = false;  // a field the native sort cannot take
  bool hasRange = false;
  // Zero-based positions on the sheet, with both ends included; it means nothing until hasRange is
  // set.
  css::table::CellRangeAddress range;
  int header = kHeaderNo;
  bool matchCase = false;
  // Top to bottom reorders rows by the keys' columns, left to right reorders columns by the keys'
  // rows.
  int orientation = kTopToBottom;
  int method = kPinYin;
};

// A new state has no range and no field, so Apply fails on it until SetRange and the fields' Add
// have both succeeded.
std::shared_ptr<SheetSort> NewSheetSort() { return std::make_shared<SheetSort>(); }

namespace {

// The cells of a range object given to the sort object, from its address on this sheet.
InvokeStatus AddressOf(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                       const Variant& range, css::table::CellRangeAddress& address) {
  // The range is known here only as an object with members, so its cells are found by reading its
  // Address as text and resolving that text on the sheet.
  if (range.Type() != VariantType::Object || !range.AsObject()) return InvokeStatus::TypeMismatch;
  Variant text;
  InvokeStatus status = ReadMember(range.AsObject(), "Address", {}, text);
  if (status != InvokeStatus::Ok) return status;
  if (text.Type() != VariantType::String) return InvokeStatus::Exception;
  OUString name = FromU16(text.AsString());
  return session.Call([&] {
    // The throwing query turns a missing range or interface into a failure of the call, and
    // address then keeps what it held before.
    address = uno::Reference<css::sheet::XCellRangeAddressable>(sheet->getCellRangeByName(name),
                                                                uno::UNO_QUERY_THROW)
                  ->getRangeAddress();
  });
}

// Checks the state, rebases each key to the sorted range, settles the header and runs the native
// sort. The state is not changed, so a second Apply sorts again by the same fields and range.
InvokeStatus Apply(OfficeSession& session, const uno::Reference<css::sheet::XSpreadsheet>& sheet,
                   const SheetSort& sort) {
  if (sort.colourField || !sort.hasRange || sort.fields.empty()) return InvokeStatus::Exception;
  const bool byRows = sort.orientation != kLeftToRight;
  // Leaving the lambda early is not an error to Call, so a key outside the range is carried out by
  // this flag and turned into a failure after the call.
  bool outside = false;
  InvokeStatus status = session.Call([&] {
    const css::table::CellRangeAddress& r = sort.range;
    uno::Reference<css::table::XCellRange> range =
        sheet->getCellRangeByPosition(r.StartColumn, r.StartRow, r.EndColumn, r.EndRow);
    std::vector<css::table::TableSortField> fields;
    for (const SheetSort::Field& f : sort.fields) {
      // The native field is an offset within the range, not a sheet column. For the range C2:E10
      // sorted by rows, from is 2 and to is 4: a key in column D has at 3 and gives field 1, a key
      // in column F has at 5 and stops the sort before any cell has moved.
      const sal_Int32 at = byRows ? f.key.StartColumn : f.key.StartRow;
      const sal_Int32 from = byRows ? r.StartColumn : r.StartRow;
      const sal_Int32 to = byRows ? r.EndColumn : r.EndRow;
      if (at < from || at > to) {
        outside = true;
        return;
      }
      css::table::TableSortField field;
      field.Field = at - from;
      field.IsAscending = !f.descending;
      field.IsCaseSensitive = sort.matchCase;
      field.FieldType = css::table::TableSortFieldType_AUTOMATIC;
      // Pinyin and stroke are orders of Chinese text, so the collator needs a Chinese locale along
      // with the algorithm's name.
      field.CollatorLocale = css::lang::Locale("zh", "CN", "");
      field.CollatorAlgorithm = sort.method == kStroke ? OUString("stroke") : OUString("pinyin");
      fields.push_back(field);
    }
    // The guess is the one Range.Sort makes, over the rows; sorting columns, nothing is guessed a header.
    const bool header =
        sort.header == kHeaderYes || (sort.header == kHeaderGuess && byRows && GuessHeader(range));
    uno::Reference<css::util::XSortable> sortable(range, uno::UNO_QUERY_THROW);
    uno::Sequence<css::beans::PropertyValue> descriptor = sortable->createSortDescriptor();
    // The descriptor comes filled with the office's own defaults. Only the four entries named here
    // are replaced and the others go back as they came; a name the descriptor does not hold is
    // passed over without an error.
    for (sal_Int32 i = 0; i < descriptor.getLength(); ++i) {
      css::beans::PropertyValue& p = descriptor.getArray()[i];
      if (p.Name == "SortFields")
        p.Value <<=
            uno::Sequence<css::table::TableSortField>(fields.data(), static_cast<sal_Int32>(fields.size()));
      else if (p.Name == "ContainsHeader")
        p.Value <<= header;
      else if (p.Name == "IsSortColumns")
        p.Value <<= !byRows;
      else if (p.Name == "BindFormatsToContent")
        p.Value <<= true;
    }
    sortable->sort(descriptor);
  });
  // Reached with an Ok status even when nothing was sorted, so the flag has to be checked as well.
  if (status == InvokeStatus::Ok && outside) return InvokeStatus::Exception;
  return status;
}

// An int setting of the sort object, written only with one of the allowed codes.
void DefineSetting(CalcNative& sort, const char* name, std::shared_ptr<SheetSort> state,
                   int SheetSort::*member, std::vector<int> allowed) {
  // The pointer to member picks the field of the state, so this one pair of accessors serves
  // Header, Orientation and SortMethod alike.
  sort.Define(name, MemberKind::PropertyGet, 0, [state, member](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Int((*state).*member);
    return InvokeStatus::Ok;
  });
  sort.Define(name, MemberKind::PropertyPut, 1,
              [state, member, allowed](std::vector<InvokeArg>& args, Variant& result) {
                double value;
                if (!ArgAt(args, 0).ConvertToNumber(value)) return InvokeStatus::TypeMismatch;
                bool ok = false;
                // The number is cut to an int before it is compared, and a code outside the list
                // leaves the old setting in place.
                for (int a : allowed) ok = ok || a == static_cast<int>(value);
                if (!ok) return InvokeStatus::Exception;
                (*state).*member = static_cast<int>(value);
                result = Variant();
                return InvokeStatus::Ok;
              });
}

}  // namespace

// The state comes from the caller and is shared by the closures, so sort objects made on the same
// state see each other's fields and settings.
std::shared_ptr<CalcNative> SheetSortObject(std::shared_ptr<OfficeSession> session,
                                            uno::Reference<css::sheet::XSpreadsheet> sheet,
                                            std::shared_ptr<SheetSort> state) {
  auto sort = std::make_shared<CalcNative>(session, nullptr);
  // A bare pointer, which the closures use on each call: the session has to live as long as they
  // can be called.
  OfficeSession* s = session.get();
  sort->Define(
      "SortFields", MemberKind::PropertyGet, 0,
      [session, sheet, state](std::vector<InvokeArg>&, Variant& result) {
        // Each read of SortFields builds a new collection object, but they all work on the same
        // state, so a field added through one is counted and cleared through another.
        auto fields = std::make_shared<CalcNative>(session, nullptr);
        fields->Define("Count", MemberKind::PropertyGet, 0, [state](std::vector<InvokeArg>&, Variant& r) {
          // A refused colour field is not in the list but still counts: two fields on values and a
          // refused one give 3.
          r = Variant::Int(static_cast<int32_t>(state->fields.size()) + (state->colourField ? 1 : 0));
          return InvokeStatus::Ok;
        });
        // The one way to lift the mark of a colour field. The range and the other settings stay.
        fields->Define("Clear", MemberKind::Method, 0, [state](std::vector<InvokeArg>&, Variant& r) {
          state->fields.clear();
          state->colourField = false;
          r = Variant();
          return InvokeStatus::Ok;
        });
        // Key, SortOn, Order, CustomOrder, DataOption
        OfficeSession* os = session.get();
        fields->Define("Add", MemberKind::Method, 5,
                       [os, session, sheet, state](std::vector<InvokeArg>& args, Variant& r) {
                         double sortOn = kSortOnValues, order = 1;
                         if (!ArgAt(args, 1).IsMissing() && !ArgAt(args, 1).IsEmpty() &&
                             !ArgAt(args, 1).ConvertToNumber(sortOn))
                           return InvokeStatus::TypeMismatch;
                         if (!ArgAt(args, 2).IsMissing() && !ArgAt(args, 2).IsEmpty() &&
                             !ArgAt(args, 2).ConvertToNumber(order))
                           return InvokeStatus::TypeMismatch;
                         SheetSort::Field field;
                         // The key is resolved before the state is touched, so a bad key adds no
                         // field and sets no mark.
                         InvokeStatus status = AddressOf(*os, sheet, ArgAt(args, 0), field.key);
                         if (status != InvokeStatus::Ok) return status;
                         if (static_cast<int>(sortOn) != kSortOnValues) {
                           // The mark outlasts this failed call: a caller that ignores the failure
                           // and goes on to Apply gets a failure there too, until Clear.
                           state->colourField = true;
                           return InvokeStatus::Exception;
                         }
                         field.descending = static_cast<int>(order) == kDescending;
                         state->fields.push_back(field);
                         // The caller gets an object for the new field, but no members are defined
                         // on it here, and it has no link back to the stored field.
                         r = Variant::Object(std::make_shared<CalcNative>(session, nullptr));
                         return InvokeStatus::Ok;
                       },
                       {0});
        result = Variant::Object(fields);
        return InvokeStatus::Ok;
      });
  sort->Define("SetRange", MemberKind::Method, 1,
               [s, sheet, state](std::vector<InvokeArg>& args, Variant& result) {
                 // Filled apart from the state, so a range that cannot be resolved leaves the
                 // earlier one in force.
                 css::table::CellRangeAddress address;
                 InvokeStatus status = AddressOf(*s, sheet, ArgAt(args, 0), address);
                 if (status != InvokeStatus::Ok) return status;
                 state->range = address;
                 state->hasRange = true;
                 result = Variant();
                 return InvokeStatus::Ok;
               },
               {0});
  DefineSetting(*sort, "Header", state, &SheetSort::header, {kHeaderGuess, kHeaderYes, kHeaderNo});
  DefineSetting(*sort, "Orientation", state, &SheetSort::orientation, {kTopToBottom, kLeftToRight});
  DefineSetting(*sort, "SortMethod", state, &SheetSort::method, {kPinYin, kStroke});
  sort->Define("MatchCase", MemberKind::PropertyGet, 0, [state](std::vector<InvokeArg>&, Variant& result) {
    result = Variant::Bool(state->matchCase);
    return InvokeStatus::Ok;
  });
  sort->Define("MatchCase", MemberKind::PropertyPut, 1,
               [state](std::vector<InvokeArg>& args, Variant& result) {
                 if (!ArgAt(args, 0).ConvertToBool(state->matchCase)) return InvokeStatus::TypeMismatch;
                 result = Variant();
                 return InvokeStatus::Ok;
               });
  // The state is read when Apply is called, not when the object is made, so the settings in force
  // are the latest ones, in whatever order they were given.
  sort->Define("Apply", MemberKind::Method, 0, [s, sheet, state](std::vector<InvokeArg>&, Variant& result) {
    result = Variant();
    return Apply(*s, sheet, *state);
  });
  return sort;
}

}  // namespace rc
