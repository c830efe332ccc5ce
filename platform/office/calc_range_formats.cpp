// Where a range takes the members of calc_cell_formats.h: NumberFormat, NumberFormatLocal, Font (for
// its Underline), ColumnWidth and Orientation (written) and Sort (for its header guess).
#include "platform/office/calc_cell_formats.h"
#include "platform/office/calc_objects.h"

namespace rc {
namespace uno = css::uno;

namespace {

constexpr int kHeaderGuess = 0;
constexpr sal_Int16 kHeaderYes = 1;
constexpr sal_Int16 kHeaderNo = 2;
constexpr size_t kSortHeaderPosition = 7;

}  // namespace

void CalcRange::DefineCellFormatGaps() {
  // Queried for their interfaces only inside calls, where a lost office is a failed call.
  auto cells = [this] {
    return range_.is() ? uno::Reference<uno::XInterface>(range_) : uno::Reference<uno::XInterface>(cell_);
  };
  for (const char* name : {"NumberFormat", "NumberFormatLocal"}) {
    const bool local = std::string_view(name) == "NumberFormatLocal";
    Define(name, MemberKind::PropertyGet, 0, [this, cells, local](std::vector<InvokeArg>&, Variant& result) {
      return CellsNumberFormat(*session_, cells(), core_->document, local, nullptr, result);
    });
    Define(name, MemberKind::PropertyPut, 1,
           [this, cells, local](std::vector<InvokeArg>& args, Variant& result) {
             return CellsNumberFormat(*session_, cells(), core_->document, local, &ArgAt(args, 0), result);
           });
  }
  Define("Font", MemberKind::Method, 0, [this, cells](std::vector<InvokeArg>&, Variant& result) {
    CalcNative::Finder finder = [sheet = sheet_, address = address_](Variant& counterpart) {
      auto worksheet = sheet->Fallback();
      if (!worksheet) return InvokeStatus::Other;
      return ReadMember(worksheet, "Range", {address}, counterpart);
    };
    result = Variant::Object(RangeFont(session_, cells(), finder));
    return InvokeStatus::Ok;
  });
  DefineForward("ColumnWidth", MemberKind::PropertyGet, 0);
  Define("ColumnWidth", MemberKind::PropertyPut, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           auto objectModelWrite = [this](std::vector<InvokeArg>& a, Variant& r) {
             return Forward("ColumnWidth", MemberKind::PropertyPut, a, r);
           };
           return WriteColumnWidth(*session_, cells(), Fallback(), args, objectModelWrite, result);
         });
  DefineForward("Orientation", MemberKind::PropertyGet, 0);
  Define("Orientation", MemberKind::PropertyPut, 1,
         [this, cells](std::vector<InvokeArg>& args, Variant& result) {
           return WriteOrientation(*session_, cells(), ArgAt(args, 0), result);
         });
  // Key1, Order1, Key2, Type, Order2, Key3, Order3, Header, OrderCustom, MatchCase, Orientation,
  // SortMethod, DataOption1, DataOption2, DataOption3: a header left to the guess is decided here.
  Define("Sort", MemberKind::Method, 15, [this, cells](std::vector<InvokeArg>& args, Variant& result) {
    double header;
    const Variant& headerArg = ArgAt(args, kSortHeaderPosition);
    if (headerArg.IsMissing() || !headerArg.ConvertToNumber(header) || header != kHeaderGuess)
      return Forward("Sort", MemberKind::Method, args, result);
    bool isHeader = false;
    InvokeStatus status = session_->Call([&] {
      isHeader = GuessHeader(uno::Reference<css::table::XCellRange>(cells(), uno::UNO_QUERY_THROW));
    });
    if (status != InvokeStatus::Ok) return status;
    std::vector<InvokeArg> decided = args;
    decided[kSortHeaderPosition] =
        InvokeArg{Variant::Short(isHeader ? kHeaderYes : kHeaderNo), ArgForm::ByValue};
    return Forward("Sort", MemberKind::Method, decided, result);
  });
}

}  // namespace rc
