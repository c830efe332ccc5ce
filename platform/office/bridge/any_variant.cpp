/*
 * Values are translated by their runtime type, in both directions. AnyToVariant switches on the
 * UNO type class and hands sequences to SequenceToVariant, which calls it back for the elements,
 * so nested values are followed recursively; VariantToAny recurses the same way for arrays. The
 * session is passed down the whole way because an interface found at any depth is wrapped in a
 * RemoteDispatch bound to it. A value with no counterpart on the other side comes out empty or
 * void instead of raising an error.
 */
#include "platform/office/bridge/any_variant.h"

#include <cmath>
#include <com/sun/star/bridge/oleautomation/Currency.hpp>
#include <com/sun/star/bridge/oleautomation/Date.hpp>
#include <com/sun/star/script/ArrayWrapper.hpp>
#include <com/sun/star/script/Converter.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <limits>

#include "platform/office/bridge/remote_dispatch.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/process/office_process.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

// Converts between sequence types in this process (no call into the office).
uno::Any ConvertLocally(const uno::Any& value, const uno::Type& type) {
  // Built on the first conversion and kept for the life of the process, whichever session asks. If
  // creating it throws, the static stays uninitialised and the next call tries again.
  static uno::Reference<css::script::XTypeConverter> converter = [] {
    return css::script::Converter::create(LocalOfficeContext());
  }();
  return converter->convertTo(value, type);
}

// An element type or shape that cannot be converted makes the whole result empty; a partly filled
// array is never returned.
Variant SequenceToVariant(const uno::Any& value, const std::shared_ptr<OfficeSession>& session) {
  OUString typeName = value.getValueTypeName();
  // Bytes are taken before the general path, which would turn every byte into a Variant of its
  // own.
  if (typeName == "[]byte") {
    uno::Sequence<sal_Int8> bytes;
    value >>= bytes;
    return Variant::Bytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  }
  try {
    // The type name carries one pair of brackets per level, so "[][]long" is read as rows of
    // cells. A third level stays inside the cells, and each such cell becomes an array of its own.
    if (typeName.startsWith("[][]")) {
      uno::Sequence<uno::Sequence<uno::Any>> rows;
      ConvertLocally(value, cppu::UnoType<uno::Sequence<uno::Sequence<uno::Any>>>::get()) >>= rows;
      int rowCount = rows.getLength();
      int columnCount = rowCount ? rows[0].getLength() : 0;
      // Rows of unequal length have no single column count to describe them, so they give an empty
      // value. No rows at all give a 0 by 0 array.
      for (const auto& row : rows)
        if (row.getLength() != columnCount) return Variant();
      // Column-major: the first (row) index runs fastest.
      std::vector<Variant> elements(static_cast<size_t>(rowCount) * columnCount);
      // With 2 rows and 3 columns, the cell at r = 1, c = 2 lands at 2 * 2 + 1 = 5, the last of
      // the six elements.
      for (int r = 0; r < rowCount; ++r)
        for (int c = 0; c < columnCount; ++c)
          elements[static_cast<size_t>(c) * rowCount + r] = AnyToVariant(rows[r][c], session);
      return Variant::Array(std::move(elements), {rowCount, columnCount});
    }
    // An empty sequence stays an array, with no elements and the extent 0, so it can be told from
    // a failed conversion.
    uno::Sequence<uno::Any> items;
    ConvertLocally(value, cppu::UnoType<uno::Sequence<uno::Any>>::get()) >>= items;
    std::vector<Variant> elements;
    for (const auto& item : items) elements.push_back(AnyToVariant(item, session));
    return Variant::Array(std::move(elements), {items.getLength()});
  } catch (const uno::Exception&) {
    return Variant();
  }
}

// The ranges are tried from the smallest up, so the first that fits wins: 127 travels as a byte,
// 128 as a short and 40000 as a long.
uno::Any NarrowestInteger(int64_t v) {
  if (v >= std::numeric_limits<sal_Int8>::min() && v <= std::numeric_limits<sal_Int8>::max())
    return uno::Any(static_cast<sal_Int8>(v));
  if (v >= std::numeric_limits<sal_Int16>::min() && v <= std::numeric_limits<sal_Int16>::max())
    return uno::Any(static_cast<sal_Int16>(v));
  if (v >= std::numeric_limits<sal_Int32>::min() && v <= std::numeric_limits<sal_Int32>::max())
    return uno::Any(static_cast<sal_Int32>(v));
  return uno::Any(static_cast<sal_Int64>(v));
}

}  // namespace

