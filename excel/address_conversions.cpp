// Address and column conversions: column numbers and letters, A1 and R1C1 addresses, digit and letter
// tests, file names of paths. Pure computation: no automation call, so the last error stays as it was.
#include <cmath>
#include <cstdint>

#include "excel/excel_app.h"

namespace rc {
namespace {

// The half-width, then upper-case form that the A1 and R1C1 converters store back.
Text Normalised(const Text& text) { return ToUpper(ToHalfWidth(text)); }

// Splits a range at its first ":" (stepping over double-byte characters): the text before it and all
// after it; both "" without a ":".
void SplitEnds(const Text& range, Text& first, Text& second) {
  const int colon = FindTextForward(range, ":");
  if (colon < 1) {
    first.clear();
    second.clear();
    return;
  }
  first = LeftPart(range, colon - 1);
  second = MiddlePart(range, colon + 1, TextLength(range));
}

// The bytes "0" to "9" and "A" to "Z" of a text, each byte looked at alone; every other byte is dropped.
void CollectDigitsAndLetters(const Text& text, Text& digits, Text& letters) {
  for (char byte : text) {
    if (byte >= '0' && byte <= '9') digits += byte;
    if (byte >= 'A' && byte <= 'Z') letters += byte;
  }
}

// A number truncated toward zero and cut to its low 32 bits, read as a signed int.
int32_t LowWord(double value) {
  if (!std::isfinite(value)) return 0;
  const double wrapped = std::fmod(std::trunc(value), 4294967296.0);
  return static_cast<int32_t>(static_cast<uint32_t>(static_cast<int64_t>(wrapped)));
}

// The integer of the bytes "0" to "9" of a piece, collected in order ("" reads as 0).
int RowOfEnd(const Text& piece) {
  Text digits;
  for (char byte : piece)
    if (byte >= '0' && byte <= '9') digits += byte;
  return ToInt(digits);
}

}  // namespace

Text ExcelApp::ColumnNumberToLetters(int column) {
  if (column <= 26) return CharFromCode(column + 64);
  int first = column / 26;
  const int rest = column % 26;
  Text second;
  if (rest == 0) {
    second = "Z";
    first -= 1;
  } else {
    second = CharFromCode(rest + 64);
  }
  return CharFromCode(first + 64) + second;
}

Text ExcelApp::ColumnNumberToLetters2(int column) {
  if (column == 0) return "";
  if (column <= 26) return CharFromCode(column + 64);
  return CharFromCode((column - 1) / 26 + 64) + CharFromCode((column - 1) % 26 + 65);
}

int ExcelApp::ColumnLettersToNumber(Text& letters) {
  letters = ToUpper(letters);
  const int length = TextLength(letters);
  int32_t number = 0;
  for (int i = 1; i <= length; ++i)
    number = LowWord(number + (CharCodeAt(letters, i) - 64) * std::pow(26.0, length - i));
  return number;
}

Text ExcelApp::FileNameOfPath(Text& path) {
  // Paths here are POSIX ones: the name is what follows the last "/".
  const int slash = FindTextBackward(path, "/");
  return RightPart(path, TextLength(path) - slash);
}

Text ExcelApp::CellToR1C1(Text& cell, OptionalParameter<int> end) {
  cell = Normalised(cell);
  Text digits;
  Text letters;
  CollectDigitsAndLetters(cell, digits, letters);
  Text row = digits;
  if (row.empty()) row = end.value() == 1 ? Text("1") : ToText(usedRowCount);
  return "R" + row + "C" + ToText(ColumnLettersToNumber(letters));
}

Text ExcelApp::RangeToR1C1DefaultRows(Text& range) {
  range = Normalised(range);
  Text first;
  Text second;
  SplitEnds(range, first, second);
  return CellToR1C1(first, 1) + ":" + CellToR1C1(second, 2);
}

Text ExcelApp::RangeToR1C1(Text& range) {
  range = Normalised(range);
  Text first;
  Text second;
  SplitEnds(range, first, second);
  Text firstDigits;
  Text firstLetters;
  Text secondDigits;
  Text secondLetters;
  CollectDigitsAndLetters(first, firstDigits, firstLetters);
  CollectDigitsAndLetters(second, secondDigits, secondLetters);
  return "R" + firstDigits + "C" + ToText(ColumnLettersToNumber(firstLetters)) + ":R" + secondDigits + "C" +
         ToText(ColumnLettersToNumber(secondLetters));
}

Text ExcelApp::R1C1CellToA1(Text& cell) {
  cell = Normalised(cell);
  const int c = FindTextForward(cell, "C");
  Text row;
  Text column;
  if (c >= 1) {
    row = MiddlePart(cell, 2, c - 2);  // whatever stands between the first byte and the "C"
    column = MiddlePart(cell, c + 1, TextLength(cell));
  }
  return ColumnNumberToLetters(ToInt(column)) + row;
}

Text ExcelApp::R1C1RangeToA1(Text& range) {
  range = Normalised(range);
  Text first;
  Text second;
  SplitEnds(range, first, second);
  return R1C1CellToA1(first) + ":" + R1C1CellToA1(second);
}

bool ExcelApp::IsAllDigits(Text& text) {
  if (text.empty()) return false;
  for (char byte : text)
    if (byte < '0' || byte > '9') return false;
  return true;
}

bool ExcelApp::IsAllUpperLetters(Text& text) {
  if (text.empty()) return false;
  for (char byte : text)
    if (byte < 'A' || byte > 'Z') return false;
  return true;
}

void ExcelApp::ParseRangeRows(Text& range, int& firstRow, int& lastRow) {
  const std::vector<Text> pieces = SplitText(range, ":");
  if (pieces.size() == 2) {
    firstRow = RowOfEnd(pieces[0]);
    lastRow = RowOfEnd(pieces[1]);
  }
  if (firstRow == 0) firstRow = 1;
}

}  // namespace rc
