// The spreadsheet application as the tool drives it: one object holding the application's automation
// object, and every operation on it, each a chain of late-bound member steps from that object.
//
// Conventions of every operation:
// - A text parameter is Text&: it refers to the caller's variable; only the operations that say so
//   (InOutText) store a new text there. Objects are ComObject&, text arrays std::vector<Text>&.
// - An optional parameter is an OptionalParameter: a value and a given flag; {} omits it. Each operation
//   either supplies a default, leaves the argument out of the member call, or does not read the flag.
// - An omitted sheet index becomes the active sheet's (ActiveSheetDefault, see conventions.h).
// - Failures are silent: a failed step gives "", 0, false or an empty object or Variant, sets
//   AutomationLastError, and the following steps fail the same quiet way. Nothing throws.
// - What an operation returns is new and belongs to the caller; everything else it obtained on the way
//   is released before it returns.
// The virtual operations stand in the order of the class's method table; keep it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/automation/com_object.h"
#include "platform/automation/optional_parameter.h"
#include "platform/automation/variant.h"
#include "platform/text/text.h"

namespace rc {

class ExcelApp {
 public:
  // A new instance with an empty application cell; no automation call is made.
  ExcelApp();
  ExcelApp(const ExcelApp&) = delete;
  ExcelApp& operator=(const ExcelApp&) = delete;

  // Releases the held reference (without quitting the application) and frees the cell.
  virtual void Destroy();
  // A new instance with the same fields and an added reference to the same application.
  virtual std::unique_ptr<ExcelApp> Clone();
  // Creates "Excel.Application" into the cell; on failure the cell keeps what it held.
  virtual bool CreateApplication();
  // Creates the application with a new workbook, visible; tells the user when it cannot be created.
  virtual bool CreateApplicationWithWorkbook();
  // Opens a new window on the active workbook.
  virtual void OpenNewWindowOnActiveWorkbook();
  // Adds a worksheet after the last sheet and names it.
  virtual bool AddWorksheetAtEnd(OptionalParameter<Text&> name = {});
  // Opens a workbook, with the password for opening and writing when given; the workbook object.
  virtual ComObject OpenWorkbook(Text& path, OptionalParameter<Text&> password = {});
  // Activates a sheet by index, or every sheet of the given name when the index is 0.
  virtual void ActivateSheet(OptionalParameter<int> index = {}, OptionalParameter<Text&> name = {});
  // Activates a workbook by index, or every workbook of the given name when the index is 0.
  virtual void ActivateWorkbook(OptionalParameter<int> index = {}, OptionalParameter<Text&> name = {});
  // Opens an XML workbook; the workbook object.
  virtual ComObject OpenXmlWorkbook(Text& path);

  // Opens a text file as a workbook; the call's result as bool.
  virtual bool OpenTextFile(Text& path);
  // Saves the active workbook.
  virtual void SaveActiveWorkbook();
  // Saves the active workbook under a new file name.
  virtual void SaveActiveWorkbookAs(Text& fileName);
  // Closes every open workbook.
  virtual void CloseAllWorkbooks();
  // Asks the application to quit and releases the held reference.
  virtual void QuitApplication();
  // Deletes a sheet of the active workbook.
  virtual void DeleteSheet(int sheet);
  // Clears the comments of a range of the active sheet.
  virtual void ClearRangeComments(Text& range);
  // Clears the formats of a range of the active sheet.
  virtual void ClearRangeFormats(Text& range);
  // Clears the contents of a range of the active sheet.
  virtual void ClearRangeContents(Text& range);
  // Deletes a range of the active sheet, shifting the cells (1 when omitted).
  virtual void DeleteRange(Text& range, OptionalParameter<int> shift = {});

  // Deletes a range of a worksheet; the call's result as bool.
  virtual bool DeleteRangeOnSheet(int sheet, Text& range, OptionalParameter<int> shift = {});
  // Deletes whole columns (a short text such as "b" is expanded to "B:B" in place).
  virtual void DeleteColumns(OptionalParameter<Text&> columns = {}, OptionalParameter<int> sheet = {});
  // Deletes whole rows (a short text such as "3" is expanded to "3:3" in place).
  virtual void DeleteRows(OptionalParameter<Text&> rows = {}, OptionalParameter<int> sheet = {});
  // Clears a range of the active sheet entirely.
  virtual void ClearRange(Text& range);
  // Removes the rows that repeat the value of the range's first column.
  virtual void RemoveDuplicatesInRange(int sheet, Text& range);
  // Removes the validation of a range.
  virtual void DeleteRangeValidation(Text& range);
  // Shows or hides the application.
  virtual bool SetApplicationVisible(bool visible);
  // Copies a range.
  virtual void CopyRange(Text& range);
  // Copies the rows of the active sheet's used range.
  virtual void CopyUsedRows();
  // Pastes the clipboard into a range with the default paste options.
  virtual void PasteSpecialIntoRange(Text& range);

