// The state that the handlers share for the whole run, created by InitGlobals and freed by ReleaseGlobals.
#pragma once

#include <memory>
#include <vector>

#include "excel/excel_app.h"
#include "platform/text/text.h"

namespace rc {

// The one spreadsheet object of the run; its own operations create and quit the application it holds.
extern std::unique_ptr<ExcelApp> ExcelInstance;
// The sheet names of the workbook picked last, in index order.
extern std::vector<Text> SheetNames;
// The 26 column letters "A" to "Z" once the main window is created.
extern std::vector<Text> ColumnLetters;
// The full path of the Word template picked last that opened; empty until then.
extern Text WordTemplatePath;
// The full path of the workbook picked last that opened; empty until then.
extern Text WorkbookPath;

}  // namespace rc
