// The three-part rule that names each exported document, and the handlers of its three lists.
#pragma once

#include "platform/text/text.h"
#include "platform/ui/runtime.h"

namespace rc {

// Part 1 ("组合框2"): the serial-number notice, or the custom-text input.
void OnNamePart1Selected(const Event& event);
// Part 2 ("组合框3"): the custom-text input, or the column input ("a" to "z" accepted as capitals).
void OnNamePart2Selected(const Event& event);
// Part 3 ("组合框4"): as part 2, but only the capitals "A" to "Z" are accepted.
void OnNamePart3Selected(const Event& event);

// The serial number of the row at 1-based position in a block of count rows: padded with zeros to as many
// digits as count has (at most six: "01" .. "23" of 23 rows, "0001" .. "5918" of 5918).
Text SerialNumber(int position, int count);

// The file name (without folder and extension) of the block's row at position (1 .. count), which is sheet
// row row of the sheet with that index: part 1 + part 2 + part 3 as the three lists show them. Custom texts
// and cell contents cannot lead the file out of its folder: "/", NUL and other control characters become "_",
// as does every "." of a name that would be "." or "..". An empty name becomes the row number. readFailed,
// when given, tells whether a cell read of the name reported an error (as opposed to an empty cell).
Text RowFileName(const Window& window, int position, int count, int row, int sheet,
                 bool* readFailed = nullptr);

}  // namespace rc