  // Pastes the clipboard onto the active sheet at a range.
  virtual void PasteIntoRange(Text& range);
  // Pastes with a paste kind, an arithmetic operation, skip-blanks and transpose.
  virtual void PasteSpecialWithOptions(Text& range, OptionalParameter<Text&> kind = {},
                                       OptionalParameter<Text&> operation = {},
                                       OptionalParameter<bool> skipBlanks = {},
                                       OptionalParameter<bool> transpose = {});
  // Cuts a range.
  virtual void CutRange(Text& range);
  // Inserts columns at a range (shift 4 when omitted).
  virtual void InsertColumns(Text& range, OptionalParameter<int> shift = {});
  // Inserts rows at a range (shift 3 when omitted).
  virtual void InsertRows(Text& range, OptionalParameter<int> shift = {});
  // Inserts cells at a range of the active sheet.
  virtual void InsertRange(Text& range, int shift);
  // Holds the given object as the application; true when the thread's last late-bound call succeeded.
  virtual bool AttachApplication(ComObject& object);
  // Sets the fill of a range of the active sheet by palette index.
  virtual void SetRangeInteriorColorIndex(Text& range, int colorIndex);
  // Adds a comment to a range, or clears its comments when action is 2.
  virtual void SetRangeComment(Text& range, Text& comment, const int& action);
  // Sets how comments are indicated.
  virtual bool SetCommentIndicator(OptionalParameter<int> mode = {});

  // Sets or removes the page break at a range ("1" or "0").
  virtual void SetRangePageBreak(int sheet, Text& range, OptionalParameter<bool> pageBreak = {});
  // Inserts a picture, selects every shape of the sheet and makes a colour transparent.
  virtual void AddTransparentPicture(int sheet, Text& file, OptionalParameter<int> colour = {});
  // Renames the active sheet.
  virtual void RenameActiveSheet(Text& name);
  // Writes the given page-setup values of a sheet.
  virtual void SetPageSetup(OptionalParameter<int> orientation = {}, OptionalParameter<int> zoom = {},
                            OptionalParameter<int> fitToPagesWide = {},
                            OptionalParameter<int> fitToPagesTall = {}, OptionalParameter<int> paperSize = {},
                            OptionalParameter<int> firstPageNumber = {}, OptionalParameter<int> sheet = {});
  // Writes the given headers, footers and their switches of a sheet.
  virtual void SetHeaderFooter(
      OptionalParameter<Text&> leftHeader = {}, OptionalParameter<Text&> centerHeader = {},
      OptionalParameter<Text&> rightHeader = {}, OptionalParameter<Text&> leftFooter = {},
      OptionalParameter<Text&> centerFooter = {}, OptionalParameter<Text&> rightFooter = {},
      OptionalParameter<bool> oddAndEvenPages = {}, OptionalParameter<bool> differentFirstPage = {},
      OptionalParameter<bool> scaleWithDocument = {}, OptionalParameter<bool> alignWithMargins = {},
      OptionalParameter<int> sheet = {});
  // Writes the given print options of a sheet.
  virtual void SetPrintOptions(OptionalParameter<Text&> printArea = {},
                               OptionalParameter<Text&> titleRows = {},
                               OptionalParameter<Text&> titleColumns = {},
                               OptionalParameter<bool> gridlines = {},
                               OptionalParameter<bool> blackAndWhite = {}, OptionalParameter<bool> draft = {},
                               OptionalParameter<bool> headings = {},
                               OptionalParameter<bool> overThenDown = {},
                               OptionalParameter<int> comments = {}, OptionalParameter<int> errors = {},
                               OptionalParameter<int> sheet = {});
  // Writes the given margins of a sheet, given in centimetres.
  virtual void SetPageMargins(OptionalParameter<double> header = {}, OptionalParameter<double> footer = {},
                              OptionalParameter<double> top = {}, OptionalParameter<double> bottom = {},
                              OptionalParameter<double> left = {}, OptionalParameter<double> right = {},
                              OptionalParameter<bool> centerHorizontally = {},
                              OptionalParameter<bool> centerVertically = {},
                              OptionalParameter<int> sheet = {});
  // Sets a drop-down list validation from a source range or a list text.
  virtual void SetListValidation(int sheet, Text& range, Text& source, Text& list);
  // Sets the fill colour of a range.
  virtual void SetRangeInteriorColor(Text& range, int colour);
  // Sets the application's caption.
  virtual bool SetApplicationCaption(Text& text);

