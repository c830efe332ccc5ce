/*
 * Lists and paths start empty, and ExcelInstance starts null.
 */
#include "app/globals.h"

namespace rc {

std::unique_ptr<ExcelApp> ExcelInstance;
std::vector<Text> SheetNames;
std::vector<Text> ColumnLetters;
Text WordTemplatePath;
Text WorkbookPath;

}  // namespace rc