Variant AnyToVariant(const uno::Any& value, const std::shared_ptr<OfficeSession>& session) {
  switch (value.getValueTypeClass()) {
    case uno::TypeClass_BOOLEAN:
      return Variant::Bool(*static_cast<const sal_Bool*>(value.getValue()));
    case uno::TypeClass_BYTE:
      return Variant::Byte(*static_cast<const sal_Int8*>(value.getValue()));
    case uno::TypeClass_SHORT:
      return Variant::Short(*static_cast<const sal_Int16*>(value.getValue()));
    case uno::TypeClass_UNSIGNED_SHORT:
      return Variant::Int(*static_cast<const sal_uInt16*>(value.getValue()));
    case uno::TypeClass_LONG:
      return Variant::Int(*static_cast<const sal_Int32*>(value.getValue()));
    case uno::TypeClass_UNSIGNED_LONG: {
      // The automation integer is signed with 32 bits, so 2147483647 is the last value kept as
      // one; 3000000000 becomes a double, which holds it exactly.
      sal_uInt32 v = *static_cast<const sal_uInt32*>(value.getValue());
      return v <= 0x7FFFFFFFu ? Variant::Int(static_cast<int32_t>(v)) : Variant::Double(v);
    }
    // There is no 64-bit integer Variant, so both hyper types become doubles. Beyond 2^53
    // neighbouring integers can round to the same double.
    case uno::TypeClass_HYPER:
      return Variant::Double(static_cast<double>(*static_cast<const sal_Int64*>(value.getValue())));
    case uno::TypeClass_UNSIGNED_HYPER:
      return Variant::Double(static_cast<double>(*static_cast<const sal_uInt64*>(value.getValue())));
    case uno::TypeClass_FLOAT:
      return Variant::Float(*static_cast<const float*>(value.getValue()));
    case uno::TypeClass_DOUBLE:
      return Variant::Double(*static_cast<const double*>(value.getValue()));
    case uno::TypeClass_CHAR:
      return Variant::String(std::u16string(1, *static_cast<const sal_Unicode*>(value.getValue())));
    case uno::TypeClass_STRING:
      return Variant::String(ToU16(*static_cast<const OUString*>(value.getValue())));
    case uno::TypeClass_ENUM:
      return Variant::Int(*static_cast<const sal_Int32*>(value.getValue()));
    case uno::TypeClass_STRUCT: {
      // Extraction succeeds only when the struct is of the type asked for, so the three known ones
      // are tried in turn. Currency counts ten-thousandths: 125000 becomes 12.5. A wrapper is
      // dropped and its array converted by itself.
      css::bridge::oleautomation::Date date;
      if (value >>= date) return Variant::Date(date.Value);
      css::bridge::oleautomation::Currency currency;
      if (value >>= currency) return Variant::Double(static_cast<double>(currency.Value) / 10000.0);
      css::script::ArrayWrapper wrapper;
      if (value >>= wrapper) return AnyToVariant(wrapper.Array, session);
      return Variant();
    }
    case uno::TypeClass_SEQUENCE:
      return SequenceToVariant(value, session);
    case uno::TypeClass_INTERFACE: {
      uno::Reference<uno::XInterface> object(value, uno::UNO_QUERY);
      if (!object.is()) return Variant::Object(nullptr);
      std::string type = ToUtf8String(value.getValueTypeName());
      // The original Any goes along with the reference, so that the object can later travel back
      // under the interface type it arrived with.
      return Variant::Object(std::make_shared<RemoteDispatch>(session, object, type, value));
    }
    default:
      return Variant();
  }
}

// Array elements are converted without asIndex, so a whole-number double inside an array stays a
// double.
uno::Any VariantToAny(const Variant& value, bool asIndex) {
  switch (value.Type()) {
    case VariantType::Int8:
    case VariantType::Int16:
    case VariantType::Int32:
      return NarrowestInteger(value.AsInt());
    case VariantType::Double: {
      double v = value.AsDouble();
      // As an index 3.0 becomes the byte 3, while 2.5 stays a double. The limit keeps the cast in
      // range and turns away infinities; NaN already fails the comparison with itself.
      if (asIndex && std::trunc(v) == v && std::fabs(v) <= 2147483647.0)
        return NarrowestInteger(static_cast<int64_t>(v));
      return uno::Any(v);
    }
    case VariantType::Float:
      return uno::Any(static_cast<float>(value.AsDouble()));
    case VariantType::Bool:
      return uno::Any(value.AsBool());
    case VariantType::String:
      return uno::Any(FromU16(value.AsString()));
    case VariantType::Date:
      return uno::Any(css::bridge::oleautomation::Date(value.AsDouble()));
    case VariantType::Object: {
      // A null object, or one of ours that stands for nothing in the office, travels as a null
      // interface.
      auto backed = std::dynamic_pointer_cast<UnoBacked>(value.AsObject());
      return backed ? backed->UnoValue() : uno::Any(uno::Reference<uno::XInterface>());
    }
    case VariantType::Bytes: {
      const auto& bytes = value.AsBytes();
      return uno::Any(uno::Sequence<sal_Int8>(reinterpret_cast<const sal_Int8*>(bytes.data()),
                                              static_cast<sal_Int32>(bytes.size())));
    }
    case VariantType::Array: {
      const auto& extents = value.Extents();
      const auto& elements = value.Elements();
      // The inverse of the layout in SequenceToVariant: the row-by-row nesting is rebuilt from
      // column-major storage. Arrays with another number of extents go as one flat sequence in
      // stored order.
      if (extents.size() == 2) {
        int rows = extents[0], columns = extents[1];
        uno::Sequence<uno::Sequence<uno::Any>> out(rows);
        auto* outRows = out.getArray();
        for (int r = 0; r < rows; ++r) {
          outRows[r].realloc(columns);
          auto* cells = outRows[r].getArray();
          for (int c = 0; c < columns; ++c)
            cells[c] = VariantToAny(elements[static_cast<size_t>(c) * rows + r]);
        }
        return uno::Any(out);
      }
      uno::Sequence<uno::Any> out(static_cast<sal_Int32>(elements.size()));
      auto* items = out.getArray();
      for (size_t i = 0; i < elements.size(); ++i) items[i] = VariantToAny(elements[i]);
      return uno::Any(out);
    }
    // Empty, Null and Error values, a missing argument among them, all become void.
    default:
      return uno::Any();
  }
}

}  // namespace rc