  // Sets the colour of a sheet's tab.
  virtual void SetSheetTabColor(int sheet, OptionalParameter<int> colour = {});
  // Shows a text in the status bar when one is given.
  virtual void SetStatusBarText(OptionalParameter<Text&> text, int notRead);
  // Sets the application's caption (an omitted text clears it).
  virtual bool SetApplicationCaptionOpt(OptionalParameter<Text&> text = {});
  // Sets the application window's state.
  virtual bool SetApplicationWindowState(OptionalParameter<int> state = {});
  // Sorts by the whole columns of a run of adjacent columns such as "B:D".
  virtual void SortByKeyColumns(int sheet, OptionalParameter<Text&> key, int notRead1, int order,
                                int notRead2);
  // Builds a pivot table after trimming the source to its filled header cells; asks before reusing a sheet.
  virtual void BuildPivotTableAutoRange(Text& sourceSheet, Text& sourceRange,
                                        OptionalParameter<Text&> targetSheet, Text& targetCell,
                                        OptionalParameter<Text&> rowFields,
                                        OptionalParameter<Text&> columnFields, Text& dataFields,
                                        OptionalParameter<int> function = {},
                                        OptionalParameter<int> version = {},
                                        OptionalParameter<bool> dataInColumns = {});
  // Places a pivot table's data field in the column area (mode 1) or the row area.
  virtual void SetPivotDataFieldPlacement(Text& sheet, Text& pivotName, int mode, int position);
  // Places a pivot field in the column area (mode 1) or the row area.
  virtual void SetPivotFieldPlacement(Text& sheet, Text& pivotName, Text& field, int mode, int position);
  // Adds a data field with a summary function to a pivot table.
  virtual void AddPivotDataField(Text& sheet, Text& pivotName, Text& field, int function, int notRead);
  // Sorts a block by key columns, each ascending or descending.
  virtual void SortRangeMultiKey(Text& range, Text& keys, OptionalParameter<int> sheet = {},
                                 OptionalParameter<int> order = {}, OptionalParameter<int> method = {},
                                 OptionalParameter<int> header = {}, OptionalParameter<bool> matchCase = {});

  // Sorts a block by key columns on their values, cell colour or font colour.
  virtual void SortRangeByValueOrColor(Text& range, Text& keys, OptionalParameter<int> sheet = {},
                                       OptionalParameter<int> method = {}, OptionalParameter<int> header = {},
                                       OptionalParameter<bool> matchCase = {});
  // Sets the number format of a range by a kind name.
  virtual void SetRangeNumberFormat(Text& range, OptionalParameter<Text&> kind = {},
                                    OptionalParameter<int> sheet = {}, OptionalParameter<int> decimals = {},
                                    OptionalParameter<bool> thousandsSeparator = {});
  // Reads a range of a worksheet and lets it go again.
  virtual void GetRangeObject(Text& range, OptionalParameter<int> sheet = {});
  // Draws the borders of a range by border item, outline or all at once.
  virtual void SetRangeBorders(Text& range, OptionalParameter<int> weight = {},
                               OptionalParameter<int> lineStyle = {}, OptionalParameter<int> kind = {},
                               OptionalParameter<int> colour = {}, OptionalParameter<int> sheet = {});
  // Sets the fill of a range: colour, pattern with pattern colour, or a two-colour gradient.
  virtual void SetRangeInterior(int sheet, Text& range, OptionalParameter<int> colour = {},
                                OptionalParameter<int> patternColour = {},
                                OptionalParameter<int> pattern = {},
                                OptionalParameter<int> gradientColour1 = {},
                                OptionalParameter<int> gradientColour2 = {},
                                OptionalParameter<int> shape = {});
  // Writes all nine alignment members of a range.
  virtual void SetRangeAlignment(int sheet, Text& range, OptionalParameter<int> horizontal = {},
                                 OptionalParameter<int> indentLevel = {},
                                 OptionalParameter<int> vertical = {}, OptionalParameter<bool> addIndent = {},
                                 OptionalParameter<bool> wrap = {}, OptionalParameter<bool> shrinkToFit = {},
                                 OptionalParameter<bool> merge = {}, OptionalParameter<int> readingOrder = {},
                                 OptionalParameter<int> orientation = {});
  // Writes the font of a range in full.
  virtual void SetRangeFont(int sheet, Text& range, OptionalParameter<Text&> name = {},
                            OptionalParameter<int> style = {}, OptionalParameter<int> size = {},
                            OptionalParameter<int> underline = {}, OptionalParameter<int> colour = {},
                            OptionalParameter<int> effect = {}, OptionalParameter<bool> outline = {});
  // Calls Parse with a parse line or a range and a destination range; the call's Variant.
  virtual Variant ParseText(OptionalParameter<Text&> text = {}, OptionalParameter<Text&> destination = {});
  // Reads a sheet of the active workbook and lets it go again.
  virtual void GetSheetObject(int sheet, int notRead1, int notRead2, int notRead3, int notRead4,
                              int notRead5);
  // Switches calculation to automatic (mode 1) or manual.
  virtual bool SetCalculationMode(int mode);

