// Range.Parse, which the object model lacks: the text of each cell of a one-column range cut at fixed
// places into the cells beside it (or from a destination's top left). The places are the parse line's
// brackets, "[xxx] [xxxx]", counted in the characters between them: a bracket pair holds one piece, what
// stands outside any pair is dropped, and the last piece runs to the end of the text so that nothing past
// the line is lost. Without a parse line, a piece starts wherever the first cell's text has a character
// after a space.
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSheetCellRange.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include <regex>
#include <string>
#include <vector>

#include "platform/office/bridge/office_session.h"
#include "platform/office/bridge/uno_text.h"
#include "platform/office/calc/native.h"

namespace rc {
namespace uno = css::uno;
using rtl::OUString;

namespace {

struct Piece {
  sal_Int32 start;
  sal_Int32 end;  // -1: to the end of the text
};

std::vector<Piece> PiecesOfLine(const OUString& line) {
  std::vector<Piece> pieces;
  sal_Int32 position = 0, start = -1;
  for (sal_Int32 i = 0; i < line.getLength(); ++i) {
    if (line[i] == '[') {
      start = position;
    } else if (line[i] == ']') {
      if (start >= 0) pieces.push_back({start, position});
      start = -1;
    } else {
      ++position;
    }
  }
  if (start >= 0) pieces.push_back({start, -1});
  if (!pieces.empty()) pieces.back().end = -1;
  return pieces;
}

std::vector<Piece> PiecesOfSpacing(const OUString& text) {
  std::vector<Piece> pieces{{0, -1}};
  for (sal_Int32 i = 1; i < text.getLength(); ++i)
    if (text[i] != ' ' && text[i - 1] == ' ') {
      pieces.back().end = i;
      pieces.push_back({i, -1});
    }
  return pieces;
}

OUString Cut(const OUString& text, const Piece& piece) {
  if (piece.start >= text.getLength()) return OUString();
  const sal_Int32 end = piece.end < 0 || piece.end > text.getLength() ? text.getLength() : piece.end;
  OUString cut = text.copy(piece.start, end - piece.start);
  sal_Int32 first = 0, last = cut.getLength();
  while (first < last && cut[first] == ' ') ++first;
  while (last > first && cut[last - 1] == ' ') --last;
  return cut.copy(first, last - first);
}

// A piece that is a plain decimal number becomes a number, as a typed entry would; any other stays text.
void WritePiece(const uno::Reference<css::table::XCell>& cell, const OUString& piece) {
  static const std::regex kNumber("-?[0-9]+(\\.[0-9]+)?");
  const std::string utf8 = ToUtf8String(piece);
  if (piece.isEmpty()) {
    cell->setFormula(OUString());
  } else if (std::regex_match(utf8, kNumber)) {
    cell->setValue(std::stod(utf8));
  } else {
    uno::Reference<css::text::XTextRange>(cell, uno::UNO_QUERY_THROW)->setString(piece);
  }
}

}  // namespace

InvokeStatus ParseCells(OfficeSession& session,
                        const uno::Reference<css::sheet::XSpreadsheetDocument>& document,
                        const uno::Reference<css::table::XCellRange>& cells, std::vector<InvokeArg>& args) {
  // The parse line as text, or the value of a range that holds it.
  Variant line = ArgAt(args, 0);
  if (line.Type() == VariantType::Object) {
    if (!line.AsObject()) return InvokeStatus::TypeMismatch;
    Variant value;
    InvokeStatus status = ReadMember(line.AsObject(), "Value", {}, value);
    if (status != InvokeStatus::Ok) return status;
    line = value;
  }
  if (!line.IsMissing() && !line.IsEmpty() && line.Type() != VariantType::String)
    return InvokeStatus::TypeMismatch;
  uno::Reference<css::table::XCellRange> destination;
  if (!ArgAt(args, 1).IsMissing()) {
    InvokeStatus status = NativeRangeOf(session, document, ArgAt(args, 1), destination);
    if (status != InvokeStatus::Ok) return status;
  }
  return session.Call([&] {
    const css::table::CellRangeAddress source =
        uno::Reference<css::sheet::XCellRangeAddressable>(cells, uno::UNO_QUERY_THROW)->getRangeAddress();
    if (source.StartColumn != source.EndColumn) throw uno::RuntimeException("only one column is parsed");
    std::vector<OUString> texts;
    for (sal_Int32 row = 0; row <= source.EndRow - source.StartRow; ++row)
      texts.push_back(
          uno::Reference<css::text::XTextRange>(cells->getCellByPosition(0, row), uno::UNO_QUERY_THROW)
              ->getString());
    const std::vector<Piece> pieces = line.Type() == VariantType::String && !line.AsString().empty()
                                          ? PiecesOfLine(FromU16(line.AsString()))
                                          : PiecesOfSpacing(texts.front());
    if (pieces.empty()) throw uno::RuntimeException("the parse line marks no piece");
    const uno::Reference<css::table::XCellRange>& target = destination.is() ? destination : cells;
    const css::table::CellRangeAddress at =
        uno::Reference<css::sheet::XCellRangeAddressable>(target, uno::UNO_QUERY_THROW)->getRangeAddress();
    uno::Reference<css::sheet::XSpreadsheet> sheet =
        uno::Reference<css::sheet::XSheetCellRange>(target, uno::UNO_QUERY_THROW)->getSpreadsheet();
    for (size_t row = 0; row < texts.size(); ++row)
      for (size_t i = 0; i < pieces.size(); ++i)
        WritePiece(sheet->getCellByPosition(at.StartColumn + static_cast<sal_Int32>(i),
                                            at.StartRow + static_cast<sal_Int32>(row)),
                   Cut(texts[row], pieces[i]));
  });
}

}  // namespace rc
