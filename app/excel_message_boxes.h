// The message boxes that ExcelApp's operations show, shown by the GUI runtime.
#pragma once

namespace rc {

void InstallExcelMessageBoxes();

}  // namespace rc