  // Selects the source range and auto-fills the destination from it.
  virtual void AutoFillSelection(Text& source, Text& destination, OptionalParameter<int> sheet = {});
  // Sets the application's caption.
  virtual bool SetApplicationCaption2(Text& text);
  // Switches the application's alerts on or off.
  virtual bool SetDisplayAlerts(bool on);
  // Sets the sheet count of new workbooks.
  virtual bool SetSheetsInNewWorkbook(int count);
  // Moves the selection after Enter in the direction that a word names.
  virtual bool SetMoveAfterReturnDirection(Text& direction);
  // Switches screen updating on or off.
  virtual bool SetScreenUpdating(bool on);
  // Auto-fills the destination from the source range; the call's Variant.
  virtual Variant AutoFillRange(Text& source, Text& destination, OptionalParameter<int> sheet = {},
                                OptionalParameter<int> type = {});
  // Sets the horizontal alignment of a range.
  virtual void SetRangeHorizontalAlignment(Text& range, int alignment);
  // Sets the vertical alignment of a range.
  virtual void SetRangeVerticalAlignment(Text& range, int alignment);
  // Switches a range's drop-down filter, or filters it by one or two criteria.
  virtual void AutoFilterRange(Text& range, OptionalParameter<int> sheet = {},
                               OptionalParameter<int> field = {}, OptionalParameter<Text&> criteria1 = {},
                               OptionalParameter<int> filterOperator = {},
                               OptionalParameter<Text&> criteria2 = {});

  // Runs the advanced filter, plainly or with criteria built from a list of values.
  virtual void AdvancedFilterRange(Text& firstRange, Text& secondRange, int notRead,
                                   OptionalParameter<int> sheet = {}, OptionalParameter<int> action = {},
                                   OptionalParameter<Text&> criteria = {},
                                   OptionalParameter<Text&> unique = {}, OptionalParameter<bool> multi = {},
                                   OptionalParameter<Text&> list = {});
  // Auto-fits the columns (kind 1) or the rows of a range.
  virtual void AutoFitRange(Text& range, int kind);
  // Sets a worksheet's standard column width.
  virtual void SetSheetStandardWidth(int sheet, OptionalParameter<double> width = {});
  // Sets the column width of a range.
  virtual void SetRangeColumnWidth(int sheet, Text& range, OptionalParameter<double> width = {});
  // Sets the row height of a range.
  virtual void SetRangeRowHeight(int sheet, Text& range, OptionalParameter<double> height = {});
  // Switches the reference style to "A1" or "R1C1"; tells the user about any other text.
  virtual bool SetReferenceStyle(Text& style);
  // Merges a range, or unmerges it with mode 2.
  virtual void MergeRange(Text& range, OptionalParameter<int> mode = {});
  // Column letters of a column number (1 "A", 27 "AA"; at most two characters).
  virtual Text ColumnNumberToLetters(int column);
  // As ColumnNumberToLetters, but "" for 0.
  virtual Text ColumnNumberToLetters2(int column);
  // Column number of column letters (upper-cased in place).
  virtual int ColumnLettersToNumber(Text& letters);

  // Freezes the panes above a row and left of a column of the active window.
  virtual void FreezePanesAt(int notRead, OptionalParameter<int> row = {}, OptionalParameter<int> column = {},
                             OptionalParameter<bool> freeze = {});
  // Writes a range's font name, size, colour and switches.
  virtual void SetRangeFontBasic(Text& range, Text& name, float size, OptionalParameter<int> colour = {},
                                 OptionalParameter<bool> bold = {}, OptionalParameter<bool> italic = {},
                                 OptionalParameter<bool> underline = {},
                                 OptionalParameter<bool> strikethrough = {});
  // Sets the font colour of a range.
  virtual void SetRangeFontColor(Text& range, int colour);
  // Builds a pivot table from a source range at a target cell and places its fields.
  virtual void BuildPivotTable(Text& sourceSheet, Text& sourceRange, OptionalParameter<Text&> targetSheet,
                               Text& targetCell, OptionalParameter<Text&> rowFields,
                               OptionalParameter<Text&> columnFields, Text& dataFields,
                               OptionalParameter<int> function = {}, OptionalParameter<int> version = {},
                               OptionalParameter<bool> dataInColumns = {});
  // Writes a text into a cell of a sheet of the active workbook.
  virtual bool SetCellValue(int sheet, int row, int column, Text& text);
  // Writes a text as the value of a range.
  virtual void SetRangeValue(Text& range, Text& text);
  // Writes a formula, or an array formula, into a range.
  virtual void SetRangeFormula(Text& range, Text& formula, OptionalParameter<bool> array = {});
  // The formula of a range.
  virtual Text GetRangeFormula(Text& range);
  // The value of a cell of a sheet of the active workbook.
  virtual Variant GetCellValue(int sheet, int row, int column);
  // The value of a range of a sheet of the active workbook as text ("" for several cells and failures).
  virtual Text GetRangeText(Text& range, OptionalParameter<int> sheet = {});

