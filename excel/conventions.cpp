/*
 * Settles omitted arguments and raw readings into plain values, asking the application only for a
 * version or a missing sheet index.
 */
#include "excel/conventions.h"

#include <climits>
#include <cmath>

#include "excel/excel_app.h"

namespace rc {

int ActiveSheetDefault(ExcelApp& app, const OptionalParameter<int>& sheet) {
  if (sheet.given()) return sheet.value();
  Text name;
  return app.GetActiveSheetIndex(name);
}

int MajorVersion(const ComObject& application) { return ToInt(application.ReadText("Version")); }

bool HideFlag(const OptionalParameter<bool>& hide) { return hide.given() ? !hide.value() : false; }

int TruncateToInt(double number) {
  // NaN fails both comparisons below, so it would reach the cast, which is undefined for it.
  if (std::isnan(number)) return 0;
  double truncated = std::trunc(number);
  // Infinities are clamped here too; -2.9 passes as -2.
  if (truncated <= static_cast<double>(INT_MIN)) return INT_MIN;
  if (truncated >= static_cast<double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(truncated);
}

}  // namespace rc
