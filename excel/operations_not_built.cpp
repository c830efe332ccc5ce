// Operations whose group file has not landed yet: each ends the program loudly, so nothing can rely on
// one by mistake. A group's file replaces its section below; the last group deletes this file.
#include <cstdio>
#include <cstdlib>

#include "excel/excel_app.h"

namespace rc {
namespace {

[[noreturn]] void NotBuilt(const char* operation) {
  std::fprintf(stderr, "ExcelApp::%s is not built yet\n", operation);
  std::abort();
}

}  // namespace

// find_replace.cpp
Text ExcelApp::FindInRange(Text&, OptionalParameter<Text&>, OptionalParameter<Text&>, OptionalParameter<int>,
                           OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<int>,
                           OptionalParameter<int>, OptionalParameter<bool>, OptionalParameter<bool>,
                           OptionalParameter<bool>) {
  NotBuilt("FindInRange");
}
Text ExcelApp::FindPreviousInRange(Text&, Text&, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("FindPreviousInRange");
}
Text ExcelApp::FindNextInRange(Text&, Text&, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("FindNextInRange");
}
void ExcelApp::ReplaceInRange(Text&, Text&, Text&, OptionalParameter<int>) { NotBuilt("ReplaceInRange"); }

// pivot_tables.cpp
void ExcelApp::BuildPivotTableAutoRange(Text&, Text&, OptionalParameter<Text&>, Text&,
                                        OptionalParameter<Text&>, OptionalParameter<Text&>, Text&,
                                        OptionalParameter<int>, OptionalParameter<int>,
                                        OptionalParameter<bool>) {
  NotBuilt("BuildPivotTableAutoRange");
}
void ExcelApp::SetPivotDataFieldPlacement(Text&, Text&, int, int) { NotBuilt("SetPivotDataFieldPlacement"); }
void ExcelApp::SetPivotFieldPlacement(Text&, Text&, Text&, int, int) { NotBuilt("SetPivotFieldPlacement"); }
void ExcelApp::AddPivotDataField(Text&, Text&, Text&, int, int) { NotBuilt("AddPivotDataField"); }
void ExcelApp::BuildPivotTable(Text&, Text&, OptionalParameter<Text&>, Text&, OptionalParameter<Text&>,
                               OptionalParameter<Text&>, Text&, OptionalParameter<int>,
                               OptionalParameter<int>, OptionalParameter<bool>) {
  NotBuilt("BuildPivotTable");
}

// page_setup.cpp
void ExcelApp::SetRangePageBreak(int, Text&, OptionalParameter<bool>) { NotBuilt("SetRangePageBreak"); }
void ExcelApp::SetPageSetup(OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<int>,
                            OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<int>,
                            OptionalParameter<int>) {
  NotBuilt("SetPageSetup");
}
void ExcelApp::SetHeaderFooter(OptionalParameter<Text&>, OptionalParameter<Text&>, OptionalParameter<Text&>,
                               OptionalParameter<Text&>, OptionalParameter<Text&>, OptionalParameter<Text&>,
                               OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                               OptionalParameter<bool>, OptionalParameter<int>) {
  NotBuilt("SetHeaderFooter");
}
void ExcelApp::SetPrintOptions(OptionalParameter<Text&>, OptionalParameter<Text&>, OptionalParameter<Text&>,
                               OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                               OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<int>,
                               OptionalParameter<int>, OptionalParameter<int>) {
  NotBuilt("SetPrintOptions");
}
void ExcelApp::SetPageMargins(OptionalParameter<double>, OptionalParameter<double>, OptionalParameter<double>,
                              OptionalParameter<double>, OptionalParameter<double>, OptionalParameter<double>,
                              OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<int>) {
  NotBuilt("SetPageMargins");
}
int ExcelApp::GetPrintedPageCount(OptionalParameter<int>) { NotBuilt("GetPrintedPageCount"); }
Text ExcelApp::GetActivePrinter() { NotBuilt("GetActivePrinter"); }
void ExcelApp::PrintPreviewWorkbook(int) { NotBuilt("PrintPreviewWorkbook"); }
void ExcelApp::PrintOutSheet(OptionalParameter<int>) { NotBuilt("PrintOutSheet"); }
bool ExcelApp::GetDisplayPageBreaks() { NotBuilt("GetDisplayPageBreaks"); }
bool ExcelApp::SetDisplayPageBreaks(bool) { NotBuilt("SetDisplayPageBreaks"); }
Text ExcelApp::GetActivePrinter2() { NotBuilt("GetActivePrinter2"); }
bool ExcelApp::SetActivePrinter(Text&) { NotBuilt("SetActivePrinter"); }

// comments_pictures_names.cpp
void ExcelApp::SetRangeComment(Text&, Text&, const int&) { NotBuilt("SetRangeComment"); }
bool ExcelApp::SetCommentIndicator(OptionalParameter<int>) { NotBuilt("SetCommentIndicator"); }
void ExcelApp::AddTransparentPicture(int, Text&, OptionalParameter<int>) {
  NotBuilt("AddTransparentPicture");
}
void ExcelApp::AddDefinedName(int, Text&, Text&) { NotBuilt("AddDefinedName"); }
void ExcelApp::AddHyperlink(int, Text&, OptionalParameter<int>, OptionalParameter<Text&>,
                            OptionalParameter<Text&>, OptionalParameter<Text&>, OptionalParameter<Text&>) {
  NotBuilt("AddHyperlink");
}
void ExcelApp::SetBackgroundPictureOnApplication(Text&) { NotBuilt("SetBackgroundPictureOnApplication"); }

// validation_protection.cpp
void ExcelApp::DeleteRangeValidation(Text&) { NotBuilt("DeleteRangeValidation"); }
void ExcelApp::SetListValidation(int, Text&, Text&, Text&) { NotBuilt("SetListValidation"); }
void ExcelApp::ShowRangePrecedents(int, Text&, OptionalParameter<bool>) { NotBuilt("ShowRangePrecedents"); }
void ExcelApp::SetRangeValidation(int, Text&, OptionalParameter<int>, OptionalParameter<int>,
                                  OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<bool>,
                                  OptionalParameter<bool>, OptionalParameter<Text&>, OptionalParameter<Text&>,
                                  OptionalParameter<bool>, OptionalParameter<int>, OptionalParameter<Text&>,
                                  OptionalParameter<Text&>, OptionalParameter<int>) {
  NotBuilt("SetRangeValidation");
}
void ExcelApp::CircleInvalidData(int, OptionalParameter<bool>) { NotBuilt("CircleInvalidData"); }
void ExcelApp::ProtectWorkbook(Text&, OptionalParameter<bool>) { NotBuilt("ProtectWorkbook"); }
void ExcelApp::SetRangeLocked(int, Text&, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("SetRangeLocked");
}
bool ExcelApp::ProtectSheet(int, Text&, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>,
                            OptionalParameter<bool>, OptionalParameter<bool>, OptionalParameter<bool>) {
  NotBuilt("ProtectSheet");
}
bool ExcelApp::AddAllowEditRange(int, Text&, Text&, OptionalParameter<Text&>) {
  NotBuilt("AddAllowEditRange");
}

// application_settings.cpp
bool ExcelApp::SetApplicationCaption(Text&) { NotBuilt("SetApplicationCaption"); }
void ExcelApp::SetStatusBarText(OptionalParameter<Text&>, int) { NotBuilt("SetStatusBarText"); }
bool ExcelApp::SetApplicationCaptionOpt(OptionalParameter<Text&>) { NotBuilt("SetApplicationCaptionOpt"); }
bool ExcelApp::SetApplicationWindowState(OptionalParameter<int>) { NotBuilt("SetApplicationWindowState"); }
bool ExcelApp::SetCalculationMode(int) { NotBuilt("SetCalculationMode"); }
bool ExcelApp::SetApplicationCaption2(Text&) { NotBuilt("SetApplicationCaption2"); }
bool ExcelApp::SetDisplayAlerts(bool) { NotBuilt("SetDisplayAlerts"); }
bool ExcelApp::SetSheetsInNewWorkbook(int) { NotBuilt("SetSheetsInNewWorkbook"); }
bool ExcelApp::SetMoveAfterReturnDirection(Text&) { NotBuilt("SetMoveAfterReturnDirection"); }
bool ExcelApp::SetScreenUpdating(bool) { NotBuilt("SetScreenUpdating"); }
bool ExcelApp::SetReferenceStyle(Text&) { NotBuilt("SetReferenceStyle"); }
void ExcelApp::FreezePanesAt(int, OptionalParameter<int>, OptionalParameter<int>, OptionalParameter<bool>) {
  NotBuilt("FreezePanesAt");
}
Text ExcelApp::GetApplicationPath() { NotBuilt("GetApplicationPath"); }
Text ExcelApp::GetApplicationUserName() { NotBuilt("GetApplicationUserName"); }
Text ExcelApp::GetOperatingSystem() { NotBuilt("GetOperatingSystem"); }
Text ExcelApp::GetVersionYear() { NotBuilt("GetVersionYear"); }
int ExcelApp::GetVersionNumber() { NotBuilt("GetVersionNumber"); }
Text ExcelApp::GetDefaultFilePath() { NotBuilt("GetDefaultFilePath"); }
void ExcelApp::SplitWindowAt(int, OptionalParameter<int>, OptionalParameter<int>) {
  NotBuilt("SplitWindowAt");
}
void ExcelApp::ShowFunctionWizard(Text&) { NotBuilt("ShowFunctionWizard"); }
Text ExcelApp::ShowApplicationInputBox(Text&, OptionalParameter<Text&>) {
  NotBuilt("ShowApplicationInputBox");
}
bool ExcelApp::SetStandardFont(Text&) { NotBuilt("SetStandardFont"); }
bool ExcelApp::SetStandardFontSize(double) { NotBuilt("SetStandardFontSize"); }
void ExcelApp::SendKey(Text&) { NotBuilt("SendKey"); }
bool ExcelApp::SetInteractionBlocked(OptionalParameter<bool>) { NotBuilt("SetInteractionBlocked"); }
bool ExcelApp::SetGridlinesHidden(int, OptionalParameter<bool>) { NotBuilt("SetGridlinesHidden"); }
bool ExcelApp::SetFormulaBarHidden(int, OptionalParameter<bool>) { NotBuilt("SetFormulaBarHidden"); }
bool ExcelApp::SetHeadingsHidden(int, OptionalParameter<bool>) { NotBuilt("SetHeadingsHidden"); }
bool ExcelApp::SetWindowZoom(int, int) { NotBuilt("SetWindowZoom"); }
void ExcelApp::OpenNewWindowOnActiveWindow() { NotBuilt("OpenNewWindowOnActiveWindow"); }
int ExcelApp::GetApplicationVisible() { NotBuilt("GetApplicationVisible"); }
Variant ExcelApp::GetSheetsVariant() { NotBuilt("GetSheetsVariant"); }
int ExcelApp::GetCustomListCount() { NotBuilt("GetCustomListCount"); }
int ExcelApp::GetCutCopyMode() { NotBuilt("GetCutCopyMode"); }
bool ExcelApp::SetApplicationCursor(int) { NotBuilt("SetApplicationCursor"); }
Text ExcelApp::GetDefaultFilePath2() { NotBuilt("GetDefaultFilePath2"); }
bool ExcelApp::SetDefaultFilePath(Text&) { NotBuilt("SetDefaultFilePath"); }
Variant ExcelApp::GetInternational(OptionalParameter<Variant&>) { NotBuilt("GetInternational"); }
bool ExcelApp::GetShowWindowsInTaskbar() { NotBuilt("GetShowWindowsInTaskbar"); }
bool ExcelApp::SetShowWindowsInTaskbar(bool) { NotBuilt("SetShowWindowsInTaskbar"); }
Variant ExcelApp::ShowApplicationInputBoxTyped(Text&, OptionalParameter<Text&>, OptionalParameter<Variant&>,
                                               int, int, int, int, OptionalParameter<int>) {
  NotBuilt("ShowApplicationInputBoxTyped");
}
void ExcelApp::RepeatLastAction() { NotBuilt("RepeatLastAction"); }
void ExcelApp::UndoLastAction() { NotBuilt("UndoLastAction"); }

}  // namespace rc