  // Adds a workbook; the workbook object.
  virtual ComObject AddWorkbook();
  // A new reference to the held application.
  virtual ComObject GetApplication();
  // Selects a range; the application's selection.
  virtual ComObject SelectRange(Text& range);
  // The column width of a range as text.
  virtual Text GetRangeColumnWidthText(int sheet, Text& range, int notRead1, int notRead2, int notRead3);
  // The row height of a range as text.
  virtual Text GetRangeRowHeightText(int sheet, Text& range, int notRead1, int notRead2, int notRead3);
  // Rebuilds names as the active workbook's sheet names in order; the sheet count.
  virtual int GetSheetNames(OptionalParameter<std::vector<Text>&> names = {});
  // The sheet count of the active workbook.
  virtual int GetSheetCount();
  // The name of the active workbook.
  virtual Text GetActiveWorkbookName();
  // Activates a sheet of the active workbook; its name.
  virtual Text ActivateSheetByIndex(int sheet);
  // The name of a sheet ("" for an omitted index).
  virtual Text GetSheetName(OptionalParameter<int> index = {});

  // The active sheet's index; its name is stored into name.
  virtual int GetActiveSheetIndex(OptionalParameter<Text&> name = {});
  // The number of printed pages of the active sheet.
  virtual int GetPrintedPageCount(OptionalParameter<int> versionYear = {});
  // The fill colour of a range.
  virtual int GetRangeInteriorColor(Text& range, OptionalParameter<int> sheet = {});
  // The font palette index of a range.
  virtual int GetRangeFontColorIndex(Text& range, OptionalParameter<int> sheet = {});
  // Writes the used range's row and column counts of the active sheet; the last read's error text.
  virtual Text GetUsedRangeSize(OptionalParameter<int&> rows = {}, OptionalParameter<int&> columns = {});
  // The row of the active cell, after selecting the range when one is given.
  virtual int GetActiveCellRow(OptionalParameter<Text&> range = {}, OptionalParameter<int> sheet = {});
  // The column of the active cell as letters, or as digits with mode 1.
  virtual Text GetActiveCellColumn(OptionalParameter<Text&> range = {}, OptionalParameter<int> sheet = {},
                                   OptionalParameter<int> mode = {});
  // The window handle of any automation object.
  virtual int GetWindowHandle(ComObject& object);
  // Everything after the last backslash of a path.
  virtual Text FileNameOfPath(Text& path);
  // The application's folder.
  virtual Text GetApplicationPath();

  // The application's user name.
  virtual Text GetApplicationUserName();
  // The operating system as the application names it.
  virtual Text GetOperatingSystem();
  // The year of the application's version, such as "2010".
  virtual Text GetVersionYear();
  // The application's version as a number.
  virtual int GetVersionNumber();
  // The application's default file folder.
  virtual Text GetDefaultFilePath();
  // The active printer.
  virtual Text GetActivePrinter();
  // The name of the active workbook.
  virtual Text GetActiveWorkbookName2();
  // Finds a text in a range; the found cell's address.
  virtual Text FindInRange(Text& what, OptionalParameter<Text&> after = {},
                           OptionalParameter<Text&> range = {}, OptionalParameter<int> sheet = {},
                           OptionalParameter<int> lookIn = {}, OptionalParameter<int> lookAt = {},
                           OptionalParameter<int> searchOrder = {},
                           OptionalParameter<int> searchDirection = {},
                           OptionalParameter<bool> matchCase = {}, OptionalParameter<bool> rowAbsolute = {},
                           OptionalParameter<bool> columnAbsolute = {});
  // Continues the last search backwards from a cell; the found cell's address.
  virtual Text FindPreviousInRange(Text& after, Text& range, OptionalParameter<bool> rowAbsolute = {},
                                   OptionalParameter<bool> columnAbsolute = {});
  // Continues the last search forwards from a cell; the found cell's address.
  virtual Text FindNextInRange(Text& after, Text& range, OptionalParameter<bool> rowAbsolute = {},
                               OptionalParameter<bool> columnAbsolute = {});

