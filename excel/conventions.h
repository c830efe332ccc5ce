// Conventions that many operations share: the default sheet, hide flags, numbers read as ints and the
// application's version.
#pragma once

#include "platform/automation/optional_parameter.h"

namespace rc {

class ComObject;
class ExcelApp;

// The first application version of the newer object model (the sort object, PivotCaches.Create); older
// ones know only Range.Sort and PivotCaches.Add.
constexpr int kNewObjectModelVersion = 12;

// The application's major version: its Version text read as an integer ("12.0" gives 12, a failed read 0).
int MajorVersion(const ComObject& application);

// An omitted sheet index becomes the active sheet's index (GetActiveSheetIndex, through the method
// table); the sheet name it reports goes into a temporary text.
int ActiveSheetDefault(ExcelApp& app, const OptionalParameter<int>& sheet);

// The value a display property gets from a hide flag: false when hide is omitted or true, true when it
// is given false.
bool HideFlag(const OptionalParameter<bool>& hide);

// A number read from a member, truncated toward zero; NaN gives 0 and values beyond int are clamped.
int TruncateToInt(double number);

}  // namespace rc