  // Replaces a text by another in a range.
  virtual void ReplaceInRange(Text& range, Text& what, Text& replacement, OptionalParameter<int> sheet = {});
  // Selects a range and writes the given layout switches, auto-fitting its current region.
  virtual void FormatSelectionLayout(Text& range, OptionalParameter<bool> wrap = {},
                                     OptionalParameter<int> horizontal = {},
                                     OptionalParameter<int> vertical = {},
                                     OptionalParameter<bool> fitColumns = {},
                                     OptionalParameter<bool> fitRows = {},
                                     OptionalParameter<int> orientation = {});
  // Sets the text orientation of a cell or range of the caller's object.
  virtual void SetRangeOrientation(ComObject& object, int sheet, int orientation,
                                   OptionalParameter<int> row = {}, OptionalParameter<int> column = {},
                                   OptionalParameter<Text&> range = {});
  // Sets shrink-to-fit of a cell or range of the caller's object.
  virtual void SetRangeShrinkToFit(ComObject& object, int sheet, bool shrink, OptionalParameter<int> row = {},
                                   OptionalParameter<int> column = {}, OptionalParameter<Text&> range = {});
  // Sets wrapping (shrink-to-fit off) of a cell or range of the caller's object.
  virtual void SetRangeWrapText(ComObject& object, int sheet, bool wrap, OptionalParameter<int> row = {},
                                OptionalParameter<int> column = {}, OptionalParameter<Text&> range = {});
  // Draws a continuous grid over a block, or removes it when no weight is given.
  virtual void DrawRangeGridContinuous(Text& firstCell, Text& lastCell, OptionalParameter<int> weight = {},
                                       OptionalParameter<int> colour = {});
  // Draws a grid with dotted inside lines over a block, or removes it when no weight is given.
  virtual void DrawRangeGridDotted(Text& firstCell, Text& lastCell, OptionalParameter<int> weight = {},
                                   OptionalParameter<int> colour = {});
  // Unmerges a range.
  virtual void UnmergeRange(Text& range);
  // Splits the active window at a column and a row.
  virtual void SplitWindowAt(int sheet, OptionalParameter<int> row = {}, OptionalParameter<int> column = {});
  // Hides or shows a range's contents through its number format.
  virtual bool SetRangeContentHidden(Text& range, bool hide);

  // Hides (or, given false, shows) a sheet.
  virtual void SetSheetHidden(int sheet, OptionalParameter<bool> hide = {});
  // Hides (omitted or true) or shows whole rows.
  virtual void SetRowsHidden(int sheet, Text& range, OptionalParameter<bool> hide = {});
  // Hides (omitted or true) or shows whole columns.
  virtual void SetColumnsHidden(int sheet, Text& range, OptionalParameter<bool> hide = {});
  // Shows the print preview of a workbook.
  virtual void PrintPreviewWorkbook(int workbook);
  // Prints a worksheet.
  virtual void PrintOutSheet(OptionalParameter<int> sheet = {});
  // Fills a range of the active sheet downwards.
  virtual void FillRangeDown(Text& range);
  // Fills a range of the active sheet to the left.
  virtual void FillRangeLeft(Text& range);
  // Fills a range of the active sheet to the right.
  virtual void FillRangeRight(Text& range);
  // Fills a range of the active sheet upwards.
  virtual void FillRangeUp(Text& range);
  // Shows the function wizard for a range of the active sheet.
  virtual void ShowFunctionWizard(Text& range);

  // Asks the user through the application's input box; the answer as text.
  virtual Text ShowApplicationInputBox(Text& prompt, OptionalParameter<Text&> title = {});
  // Sets the application's standard font.
  virtual bool SetStandardFont(Text& name);
  // Sets the application's standard font size.
  virtual bool SetStandardFontSize(double size);
  // Sends a key such as "ENTER" to the application.
  virtual void SendKey(Text& key);
  // The application's range of one or two addresses, as a Variant.
  virtual Variant GetRangeVariant(Text& range, OptionalParameter<Text&> second = {});
  // A sort object.
  virtual ComObject GetSortObject();
  // Shows a range's precedent arrows, or clears all arrows given false.
  virtual void ShowRangePrecedents(int sheet, Text& range, OptionalParameter<bool> show = {});
  // Defines a workbook name that refers to a range of a sheet.
  virtual void AddDefinedName(int sheet, Text& range, Text& name);
  // Adds a hyperlink anchored on a range, its texts chosen by kind.
  virtual void AddHyperlink(int sheet, Text& range, OptionalParameter<int> kind = {},
                            OptionalParameter<Text&> text1 = {}, OptionalParameter<Text&> text2 = {},
                            OptionalParameter<Text&> text3 = {}, OptionalParameter<Text&> text4 = {});
  // Replaces a range's validation and its messages.
  virtual void SetRangeValidation(
      int sheet, Text& range, OptionalParameter<int> type = {},
      OptionalParameter<int> validationOperator = {}, OptionalParameter<int> formula1 = {},
      OptionalParameter<int> formula2 = {}, OptionalParameter<bool> ignoreBlank = {},
      OptionalParameter<bool> showInput = {}, OptionalParameter<Text&> inputTitle = {},
      OptionalParameter<Text&> inputMessage = {}, OptionalParameter<bool> showError = {},
      OptionalParameter<int> alertStyle = {}, OptionalParameter<Text&> errorTitle = {},
      OptionalParameter<Text&> errorMessage = {}, OptionalParameter<int> imeMode = {});

  // Selects a sheet and circles its invalid data, or clears the circles.
  virtual void CircleInvalidData(int sheet, OptionalParameter<bool> circle = {});
  // Protects the active workbook, and unprotects it again unless protect is true.
  virtual void ProtectWorkbook(Text& password, OptionalParameter<bool> protect = {});
  // Locks (omitted or true) or unlocks a range and hides its formulas.
  virtual void SetRangeLocked(int sheet, Text& range, OptionalParameter<bool> locked = {},
                              OptionalParameter<bool> formulaHidden = {});
  // Protects a worksheet with its allow switches.
  virtual bool ProtectSheet(int sheet, Text& password, OptionalParameter<bool> contents = {},
                            OptionalParameter<bool> allow1 = {}, OptionalParameter<bool> allow2 = {},
                            OptionalParameter<bool> allow3 = {}, OptionalParameter<bool> allow4 = {},
                            OptionalParameter<bool> allow5 = {}, OptionalParameter<bool> allow6 = {},
                            OptionalParameter<bool> allow7 = {}, OptionalParameter<bool> allow8 = {},
                            OptionalParameter<bool> allow9 = {}, OptionalParameter<bool> allow10 = {},
                            OptionalParameter<bool> allow11 = {},
                            OptionalParameter<bool> objectsUnprotected = {},
                            OptionalParameter<bool> scenariosUnprotected = {});
  // As SelectSheet.
  virtual void SelectSheet2(int sheet, OptionalParameter<bool> allCells = {});
  // Adds a range that stays editable on a protected worksheet.
  virtual bool AddAllowEditRange(int sheet, Text& range, Text& title, OptionalParameter<Text&> password = {});
  // An A1 range in R1C1 form, missing rows 1 at the first end and usedRowCount at the second.
  virtual Text RangeToR1C1DefaultRows(Text& range);
  // An R1C1 range in A1 form.
  virtual Text R1C1RangeToA1(Text& range);
  // An A1 range in R1C1 form, without default rows.
  virtual Text RangeToR1C1(Text& range);
  // An A1 cell in R1C1 form; a missing row is 1 for end 1, else usedRowCount.
  virtual Text CellToR1C1(Text& cell, OptionalParameter<int> end = {});

  // An R1C1 cell in A1 form.
  virtual Text R1C1CellToA1(Text& cell);
  // Selects every sheet.
  virtual void SelectAllSheets();
  // A Variant of the first given value, in this order; the integer 0 when none is given.
  virtual Variant MakeVariant(OptionalParameter<Text&> text = {}, OptionalParameter<double> number = {},
                              OptionalParameter<bool> boolean = {}, OptionalParameter<double> dateTime = {},
                              OptionalParameter<std::vector<uint8_t>> bytes = {},
                              OptionalParameter<ComObject&> object = {});
  // Blocks (omitted or true) or allows the user's interaction with the application.
  virtual bool SetInteractionBlocked(OptionalParameter<bool> blocked = {});
  // Selects a worksheet, and all its cells when allCells is true.
  virtual void SelectSheet(int sheet, OptionalParameter<bool> allCells = {});
  // Selects whole columns of a worksheet (a short text such as "c" is expanded to "C:C" in place).
  virtual void SelectColumns(int sheet, OptionalParameter<Text&> columns = {});
  // Selects whole rows of a worksheet (a one-byte text such as "7" is expanded to "7:7" in place).
  virtual void SelectRows(int sheet, OptionalParameter<Text&> rows = {});
  // Selects a range of a worksheet without activating it.
  virtual void SelectRangeOnSheet(int sheet, OptionalParameter<Text&> range = {});
  // Selects a worksheet and hides (omitted or true) or shows the gridlines.
  virtual bool SetGridlinesHidden(int sheet, OptionalParameter<bool> hide = {});
  // Selects a worksheet and hides (omitted or true) or shows the formula bar.
  virtual bool SetFormulaBarHidden(int sheet, OptionalParameter<bool> hide = {});

  // Selects a worksheet and hides (omitted or true) or shows the headings.
  virtual bool SetHeadingsHidden(int sheet, OptionalParameter<bool> hide = {});
  // Selects a worksheet and sets the active window's zoom.
  virtual bool SetWindowZoom(int sheet, int zoom);
  // Opens a new window on the active window.
  virtual void OpenNewWindowOnActiveWindow();
  // A colour red + 256 * green + 65536 * blue, each part clamped to 0..255.
  virtual int RgbColor(int red, int green, int blue);
  // True when the text is not empty and holds only the bytes "0" to "9".
  virtual bool IsAllDigits(Text& text);
  // True when the text is not empty and holds only the bytes "A" to "Z".
  virtual bool IsAllUpperLetters(Text& text);
  // Writes the row numbers of the two ends of a range such as "B2:D20" (a first row of 0 becomes 1).
  virtual void ParseRangeRows(Text& range, int& firstRow, int& lastRow);
  // Inserts a cell of a worksheet, shifting down; the call's result as bool.
  virtual bool InsertCellShiftDown(int sheet, int row, int column);
  // A worksheet function named in words ("平均值" ...) over a range; 0 for an unknown name.
  virtual double EvaluateWorksheetFunction(Text& range, OptionalParameter<Text&> function = {});
  // Copies a range's contents, formats or both to every worksheet.
  virtual void FillRangeAcrossSheets(Text& range, OptionalParameter<Text&> kind = {});

  // Moves the worksheets.
  virtual void MoveWorksheets(int notRead1, int notRead2, int notRead3, int notRead4, int notRead5,
                              int notRead6, int notRead7, int notRead8);
  // Calls Copy on the application.
  virtual void CopyOnApplication(int notRead1, int notRead2, int notRead3, int notRead4);
  // -1 when the application is visible, 0 when hidden.
  virtual int GetApplicationVisible();
  // Whether the filter drop-downs are shown.
  virtual bool GetAutoFilterMode();
  // Shows or removes the filter drop-downs.
  virtual bool SetAutoFilterMode(bool mode);
  // Whether page breaks are shown.
  virtual bool GetDisplayPageBreaks();
  // Shows or hides page breaks.
  virtual bool SetDisplayPageBreaks(bool show);
  // Sets a background picture.
  virtual void SetBackgroundPictureOnApplication(Text& file);
  // Shows every row of a filtered list.
  virtual void ShowAllDataOnApplication();
  // The active printer.
  virtual Text GetActivePrinter2();

  // Sets the active printer.
  virtual bool SetActivePrinter(Text& name);
  // The sheets of the active workbook as a Variant.
  virtual Variant GetSheetsVariant();
  // The number of custom lists.
  virtual int GetCustomListCount();
  // The cut or copy mode.
  virtual int GetCutCopyMode();
  // Sets the mouse pointer.
  virtual bool SetApplicationCursor(int cursor);
  // The application's default file folder.
  virtual Text GetDefaultFilePath2();
  // Sets the application's default file folder.
  virtual bool SetDefaultFilePath(Text& path);
  // A regional setting.
  virtual Variant GetInternational(OptionalParameter<Variant&> index = {});
  // Whether each workbook has its own task-bar window.
  virtual bool GetShowWindowsInTaskbar();
  // Gives each workbook its own task-bar window, or not.
  virtual bool SetShowWindowsInTaskbar(bool on);

  // Asks the user through the application's typed input box; the answer.
  virtual Variant ShowApplicationInputBoxTyped(Text& prompt, OptionalParameter<Text&> title,
                                               OptionalParameter<Variant&> defaultValue, int notRead1,
                                               int notRead2, int notRead3, int notRead4,
                                               OptionalParameter<int> type = {});
  // Repeats the last action.
  virtual void RepeatLastAction();
  // Undoes the last action.
  virtual void UndoLastAction();
  // The application's column width.
  virtual double GetColumnWidthOnApplication();
  // Sets the application's column width.
  virtual bool SetColumnWidthOnApplication(double width);

  // Frees the cell if Destroy has not; like Destroy, never asks the application to quit.
  virtual ~ExcelApp();

  // A row count of a sheet's used range, stored by the sorts and pivot builders; 0 at creation.
  int usedRowCount = 0;
  // Kept and copied, never read.
  int extraInt = 0;
  // The cell holding the reference to the spreadsheet application; from creation until Destroy.
  std::unique_ptr<ComObject> application;
};

}  // namespace rc
